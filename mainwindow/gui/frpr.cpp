/*
 * Implements the main window: it builds the menus, toolbars, plan viewport with its scroll bars,
 * sheet panel and status bar, then serves the JanelaPrincipal calls through which the application
 * state drives them. Menu entries and menus are found by upper-cased object name in acoes_, and
 * each named leaf entry whose name maps to a command runs it through ExecutaComando when
 * ComandoLigado allows. Redraws go through drawTimer_, which calls ExecutaPassoRedesenho every 100
 * ms while started, and IniciaTimer never restarts a running timer. An application-wide event
 * filter takes Esc, releases on the logo and on the first three status panels, and pointer entry
 * over the toolbars. DefineCursorTela keeps at most one override pointer (the hourglass) over the
 * plan's own pointer held in cursorPlanta_.
 */
#include "mainwindow/gui/frpr.h"
#include "editor/ControlePlanta.h"
#include "editor/MarcasTrechos.h"

#include "app/ComandosDocumento.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/Redesenho.h"
#include "base/RegraMenus.h"
#include "base/FormatosLocais.h"
#include "app/EstadosTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "base/ModosVista.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/gui/MenusPrincipais.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "platform/Pastas.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/gui/frControle.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <cmath>

namespace {

// Upper-cases the name so lookups in acoes_ ignore case: "mnArqNovo" and "MNARQNOVO" reach the
// same key.
QString Chave(QStringView nome) { return nome.toString().toUpper(); }

} // namespace

// Builds the menus first, then indexes every named action under its upper-cased name; emplace
// keeps the first action stored for a key, so a later action with the same name does not replace
// it.
frpr::frpr(QWidget* pai) : QMainWindow(pai)
{
    setObjectName(QStringLiteral("frpr"));
    // The global points here from the start of construction, before the toolbars, viewport and
    // status bar exist.
    FormPrincipal = this;
    MontaBarraMenus(menuBar());
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        if (a->objectName().isEmpty()) continue;
        acoes_.emplace(Chave(a->objectName()), a);
        const auto comando = ComandoDoNome(a->objectName().toStdString());
        // Only entries without a submenu whose name maps to a command are wired; ComandoLigado is
        // asked at each trigger, so a command switched off later does nothing even when its
        // shortcut fires.
        if (!a->menu() && comando) connect(a, &QAction::triggered, this, [this, a, c = *comando] {
            if (!ComandoLigado(c)) return;
            // A View entry reached by its shortcut pushes the last-zoom
            // history once, as opening the menu does.
            if (a->parent() == menuZoom_ && !menuZoomAberto_) GuardaUltimoZoom();
            ExecutaComando(c);
        });
    }
    // Menus are indexed by their title action after the entries, so when an entry and a menu share
    // a name the entry keeps the key.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        acoes_.emplace(Chave(m->objectName()), m->menuAction());
    // menuZoom_ is set after the handlers above were connected; they read it only when triggered,
    // by which time it holds the zoom menu.
    menuZoom_ = Acao(QStringLiteral("mnzoom"))->menu();
    // Opening the zoom menu saves the last zoom and raises the flag, so an entry chosen from the
    // open menu does not save it a second time.
    connect(menuZoom_, &QMenu::aboutToShow, this, [this] {
        menuZoomAberto_ = true;
        GuardaUltimoZoom();
    });
    // The entry chosen is triggered after the menu hides: the flag lasts until then.
    connect(menuZoom_, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { menuZoomAberto_ = false; }); });
    // An entry of the window that has no command in this program.
    Acao(QStringLiteral("mnarq_ImportMapvel"))->setEnabled(false);
    // This entry becomes a toggle that starts checked.
    Acao(QStringLiteral("mnopgravares"))->setCheckable(true);
    Acao(QStringLiteral("mnopgravares"))->setChecked(true);
    // The toolbars, central area and status bar come after the menus, since the buttons are wired
    // by the same command names the entries use.
    MontaBarras();
    MontaAreaCentral();
    MontaStatus();

    // Intervals are in milliseconds; apart from timerSeta_, the timers stay stopped until
    // IniciaTimer or a caller of the getters starts them.
    drawTimer_.setInterval(100);
    timer1_.setInterval(100);
    timerP1P2_.setInterval(1);
    timerd_.setInterval(15000);
    timerg_.setInterval(15000);
    // Runs from start-up with no work of its own, as the window's other idle timers.
    timerSeta_.setInterval(750);
    timerSeta_.start();
    connect(&drawTimer_, &QTimer::timeout, this, &frpr::ExecutaPassoRedesenho);
    // timerd_ stops itself on its first timeout, so once started it stays active for 15 s and then
    // goes quiet; TimerAtivo reports that window.
    connect(&timerd_, &QTimer::timeout, &timerd_, &QTimer::stop);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        // The read fraction is clamped before scaling: 0.437 shows 43 (the cast truncates), and a
        // stray 1.2 shows 100.
        const float f = std::clamp(FracaoLeituraDXF, 0.0f, 1.0f);
        progressBar1_->setValue(static_cast<int>(f * 100));
    });
    // Key preview: Esc is seen here before the focused control gets it.
    qApp->installEventFilter(this);
}

