/*
 * Edits a two-column sheet of number pairs kept by EditorPares. ModeloPares reads each cell's text
 * from the editor's sheet and writes edits back through DefineTextoCelula and FimEdicaoCelula. It
 * caches the row count, which changes only in Acompanha. The view offers each key press to
 * TeclaNaPlanilha first, with the current cell and block counted from 1, and passes on only the
 * keys it refuses. Typed characters go through the numeric key filter both when they would open a
 * cell and inside the open cell's line edit, where "." and "," become the locale's decimal symbol.
 */
#include "dialogs/gui/PlanilhaParesVisao.h"

#include "base/FiltrosTecla.h"
#include "base/GlobaisApp.h"
#include "base/gui/CaixaNumerica.h"
#include "platform/Dialogos.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int AlturaLinhaPixels = 16;  // 240 twips

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A typed character through the numeric key filter: nothing when dropped
// (the filter beeps), the locale's decimal symbol for "." and ",".
std::optional<QString> CaractereFiltrado(const QKeyEvent* tecla)
{
    const QString texto = tecla->text();
    // A key with no single printable character, such as an arrow or Enter with empty text, comes
    // back unchanged, so navigation is never filtered.
    if (texto.size() != 1 || texto.at(0).unicode() < 32 || texto.at(0).unicode() == 127) return texto;
    if (texto.at(0).unicode() > 255) {
        // A character outside the filter's range is shown to it as 0x100, which it refuses, and is
        // then dropped.
        int16_t nenhum = 0x100;
        FiltraTeclaNumerica(nenhum);
        return std::nullopt;
    }
    int16_t codigo = static_cast<int16_t>(texto.at(0).unicode());
    const int16_t original = codigo;
    if (FiltraTeclaNumerica(codigo) == 0) return std::nullopt;
    // The filter may rewrite the code. Any change is taken as a decimal separator, so the locale's
    // symbol is returned in place of the typed one.
    return codigo == original ? texto : Q(SeparadorDecimal);
}

class FiltroCelula final : public QObject {
public:
    explicit FiltroCelula(QLineEdit* caixa) : QObject(caixa), caixa_(caixa) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Ctrl and Alt combinations pass untouched so that the line edit's own shortcuts keep
        // working.
        if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const std::optional<QString> c = CaractereFiltrado(tecla);
        if (!c) return true;
        // An accepted, unchanged character goes on to the line edit. A rewritten one is inserted
        // here and the original key is swallowed.
        if (*c == tecla->text()) return false;
        caixa_->insert(*c);
        return true;
    }

private:
    QLineEdit* caixa_;
};

class DelegadoNumerico final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(pai, opcao, indice);
        // Only line-edit editors get the filter. It is parented to the box, so it is deleted along
        // with the editor.
        if (auto* caixa = qobject_cast<QLineEdit*>(w)) {
            caixa->installEventFilter(new FiltroCelula(caixa));
            // A paste into the open cell is read as a paste into the sheet is.
            FiltraColagemNumerica(caixa);
        }
        return w;
    }
};

// Maps Qt key codes to the editor's keys; Tab and Backtab are one key. Modifiers travel
// separately, through EstadoShift.
TeclaEditor TeclaDe(int tecla)
{
    switch (tecla) {
    case Qt::Key_Delete: return TeclaEditor::Del;
    case Qt::Key_Insert: return TeclaEditor::Ins;
    case Qt::Key_C: return TeclaEditor::C;
    case Qt::Key_V: return TeclaEditor::V;
    case Qt::Key_X: return TeclaEditor::X;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return TeclaEditor::Tab;
    default: return TeclaEditor::Outra;
    }
}

int16_t EstadoShift(Qt::KeyboardModifiers m)
{
    // For example, Shift+Ctrl gives ComShift | ComCtrl, and any other modifier adds nothing.
    return static_cast<int16_t>(((m & Qt::ShiftModifier) ? ComShift : 0) | ((m & Qt::ControlModifier) ? ComCtrl : 0));
}

} // namespace

// The row count is read once here. It follows the sheet only when Acompanha is called.
ModeloPares::ModeloPares(EditorPares& editor, QObject* pai)
    : QAbstractTableModel(pai), editor_(editor), linhas_(editor.Planilha().MaximoLinhas())
{
}

int ModeloPares::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : linhas_; }

int ModeloPares::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : PlanilhaPares::Colunas; }

QVariant ModeloPares::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid()) return {};
    // The sheet is addressed from 1, so view row 0, column 0 is sheet cell (1, 1).
    if (papel == Qt::DisplayRole || papel == Qt::EditRole)
        return Q(editor_.Planilha().Texto(indice.row() + 1, indice.column() + 1));
    if (papel == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloPares::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole) return QAbstractTableModel::headerData(secao, orientacao, papel);
    // Rows are numbered from 1 in the vertical heading. Column 0 shows the X title and any other
    // column the Y title.
    if (orientacao == Qt::Vertical) return secao + 1;
    return Q(secao == 0 ? editor_.Textos().TituloX : editor_.Textos().TituloY);
}

Qt::ItemFlags ModeloPares::flags(const QModelIndex& indice) const
{
    return QAbstractTableModel::flags(indice) | Qt::ItemIsEditable;
}

