/*
 * A hand-placed editor window forwards every user action to the EditorPares it holds by reference,
 * then redraws itself from that editor's state. The controls sit inside a client widget and are
 * moved whenever that widget is resized: twip rectangles from the layout function are converted to
 * pixels. Atualiza is the single way back. It reads the names list, the enabled flags, the sheet,
 * the chart and the focus request from the editor after each command. An event filter on the names
 * box passes keys, focus entry and focus exit to the editor. The flags ocupado_ and fechado_ keep
 * focus losses caused by a running command, or by closing, from counting as the user leaving the
 * box.
 */
#include "dialogs/gui/FormDados.h"
#include "base/Mensagens.h"

#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "dialogs/EditorPares.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/gui/FormEscalaEtxy.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaParesVisao.h"
#include "dialogs/LayoutEditorPares.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Twips become pixels by integer division. For example, 1500 twips is 100 pixels, and 1514 twips
// is also 100.
constexpr int TwipsPorPixel = 15;

QRect Pixels(const RetanguloTwips& r)
{
    // Each field is truncated on its own, so the right edge is not always the converted left plus
    // the converted width. For example, a left of 29 and a width of 29 become 1 and 1, while their
    // sum of 58 would be 3.
    return {r.Esquerda / TwipsPorPixel, r.Topo / TwipsPorPixel, r.Largura / TwipsPorPixel, r.Altura / TwipsPorPixel};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The pictures of the import and export buttons: a page with an arrow coming
// in from the left or going out to the right.
QIcon FiguraPares(bool importa)
{
    // The icon is 16 by 16 pixels. The page is drawn at x 7 for import or x 1 for export. The
    // arrow runs along y 8, from x 0 to the page's edge at 7 for import, or from 8 to 15 for
    // export.
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawRect(importa ? 7 : 1, 1, 8, 13);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // The loop draws lines at y 4, 7 and 10; the next step, 13, is past 11. This gives the page
    // three lines of text.
    for (int y = 4; y <= 11; y += 3) p.drawLine(importa ? 9 : 3, y, importa ? 13 : 7, y);
    p.setPen(QPen(QColor(0x10, 0x60, 0xD0), 2));
    const int x0 = importa ? 0 : 8, x1 = importa ? 7 : 15;
    p.drawLine(x0, 8, x1, 8);
    p.drawLine(x1, 8, x1 - 3, 5);
    p.drawLine(x1, 8, x1 - 3, 11);
    return QIcon(figura);
}

// The names box. An editable combo box also reports a pick when the typed
// text matches an item and the box loses the focus; only a pick from the
// list (or by the arrow keys) is a pick here, so the box says when its list
// has just closed.
class CaixaNomes final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The flag stays set until the event loop runs the zero-delay timer. So an activated signal
    // emitted anywhere in the handling that closed the list still sees it.
    void hidePopup() override
    {
        listaFechada = true;
        QComboBox::hidePopup();
        QTimer::singleShot(0, this, [this] { listaFechada = false; });
    }
    bool listaFechada = false;
};

} // namespace

FormDados::FormDados(EditorPares& editor, QWidget* pai) : QDialog(pai), editor_(editor)
{
    setWindowTitle(Q(TituloEditorPares));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Child widgets inherit this bold font, unless one sets its own.
    QFont negrito = font();
    negrito.setBold(true);
    setFont(negrito);
    cliente_ = new QWidget;
    // The minimum size is given in twips and divided down to pixels, the same way the layout
    // rectangles are.
    cliente_->setMinimumSize(LarguraMinimaEditor / TwipsPorPixel, AlturaMinimaEditor / TwipsPorPixel);
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(0, 0, 0, 0);
    tudo->addWidget(cliente_);
    MontaControles();
    MontaMenus();
    // The filter makes each resize of the client run AjustaTamanhoEditor. That method touches
    // every control, so the controls and menus must already exist before the filter is installed.
    cliente_->installEventFilter(this);
    // MontaMenus made the bar a child of this dialog. findChild looks it up so the layout can
    // place it above the client.
    tudo->setMenuBar(findChild<QMenuBar*>());
    // The size is given in twips: 6600 by 3960 twips is 440 by 264 pixels.
    resize(6600 / TwipsPorPixel, 3960 / TwipsPorPixel);
    Atualiza();
    tabdados_->setCurrentIndex(tabdados_->model()->index(0, 0));
}

FormDados::~FormDados()
{
    // The children go after this part of the window: what they signal or
    // filter while they are destroyed must not reach it.
    cliente_->removeEventFilter(this);
    listNome_->removeEventFilter(this);
    // findChildren searches recursively. Each object's connections to this dialog are cut,
    // including those to lambdas that use this dialog as their context.
    for (QObject* filho : findChildren<QObject*>()) filho->disconnect(this);
}

