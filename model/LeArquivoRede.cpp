/*
 * Opens a network file. Its bytes are read whole and the network block is parsed and checked
 * against the work area and the drawing size it yields. Its series database is then written to a
 * staged file beside the working one. TipoRedeLida owns that file and removes it when dropped,
 * until DocumentoDaRedeLida passes it to the document. A block marked as old text is read again
 * from the path by the text importer.
 */
#include "model/LeArquivoRede.h"
#include "base/Mensagens.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "model/ConteudoDaRede.h"
#include "model/DocumentoLido.h"
#include "model/ControleBancoSeries.h"
#include "model/VerificaBancoSeries.h"
#include "platform/Dialogos.h"

namespace {

// Number shown for a file whose content is wrong (truncated, damaged, out of range).
constexpr int ErroConteudo = EIO;

// The work area must give a drawing: extents of 0 (or not numbers) refuse the file.
std::optional<std::string> ConfereAreaTrabalho(const TipoAreaTrabalho& a)
{
    // A NaN or infinite extent fails isfinite, so it is refused like 0 or a negative one.
    if (!(std::isfinite(a.ComprimentoE) && a.ComprimentoE > 0 && std::isfinite(a.ComprimentoN) && a.ComprimentoN > 0))
        return std::string("Área de trabalho sem dimensões");
    return std::nullopt;
}

} // namespace

bool PosicoesCabem(const TipoConteudoRede& r, const TamanhoDesenho& d)
{
    const TipoAreaTrabalho& a = r.AreaTrabalho;
    // Every node, basin middle, area vertex and area edge middle must map onto the drawing. The
    // first one that does not refuses the network; a network with none of them passes.
    auto cabe = [&](int32_t e, int32_t n) {
        return CalculaXParaTela(e, a.OrigemE, a.ComprimentoE, d.largura).has_value() &&
               CalculaYParaTela(n, a.OrigemN, a.ComprimentoN, d.altura).has_value();
    };
    for (const TipoNo& no : r.Nos)
        if (!cabe(no.CoordE, no.CoordN)) return false;
    for (const TipoBacia& b : r.Bacias)
        if (!cabe(b.MeioE, b.MeioN)) return false;
    for (const TipoNo& v : r.VerticesArea)
        if (!cabe(v.CoordE, v.CoordN)) return false;
    for (const TipoBacia& e : r.ArestasArea)
        if (!cabe(e.MeioE, e.MeioN)) return false;
    return true;
}

TipoRedeLida::TipoRedeLida(TipoRedeLida&& outro) noexcept
    : Conteudo(std::move(outro.Conteudo)), CaminhoBancoLido(std::move(outro.CaminhoBancoLido)),
      Desenho(outro.Desenho), TextoAntigo(outro.TextoAntigo)
{
    // Cleared so the moved-from object's destructor cannot remove the file this one now owns.
    outro.CaminhoBancoLido.clear();
}

TipoRedeLida& TipoRedeLida::operator=(TipoRedeLida&& outro) noexcept
{
    if (this != &outro) {
        // The file held until now is removed, unless the incoming path is the same one and
        // removing it would delete the file just taken over.
        if (!CaminhoBancoLido.empty() && CaminhoBancoLido != outro.CaminhoBancoLido)
            std::remove(CaminhoBancoLido.c_str());
        Conteudo = std::move(outro.Conteudo);
        CaminhoBancoLido = std::move(outro.CaminhoBancoLido);
        outro.CaminhoBancoLido.clear();
        Desenho = outro.Desenho;
        TextoAntigo = outro.TextoAntigo;
    }
    return *this;
}

TipoRedeLida::~TipoRedeLida()
{
    if (!CaminhoBancoLido.empty()) std::remove(CaminhoBancoLido.c_str());
}

void MostraErroLeituraRede(int numero, const std::string& descricao)
{
    Mostra(Msg::ErroLeituraRede, {std::to_string(numero), descricao});
}

std::optional<std::string> LeArquivoBinario(const std::string& caminho, ErroArquivo& erro)
{
    // A folder opens like a file but fails on the first read: say so before.
    std::error_code codigo;
    // The error_code form does not throw, so if the check itself fails, the open below reports the
    // error.
    if (std::filesystem::is_directory(caminho, codigo)) {
        erro = {EISDIR, std::strerror(EISDIR)};
        return std::nullopt;
    }
    // Reset so an errno left by an earlier call is not reported for this open.
    errno = 0;
    std::ifstream f(caminho, std::ios::binary);
    if (!f) {
        erro = {errno ? errno : ENOENT, std::strerror(errno ? errno : ENOENT)};
        return std::nullopt;
    }
    try {
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!f.bad()) return bytes;
    } catch (const std::bad_alloc&) {
        // No memory is not a read error: the caller's guard says what failed.
        throw;
    } catch (const std::exception&) {
        // A read error below the stream (EISDIR, EIO) is thrown by the file buffer.
    }
    erro = {errno ? errno : EIO, std::strerror(errno ? errno : EIO)};
    return std::nullopt;
}