bool ModeloPares::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    if (!indice.isValid() || papel != Qt::EditRole) return false;
    const int linha = indice.row() + 1, coluna = indice.column() + 1;
    // A row the sheet no longer has (the view not yet told): refused, never
    // written anywhere else.
    if (linha > editor_.Planilha().MaximoLinhas()) {
        Bipe();
        return false;
    }
    const std::string novo = valor.toString().toStdString();
    // Whether the text changed is worked out before the write, since afterwards the two would
    // always match.
    const bool alterada = novo != editor_.Planilha().Texto(linha, coluna);
    editor_.DefineTextoCelula(linha, coluna, novo);
    editor_.FimEdicaoCelula(linha, coluna, alterada);
    // A chart refresh may have written 0 into other cells.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit CelulaEditada();
    return true;
}

bool ModeloPares::Acompanha()
{
    const int linhas = editor_.Planilha().MaximoLinhas();
    if (linhas == linhas_) {
        // An empty sheet sends no refresh, since index(-1, …) would be invalid.
        if (linhas_ > 0) emit dataChanged(index(0, 0), index(linhas_ - 1, columnCount() - 1));
        return false;
    }
    // A different row count needs a full reset, which also drops the view's current index.
    // MostraPlanilha puts it back.
    beginResetModel();
    linhas_ = linhas;
    endResetModel();
    return true;
}

PlanilhaParesVisao::PlanilhaParesVisao(EditorPares& editor, QWidget* pai)
    : QTableView(pai), editor_(editor), modelo_(new ModeloPares(editor, this))
{
    setModel(modelo_);
    setItemDelegate(new DelegadoNumerico(this));
    // Contiguous selection keeps the selection to one range, which Selecao reads as the block.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(AlturaLinhaPixels);
    verticalHeader()->setMinimumSectionSize(AlturaLinhaPixels);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Two lines: a title wider than its column ("Descarga (m³/s)") wraps
    // at its blank rather than losing both ends.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // The heading holds two text rows plus two pixels.
    horizontalHeader()->setFixedHeight(2 * AlturaLinhaPixels + 2);
    horizontalHeader()->setSectionsClickable(false);
    // The axis titles must fit the narrow columns.
    QFont titulos = horizontalHeader()->font();
    titulos.setBold(false);
    titulos.setPointSizeF(titulos.pointSizeF() - 0.5);
    horizontalHeader()->setFont(titulos);
    setWordWrap(false);
}

SelecaoPlanilha PlanilhaParesVisao::Selecao() const
{
    SelecaoPlanilha s;
    const QModelIndex atual = currentIndex();
    // A missing current cell is reported as row and column 0.
    s.Linha = atual.isValid() ? atual.row() + 1 : 0;
    s.Coluna = atual.isValid() ? atual.column() + 1 : 0;
    const QItemSelection selecao = selectionModel()->selection();
    if (!selecao.isEmpty()) {
        const QItemSelectionRange& r = selecao.first();
        // A block is only reported for more than one cell. For example, view rows 0 to 2 of column
        // 1 give Bloco{1, 2, 3, 2}.
        if (r.height() * r.width() > 1) s.Bloco = BlocoPlanilha{r.top() + 1, r.left() + 1, r.bottom() + 1, r.right() + 1};
    }
    return s;
}

void PlanilhaParesVisao::MostraPlanilha()
{
    const QModelIndex atual = currentIndex();
    // Only a reset loses the current cell. The old row and column, read before the reset, are used
    // again, clamped to the new last row: with row 40 current and 30 rows left, the cursor goes to
    // view row 29.
    if (!modelo_->Acompanha() || !atual.isValid() || modelo_->rowCount() == 0) return;
    setCurrentIndex(modelo_->index(std::min(atual.row(), modelo_->rowCount() - 1), atual.column()));
    scrollTo(currentIndex());
}

void PlanilhaParesVisao::keyPressEvent(QKeyEvent* evento)
{
    const SelecaoPlanilha selecao = Selecao();
    if (editor_.TeclaNaPlanilha(TeclaDe(evento->key()), EstadoShift(evento->modifiers()), selecao)) {
        // After an editor command the old selection may no longer match the sheet, so it is
        // cleared before ComandoExecutado is sent.
        clearSelection();
        emit ComandoExecutado();
        evento->accept();
        return;
    }
    // With no current cell a character has no cell to go to.
    if (!currentIndex().isValid() && state() != QAbstractItemView::EditingState && !evento->text().isEmpty() &&
        evento->text().at(0).isPrint()) {
        Bipe();
        evento->accept();
        return;
    }
    // A character that would open the cell's editor must pass the filter too.
    if (!(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && state() != QAbstractItemView::EditingState &&
        !CaractereFiltrado(evento)) {
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void PlanilhaParesVisao::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica)
{
    const QModelIndex editada = currentIndex();
    QTableView::closeEditor(editor, dica);
    // Only a commit with the SubmitModelCache hint moves the cursor, and it moves to column 0 of
    // the next row. On the last row that index is invalid and the cursor stays put.
    if (dica != QAbstractItemDelegate::SubmitModelCache || !editada.isValid()) return;
    const QModelIndex proxima = modelo_->index(editada.row() + 1, 0);
    if (proxima.isValid()) setCurrentIndex(proxima);
}

QModelIndex PlanilhaParesVisao::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = currentIndex();
    // Moving back from the first cell beeps and stays there, rather than leaving the move to
    // QTableView.
    if (acao == MovePrevious && atual.isValid() && atual.row() == 0 && atual.column() == 0) {
        Bipe();
        return atual;
    }
    return QTableView::moveCursor(acao, modificadores);
}
