/*
 * Plane geometry used by the export: distances, slopes and angles, and tests of whether segments,
 * circles and quadrilaterals meet. Slopes go through CoeficienteAngular, which uses ±1e20 for a
 * vertical segment and 0 for a segment of zero length. The tests compare with exact equality and
 * inclusive ranges, so touching at an end or rim counts as meeting. The quadrilateral tests reduce
 * to segment tests over four edges, closing from the last corner back to the first.
 */
#include "dxf/Geometria.h"

#include <cmath>

double DistanciaEntrePontos(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double MaiorValor(double a, double b) { return a > b ? a : b; }
double MenorValor(double a, double b) { return a >= b ? b : a; }
int32_t MaiorInteiro(int32_t a, int32_t b) { return a > b ? a : b; }

double CoeficienteAngular(double dx, double dy)
{
    // Example: dx = 0 and dy = 3 gives 1e20, dx = 0 and dy = -3 gives -1e20, and a single point
    // gives 0, so it is treated as horizontal.
    if (std::fabs(dx) >= 1e-20) return dy / dx;
    if (dy > 0) return 1e20;
    if (dy < 0) return -1e20;
    return 0;
}

double AnguloSegmento(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double a;
    if (dx != 0) a = std::atan(dy / dx);
    else a = dy > 0 ? 3.141592654 / 2 : -3.141592654 / 2;
    // Adding π when dx < 0 gives the full direction in (-π/2, 3π/2]. Example: (0,0)→(-1,0) gives
    // atan(-0) + π = π. A single point gives -π/2.
    return dx >= 0 ? a : a + 4 * std::atan(1.0);
}

// Inclusive at both bounds, and a and b may come in either order.
bool EstaEntre(double v, double a, double b) { return MenorValor(a, b) <= v && MaiorValor(a, b) >= v; }

bool PontoNoRetangulo(double x, double y, double xmin, double ymin, double xmax, double ymax)
{
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax;
}

double DistanciaPontoSegmento(double px, double py, double x1, double y1, double x2, double y2)
{
    const double m = CoeficienteAngular(x2 - x1, y2 - y1);
    double fx, fy;
    // Checked first, so a zero-length segment also takes this branch, with its foot at (px, y1).
    if (m == 0) {
        fx = px;
        fy = y1;
    } else if (x1 == x2) {
        fx = x1;
        fy = py;
    } else {
        // Finds the foot where the perpendicular through P meets the line. Example: segment
        // (0,0)–(4,4) and P (0,4) give m = 1, w = -1 and a foot at (2,2), so the distance is √8 ≈
        // 2.83.
        const double w = -1 / m;
        fx = (py - y1 + m * x1 - w * px) / (m - w);
        fy = (fx - x1) * m + y1;
    }
    if (EstaEntre(fx, x1, x2) && EstaEntre(fy, y1, y2)) return DistanciaEntrePontos(fx, fy, px, py);
    // When the foot falls outside the segment, the result is the distance to the nearer end.
    return MenorValor(DistanciaEntrePontos(x1, y1, px, py), DistanciaEntrePontos(x2, y2, px, py));
}

namespace {

// Parallel segments that are not both horizontal: they share a point when B
// starts on A's line and their ranges overlap.
bool ParalelosSeTocam(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                      double by2, double m1)
{
    // With equal slopes, one vertical segment means both are vertical. They then touch only at the
    // same x with overlapping y ranges.
    if (ax1 == ax2 || bx1 == bx2) {
        if (ax1 != bx1) return false;
        return EstaEntre(by1, ay1, ay2) || EstaEntre(by2, ay1, ay2) || EstaEntre(ay1, by1, by2);
    }
    // Exact equality: B's start must lie on A's line.
    if (ay1 + (bx1 - ax1) * m1 != by1) return false;
    return EstaEntre(bx1, ax1, ax2) || EstaEntre(bx2, ax1, ax2) || EstaEntre(ax1, bx1, bx2);
}

} // namespace

bool SegmentosSeCruzam(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                       double by2)
{
    const double m1 = CoeficienteAngular(ax2 - ax1, ay2 - ay1);
    const double m2 = CoeficienteAngular(bx2 - bx1, by2 - by1);
    if (m1 == m2) {
        if (m1 == 0) return ay1 == by1 && (EstaEntre(ax1, bx1, bx2) || EstaEntre(ax2, bx1, bx2));
        return ParalelosSeTocam(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, m1);
    }
    double x = 0, y = 0;
    // Neither segment is vertical nor horizontal, so the two lines are intersected directly.
    // Example: (0,0)–(2,2) and (0,2)–(2,0) give x = 1 and y = 1.
    if (ax1 != ax2 && bx1 != bx2 && m1 != 0 && m2 != 0) {
        x = (by1 - ay1 + m1 * ax1 - m2 * bx1) / (m1 - m2);
        y = (x - ax1) * m1 + ay1;
    } else {
        // The slopes differ, so at most one segment is vertical. A later branch can overwrite the
        // x or y set by an earlier one.
        if (ax1 == ax2) {
            x = ax1;
            y = m2 == 0 ? by1 : (ax1 - bx1) * m2 + by1;
        }
        if (bx1 == bx2) {
            x = bx1;
            y = m1 == 0 ? ay1 : (bx1 - ax1) * m1 + ay1;
        }
        if (m1 == 0 && bx1 != bx2) {
            y = ay1;
            x = (m2 * bx1 + ay1 - by1) / m2;
        }
        if (m2 == 0 && ax1 != ax2) {
            y = by1;
            x = (m1 * ax1 + by1 - ay1) / m1;
        }
    }
    // The crossing must lie within both segments' boxes, ends included.
    return EstaEntre(x, ax1, ax2) && EstaEntre(x, bx1, bx2) && EstaEntre(y, ay1, ay2) && EstaEntre(y, by1, by2);
}

bool SegmentoCruzaCirculo(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    // A vertical segment: the substitute slope 1e20 would leave only rounding
    // noise in the discriminant, so its crossing is found on y directly.
    if (std::fabs(x2 - x1) < 1e-20 && y2 != y1) {
        const double dx = x1 - cx;
        // Further from the centre than r, the vertical line misses the circle.
        if (std::fabs(dx) > r) return false;
        const double h = std::sqrt(r * r - dx * dx);
        // True when either point where the line meets the rim lies within the segment, so a
        // segment lying wholly inside the circle gives false.
        return EstaEntre(cy + h, y1, y2) || EstaEntre(cy - h, y1, y2);
    }
    const double m = CoeficienteAngular(x2 - x1, y2 - y1);
    // Substitutes y = m(x - x1) + y1 into the circle's equation, giving a quadratic in x. Example:
    // (0,0)–(4,0) with centre (2,0) and r = 1 gives a = 1, b = -4, c = 3, d = 4, and roots 3 and
    // 1, both in [0,4].
    const double a = m * m + 1;
    const double b = (-2 * cx) - m * m * (2 * x1) + (2 * y1) * m - (2 * m) * cy;
    const double c = cy * cy
        + (((y1 * y1 + ((x1 * x1 * m * m + (cx * cx - r * r)) - m * (2 * y1) * x1)) + (2 * m) * cy * x1)
           - cy * (2 * y1));
    const double d = b * b - (4 * a) * c;
    if (d < 0) return false;
    // A zero discriminant means the line is tangent; the single touching point must lie within the
    // segment.
    if (d == 0) return EstaEntre(-b / (2 * a), x1, x2);
    const double raiz = std::sqrt(d);
    return EstaEntre((raiz - b) / (2 * a), x1, x2) || EstaEntre((-b - raiz) / (2 * a), x1, x2);
}

bool SegmentoCruzaQuadrilatero(double x1, double y1, double x2, double y2, const Quadrilatero& q)
{
    bool cruza = false;
    for (int i = 0; i < 4; ++i) {
        const PontoPlano& p = q.q[i];
        const PontoPlano& s = q.q[(i + 1) % 4];
        // The call comes before `||`, so every edge is tested even after a hit. A segment wholly
        // inside the quadrilateral meets no edge and gives false.
        cruza = SegmentosSeCruzam(x1, y1, x2, y2, p.x, p.y, s.x, s.y) || cruza;
    }
    return cruza;
}

bool CirculoCruzaQuadrilatero(double cx, double cy, double r, const Quadrilatero& q)
{
    bool cruza = false;
    for (int i = 0; i < 4; ++i) {
        const PontoPlano& p = q.q[i];
        const PontoPlano& s = q.q[(i + 1) % 4];
        cruza = SegmentoCruzaCirculo(p.x, p.y, s.x, s.y, cx, cy, r) || cruza;
    }
    return cruza;
}

bool QuadrilaterosSeCruzam(const Quadrilatero& a, const Quadrilatero& b)
{
    bool cruza = false;
    for (int i = 0; i < 4; ++i) {
        const PontoPlano& p = a.q[i];
        const PontoPlano& s = a.q[(i + 1) % 4];
        // Only the edges are compared, so one quadrilateral lying wholly inside the other gives
        // false.
        cruza = SegmentoCruzaQuadrilatero(p.x, p.y, s.x, s.y, b) || cruza;
    }
    return cruza;
}