void FormDados::MontaControles()
{
    frmFundo_ = new QGroupBox(Q(editor_.Textos().Moldura), cliente_);
    auto* caixa = new CaixaNomes(frmFundo_);
    listNome_ = caixa;
    listNome_->setEditable(true);
    // Without a completer or an insert policy, the box never adds or completes names itself. Its
    // list comes only from the editor, through AtualizaCaixaNomes.
    listNome_->setCompleter(nullptr);
    listNome_->setInsertPolicy(QComboBox::NoInsert);
    listNome_->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    butapaga_ = new QPushButton(Texto("&Remove"), frmFundo_);
    cmdokcancel_[0] = new QPushButton(Texto("O&K"), frmFundo_);
    cmdokcancel_[1] = new QPushButton(Texto("&Cancela"), frmFundo_);
    // Enter belongs to the sheet and the names box, never to a button.
    for (QPushButton* b : {butapaga_, cmdokcancel_[0], cmdokcancel_[1]}) b->setAutoDefault(false);
    linhasep_ = new QFrame(frmFundo_);
    linhasep_->setFrameShape(QFrame::HLine);
    linhasep_->setFrameShadow(QFrame::Sunken);
    frame1_ = new QFrame(frmFundo_);
    frame1_->setFrameShape(QFrame::StyledPanel);
    const char* legendas[2] = {"Importa", "Exporta"};
    // Index 0 is the import button and index 1 the export button; the click handlers below rely on
    // that order.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(frame1_);
        b->setIcon(FiguraPares(i == 0));
        b->setText(Texto(legendas[i]));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        butIO_[static_cast<std::size_t>(i)] = b;
    }
    labtit_ = new QLabel(Q(editor_.Textos().TituloGrafico), frmFundo_);
    // Plain text shows the editor's chart title literally, even if it looks like markup.
    labtit_->setTextFormat(Qt::PlainText);
    labtit_->setAlignment(Qt::AlignCenter);
    labtit_->setFrameShape(QFrame::Box);
    grafdados_ = new PainelGrafico(frmFundo_);
    tabdados_ = new PlanilhaParesVisao(editor_, frmFundo_);
    // The scale dialog is made once and reused, so each showing must refill it (see MostraEscala).
    escala_ = new FormEscalaEtxy(editor_, this);

    connect(listNome_, &QComboBox::activated, this, [this, caixa](int i) {
        // An activated signal from typed text matching an item is ignored. Only a closed list or
        // an arrow key makes it a pick. ocupado_ then keeps the pick's own focus changes from
        // being treated as leaving the box.
        if (!caixa->listaFechada && !setaNaCaixa_) return;
        ocupado_ = true;
        editor_.EscolheNaLista(listNome_->itemText(i).toStdString());
        ocupado_ = false;
        Atualiza();
    });
    // Keys and focus reach the box itself, which hands them to its line edit.
    listNome_->installEventFilter(this);
    // textEdited fires only for the user's typing. The setEditText calls in AtualizaCaixaNomes
    // therefore never echo back to the editor.
    connect(listNome_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& t) { editor_.DefineTextoNomes(t.toStdString()); });
    connect(butapaga_, &QPushButton::clicked, this, [this] {
        editor_.Remove();
        Atualiza();
    });
    LigaBotoesOkCancelar(*this, cmdokcancel_[0], cmdokcancel_[1], [this] { Ok(); });
    connect(butIO_[0], &QToolButton::clicked, this, [this] {
        editor_.Importa();
        Atualiza();
    });
    connect(butIO_[1], &QToolButton::clicked, this, [this] {
        editor_.Exporta();
        Atualiza();
    });
    connect(tabdados_, &PlanilhaParesVisao::ComandoExecutado, this, &FormDados::Atualiza);
    connect(tabdados_->Modelo(), &ModeloPares::CelulaEditada, this, &FormDados::Atualiza);
    // The editor is told only when the new selection is a block. Other selections reach it later
    // through the menu commands, which pass tabdados_->Selecao().
    connect(tabdados_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (tabdados_->Selecao().Bloco) {
            editor_.SelecionaBloco();
            Atualiza();
        }
    });
}

