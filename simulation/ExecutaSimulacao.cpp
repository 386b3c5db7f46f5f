#include "simulation/ExecutaSimulacao.h"

#include "base/GlobaisRede.h"
#include "simulation/ChuvaBacias.h"
#include "simulation/MensagensCalculo.h"
#include "simulation/ExcessoEHidrograma.h"
#include "simulation/OrdemCalculo.h"
#include "simulation/PropagacaoRede.h"
#include "base/ResultadosBacias.h"
#include "simulation/ValidacaoCalculo.h"

#include <array>
#include <chrono>

namespace {

constexpr DesfechoCalculo Concluido = DesfechoCalculo::Concluido;

DesfechoCalculo NovosRegistros()
{
    RedimensionaResultadosBacias(NumBacias);
    return Concluido;
}

DesfechoCalculo OrdemEDuracao()
{
    DefineOrdemCalculo();
    AplicaDuracaoGeral();
    return Concluido;
}

DesfechoCalculo Chuva()
{
    const DesfechoCalculo d = MontaChuvaBacias();
    return d == Concluido ? AplicaPorcentagemChuva() : d;
}

struct TipoPasso {
    const char* nome;
    DesfechoCalculo (*executa)();
};

// The steps after the check, each only when the one before it was done.
constexpr std::array<TipoPasso, 5> Passos = {{
    {"ordem", OrdemEDuracao},
    {"chuva", Chuva},
    {"excesso", CalculaChuvaExcedente},
    {"hidrograma unitário", CalculaHidrogramaSCS},
    {"propagação", PropagaHidrogramas},
}};

// Runs one step, adding its time to `tempos` when asked.
DesfechoCalculo Executa(const TipoPasso& passo, std::vector<TipoTempoPasso>* tempos)
{
    const auto inicio = std::chrono::steady_clock::now();
    const DesfechoCalculo d = passo.executa();
    if (tempos)
        tempos->push_back({passo.nome, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count()});
    return d;
}

// CalculoParado set again however the run ends, an exception included: the
// window's cancel button then closes the window, as after any end.
class ParaAoTerminar {
public:
    ParaAoTerminar() = default;
    ~ParaAoTerminar() { CalculoParado = -1; }
    ParaAoTerminar(const ParaAoTerminar&) = delete;
    ParaAoTerminar& operator=(const ParaAoTerminar&) = delete;
};

} // namespace

DesfechoCalculo ExecutaSimulacao(ModoLeituras leituras, std::vector<TipoTempoPasso>* tempos)
{
    const GuardaLeiturasDaRodada guarda(leituras);
    const ParaAoTerminar para;
    CalculoParado = 0;
    ExistemObservacoes = 0;
    AvisosDaRodada.clear();
    Executa({"registros", NovosRegistros}, tempos);
    DesfechoCalculo d = Executa({"verificação", ValidaDadosCalculo}, tempos);
    if (NumNos >= 1)
        for (const TipoPasso& passo : Passos) {
            if (d != Concluido) break;
            d = Executa(passo, tempos);
        }
    return d;
}
