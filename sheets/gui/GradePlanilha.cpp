#include "sheets/gui/GradePlanilha.h"

#include "base/GlobaisApp.h"
#include "base/TransformacoesPlanta.h"
#include "base/gui/CaixaNumerica.h"
#include "platform/Dialogos.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/ListasOpcoes.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/gui/ModeloPlanilha.h"
#include "sheets/gui/frmListaOps.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

namespace {

void PintaCaixa(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice, Qt::CheckState estado);

// Paints the red rule under a row and turns the keypad's decimal key into
// the locale's decimal symbol while a cell is edited.
class DelegadoPlanilha final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const QVariant marca = indice.data(Qt::CheckStateRole);
        if (marca.isValid()) PintaCaixa(pintor, opcao, indice, marca.value<Qt::CheckState>());
        else QStyledItemDelegate::paint(pintor, opcao, indice);
        if (!indice.data(ModeloPlanilha::PapelBordaInferior).toBool()) return;
        pintor->save();
        pintor->setPen(QPen(QColor(255, 0, 0), 1));
        pintor->drawLine(opcao.rect.bottomLeft(), opcao.rect.bottomRight());
        pintor->restore();
    }

    // A check box cell toggles on a click anywhere in it or on Space. The
    // press goes on to the view, which makes the cell current as any click
    // does: the next paste lands in the box clicked.
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                     const QModelIndex& indice) override
    {
        const QVariant marca = indice.data(Qt::CheckStateRole);
        if (!marca.isValid() || !(indice.flags() & Qt::ItemIsUserCheckable))
            return QStyledItemDelegate::editorEvent(evento, modelo, opcao, indice);
        bool alterna = false;
        if (evento->type() == QEvent::MouseButtonRelease)
            alterna = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
                      opcao.rect.contains(static_cast<QMouseEvent*>(evento)->position().toPoint());
        else if (evento->type() == QEvent::MouseButtonPress)
            return false;
        else if (evento->type() == QEvent::MouseButtonDblClick)
            return true;
        else if (evento->type() == QEvent::KeyPress)
            alterna = static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space;
        if (!alterna) return false;
        const bool marcada = marca.value<Qt::CheckState>() == Qt::Checked;
        return modelo->setData(indice, marcada ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

    // A paste into the open cell of a number column is read as a paste into
    // the sheet is: "5.000" under pt_BR is 5000, never five.
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
        auto* caixa = qobject_cast<QLineEdit*>(editor);
        const int coluna = indice.column() + 1;
        const bool numeros = coluna >= 1 && coluna <= PlanTrechoNo.Colunas() && !PlanTrechoNo.Coluna(coluna).Nomes;
        if (caixa && numeros) FiltraColagemNumerica(caixa);
        return editor;
    }

    // An editor left as it opened (Enter, Tab, a click elsewhere) commits
    // nothing: its text is the value rounded to the column's format, and
    // storing it would change the value and drop the results.
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override
    {
        const auto* caixa = qobject_cast<const QLineEdit*>(editor);
        if (caixa && caixa->text() == indice.data(Qt::EditRole).toString()) return;
        QStyledItemDelegate::setModelData(editor, modelo, indice);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool decimal = tecla->key() == Qt::Key_Period || tecla->key() == Qt::Key_Comma;
            if (decimal && (tecla->modifiers() & Qt::KeypadModifier)) {
                if (auto* caixa = qobject_cast<QLineEdit*>(objeto)) {
                    caixa->insert(QString::fromStdString(SeparadorDecimal));
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }
};

// A check box centred in its cell, over the cell's background.
void PintaCaixa(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice, Qt::CheckState estado)
{
    QStyleOptionViewItem o = opcao;
    o.text.clear();
    o.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    o.backgroundBrush = indice.data(Qt::BackgroundRole).value<QBrush>();
    const QWidget* w = opcao.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, w);
    QStyleOptionButton caixa;
    const QRect r = estilo->subElementRect(QStyle::SE_CheckBoxIndicator, &caixa, w);
    caixa.rect = QRect(opcao.rect.center() - QPoint(r.width() / 2, r.height() / 2), r.size());
    caixa.state = QStyle::State_Enabled | (estado == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    estilo->drawPrimitive(QStyle::PE_IndicatorCheckBox, &caixa, pintor, w);
}

// Key code of a key as the sheet's key filters count them: letters and
// digits as ASCII, Backspace 8, Enter 13, Space 32, the rest of the printable
// keys by their character.
int CodigoTecla(const QKeyEvent* evento)
{
    const int k = evento->key();
    if (k == Qt::Key_Backspace) return 8;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) return 13;
    if (k == Qt::Key_Space) return 32;
    if (k == Qt::Key_Insert) return 45;
    if (k == Qt::Key_Delete) return 46;
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
    const QString t = evento->text();
    if (t.size() == 1 && t.at(0).unicode() >= 33 && t.at(0).unicode() <= 255) return std::max<int>(47, t.at(0).unicode());
    return 0;
}

int Shift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
}

