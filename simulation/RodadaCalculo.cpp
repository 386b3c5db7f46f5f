#include "simulation/RodadaCalculo.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "model/ArquivoResultados.h"
#include "simulation/ExecutaSimulacao.h"
#include "base/GlobaisCalculo.h"

namespace {

bool EmAndamento() { return CalculoParado == 0; }

// Names, creates and fills the results file, each step only while the run goes on.
void GravaArquivoDaRodada(TipoRodada& rodada)
{
    DefineNomeArquivoResultados();
    if (!EmAndamento()) return;
    CriaArquivoResultados();
    rodada.NomeResultados = NomeExibidoResultados(ArquivoResultados);
    if (!EmAndamento()) return;
    GravaResultadosBacias();
}

} // namespace

std::string TextoDestinoResultados(bool gravaArquivo)
{
    return gravaArquivo ? "Ainda não definido" : "Não será gravado.";
}

std::string NomeExibidoResultados(const std::string& caminho)
{
    std::string drive, pasta, nome, extensao;
    SeparaCaminho(caminho, drive, pasta, nome, extensao);
    return nome + "." + extensao;
}

TipoRodada ExecutaRodada(bool gravaArquivo)
{
    TipoRodada rodada;
    ResultadosCarregados = 0;
    // The engine clears CalculoParado as it starts; a stop asked for before
    // (during the save question) must not be lost.
    if (!EmAndamento() || !ExecutaSimulacao()) {
        CalculoParado = -1;
        return rodada;
    }
    CalculoParado = 0;
    IniciaDiretorioResultados();
    if (gravaArquivo) GravaArquivoDaRodada(rodada);
    rodada.Terminou = EmAndamento();
    if (rodada.Terminou) ResultadosCarregados = -1;
    CalculoParado = -1;
    return rodada;
}

void FechaJanelaCalculo(bool ultimaTerminou)
{
    using N = Menu;
    HabilitaMenu(N::mnarq, true);
    HabilitaMenu(N::mnopgravares, true);
    HabilitaMenu(N::mnopprefix, true);
    HabilitaMenu(N::mntracado, false);
    HabilitaMenu(N::mnplan, true);
    HabilitaMenu(N::mndimen, true);
    ComandoPlanta = std::string(LarguraComandoPlanta, ' ');
    if (ultimaTerminou) {
        ResultadosCarregados = -1;
        HabilitaMenu(N::mnarqSalvaDXF, true);
    }
    EmCalculo = 0;
}
