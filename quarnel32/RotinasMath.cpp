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
    if (std::fabs(dx) < 1e-6) return Sinal(dy) * kVertical;
    return dy / dx;
}

double Inclinacao_Int(int64_t dx, int64_t dy)
{
    if (dx == 0) return dy > 0 ? kVertical : -kVertical;
    return static_cast<double>(dy) / static_cast<double>(dx);
}

double Angulo_Inclinacao(double m, double dx, double dy)
{
    if (dx == 0) return Sinal(dy) * (std::numbers::pi / 2);
    return std::fabs(std::atan(m));
}

std::optional<std::pair<double, double>> Intersecao_Retas(double m1, double x1, double y1, double m2, double x2,
                                                          double y2)
{
    const bool vertical1 = std::fabs(m1) == kVertical;
    const bool vertical2 = std::fabs(m2) == kVertical;
    if (vertical1 || vertical2) {
        if (vertical1 && !vertical2) return std::make_pair(x1, (x1 - x2) * m2 + y2);
        return std::make_pair(x2, (x2 - x1) * m1 + y1);
    }
    if (m1 == 0 || m2 == 0) {
        if (m1 == 0 && m2 != 0) return std::make_pair((y1 - y2) / m2 + x2, y1);
        if (m2 == 0 && m1 != 0) return std::make_pair((y2 - y1) / m1 + x1, y2);
        return std::nullopt;
    }
    const double x = (x1 * m1 + (y2 - y1) - x2 * m2) / (m1 - m2);
    return std::make_pair(x, (x - x1) * m1 + y1);
}

PePerpendicular Distancia_PontoReta(double m, double lx, double ly, double px, double py)
{
    if (std::fabs(m) == kVertical) return {std::fabs(px - lx), lx, py};
    if (m == 0) return {std::fabs(py - ly), px, ly};
    // Both slopes are non-zero here, so the crossing always exists.
    const auto pe = Intersecao_Retas(m, lx, ly, -1.0 / m, px, py);
    const double fx = pe ? pe->first : px;
    const double fy = pe ? pe->second : py;
    return {std::hypot(px - fx, py - fy), fx, fy};
}

} // namespace Geometria
