#include "app/EstadosTrabalho.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/VistaJanela.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"

namespace {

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

void EntraTracado() { MostraVista(VistaJanela::Planta); }

void IniciaCalculo() { ExecutaCalculo(); }

void ComandoDimensionamento()
{
    // The run takes its elevations from the contours alone when both are on.
    PontosCotadosSuspensos suspensos;
    IniciaCalculo();
}

void ExecutaCalculo()
{
    // A network the run cannot take leaves the window as it was.
    if (NumNos < 2) return;
    MostraVista(VistaJanela::Calculo);
    InvalidaResultados();
    Janela().MostraJanelaCalculo();
}

void TrocaModo(std::string_view chave, bool pressionado)
{
    LimpaMarcasDosTrechos();
    if (chave == "ID_RIOS" || chave == "ID_BACIAS") {
        if (!pressionado) return;
        BaciaDaArea = 0;
        ModoTrabalho = chave == "ID_RIOS" ? ModoRios : ModoBacias;
    } else if (chave == "ID_DG") {
        MostraDefinicoesGerais();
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
    if (DadosGerais != antes && VistaEmExibicao() == VistaJanela::Planilha) MostraVista(VistaJanela::Planilha);
}

int16_t LocalizaNoSecundario(float, float)
{
    return 0;
}

void RotinaVazia() {}
