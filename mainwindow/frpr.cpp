/*
 * Builds the main window's menus, toolbars, plan area and status bar, and runs every menu entry
 * and toolbar button through one table of commands keyed by name. Named menu actions are stored in
 * acoes_ under upper-cased keys, and leaf actions call ExecutaComando, which runs the function
 * that DefineComando registered under that name. The plan viewer, its two scroll bars and the
 * spreadsheet panel share the central area. AplicaGeometriaPlanta turns the VistaPlanta globals
 * into the viewer's geometry. Redraw requests are merged into drawTimer_, which calls the
 * AoDispararDrawTimer hook. An application-wide event filter handles Esc, clicks on the logo and
 * clicks on the elevation-mode panels.
 */
#include "mainwindow/frpr.h"

#include "app/GlobaisApp.h"
#include "app/FormatosLocais.h"
#include "app/EstadosTrabalho.h"
#include "app/Menus.h"
#include "mainwindow/GlobaisPlanta.h"
#include "mainwindow/MenusPrincipais.h"
#include "mainwindow/TransformacoesPlanta.h"
#include "mainwindow/VisorPlanta.h"
#include "platform/Pastas.h"
#include "simulation/DefGerais.h"
#include "simulation/frControle.h"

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
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <cmath>

namespace {

// Entries are indexed from 1, like botoes_, so that BotoesBarra[i] describes botoes_[i]; entry 0
// is never read.
struct TipoBotaoBarra {
    const char* chave;    // button key
    const char* dica;     // tooltip
    const char* comando;  // control name of the menu entry it mirrors; empty for a separator
};

// The 27 places of the main toolbar: 4 is a placeholder and 8, 11, 16, 20 and
// 25 are separators, so that every button keeps its index.
const TipoBotaoBarra BotoesBarra[28] = {
    {"", "", ""},
    {"ID_NEW", "Arquivo Novo", "mnarqnovo"},
    {"ID_OPEN", "Abrir Arquivo", "mnarqle"},
    {"ID_SAVE", "Gravar Arquivo", "mnarqSalva"},
    {"", "", ""},
    {"ID_COPIA", "Exporta área de trabalho", ""},
    {"ID_ACAD", "Exporta DXF", "mnarqSalvaDXF"},
    {"ID_XLS", "Exporta Planilha", "mnarqSalvaXLS"},
    {"", "", ""},
    {"ID_PRINT", "Imprimir", "mnarqImpimir"},
    {"ID_PREVIEW", "Visualizar Impressão de Planilhas", "mnarqVisualizar"},
    {"", "", ""},
    {"ID_ZOOMA", "Zoom Máximo", "mnzoomsem"},
    {"ID_ZOOMJ", "Zoom Janela", "mnzoomjan"},
    {"ID_REDRAW", "Redesenha", "mnzoomredraw"},
    {"ID_PAN", "Pan", "mnzoompan"},
    {"", "", ""},
    {"ID_DRAW", "Traçado", "mntracado"},
    {"ID_PLAN", "Planilhas", "mnplan"},
    {"ID_CALC", "Cálculos", "mndimen"},
    {"", "", ""},
    {"ID_ERASE", "Apaga Marcados", "mnTreErase"},
    {"ID_MARK", "Desmarca Trechos", "mnTreMark"},
    {"ID_OFFSET", "Desloca Trecho", "mnTreOffset"},
    {"ID_DIVIDE", "Divide Trecho", "mnTreDivide"},
    {"", "", ""},
    {"ID_PROFILE", "Perfil", "mnTreProfile"},
    {"ID_OBS", "Observações", "mnopObs"},
};

// These must match the table's empty entries. Entry 4 is also empty, but it is the placeholder, so
// it becomes a real action and not a separator.
bool EhSeparador(int i) { return i == 8 || i == 11 || i == 16 || i == 20 || i == 25; }

// Text for panel i is at index i-1. MontaStatus builds only panels 1 to 8, so the ninth entry is
// unused, and panel 9 comes from AdicionaPainelStatus.
const char* TextosStatus[NumPaineisStatus] = {"C+C", "PRX", "INT", "", "E: ", "N: ", "Z:", "Dist:", ""};
// Minimum widths in twips, turned into pixels by Pixels. Panel 4 also stretches, because it is
// added with factor 1.
const int LargurasStatus_tw[NumPaineisStatus] = {375, 375, 375, 4585, 1245, 1245, 1060, 1440, 0};

// Upper-casing makes every lookup ignore case, so "mnarqSalva" and "MNARQSALVA" find the same
// action or command.
QString Chave(QStringView nome) { return nome.toString().toUpper(); }

// Rounds to the nearest pixel. For example, if TwipsPorPixel were 15, then 375 tw gives 25 px and
// 4585 tw gives 305.67, which rounds to 306.
int Pixels(double tw) { return static_cast<int>(std::lround(tw / TwipsPorPixel)); }

} // namespace

