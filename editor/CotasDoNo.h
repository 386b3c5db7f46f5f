#pragma once
// What the editor needs of the terrain drawings to give a node its ground
// elevation. The DXF layer implements these (dxf/CotasTerreno.cpp); the
// editor only calls them.

#include <cstdint>

// Ground elevation at world point (x, y), centimetres east and north, from the
// loaded contour drawing, searched within RaioBuscaCota in NumDirecoesBusca
// directions. False when no elevation was found (cota left as it was).
bool CotaDoTerreno(double x, double y, float& cota);

// World position (cm) and elevation (m) of spot height `indice` of the loaded
// spot-height drawing. False for an index that names no spot height.
bool PontoCotado(int32_t indice, int32_t& e, int32_t& n, float& z);

// Highlights the spot height nearest to world point (n, e), cm, and returns
// its index; -1 when there is none.
int32_t MarcaPontoCotadoProximo(int32_t n, int32_t e);