frpr::~frpr()
{
    // Clears the global only if it still names this window, so destroying another frpr leaves the
    // live one reachable.
    if (FormPrincipal == this) FormPrincipal = nullptr;
}

// Sets the start-up state in order: user folder, locale separators, icons, drawing defaults,
// recent-files menu, sheet tabs, then geometry. A failing locale check returns false at once,
// leaving everything after it unset.
bool frpr::Carrega()
{
    DiretorioWindows = PastaUsuario();
    if (!AplicaSeparadoresLocale()) return false;
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    logo_->setPixmap(QPixmap(QStringLiteral(":/figuras/NELM_ICON")));
    OpcoesTracado.NomesVisiveis = -1;
    OpcoesTracado.LarguraTraco = 1;
    OpcoesTracado.CamadaImagemFundo = -1;
    AreaTrabalho.GridVisivel = -1;
    NivelRedesenho = 1;
    ResultadosCarregados = 0;
    AtualizaMenuRecentes();
    DefineAbasPlanilhas({"Bacias: características", "Bacias: rio principal", "Bacias: precipitação",
                         "Nós: características", "Nós: reservatórios", "Resultados"});
    // The window fills the primary screen's available area before CalculaJanelaMaxima, which works
    // the largest viewport out from the present geometry; with no primary screen the geometry
    // stays as it was.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) setGeometry(tela->availableGeometry());
    CalculaJanelaMaxima();
    ArquivoRede.clear();
    ArquivoImagemFundo.clear();
    ImagemFundoProjeto.clear();
    Acao(QStringLiteral("mnhelpInternet"))->setText(QStringLiteral("Drox 2002 na &Internet"));
    return true;
}

QAction* frpr::Acao(const QString& nome) const
{
    // An unknown name gives nullptr.
    const auto it = acoes_.find(Chave(nome));
    return it == acoes_.end() ? nullptr : it->second;
}

// Indices outside 1..27 give nullptr instead of reading the array; slot 0 is never filled.
QAction* frpr::Botao(int indice) const { return indice >= 1 && indice <= 27 ? botoes_[indice] : nullptr; }
QAction* frpr::BotaoModo(int indice) const { return indice >= 1 && indice <= 4 ? botoesModo_[indice] : nullptr; }
// Painel(9) stays nullptr until AdicionaPainelStatus adds the ninth panel, so the guarded status
// calls below skip it until then.
QLabel* frpr::Painel(int indice) const { return indice >= 1 && indice <= NumPaineisStatus ? paineis_[indice] : nullptr; }

void frpr::ExecutaPassoRedesenho()
{
    // A picture that moved under the viewport is drawn again from white.
    const bool limpa = !RedesenhoSuspenso && janela_->BaseDesatualizada();
    // The zoom rectangle or pan line under way comes back over the layers.
    const bool figura = VistaPlanta.FiguraNaPlanta != 0;
    // Both flags are read before the figure is taken off, so they reflect the state at the start
    // of the step.
    TiraFiguraVistaParaRedesenho(limpa);
    if (limpa) janela_->Limpa();
    RedesenhaPlanta();
    if (figura) DesenhaFiguraVista();
    janela_->update();
}

