#pragma once
// Flood mapping on a terrain grid: a drainage network of node chains with an
// initial and a maximum water level at each node floods the cells it crosses,
// and the flood spreads to every 8-connected cell whose ground lies at or
// below the water level there.

#include "quarnel32/CampoTerreno.h"

#include <cstdint>

// The network behind a network handle: the caller's arrays, never owned.
struct TRede {
    int32_t numCadeias = 0;
    const float* niveisMaximos = nullptr;   // m, one per node
    const float* niveisIniciais = nullptr;  // m, one per node
    const int32_t* x = nullptr;             // cm, one per node, chain after chain
    const int32_t* y = nullptr;             // cm
    const int32_t* nosPorCadeia = nullptr;  // one per chain
};

// The four result grids and the two flooded areas of the grid. Without cells,
// an elevation array or a positive cell size nothing is computed and the
// result grids are freed; without a network nothing is flooded.
void CalculaInundacaoCampo(TCampo& campo, const TRede* rede, float* progresso);

// Copies the result grids into the caller's arrays (any may be null) and keeps their addresses.
void LeInundacaoCampo(TCampo& campo, float* niveisMaximos, float* niveisIniciais, int32_t* codigosMaximos,
                      int32_t* codigosIniciais);
