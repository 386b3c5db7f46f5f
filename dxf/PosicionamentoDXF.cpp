/*
 * Places a point in polar form about a centre: it takes the point's distance and angle from the
 * centre, reduces the angle by the rotation, divides the distance by Escala for background
 * drawings, and adds the centre and the shift back.
 */
#include "dxf/PosicionamentoDXF.h"

#include "dxf/Geometria.h"

#include <cmath>

void PosicionaPontoRede(const PosicionamentoRedeDXF& p, double& x, double& y)
{
    if (p.Neutro()) return;
    const double d = DistanciaEntrePontos(p.CentroX, p.CentroY, x, y);
    const double a = AnguloSegmento(p.CentroX, p.CentroY, x, y);
    x = d * std::cos(a - p.Rho) + p.CentroX + p.DeslocX;
    y = d * std::sin(a - p.Rho) + p.CentroY + p.DeslocY;
}

void PosicionaPontoFundo(const PosicionamentoFundoDXF& p, double& x, double& y)
{
    if (p.Neutro()) return;
    const double fi = AnguloSegmento(p.CentroX, p.CentroY, x, y);
    // With Escala 2, each distance from the centre is halved.
    const double rho = DistanciaEntrePontos(p.CentroX, p.CentroY, x, y) / p.Escala;
    x = rho * std::cos(fi - p.Rotacao) + p.CentroX + p.DeslocX;
    y = rho * std::sin(fi - p.Rotacao) + p.CentroY + p.DeslocY;
}