// The menu bar has to exist before the scan of its actions, and the toolbars and status bar before
// CalculaJanelaMaxima or Carrega read them.
frpr::frpr(QWidget* pai) : QMainWindow(pai)
{
    setObjectName(QStringLiteral("frpr"));
    // Free functions such as AjustaPlantaAImagem reach the window through this global. The
    // destructor clears it.
    FormPrincipal = this;
    MontaBarraMenus(menuBar());
    // findChildren searches recursively, so actions inside submenus are indexed too.
    for (QAction* a : menuBar()->findChildren<QAction*>()) {
        if (a->objectName().isEmpty()) continue;
        // emplace never overwrites, so when two objects share a key the first one found keeps it.
        acoes_.emplace(Chave(a->objectName()), a);
        const QString nome = a->objectName();
        // Only leaf actions run commands. The enabled state is checked at trigger time, because a
        // shortcut can fire even when the action's menu is switched off.
        if (!a->menu()) connect(a, &QAction::triggered, this, [this, a, nome] {
            if (MenuDaAcaoHabilitado(a)) ExecutaComando(nome);
        });
    }
    // Storing each menu's own action under the menu's name lets a single key enable or disable a
    // whole menu. A leaf already stored under that key keeps it.
    for (QMenu* m : menuBar()->findChildren<QMenu*>())
        acoes_.emplace(Chave(m->objectName()), m->menuAction());
    Acao(QStringLiteral("mnopgravares"))->setCheckable(true);
    Acao(QStringLiteral("mnopgravares"))->setChecked(true);
    MontaBarras();
    MontaAreaCentral();
    MontaStatus();

    // QTimer repeats by default. drawTimer_ therefore keeps firing every 100 ms while
    // AoDispararDrawTimer is set, and stops itself on its first timeout once the hook is empty.
    drawTimer_.setInterval(100);
    timer1_.setInterval(100);
    // 1 ms interval; no timeout handler for this timer is connected here.
    timerP1P2_.setInterval(1);
    timerd_.setInterval(15000);
    timerg_.setInterval(15000);
    connect(&drawTimer_, &QTimer::timeout, this, [this] {
        if (AoDispararDrawTimer) AoDispararDrawTimer();
        else drawTimer_.stop();
    });
    // timerd_ runs only once per start, so TimerAtivo(Timerd) reports whether 15 s have not yet
    // passed since IniciaTimer.
    connect(&timerd_, &QTimer::timeout, &timerd_, &QTimer::stop);
    connect(&timer1_, &QTimer::timeout, this, [this] {
        // The fraction is capped at 1 and truncated to a percentage. For example, 0.374 shows as
        // 37 and 1.3 shows as 100.
        const float f = FracaoProgresso ? FracaoProgresso() : 0.0f;
        progressBar1_->setValue(static_cast<int>(std::min(f, 1.0f) * 100));
    });
    // Key preview: Esc is seen here before the focused control gets it.
    qApp->installEventFilter(this);
}

