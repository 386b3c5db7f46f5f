/*
 * Writes and reads the results file. DefineNomeArquivoResultados picks a numbered name, and
 * CriaArquivoResultados writes the header, the network block and an incomplete status. It records
 * PosicaoStatusResultados, which GravaResultadosBacias later uses when it appends one record per
 * reach and marks the status complete, so these three calls must run in that order. Reading takes
 * the opposite path: LeConteudoResultados parses the header, the first network block, the status
 * and, when the status is complete, the records. PreparaArquivoResultados turns that into a
 * document with the run order, and LeArquivoResultados puts that document in place. File positions
 * in the header are 1-based, so each seek subtracts 1.
 */
#include "model/ArquivoResultados.h"
#include "base/Mensagens.h"

#include <cstdio>
#include <stdexcept>

#include "base/ContadorResultados.h"
#include "base/GlobaisApp.h"
#include "base/PrefixoResultados.h"
#include "model/GravaArquivoRede.h"
#include "model/GravacaoSegura.h"
#include "model/LeArquivoRede.h"
#include "model/DocumentoLido.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"
#include "base/ResultadosBacias.h"

namespace {

// The 1-based offset where the network block starts, both in a new file's directory and in the
// block length derived from it.
constexpr int InicioPrimeiroBloco = 156;

bool FalhaGravacao(const std::string& descricao)
{
    Mostra(Msg::ErroGravacaoResultados, {descricao});
    return false;
}

void FalhaLeitura(const std::string& descricao)
{
    Mostra(Msg::ErroLeituraResultados, {descricao});
}

} // namespace

bool DefineNomeArquivoResultados()
{
    // Cleared first, so that any failure leaves no file name behind.
    ArquivoResultados.clear();
    const std::string prefixo = SemBrancos(SemBrancosFinais(PrefixoResultados));
    if (!PrefixoValido(prefixo)) {
        Mostra(Msg::PrefixoInvalido);
        return false;
    }
    // The counter passes over numbers whose file exists, and says so when none is free.
    const std::string inicio = DiretorioDados + prefixo;
    const std::string numero = IncrementaContadorResultados(NomeContadorResultados, inicio);
    if (numero.empty()) return false;
    // The file name is the data directory, the cleaned prefix and the counter's number, followed
    // by ".RES".
    ArquivoResultados = inicio + numero + ".RES";
    return true;
}

void IniciaDiretorioResultados()
{
    ArquivoResultados.clear();
    NumEntradasResultados = 1;
    NumBlocosRede = 1;
    // With one entry that is the network block, there are zero extra blocks.
    NumBlocosExtras = NumEntradasResultados - NumBlocosRede;
    DiretorioResultados.assign(1, TipoEntradaResultados{NomeBlocoRede, 0, InicioPrimeiroBloco, 0});
}

bool CriaArquivoResultados()
{
    std::string erro;
    auto rede = CapturaRedeComBanco(erro);
    if (!rede) return FalhaGravacao(erro);
    // Written in pieces under a temporary name, which becomes the file's
    // name only when the network block and the status -1 are on disk.
    ResultadoGravacao r;
    std::size_t tamanho = 0;
    try {
        GravacaoSegura gravacao(ArquivoResultados, {}, false);
        EscreveInicioResultados(gravacao.Gravador(), *rede, ArquivoResultados, ArquivoRede, CarimboAgora());
        // Read before Conclui, so this is the size of the file as written: the network block
        // followed by the two-byte status.
        tamanho = gravacao.Gravador().Posicao();
        r = gravacao.Conclui();
    } catch (const std::length_error& e) {
        // A length_error carries no ErroGravacao result, so its own message is shown.
        return FalhaGravacao(e.what());
    } catch (const ErroGravacao& e) {
        r = e.Resultado();
    }
    if (!r.Ok())
        return FalhaGravacao(r.etapa == EtapaGravacao::JaExiste ? "O arquivo " + ArquivoResultados + " já existe"
                                                                : r.descricaoErro);
    // This is the 1-based start of the two-byte status at the end of the file. For example, a
    // 1000-byte file puts the status at 999, and the block length becomes 999 - 156 = 843, which
    // covers everything from the block start up to the status.
    PosicaoStatusResultados = static_cast<int32_t>(tamanho - 1);
    DiretorioResultados.assign(1, TipoEntradaResultados{NomeBlocoRede, 0, InicioPrimeiroBloco,
                                                        PosicaoStatusResultados - InicioPrimeiroBloco});
    StatusResultados = StatusIncompleto;
    return true;
}

bool GravaResultadosBacias()
{
    // The records go out in pieces; the status turns complete only once they
    // are all on disk, so a write cut short leaves the file marked incomplete.
    try {
        AcrescimoMarcado acrescimo(ArquivoResultados);
        GravadorBinario& g = acrescimo.Gravador();
        static const TipoResultadoBacia vazio{};
        for (int i = 1; i <= NumBacias; ++i) {
            const int16_t no = Bacias[i].NoInicial;
            // A reach whose start node is out of range is written with the NoPassagem type.
            const int16_t tipo = no >= 1 && no <= NumNos ? Nos[no].TipoDoNo : NoPassagem;
            // Reaches without a computed result get an empty record, so the file always holds one
            // record per reach.
            EscreveResultadoBacia(g, i <= ResultadosBacias.Tamanho() ? ResultadosBacias[i] : vazio, tipo);
        }
        // Subtracting 1 turns the 1-based status position into the 0-based offset that the marker
        // expects.
        acrescimo.Marca(static_cast<std::size_t>(PosicaoStatusResultados - 1), StatusCompleto);
    } catch (const ErroGravacao& e) {
        return FalhaGravacao(e.Resultado().descricaoErro);
    }
    StatusResultados = StatusCompleto;
    return true;
}

