#include "model/FormatoResultados.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/Win1252.h"

// As in FormatoRede.cpp, each record is described once as a template over
// the file: written on a GravadorBinario, read on a LeitorBinario.

namespace {

constexpr int TamanhoFixo = 138;  // header, status position and the three counts

template <class Arquivo, class Entrada>
void CamposEntrada(Arquivo& a, Entrada& e)
{
    a.Texto(e.NomeBloco, 7);
    a.Int16(e.TipoBloco);
    a.Int32(e.InicioBloco);
    a.Int32(e.TamanhoBloco);
}

// What follows the 128-byte header: the status position, the counts and the
// directory, its positions checked on reading against the file's size.
template <class Arquivo, class Cabecalho>
void CamposDiretorio(Arquivo& a, Cabecalho& c)
{
    a.Int32(c.PosicaoStatusResultados);
    int16_t numEntradas = static_cast<int16_t>(c.Diretorio.size());  // written from the directory, read into it
    a.Int16(numEntradas);
    a.Int16(c.NumBlocosRede);
    a.Int16(c.NumBlocosExtras);
    if constexpr (Arquivo::Lendo) {
        if (numEntradas < 0 || c.NumBlocosRede < 0 || c.NumBlocosRede > numEntradas)
            a.Falha("Diretório de blocos inválido");
        c.Diretorio.resize(static_cast<std::size_t>(numEntradas));
    }
    for (auto& e : c.Diretorio) {
        CamposEntrada(a, e);
        if constexpr (Arquivo::Lendo)
            if (e.InicioBloco < 1 || static_cast<std::size_t>(e.InicioBloco) > a.Tamanho() || e.TamanhoBloco < 0)
                a.Falha("Posição de bloco fora do arquivo");
    }
}

// A count of a result record: never negative in a file that is read.
template <class Arquivo, class Numero>
void Contagem(Arquivo& a, Numero& n)
{
    a.Int16(n);
    if constexpr (Arquivo::Lendo)
        if (n < 0) a.Falha("Contagem negativa no registro de resultados: " + std::to_string(n));
}

// Elements 1..n of a series: written with zeros past the end of a shorter
// series, read into a series of exactly n.
template <class Arquivo, class Serie>
void CamposSerie(Arquivo& a, Serie& serie, int16_t n)
{
    if constexpr (Arquivo::Lendo) {
        serie.Limpa();
        serie.Redimensiona(n);
        for (int i = 1; i <= n; ++i) a.Single(serie[i]);
    } else {
        const int temos = std::min<int>(n, serie.Tamanho());
        if (temos > 0) a.Singles(serie.Dados(), static_cast<std::size_t>(temos));
        for (int i = std::max(temos, 0) + 1; i <= n; ++i) a.Single(0.0f);
    }
}

// Elements 0..n of a reservoir series, likewise.
template <class Arquivo, class Serie>
void CamposSerieZero(Arquivo& a, Serie& serie, int16_t n)
{
    const std::size_t tamanho = static_cast<std::size_t>(n) + 1;
    if constexpr (Arquivo::Lendo) {
        serie.assign(tamanho, 0.0f);
        for (float& v : serie) a.Single(v);
    } else {
        const std::size_t temos = std::min(tamanho, serie.size());
        a.Singles(serie.data(), temos);
        for (std::size_t i = temos; i < tamanho; ++i) a.Single(0.0f);
    }
}

// The stage tables of an in-line reservoir, then its level and storage
// series when it had inflow.
template <class Arquivo, class Resultado>
void CamposReservatorioInLine(Arquivo& a, Resultado& r)
{
    CamposSerie(a, r.CotaDescInNivel, r.NumCotaDescIn);
    CamposSerie(a, r.CotaDescInDescarga, r.NumCotaDescIn);
    CamposSerie(a, r.CotaVolInNivel, r.NumCotaVolIn);
    CamposSerie(a, r.CotaVolInVolume, r.NumCotaVolIn);
    if (const int16_t c = r.NumPassosAfluente; c > 0) {
        CamposSerieZero(a, r.NivelReservIn, c);
        CamposSerieZero(a, r.VolumeReservIn, c);
    }
}

// The intake, weir and storage tables of an off-line reservoir, then its
// level, river level and storage series when it had inflow.
template <class Arquivo, class Resultado>
void CamposReservatorioOffLine(Arquivo& a, Resultado& r)
{
    CamposSerie(a, r.CaptacaoNivel, r.NumCaptacao);
    CamposSerie(a, r.CaptacaoDescarga, r.NumCaptacao);
    CamposSerie(a, r.SoleiraNivel, r.NumSoleira);
    CamposSerie(a, r.SoleiraDescarga, r.NumSoleira);
    CamposSerie(a, r.CotaVolOffNivel, r.NumCotaVolOff);
    CamposSerie(a, r.CotaVolOffVolume, r.NumCotaVolOff);
    if (const int16_t c = r.NumPassosAfluente; c > 0) {
        CamposSerieZero(a, r.NivelReservOff, c);
        CamposSerieZero(a, r.NivelRio, c);
        CamposSerieZero(a, r.VolumeReservOff, c);
    }
}

// The record of one reach; `tipoNo` is the kind of its start node.
template <class Arquivo, class Resultado>
void CamposResultadoBacia(Arquivo& a, Resultado& r, int16_t tipoNo)
{
    const bool inLine = tipoNo == NoReservatorioInLine;
    const bool offLine = tipoNo == NoReservatorioOffLine;
    for (auto* n : {&r.NumPassosChuva, &r.NumPassosBacia, &r.NumPassosAmortecido, &r.NumPassosEfluente,
                    &r.NumPassosAfluente, &r.NumPassosImportado})
        Contagem(a, *n);
    a.Int16(r.Ramo);
    a.Int16(r.PosicaoNoRamo);
    a.Int16(r.PosicaoNaOrdem);
    if (inLine) {
        Contagem(a, r.NumCotaDescIn);
        Contagem(a, r.NumCotaVolIn);
    }
    if (offLine) {
        Contagem(a, r.NumCaptacao);
        Contagem(a, r.NumSoleira);
        Contagem(a, r.NumCotaVolOff);
    }
    a.Single(r.AreaTotal);
    a.Single(r.AreaMontante);
    if (inLine || offLine) { a.Single(r.NivelMax); a.Single(r.QmaxAfluenteReserv); }
    a.Single(r.QmaxFinal);
    a.Single(r.QmaxInicial);
    if (inLine || offLine) { a.Single(r.QsaidaMax); a.Single(r.VolumeMax); }
    CamposSerie(a, r.ChuvaTotal, r.NumPassosChuva);
    CamposSerie(a, r.ChuvaExcedente, r.NumPassosChuva);
    if (inLine) CamposReservatorioInLine(a, r);
    if (offLine) CamposReservatorioOffLine(a, r);
    CamposSerie(a, r.HidrogramaBacia, r.NumPassosBacia);
    CamposSerie(a, r.HidrogramaAmortecido, r.NumPassosAmortecido);
    CamposSerie(a, r.HidrogramaEfluente, r.NumPassosEfluente);
    CamposSerie(a, r.HidrogramaAfluente, r.NumPassosAfluente);
    CamposSerie(a, r.HidrogramaImportado, r.NumPassosImportado);
}

} // namespace