void PreparaVista(QTableView& v)
{
    v.setSelectionMode(QAbstractItemView::ContiguousSelection);
    v.setSelectionBehavior(QAbstractItemView::SelectItems);
    v.verticalHeader()->hide();
    v.horizontalHeader()->setSectionsClickable(false);
    v.horizontalHeader()->setHighlightSections(false);
    v.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // No edit key: F2 is "Salva", as the Arquivos menu shows it (the entry's
    // shortcut, through the one command path; nothing while the entry is
    // off). A cell opens by typing into it, or by a double click.
    v.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    v.setTabKeyNavigation(true);
    v.setWordWrap(false);
}

} // namespace

GradePlanilha::GradePlanilha(QWidget* pai) : QTableView(pai)
{
    setObjectName(QStringLiteral("GradePlanilha"));
    modelo_ = new ModeloPlanilha(this);
    setModel(modelo_);
    setItemDelegate(new DelegadoPlanilha(this));
    PreparaVista(*this);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(false);
    setFont(fonte);

    congelada_ = new QTableView(this);
    congelada_->setObjectName(QStringLiteral("GradeCongelada"));
    congelada_->setModel(modelo_);
    congelada_->setSelectionModel(selectionModel());
    // A delegate of its own: a shared one would hand each view the other's
    // editors when an edit is committed.
    congelada_->setItemDelegate(new DelegadoPlanilha(congelada_));
    congelada_->setFont(fonte);
    PreparaVista(*congelada_);
    congelada_->setFocusPolicy(Qt::NoFocus);
    congelada_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    congelada_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    congelada_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    viewport()->stackUnder(congelada_);
    congelada_->hide();
    connect(congelada_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, congelada_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int secao, int, int largura) {
        if (secao < PlanTrechoNo.ColunasCongeladas) {
            congelada_->setColumnWidth(secao, largura);
            PosicionaCongelada();
        }
    });
}

void GradePlanilha::Recarrega()
{
    modelo_->Recarrega();
    AplicaLarguras();
    const int congeladas = std::min(PlanTrechoNo.ColunasCongeladas, PlanTrechoNo.Colunas());
    for (int c = 0; c < PlanTrechoNo.Colunas(); ++c) congelada_->setColumnHidden(c, c >= congeladas);
    congelada_->setVisible(congeladas > 0 && PlanTrechoNo.Linhas() > 0);
    // Room for the header's lines.
    int linhasCabecalho = 1;
    for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c) {
        const std::string cabecalho = PlanTrechoNo.Texto(c, 0);
        linhasCabecalho = std::max(linhasCabecalho, static_cast<int>(std::count(cabecalho.begin(), cabecalho.end(), '\n')) + 1);
    }
    const int altura = fontMetrics().lineSpacing() * linhasCabecalho + 8;
    horizontalHeader()->setFixedHeight(altura);
    congelada_->horizontalHeader()->setFixedHeight(altura);
    larguraAjustada_ = viewport()->width();
    clearSelection();
    if (modelo_->rowCount() > 0) setCurrentIndex(modelo_->index(0, 0));
    scrollToTop();
    horizontalScrollBar()->setValue(0);
    PosicionaCongelada();
}

