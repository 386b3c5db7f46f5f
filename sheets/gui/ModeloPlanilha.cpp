/*
 * Answers each view query straight from PlanTrechoNo's cells and sends each edit into the sheet's
 * commit functions. data and flags turn the model's row and column into the grid's 1-based ones,
 * then read the cell's fields for each role. Recarrega takes new row and column counts, while
 * AtualizaTudo repaints every cell without changing them.
 */
#include "sheets/gui/ModeloPlanilha.h"

#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace {

// QColor::fromRgb ignores the alpha byte, so every cell colour is opaque.
QColor Cor(uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

} // namespace

int ModeloPlanilha::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : linhas_;
}

int ModeloPlanilha::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : colunas_;
}

QVariant ModeloPlanilha::data(const QModelIndex& indice, int papel) const
{
    const int coluna = indice.column() + 1;
    const int linha = indice.row() + 1;
    // A cell that the grid no longer holds, because it shrank after the last Recarrega, gives
    // nothing for any role.
    if (!PlanTrechoNo.Contem(coluna, linha)) return {};
    const TipoCelula& c = PlanTrechoNo.Celula(coluna, linha);
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A check-box cell shows no text; its value is given only through the check state.
        if (c.Caixa) return {};
        return QString::fromStdString(c.Texto);
    case Qt::CheckStateRole:
        if (!c.Caixa) return {};
        // Only "0" and the empty text are unchecked; any other text, such as "1", is checked.
        return c.Texto == "0" || c.Texto.empty() ? Qt::Unchecked : Qt::Checked;
    case Qt::BackgroundRole: return QBrush(Cor(c.Fundo));
    case Qt::ForegroundRole: return QBrush(Cor(c.Cor));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (c.Esquerda ? Qt::AlignLeft : Qt::AlignHCenter));
    case PapelBordaInferior: return PlanTrechoNo.BordaInferior(linha);
    // A name cut short by its column can still be read whole.
    case Qt::ToolTipRole:
        if (!PlanTrechoNo.Coluna(coluna).Nomes || c.Texto.empty()) return {};
        return QString::fromStdString(c.Texto);
    default: return {};
    }
}

QVariant ModeloPlanilha::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal) return {};
    // Section s shows the grid's row 0 text in column s + 1; the vertical header gets nothing.
    if (papel == Qt::DisplayRole) return QString::fromStdString(PlanTrechoNo.Texto(secao + 1, 0));
    if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ModeloPlanilha::flags(const QModelIndex& indice) const
{
    const int coluna = indice.column() + 1;
    const int linha = indice.row() + 1;
    if (!PlanTrechoNo.Contem(coluna, linha)) return Qt::NoItemFlags;
    const TipoCelula& c = PlanTrechoNo.Celula(coluna, linha);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A locked cell can still be selected, but it can be neither typed into nor toggled, even when
    // it is a check box.
    if (c.Travada) return f;
    if (c.Caixa) return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

bool ModeloPlanilha::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    const int coluna = indice.column() + 1;
    const int linha = indice.row() + 1;
    if (papel == Qt::CheckStateRole)
        return ConfirmaCaixaDaCelula(coluna, linha, valor.value<Qt::CheckState>() == Qt::Checked);
    if (papel == Qt::EditRole) return ConfirmaTextoDaCelula(coluna, linha, valor.toString().toStdString());
    return false;
}

void ModeloPlanilha::Recarrega()
{
    beginResetModel();
    linhas_ = PlanTrechoNo.Linhas();
    colunas_ = PlanTrechoNo.Colunas();
    endResetModel();
}

void ModeloPlanilha::AtualizaTudo()
{
    // With no rows or columns, index(-1, -1) would be invalid, so no signal is sent.
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
