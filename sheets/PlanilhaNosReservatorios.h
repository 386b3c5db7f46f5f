#pragma once
// Sheet "Nós: reservatórios" (code "NR"): the rows of the node sheet with
// each node's kind, the initial levels of both reservoir kinds and the names
// of their five stage tables; the group a node's kind does not use is shaded.

#include <cstdint>

void MontaPlanNosReservatorios();
// Checks and stores an edited cell into the node of its row, shows the
// stored value in the node's other rows and re-shades them after a change of kind.
void ValidaPlanNosReservatorios(int linha, int coluna);
