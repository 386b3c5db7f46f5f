/*
 * Shows a read-only sheet through a table model that holds either texts or numbers, column by
 * column. A series sheet fills the texts and shows one view; a results sheet fills the numbers and
 * lays a second view of the same model over the main view's first column. The two views share the
 * selection model and move each other's vertical scroll bars. The overlay is hidden by default and
 * is placed again whenever the main view's size or geometry changes. Twip sizes are turned into
 * pixels scaled to the widget's font.
 */
#include "dialogs/gui/PlanilhaLeitura.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "dialogs/ResultadosNo.h"
#include "model/PlanilhaSerie.h"
#include "base/TransformacoesPlanta.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The sheets' twips were laid out for a font 13 pixels high; a larger
// desktop font widens and heightens them in proportion.
double Escala(const QWidget* w) { return std::clamp(QFontMetrics(w->font()).height() / 13.0, 1.0, 2.0); }

// Reads a colour packed with red in the low byte, green in the next and blue in the third. For
// example, 0x00FF8000 gives red 0, green 128 and blue 255.
QColor Cor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

} // namespace

// Holds texts or numbers, never both. Each setter clears the other kind, and Texto reads the texts
// whenever there are any.
class ModeloPlanilhaLeitura final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The row count comes from the first column's length. A later, shorter column shows empty
    // cells below its end rather than reading past it.
    void DefineTextos(QStringList cabecalhos, std::vector<std::vector<std::string>> textos, QColor fundo)
    {
        beginResetModel();
        cabecalhos_ = std::move(cabecalhos);
        textos_ = std::move(textos);
        valores_.clear();
        // No columns at all gives zero rows.
        linhas_ = textos_.empty() ? 0 : static_cast<int>(textos_.front().size());
        fundo_ = fundo;
        endResetModel();
    }
    // The values are copied, so the caller's vector need not outlive the sheet. The row count is
    // taken as given, and a cell beyond its column's length shows empty.
    void DefineValores(QStringList cabecalhos, const std::vector<std::vector<double>>* valores, int linhas)
    {
        beginResetModel();
        cabecalhos_ = std::move(cabecalhos);
        textos_.clear();
        valores_ = *valores;
        linhas_ = linhas;
        fundo_ = Qt::white;
        endResetModel();
    }
    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : linhas_; }
    int columnCount(const QModelIndex& pai = {}) const override
    {
        return pai.isValid() ? 0 : static_cast<int>(cabecalhos_.size());
    }
    QVariant data(const QModelIndex& i, int papel) const override
    {
        if (!i.isValid()) return {};
        // Every cell is centred and painted in the sheet's one background colour.
        if (papel == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        if (papel == Qt::BackgroundRole) return fundo_;
        if (papel != Qt::DisplayRole) return {};
        return Texto(i.row(), i.column());
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        // Only the horizontal headings have text; there are no row headings.
        if (o != Qt::Horizontal || papel != Qt::DisplayRole || secao >= cabecalhos_.size()) return {};
        return cabecalhos_[secao];
    }
    // Row and column are counted from 0. An index outside the stored data gives an empty string
    // rather than failing.
    QString Texto(int linha, int coluna) const
    {
        const auto c = static_cast<std::size_t>(coluna);
        const auto l = static_cast<std::size_t>(linha);
        if (!textos_.empty())
            return c < textos_.size() && l < textos_[c].size() ? QString::fromStdString(textos_[c][l]) : QString();
        if (c >= valores_.size() || l >= valores_[c].size()) return {};
        // Numbers are formatted here, on each call, so that filling a large sheet only copies
        // doubles. The padding the formatter adds is trimmed so that centring works on the digits.
        return QString::fromStdString(FormataComPreenchimento(valores_[c][l], "0.000")).trimmed();
    }

private:
    QStringList cabecalhos_;
    std::vector<std::vector<std::string>> textos_;  // [coluna][linha]
    std::vector<std::vector<double>> valores_;      // [coluna][linha]
    int linhas_ = 0;
    QColor fundo_ = Qt::white;
};

// For example, with TwipsPorPixel at 15 and a scale of 1.2, 1500 twips gives lround(120) = 120
// pixels.
int PlanilhaLeitura::Pixels(int twips) const
{
    return static_cast<int>(std::lround(twips * Escala(this) / TwipsPorPixel));
}