void EscreveInicioResultados(GravadorBinario& g, const TipoConteudoRede& rede, const std::string& caminhoResultados,
                             const std::string& caminhoRede, const std::string& carimbo)
{
    const int32_t inicioBloco = TamanhoFixo + TamanhoEntradaResultados + 1;  // 156
    TipoCabecalhoResultados c;
    c.NumBlocosRede = 1;
    c.Diretorio.push_back(TipoEntradaResultados{NomeBlocoRede, 0, inicioBloco, 0});
    g.Bruto(MontaCabecalho("1.00", "Arquivo: ", caminhoResultados, carimbo));
    const std::size_t posicaoStatus = g.Posicao();
    CamposDiretorio(g, c);
    const std::size_t posicaoTamanho = g.Posicao() - 4;  // the entry's last field
    EscreveBlocoRede(g, rede, caminhoRede, carimbo);
    const std::size_t tamanho = g.Posicao() - static_cast<std::size_t>(inicioBloco - 1);
    if (g.Posicao() + 1 > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("Arquivo de resultados grande demais");
    g.Int32Em(posicaoTamanho, static_cast<int32_t>(tamanho));
    g.Int32Em(posicaoStatus, static_cast<int32_t>(g.Posicao() + 1));
    g.Int16(StatusIncompleto);
}

std::string MontaInicioResultados(const TipoConteudoRede& rede, const std::string& caminhoResultados,
                                  const std::string& caminhoRede, const std::string& carimbo)
{
    GravadorBinario g;
    EscreveInicioResultados(g, rede, caminhoResultados, caminhoRede, carimbo);
    return g.Extrai();
}

void EscreveResultadoBacia(GravadorBinario& g, const TipoResultadoBacia& r, int16_t tipoNo)
{
    CamposResultadoBacia(g, r, tipoNo);
}

void LeResultadoBacia(LeitorBinario& l, TipoResultadoBacia& r, int16_t tipoNo)
{
    r = TipoResultadoBacia{};
    // The record does not hold the mean CN: not known.
    r.CNEquivalente = std::numeric_limits<float>::quiet_NaN();
    CamposResultadoBacia(l, r, tipoNo);
}

TipoCabecalhoResultados LeCabecalhoResultados(LeitorBinario& l)
{
    TipoCabecalhoResultados c;
    l.VaiPara(0);
    l.Pula(TamanhoCabecalhoRede);
    CamposDiretorio(l, c);
    if (c.PosicaoStatusResultados < 1 || static_cast<std::size_t>(c.PosicaoStatusResultados) + 1 > l.Tamanho())
        l.Falha("Posição do status fora do arquivo");
    return c;
}
std::optional<std::vector<int16_t>> OrdemPelasPosicoes(const std::vector<TipoResultadoBacia>& resultados)
{
    const std::size_t n = resultados.size();
    std::vector<int16_t> ordem(n, 0);
    for (std::size_t j = n; j-- > 0;) {
        const int16_t k = resultados[j].PosicaoNaOrdem;
        if (k >= 1 && static_cast<std::size_t>(k) <= n) ordem[static_cast<std::size_t>(k) - 1] = static_cast<int16_t>(j + 1);
    }
    for (int16_t v : ordem)
        if (v == 0) return std::nullopt;
    return ordem;
}