bool frpr::MenuDaAcaoHabilitado(QAction* acao) const
{
    // A shortcut must not reach an entry whose menu is switched off (the
    // window freezes its menus during some commands).
    if (!acao->isEnabled()) return false;
    // Walks up the parent chain, so an entry inside a submenu is blocked when any enclosing menu's
    // title action is off.
    for (QObject* o = acao->parent(); o; o = o->parent()) {
        if (auto* m = qobject_cast<QMenu*>(o); m && !m->menuAction()->isEnabled()) return false;
    }
    return true;
}

// Writes panel 8 directly, without the range check of Painel.
void frpr::resetlabdist() { paineis_[8]->setText(QStringLiteral("Dist: - ")); }

void frpr::ShowProgressInStatusBar(bool mostra)
{
    if (mostra) progressBar1_->setValue(0);
    // Page 0 of the stack is the text label and page 1 the progress bar, as MontaStatus added
    // them; the bar is zeroed before showing so an earlier reading does not flash.
    painel4_->setCurrentIndex(mostra ? 1 : 0);
}

void frpr::AtualizaMenuRecentes()
{
    bool algum = false;
    // Slot n shows "&n. path" and hides when its path is empty; with paths {"a", "", "c", ...}
    // slots 1 and 3 show and so does the separator, and with all empty the separator hides too.
    for (int n = 1; n <= NumArquivosRecentes; ++n) {
        QAction* a = Acao(QStringLiteral("mnarqlast%1").arg(n));
        const std::string& caminho = ArquivosRecentes[n - 1];
        a->setText(QStringLiteral("&%1. ").arg(n) + QString::fromStdString(caminho));
        a->setVisible(!caminho.empty());
        algum = algum || !caminho.empty();
    }
    Acao(QStringLiteral("mnarqlin4"))->setVisible(algum);
}

void frpr::DefineTitulo(const std::string& titulo) { setWindowTitle(QString::fromStdString(titulo)); }

// The :: prefix reaches the free function of the same name, which this member otherwise hides.
void frpr::AjustaPlantaAImagem(int16_t esticar) { ::AjustaPlantaAImagem(esticar); }

void frpr::RolaPlantaAoInicio()
{
    // Setting a new value emits valueChanged, so the plan scrolls through RolaPlantaHorizontal and
    // RolaPlantaVertical as if the user had moved the bars.
    hscrolljan_->setValue(hscrolljan_->minimum());
    vscrolljan_->setValue(vscrolljan_->minimum());
}

void frpr::HabilitaPainelStatus(int painel, bool ligado)
{
    // Unknown panel numbers, and panel 9 before it is added, are ignored here and in the two calls
    // below.
    if (QLabel* p = Painel(painel)) p->setEnabled(ligado);
}

void frpr::LevantaPainelStatus(int painel)
{
    if (QLabel* p = Painel(painel)) p->setFrameShadow(QFrame::Raised);
}

void frpr::AfundaPainelStatus(int painel)
{
    if (QLabel* p = Painel(painel)) p->setFrameShadow(QFrame::Sunken);
}

void frpr::MostraModo(int16_t modo)
{
    // ModoBacias checks mode button 2 and any other mode checks button 1; button 4 is never
    // checked from here.
    if (QAction* botao = BotaoModo(modo == ModoBacias ? 2 : 1)) botao->setChecked(true);
}

