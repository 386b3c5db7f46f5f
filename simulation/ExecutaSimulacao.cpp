#include "simulation/ExecutaSimulacao.h"

#include "base/GlobaisRede.h"
#include "simulation/ChuvaBacias.h"
#include "simulation/ExcessoEHidrograma.h"
#include "base/GlobaisCalculo.h"
#include "simulation/OrdemCalculo.h"
#include "simulation/PropagacaoRede.h"
#include "base/ResultadosBacias.h"
#include "simulation/ValidacaoCalculo.h"

namespace {

bool EmAndamento() { return CalculoParado == 0; }

} // namespace

bool ExecutaSimulacao()
{
    CalculoParado = 0;
    ExistemObservacoes = 0;
    RedimensionaResultadosBacias(NumBacias);
    if (ValidaDadosCalculo() && NumNos >= 1) {
        DefineOrdemCalculo();
        AplicaDuracaoGeral();
        MontaChuvaBacias();
        AplicaPorcentagemChuva();
        if (EmAndamento()) CalculaChuvaExcedente();
        if (EmAndamento()) CalculaHidrogramaSCS();
        if (EmAndamento()) PropagaHidrogramas();
    }
    const bool terminou = EmAndamento();
    CalculoParado = -1;
    return terminou;
}
