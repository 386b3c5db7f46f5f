#include "sheets/gui/PintorPlanilha.h"

#include "sheets/Planilha.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double TwipsPorPolegada = 1440.0;
constexpr int MargemVerticalTwips = 1440;
constexpr int AlturaLinhaTwips = 270;
constexpr int PontosFonte = 8;

constexpr int MargemLateralTwips = 720;

int LarguraBaseTwips(const TipoPlanilha& grade)
{
    int total = 0;
    for (int c = 1; c <= grade.Colunas(); ++c) total += grade.Coluna(c).LarguraBase;
    return total;
}

// Geometry of the printed grid on one printer, in device pixels.
struct Geometria {
    QRectF area;                  // the page's printable rectangle
    std::vector<double> larguras; // per column
    double alturaCabecalhoPagina = 0;
    double alturaCabecalho = 0;
    double alturaLinha = 0;
    int linhasPorPagina = 1;
};

int LinhasDoCabecalho(const TipoPlanilha& grade)
{
    int linhas = 1;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        const std::string t = grade.Texto(c, 0);
        linhas = std::max(linhas, static_cast<int>(std::count(t.begin(), t.end(), '\n')) + 1);
    }
    return linhas;
}

Geometria MedeGeometria(QPrinter& impressora, const TipoPlanilha& grade)
{
    Geometria g;
    g.area = impressora.pageLayout().paintRectPixels(impressora.resolution()).toRectF();
    g.area.moveTo(0, 0);
    const double porTwip = impressora.resolution() / TwipsPorPolegada;
    // The columns keep the proportions of their base widths and take the
    // page's width between the margins, whatever the screen made of them.
    const int total = LarguraBaseTwips(grade);
    const double escala = total > 0 ? g.area.width() / total : 1.0;
    for (int c = 1; c <= grade.Colunas(); ++c) g.larguras.push_back(grade.Coluna(c).LarguraBase * escala);
    g.alturaLinha = AlturaLinhaTwips * porTwip;
    g.alturaCabecalhoPagina = 1.5 * g.alturaLinha;
    g.alturaCabecalho = g.alturaLinha * LinhasDoCabecalho(grade);
    const double resto = g.area.height() - g.alturaCabecalhoPagina - g.alturaCabecalho;
    g.linhasPorPagina = std::max(1, static_cast<int>(std::floor(resto / g.alturaLinha)));
    return g;
}

QFont FonteImpressa(QPaintDevice* dispositivo)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(PontosFonte);
    return QFont(fonte, dispositivo);
}

void PintaLinha(QPainter& p, const Geometria& g, double y, double altura, const TipoPlanilha& grade, int linha)
{
    double x = 0;
    const double larguraTotal = [&] {
        double t = 0;
        for (double l : g.larguras) t += l;
        return t;
    }();
    const double x0 = g.area.left() + (g.area.width() - larguraTotal) / 2;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        const QRectF celula(x0 + x, y, g.larguras[static_cast<std::size_t>(c - 1)], altura);
        if (linha == 0) p.fillRect(celula, QColor(224, 224, 224));
        p.drawRect(celula);
        std::string texto = grade.Texto(c, linha);
        if (linha > 0 && grade.Celula(c, linha).Caixa) texto = texto == "0" || texto.empty() ? "[ ]" : "[X]";
        const bool esquerda = linha > 0 && grade.Celula(c, linha).Esquerda;
        p.drawText(celula.adjusted(2, 0, -2, 0), Qt::AlignVCenter | (esquerda ? Qt::AlignLeft : Qt::AlignHCenter),
                   QString::fromStdString(texto));
        x += g.larguras[static_cast<std::size_t>(c - 1)];
    }
}

} // namespace

bool ConfiguraImpressaoPlanilha(QPrinter& impressora, const TipoPlanilha& grade)
{
    if (!impressora.isValid()) return false;
    if (!impressora.setPageOrientation(QPageLayout::Landscape)) return false;
    if (grade.Colunas() < 1) return false;
    const QMarginsF margens(MargemLateralTwips / 20.0, MargemVerticalTwips / 20.0, MargemLateralTwips / 20.0,
                            MargemVerticalTwips / 20.0);
    return impressora.setPageMargins(margens, QPageLayout::Point);
}

int PintorPlanilha::Paginas(QPrinter& impressora) const
{
    const Geometria g = MedeGeometria(impressora, grade_);
    return std::max(1, (grade_.Linhas() + g.linhasPorPagina - 1) / g.linhasPorPagina);
}

bool PintorPlanilha::Pinta(QPrinter& impressora)
{
    QPainter p;
    if (!p.begin(&impressora)) return false;
    const Geometria g = MedeGeometria(impressora, grade_);
    p.setFont(FonteImpressa(&impressora));
    p.setPen(QPen(Qt::black, 0));
    const int paginas = Paginas(impressora);
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        if (pagina > 1 && !impressora.newPage()) return false;
        const QRectF topo(g.area.left(), g.area.top(), g.area.width(), g.alturaCabecalhoPagina);
        p.drawText(topo, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(titulo_));
        p.drawText(topo, Qt::AlignRight | Qt::AlignTop, QStringLiteral("pág. %1").arg(pagina));
        double y = g.area.top() + g.alturaCabecalhoPagina;
        PintaLinha(p, g, y, g.alturaCabecalho, grade_, 0);
        y += g.alturaCabecalho;
        const int primeira = (pagina - 1) * g.linhasPorPagina + 1;
        const int ultima = std::min(grade_.Linhas(), primeira + g.linhasPorPagina - 1);
        for (int l = primeira; l <= ultima; ++l, y += g.alturaLinha) PintaLinha(p, g, y, g.alturaLinha, grade_, l);
    }
    return p.end();
}