frpr::~frpr()
{
    // Only clears the global if it still points at this window.
    if (FormPrincipal == this) FormPrincipal = nullptr;
}

void frpr::MontaBarras()
{
    // Toolbars are added in order, so the logo bar comes first, then the hidden mode bar, then the
    // main bar.
    barraLogo_ = addToolBar(QStringLiteral("Logo"));
    barraLogo_->setObjectName(QStringLiteral("BarraLogo"));
    barraLogo_->setMovable(false);
    logo_ = new QLabel(barraLogo_);
    logo_->setObjectName(QStringLiteral("Picture1"));
    logo_->setCursor(Qt::PointingHandCursor);
    logo_->installEventFilter(this);
    barraLogo_->addWidget(logo_);

    toolbarPylse_ = addToolBar(QStringLiteral("ToolbarPylse"));
    toolbarPylse_->setObjectName(QStringLiteral("ToolbarPylse"));
    toolbarPylse_->setMovable(false);
    toolbarPylse_->setVisible(false);
    grupoModo_ = new QActionGroup(this);
    // Four mode slots, where slot 3 is a separator and gets no handler. The actions share
    // grupoModo_ only if that group is assigned elsewhere.
    for (int i = 1; i <= 4; ++i) {
        QAction* a = (i == 3) ? toolbarPylse_->addSeparator() : toolbarPylse_->addAction(QString());
        a->setObjectName(QStringLiteral("ToolbarPylse%1").arg(i));
        botoesModo_[i] = a;
        if (i == 3) continue;
        connect(a, &QAction::triggered, this, [this, a](bool) {
            // The hook gets the action's data as text and its checked state, or true when the
            // action is not checkable.
            if (AoTrocarModo) AoTrocarModo(a->data().toString().toStdString(), a->isCheckable() ? a->isChecked() : true);
        });
    }

    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setMovable(false);
    // The loop index equals the BotoesBarra index, so botoes_[i], the object name "Toolbar<i>" and
    // the table entry stay paired.
    for (int i = 1; i <= 27; ++i) {
        const auto& b = BotoesBarra[i];
        QAction* a = EhSeparador(i) ? toolbar_->addSeparator() : toolbar_->addAction(QString());
        a->setObjectName(QStringLiteral("Toolbar%1").arg(i));
        botoes_[i] = a;
        // Separators and the placeholder get no data, tooltip or command.
        if (EhSeparador(i) || i == 4) continue;
        a->setData(QString::fromUtf8(b.chave));
        a->setToolTip(QString::fromUtf8(b.dica));
        a->setText(QString::fromUtf8(b.dica));
        const QString comando = QString::fromUtf8(b.comando);
        // Each button runs the same named command as the menu entry it mirrors. Unlike the menu
        // actions, it does not check MenuDaAcaoHabilitado first.
        connect(a, &QAction::triggered, this, [this, comando] { ExecutaComando(comando); });
    }
    // The placeholder keeps its place but shows nothing and takes no clicks.
    botoes_[4]->setEnabled(false);
}

