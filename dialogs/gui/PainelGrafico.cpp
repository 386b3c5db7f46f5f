#include "dialogs/gui/PainelGrafico.h"

#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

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
}

} // namespace

PainelGrafico::PainelGrafico(QWidget* pai)
    : QChartView(pai), grafico_(new QChart), eixoX_(new QValueAxis), eixoY_(new QValueAxis)
{
    setChart(grafico_);  // the view owns the chart
    setRenderHint(QPainter::Antialiasing);
    grafico_->legend()->hide();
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
    for (const SerieEspec& s : espec.Series) {
        auto* linha = new QLineSeries;
        linha->setName(TextoSimples(s.Legenda));
        linha->setColor(Cor(s.Cor));
        linha->setPointsVisible(s.Tipo == TipoSerieEspec::LinhaComPontos);
        QList<QPointF> pontos;
        pontos.reserve(static_cast<qsizetype>(s.Pontos.size()));
        for (const auto& [x, y] : s.Pontos) pontos.append(QPointF(x, y));
        linha->replace(pontos);
        grafico_->addSeries(linha);  // the chart owns the series
        linha->attachAxis(eixoX_);
        linha->attachAxis(eixoY_);
    }
    setUpdatesEnabled(true);
}
