#pragma once
// Sheet "Bacias: precipitação" (code "BP"): per reach where its design rain
// comes from, a named "Precip" table or an IDF equation file with the storm
// duration; the cells the chosen source does not use are tinted.

#include <cstdint>

void MontaPlanBaciasPrecipitacao();
// Stores an edited cell (or a click on the "Equação IDF?" box, column 4, or a
// name picked from a list) into the reach of its row, or refuses it.
void ValidaPlanBaciasPrecipitacao(int linha, int coluna);