std::optional<TipoConteudoResultados> LeConteudoResultados(std::string_view dados, PreparaRede preparaRede)
{
    TipoConteudoResultados conteudo;
    std::optional<TipoRedeLida> lida;
    try {
        LeitorBinario l(dados);
        conteudo.Cabecalho = LeCabecalhoResultados(l);
        for (int16_t i = 0; i < conteudo.Cabecalho.NumBlocosRede; ++i) {
            const auto& entrada = conteudo.Cabecalho.Diretorio[static_cast<std::size_t>(i)];
            // This program writes one network block; a further one would only replace it.
            if (lida || SemBrancos(SemBrancosFinais(entrada.NomeBloco)) != NomeBlocoRede) continue;
            lida = preparaRede(dados, static_cast<std::size_t>(entrada.InicioBloco - 1));
            if (!lida) {
                FalhaLeitura("Bloco da rede inválido");
                return std::nullopt;
            }
            if (lida->TextoAntigo) l.Falha("Bloco da rede inválido");
        }
        if (!lida) l.Falha("Arquivo de resultados sem bloco da rede");
        l.VaiPara(static_cast<std::size_t>(conteudo.Cabecalho.PosicaoStatusResultados - 1));
        conteudo.Status = l.LeInt16();
        // A negative status means the run never finished, so no records are read after it.
        if (conteudo.Status >= 0) {
            const auto& nos = lida->Conteudo.Nos;
            for (const auto& bacia : lida->Conteudo.Bacias) {
                conteudo.Registros.emplace_back();
                LeResultadoBacia(l, conteudo.Registros.back(),
                                 nos[static_cast<std::size_t>(bacia.NoInicial) - 1].TipoDoNo);
            }
        }
    } catch (const ErroLeituraBinaria& e) {
        FalhaLeitura(e.what());
        return std::nullopt;
    }
    conteudo.Rede = std::move(*lida);
    return conteudo;
}

std::optional<TipoDocumentoLido> PreparaArquivoResultados(const std::string& caminho)
{
    ErroArquivo erroArquivo;
    const auto dados = LeArquivoBinario(caminho, erroArquivo);
    // A missing file and an empty file get the same message.
    if (!dados || dados->empty()) {
        Mostra(Msg::ResultadosNaoEncontrados, {caminho});
        return std::nullopt;
    }
    auto conteudo = LeConteudoResultados(*dados, &PreparaLeituraRede);
    if (!conteudo) return std::nullopt;
    TipoResultadosPreparados r;
    r.Cabecalho = std::move(conteudo->Cabecalho);
    r.Status = conteudo->Status;
    r.Arquivo = caminho;
    const auto numBacias = conteudo->Rede.Conteudo.Bacias.size();
    r.Registros.Redimensiona(static_cast<int>(numBacias));
    if (r.Status < 0) {
        // The order is only sized here; RefazOrdem asks for it to be computed again, and the
        // records keep their default values.
        r.Ordem.Redimensiona(static_cast<int>(numBacias));
        r.RefazOrdem = true;
    } else {
        // The order the run used, from the records; recomputed when the stored
        // positions do not name every place exactly once.
        const auto ordem = OrdemPelasPosicoes(conteudo->Registros);
        r.RefazOrdem = !ordem;
        r.Ordem.Redimensiona(static_cast<int>(ordem ? ordem->size() : numBacias));
        if (ordem)
            for (std::size_t k = 0; k < ordem->size(); ++k) r.Ordem[static_cast<int>(k) + 1] = (*ordem)[k];
        // Records move from 0-based to 1-based indexes; any record past the number of reaches is
        // dropped.
        for (std::size_t i = 0; i < conteudo->Registros.size() && i < numBacias; ++i)
            r.Registros[static_cast<int>(i) + 1] = std::move(conteudo->Registros[i]);
    }
    TipoDocumentoLido d = DocumentoDaRedeLida(std::move(conteudo->Rede));
    d.Resultados = std::move(r);
    // Said before anything is replaced: the network alone is read.
    if (d.Resultados.Status < 0) Mostra(Msg::ResultadosIncompletos);
    return d;
}

TipoResultadosLidos LeArquivoResultados(const std::string& caminho)
{
    TipoResultadosLidos lidos;
    auto documento = PreparaArquivoResultados(caminho);
    if (!documento) return lidos;
    // Read before the document is moved into ColocaDocumentoLido.
    const bool completa = documento->Resultados.Status >= 0;
    lidos.RefazOrdem = documento->Resultados.RefazOrdem;
    auto posta = ColocaDocumentoLido(std::move(*documento));
    if (!posta) return lidos;
    lidos.Rede = std::move(*posta);
    lidos.Leitura = completa ? LeituraResultados::Completa : LeituraResultados::ApenasRede;
    return lidos;
}

// Ignores both arguments and always returns true.
bool RetornaVerdadeiro(int16_t&, int16_t&) { return true; }
