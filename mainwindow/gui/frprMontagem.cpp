// Building the main window's controls: toolbars, plan area, status bar.

#include "mainwindow/gui/frpr.h"

#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <cmath>

namespace {

// One main-toolbar place: the button's key, the text used as both tooltip and label, and the menu
// entry whose command it runs.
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


// Texts of status panels by index i - 1; MontaStatus uses the first eight, and the ninth panel
// gets its text from AdicionaPainelStatus.
const char* TextosStatus[NumPaineisStatus] = {"C+C", "PRX", "INT", "", "E: ", "N: ", "Z:", "Dist:", ""};
// Minimum panel widths in twips, turned to pixels by Pixels; the ninth width is not read by
// MontaStatus.
const int LargurasStatus_tw[NumPaineisStatus] = {375, 375, 375, 4585, 1245, 1245, 1060, 1440, 0};

// Rounds to the nearest pixel: 1440 twips at 15 twips per pixel give 96 pixels.
int Pixels(double tw) { return static_cast<int>(std::lround(tw / TwipsPorPixel)); }

} // namespace

bool frpr::EhSeparadorBarra(int indice)
{
    // These places hold empty entries in BotoesBarra, so they carry no key, tooltip or command.
    return indice == 8 || indice == 11 || indice == 16 || indice == 20 || indice == 25;
}

QString frpr::ComandoDoBotao(int indice)
{
    // The mirrored entry name for 1..27, empty for separators, placeholder 4 and button 5; an
    // empty string outside that range.
    return indice >= 1 && indice <= 27 ? QString::fromUtf8(BotoesBarra[indice].comando) : QString();
}

void frpr::MontaBarras()
{
    // Adds the logo bar, the mode bar and the main bar in that order, so they line up in the top
    // toolbar area in that order.
    barraLogo_ = addToolBar(QStringLiteral("Logo"));
    barraLogo_->setObjectName(QStringLiteral("BarraLogo"));
    barraLogo_->setMovable(false);
    logo_ = new QLabel(barraLogo_);
    logo_->setObjectName(QStringLiteral("Picture1"));
    logo_->setCursor(Qt::PointingHandCursor);
    // The logo's button release reaches eventFilter, which runs the credits command and consumes
    // it.
    logo_->installEventFilter(this);
    barraLogo_->addWidget(logo_);

    toolbarPylse_ = addToolBar(QStringLiteral("ToolbarPylse"));
    toolbarPylse_->setObjectName(QStringLiteral("ToolbarPylse"));
    toolbarPylse_->setMovable(false);
    // The mode bar starts hidden.
    toolbarPylse_->setVisible(false);
    grupoModo_ = new QActionGroup(this);
    for (int i = 1; i <= 4; ++i) {
        // Place 3 is a separator but is still named and stored, so BotaoModo(3) returns it.
        QAction* a = (i == 3) ? toolbarPylse_->addSeparator() : toolbarPylse_->addAction(QString());
        a->setObjectName(QStringLiteral("ToolbarPylse%1").arg(i));
        botoesModo_[i] = a;
        if (i == 3) continue;
        // The key names the command; whatever the path decided, the buttons show the mode in force.
        connect(a, &QAction::triggered, this, [this, a](bool) {
            // The command name comes from the action's data; with no command found nothing runs,
            // yet MostraModo still checks the button of the current ModoTrabalho.
            if (const auto comando = ComandoDoNome(a->data().toString().toStdString())) ExecutaComando(*comando);
            MostraModo(ModoTrabalho);
        });
    }

    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("Toolbar"));
    toolbar_->setMovable(false);
    // Every place, separators included, is stored in botoes_, so Botao(i) and the object name
    // "Toolbar" + i always refer to place i.
    for (int i = 1; i <= 27; ++i) {
        const auto& b = BotoesBarra[i];
        QAction* a = EhSeparadorBarra(i) ? toolbar_->addSeparator() : toolbar_->addAction(QString());
        a->setObjectName(QStringLiteral("Toolbar%1").arg(i));
        botoes_[i] = a;
        // Separators and placeholder 4 get no key, tooltip, text or handler.
        if (EhSeparadorBarra(i) || i == 4) continue;
        a->setData(QString::fromUtf8(b.chave));
        a->setToolTip(QString::fromUtf8(b.dica));
        a->setText(QString::fromUtf8(b.dica));
        // A button whose entry name maps to no command gets no handler and does nothing when
        // clicked.
        if (const auto comando = ComandoDoNome(b.comando))
            connect(a, &QAction::triggered, this, [c = *comando] { ExecutaComando(c); });
    }
    // The placeholder keeps its place but shows nothing and takes no clicks.
    botoes_[4]->setEnabled(false);
}