namespace {

// Built from data and size, since a string_view need not end in a null.
QString Texto(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool Disponivel(std::string_view controle)
{
    const auto comando = ComandoDoNome(controle);
    // A name with no command counts as available, so only the caller's on/off decides for it.
    return !comando || ComandoDisponivel(*comando);
}

} // namespace

QWidget* frpr::ControleSemAcao(std::string_view controle) const
{
    // The mode toolbar is switched as a whole, and the scroll bars and the
    // logo, as controls of their own.
    for (QWidget* w : {static_cast<QWidget*>(toolbarPylse_), static_cast<QWidget*>(hscrolljan_),
                       static_cast<QWidget*>(vscrolljan_), static_cast<QWidget*>(logo_)})
        if (w->objectName().compare(Texto(controle), Qt::CaseInsensitive) == 0) return w;
    // Names are compared case-insensitively with the object names set in MontaBarras and
    // MontaAreaCentral; any other name falls back to an action lookup in the callers.
    return nullptr;
}

void frpr::HabilitaControleMenu(std::string_view controle, bool ligado)
{
    if (QWidget* w = ControleSemAcao(controle)) {
        w->setEnabled(ligado);
        return;
    }
    // A widget takes the requested state as is; an action turns on only if its command is also
    // available, so DesabilitaComandosAusentes's switch-off holds against later requests. An
    // unknown name does nothing.
    if (QAction* a = Acao(Texto(controle))) a->setEnabled(ligado && Disponivel(controle));
}

void frpr::HabilitaBotao(int indice, bool ligado)
{
    // Placeholder 4 and the separators are left alone, so 4 stays disabled; other buttons follow
    // the same availability rule as menu entries, through the entry name they mirror.
    if (QAction* a = Botao(indice); a && indice != 4 && !EhSeparadorBarra(indice))
        a->setEnabled(ligado && Disponivel(ComandoDoBotao(indice).toStdString()));
}

void frpr::DesabilitaComandosAusentes()
{
    // For each command the executor does not carry, turns off its menu entry and every
    // main-toolbar button whose mirrored entry name matches, case ignored.
    for (size_t i = 0; i < std::size(NomesComandos); ++i) {
        if (ComandoDisponivel(static_cast<Comando>(i))) continue;
        if (QAction* a = Acao(QString::fromUtf8(NomesComandos[i]))) a->setEnabled(false);
        for (int b = 1; b <= 27; ++b)
            if (ComandoDoBotao(b).compare(QString::fromUtf8(NomesComandos[i]), Qt::CaseInsensitive) == 0)
                botoes_[static_cast<size_t>(b)]->setEnabled(false);
    }
}

bool frpr::BotaoHabilitado(int indice) const
{
    const QAction* a = Botao(indice);
    // False for indices outside 1..27 as well as for a disabled button.
    return a && a->isEnabled();
}

void frpr::MostraGradePlanilha(bool visivel) { planTrechoNo_->setVisible(visivel); }

void frpr::MostraPainelPlanilhas(bool visivel)
{
    pnbaseplan_->setVisible(visivel);
    // raise() puts the panel above the plan viewport, its sibling in the central area.
    if (visivel) pnbaseplan_->raise();
}

void frpr::DefineAbasPlanilhas(const std::array<std::string, 6>& titulos)
{
    while (sstab1_->count() > 0) sstab1_->removeTab(0);
    // The tabs are removed first, so a second call replaces the titles instead of appending six
    // more.
    for (const auto& t : titulos) sstab1_->addTab(QString::fromStdString(t));
}

bool frpr::PlantaVisivel() const { return !janela_->isHidden(); }

void frpr::PreenchePlanilhas()
{
    // Does nothing until DefinePreenchimentoPlanilhas has handed in a fill.
    if (preenchePlanilhas_) preenchePlanilhas_();
}

void frpr::DefinePreenchimentoPlanilhas(std::function<void()> preenche) { preenchePlanilhas_ = std::move(preenche); }

void frpr::MostraPlanta()
{
    janela_->setEnabled(true);
    janela_->show();
    // A bar shows only when the picture exceeds the largest viewport by more than one twip: with
    // AlturaMaxJanela 5000, a height of 5001 keeps the bar hidden and 5002 shows it.
    vscrolljan_->setVisible(janela_->AlturaPicBase() > VistaPlanta.AlturaMaxJanela + 1.0);
    hscrolljan_->setVisible(janela_->LarguraPicBase() > VistaPlanta.LarguraMaxJanela + 1.0);
    // The sheet panel is hidden so it no longer covers the plan.
    pnbaseplan_->hide();
}

void frpr::SaiDoTracado()
{
    // Marks belong to the plan's editing: kept, they would block new rivers
    // with their menu entries switched off.
    DesmarcaTrechos();
    resetlabdist();
}

void frpr::DefineTextoStatus(int painel, const std::string& texto)
{
    if (QLabel* p = Painel(painel)) p->setText(QString::fromStdString(texto));
}

void frpr::LimpaPlanta()
{
    // The viewport is cleared and then refreshed, so the blank plan shows at once.
    janela_->Limpa();
    janela_->Atualiza();
}

QTimer* frpr::Timer(TimerJanela timer)
{
    // Maps the enum to its member; a value outside the four cases falls back to drawTimer_, and
    // timerSeta_ and timerP1P2_ are not reachable this way.
    switch (timer) {
    case TimerJanela::DrawTimer: return &drawTimer_;
    case TimerJanela::Timerd: return &timerd_;
    case TimerJanela::Timerg: return &timerg_;
    case TimerJanela::Timer1: return &timer1_;
    }
    return &drawTimer_;
}

// The const overload reuses the non-const one and only reads through the pointer it returns.
const QTimer* frpr::Timer(TimerJanela timer) const { return const_cast<frpr*>(this)->Timer(timer); }

bool frpr::TimerAtivo(TimerJanela timer) const { return Timer(timer)->isActive(); }

void frpr::IniciaTimer(TimerJanela timer)
{
    // Starting an active timer would restart it, and a stream of requests
    // would then put the pass off for ever.
    if (!Timer(timer)->isActive()) Timer(timer)->start();
}

void frpr::ParaTimer(TimerJanela timer) { Timer(timer)->stop(); }

void frpr::GuardaCursor()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    // Keeps a copy of the top override pointer, or nothing when no override is active.
    cursorGuardado_ = c ? std::optional<QCursor>(*c) : std::nullopt;
}

