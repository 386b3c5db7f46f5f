#include "dialogs/gui/PainelGrafico.h"

#include "dialogs/RotulosQueCabem.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double MarcadorLegenda = 14;  // px: the series' sample before its text
constexpr double EspacoLegenda = 12;    // px between two items of a row
constexpr double BordaLegenda = 4;      // px left and right of the rows
constexpr double FolgaX = 8;            // px at least between two X labels
// px at least between two Y labels' texts: Qt Charts lays each label out in
// a box of a pixel more above and below its text, and hides a Y label whose
// box overlaps the one below it.
constexpr double FolgaY = 2;

// The widest of the labels' texts.
double MaiorRotulo(const QFontMetricsF& fm, const std::vector<RotuloEixo>& rotulos)
{
    double maior = 0;
    for (const RotuloEixo& r : rotulos) maior = std::max(maior, fm.horizontalAdvance(QString::fromStdString(r.Texto)));
    return maior;
}

// How far a label reaches along its axis in the axis's font: its width on
// the X axis, the font's height on the Y axis.
ExtensaoRotulo Extensao(const QFont& fonte, bool horizontal)
{
    const QFontMetricsF fm(fonte);
    if (horizontal)
        return [fm](const std::string& texto) { return fm.horizontalAdvance(QString::fromStdString(texto)); };
    return [fm](const std::string&) { return fm.height(); };
}

// The labels of the end lines are centred on them: the right margin that
// keeps half of the last X label (`largura` wide at most) inside the view.
// (Qt Charts itself keeps room above the plot for the top Y label.)
int MargemDireita(double largura) { return 2 + static_cast<int>(std::ceil(largura / 2)); }

QColor Cor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Axis titles render rich text: whatever a caller passes is shown as written.
QString TextoSimples(const std::string& texto) { return QString::fromStdString(texto).toHtmlEscaped(); }

QAbstractSeries* Linha(const SerieEspec& s)
{
    auto* linha = new QLineSeries;
    QPen caneta(Cor(s.Cor));
    caneta.setWidthF(1.0);
    if (s.Tipo == TipoSerieEspec::LinhaTracejada) caneta.setStyle(Qt::DashLine);
    linha->setPen(caneta);
    linha->setPointsVisible(s.Tipo == TipoSerieEspec::LinhaComPontos);
    QList<QPointF> pontos;
    pontos.reserve(static_cast<qsizetype>(s.Pontos.size()));
    for (const auto& [x, y] : s.Pontos) pontos.append(QPointF(x, y));
    linha->replace(pontos);
    return linha;
}

} // namespace

PainelGrafico::PainelGrafico(QWidget* pai)
    : QChartView(pai), grafico_(new QChart), eixoX_(new QCategoryAxis), eixoY_(new QCategoryAxis)
{
    setChart(grafico_);  // the view owns the chart
    setRenderHint(QPainter::Antialiasing);
    // Qt's legend cuts its texts to one row; ours (drawForeground) wraps.
    grafico_->legend()->hide();
    grafico_->setMargins(QMargins(2, 2, 2, 2));
    grafico_->setBackgroundRoundness(0);
    QFont pequena = font();
    pequena.setPointSizeF(7);
    for (QCategoryAxis* eixo : {eixoX_, eixoY_}) {
        eixo->setLabelsFont(pequena);
        eixo->setTitleFont(pequena);
        // Each label on its grid line, as RotulosDoEixo wrote it.
        eixo->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Whole labels: AjustaMarcas keeps only as many as fit.
        eixo->setTruncateLabels(false);
    }
    grafico_->addAxis(eixoX_, Qt::AlignBottom);
    grafico_->addAxis(eixoY_, Qt::AlignLeft);
}

void PainelGrafico::Mostra(const ConteudoGrafico& espec)
{
    setUpdatesEnabled(false);
    grafico_->removeAllSeries();
    grafico_->setTitle(TextoSimples(espec.Titulo));
    especX_ = espec.X;
    especY_ = espec.Y;
    for (const auto& [eixo, e] : {std::pair{eixoX_, &espec.X}, std::pair{eixoY_, &espec.Y}}) {
        const MarcasEixo m = MarcasDoEixo(e->Minimo, e->Maximo, e->Passo);
        eixo->setMinorTickCount(0);
        eixo->setRange(m.Minimo, m.Maximo);
        eixo->setTitleText(TextoSimples(e->Titulo));
    }
    legenda_.clear();
    barras_.clear();
    // Long runs are drawn as the plot's pixel columns can show them.
    const int colunas = static_cast<int>(std::max(width(), 400) * devicePixelRatioF());
    for (const SerieEspec& original : espec.Series) {
        SerieEspec s = SerieParaDesenho(original, espec.X, colunas);
        const bool barra = s.Tipo == TipoSerieEspec::Barras;
        if (espec.MostraLegenda)
            legenda_.push_back({QString::fromStdString(s.Legenda), Cor(s.Cor), barra, s.Tipo == TipoSerieEspec::LinhaTracejada});
        if (barra) {
            // An outline only where bars are at least 4 pixels wide.
            const bool contorno = s.Pontos.size() * 4 <= static_cast<std::size_t>(colunas);
            barras_.push_back({Cor(s.Cor), contorno, s.LarguraBarra, std::move(s.Pontos)});
            continue;
        }
        QAbstractSeries* serie = Linha(s);
        serie->setName(TextoSimples(s.Legenda));
        grafico_->addSeries(serie);  // the chart owns the series
        serie->attachAxis(eixoX_);
        serie->attachAxis(eixoY_);
    }
    AjustaLayout();
    setUpdatesEnabled(true);
}

