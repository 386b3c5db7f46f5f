#pragma once
// The main window `frpr`: menus, the main and mode toolbars, the plan
// viewport with its scroll bars, the sheet panel over it, the status bar and
// the timers. It implements what the application state needs of it
// (JanelaPrincipal) and hands menu and toolbar commands to the program's
// command executor by their typed id.

#include "base/JanelaPrincipal.h"

#include <QCursor>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollBar;
class QStackedWidget;
class QTabBar;
class QToolBar;
class VisorPlanta;

inline constexpr int NumPaineisStatus = 9;

class frpr final : public QMainWindow, public JanelaPrincipal {
    Q_OBJECT
public:
    explicit frpr(QWidget* pai = nullptr);
    ~frpr() override;

    // The load: locale symbols and their checks, the drawing defaults, the
    // recent files, the sheet tabs, the size and the largest viewport.
    // False when the locale is inconsistent: the program must end.
    bool Carrega();

    // Controls by name (case ignored): menu entries, menus (their title
    // action) and submenus. Nothing for an unknown name.
    QAction* Acao(const QString& nome) const;
    QAction* Botao(int indice) const;        // main toolbar, 1..27
    QAction* BotaoModo(int indice) const;    // mode toolbar, 1..4
    QLabel* Painel(int indice) const;        // status bar, 1..9 (9 once added)
    QToolBar* BarraPrincipal() const { return toolbar_; }
    QToolBar* BarraModo() const { return toolbarPylse_; }
    QLabel* Logo() const { return logo_; }
    VisorPlanta* Planta() const { return janela_; }
    QScrollBar* BarraH() const { return hscrolljan_; }
    QScrollBar* BarraV() const { return vscrolljan_; }
    QTimer& DrawTimer() { return drawTimer_; }
    // Progress of a DXF reading: Timer1 shows `FracaoLeituraDXF` (0..1) in the
    // progress bar while it runs.
    QTimer& Timer1() { return timer1_; }
    const QTimer& TimerSeta() const { return timerSeta_; }

    // Adds the ninth status panel (return period).
    QLabel* AdicionaPainelStatus(const QString& texto);

    // A toolbar button runs the command of the menu entry it mirrors.
    // Entries and buttons of commands the installed executor does not carry
    // are switched off, and stay off whatever the menu transitions ask.
    void DesabilitaComandosAusentes();
    // The key of a main-toolbar button ("ID_NEW") -> its entry's control name.
    static QString ComandoDoBotao(int indice);
    // Places 8, 11, 16, 20 and 25 of the main toolbar are separators.
    static bool EhSeparadorBarra(int indice);

    // Set once the may-exit check said yes: the closing that follows asks nothing.
    bool SaidaAutorizada = false;

    // Applies the fit of the plan picture and viewport (AjustaPlantaAImagem).
    void AplicaGeometriaPlanta();
    // Follows a scroll bar (RolaPlantaHorizontal / RolaPlantaVertical).
    void RolaPlantaHorizontal();
    void RolaPlantaVertical();
    // Puts the bars where the plan is, without moving it again.
    void MostraPosicaoNasBarras();
    // Picture twips of the largest viewport, from the present window geometry.
    void CalculaJanelaMaxima();
    // The window took another size: the largest viewport follows it, and the
    // viewport, its bars and the menus follow that, the plan kept in place
    // and at its zoom.
    void SegueTamanhoDaJanela();
    // The Esc key anywhere in the window: ends the zoom window, else pan mode,
    // else the river being drawn. The key goes on to the focused control.
    void TrataEsc();
    // Status panel 8 back to "Dist: - ".
    void resetlabdist();
    // Progress bar over status panel 4.
    void ShowProgressInStatusBar(bool mostra);
    // The sheets' own fill of the panel, which PreenchePlanilhas runs: the
    // sheets stand above the window, so the program hands it in when it puts
    // their panel in place. Until then the panel is left as it is.
    void DefinePreenchimentoPlanilhas(std::function<void()> preenche);

