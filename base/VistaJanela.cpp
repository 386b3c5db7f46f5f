#include "base/VistaJanela.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"

namespace {

using N = Menu;

VistaJanela vistaAtual = VistaJanela::Planta;

// The sheets out of sight: nothing of them answers edits or commands.
void EscondePlanilhas(JanelaPrincipal& janela)
{
    janela.EscondeListaOpcoes();
    janela.MostraPainelPlanilhas(false);
    janela.MostraGradePlanilha(false);
    LimpaComandoPlanta();
}

void MenusDaPlanta()
{
    for (const N m : {N::mnoptr, N::mnzoom, N::mnzoomsem, N::mnzoomjan, N::mnzoomredraw}) HabilitaMenu(m, true);
    for (const N m : {N::mntracado, N::mnarqSalvaXLS, N::mnarqVisualizar, N::mnopLocprox}) HabilitaMenu(m, false);
    HabilitaMenu(N::mnarqSalvaDXF, ResultadosCarregados != 0);
    // The plan prints when it holds reaches, a picture or a drawing.
    const bool desenho = TemDXFTopografia || TemDXFRuas || TemDXFPontosCotados;
    HabilitaMenu(N::mnarqImpimir, NumBacias >= 1 || !ArquivoImagemFundo.empty() || desenho);
    if (NumNos >= 1) {
        HabilitaMenu(N::mnplan, true);
        HabilitaMenu(N::mndimen, true);
    }
}

void MenusDaPlanilha()
{
    for (const N m : {N::mnzoomsem, N::mnzoomjan, N::mnzoomredraw, N::mnzoompan, N::mnzoom, N::mnoptr, N::mnplan,
                      N::mnarqSalvaDXF})
        HabilitaMenu(m, false);
    for (const N m : {N::mnarqImpimir, N::mnarqVisualizar, N::mnarqSalvaXLS, N::mndimen, N::mntracado})
        HabilitaMenu(m, true);
}

void MenusDoCalculo()
{
    for (const N m : {N::mntracado, N::mnplan, N::mndimen, N::mnarqVisualizar, N::mnarqSalvaXLS}) HabilitaMenu(m, false);
    for (const N m : {N::mnoptr, N::mnarqImpimir, N::mnzoom, N::mnzoomjan, N::mnzoomredraw}) HabilitaMenu(m, true);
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
        MenusDaPlanta();
        janela.MostraPlanta();
        break;
    case VistaJanela::Planilha:
        EmCalculo = 0;
        vistaAtual = vista;
        janela.PreenchePlanilhas();
        // After the fill, which may order the run again (and switch its entries).
        MenusDaPlanilha();
        break;
    case VistaJanela::Calculo:
        janela.SaiDoTracado();
        EscondePlanilhas(janela);
        vistaAtual = vista;
        MenusDoCalculo();
        EmCalculo = -1;
        break;
    }
}