void PainelGrafico::resizeEvent(QResizeEvent* evento)
{
    QChartView::resizeEvent(evento);
    AjustaLayout();
}

int PainelGrafico::AlturaLinhaLegenda() const
{
    return static_cast<int>(std::ceil(QFontMetricsF(eixoX_->labelsFont()).height())) + 2;
}

std::vector<PainelGrafico::ItemLegenda> PainelGrafico::Legenda() const
{
    std::vector<ItemLegenda> itens;
    const QFontMetricsF fm(eixoX_->labelsFont());
    const double largura = width() - 2 * BordaLegenda;
    double x = BordaLegenda;
    int linha = 0;
    for (const SerieLegenda& s : legenda_) {
        const double w = MarcadorLegenda + 4 + fm.horizontalAdvance(s.texto);
        if (x > BordaLegenda && x + w > BordaLegenda + largura) {
            x = BordaLegenda;
            ++linha;
        }
        itens.push_back({s.texto, QRectF(x, linha, w, AlturaLinhaLegenda())});
        x += w + EspacoLegenda;
    }
    // Rows counted from the top of the legend, placed at the view's bottom.
    const double topo = height() - 2 - (itens.empty() ? 0 : (linha + 1) * AlturaLinhaLegenda());
    for (ItemLegenda& i : itens) i.Lugar.moveTop(topo + i.Lugar.top() * AlturaLinhaLegenda());
    return itens;
}

void PainelGrafico::AjustaLayout()
{
    const std::vector<ItemLegenda> itens = Legenda();
    const int abaixo = itens.empty() ? 2 : static_cast<int>(height() - itens.front().Lugar.top()) + 2;
    // The labels chosen move the plot's edges (the Y labels' width, the room
    // kept for the last X label), and Qt Charts lays the plot out only once
    // told of them: each pass lays it out at once and chooses again on the
    // plot as laid out, until the labels fit it.
    for (int passo = 0; passo < 4; ++passo) {
        AjustaMarcas(eixoX_, especX_, true);
        AjustaMarcas(eixoY_, especY_, false);
        const QFontMetricsF fm(eixoX_->labelsFont());
        const QMargins margens(2, 2, MargemDireita(MaiorRotulo(fm, rotulosX_)), abaixo);
        if (grafico_->margins() != margens) grafico_->setMargins(margens);
        QGraphicsLayout* layout = grafico_->layout();
        if (!layout) break;
        layout->invalidate();
        layout->activate();
        if (grafico_->plotArea().isEmpty() || RotulosCabemNoPlot()) break;
    }
}

std::vector<RotuloEixo> PainelGrafico::Rotulos(bool horizontal) const { return horizontal ? rotulosX_ : rotulosY_; }

