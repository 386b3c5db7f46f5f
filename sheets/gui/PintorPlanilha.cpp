/*
 * Lays out the sheet on show as printed pages and paints them. MedeGeometria takes the printer's
 * printable area in layout units, asks LargurasImpressas for column widths measured with the
 * printed font, and shrinks the page by a scale when those widths pass it. LeiauteDaGeometria
 * turns that geometry into points and a page count for callers. Pinta measures the same geometry
 * again, scales the painter from layout units to printer pixels, and draws each page's caption,
 * header row and slice of data rows. Every result reads the printer's page layout, so the
 * orientation and margins set by ConfiguraImpressaoPlanilha change each width and page count.
 */
#include "sheets/gui/PintorPlanilha.h"

#include "sheets/Planilha.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

// The layout's unit: a twelve-hundredth of an inch, fine enough that the
// font's metrics at that size hold on any printer.
constexpr double UnidadesPorPolegada = 1200.0;
constexpr double TwipsPorPolegada = 1440.0;
constexpr double PontosPorPolegada = 72.0;
// A data row is 270 twips high, which Unidades turns into 225 layout units.
constexpr int AlturaLinhaTwips = 270;
constexpr double PontosFonte = 8;

// In points these are 72 at the top and bottom and 36 at the sides (twips / 20).
constexpr int MargemVerticalTwips = 1440;
constexpr int MargemLateralTwips = 720;

// For example, 1440 twips (one inch) gives 1200 units.
constexpr double Unidades(double twips) { return twips * UnidadesPorPolegada / TwipsPorPolegada; }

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
    // Row 0 is the header and never shows a box; a box cell reads "0" or empty as unchecked and
    // any other text as checked.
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
    // The padding is one average character width per side; PintaLinha uses only half of it as the
    // cell's inner margin, which leaves slack for rounding.
    return maior + 2 * metricas.averageCharWidth();
}

// The printed font sized in layout units: a size in pixels holds whatever
// resolution the painter's device has, so the text measured is the text drawn.
QFont FonteImpressa()
{
    QFont fonte(QStringLiteral("Arial"));
    // 8 points × 1200 / 72 = 133.33, rounded to 133 pixels, which are layout units once Pinta has
    // scaled the painter.
    fonte.setPixelSize(static_cast<int>(std::lround(PontosFonte * UnidadesPorPolegada / PontosPorPolegada)));
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

// Geometry of the printed grid, in layout units before the scale: the page
// is `largura` × `altura` once scaled down to the columns.
struct Geometria {
    double escala = 1;
    double largura = 0;
    double altura = 0;
    std::vector<double> larguras; // per column
    double esquerda = 0;          // the grid's left edge, centred
    double alturaCabecalhoPagina = 0;
    double alturaCabecalho = 0;
    double alturaLinha = 0;
    int linhasPorPagina = 1;
};

// The count of lines in the tallest header text, at least 1, so a header of "Vazão\n(l/s)" makes
// the header row two rows high.
int LinhasDoCabecalho(const TipoPlanilha& grade)
{
    int linhas = 1;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        const std::string t = grade.Texto(c, 0);
        linhas = std::max(linhas, static_cast<int>(std::count(t.begin(), t.end(), '\n')) + 1);
    }
    return linhas;
}

Geometria MedeGeometria(const QPrinter& impressora, const TipoPlanilha& grade)
{
    Geometria g;
    const QRectF pagina = impressora.pageLayout().paintRect(QPageLayout::Inch);
    const double largura = pagina.width() * UnidadesPorPolegada;
    const double altura = pagina.height() * UnidadesPorPolegada;
    g.larguras = LargurasImpressas(grade, QFontMetricsF(FonteImpressa()), largura);
    const double soma = std::accumulate(g.larguras.begin(), g.larguras.end(), 0.0);
    // For example, a page 12000 units wide and columns summing to 15000 give escala 0.8, and the
    // unscaled page becomes 15000 wide, just fitting the columns.
    if (soma > largura && soma > 0) g.escala = largura / soma;
    g.largura = largura / g.escala;
    g.altura = altura / g.escala;
    g.esquerda = (g.largura - soma) / 2;
    g.alturaLinha = Unidades(AlturaLinhaTwips);
    g.alturaCabecalhoPagina = 1.5 * g.alturaLinha;
    g.alturaCabecalho = g.alturaLinha * LinhasDoCabecalho(grade);
    const double resto = g.altura - g.alturaCabecalhoPagina - g.alturaCabecalho;
    g.linhasPorPagina = std::max(1, static_cast<int>(std::floor(resto / g.alturaLinha)));
    return g;
}

// The geometry in points, and its paging: what the painter pages by.
LeiauteImpresso LeiauteDaGeometria(const Geometria& g, const TipoPlanilha& grade)
{
    // At scale 1 this is 72 / 1200 = 0.06 points per unit, so a 225-unit row is 13.5 points (270
    // twips).
    const double emPontos = g.escala * PontosPorPolegada / UnidadesPorPolegada;
    LeiauteImpresso l;
    l.escala = g.escala;
    double x = g.esquerda;
    l.bordas.push_back(x * emPontos);
    // bordas ends up with one entry more than there are columns.
    for (double largura : g.larguras) l.bordas.push_back((x += largura) * emPontos);
    l.topoGrade = g.alturaCabecalhoPagina * emPontos;
    l.topoDados = (g.alturaCabecalhoPagina + g.alturaCabecalho) * emPontos;
    l.alturaLinha = g.alturaLinha * emPontos;
    l.linhasPorPagina = g.linhasPorPagina;
    // Ceiling division: 70 rows at 32 per page give 3 pages; a sheet with no data rows still gets
    // one page, for its headers.
    l.paginas = std::max(1, (grade.Linhas() + g.linhasPorPagina - 1) / g.linhasPorPagina);
    return l;
}