    // JanelaPrincipal
    void HabilitaControleMenu(std::string_view controle, bool ligado) override;
    void HabilitaBotao(int indice, bool ligado) override;
    bool BotaoHabilitado(int indice) const override;
    void MostraGradePlanilha(bool visivel) override;
    void MostraPainelPlanilhas(bool visivel) override;
    void EscondeListaOpcoes() override {}
    void DefineAbasPlanilhas(const std::array<std::string, 6>& titulos) override;
    bool PlantaVisivel() const override;
    void MostraPlanta() override;
    void PreenchePlanilhas() override;
    void SaiDoTracado() override;
    void DefineTextoStatus(int painel, const std::string& texto) override;
    void LimpaPlanta() override;
    bool TimerAtivo(TimerJanela timer) const override;
    void IniciaTimer(TimerJanela timer) override;
    void ParaTimer(TimerJanela timer) override;
    void GuardaCursor() override;
    void RestauraCursor() override;
    void MostraJanelaCalculo() override;
    void MostraDialogoDefinicoesGerais() override;
    bool MenuHabilitado(std::string_view controle) const override;
    bool MenuMarcado(std::string_view controle) const override;
    void DefineTitulo(const std::string& titulo) override;
    void AjustaPlantaAImagem(int16_t esticar) override;
    void RolaPlantaAoInicio() override;
    void HabilitaPainelStatus(int painel, bool ligado) override;
    void LevantaPainelStatus(int painel) override;
    void AfundaPainelStatus(int painel) override;
    void MostraProgressoNoStatus(bool mostra) override { ShowProgressInStatusBar(mostra); }
    void LimpaDistancia() override { resetlabdist(); }
    void AtualizaMenuRecentes() override;
    void MostraModo(int16_t modo) override;
    TipoGeometriaVisor GeometriaVisor() const override;
    void MovePicBase(double esquerda, double topo) override;
    int ValorBarraRolagem(bool horizontal) const override;
    void DefineValorBarraRolagem(bool horizontal, int valor) override;
    void DefineCursorTela(CursorPlanta cursor) override;
    void DefineCursorPlanta(CursorPlanta cursor) override;
    void AtualizaPlanta() override;
    // The plan's own pointer, as last set.
    CursorPlanta CursorDaPlanta() const { return cursorPlanta_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QSize tamanhoMedido_;  // the window's size the largest viewport was worked out from
    QMenu* menuZoom_ = nullptr;
    bool menuZoomAberto_ = false;
    CursorPlanta cursorPlanta_ = CursorPlanta::Seta;
    void MontaBarras();
    void MontaAreaCentral();
    void MontaStatus();
    void PosicionaBarrasRolagem();
    void PedeRedesenho();
    void ExecutaPassoRedesenho();
    bool MenuDaAcaoHabilitado(QAction* acao) const;
    // The mode toolbar, a scroll bar or the logo by its control name; none for another name.
    QWidget* ControleSemAcao(std::string_view controle) const;
    QTimer* Timer(TimerJanela timer);
    const QTimer* Timer(TimerJanela timer) const;

    std::map<QString, QAction*> acoes_;       // upper-cased control name -> action
    std::array<QAction*, 28> botoes_{};       // main toolbar, [1..27]
    std::array<QAction*, 5> botoesModo_{};    // mode toolbar, [1..4]
    std::array<QLabel*, NumPaineisStatus + 1> paineis_{};
    QActionGroup* grupoModo_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QToolBar* toolbarPylse_ = nullptr;
    QToolBar* barraLogo_ = nullptr;
    QLabel* logo_ = nullptr;
    QWidget* area_ = nullptr;
    VisorPlanta* janela_ = nullptr;
    QScrollBar* hscrolljan_ = nullptr;
    QScrollBar* vscrolljan_ = nullptr;
    QWidget* pnbaseplan_ = nullptr;
    QWidget* planTrechoNo_ = nullptr;
    QTabBar* sstab1_ = nullptr;
    QStackedWidget* painel4_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;
    QTimer drawTimer_;
    QTimer timer1_;
    QTimer timerP1P2_;
    QTimer timerd_;
    QTimer timerg_;
    QTimer timerSeta_;
    std::function<void()> preenchePlanilhas_;  // the sheets' fill, handed in by the program
    std::optional<QCursor> cursorGuardado_;  // the screen pointer kept by GuardaCursor; none for the default
};

// Fits the plan picture and viewport to the background-image control; with a
// background image, `esticar` scales the picture to the control.
void AjustaPlantaAImagem(int16_t esticar);

// The one main window, while it exists.
inline frpr* FormPrincipal = nullptr;

// The pointer shown for each of the plan's pointers (the hover's node and
// river pointers are an arrow with a black N or R).
QCursor CursorDe(CursorPlanta cursor);