void frpr::MontaAreaCentral()
{
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("AreaPlanta"));
    setCentralWidget(area_);
    // The viewer sits 2 px in from the area's corner and stays hidden until MostraPlanta.
    // CalculaJanelaMaxima and PosicionaBarrasRolagem use its x and y.
    janela_ = new VisorPlanta(area_);
    janela_->move(2, 2);
    janela_->hide();
    // The viewer's redraw requests join the same coalescing timer as the window's own requests.
    janela_->AoPrecisarRedesenho = [this] { PedeRedesenho(); };
    hscrolljan_ = new QScrollBar(Qt::Horizontal, area_);
    hscrolljan_->setObjectName(QStringLiteral("hscrolljan"));
    vscrolljan_ = new QScrollBar(Qt::Vertical, area_);
    vscrolljan_->setObjectName(QStringLiteral("vscrolljan"));
    for (QScrollBar* b : {hscrolljan_, vscrolljan_}) {
        // Both bars run from 0 to 100. RolaPlantaHorizontal and RolaPlantaVertical map that value
        // to a picture position through PosicaoPelaBarra.
        b->setRange(0, 100);
        b->hide();
    }
    hscrolljan_->setPageStep(1);
    vscrolljan_->setPageStep(25);
    // Every change of value, whether by dragging or by setValue, moves the picture and asks for a
    // redraw.
    connect(hscrolljan_, &QScrollBar::valueChanged, this, [this] { RolaPlantaHorizontal(); });
    connect(vscrolljan_, &QScrollBar::valueChanged, this, [this] { RolaPlantaVertical(); });

    // The spreadsheet panel overlaps the plan in the same area. MostraPainelPlanilhas raises it
    // above the plan when it is shown.
    pnbaseplan_ = new QWidget(area_);
    pnbaseplan_->setObjectName(QStringLiteral("pnbaseplan"));
    pnbaseplan_->setAutoFillBackground(true);
    pnbaseplan_->hide();
    planTrechoNo_ = new QWidget(pnbaseplan_);
    planTrechoNo_->setObjectName(QStringLiteral("PlanTrechoNo"));
    planTrechoNo_->hide();
    sstab1_ = new QTabBar(pnbaseplan_);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
}

void frpr::MontaStatus()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("sbStatusBar"));
    barra->setSizeGripEnabled(false);
    // Panels 1 to 8 are built in order. The event filter takes clicks only on panels 1 to 3, which
    // run the elevation-mode commands.
    for (int i = 1; i <= 8; ++i) {
        auto* p = new QLabel(QString::fromUtf8(TextosStatus[i - 1]));
        p->setObjectName(QStringLiteral("Painel%1").arg(i));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumWidth(Pixels(LargurasStatus_tw[i - 1]));
        paineis_[i] = p;
        if (i <= 3) {
            p->setAlignment(Qt::AlignCenter);
            p->installEventFilter(this);
        }
        // Panel 4 is page 0 of a stack whose page 1 is the progress bar. ShowProgressInStatusBar
        // switches between the two pages.
        if (i == 4) {
            painel4_ = new QStackedWidget;
            painel4_->setObjectName(QStringLiteral("Painel4Base"));
            progressBar1_ = new QProgressBar;
            progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
            progressBar1_->setRange(0, 100);
            painel4_->addWidget(p);
            painel4_->addWidget(progressBar1_);
            barra->addPermanentWidget(painel4_, 1);
        } else {
            barra->addPermanentWidget(p);
        }
    }
}

// Appends panel 9 at the end of the bar. Painel(9) returns the label from the latest call.
QLabel* frpr::AdicionaPainelStatus(const QString& texto)
{
    auto* p = new QLabel(texto);
    p->setObjectName(QStringLiteral("Painel9"));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(p);
    paineis_[9] = p;
    return p;
}

bool frpr::Carrega()
{
    DiretorioWindows = PastaUsuario();
    // Stops before any other setup when the locale separators cannot be applied, and the caller
    // gets false.
    if (!AplicaSeparadoresLocale()) return false;
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    logo_->setPixmap(QPixmap(QStringLiteral(":/figuras/NELM_ICON")));
    // -1 is the "on" value, as in AjustaPlantaAImagem's ImagemEsticada.
    OpcoesTracado.NomesVisiveis = -1;
    OpcoesTracado.LarguraTraco = 1;
    OpcoesTracado.CamadaImagemFundo = -1;
    AreaTrabalho.GridVisivel = -1;
    NivelRedesenho = 1;
    ResultadosCarregados = 0;
    AtualizaMenuRecentes();
    DefineAbasPlanilhas({"Bacias: características", "Bacias: rio principal", "Bacias: precipitação",
                         "Nós: características", "Nós: reservatórios", "Resultados"});
    // The geometry must be set before CalculaJanelaMaxima, because that function measures width()
    // and height().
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
    // Returns null for an unknown name, so callers must check before use.
    const auto it = acoes_.find(Chave(nome));
    return it == acoes_.end() ? nullptr : it->second;
}