void FormDados::MontaMenus()
{
    auto* barra = new QMenuBar(this);
    // Every entry built here runs its command on the current selection, then clears the selection
    // and refreshes. The object name is how Menu and Atualiza find the entry again.
    const auto acao = [this](QMenu* menu, const char* texto, const char* nome, auto fazer) {
        QAction* a = menu->addAction(Texto(texto));
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [this, fazer] {
            fazer(tabdados_->Selecao());
            tabdados_->clearSelection();
            Atualiza();
        });
        return a;
    };
    QMenu* edicao = barra->addMenu(Texto("&Edição"));
    edicao->setObjectName(QStringLiteral("mnedicao"));
    acao(edicao, "Cor&ta", "mnecut", [this](const SelecaoPlanilha& s) { editor_.Corta(s); });
    acao(edicao, "&Copia", "mnecopy", [this](const SelecaoPlanilha& s) { editor_.Copia(s); });
    acao(edicao, "Col&a", "mnepaste", [this](const SelecaoPlanilha& s) { editor_.Cola(s); });
    edicao->addSeparator();
    acao(edicao, "&Limpa bloco", "mnelimpa", [this](const SelecaoPlanilha& s) { editor_.LimpaBloco(s); });
    edicao->addSeparator();
    acao(edicao, "&Insere linha", "mneinsere", [this](const SelecaoPlanilha& s) { editor_.InsereLinhas(s); });
    acao(edicao, "&Deleta linha", "mnedeleta", [this](const SelecaoPlanilha& s) { editor_.DeletaLinhas(s); });
    QMenu* opcoes = barra->addMenu(Texto("&Opções"));
    opcoes->setObjectName(QStringLiteral("mnopcoes"));
    acao(opcoes, "nº máx. dados", "mnomaxdados", [this](const SelecaoPlanilha&) { editor_.MaximoDados(); });
    // The scale entry sits directly on the bar and does not go through acao, so the sheet's
    // selection survives it.
    QAction* escala = barra->addAction(Texto("E&scala"));
    escala->setObjectName(QStringLiteral("mnescala"));
    connect(escala, &QAction::triggered, this, &FormDados::MostraEscala);
}

// The lookup searches recursively and returns null when no action has the name. Atualiza uses the
// result without checking, so its names must match those set in MontaMenus.
QAction* FormDados::Menu(const char* nome) const { return findChild<QAction*>(QString::fromLatin1(nome)); }

void FormDados::AjustaTamanhoEditor()
{
    // Pixels go back to twips before the layout is computed. For example, a client 440 pixels wide
    // is 6600 twips.
    const LayoutEditorPares l =
        ::AjustaTamanhoEditor(cliente_->width() * TwipsPorPixel, cliente_->height() * TwipsPorPixel);
    // Updates are suspended so the window does not repaint after each of the twelve moves.
    setUpdatesEnabled(false);
    frmFundo_->setGeometry(Pixels(l.Fundo));
    listNome_->setGeometry(Pixels(l.ListNome));
    butapaga_->setGeometry(Pixels(l.Butapaga));
    cmdokcancel_[0]->setGeometry(Pixels(l.Ok));
    cmdokcancel_[1]->setGeometry(Pixels(l.Cancela));
    linhasep_->setGeometry(Pixels(l.Linhasep));
    frame1_->setGeometry(Pixels(l.Frame1));
    butIO_[0]->setGeometry(Pixels(l.ButIO[0]));
    butIO_[1]->setGeometry(Pixels(l.ButIO[1]));
    labtit_->setGeometry(Pixels(l.Labtit));
    grafdados_->setGeometry(Pixels(l.Grafdados));
    tabdados_->setGeometry(Pixels(l.Tabdados));
    // Whether the chart shows is decided after the new geometry. The call to Atualiza below then
    // applies that to the chart and to the scale entry.
    editor_.AjustaVisibilidadeGrafico();
    setUpdatesEnabled(true);
    Atualiza();
}

void FormDados::Atualiza()
{
    AtualizaCaixaNomes();
    butapaga_->setEnabled(editor_.RemoverHabilitado());
    Menu("mnepaste")->setEnabled(editor_.ColarHabilitado());
    // All three block commands follow one flag from the editor.
    for (const char* nome : {"mnelimpa", "mneinsere", "mnedeleta"}) Menu(nome)->setEnabled(editor_.MenusBlocoHabilitados());
    Menu("mnescala")->setEnabled(editor_.GraficoVisivel());
    tabdados_->MostraPlanilha();
    grafdados_->setVisible(editor_.GraficoVisivel());
    if (editor_.GraficoVisivel()) grafdados_->Mostra(editor_.Grafico());
    // Whatever focus the editor asks for is given here. Nenhum leaves the focus where it is.
    switch (editor_.TomaPedidoFoco()) {
    case PedidoFoco::CaixaNomes: listNome_->setFocus(); break;
    case PedidoFoco::Planilha: tabdados_->setFocus(); break;
    case PedidoFoco::Nenhum: break;
    }
}

