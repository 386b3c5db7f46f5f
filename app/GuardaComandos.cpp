#include "app/GuardaComandos.h"

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"

#include <new>
#include <utility>

FotoDaRede::FotoDaRede()
    : nos_(Nos), bacias_(Bacias), rios_(RiosDaRede), vertices_(VerticesArea), arestas_(ArestasArea),
      poligonos_(PoligonosArea), ordem_(OrdemCalculo), numNos_(NumNos), numBacias_(NumBacias), numRios_(NumRios),
      numVertices_(NumVerticesArea), numArestas_(NumArestasArea), numPoligonos_(NumPoligonosArea),
      numMarcados_(NumTrechosMarcados), noAtual_(NoAtual), baciaAtual_(BaciaAtual), indiceNoAtual_(IndiceNoAtual),
      indiceBaciaAtual_(IndiceBaciaAtual), dadosGerais_(DadosGerais), redeAlterada_(RedeAlterada),
      resultadosCarregados_(ResultadosCarregados)
{
}

void FotoDaRede::Restaura()
{
    Nos = std::move(nos_);
    Bacias = std::move(bacias_);
    RiosDaRede = std::move(rios_);
    VerticesArea = std::move(vertices_);
    ArestasArea = std::move(arestas_);
    PoligonosArea = std::move(poligonos_);
    OrdemCalculo = std::move(ordem_);
    NumNos = numNos_;
    NumBacias = numBacias_;
    NumRios = numRios_;
    NumVerticesArea = numVertices_;
    NumArestasArea = numArestas_;
    NumPoligonosArea = numPoligonos_;
    NumTrechosMarcados = numMarcados_;
    NoAtual = std::move(noAtual_);
    BaciaAtual = std::move(baciaAtual_);
    IndiceNoAtual = indiceNoAtual_;
    IndiceBaciaAtual = indiceBaciaAtual_;
    DadosGerais = std::move(dadosGerais_);
    RedeAlterada = redeAlterada_;
    ResultadosCarregados = resultadosCarregados_;
}

void ComunicaFalha(std::string_view oque, const std::exception* falha)
{
    Mostra(Msg::ComandoAbandonado, {std::string(oque), DescricaoDaFalha(falha)});
    // The plan shows the tables as they are again.
    SolicitaRedesenho(1);
}