void GradePlanilha::AtualizaCelulas() { modelo_->AtualizaTudo(); }

void GradePlanilha::AplicaLarguras()
{
    const int n = PlanTrechoNo.Colunas();
    std::vector<int> px;
    for (int c = 1; c <= n; ++c) px.push_back(std::max(1, PlanTrechoNo.Coluna(c).Largura / TwipsPorPixel));
    if (n >= 2) {
        // Names wider than their columns take what the stretched last column
        // has beyond its own width, so that they can be read whole.
        const int ultimaBase = PlanTrechoNo.Coluna(n).LarguraBase * LarguraDaTelaTwips() / LarguraTelaBaseTwips / TwipsPorPixel;
        int sobra = px.back() - ultimaBase;
        for (int c = 1; c < n && sobra > 0; ++c) {
            if (!PlanTrechoNo.Coluna(c).Nomes) continue;
            const int mais = std::min(sobra, LarguraDosTextos(c) - px[static_cast<std::size_t>(c - 1)]);
            if (mais <= 0) continue;
            px[static_cast<std::size_t>(c - 1)] += mais;
            px.back() -= mais;
            sobra -= mais;
        }
    }
    for (int c = 1; c <= n; ++c) {
        setColumnWidth(c - 1, px[static_cast<std::size_t>(c - 1)]);
        congelada_->setColumnWidth(c - 1, px[static_cast<std::size_t>(c - 1)]);
    }
}

// The widest cell text of a column with room for the cell's margins, pixels.
int GradePlanilha::LarguraDosTextos(int coluna) const
{
    const QFontMetrics metricas(font());
    int maior = 0;
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l)
        maior = std::max(maior, metricas.horizontalAdvance(QString::fromStdString(PlanTrechoNo.Celula(coluna, l).Texto)));
    return maior + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
}

int GradePlanilha::LarguraTwips() const
{
    return std::max(1, viewport()->width()) * TwipsPorPixel + 255 + 15 * PlanTrechoNo.Colunas();
}

int LarguraDaTelaTwips()
{
    const QScreen* tela = QApplication::primaryScreen();
    return tela ? tela->geometry().width() * TwipsPorPixel : LarguraTelaBaseTwips;
}

// A sheet filled before the panel had its size (its first showing) or a
// window resized: the last column takes up the view's width again.
void GradePlanilha::AjustaAoViewport()
{
    // Not before the frozen view exists: the model is set in the constructor.
    const int largura = viewport()->width();
    if (!congelada_ || largura == larguraAjustada_ || PlanTrechoNo.Colunas() < 1 ||
        modelo_->columnCount() != PlanTrechoNo.Colunas())
        return;
    larguraAjustada_ = largura;
    AjustaLargurasColunas(PlanTrechoNo, LarguraDaTelaTwips(), LarguraTwips());
    AplicaLarguras();
}

TipoBloco GradePlanilha::Selecao() const
{
    const QModelIndexList indices = selectionModel()->selectedIndexes();
    const QModelIndex atual = currentIndex();
    if (indices.isEmpty()) {
        const int c = atual.isValid() ? atual.column() + 1 : 1;
        const int l = atual.isValid() ? atual.row() + 1 : 1;
        return {c, l, c, l};
    }
    TipoBloco b{INT32_MAX, INT32_MAX, 0, 0};
    for (const QModelIndex& i : indices) {
        b.coluna1 = std::min(b.coluna1, i.column() + 1);
        b.linha1 = std::min(b.linha1, i.row() + 1);
        b.coluna2 = std::max(b.coluna2, i.column() + 1);
        b.linha2 = std::max(b.linha2, i.row() + 1);
    }
    return b;
}