// Any index outside 1..27 gives null. Separator indices return their separator action.
QAction* frpr::Botao(int indice) const { return indice >= 1 && indice <= 27 ? botoes_[indice] : nullptr; }
QAction* frpr::BotaoModo(int indice) const { return indice >= 1 && indice <= 4 ? botoesModo_[indice] : nullptr; }
QLabel* frpr::Painel(int indice) const { return indice >= 1 && indice <= NumPaineisStatus ? paineis_[indice] : nullptr; }

QString frpr::ComandoDoBotao(int indice)
{
    return indice >= 1 && indice <= 27 ? QString::fromUtf8(BotoesBarra[indice].comando) : QString();
}

void frpr::DefineComando(const QString& nome, std::function<void()> comando)
{
    // Registering the same name again replaces the earlier command.
    comandos_[Chave(nome)] = std::move(comando);
}

void frpr::ExecutaComando(const QString& nome)
{
    const auto it = comandos_.find(Chave(nome));
    // An unknown name or an empty function does nothing.
    if (it != comandos_.end() && it->second) it->second();
}

bool frpr::MenuDaAcaoHabilitado(QAction* acao) const
{
    // A shortcut must not reach an entry whose menu is switched off (the
    // window freezes its menus during some commands).
    if (!acao->isEnabled()) return false;
    // Walks up through every enclosing menu, so a disabled menu at any level blocks the entry.
    for (QObject* o = acao->parent(); o; o = o->parent()) {
        if (auto* m = qobject_cast<QMenu*>(o); m && !m->menuAction()->isEnabled()) return false;
    }
    return true;
}

void frpr::PedeRedesenho()
{
    // Requests made while the timer runs do not restart it, so any number of them within 100 ms
    // lead to one firing.
    if (!drawTimer_.isActive()) drawTimer_.start();
}

// Example: with a 800 px window, 100 px of bars, a 17 px horizontal bar and the viewer at y 2, the
// height is 800-100-17-2-4 = 677 px. With a 1000 px width, a 17 px vertical bar and x 2, the width
// is 1000-6-4-17 = 973 px. Both are then stored in twips, with one pixel as the floor.
void frpr::CalculaJanelaMaxima()
{
    // The central area left for the plan, less the scroll bars and a margin.
    const int alturaBarras = menuBar()->sizeHint().height() + toolbar_->sizeHint().height()
        + statusBar()->sizeHint().height();
    const int alturaArea = std::max(1, height() - alturaBarras);
    const int larguraArea = std::max(1, width());
    const int alturaMax = alturaArea - hscrolljan_->sizeHint().height() - janela_->y() - 4;
    const int larguraMax = larguraArea - 6 - 2 * janela_->x() - vscrolljan_->sizeHint().width();
    VistaPlanta.AlturaMaxJanela = std::max(TwipsPorPixel, alturaMax * TwipsPorPixel);
    VistaPlanta.LarguraMaxJanela = std::max(TwipsPorPixel, larguraMax * TwipsPorPixel);
    // The spreadsheet panel covers the viewport plus the room for the scroll bars.
    pnbaseplan_->setGeometry(janela_->x(), janela_->y(),
                             Pixels(VistaPlanta.LarguraMaxJanela) + vscrolljan_->sizeHint().width(),
                             Pixels(VistaPlanta.AlturaMaxJanela) + hscrolljan_->sizeHint().height());
    // The tab bar is 34 px high, sits 2 px above the panel's bottom, and is 6 px narrower than the
    // panel.
    sstab1_->setGeometry(0, pnbaseplan_->height() - 34 - 2, pnbaseplan_->width() - 6, 34);
}

