#pragma once
// Sizes of the network symbols in the DXF export. Every size is a multiple
// of k = EscalaExportaDXF / 1000, the metres one millimetre of paper covers,
// so symbols and texts keep their size on paper at any scale.

#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"

#include <cstdint>

// n × EscalaExportaDXF / 1000: the product is formed in integers before the
// division (in 64 bits, so no scale can overflow it).
inline double MultiploEscalaDXF(int32_t n)
{
    return static_cast<double>(static_cast<int64_t>(n) * EscalaExportaDXF) / 1000.0;
}

// k itself.
inline double MilimetroPapelDXF() { return static_cast<double>(EscalaExportaDXF) / 1000.0; }

// Text height of every network text, 1.5k, as a Single.
inline float AlturaTextoRedeDXF() { return static_cast<float>(1.5 * MilimetroPapelDXF()); }

// A node's (or outline vertex's) world position in metres.
struct PontoMetrosDXF {
    double x = 0, y = 0;
};
inline PontoMetrosDXF PontoDoNoDXF(const TipoNo& no)
{
    return {static_cast<double>(no.CoordE) / 100.0, static_cast<double>(no.CoordN) / 100.0};
}