void FormDados::AtualizaCaixaNomes()
{
    // The blocker keeps clear, addItems and setEditText from emitting the box's signals, so
    // refreshing never looks like a pick.
    const QSignalBlocker bloqueio(listNome_);
    QStringList nomes;
    for (const std::string& n : editor_.ListaNomes()) nomes << Q(n);
    QStringList atuais;
    for (int i = 0; i < listNome_->count(); ++i) atuais << listNome_->itemText(i);
    // The items are replaced only when the editor's list really differs. An unchanged list keeps
    // the box's current item and popup as they are.
    if (atuais != nomes) {
        listNome_->clear();
        listNome_->addItems(nomes);
    }
    // setEditText puts the cursor at the end. It is called only when the text differs, so typing
    // in the middle of a name keeps its cursor.
    if (listNome_->currentText() != Q(editor_.TextoNomes())) listNome_->setEditText(Q(editor_.TextoNomes()));
}

// A true return swallows the key, and a false one lets the box handle it.
bool FormDados::TeclaNaCaixaNomes(QKeyEvent* tecla)
{
    if (tecla->key() == Qt::Key_Delete) {
        editor_.DelNaCaixaNomes();
        butapaga_->setEnabled(false);
        return false;
    }
    const QString texto = tecla->text();
    // Keys with no single character, such as the arrows, pass untouched. A Ctrl chord whose text
    // is printable passes as well. A chord whose text is a control character below 32 goes on to
    // the editor.
    if (texto.size() != 1 || (tecla->modifiers() & Qt::ControlModifier && texto.at(0).unicode() >= 32)) return false;
    const char16_t c = texto.at(0).unicode();
    // Enter, Esc and Tab move on; they are not part of a name.
    if (c == '\r' || c == '\n' || c == 27 || c == '\t') return false;
    // Characters above 255 all reach the editor as 0x100. For example, 'é' (233) arrives as 233,
    // while '€' (0x20AC) arrives as 0x100. When the editor does not keep the key, it is swallowed.
    const bool mantida = editor_.TeclaNaCaixaNomes(static_cast<int16_t>(c > 255 ? 0x100 : c));
    butapaga_->setEnabled(false);
    return !mantida;
}

bool FormDados::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == cliente_ && evento->type() == QEvent::Resize) {
        AjustaTamanhoEditor();
        return false;
    }
    if (!listNome_ || objeto != listNome_) return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const int k = tecla->key();
        // The arrow keys step through the list: that is a pick too.
        setaNaCaixa_ = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown;
        if (setaNaCaixa_) QTimer::singleShot(0, this, [this] { setaNaCaixa_ = false; });
        return TeclaNaCaixaNomes(tecla);
    }
    case QEvent::FocusIn:
        // The select-all is queued, so it runs after this focus change has been fully handled and
        // the whole name ends up selected.
        QMetaObject::invokeMethod(listNome_->lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    case QEvent::FocusOut:
        // Leaving for the list's popup, or while a command runs, is not leaving the box.
        if (!ocupado_ && !fechado_ && static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason) {
            ocupado_ = true;
            editor_.SaiDaCaixaNomes();
            ocupado_ = false;
            Atualiza();
        }
        return false;
    default: return false;
    }
}

void FormDados::MostraEscala()
{
    escala_->PreencheDialogoEscala();
    CentraNaTela(escala_);
    // The editor's follow-up runs however the scale dialog closed, because the result of exec is
    // not looked at.
    escala_->exec();
    editor_.AposDialogoEscala();
    Atualiza();
}

void FormDados::Ok()
{
    // While the editor checks OK, any focus change it causes, such as a message box, is not
    // treated as leaving the names box.
    ocupado_ = true;
    const bool fecha = editor_.Ok();
    ocupado_ = false;
    if (!fecha) {
        Atualiza();
        return;
    }
    // fechado_ is set before accepting, so a later FocusOut or closeEvent does not reach the
    // editor.
    fechado_ = true;
    accept();
}

void FormDados::reject()
{
    // Esc and Cancela both arrive here. The editor is told only once, and never after OK or a
    // close by the frame has succeeded.
    if (!fechado_) editor_.Cancela();
    fechado_ = true;
    QDialog::reject();
}

void FormDados::closeEvent(QCloseEvent* evento)
{
    if (fechado_) {
        evento->accept();
        return;
    }
    ocupado_ = true;
    const bool fecha = editor_.FechaPelaMoldura();
    ocupado_ = false;
    if (!fecha) {
        evento->ignore();
        Atualiza();
        return;
    }
    fechado_ = true;
    evento->accept();
    // done is used instead of reject, because QDialog::done does not call the reject override and
    // the editor must not also hear Cancela.
    QDialog::done(QDialog::Rejected);
}