void frpr::AplicaGeometriaPlanta()
{
    // Does nothing while the plan is hidden, so geometry is computed only for a visible viewer.
    if (janela_->isHidden()) return;
    EntradaGeometriaPlanta e;
    e.larguraImagem = VistaPlanta.LarguraImagemFundo;
    e.alturaImagem = VistaPlanta.AlturaImagemFundo;
    e.alturaImagemBase = VistaPlanta.AlturaImagemBase;
    e.larguraMax = VistaPlanta.LarguraMaxJanela;
    e.alturaMax = VistaPlanta.AlturaMaxJanela;
    e.valorBarraH = hscrolljan_->value();
    e.valorBarraV = vscrolljan_->value();
    e.modoPan = VistaPlanta.ModoPan != 0;
    e.fatorZoomAtual = FatorZoom;
    const GeometriaPlanta g = CalculaGeometriaPlanta(e);
    // The computed factor is written back, so FatorZoom follows whatever refit
    // CalculaGeometriaPlanta chose.
    FatorZoom = g.fatorZoom;
    janela_->DefinePicBase(g.esquerda, g.topo, g.largura, g.altura);
    janela_->DefineTamanhoTwips(g.larguraJanela, g.alturaJanela);
    hscrolljan_->setVisible(g.barraHVisivel);
    vscrolljan_->setVisible(g.barraVVisivel);
    // Must come after DefinePicBase and DefineTamanhoTwips, because the bars are placed against
    // the viewer's new size.
    PosicionaBarrasRolagem();
    PedeRedesenho();
}

void AjustaPlantaAImagem(int16_t esticar)
{
    frpr* janela = FormPrincipal;
    if (!janela || !janela->PlantaVisivel()) return;
    // The stretch flag changes only when a background image file is set. The geometry is
    // recomputed either way.
    if (!ArquivoImagemFundo.empty()) VistaPlanta.ImagemEsticada = esticar ? -1 : 0;
    janela->AplicaGeometriaPlanta();
}

// The bars sit against the viewer's right and bottom edges, so this has to run again whenever the
// viewer is moved or resized.
void frpr::PosicionaBarrasRolagem()
{
    vscrolljan_->setGeometry(janela_->x() + janela_->width(), janela_->y(), vscrolljan_->sizeHint().width(),
                             janela_->height());
    hscrolljan_->setGeometry(janela_->x(), janela_->y() + janela_->height(), janela_->width(),
                             hscrolljan_->sizeHint().height());
}

void frpr::RolaPlantaHorizontal()
{
    // In pan mode the bars do not move the picture; only the redraw is requested.
    if (!VistaPlanta.ModoPan) {
        janela_->MovePicBase(PosicaoPelaBarra(janela_->LarguraPicBase(), janela_->width() * double(TwipsPorPixel),
                                              hscrolljan_->value()),
                             janela_->TopoPicBase());
    }
    PedeRedesenho();
}

void frpr::RolaPlantaVertical()
{
    if (!VistaPlanta.ModoPan) {
        janela_->MovePicBase(janela_->EsquerdaPicBase(),
                             PosicaoPelaBarra(janela_->AlturaPicBase(), janela_->height() * double(TwipsPorPixel),
                                              vscrolljan_->value()));
    }
    PedeRedesenho();
}

// Panel 8 is the distance panel, which starts as "Dist:".
void frpr::resetlabdist() { paineis_[8]->setText(QStringLiteral("Dist: - ")); }

void frpr::ShowProgressInStatusBar(bool mostra)
{
    // The bar is reset to 0 before it is shown, so a previous run's value never appears.
    if (mostra) progressBar1_->setValue(0);
    painel4_->setCurrentIndex(mostra ? 1 : 0);
}