std::optional<TipoRedeLida> ConfereLeituraRede(std::string_view dados, std::size_t inicio)
{
    TipoRedeLida lida;
    try {
        LeitorBinario l(dados, inicio);
        // An old text block returns here without the checks below, because the text import reads
        // the file again and checks positions itself.
        if (LeBlocoRede(l, lida.Conteudo, DadosGerais.FormulaTempoPico) == TipoBlocoLido::TextoAntigo) {
            lida.TextoAntigo = true;
            return lida;
        }
    } catch (const ErroLeituraBinaria& e) {
        MostraErroLeituraRede(ErroConteudo, e.what());
        return std::nullopt;
    }
    if (auto erro = ConfereAreaTrabalho(lida.Conteudo.AreaTrabalho)) {
        MostraErroLeituraRede(ErroConteudo, *erro);
        return std::nullopt;
    }
    // The drawing size comes from the area's extents and the largest window, and positions are
    // checked against that size.
    lida.Desenho = CalculaTamanhoDesenho(lida.Conteudo.AreaTrabalho.ComprimentoE, lida.Conteudo.AreaTrabalho.ComprimentoN,
                                         VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    if (!PosicoesCabem(lida.Conteudo, lida.Desenho)) {
        MostraErroLeituraRede(ErroConteudo, "Coordenadas fora da área de trabalho");
        return std::nullopt;
    }
    return lida;
}

std::optional<TipoRedeLida> PreparaLeituraRede(std::string_view dados, std::size_t inicio)
{
    auto lida = ConfereLeituraRede(dados, inicio);
    if (!lida || lida->TextoAntigo) return lida;
    // The path is set before anything is written there, so on any refusal below, lida's destructor
    // removes whatever was staged.
    lida->CaminhoBancoLido = CaminhoBancoSeries() + ".lido";
    if (lida->Conteudo.Banco.empty()) {
        // A block without database bytes leaves an empty database, staged like the others.
        std::remove(lida->CaminhoBancoLido.c_str());
        std::string erro;
        if (!ConexaoSeries::Cria(lida->CaminhoBancoLido, erro)) {
            MostraErroLeituraRede(ErroConteudo, erro);
            return std::nullopt;
        }
        return lida;
    }
    if (auto erro = ErroNoBancoSeries(lida->Conteudo.Banco, lida->CaminhoBancoLido)) {
        MostraErroLeituraRede(ErroConteudo, *erro);
        return std::nullopt;
    }
    // The bytes now live in the staged file, so clear and shrink_to_fit release their memory.
    lida->Conteudo.Banco.clear();
    lida->Conteudo.Banco.shrink_to_fit();
    return lida;
}

TipoDocumentoLido DocumentoDaRedeLida(TipoRedeLida&& lida)
{
    TipoDocumentoLido d;
    d.Desenho = lida.Desenho;
    // A network never saved is written with the bare extension in its header.
    if (lida.Conteudo.CaminhoCabecalho != ".PRJ") d.CaminhoRede = lida.Conteudo.CaminhoCabecalho;
    d.CaminhoBancoNovo = std::move(lida.CaminhoBancoLido);
    // Cleared so lida's destructor leaves the staged file to the document.
    lida.CaminhoBancoLido.clear();
    d.Rede = PreparaTabelasRede(std::move(lida.Conteudo));
    d.Resultados = ResultadosEmBranco(d.Rede.NumBacias);
    return d;
}

std::optional<TipoDocumentoLido> PreparaArquivoRede(const std::string& caminho)
{
    ErroArquivo erro;
    const auto dados = LeArquivoBinario(caminho, erro);
    if (!dados) {
        MostraErroLeituraRede(erro.numero, erro.descricao);
        return std::nullopt;
    }
    auto lida = PreparaLeituraRede(*dados, 0);
    if (!lida) return std::nullopt;
    // lida holds no staged path here, because PreparaLeituraRede returns before setting one for
    // old text.
    if (lida->TextoAntigo) return PreparaImportacaoTexto(caminho);
    return DocumentoDaRedeLida(std::move(*lida));
}

std::optional<TipoRedePosta> LeArquivoRede(const std::string& caminho)
{
    auto documento = PreparaArquivoRede(caminho);
    if (!documento) return std::nullopt;
    // Every refusal was reported where it happened, so nullopt needs no further message here.
    return ColocaDocumentoLido(std::move(*documento));
}
