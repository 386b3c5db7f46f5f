#pragma once
// Plane geometry on double coordinates (metres): distances, slopes, angles
// and crossing tests between segments, circles and quadrilaterals. The label
// placement of the DXF export relies on the exact comparisons and the
// inclusive bounds kept here, so none of them is "improved" with tolerances.
// A quadrilateral is its four corners in order; its sides are Q1Q2, Q2Q3,
// Q3Q4 and Q4Q1.

#include <cstdint>

struct PontoPlano {
    double x = 0, y = 0;
};

struct Quadrilatero {
    PontoPlano q[4];
};

double DistanciaEntrePontos(double x1, double y1, double x2, double y2);
double MaiorValor(double a, double b);
double MenorValor(double a, double b);
int32_t MaiorInteiro(int32_t a, int32_t b);
// dy / dx; a vertical segment takes ±1e20 (0 when it is a point).
double CoeficienteAngular(double dx, double dy);
// Direction from the first point to the second, radians, in [-π/2, 3π/2).
double AnguloSegmento(double x1, double y1, double x2, double y2);
// v between a and b, both bounds included, in either order.
bool EstaEntre(double v, double a, double b);
bool PontoNoRetangulo(double x, double y, double xmin, double ymin, double xmax, double ymax);
double DistanciaPontoSegmento(double px, double py, double x1, double y1, double x2, double y2);
// Segments that only touch count as crossing.
bool SegmentosSeCruzam(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
                       double by2);
bool SegmentoCruzaCirculo(double x1, double y1, double x2, double y2, double cx, double cy, double r);
bool SegmentoCruzaQuadrilatero(double x1, double y1, double x2, double y2, const Quadrilatero& q);
bool CirculoCruzaQuadrilatero(double cx, double cy, double r, const Quadrilatero& q);
bool QuadrilaterosSeCruzam(const Quadrilatero& a, const Quadrilatero& b);
