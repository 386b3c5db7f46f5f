/*
 * Puts a document that was read and built apart into the working state, in a fixed order.
 * TrocaBancoDoDocumento closes the working series database (code 3), renames the staged file over
 * it and reopens it (code 4). PoeDocumentoLido then swaps the network, results file, header and
 * records into the globals. ComunicaBancoFechado reports an open failure captured earlier, and
 * ConcluiDocumentoPosto finishes an imported network; ColocaDocumentoLido runs these four steps.
 */
#include "model/DocumentoLido.h"

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"

#include <cerrno>
#include <cstdio>
#include <utility>

TipoDocumentoLido::TipoDocumentoLido(TipoDocumentoLido&& outro) noexcept
    : Rede(std::move(outro.Rede)), CaminhoBancoNovo(std::move(outro.CaminhoBancoNovo)), Desenho(outro.Desenho),
      Importada(outro.Importada), CaminhoRede(std::move(outro.CaminhoRede)), Resultados(std::move(outro.Resultados)),
      BancoFechado(outro.BancoFechado), FalhaDoBanco(std::move(outro.FalhaDoBanco))
{
    // Cleared so that only the new owner's destructor deletes the staged file.
    outro.CaminhoBancoNovo.clear();
}

TipoDocumentoLido::~TipoDocumentoLido()
{
    // A staged database that was never renamed into place is deleted here.
    if (!CaminhoBancoNovo.empty()) std::remove(CaminhoBancoNovo.c_str());
}

TipoResultadosPreparados ResultadosEmBranco(int numBacias)
{
    TipoResultadosPreparados r;
    r.Registros.Redimensiona(numBacias);
    r.Ordem.Redimensiona(numBacias);
    return r;
}

bool TrocaBancoDoDocumento(TipoDocumentoLido& d)
{
    const std::string caminho = CaminhoBancoSeries();
    // The working database is closed first so that its file can be replaced by the rename.
    ControlaBancoSeries(3);
    if (std::rename(d.CaminhoBancoNovo.c_str(), caminho.c_str()) != 0) {
        // errno may still be zero after a failed rename, so EIO stands in to give the message a
        // nonzero code.
        const int erro = errno ? errno : EIO;
        // The rename failed, so the untouched working database is reopened.
        ControlaBancoSeries(4);
        MostraErroLeituraRede(erro, "Não foi possível substituir o banco de dados de séries " + caminho);
        return false;
    }
    // The file is now the working database, so the destructor must no longer delete it.
    d.CaminhoBancoNovo.clear();
    // The database is the new document's from here on: the document is put
    // in place all the same, and an open that failed is told then.
    try {
        d.BancoFechado = !ControlaBancoSeries(4);
    } catch (...) {
        d.BancoFechado = true;
        d.FalhaDoBanco = std::current_exception();
    }
    return true;
}

void ComunicaBancoFechado(const TipoDocumentoLido& d)
{
    if (!d.FalhaDoBanco) return;
    try {
        std::rethrow_exception(d.FalhaDoBanco);
    } catch (const std::exception& e) {
        Mostra(Msg::BancoNaoAbre, {ComoFrase(DescricaoDaFalha(&e)), CaminhoBancoSeries()});
    } catch (...) {
        Mostra(Msg::BancoNaoAbre, {ComoFrase(DescricaoDaFalha(nullptr)), CaminhoBancoSeries()});
    }
}

TipoRedePosta PoeDocumentoLido(TipoDocumentoLido&& d) noexcept
{
    TipoRedePosta posta;
    posta.Desenho = d.Desenho;
    posta.Importada = d.Importada;
    posta.CaminhoRede.swap(d.CaminhoRede);
    PoeRedePreparada(std::move(d.Rede));
    TipoResultadosPreparados& r = d.Resultados;
    DiretorioResultados.swap(r.Cabecalho.Diretorio);
    NumEntradasResultados = static_cast<int16_t>(DiretorioResultados.size());
    NumBlocosRede = r.Cabecalho.NumBlocosRede;
    NumBlocosExtras = r.Cabecalho.NumBlocosExtras;
    PosicaoStatusResultados = r.Cabecalho.PosicaoStatusResultados;
    StatusResultados = r.Status;
    ArquivoResultados.swap(r.Arquivo);
    // The old tables end up in `d` and are freed with it.
    std::swap(ResultadosBacias, r.Registros);
    std::swap(OrdemCalculo, r.Ordem);
    return posta;
}

void ConcluiDocumentoPosto(const TipoRedePosta& posta)
{
    // Drops the nodes no reach touches and builds the rivers.
    if (posta.Importada && !ApagaTrechosDasTabelas(false)) Mostra(Msg::RedeInconsistente);
}

std::optional<TipoRedePosta> ColocaDocumentoLido(TipoDocumentoLido&& d)
{
    if (!TrocaBancoDoDocumento(d)) return std::nullopt;
    const TipoRedePosta posta = PoeDocumentoLido(std::move(d));
    // `d` can still be read after the move because PoeDocumentoLido never touches FalhaDoBanco.
    ComunicaBancoFechado(d);
    ConcluiDocumentoPosto(posta);
    return posta;
}
