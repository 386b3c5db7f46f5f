#include "dxf/CotasTerreno.h"

// Until the contour search and the spot-height store are bound here, no
// drawing gives an elevation.
bool CotaDoTerreno(double, double, float&) { return false; }
bool PontoCotado(int32_t, int32_t&, int32_t&, float&) { return false; }
int32_t MarcaPontoCotadoProximo(int32_t, int32_t, float, bool) { return -1; }
