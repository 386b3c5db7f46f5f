/*
 * Paints the P1 and P2 marks onto the plan viewport with a painter whose state is saved before
 * them and restored after.
 */
#include "mainwindow/gui/MarcasReferencia.h"

#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

constexpr double RaioDisco_tw = 70;
constexpr double BracoCruz_tw = 150;

// Converts twips to whole pixels, rounded to the nearest.
int Pixel(double tw) { return static_cast<int>(std::lround(tw / TwipsPorPixel)); }

} // namespace

void DesenhaPontosDeReferencia(QPainter& pintor, double esquerda_tw, double topo_tw)
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QColor azul(0, 0, 255);
    const QPointF origem(Pixel(esquerda_tw), Pixel(topo_tw));
    // The corner and each offset are rounded to pixels separately, then added.
    const auto ponto = [&](double x, double y) { return origem + QPointF(Pixel(x), Pixel(y)); };
    // At most two marks are drawn, read from indices 1 and 2.
    for (int i = 1; i <= NumPontosMarcados && i <= 2; ++i) {
        // Only the point's position follows the zoom; the disc radius, the cross arms and the
        // label offset keep a fixed size in twips.
        const double x = FatorZoom * PontosMarcados.X[i];
        const double y = FatorZoom * PontosMarcados.Y[i];
        QPen caneta(azul, 1);
        caneta.setCapStyle(Qt::FlatCap);
        pintor.setPen(caneta);
        pintor.setBrush(QColor(0, 255, 255));
        const double r = RaioDisco_tw / TwipsPorPixel;
        pintor.drawEllipse(ponto(x, y), r, r);
        pintor.setBrush(Qt::NoBrush);
        pintor.drawLine(ponto(x - BracoCruz_tw, y), ponto(x + BracoCruz_tw, y));
        pintor.drawLine(ponto(x, y - BracoCruz_tw), ponto(x, y + BracoCruz_tw));
        // The label's top left corner at the pixel given; Qt writes from the baseline.
        const QPointF texto = ponto(x + 160, y - 80) + QPointF(0, QFontMetrics(pintor.font()).ascent());
        pintor.setPen(Qt::black);
        pintor.drawText(texto, QStringLiteral("P%1").arg(i));
    }
    pintor.restore();
    // Set after every call, whether or not any mark was drawn.
    TimerP1P2 = MarcandoPontos;
}
