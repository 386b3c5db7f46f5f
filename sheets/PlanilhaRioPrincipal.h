#pragma once
// Sheet "Bacias: rio principal" (code "BR"): per reach the main watercourse's
// lengths, velocity, node elevations, damping with its Muskingum X, and the
// share of the design rain.

#include <cstdint>

void MontaPlanBaciasRioPrincipal();
// Stores an edited cell (or a click on the "Amortece?" box, column 10) into
// the reach of its row, or refuses it.
void ValidaPlanBaciasRioPrincipal(int linha, int coluna);