std::vector<double> PainelGrafico::LinhasDeGrade(bool horizontal) const
{
    std::vector<double> linhas = LinhasSemRotulo(horizontal);
    for (const RotuloEixo& r : horizontal ? rotulosX_ : rotulosY_) linhas.push_back(r.Valor);
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

// A typed scale keeps every division it was given: those whose labels find
// no room (none on an axis that follows the data).
std::vector<double> PainelGrafico::LinhasSemRotulo(bool horizontal) const
{
    const EixoEspec& espec = horizontal ? especX_ : especY_;
    const std::vector<RotuloEixo>& rotulados = horizontal ? rotulosX_ : rotulosY_;
    std::vector<double> linhas;
    if (!espec.Fixo) return linhas;
    for (const RotuloEixo& r : RotulosDoEixo(espec))
        if (std::none_of(rotulados.begin(), rotulados.end(), [&r](const RotuloEixo& c) { return c.Valor == r.Valor; }))
            linhas.push_back(r.Valor);
    return linhas;
}

// The divisions without a label, drawn in the grid's own pen.
void PainelGrafico::PintaLinhasSemRotulo(QPainter& pintor) const
{
    const QRectF plot = grafico_->plotArea();
    for (const bool horizontal : {true, false}) {
        const QCategoryAxis* eixo = horizontal ? eixoX_ : eixoY_;
        const double minimo = eixo->min(), maximo = eixo->max();
        if (!(maximo > minimo)) continue;
        pintor.setPen(eixo->gridLinePen());
        for (const double v : LinhasSemRotulo(horizontal)) {
            const double f = (v - minimo) / (maximo - minimo);
            if (!(f > 0 && f < 1)) continue;  // the ends are the plot's frame
            if (horizontal) {
                const double x = plot.left() + f * plot.width();
                pintor.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            } else {
                const double y = plot.bottom() - f * plot.height();
                pintor.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            }
        }
    }
}

bool PainelGrafico::RotulosCabemNoPlot() const
{
    const QRectF plot = grafico_->plotArea();
    return RotulosCabem(rotulosX_, especX_, plot.width(), Extensao(eixoX_->labelsFont(), true), FolgaX) &&
           RotulosCabem(rotulosY_, especY_, plot.height(), Extensao(eixoY_->labelsFont(), false), FolgaY);
}

// As many labelled grid lines as their labels can take side by side (or one
// over the other), judged where each line falls on the plot.
void PainelGrafico::AjustaMarcas(QCategoryAxis* eixo, const EixoEspec& espec, bool horizontal)
{
    const QRectF plot = grafico_->plotArea();
    const double medido = horizontal ? plot.width() : plot.height();
    // The plot as it will be once AjustaLayout's right margin keeps half of
    // the widest label; before the first layout, the view less the room of
    // the other axis and the titles.
    double ganho = 0;
    if (horizontal) {
        const double maior = MaiorRotulo(QFontMetricsF(eixo->labelsFont()), RotulosDoEixo(espec));
        ganho = grafico_->margins().right() - MargemDireita(maior);
    }
    const double espaco = (medido > 0 ? medido : (horizontal ? width() - 90.0 : height() - 80.0)) + ganho;
    std::vector<RotuloEixo>& atuais = horizontal ? rotulosX_ : rotulosY_;
    atuais = RotulosQueCabem(espec, espaco, Extensao(eixo->labelsFont(), horizontal), horizontal ? FolgaX : FolgaY);
    for (const QString& r : eixo->categoriesLabels()) eixo->remove(r);
    // A first category ending on the first line, begun off the axis, so that
    // every line (the first too) carries its label.
    double inicio = std::min(atuais.front().Valor, eixo->min()) - (eixo->max() - eixo->min()) - 1;
    if (!std::isfinite(inicio)) inicio = std::numeric_limits<double>::lowest();
    eixo->setStartValue(inicio);
    double anterior = inicio;
    for (const RotuloEixo& r : atuais) {
        if (!(r.Valor > anterior)) continue;  // the axis takes only rising lines
        eixo->append(QString::fromStdString(r.Texto), r.Valor);
        anterior = r.Valor;
    }
    eixo->setTickCount(eixo->count());
}

void PainelGrafico::drawForeground(QPainter* pintor, const QRectF& area)
{
    QChartView::drawForeground(pintor, area);
    pintor->save();
    pintor->resetTransform();
    PintaLinhasSemRotulo(*pintor);
    PintaBarras(*pintor);
    const std::vector<ItemLegenda> itens = Legenda();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setFont(eixoX_->labelsFont());
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const SerieLegenda& s = legenda_[i];
        const QRectF& r = itens[i].Lugar;
        const double meio = r.center().y();
        if (s.barra) {
            pintor->fillRect(QRectF(r.left() + 2, meio - 4, MarcadorLegenda - 4, 8), s.cor);
        } else {
            QPen caneta(s.cor, 2);
            if (s.tracejada) caneta.setStyle(Qt::DashLine);
            pintor->setPen(caneta);
            pintor->drawLine(QPointF(r.left(), meio), QPointF(r.left() + MarcadorLegenda, meio));
        }
        pintor->setPen(eixoX_->labelsColor());
        pintor->drawText(QRectF(r.left() + MarcadorLegenda + 4, r.top(), r.width() - MarcadorLegenda - 4, r.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, s.texto);
    }
    pintor->restore();
}

// Each bar from the axis's zero (or its nearer end) to its value, at least a
// pixel wide, inside the plot.
void PainelGrafico::PintaBarras(QPainter& pintor) const
{
    const QRectF plot = grafico_->plotArea();
    const double xmin = eixoX_->min(), xmax = eixoX_->max(), ymin = eixoY_->min(), ymax = eixoY_->max();
    if (barras_.empty() || plot.isEmpty() || !(xmax > xmin) || !(ymax > ymin)) return;
    const auto px = [&](double x) { return plot.left() + (x - xmin) / (xmax - xmin) * plot.width(); };
    const auto py = [&](double y) { return plot.bottom() - (y - ymin) / (ymax - ymin) * plot.height(); };
    const double base = py(std::clamp(0.0, ymin, ymax));
    pintor.save();
    pintor.setClipRect(plot);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    for (const SerieBarras& s : barras_) {
        pintor.setPen(s.contorno ? QPen(s.cor.darker(130)) : QPen(Qt::NoPen));
        pintor.setBrush(s.cor);
        for (const auto& [x, y] : s.pontos) {
            const double esquerda = px(x);
            const double direita = std::max(px(x + s.largura), esquerda + 1);
            const double topo = py(y);
            pintor.drawRect(QRectF(QPointF(esquerda, std::min(topo, base)), QPointF(direita, std::max(topo, base))));
        }
    }
    pintor.restore();
}