void frpr::AtualizaMenuRecentes()
{
    bool algum = false;
    // An empty path hides its entry. The mnarqlin4 separator shows only if at least one path is
    // set.
    for (int n = 1; n <= NumArquivosRecentes; ++n) {
        QAction* a = Acao(QStringLiteral("mnarqlast%1").arg(n));
        const std::string& caminho = ArquivosRecentes[n - 1];
        // For example, entry 2 with path "a.rd" reads "&2. a.rd", where the digit is its access
        // key.
        a->setText(QStringLiteral("&%1. ").arg(n) + QString::fromStdString(caminho));
        a->setVisible(!caminho.empty());
        algum = algum || !caminho.empty();
    }
    Acao(QStringLiteral("mnarqlin4"))->setVisible(algum);
}

void frpr::DefineTitulo(const std::string& titulo) { setWindowTitle(QString::fromStdString(titulo)); }

void frpr::HabilitaControleMenu(std::string_view controle, bool ligado)
{
    // An unknown name is ignored.
    if (QAction* a = Acao(QString::fromUtf8(controle.data(), static_cast<qsizetype>(controle.size()))))
        a->setEnabled(ligado);
}

void frpr::HabilitaBotao(int indice, bool ligado)
{
    // The placeholder and the separators are never enabled or disabled through this function.
    if (QAction* a = Botao(indice); a && indice != 4 && !EhSeparador(indice)) a->setEnabled(ligado);
}

bool frpr::BotaoHabilitado(int indice) const
{
    const QAction* a = Botao(indice);
    return a && a->isEnabled();
}

void frpr::MostraGradePlanilha(bool visivel) { planTrechoNo_->setVisible(visivel); }

void frpr::MostraPainelPlanilhas(bool visivel)
{
    pnbaseplan_->setVisible(visivel);
    if (visivel) pnbaseplan_->raise();
}

void frpr::DefineAbasPlanilhas(const std::array<std::string, 6>& titulos)
{
    while (sstab1_->count() > 0) sstab1_->removeTab(0);
    for (const auto& t : titulos) sstab1_->addTab(QString::fromStdString(t));
}

bool frpr::PlantaVisivel() const { return !janela_->isHidden(); }

void frpr::MostraPlanta()
{
    HabilitaMenu("mnzoom", true);
    HabilitaMenu("mnzoomjan", true);
    janela_->setEnabled(true);
    janela_->show();
    // A bar appears only when the picture exceeds the viewport by more than one twip, which
    // tolerates rounding.
    vscrolljan_->setVisible(janela_->AlturaPicBase() > VistaPlanta.AlturaMaxJanela + 1.0);
    hscrolljan_->setVisible(janela_->LarguraPicBase() > VistaPlanta.LarguraMaxJanela + 1.0);
    pnbaseplan_->hide();
}

void frpr::SaiDoTracado()
{
    resetlabdist();
    for (const char* nome : {"mnTreErase", "mnTreOffset", "mnTreMark", "mnTreDivide"}) HabilitaMenu(nome, false);
}

void frpr::DefineTextoStatus(int painel, const std::string& texto)
{
    if (QLabel* p = Painel(painel)) p->setText(QString::fromStdString(texto));
}

void frpr::LimpaPlanta()
{
    janela_->Limpa();
    janela_->Atualiza();
}

QTimer* frpr::Timer(TimerJanela timer)
{
    switch (timer) {
    case TimerJanela::DrawTimer: return &drawTimer_;
    case TimerJanela::Timerd: return &timerd_;
    case TimerJanela::Timerg: return &timerg_;
    }
    // Reached only by a value outside the enumerators, which falls back to the draw timer.
    return &drawTimer_;
}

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
    // Records only the top of the override-cursor stack, or the fact that the stack is empty.
    cursorGuardado_ = c ? std::optional<QCursor>(*c) : std::nullopt;
}

void frpr::RestauraCursor()
{
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (cursorGuardado_) QGuiApplication::setOverrideCursor(*cursorGuardado_);
}

