#pragma once
// A reach's plan geometry from its two nodes, written once for every place
// that creates, moves, divides or imports reaches.

#include "base/GlobaisRede.h"
#include "platform/Conversoes.h"

#include <cmath>
#include <cstdint>

// Planar length between two nodes, metres (their world positions are centimetres).
inline float ComprimentoEntreNos(const TipoNo& a, const TipoNo& b)
{
    const double dn = static_cast<double>(b.CoordN) - a.CoordN;
    const double de = static_cast<double>(b.CoordE) - a.CoordE;
    return static_cast<float>(std::sqrt(dn * dn + de * de) / 100.0);
}

// Mean of two world positions, to whole centimetres with halves to even (it
// always fits in 32 bits).
inline int32_t MeioCentimetros(int32_t a, int32_t b)
{
    return ArredondaInt32((static_cast<double>(a) + b) / 2.0).value_or(a);
}
