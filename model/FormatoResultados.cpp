#include "model/FormatoResultados.h"

#include <stdexcept>

#include "platform/Win1252.h"

namespace {

constexpr int TamanhoFixo = 138;  // header, status position and the three counts

void EscreveSerie(GravadorBinario& g, const TabelaUm<float>& serie, int16_t n)
{
    for (int i = 1; i <= n; ++i) g.Single(i <= serie.Tamanho() ? serie[i] : 0.0f);
}

void EscreveSerieZero(GravadorBinario& g, const std::vector<float>& serie, int16_t n)
{
    for (int i = 0; i <= n; ++i) g.Single(static_cast<std::size_t>(i) < serie.size() ? serie[static_cast<std::size_t>(i)] : 0.0f);
}

void LeSerie(LeitorBinario& l, TabelaUm<float>& serie, int16_t n)
{
    serie.Limpa();
    serie.Redimensiona(n);
    for (int i = 1; i <= n; ++i) serie[i] = l.LeSingle();
}

void LeSerieZero(LeitorBinario& l, std::vector<float>& serie, int16_t n)
{
    serie.clear();
    if (n <= 0) return;
    serie.resize(static_cast<std::size_t>(n) + 1);
    for (auto& v : serie) v = l.LeSingle();
}

int16_t LeContagem(LeitorBinario& l)
{
    const int16_t n = l.LeInt16();
    if (n < 0) l.Falha("Contagem negativa no registro de resultados: " + std::to_string(n));
    return n;
}

} // namespace

std::string MontaInicioResultados(const TipoConteudoRede& rede, const std::string& caminhoResultados,
                                  const std::string& caminhoRede, const std::string& carimbo)
{
    const int32_t inicioBloco = TamanhoFixo + TamanhoEntradaResultados + 1;  // 156
    GravadorBinario g;
    g.Bruto(MontaCabecalho("1.00", "Arquivo: ", caminhoResultados, carimbo));
    const std::size_t posicaoStatus = g.Posicao();
    g.Int32(0);
    g.Int16(1);  // entries
    g.Int16(1);  // network entries
    g.Int16(0);  // extra entries
    g.Texto(NomeBlocoRede, 7);
    g.Int16(0);
    g.Int32(inicioBloco);
    const std::size_t posicaoTamanho = g.Posicao();
    g.Int32(0);
    EscreveBlocoRede(g, rede, caminhoRede, carimbo);
    const std::size_t tamanho = g.Posicao() - static_cast<std::size_t>(inicioBloco - 1);
    if (g.Posicao() + 1 > static_cast<std::size_t>(INT32_MAX)) throw std::length_error("Arquivo de resultados grande demais");
    g.Int32Em(posicaoTamanho, static_cast<int32_t>(tamanho));
    g.Int32Em(posicaoStatus, static_cast<int32_t>(g.Posicao() + 1));
    g.Int16(StatusIncompleto);
    return g.Extrai();
}

void EscreveResultadoBacia(GravadorBinario& g, const TipoResultadoBacia& r, int16_t tipoNo)
{
    const int16_t c = r.NumPassosAfluente;
    for (int16_t v : {r.NumPassosChuva, r.NumPassosBacia, r.NumPassosAmortecido, r.NumPassosEfluente,
                      r.NumPassosAfluente, r.NumPassosImportado, r.Ramo, r.PosicaoNoRamo, r.PosicaoNaOrdem})
        g.Int16(v);
    if (tipoNo == NoReservatorioInLine) { g.Int16(r.NumCotaDescIn); g.Int16(r.NumCotaVolIn); }
    if (tipoNo == NoReservatorioOffLine) { g.Int16(r.NumCaptacao); g.Int16(r.NumSoleira); g.Int16(r.NumCotaVolOff); }
    const bool reservatorio = tipoNo == NoReservatorioInLine || tipoNo == NoReservatorioOffLine;
    g.Single(r.AreaTotal);
    g.Single(r.AreaMontante);
    if (reservatorio) { g.Single(r.NivelMax); g.Single(r.QmaxAfluenteReserv); }
    g.Single(r.QmaxFinal);
    g.Single(r.QmaxInicial);
    if (reservatorio) { g.Single(r.QsaidaMax); g.Single(r.VolumeMax); }
    EscreveSerie(g, r.ChuvaTotal, r.NumPassosChuva);
    EscreveSerie(g, r.ChuvaExcedente, r.NumPassosChuva);
    if (tipoNo == NoReservatorioInLine) {
        EscreveSerie(g, r.CotaDescInNivel, r.NumCotaDescIn);
        EscreveSerie(g, r.CotaDescInDescarga, r.NumCotaDescIn);
        EscreveSerie(g, r.CotaVolInNivel, r.NumCotaVolIn);
        EscreveSerie(g, r.CotaVolInVolume, r.NumCotaVolIn);
        if (c > 0) { EscreveSerieZero(g, r.NivelReservIn, c); EscreveSerieZero(g, r.VolumeReservIn, c); }
    }
    if (tipoNo == NoReservatorioOffLine) {
        EscreveSerie(g, r.CaptacaoNivel, r.NumCaptacao);
        EscreveSerie(g, r.CaptacaoDescarga, r.NumCaptacao);
        EscreveSerie(g, r.SoleiraNivel, r.NumSoleira);
        EscreveSerie(g, r.SoleiraDescarga, r.NumSoleira);
        EscreveSerie(g, r.CotaVolOffNivel, r.NumCotaVolOff);
        EscreveSerie(g, r.CotaVolOffVolume, r.NumCotaVolOff);
        if (c > 0) {
            EscreveSerieZero(g, r.NivelReservOff, c);
            EscreveSerieZero(g, r.NivelRio, c);
            EscreveSerieZero(g, r.VolumeReservOff, c);
        }
    }
    EscreveSerie(g, r.HidrogramaBacia, r.NumPassosBacia);
    EscreveSerie(g, r.HidrogramaAmortecido, r.NumPassosAmortecido);
    EscreveSerie(g, r.HidrogramaEfluente, r.NumPassosEfluente);
    EscreveSerie(g, r.HidrogramaAfluente, r.NumPassosAfluente);
    EscreveSerie(g, r.HidrogramaImportado, r.NumPassosImportado);
}