void frpr::MostraJanelaCalculo()
{
    // A hook that is set takes precedence over the default dialog.
    if (AbreJanelaCalculo) AbreJanelaCalculo();
    else ::MostraJanelaCalculo();
}

void frpr::MostraDialogoDefinicoesGerais()
{
    if (AbreDefinicoesGerais) AbreDefinicoesGerais();
    else MostraFormDefGerais();
}

void frpr::closeEvent(QCloseEvent* evento)
{
    // Closing is refused only when exit has not been authorized, a PodeSair hook is set, and that
    // hook answers false. With no hook, the window always closes.
    if (!SaidaAutorizada && PodeSair && !PodeSair()) {
        evento->ignore();
        return;
    }
    evento->accept();
}

void frpr::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    PosicionaBarrasRolagem();
}

void frpr::TrataEsc()
{
    // When both modes are set, the zoom window is the one cancelled. Leaving pan mode also drops
    // its start point and clears panel 4.
    if (VistaPlanta.ModoJanelaZoom || VistaPlanta.ModoPan) {
        if (VistaPlanta.ModoJanelaZoom) {
            VistaPlanta.ModoJanelaZoom = 0;
        } else {
            VistaPlanta.ModoPan = 0;
            VistaPlanta.PanPontoInicial = 0;
            paineis_[4]->clear();
        }
        // Menus are re-enabled and the cursor stack is emptied, which undoes what the zoom and pan
        // commands set while waiting for clicks.
        for (const char* nome : {"mnzoom", "mnzoomjan", "mnzoompan"}) HabilitaMenu(nome, true);
        janela_->unsetCursor();
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    } else if (RioEmAndamento() && janela_->AoPressionar) {
        // As a right click at the origin, which ends the river.
        janela_->AoPressionar(2, 0, 0, 0);
    }
}

bool frpr::eventFilter(QObject* objeto, QEvent* evento)
{
    // Back from a modal dialog: what the dialog covered is drawn again.
    if (objeto == this && evento->type() == QEvent::WindowActivate) {
        // Returns false so that activation goes on as usual.
        if (PlantaVisivel()) PedeRedesenho();
        return false;
    }
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(objeto);
        // Once per key press: only the widget that receives it, in this window.
        QWidget* foco = QApplication::focusWidget();
        // The application filter sees the key at every widget it passes through. Accepting it only
        // at the focus widget, or at this window when nothing has focus, runs TrataEsc once per
        // press.
        if (w && w->window() == this && (w == foco || (!foco && w == this))) TrataEsc();
        return false;
    }
    // Past this point only mouse releases are handled.
    if (evento->type() != QEvent::MouseButtonRelease) return QMainWindow::eventFilter(objeto, evento);
    if (objeto == logo_) {
        ExecutaComando(QStringLiteral("mnCred"));
        // The click on the logo is consumed after the credits command runs.
        return true;
    }
    // The three elevation-mode panels run their menu commands while enabled.
    static const char* const comandos[] = {"mnoposnap", "mnopnearest", "mnopinterp"};
    for (int i = 1; i <= 3; ++i) {
        // A disabled panel lets the click pass through to the base filter.
        if (objeto == paineis_[i] && paineis_[i]->isEnabled()) {
            ExecutaComando(QString::fromUtf8(comandos[i - 1]));
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

bool frpr::MenuHabilitado(std::string_view controle) const
{
    QAction* a = Acao(QString::fromUtf8(controle.data(), static_cast<qsizetype>(controle.size())));
    // Unlike isEnabled, this also respects any disabled menu that encloses the action.
    return a && MenuDaAcaoHabilitado(a);
}

bool frpr::MenuMarcado(std::string_view controle) const
{
    const QAction* a = Acao(QString::fromUtf8(controle.data(), static_cast<qsizetype>(controle.size())));
    return a && a->isChecked();
}
