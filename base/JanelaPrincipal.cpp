/*
 * Hands out the main window through Janela(): the one given to InstalaJanelaPrincipal or, while
 * none is given, a file-local window whose calls do nothing. AmpulhetaNaTela guards share one
 * counter, so only the outermost guard changes the screen's pointer.
 */
#include "base/JanelaPrincipal.h"

namespace {

// Overrides only the pure members; the rest keep the base defaults, such as MenuHabilitado
// answering false and GeometriaVisor an empty geometry.
class JanelaSilenciosa final : public JanelaPrincipal {
public:
    void HabilitaControleMenu(std::string_view, bool) override {}
    void HabilitaBotao(int, bool) override {}
    bool BotaoHabilitado(int) const override { return false; }
    void MostraGradePlanilha(bool) override {}
    void MostraPainelPlanilhas(bool) override {}
    void EscondeListaOpcoes() override {}
    void DefineAbasPlanilhas(const std::array<std::string, 6>&) override {}
    bool PlantaVisivel() const override { return true; }
    void MostraPlanta() override {}
    void SaiDoTracado() override {}
    void DefineTextoStatus(int, const std::string&) override {}
    void LimpaPlanta() override {}
    bool TimerAtivo(TimerJanela) const override { return false; }
    void IniciaTimer(TimerJanela) override {}
    void ParaTimer(TimerJanela) override {}
    void GuardaCursor() override {}
    void RestauraCursor() override {}
    void MostraJanelaCalculo() override {}
    void MostraDialogoDefinicoesGerais() override {}
    void DefineTitulo(const std::string&) override {}
    void AjustaPlantaAImagem(int16_t) override {}
    void RolaPlantaAoInicio() override {}
    void HabilitaPainelStatus(int, bool) override {}
    void LevantaPainelStatus(int) override {}
    void LimpaDistancia() override {}
    void AtualizaMenuRecentes() override {}
    void MostraModo(int16_t) override {}
};

JanelaSilenciosa silenciosa;
// Not owned here: an installed window must outlive its installation, and installing nullptr brings
// back the silent one.
JanelaPrincipal* instalada = nullptr;
int ampulhetas = 0;  // guards alive

} // namespace

void InstalaJanelaPrincipal(JanelaPrincipal* janela) { instalada = janela; }

JanelaPrincipal& Janela() { return instalada ? *instalada : silenciosa; }

AmpulhetaNaTela::AmpulhetaNaTela()
{
    // Post-increment: only a guard that finds 0 sets the hourglass; a nested one (1 to 2) does
    // nothing.
    if (ampulhetas++ == 0) Janela().DefineCursorTela(CursorPlanta::Ampulheta);
}

AmpulhetaNaTela::~AmpulhetaNaTela()
{
    // The arrow returns only when the count reaches 0, on whichever window is installed at that
    // moment.
    if (--ampulhetas == 0) Janela().DefineCursorTela(CursorPlanta::Seta);
}
