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

// What a cell prints: a check box as "[ ]" or "[X]".
QString TextoImpresso(const TipoPlanilha& grade, int coluna, int linha)
{
    std::string texto = grade.Texto(coluna, linha);
    if (linha > 0 && grade.Celula(coluna, linha).Caixa) texto = texto == "0" || texto.empty() ? "[ ]" : "[X]";
    return QString::fromStdString(texto);
}

// The widest text of a column, header lines included, with room at both sides.
double LarguraDoConteudo(const TipoPlanilha& grade, int coluna, const QFontMetricsF& metricas)
{
    double maior = 0;
    for (int l = 0; l <= grade.Linhas(); ++l)
        for (const QString& parte : TextoImpresso(grade, coluna, l).split(QLatin1Char('\n')))
            maior = std::max(maior, metricas.horizontalAdvance(parte));
    return maior + 2 * metricas.averageCharWidth();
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

QFont FonteImpressa(QPaintDevice* dispositivo)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(PontosFonte);
    return QFont(fonte, dispositivo);
}

Geometria MedeGeometria(QPrinter& impressora, const TipoPlanilha& grade)
{
    Geometria g;
    g.area = impressora.pageLayout().paintRectPixels(impressora.resolution()).toRectF();
    g.area.moveTo(0, 0);
    const double porTwip = impressora.resolution() / TwipsPorPolegada;
    g.larguras = LargurasImpressas(grade, QFontMetricsF(FonteImpressa(&impressora)), g.area.width());
    g.alturaLinha = AlturaLinhaTwips * porTwip;
    g.alturaCabecalhoPagina = 1.5 * g.alturaLinha;
    g.alturaCabecalho = g.alturaLinha * LinhasDoCabecalho(grade);
    const double resto = g.area.height() - g.alturaCabecalhoPagina - g.alturaCabecalho;
    g.linhasPorPagina = std::max(1, static_cast<int>(std::floor(resto / g.alturaLinha)));
    return g;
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
        const bool esquerda = linha > 0 && grade.Celula(c, linha).Esquerda;
        const QRectF dentro = celula.adjusted(2, 0, -2, 0);
        // A text wider than a page allows keeps its start, cut with "…".
        QString texto = TextoImpresso(grade, c, linha);
        if (linha > 0) texto = p.fontMetrics().elidedText(texto, Qt::ElideRight, static_cast<int>(dentro.width()));
        p.drawText(dentro, Qt::AlignVCenter | (esquerda ? Qt::AlignLeft : Qt::AlignHCenter), texto);
        x += g.larguras[static_cast<std::size_t>(c - 1)];
    }
}

} // namespace

std::vector<double> LargurasImpressas(const TipoPlanilha& grade, const QFontMetricsF& metricas, double largura)
{
    std::vector<double> conteudo;
    double soma = 0;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        conteudo.push_back(LarguraDoConteudo(grade, c, metricas));
        soma += conteudo.back();
    }
    const int base = LarguraBaseTwips(grade);
    std::vector<double> larguras;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        const double precisa = conteudo[static_cast<std::size_t>(c - 1)];
        if (soma > largura) larguras.push_back(precisa * largura / soma);
        else if (base > 0) larguras.push_back(precisa + (largura - soma) * grade.Coluna(c).LarguraBase / base);
        else larguras.push_back(largura / grade.Colunas());
    }
    return larguras;
}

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
