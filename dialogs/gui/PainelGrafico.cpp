#include "dialogs/gui/PainelGrafico.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace {

QColor Cor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Axis titles render rich text: whatever a caller passes is shown as written.
QString TextoSimples(const std::string& texto) { return QString::fromStdString(texto).toHtmlEscaped(); }

void AplicaEixo(QValueAxis* eixo, const EixoEspec& espec)
{
    const MarcasEixo m = MarcasDoEixo(espec.Minimo, espec.Maximo, espec.Passo);
    eixo->setTickType(QValueAxis::TicksFixed);
    eixo->setTickCount(m.Marcas);
    eixo->setMinorTickCount(0);
    eixo->setRange(m.Minimo, m.Maximo);
    eixo->setTitleText(TextoSimples(espec.Titulo));
    eixo->setLabelFormat(espec.Decimais >= 0 ? QStringLiteral("%.%1f").arg(espec.Decimais) : QStringLiteral("%.7g"));
}

// Bars on the numeric X axis: one pulse per point, from the axis up to its value.
QAbstractSeries* Barras(const SerieEspec& s)
{
    auto* contorno = new QLineSeries;
    QList<QPointF> pontos;
    pontos.reserve(static_cast<qsizetype>(s.Pontos.size() * 4));
    for (const auto& [x, y] : s.Pontos) {
        pontos.append(QPointF(x, 0));
        pontos.append(QPointF(x, y));
        pontos.append(QPointF(x + s.LarguraBarra, y));
        pontos.append(QPointF(x + s.LarguraBarra, 0));
    }
    contorno->replace(pontos);
    auto* area = new QAreaSeries(contorno);
    contorno->setParent(area);  // the area does not own its outline by itself
    area->setColor(Cor(s.Cor));
    area->setBorderColor(Cor(s.Cor).darker(130));
    return area;
}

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
    : QChartView(pai), grafico_(new QChart), eixoX_(new QValueAxis), eixoY_(new QValueAxis)
{
    setChart(grafico_);  // the view owns the chart
    setRenderHint(QPainter::Antialiasing);
    grafico_->legend()->hide();
    grafico_->legend()->setAlignment(Qt::AlignBottom);
    grafico_->setMargins(QMargins(2, 2, 2, 2));
    grafico_->setBackgroundRoundness(0);
    // Labels in the locale's decimal symbol, without grouping, and without an
    // exponent for the volumes and flows the tables hold.
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    grafico_->setLocale(local);
    grafico_->setLocalizeNumbers(true);
    QFont pequena = font();
    pequena.setPointSizeF(6.5);
    for (QValueAxis* eixo : {eixoX_, eixoY_}) {
        eixo->setLabelsFont(pequena);
        eixo->setTitleFont(pequena);
        eixo->setLabelFormat(QStringLiteral("%.7g"));
    }
    // Values stacked on the Y axis stay readable in a narrow chart; side by
    // side on the X axis they would overwrite each other, so those are cut.
    eixoX_->setTruncateLabels(true);
    eixoY_->setTruncateLabels(false);
    grafico_->addAxis(eixoX_, Qt::AlignBottom);
    grafico_->addAxis(eixoY_, Qt::AlignLeft);
}

void PainelGrafico::Mostra(const ConteudoGrafico& espec)
{
    setUpdatesEnabled(false);
    grafico_->removeAllSeries();
    grafico_->setTitle(TextoSimples(espec.Titulo));
    AplicaEixo(eixoX_, espec.X);
    AplicaEixo(eixoY_, espec.Y);
    grafico_->legend()->setVisible(espec.MostraLegenda);
    // Long runs are drawn as the plot's pixel columns can show them.
    const int colunas = static_cast<int>(std::max(width(), 400) * devicePixelRatioF());
    for (const SerieEspec& original : espec.Series) {
        const SerieEspec s = SerieParaDesenho(original, espec.X, colunas);
        QAbstractSeries* serie = s.Tipo == TipoSerieEspec::Barras ? Barras(s) : Linha(s);
        serie->setName(TextoSimples(s.Legenda));
        grafico_->addSeries(serie);  // the chart owns the series
        serie->attachAxis(eixoX_);
        serie->attachAxis(eixoY_);
    }
    setUpdatesEnabled(true);
}
