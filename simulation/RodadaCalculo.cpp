#include "simulation/RodadaCalculo.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/VistaJanela.h"
#include "model/ArquivoResultados.h"
#include "simulation/ExecutaSimulacao.h"
#include "simulation/MensagensCalculo.h"

namespace {

// Names, creates and fills the results file, each step only when the one before it succeeded.
DesfechoCalculo GravaArquivoDaRodada(TipoRodada& rodada)
{
    if (!DefineNomeArquivoResultados()) return DesfechoCalculo::Falhou;
    const bool criado = CriaArquivoResultados();
    rodada.NomeResultados = NomeExibidoResultados(ArquivoResultados);
    if (!criado || !GravaResultadosBacias()) return DesfechoCalculo::Falhou;
    return DesfechoCalculo::Concluido;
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
    try {
        // The engine clears CalculoParado as it starts: a stop asked for
        // before (during the save question) must not be lost.
        rodada.Desfecho = CalculoParado != 0 ? DesfechoCalculo::Cancelado : ExecutaSimulacao();
        if (rodada.Desfecho == DesfechoCalculo::Concluido) {
            // Still a run: the window's button stops it rather than closing
            // the window while a results-file message is open.
            CalculoParado = 0;
            IniciaDiretorioResultados();
            if (gravaArquivo) rodada.Desfecho = GravaArquivoDaRodada(rodada);
            if (rodada.Desfecho == DesfechoCalculo::Concluido) {
                ResultadosCarregados = -1;
                rodada.Avisos = AvisosDaRodada;
            }
        }
    } catch (...) {
        RodadaInterrompida();
        throw;
    }
    CalculoParado = -1;
    return rodada;
}

void RodadaInterrompida() noexcept
{
    ResultadosCarregados = 0;
    CalculoParado = -1;
}

void FechaJanelaCalculo()
{
    // The flags first: a menu that fails to switch leaves no run state behind.
    EmCalculo = 0;
    ComandoPlanta = std::string(LarguraComandoPlanta, ' ');
    // Results discarded after the run ("Def. gerais" in the window) stay
    // discarded: the plan's export follows the results loaded.
    MostraVista(VistaJanela::Planta);
}