void LeResultadoBacia(LeitorBinario& l, TipoResultadoBacia& r, int16_t tipoNo)
{
    r = TipoResultadoBacia{};
    for (int16_t* v : {&r.NumPassosChuva, &r.NumPassosBacia, &r.NumPassosAmortecido, &r.NumPassosEfluente,
                       &r.NumPassosAfluente, &r.NumPassosImportado})
        *v = LeContagem(l);
    r.Ramo = l.LeInt16();
    r.PosicaoNoRamo = l.LeInt16();
    r.PosicaoNaOrdem = l.LeInt16();
    if (tipoNo == NoReservatorioInLine) { r.NumCotaDescIn = LeContagem(l); r.NumCotaVolIn = LeContagem(l); }
    if (tipoNo == NoReservatorioOffLine) {
        r.NumCaptacao = LeContagem(l);
        r.NumSoleira = LeContagem(l);
        r.NumCotaVolOff = LeContagem(l);
    }
    const bool reservatorio = tipoNo == NoReservatorioInLine || tipoNo == NoReservatorioOffLine;
    r.AreaTotal = l.LeSingle();
    r.AreaMontante = l.LeSingle();
    if (reservatorio) { r.NivelMax = l.LeSingle(); r.QmaxAfluenteReserv = l.LeSingle(); }
    r.QmaxFinal = l.LeSingle();
    r.QmaxInicial = l.LeSingle();
    if (reservatorio) { r.QsaidaMax = l.LeSingle(); r.VolumeMax = l.LeSingle(); }
    const int16_t c = r.NumPassosAfluente;
    LeSerie(l, r.ChuvaTotal, r.NumPassosChuva);
    LeSerie(l, r.ChuvaExcedente, r.NumPassosChuva);
    if (tipoNo == NoReservatorioInLine) {
        LeSerie(l, r.CotaDescInNivel, r.NumCotaDescIn);
        LeSerie(l, r.CotaDescInDescarga, r.NumCotaDescIn);
        LeSerie(l, r.CotaVolInNivel, r.NumCotaVolIn);
        LeSerie(l, r.CotaVolInVolume, r.NumCotaVolIn);
        LeSerieZero(l, r.NivelReservIn, c);
        LeSerieZero(l, r.VolumeReservIn, c);
    }
    if (tipoNo == NoReservatorioOffLine) {
        LeSerie(l, r.CaptacaoNivel, r.NumCaptacao);
        LeSerie(l, r.CaptacaoDescarga, r.NumCaptacao);
        LeSerie(l, r.SoleiraNivel, r.NumSoleira);
        LeSerie(l, r.SoleiraDescarga, r.NumSoleira);
        LeSerie(l, r.CotaVolOffNivel, r.NumCotaVolOff);
        LeSerie(l, r.CotaVolOffVolume, r.NumCotaVolOff);
        LeSerieZero(l, r.NivelReservOff, c);
        LeSerieZero(l, r.NivelRio, c);
        LeSerieZero(l, r.VolumeReservOff, c);
    }
    LeSerie(l, r.HidrogramaBacia, r.NumPassosBacia);
    LeSerie(l, r.HidrogramaAmortecido, r.NumPassosAmortecido);
    LeSerie(l, r.HidrogramaEfluente, r.NumPassosEfluente);
    LeSerie(l, r.HidrogramaAfluente, r.NumPassosAfluente);
    LeSerie(l, r.HidrogramaImportado, r.NumPassosImportado);
}

TipoCabecalhoResultados LeCabecalhoResultados(LeitorBinario& l)
{
    TipoCabecalhoResultados c;
    l.VaiPara(0);
    l.Pula(TamanhoCabecalhoRede);
    c.PosicaoStatusResultados = l.LeInt32();
    const int16_t numEntradas = l.LeInt16();
    c.NumBlocosRede = l.LeInt16();
    c.NumBlocosExtras = l.LeInt16();
    if (numEntradas < 0 || c.NumBlocosRede < 0 || c.NumBlocosRede > numEntradas)
        l.Falha("Diretório de blocos inválido");
    for (int16_t i = 0; i < numEntradas; ++i) {
        TipoEntradaResultados e;
        e.NomeBloco = l.LeTexto(7);
        e.TipoBloco = l.LeInt16();
        e.InicioBloco = l.LeInt32();
        e.TamanhoBloco = l.LeInt32();
        if (e.InicioBloco < 1 || static_cast<std::size_t>(e.InicioBloco) > l.Tamanho() || e.TamanhoBloco < 0)
            l.Falha("Posição de bloco fora do arquivo");
        c.Diretorio.push_back(e);
    }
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