void GradePlanilha::SelecionaBloco(const TipoBloco& bloco)
{
    const QModelIndex a = modelo_->index(bloco.linha1 - 1, bloco.coluna1 - 1);
    const QModelIndex b = modelo_->index(bloco.linha2 - 1, bloco.coluna2 - 1);
    if (!a.isValid() || !b.isValid()) return;
    selectionModel()->setCurrentIndex(a, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
}

void GradePlanilha::AtivaCelula(int coluna, int linha)
{
    const QModelIndex i = modelo_->index(linha - 1, coluna - 1);
    if (!i.isValid()) return;
    setFocus();
    setCurrentIndex(i);
    scrollTo(i);
}

namespace {

// The open editor of `vista`, if any: the grid sets no widgets of its own on cells.
QWidget* EditorAberto(const QTableView& vista) { return vista.indexWidget(vista.currentIndex()); }

} // namespace

bool GradePlanilha::ConcluiEdicao()
{
    QTableView* vista = EditorAberto(*this) ? static_cast<QTableView*>(this) : congelada_;
    const QPointer<QWidget> editor = EditorAberto(*vista);
    if (!editor) return true;
    const QModelIndex celula = vista->currentIndex();
    CelulaRecusada = false;
    // An editor opened and left as it was changes nothing.
    const auto* caixa = qobject_cast<const QLineEdit*>(editor.data());
    const bool alterado = !caixa || caixa->text() != celula.data(Qt::EditRole).toString();
    // As Enter does: the view commits (once, even when a message box takes
    // the focus from the editor meanwhile), then closes the editor.
    if (alterado) QMetaObject::invokeMethod(vista, "commitData", Q_ARG(QWidget*, editor.data()));
    const bool aceita = !CelulaRecusada;
    if (editor && vista->indexWidget(celula) == editor)
        QMetaObject::invokeMethod(vista, "closeEditor", Q_ARG(QWidget*, editor.data()),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    if (!aceita) AtivaCelula(celula.column() + 1, celula.row() + 1);
    return aceita;
}

void GradePlanilha::CopiaSelecao()
{
    QApplication::clipboard()->setText(QString::fromStdString(TextoDoBloco(Selecao())));
}

bool GradePlanilha::TrataTeclaDaPlanilha(QKeyEvent* evento)
{
    const int k = evento->key();
    const Qt::KeyboardModifiers m = evento->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (k == Qt::Key_Delete) {
        CopiaSelecao();
        ApagaBloco(Selecao());
        return true;
    }
    if (evento->matches(QKeySequence::Copy)) {
        CopiaSelecao();
        return true;
    }
    if (evento->matches(QKeySequence::Cut)) {
        CopiaSelecao();
        ApagaBloco(Selecao());
        return true;
    }
    if ((m == Qt::ControlModifier && k == Qt::Key_V) || (m == Qt::ShiftModifier && k == Qt::Key_Insert)) {
        ColaNaPlanilha(Selecao(), QApplication::clipboard()->text().toStdString());
        return true;
    }
    return false;
}

void GradePlanilha::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Backtab || (evento->key() == Qt::Key_Tab && (evento->modifiers() & Qt::ShiftModifier))) {
        const QModelIndex i = currentIndex();
        if (i.isValid() && i.row() == 0 && i.column() == 0) {
            Bipe();
            return;
        }
    }
    if (state() != EditingState) {
        if (TrataTeclaDaPlanilha(evento)) return;
        const QModelIndex i = currentIndex();
        if (i.isValid() && TeclaAbreLista(CodigoTecla(evento), Shift(evento->modifiers())) &&
            ListaDaCelula(i.column() + 1, i.row() + 1)) {
            // The key that opens the list is the first of the name typed.
            const QString t = evento->text();
            const bool digitado = t.size() == 1 && t.at(0).isPrint() && !t.at(0).isSpace() &&
                                  !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            AbreListaDeOpcoes(i.column() + 1, i.row() + 1, digitado ? t : QString());
            return;
        }
    }
    QTableView::keyPressEvent(evento);
}