void frpr::RestauraCursor()
{
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // Every stacked override is popped first, then the kept one is pushed back; with none kept,
    // the widgets' own pointers show.
    if (cursorGuardado_) QGuiApplication::setOverrideCursor(*cursorGuardado_);
}

void frpr::MostraJanelaCalculo()
{
    ::MostraJanelaCalculo();
}

void frpr::MostraDialogoDefinicoesGerais()
{
    MostraFormDefGerais();
}

void frpr::closeEvent(QCloseEvent* evento)
{
    // A prior authorization skips the check; otherwise PodeSair decides, and a no keeps the window
    // open.
    if (!SaidaAutorizada && !::PodeSair()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void frpr::resizeEvent(QResizeEvent* evento)
{
    // The base class runs first so the new size is in place before SegueTamanhoDaJanela reads it.
    QMainWindow::resizeEvent(evento);
    SegueTamanhoDaJanela();
}

void frpr::TrataEsc()
{
    // The zoom window or pan mode is ended first; only when neither was active does a river in
    // progress get the Esc, with the plan pointer set back to the arrow.
    if (EncerraModosVista()) {
        janela_->update();
    } else if (RioEmAndamento()) {
        TrataEscPlanta();
        janela_->setCursor(Qt::ArrowCursor);
        janela_->update();
    }
}

bool frpr::eventFilter(QObject* objeto, QEvent* evento)
{
    // Back from a modal dialog: what the dialog covered is drawn again.
    if (objeto == this && evento->type() == QEvent::WindowActivate) {
        // Installed on the application, this filter sees events of every object; branches that
        // return false let the event go on.
        if (PlantaVisivel()) PedeRedesenho();
        return false;
    }
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(objeto);
        // Once per key press: only the widget that receives it, in this window.
        QWidget* foco = QApplication::focusWidget();
        // Widgets of other top-level windows, such as dialogs, are ignored, and the key always
        // goes on to its receiver.
        if (w && w->window() == this && (w == foco || (!foco && w == this))) TrataEsc();
        return false;
    }
    // Over either tool bar the pointer is the arrow, even while work left
    // the hourglass up.
    if (evento->type() == QEvent::Enter && (objeto == toolbar_ || objeto == toolbarPylse_)) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        return false;
    }
    // From here only button releases matter; they are consumed when they land on the logo or on an
    // enabled elevation panel.
    if (evento->type() != QEvent::MouseButtonRelease) return QMainWindow::eventFilter(objeto, evento);
    if (objeto == logo_) {
        ExecutaComando(Comando::mnCred);
        return true;
    }
    // The three elevation-mode panels run their menu commands while enabled.
    static constexpr Comando comandos[] = {Comando::mnoposnap, Comando::mnopnearest, Comando::mnopinterp};
    // Panel i runs comandos[i - 1], so a release on panel 2 runs mnopnearest; a release on a
    // disabled panel passes on.
    for (int i = 1; i <= 3; ++i) {
        if (objeto == paineis_[i] && paineis_[i]->isEnabled()) {
            ExecutaComando(comandos[i - 1]);
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

bool frpr::MenuHabilitado(std::string_view controle) const
{
    // The widget is checked first, then the action together with every enclosing menu; an unknown
    // name gives false.
    if (const QWidget* w = ControleSemAcao(controle)) return w->isEnabled();
    QAction* a = Acao(Texto(controle));
    return a && MenuDaAcaoHabilitado(a);
}

bool frpr::MenuMarcado(std::string_view controle) const
{
    // Only actions are looked up, so a widget name such as a scroll bar gives false.
    const QAction* a = Acao(QString::fromUtf8(controle.data(), static_cast<qsizetype>(controle.size())));
    return a && a->isChecked();
}

TipoGeometriaVisor frpr::GeometriaVisor() const
{
    // The widget's width and height are multiplied by TwipsPorPixel to turn pixels into twips, the
    // unit of the picture values.
    return {janela_->EsquerdaPicBase(), janela_->TopoPicBase(), janela_->LarguraPicBase(), janela_->AlturaPicBase(),
            janela_->width() * double(TwipsPorPixel), janela_->height() * double(TwipsPorPixel)};
}

void frpr::MovePicBase(double esquerda, double topo)
{
    janela_->MovePicBase(esquerda, topo);
    // The bars are placed before the redraw is asked for, and placing them does not move the plan
    // again.
    MostraPosicaoNasBarras();
    PedeRedesenho();
}

int frpr::ValorBarraRolagem(bool horizontal) const { return (horizontal ? hscrolljan_ : vscrolljan_)->value(); }

void frpr::DefineValorBarraRolagem(bool horizontal, int valor) { (horizontal ? hscrolljan_ : vscrolljan_)->setValue(valor); }

namespace {

// The hover's pointers: the arrow with a black N or R to its right, hot spot (2, 4).
QCursor CursorComLetra(QChar letra)
{
    // A 32x32 transparent pixmap; the polygon starts at the hot spot, its tip, and the letter is
    // centred in a 14x14 box right of the arrow.
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    const QPolygon seta({{2, 4}, {2, 20}, {6, 16}, {9, 23}, {12, 22}, {9, 15}, {14, 15}});
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(seta);
    QFont fonte = p.font();
    fonte.setPixelSize(11);
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(QRect(15, 8, 14, 14), Qt::AlignCenter, letra);
    p.end();
    return QCursor(figura, 2, 4);
}

} // namespace

QCursor CursorDe(CursorPlanta c)
{
    switch (c) {
    case CursorPlanta::Seta: return QCursor(Qt::ArrowCursor);
    case CursorPlanta::Cruz: return QCursor(Qt::CrossCursor);
    case CursorPlanta::Ampulheta: return QCursor(Qt::WaitCursor);
    case CursorPlanta::Proibido: return QCursor(Qt::ForbiddenCursor);
    case CursorPlanta::Pan: return QCursor(Qt::OpenHandCursor);
    case CursorPlanta::SetaNo: {
        // The N and R pointers are drawn once, on first request, and returned by copy afterwards.
        static const QCursor no = CursorComLetra(QLatin1Char('N'));
        return no;
    }
    case CursorPlanta::SetaRio: {
        static const QCursor rio = CursorComLetra(QLatin1Char('R'));
        return rio;
    }
    }
    // Reached only for a value outside the listed cases.
    return QCursor(Qt::ArrowCursor);
}

void frpr::DefineCursorTela(CursorPlanta cursor)
{
    // Only the hourglass covers the whole program, in one slot never stacked.
    // The plan's modes (cross-hair, pan hand) are the plan's own pointer, so
    // the tool bars, menus and status bar keep the arrow; the arrow gives the
    // plan back the hover's pointer.
    if (cursor == CursorPlanta::Ampulheta) {
        // Changing an existing top override instead of pushing keeps one slot, so two hourglass
        // calls in a row leave one entry for the loop below to pop.
        if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(CursorDe(cursor));
        else QGuiApplication::setOverrideCursor(CursorDe(cursor));
        return;
    }
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    // Seta stands for the plan's own pointer, so after the hourglass the plan shows its mode's
    // pointer again; any other value is set on the plan directly.
    janela_->setCursor(CursorDe(cursor == CursorPlanta::Seta ? cursorPlanta_ : cursor));
}

void frpr::DefineCursorPlanta(CursorPlanta cursor)
{
    // Stored so that DefineCursorTela(Seta) can bring it back.
    cursorPlanta_ = cursor;
    janela_->setCursor(CursorDe(cursor));
}

void frpr::AtualizaPlanta() { janela_->update(); }