void PintaLinha(QPainter& p, const Geometria& g, double y, double altura, const TipoPlanilha& grade, int linha)
{
    const double margem = QFontMetricsF(p.font()).averageCharWidth() / 2;
    double x = g.esquerda;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        const QRectF celula(x, y, g.larguras[static_cast<std::size_t>(c - 1)], altura);
        if (linha == 0) p.fillRect(celula, QColor(224, 224, 224));
        p.drawRect(celula);
        const bool esquerda = linha > 0 && grade.Celula(c, linha).Esquerda;
        // The column is as wide as its widest text: nothing is cut, even
        // where a printer's own metrics round a text a little wider.
        p.drawText(celula.adjusted(margem, 0, -margem, 0),
                   Qt::AlignVCenter | Qt::TextDontClip | (esquerda ? Qt::AlignLeft : Qt::AlignHCenter),
                   TextoImpresso(grade, c, linha));
        x += celula.width();
    }
}

} // namespace

std::vector<double> LargurasImpressas(const TipoPlanilha& grade, const QFontMetricsF& metricas, double largura)
{
    std::vector<double> larguras;
    double soma = 0;
    for (int c = 1; c <= grade.Colunas(); ++c) {
        larguras.push_back(LarguraDoConteudo(grade, c, metricas));
        soma += larguras.back();
    }
    const double sobra = largura - soma;
    // With no room to spare, each column keeps its text width, and the sum may pass the page;
    // MedeGeometria then scales the page down.
    if (sobra <= 0) return larguras;
    const int base = LarguraBaseTwips(grade);
    for (int c = 1; c <= grade.Colunas(); ++c) {
        // The surplus is split by base width: bases of 1000 and 3000 twips with 2000 units to
        // spare add 500 and 1500. When the bases sum to zero, each column gets an equal share.
        const double parte = base > 0 ? static_cast<double>(grade.Coluna(c).LarguraBase) / base
                                      : 1.0 / grade.Colunas();
        larguras[static_cast<std::size_t>(c - 1)] += sobra * parte;
    }
    return larguras;
}

LeiauteImpresso LeiauteDaPlanilha(QPrinter& impressora, const TipoPlanilha& grade)
{
    return LeiauteDaGeometria(MedeGeometria(impressora, grade), grade);
}

bool ConfiguraImpressaoPlanilha(QPrinter& impressora, const TipoPlanilha& grade)
{
    if (!impressora.isValid()) return false;
    if (!impressora.setPageOrientation(QPageLayout::Landscape)) return false;
    // A sheet with no columns is refused, so the geometry never divides a page among zero columns.
    if (grade.Colunas() < 1) return false;
    const QMarginsF margens(MargemLateralTwips / 20.0, MargemVerticalTwips / 20.0, MargemLateralTwips / 20.0,
                            MargemVerticalTwips / 20.0);
    return impressora.setPageMargins(margens, QPageLayout::Point);
}

int PintorPlanilha::Paginas(QPrinter& impressora) const
{
    // The geometry is measured again on each call; no layout is kept between calls.
    return LeiauteDaPlanilha(impressora, grade_).paginas;
}

bool PintorPlanilha::Pinta(QPrinter& impressora)
{
    QPainter p;
    if (!p.begin(&impressora)) return false;
    const Geometria g = MedeGeometria(impressora, grade_);
    // Pixels per layout unit, times the scale. At 600 dpi and scale 1 this is 0.5, so the
    // painter's coordinates span g.largura units across the page on any resolution.
    const double porUnidade = impressora.resolution() / UnidadesPorPolegada * g.escala;
    p.scale(porUnidade, porUnidade);
    p.setFont(FonteImpressa());
    // A pen width of 0 is Qt's cosmetic pen, one device pixel wide whatever the scale.
    p.setPen(QPen(Qt::black, 0));
    const LeiauteImpresso leiaute = LeiauteDaGeometria(g, grade_);
    for (int pagina = 1; pagina <= leiaute.paginas; ++pagina) {
        if (pagina > 1 && !impressora.newPage()) return false;
        const QRectF topo(0, 0, g.largura, g.alturaCabecalhoPagina);
        p.drawText(topo, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(titulo_));
        p.drawText(topo, Qt::AlignRight | Qt::AlignTop, QStringLiteral("pág. %1").arg(pagina));
        double y = g.alturaCabecalhoPagina;
        PintaLinha(p, g, y, g.alturaCabecalho, grade_, 0);
        y += g.alturaCabecalho;
        // With 32 rows per page, page 2 takes rows 33 to 64, cut short at the sheet's last row.
        const int primeira = (pagina - 1) * leiaute.linhasPorPagina + 1;
        const int ultima = std::min(grade_.Linhas(), primeira + leiaute.linhasPorPagina - 1);
        for (int l = primeira; l <= ultima; ++l, y += g.alturaLinha) PintaLinha(p, g, y, g.alturaLinha, grade_, l);
    }
    return p.end();
}
