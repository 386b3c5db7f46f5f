#pragma once
// What the application state needs of the main window: menu entries and
// toolbar buttons, the sheet panel, the plan, the status bar, the timers and
// the run window. The window implements it; tests use a recording fake.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class TimerJanela { DrawTimer, Timerd, Timerg, Timer1 };  // Timer1: progress of a DXF reading

// Mouse pointers of the plan: the arrow, cross-hair, hourglass, no-drop, the
// pan hand and the arrows with N (node) and R (reach) of the hover.
enum class CursorPlanta { Seta, Cruz, Ampulheta, Proibido, Pan, SetaNo, SetaRio };

// The plan picture under its viewport, twips (left and top 0 or negative
// when scrolled).
struct TipoGeometriaVisor {
    double Esquerda = 0, Topo = 0, Largura = 0, Altura = 0;
    double LarguraJanela = 0, AlturaJanela = 0;
};

class JanelaPrincipal {
public:
    virtual ~JanelaPrincipal() = default;

    // A menu control by its name as the window names it ("mnarqSalvaDXF").
    virtual void HabilitaControleMenu(std::string_view controle, bool ligado) = 0;
    // Toolbar buttons 1 to 27.
    virtual void HabilitaBotao(int indice, bool ligado) = 0;
    virtual bool BotaoHabilitado(int indice) const = 0;

    virtual void MostraGradePlanilha(bool visivel) = 0;    // the sheet grid PlanTrechoNo
    virtual void MostraPainelPlanilhas(bool visivel) = 0;  // the sheet panel pnbaseplan
    virtual void EscondeListaOpcoes() = 0;                 // the sheet cell's pick list
    virtual void DefineAbasPlanilhas(const std::array<std::string, 6>& titulos) = 0;
    virtual bool PlantaVisivel() const = 0;                // the plan window janela
    virtual void MostraPlanta() = 0;                       // the plan window in front, nothing else
    // The sheets' own fill of the panel (tabs, the tab last shown), which the
    // view owner asks for; the window reaches the sheets.
    virtual void PreenchePlanilhas() {}
    virtual void SaiDoTracado() = 0;                       // leaves the plan's editing state
    virtual void DefineTextoStatus(int painel, const std::string& texto) = 0;

    virtual void LimpaPlanta() = 0;                        // clears the plan picture
    virtual bool TimerAtivo(TimerJanela timer) const = 0;
    virtual void IniciaTimer(TimerJanela timer) = 0;
    virtual void ParaTimer(TimerJanela timer) = 0;
    virtual void GuardaCursor() = 0;
    virtual void RestauraCursor() = 0;

    virtual void MostraJanelaCalculo() = 0;                // the run window, modal
    // A menu entry by its control name (the mode toolbar by its own): enabled
    // (with its menus), ticked.
    virtual bool MenuHabilitado(std::string_view) const { return false; }
    virtual bool MenuMarcado(std::string_view) const { return false; }
    virtual void MostraDialogoDefinicoesGerais() = 0;      // centred, modal

    virtual void DefineTitulo(const std::string& titulo) = 0;       // window caption
    virtual void AjustaPlantaAImagem(int16_t esticar) = 0;          // fits the plan picture and viewport
    virtual void RolaPlantaAoInicio() = 0;                          // both scroll bars to their minimum
    virtual void HabilitaPainelStatus(int painel, bool ligado) = 0;
    virtual void LevantaPainelStatus(int painel) = 0;               // raised frame
    virtual void AfundaPainelStatus(int) {}                         // inset frame
    virtual void MostraProgressoNoStatus(bool) {}                   // progress bar in place of panel 4
    virtual void LimpaDistancia() = 0;                              // panel 8 back to "Dist: - "
    virtual void AtualizaMenuRecentes() = 0;                        // the File menu's recent files
    virtual void MostraModo(int16_t modo) = 0;                      // the mode toolbar shows `modo` pressed

    // The plan under its viewport and its scroll bars (0..100), which always
    // show where the plan is: a value set moves the plan, and a plan moved
    // (by pan) puts the bars where it now is.
    virtual TipoGeometriaVisor GeometriaVisor() const { return {}; }
    virtual void MovePicBase(double /*esquerda*/, double /*topo*/) {}
    virtual int ValorBarraRolagem(bool /*horizontal*/) const { return 0; }
    virtual void DefineValorBarraRolagem(bool /*horizontal*/, int /*valor*/) {}
    // The screen's pointer (the arrow gives the plan's own back) and the
    // plan's own pointer.
    virtual void DefineCursorTela(CursorPlanta) {}
    virtual void DefineCursorPlanta(CursorPlanta) {}
    // Shows on screen what was drawn on the plan surface.
    virtual void AtualizaPlanta() {}
};

// The screen's hourglass for as long as the guard lives, and the arrow (the
// plan's own pointer) again however the work ends. Guards nest: the
// hourglass stays until the outermost one ends.
class AmpulhetaNaTela {
public:
    AmpulhetaNaTela();
    ~AmpulhetaNaTela();
    AmpulhetaNaTela(const AmpulhetaNaTela&) = delete;
    AmpulhetaNaTela& operator=(const AmpulhetaNaTela&) = delete;
};

// The program installs its main window once it exists. Until then a silent
// stand-in answers: nothing enabled, the plan visible, no timer running.
void InstalaJanelaPrincipal(JanelaPrincipal* janela);
JanelaPrincipal& Janela();
