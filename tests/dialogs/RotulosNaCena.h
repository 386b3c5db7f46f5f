#pragma once
// The axis labels a chart's scene shows, read back from its text items, so
// that a test sees what the user sees rather than what the axis was given.

#include "dialogs/gui/PainelGrafico.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

struct RotuloNaCena {
    std::string Texto;
    QRectF Lugar;  // in the view's pixels
};

// The visible labels below the plot (horizontal) or left of it, by value
// (left to right, bottom to top); the axis title left out.
inline std::vector<RotuloNaCena> RotulosNaCena(const PainelGrafico& g, bool horizontal)
{
    const QRectF plot = g.chart()->plotArea();
    const QValueAxis* eixo = horizontal ? g.EixoX() : g.EixoY();
    const QString titulo = QTextDocumentFragment::fromHtml(eixo->titleText()).toPlainText();
    std::vector<RotuloNaCena> v;
    for (QGraphicsItem* item : g.scene()->items()) {
        auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!t || !t->isVisible() || t->toPlainText().isEmpty() || t->toPlainText() == titulo) continue;
        const QRectF r = t->sceneBoundingRect();
        const bool lugar = horizontal ? r.top() >= plot.bottom() - 1 : r.right() <= plot.left() + 1;
        if (lugar) v.push_back({t->toPlainText().toStdString(), r});
    }
    std::sort(v.begin(), v.end(), [horizontal](const RotuloNaCena& a, const RotuloNaCena& b) {
        return horizontal ? a.Lugar.center().x() < b.Lugar.center().x() : a.Lugar.center().y() > b.Lugar.center().y();
    });
    return v;
}

// Where a label's text is drawn: its glyphs' advance and the font's height,
// centred in its text item (the item itself carries blank margins).
inline QRectF TextoDoRotulo(const PainelGrafico& g, const RotuloNaCena& r)
{
    const QFontMetricsF fm(g.EixoX()->labelsFont());
    const QSizeF tamanho(fm.horizontalAdvance(QString::fromStdString(r.Texto)), fm.height());
    return QRectF(r.Lugar.center() - QPointF(tamanho.width() / 2, tamanho.height() / 2), tamanho);
}

// Every label of both axes drawn whole inside the view: none cut at an edge.
inline void ConfereRotulosDentroDaVista(const PainelGrafico& g)
{
    const QRectF vista(g.rect());
    for (const bool horizontal : {true, false})
        for (const RotuloNaCena& r : RotulosNaCena(g, horizontal))
            EXPECT_TRUE(vista.contains(TextoDoRotulo(g, r)))
                << r.Texto << " at " << TextoDoRotulo(g, r).left() << ".." << TextoDoRotulo(g, r).right() << " x "
                << TextoDoRotulo(g, r).top() << ".." << TextoDoRotulo(g, r).bottom() << " in " << vista.width()
                << " x " << vista.height();
}

// The labels an axis shows are the ones its chart chose, all of them, and
// they stand on every k-th of its grid lines from the first, evenly spaced:
// a label hidden between two shown ones leaves a gap a reader takes for the
// scale ("0,0 2,5 5,0 10,0 15,0").
inline void ConfereRotulosIgualmenteEspacados(const PainelGrafico& g, bool horizontal)
{
    SCOPED_TRACE(horizontal ? "X" : "Y");
    const std::vector<RotuloNaCena> vistos = RotulosNaCena(g, horizontal);
    const std::vector<RotuloEixo> rotulos = g.Rotulos(horizontal);
    std::string lidos;
    for (const RotuloNaCena& r : vistos) lidos += " " + r.Texto;
    ASSERT_EQ(vistos.size(), rotulos.size()) << lidos;
    for (std::size_t i = 0; i < vistos.size(); ++i) EXPECT_EQ(vistos[i].Texto, rotulos[i].Texto) << lidos;
    if (rotulos.size() < 2) return;
    const std::vector<double> linhas = g.LinhasDeGrade(horizontal);
    const auto k = static_cast<std::size_t>(std::find(linhas.begin(), linhas.end(), rotulos[1].Valor) - linhas.begin());
    ASSERT_EQ(linhas.front(), rotulos[0].Valor) << lidos;
    const double passo = rotulos[1].Valor - rotulos[0].Valor;
    for (std::size_t i = 1; i < rotulos.size(); ++i) {
        ASSERT_LT(i * k, linhas.size()) << lidos;
        EXPECT_EQ(rotulos[i].Valor, linhas[i * k]) << lidos;
        EXPECT_NEAR(rotulos[i].Valor - rotulos[i - 1].Valor, passo, 1e-9 * std::fabs(passo)) << lidos;
    }
}
