#include "simulation/ExecutaSimulacao.h"

#include "base/GlobaisRede.h"
#include "simulation/ChuvaBacias.h"
#include "simulation/ExcessoEHidrograma.h"
#include "simulation/OrdemCalculo.h"
#include "simulation/PropagacaoRede.h"
#include "base/ResultadosBacias.h"
#include "simulation/ValidacaoCalculo.h"

namespace {

constexpr DesfechoCalculo Concluido = DesfechoCalculo::Concluido;

// The steps after the check, each only when the one before it was done.
DesfechoCalculo CalculaRede()
{
    DefineOrdemCalculo();
    AplicaDuracaoGeral();
    DesfechoCalculo d = MontaChuvaBacias();
    if (d == Concluido) d = AplicaPorcentagemChuva();
    if (d == Concluido) d = CalculaChuvaExcedente();
    if (d == Concluido) d = CalculaHidrogramaSCS();
    if (d == Concluido) d = PropagaHidrogramas();
    return d;
}

} // namespace

DesfechoCalculo ExecutaSimulacao()
{
    CalculoParado = 0;
    ExistemObservacoes = 0;
    RedimensionaResultadosBacias(NumBacias);
    DesfechoCalculo d = ValidaDadosCalculo();
    if (d == Concluido && NumNos >= 1) d = CalculaRede();
    CalculoParado = -1;
    return d;
}
