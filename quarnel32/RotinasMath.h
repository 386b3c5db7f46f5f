#pragma once
// Plane geometry shared by the contour search, the terrain grid and the flood
// mapping. Computed in double from whole-centimetre or metre coordinates, so
// that large map coordinates keep their precision; the exports hand the results
// out as singles where the boundary fixes singles.

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace Geometria {

// Slope of a vertical line.
inline constexpr double kVertical = 9999;

// Distance in metres between two points given in cm. Differences of whole
// centimetres are exact in double, even across the map.
inline double Distancia_Cm(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    return std::sqrt(dx * dx + dy * dy) / 100.0;
}

// -1, 0 or 1 (0 for NaN).
int32_t Sinal(double v);

// dy / dx; Sinal(dy) * 9999 when |dx| < 1e-6.
double Inclinacao(double dx, double dy);

// Slope of a segment in whole cm: dy / dx; +9999 when dx is 0 and dy > 0, else -9999.
// (Inline, as the next one: the elevation search calls both in its inner loop.)
inline double Inclinacao_Int(int64_t dx, int64_t dy)
{
    if (dx == 0) return dy > 0 ? kVertical : -kVertical;
    return static_cast<double>(dy) / static_cast<double>(dx);
}

// Sinal(dy) * pi/2 when dx is 0, else |atan m|.
double Angulo_Inclinacao(double m, double dx, double dy);

// Quadrant of (x2, y2) seen from (x1, y1): 0 on it; 1 dx >= 0, dy >= 0;
// 2 dx < 0, dy >= 0; 3 dx < 0, dy < 0; 4 dx >= 0, dy < 0.
inline int32_t Quadrante(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    const int64_t dx = x2 - x1;
    const int64_t dy = y2 - y1;
    if (dx == 0 && dy == 0) return 0;
    if (dy >= 0) return dx >= 0 ? 1 : 2;
    return dx < 0 ? 3 : 4;
}

// The smaller (larger) of two values; b when they are equal or either is NaN.
inline float Menor_Valor(float a, float b) { return a < b ? a : b; }
inline float Maior_Valor(float a, float b) { return a > b ? a : b; }

// Crossing of the line through (x1, y1) with slope m1 and the line through
// (x2, y2) with slope m2 (a slope of +-9999 is vertical). Empty when both
// slopes are 0.
inline std::optional<std::pair<double, double>> Intersecao_Retas(double m1, double x1, double y1, double m2,
                                                                 double x2, double y2)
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

// Distance from (px, py) to the line through (lx, ly) with slope m, and the
// foot of the perpendicular.
struct PePerpendicular {
    double distancia;
    double x, y;
};
PePerpendicular Distancia_PontoReta(double m, double lx, double ly, double px, double py);

} // namespace Geometria
