#include "base/VistaJanela.h"

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"

namespace {

VistaJanela vistaAtual = VistaJanela::Planta;

// The sheets out of sight: nothing of them answers edits or commands.
void EscondePlanilhas(JanelaPrincipal& janela)
{
    janela.EscondeListaOpcoes();
    janela.MostraPainelPlanilhas(false);
    janela.MostraGradePlanilha(false);
    LimpaComandoPlanta();
    // A find goes on only in the sheet it was made in.
    LocalizarProximaPossivel = false;
}

} // namespace

VistaJanela VistaEmExibicao() { return vistaAtual; }

void MostraVista(VistaJanela vista)
{
    JanelaPrincipal& janela = Janela();
    switch (vista) {
    case VistaJanela::Planta:
        EmCalculo = 0;
        EscondePlanilhas(janela);
        vistaAtual = vista;
        AtualizaMenus();
        janela.MostraPlanta();
        break;
    case VistaJanela::Planilha:
        // The zoom window and pan are the plan's: they do not wait behind another view.
        EncerraModosVista();
        EmCalculo = 0;
        vistaAtual = vista;
        janela.PreenchePlanilhas();
        AtualizaMenus();
        break;
    case VistaJanela::Calculo:
        EncerraModosVista();
        janela.SaiDoTracado();
        EscondePlanilhas(janela);
        vistaAtual = vista;
        EmCalculo = -1;
        AtualizaMenus();
        break;
    }
}
