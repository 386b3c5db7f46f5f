#pragma once
// Where each node's name goes in the DXF export: one of four quadrants around
// the node circle (1 upper right, 2 lower right, 3 upper left, 4 lower left),
// the first free of reaches, node circles and labels already placed, else the
// cheapest.

#include "dxf/PosicionamentoDXF.h"

#include <cstdint>
#include <vector>

// Quadrant chosen for each node in the last export; node i at [i - 1].
inline std::vector<int16_t> QuadranteRotuloNo;

// Direction from the first point to the second, radians in [0, 2π), as a Single.
float AzimuteSegmento(double x1, double y1, double x2, double y2);

// The quadrant for node `no` (1-based) among the nodes of `listaNos` (1-based
// indices, in list order); labels of lower-indexed nodes are read from
// `QuadranteRotuloNo`, which must hold every node. The result is not stored.
int16_t EscolheQuadranteRotulo(int16_t no, const std::vector<int16_t>& listaNos, const PosicionamentoRedeDXF& p);