PlanilhaLeitura::PlanilhaLeitura(QWidget* pai)
    : QTableView(pai), modelo_(new ModeloPlanilhaLeitura(this)), fixa_(new QTableView(this))
{
    setModel(modelo_);
    // Two-line headings in the heading row's height.
    QFont pequena = horizontalHeader()->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    horizontalHeader()->setFont(pequena);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The frozen column: a second view of the same model, over the first column.
    fixa_->setModel(modelo_);
    // Sharing the selection model makes a row picked in either view highlight in both.
    fixa_->setSelectionModel(selectionModel());
    fixa_->setFocusPolicy(Qt::NoFocus);
    fixa_->horizontalHeader()->setFont(pequena);
    fixa_->verticalHeader()->hide();
    fixa_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixa_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    fixa_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixa_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    fixa_->hide();
    // The two connections keep both views on the same top row. They stop after one round because
    // setValue emits nothing when the value is unchanged.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixa_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(fixa_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
}

void PlanilhaLeitura::MostraSerie(const TipoPlanilhaSerie& p)
{
    // Column 0 holds the X texts and column 1 the Y texts, one pair per cell row.
    std::vector<std::vector<std::string>> textos(2);
    for (const auto& [x, y] : p.Celulas) {
        textos[0].push_back(x);
        textos[1].push_back(y);
    }
    modelo_->DefineTextos({QString::fromStdString(p.TituloX), QString::fromStdString(p.TituloY)}, std::move(textos),
                          Cor(p.CorFundo));
    // A series sheet has no frozen column, and it never gets a horizontal scroll bar.
    fixa_->hide();
    setColumnWidth(0, Pixels(p.LarguraColuna1));
    setColumnWidth(1, Pixels(p.LarguraColuna2));
    horizontalHeader()->setFixedHeight(Pixels(p.AlturaCabecalho));
    verticalHeader()->setDefaultSectionSize(Pixels(p.AlturaLinha));
    Dimensiona(p.Largura, p.Altura, p.BarraVertical, false);
}

void PlanilhaLeitura::MostraResultados(const PlanilhaResultadosNo& p)
{
    QStringList cabecalhos;
    for (const std::string& c : p.Cabecalhos) cabecalhos << QString::fromStdString(c);
    modelo_->DefineValores(cabecalhos, &p.Valores, p.Linhas);
    // Both views get the same widths and heights, so the overlay's column and rows line up with
    // the ones beneath it.
    for (QTableView* v : {static_cast<QTableView*>(this), fixa_}) {
        v->setColumnWidth(0, Pixels(LarguraColunaTempo));
        for (int c = 1; c < p.Colunas(); ++c) v->setColumnWidth(c, Pixels(LarguraColunaResultado));
        v->horizontalHeader()->setFixedHeight(Pixels(AlturaCabecalhoResultado));
        v->verticalHeader()->setDefaultSectionSize(Pixels(AlturaLinhaResultado));
    }
    // The overlay shows only column 0; the rest of its width is never seen.
    for (int c = 1; c < p.Colunas(); ++c) fixa_->setColumnHidden(c, true);
    fixa_->setColumnHidden(0, false);
    fixa_->show();
    // Raising the overlay puts it above the main view's viewport, so the scrolled columns pass
    // under it.
    fixa_->raise();
    Dimensiona(p.Largura, p.Altura, p.BarraVertical, p.BarraHorizontal);
    // This runs after Dimensiona so that it uses the final viewport height.
    AjustaColunaFixa();
}

void PlanilhaLeitura::Dimensiona(int largura_tw, int altura_tw, bool barraV, bool barraH)
{
    setVerticalScrollBarPolicy(barraV ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(barraH ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setFixedSize(Pixels(largura_tw), Pixels(altura_tw));
}

void PlanilhaLeitura::AjustaColunaFixa()
{
    if (fixa_->isHidden()) return;
    // The overlay is inset by the frame and covers the heading plus the viewport. It stops above
    // the horizontal scroll bar, which stays usable.
    fixa_->setGeometry(frameWidth(), frameWidth(), columnWidth(0),
                       viewport()->height() + horizontalHeader()->height());
}

void PlanilhaLeitura::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    AjustaColunaFixa();
}

// The heading height and viewport change here as well as on resize, so the overlay is placed again
// both times.
void PlanilhaLeitura::updateGeometries()
{
    QTableView::updateGeometries();
    AjustaColunaFixa();
}

// Converts the caller's 1-based row and column to the model's 0-based ones.
QString PlanilhaLeitura::Celula(int linha, int coluna) const { return modelo_->Texto(linha - 1, coluna - 1); }

QString PlanilhaLeitura::Cabecalho(int coluna) const
{
    return modelo_->headerData(coluna - 1, Qt::Horizontal, Qt::DisplayRole).toString();
}

int PlanilhaLeitura::Linhas() const { return modelo_->rowCount(); }
int PlanilhaLeitura::Colunas() const { return modelo_->columnCount(); }
