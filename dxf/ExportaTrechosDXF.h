#pragma once
// The reach block of the plan's DXF export: a line per reach between the
// rims of its two node circles, then per reach a direction mark pointing
// downstream and its texts (name, area, length, slope, and from the results
// of the last run the peak flows and accumulated area).

#include "dxf/PosicionamentoDXF.h"

#include <cstdint>
#include <ostream>

// Every reach of the table, in index order. With `fatorLado` 1 the texts of
// the start node's side sit towards the start node; -1 swaps the sides.
// Without `comResultados` the texts taken from the results are left out (the
// results belong to another network); with it ResultadosBacias must hold
// every reach.
void ExportaTrechosDXF(std::ostream& arquivo, const PosicionamentoRedeDXF& p, int16_t fatorLado = 1,
                       bool comResultados = true);
