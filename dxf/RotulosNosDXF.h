#pragma once
// Where each node's name goes in the DXF export: one of four quadrants around
// the node circle (1 upper right, 2 lower right, 3 upper left, 4 lower left),
// the first free of reaches, node circles and labels already placed, else the
// cheapest.

#include "dxf/PosicionamentoDXF.h"

#include <array>
#include <cstdint>
#include <vector>

class IndiceRotulosNos;
struct VizinhosRotulo;

// Quadrant chosen for each node in the last export; node i at [i - 1].
inline std::vector<int16_t> QuadranteRotuloNo;

// Direction from the first point to the second, radians in [0, 2π), as a Single.
float AzimuteSegmento(double x1, double y1, double x2, double y2);

// The quadrant whose sector holds a reach leaving in direction `azimute`
// (radians), or 0 when it lies within 5° of east, north, west or south.
int16_t QuadranteDoSetor(float azimute);

// Costs of quadrants 1..4 at [0..3]: the first free one, else the cheapest,
// the lowest on a tie.
int16_t EscolheQuadranteMenorCusto(const std::array<int16_t, 4>& custos);

// The quadrant for node `no` (1-based) among the nodes of `listaNos` (1-based
// indices, in list order); labels of lower-indexed nodes are read from
// `QuadranteRotuloNo`, which must hold every node. The result is not stored.
// This form measures the node against every node of the list and every reach.
int16_t EscolheQuadranteRotulo(int16_t no, const std::vector<int16_t>& listaNos, const PosicionamentoRedeDXF& p);
// The same choice, with the neighbours found through an index of the list
// built once for the node block (dxf/IndiceRotulos.h).
int16_t EscolheQuadranteRotulo(int16_t no, const IndiceRotulosNos& indice, const PosicionamentoRedeDXF& p);
// The same choice among neighbours already found.
int16_t EscolheQuadranteRotulo(int16_t no, const VizinhosRotulo& vizinhos, const PosicionamentoRedeDXF& p);
