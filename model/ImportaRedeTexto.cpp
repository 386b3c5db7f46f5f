#include "model/ImportaRedeTexto.h"
#include "base/Mensagens.h"

#include "base/DadosGerais.h"
#include "base/GlobaisPlanta.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "model/BancoImportado.h"
#include "model/CompletaRedeTextoAntiga.h"
#include "model/ConteudoDaRede.h"
#include "model/ControleBancoSeries.h"
#include "model/ItensTextoAntigo.h"
#include "model/LeArquivoRede.h"
#include "model/LeRedeTextoAntiga.h"
#include "platform/Dialogos.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The new database takes the working one's place; false (the working one
// open again, unchanged) when it cannot.
bool TrocaBancoSeries(const std::string& novo)
{
    const std::string caminho = CaminhoBancoSeries();
    ControlaBancoSeries(3);
    const bool trocado = std::rename(novo.c_str(), caminho.c_str()) == 0;
    const int erro = errno;
    ControlaBancoSeries(4);
    if (!trocado) {
        std::remove(novo.c_str());
        MostraErroLeituraRede(erro, std::strerror(erro));
    }
    return trocado;
}

} // namespace

std::optional<TipoRedePosta> ImportaRedeTexto(const std::string& caminho)
{
    TipoRedeTextoAntiga lida;
    if (const auto erro = LeArquivoTextoAntigo(caminho, lida)) {
        MostraErroLeituraRede(erro->Numero, erro->Descricao);
        return std::nullopt;
    }
    TipoRedeImportada importada = CompletaRedeTextoAntiga(lida, DadosGeraisPadrao(), AreaTrabalho,
                                                          VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    const TamanhoDesenho desenho =
        importada.Desenho.value_or(TamanhoDesenho{VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho});
    if (!PosicoesCabem(importada.Rede, desenho)) {
        MostraErroLeituraRede(ErroEstouro, "Coordenadas fora da área de trabalho.");
        return std::nullopt;
    }
    const std::string novoBanco = CaminhoBancoSeries() + ".importado";
    if (const auto erro = GravaBancoImportado(novoBanco, importada.Series, importada.Rede.DadosGerais.IntervaloCalculo)) {
        std::remove(novoBanco.c_str());
        MostraErroLeituraRede(erro->Numero, erro->Descricao);
        return std::nullopt;
    }
    if (!TrocaBancoSeries(novoBanco)) return std::nullopt;
    AplicaRede(std::move(importada.Rede));
    // Drops the nodes no reach touches and builds the rivers.
    if (!ApagaTrechosDasTabelas(false)) Mostra(Msg::RedeInconsistente);
    return TipoRedePosta{desenho, true, true};
}
