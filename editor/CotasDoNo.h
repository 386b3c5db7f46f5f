#pragma once
// What the editor needs of the terrain drawings to give a node its ground
// elevation. The DXF layer implements these (dxf/CotasTerreno.cpp); the
// editor only calls them.

#include <cstdint>

// Ground elevation at world point (x, y), centimetres east and north: the
// nearest spot height in elevation modes 1 and 2, else the contour search
// within RaioBuscaCota in NumDirecoesBusca directions. False when none was
// found (cota left as it was).
bool CotaDoTerreno(double x, double y, float& cota);

// World position (cm) and elevation (m) of spot height `indice` of the loaded
// spot-height drawing. False for an index that names no spot height.
bool PontoCotado(int32_t indice, int32_t& e, int32_t& n, float& z);

// Highlights the spot height nearest to world point (norte, leste), cm
// (within `raio` m when `usaRaio`), and returns its index; -1 when none.
int32_t MarcaPontoCotadoProximo(int32_t norte, int32_t leste, float raio, bool usaRaio);
