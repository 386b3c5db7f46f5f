#pragma once
// Sheet "Nós: características" (code "NC"): the start and the end node of
// every reach, in computation order, with name, coordinates, ground
// elevation and imported-flow table.

#include <cstdint>

void MontaPlanNosCaracteristicas();
// Stores an edited cell into the node of its row and shows the stored value
// in the node's other rows; a moved node moves its reaches.
void ValidaPlanNosCaracteristicas(int linha, int coluna);
