/*
 * Paints a prepared DXF drawing list with a QPainter. Segment groups, circles, arcs and labels are
 * drawn in that order, each in its own colour, and plan twips are converted to pixels through
 * TwipsPorPixel. The painter's state is saved and restored around the drawing, so the caller's
 * pen, brush and font come back unchanged.
 */
#include "dxf/gui/PintaListaDXF.h"

#include "base/TransformacoesPlanta.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Far outside any picture, yet inside the painter's fixed-point range.
constexpr double kLimitePixels = 4.0e6;

// Only positions are clamped; radii are divided by TwipsPorPixel directly.
double Pixel(double twips) { return std::clamp(twips / TwipsPorPixel, -kLimitePixels, kLimitePixels); }

constexpr double kGraus = 180.0 / 3.14159265358979323846;

} // namespace

// The low byte is red, then green, then blue: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor CorDXF(int32_t cor) { return QColor(cor & 255, (cor >> 8) & 255, (cor >> 16) & 255); }

void PintaListaDXF(QPainter& pintor, const ListaDesenhoDXF& lista)
{
    pintor.save();
    pintor.setBrush(Qt::NoBrush);
    std::vector<QLineF> linhas;
    for (const TracosDXF& g : lista.tracos) {
        // A width of 0 gives Qt's cosmetic pen, one pixel wide under any transform.
        pintor.setPen(QPen(CorDXF(g.cor), 0));
        linhas.clear();
        linhas.reserve(g.segmentos.size());
        // Each group is drawn with one drawLines call, and the vector's buffer is reused across
        // groups.
        for (const SegmentoDXF& s : g.segmentos) linhas.emplace_back(Pixel(s.x1), Pixel(s.y1), Pixel(s.x2), Pixel(s.y2));
        pintor.drawLines(linhas.data(), static_cast<int>(linhas.size()));
    }
    for (const CirculoDXF& c : lista.circulos) {
        pintor.setPen(QPen(CorDXF(c.cor), 0));
        const double r = c.r / TwipsPorPixel;
        pintor.drawEllipse(QPointF(Pixel(c.cx), Pixel(c.cy)), r, r);
    }
    for (const ArcoDXF& a : lista.arcos) {
        pintor.setPen(QPen(CorDXF(a.cor), 0));
        const double r = a.r / TwipsPorPixel;
        // The sweep is brought into (0, 360]. For example, a start of 350° and an end of 10° gives
        // -340, which becomes 20. Equal start and end give a full 360 circle.
        double varre = (a.fim - a.inicio) * kGraus;
        while (varre <= 0) varre += 360;
        while (varre > 360) varre -= 360;
        const QRectF caixa(Pixel(a.cx) - r, Pixel(a.cy) - r, 2 * r, 2 * r);
        // Qt takes angles in sixteenths of a degree, counter-clockwise from three o'clock.
        pintor.drawArc(caixa, static_cast<int>(std::lround(a.inicio * kGraus * 16)), static_cast<int>(std::lround(varre * 16)));
    }
    QFont fonte = pintor.font();
    fonte.setBold(lista.negrito);
    pintor.setFont(fonte);
    const QFontMetrics metricas(fonte);
    for (const RotuloDXF& r : lista.rotulos) {
        pintor.setPen(CorDXF(r.cor));
        // Label positions are already in pixels. Adding the ascent moves the baseline down, so
        // (px, py) becomes the text's top-left corner.
        pintor.drawText(QPointF(r.px, r.py + metricas.ascent()), QString::fromStdString(r.texto));
    }
    pintor.restore();
}
