#pragma once
// The node block of the plan's DXF export: per node its circle (by kind)
// and its name beside it, in the quadrant the label placement picks.

#include "dxf/PosicionamentoDXF.h"

#include <cstdint>
#include <ostream>
#include <vector>

// The nodes of `listaNos` (1-based indices), in list order. Empties
// `QuadranteRotuloNo` first and stores each node's quadrant as it is chosen.
void ExportaNosDXF(std::ostream& arquivo, const std::vector<int16_t>& listaNos, const PosicionamentoRedeDXF& p);
