#include "app/EstadosTrabalho.h"

#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/PainelPlanilhas.h"

namespace {

using N = Menu;

// Holds the spot heights off while both elevation sources are on, and gives
// them back however the run ends.
class PontosCotadosSuspensos {
public:
    PontosCotadosSuspensos() : anterior_(UsaPontosCotados)
    {
        if (UsaCurvasDeNivel && UsaPontosCotados) UsaPontosCotados = 0;
    }
    ~PontosCotadosSuspensos() { UsaPontosCotados = anterior_; }
    PontosCotadosSuspensos(const PontosCotadosSuspensos&) = delete;
    PontosCotadosSuspensos& operator=(const PontosCotadosSuspensos&) = delete;
private:
    int16_t anterior_;
};

} // namespace

void EntraTracado()
{
    Janela().MostraGradePlanilha(false);
    HabilitaMenu(N::mnoptr, true);
    HabilitaMenu(N::mnzoomsem, true);
    HabilitaMenu(N::mnzoomjan, true);
    HabilitaMenu(N::mnzoomredraw, true);
    HabilitaMenu(N::mnarqSalvaDXF, ResultadosCarregados != 0);
    HabilitaMenu(N::mnarqImpimir, NumBacias >= 1);
    HabilitaMenu(N::mntracado, false);
    if (NumNos >= 1) {
        HabilitaMenu(N::mnplan, true);
        HabilitaMenu(N::mnarqSalvaXLS, false);
        HabilitaMenu(N::mndimen, true);
    }
    HabilitaMenu(N::mnarqVisualizar, false);
    HabilitaMenu(N::mnopLocprox, false);
    CarregaPropriedades();
}

void CarregaPropriedades()
{
    LimpaComandoPlanta();
    EmCalculo = 0;
    EscondePlanilhas();
    if (!Janela().PlantaVisivel()) Janela().MostraPlanta();
    HabilitaMenu(N::mnopLocprox, false);
}

void IniciaCalculo()
{
    HabilitaMenu(N::mntracado, false);
    HabilitaMenu(N::mnplan, false);
    HabilitaMenu(N::mndimen, false);
    ExecutaCalculo();
}

void ComandoDimensionamento()
{
    // The run takes its elevations from the contours alone when both are on.
    PontosCotadosSuspensos suspensos;
    IniciaCalculo();
}

void ExecutaCalculo()
{
    HabilitaMenu(N::mnoptr, true);
    HabilitaMenu(N::mnarqImpimir, true);
    HabilitaMenu(N::mnzoomredraw, true);
    HabilitaMenu(N::mnarqVisualizar, false);
    if (NumNos < 2) return;
    EmCalculo = -1;
    Janela().SaiDoTracado();
    InvalidaResultados();
    EscondePlanilhas();
    Janela().MostraJanelaCalculo();
}

void EscondePlanilhas()
{
    HabilitaMenu(N::mnzoom, true);
    HabilitaMenu(N::mnzoomjan, true);
    Janela().MostraPainelPlanilhas(false);
    Janela().MostraGradePlanilha(false);
    LimpaComandoPlanta();
    Janela().EscondeListaOpcoes();
}

void TrocaModo(std::string_view chave, bool pressionado)
{
    LimpaMarcasDosTrechos();
    if (chave == "ID_RIOS" || chave == "ID_BACIAS") {
        if (!pressionado) return;
        BaciaDaArea = 0;
        ModoTrabalho = chave == "ID_RIOS" ? ModoRios : ModoBacias;
    } else if (chave == "ID_DG") {
        if (ConcluiEdicaoEmCurso()) MostraDefinicoesGerais();
    }
}

bool RioEmAndamento()
{
    return SemBrancos(ComandoPlanta).empty() && ElasticoAtivo != 0;
}

void DefineAbasPlanilhas()
{
    Janela().DefineAbasPlanilhas(TitulosAbasPlanilhas);
}

void MostraDefinicoesGerais()
{
    const TipoDadosGerais antes = DadosGerais;
    Janela().MostraDialogoDefinicoesGerais();
    // A sheet on show is filled again from the new data; with the results
    // discarded, the results tab closes and its stale flows go.
    if (DadosGerais != antes && PlanilhaEmExibicao()) MostraPlanilhas();
}

int16_t LocalizaNoSecundario(float, float)
{
    return 0;
}

void RotinaVazia() {}