void GradePlanilha::contextMenuEvent(QContextMenuEvent* evento)
{
    const QModelIndex i = indexAt(viewport()->mapFromGlobal(evento->globalPos()));
    if (!i.isValid()) return;
    const TipoBloco s = Selecao();
    const int c = i.column() + 1;
    const int l = i.row() + 1;
    if (c != s.coluna1 || l < s.linha1 || l > s.linha2) SelecionaBloco({c, l, c, l});
    AbreListaDeOpcoes(c, l, viewport()->mapFromGlobal(evento->globalPos()));
}

void GradePlanilha::AbreListaDeOpcoes(int coluna, int linha, const QString& digitado)
{
    AbreListaDeOpcoes(coluna, linha, visualRect(modelo_->index(linha - 1, coluna - 1)).topLeft(), digitado);
}

void GradePlanilha::AbreListaDeOpcoes(int coluna, int linha, QPoint ponto, const QString& digitado)
{
    const auto lista = ListaDaCelula(coluna, linha);
    if (!lista) return;
    ColunaDaLista = coluna;
    LinhaDaLista = linha;
    frmListaOps janela(lista->Titulo, lista->Itens, lista->AlturaTwips, this, digitado);
    // Placed within the sheet panel, as the list's offsets count.
    QWidget* painel = this;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->objectName() == QStringLiteral("pnbaseplan")) painel = w;
    const QPoint p = painel->mapFromGlobal(viewport()->mapToGlobal(ponto));
    const PosicaoListaOpcoes onde =
        PosicionaListaOpcoes(p.x() * TwipsPorPixel, p.y() * TwipsPorPixel, lista->AlturaTwips, painel->height() * TwipsPorPixel);
    janela.move(painel->mapToGlobal(QPoint(onde.Esquerda / TwipsPorPixel, onde.Topo / TwipsPorPixel)));
    // The pick goes to the cell that opened the list, with the rows selected
    // along with it; a sheet filled anew meanwhile has not that cell.
    const TipoBloco alvo = AlvoDaLista(Selecao(), coluna, linha);
    bool refeita = false;
    connect(modelo_, &QAbstractItemModel::modelAboutToBeReset, &janela, [&] {
        refeita = true;
        janela.reject();
    });
    janela.Executa();
    if (janela.Escolha() && !refeita) GravaOpcaoDaLista(*janela.Escolha(), coluna, alvo);
    setFocus();
}

void GradePlanilha::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    PosicionaCongelada();
}

QModelIndex GradePlanilha::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex atual = currentIndex();
    // Tab on the last cell stays there; the grid does not wrap round.
    if (acao == MoveNext && atual.isValid() && atual.row() == modelo_->rowCount() - 1 &&
        atual.column() == modelo_->columnCount() - 1)
        return atual;
    QModelIndex i = QTableView::moveCursor(acao, modificadores);
    const int congeladas = PlanTrechoNo.ColunasCongeladas;
    if (acao == MoveLeft && i.column() >= congeladas && congeladas > 0) {
        const int x = visualRect(i).topLeft().x();
        int largura = 0;
        for (int c = 0; c < congeladas; ++c) largura += columnWidth(c);
        if (x < largura) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - largura);
    }
    return i;
}

void GradePlanilha::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    if (indice.column() >= PlanTrechoNo.ColunasCongeladas) QTableView::scrollTo(indice, dica);
}

void GradePlanilha::updateGeometries()
{
    QTableView::updateGeometries();
    AjustaAoViewport();
    PosicionaCongelada();
}

void GradePlanilha::PosicionaCongelada()
{
    if (!congelada_) return;
    int largura = 0;
    for (int c = 0; c < std::min(PlanTrechoNo.ColunasCongeladas, PlanTrechoNo.Colunas()); ++c) largura += columnWidth(c);
    congelada_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), largura,
                            viewport()->height() + horizontalHeader()->height());
}
