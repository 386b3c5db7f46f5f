#include "dxf/RotulosNosDXF.h"

// Placeholder until the label placement lands.
float AzimuteSegmento(double, double, double, double) { return 0.0f; }

int16_t EscolheQuadranteRotulo(int16_t, const std::vector<int16_t>&, const PosicionamentoRedeDXF&) { return 1; }