void frpr::MontaAreaCentral()
{
    // area_ becomes the central widget and parents the viewport, both scroll bars and the sheet
    // panel.
    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("AreaPlanta"));
    setCentralWidget(area_);
    janela_ = new VisorPlanta(area_);
    janela_->move(2, 2);
    // The viewport starts hidden until MostraPlanta shows it.
    janela_->hide();
    janela_->AoPrecisarRedesenho = [this] { PedeRedesenho(); };
    // Until the editor takes them, the plan's mouse events serve the view:
    // pan, zoom window, coordinates and hover.
    janela_->AoPressionar = [](int botao, int shift, float x, float y) { MouseDownVista(botao, shift, x, y); };
    janela_->AoMover = [](int, int, float x, float y) { MouseMoveVista(x, y); };
    janela_->AoSoltar = [](int, int, float, float) { MouseUpVista(); };
    hscrolljan_ = new QScrollBar(Qt::Horizontal, area_);
    hscrolljan_->setObjectName(QStringLiteral("hscrolljan"));
    vscrolljan_ = new QScrollBar(Qt::Vertical, area_);
    vscrolljan_->setObjectName(QStringLiteral("vscrolljan"));
    for (QScrollBar* b : {hscrolljan_, vscrolljan_}) {
        // Both bars start over 0..100 and hidden; MostraPlanta shows each one only when the
        // picture outgrows the viewport.
        b->setRange(0, 100);
        b->hide();
    }
    hscrolljan_->setPageStep(1);
    vscrolljan_->setPageStep(25);
    // valueChanged also fires on setValue from code, so RolaPlantaAoInicio and
    // DefineValorBarraRolagem scroll the plan as well.
    connect(hscrolljan_, &QScrollBar::valueChanged, this, [this] { RolaPlantaHorizontal(); });
    connect(vscrolljan_, &QScrollBar::valueChanged, this, [this] { RolaPlantaVertical(); });

    pnbaseplan_ = new QWidget(area_);
    pnbaseplan_->setObjectName(QStringLiteral("pnbaseplan"));
    // Auto-fill paints the panel's background, so once raised it hides the viewport under it.
    pnbaseplan_->setAutoFillBackground(true);
    pnbaseplan_->hide();
    planTrechoNo_ = new QWidget(pnbaseplan_);
    planTrechoNo_->setObjectName(QStringLiteral("PlanTrechoNo"));
    // The grid starts hidden; MostraGradePlanilha shows it.
    planTrechoNo_->hide();
    sstab1_ = new QTabBar(pnbaseplan_);
    sstab1_->setObjectName(QStringLiteral("SSTab1"));
}

void frpr::MontaStatus()
{
    QStatusBar* barra = statusBar();
    barra->setObjectName(QStringLiteral("sbStatusBar"));
    barra->setSizeGripEnabled(false);
    // Panels 1..8 are built here and stored in paineis_[1..8] with a sunken panel frame; panel 9
    // comes later through AdicionaPainelStatus.
    for (int i = 1; i <= 8; ++i) {
        auto* p = new QLabel(QString::fromUtf8(TextosStatus[i - 1]));
        p->setObjectName(QStringLiteral("Painel%1").arg(i));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        p->setMinimumWidth(Pixels(LargurasStatus_tw[i - 1]));
        paineis_[i] = p;
        // Panels 1..3 are centred and filtered so that a click on them reaches eventFilter and
        // runs their command.
        if (i <= 3) {
            p->setAlignment(Qt::AlignCenter);
            p->installEventFilter(this);
        }
        // Panel 4 shares a stack with the progress bar, label on page 0 and bar on page 1, as
        // ShowProgressInStatusBar switches them; stretch 1 gives it the spare width.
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

QLabel* frpr::AdicionaPainelStatus(const QString& texto)
{
    auto* p = new QLabel(texto);
    p->setObjectName(QStringLiteral("Painel9"));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(p);
    // Stored so that Painel(9) and the status calls reach the new panel.
    paineis_[9] = p;
    return p;
}

