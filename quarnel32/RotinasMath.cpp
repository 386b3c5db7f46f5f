/*
 * Out-of-line plane geometry: sign, slope, slope angle and the point-to-line distance, whose
 * oblique case takes the foot from the header's line crossing with the perpendicular slope -1/m.
 */
#include "quarnel32/RotinasMath.h"

#include <cmath>
#include <numbers>

namespace Geometria {

int32_t Sinal(double v)
{
    if (v > 0) return 1;
    if (v < 0) return -1;
    return 0;
}

double Inclinacao(double dx, double dy)
{
    // A near-zero dx counts as vertical; with dy also 0 the slope is 0.
    if (std::fabs(dx) < 1e-6) return Sinal(dy) * kVertical;
    return dy / dx;
}

double Angulo_Inclinacao(double m, double dx, double dy)
{
    if (dx == 0) return Sinal(dy) * (std::numbers::pi / 2);
    // Magnitude only: m = -1 gives pi/4.
    return std::fabs(std::atan(m));
}

PePerpendicular Distancia_PontoReta(double m, double lx, double ly, double px, double py)
{
    // A vertical line's foot keeps the line's x and the point's y.
    if (std::fabs(m) == kVertical) return {std::fabs(px - lx), lx, py};
    if (m == 0) return {std::fabs(py - ly), px, ly};
    // Both slopes are non-zero here, so the crossing always exists.
    const auto pe = Intersecao_Retas(m, lx, ly, -1.0 / m, px, py);
    // The fallback to (px, py) is never taken, since the crossing exists.
    const double fx = pe ? pe->first : px;
    const double fy = pe ? pe->second : py;
    return {std::hypot(px - fx, py - fy), fx, fy};
}

} // namespace Geometria
