#include "simulation/TabelasPontos.h"

#include "base/Formatacao.h"
#include "platform/Win1252.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/LeiturasDaRodada.h"

#include <algorithm>

namespace {

bool SerieTemporal(int16_t tipo) { return tipo == TabelaChuva || tipo == TabelaVazaoImportada; }

// Rain: the cumulative curve resampled at j·dt, then differenced back to
// depths per step, so that the table's total falls within the run.
std::vector<float> Reamostra(std::span<const float> x, std::span<const float> y, float dt)
{
    const std::size_t n = y.size();
    // Extended cumulative curve: (0, 0) in front, (x(n) + dt, c(n)) behind.
    std::vector<float> cx(n + 2), cy(n + 2);
    cx[0] = 0.0f;
    cy[0] = 0.0f;
    for (std::size_t j = 0; j < n; ++j) {
        cx[j + 1] = x[j];
        cy[j + 1] = cy[j] + y[j];
    }
    cx[n + 1] = x[n - 1] + dt;
    cy[n + 1] = cy[n];
    const int32_t passos = CalculaNumPassos(x[n - 1], dt);
    std::vector<float> v(static_cast<std::size_t>(std::max(passos, 0)));
    // The times grow with j, so the search goes on from the last point found.
    std::size_t k = 1;
    for (int32_t j = 1; j <= passos; ++j) {
        const float t = static_cast<float>(j) * dt;
        while (k <= n && cx[k] < t) ++k;
        const float r = cy[k - 1] + (cy[k] - cy[k - 1]) * (t - cx[k - 1]) / (cx[k] - cx[k - 1]);
        v[static_cast<std::size_t>(j - 1)] = r < 0.0f ? 0.0f : r;
    }
    for (std::size_t j = v.size(); j-- > 1;) v[j] = v[j] - v[j - 1];
    return v;
}

// Flows: a flow is a rate at an instant, so each step takes the value on the
// table's line at its time j·dt, with (0; 0) before the first point and 0
// after the last. A point that a step's time meets (to a few units in the
// last place of the single-precision times) gives its own value: a table on
// the step comes through as typed.
std::vector<float> VazoesNosPassos(std::span<const float> x, std::span<const float> y, float dt)
{
    const std::size_t n = y.size();
    const int32_t passos = CalculaNumPassos(x[n - 1], dt);
    std::vector<float> v(static_cast<std::size_t>(std::max(passos, 0)), 0.0f);
    std::size_t k = 0;  // the first point not before the step's time
    for (int32_t j = 1; j <= passos; ++j) {
        const float t = static_cast<float>(j) * dt;
        const float folga = 1e-5f * t;
        while (k < n && x[k] < t - folga) ++k;
        if (k == n) break;  // past the last point: no flow
        float q = y[k];
        if (x[k] > t + folga) {
            const float x0 = k == 0 ? 0.0f : x[k - 1], y0 = k == 0 ? 0.0f : y[k - 1];
            q = y0 + (y[k] - y0) * (t - x0) / (x[k] - x0);
        }
        v[static_cast<std::size_t>(j - 1)] = q;
    }
    return v;
}

} // namespace

const char* NomeTabelaDoTipo(int16_t tipo)
{
    switch (tipo) {
    case TabelaChuva: return "Precip";
    case TabelaVazaoImportada: return "Qimport";
    case TabelaCotaVolumeInLine: case TabelaCotaVolumeOffLine: return "CotaVol";
    default: return "CotaDesc";
    }
}

const char* TituloTabelaDoTipo(int16_t tipo)
{
    switch (tipo) {
    case TabelaCotaVolumeInLine: return "Cota x Volume do Reservatório In Line";
    case TabelaCotaDescargaInLine: return "Cota x Descarga do Reservatório In Line";
    case TabelaCotaVolumeOffLine: return "Cota x Volume do Reservatório Off Line";
    case TabelaCaptacao: return "Cota x Descarga da Estrutura de Captação";
    case TabelaSoleira: return "Cota x Descarga da Soleira de Controle";
    default: return "";
    }
}

TipoTabelaPreparada PreparaTabelaPontos(std::span<const float> x, std::span<const float> y, int16_t tipo, float dt_h)
{
    TipoTabelaPreparada t;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0) return t;
    for (std::size_t j = 0; j < n; ++j)
        if (x[j] < 0.0f || y[j] < 0.0f) {
            t.Falha = FalhaTabelaPontos::ValorNegativo;
            return t;
        }
    if (!SerieTemporal(tipo)) {
        for (std::size_t j = 1; j < n; ++j)
            if (!(x[j] > x[j - 1]) || !(y[j] > y[j - 1])) {
                t.Falha = FalhaTabelaPontos::CurvaNaoCrescente;
                return t;
            }
        t.X.assign(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
        t.Y.assign(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(n));
        return t;
    }
    if (x[0] == 0.0f && y[0] > 0.0f) {
        t.Falha = FalhaTabelaPontos::PrimeiroPonto;
        return t;
    }
    bool reamostra = false;
    for (std::size_t j = 1; j < n; ++j) {
        if (x[j] - x[j - 1] != dt_h) reamostra = true;
        if (!(x[j] > x[j - 1])) {
            t.Falha = FalhaTabelaPontos::TempoNaoCrescente;
            return t;
        }
    }
    // Time 0 carries nothing: a depth belongs to the interval that ends at its
    // time, and a flow at time 0 is 0.
    const std::size_t inicio = x[0] == 0.0f ? 1 : 0;
    const std::span<const float> xs = x.subspan(inicio, n - inicio), ys = y.subspan(inicio, n - inicio);
    if (xs.empty()) return t;
    if (tipo == TabelaVazaoImportada) t.Y = VazoesNosPassos(xs, ys, dt_h);
    else t.Y = reamostra ? Reamostra(xs, ys, dt_h) : std::vector<float>(ys.begin(), ys.end());
    return t;
}

MensagemCatalogo MensagemTabelaPontos(FalhaTabelaPontos falha, int16_t tipo, const std::string& bacia,
                                      const std::string& no, float primeiroY)
{
    const std::string titulo = TituloTabelaDoTipo(tipo);
    switch (falha) {
    case FalhaTabelaPontos::ValorNegativo:
        if (tipo == TabelaChuva) return {Msg::ChuvaNegativa, {bacia}};
        if (tipo == TabelaVazaoImportada) return {Msg::VazaoImportadaNegativa, {no}};
        return {Msg::CurvaNegativa, {titulo, no}};
    case FalhaTabelaPontos::PrimeiroPonto: {
        const std::string valor = SemBrancos(FormataComPreenchimento(primeiroY, "0.000"));
        if (tipo == TabelaChuva) return {Msg::ChuvaInicialNaoZero, {bacia, valor}};
        return {Msg::VazaoInicialNaoZero, {no, valor}};
    }
    case FalhaTabelaPontos::TempoNaoCrescente:
        if (tipo == TabelaChuva) return {Msg::TempoChuvaNaoCrescente, {bacia}};
        return {Msg::TempoVazaoNaoCrescente, {no}};
    case FalhaTabelaPontos::CurvaNaoCrescente: return {Msg::CurvaNaoCrescente, {titulo, no}};
    case FalhaTabelaPontos::Nenhuma: break;
    }
    return {};
}

#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "model/ControleBancoSeries.h"
#include "base/GlobaisRede.h"
#include "platform/Dialogos.h"
#include "base/GlobaisCalculo.h"
#include "simulation/MensagensCalculo.h"

namespace {

void Guarda(TabelaUm<float>& destino, const std::vector<float>& valores)
{
    destino.Redimensiona(static_cast<int>(valores.size()));
    std::copy(valores.begin(), valores.end(), destino.Dados());
}

void GuardaCurva(int16_t& contador, TabelaUm<float>& x, TabelaUm<float>& y, const TipoTabelaPreparada& t)
{
    contador = static_cast<int16_t>(t.X.size());
    Guarda(x, t.X);
    Guarda(y, t.Y);
}

void GuardaTabela(TipoResultadoBacia& r, int16_t tipo, const TipoTabelaPreparada& t)
{
    switch (tipo) {
    case TabelaChuva:
        r.NumPassosChuva = static_cast<int16_t>(t.Y.size());
        Guarda(r.ChuvaTotal, t.Y);
        break;
    case TabelaVazaoImportada:
        r.NumPassosImportado = static_cast<int16_t>(t.Y.size());
        Guarda(r.HidrogramaImportado, t.Y);
        break;
    case TabelaCotaVolumeInLine: GuardaCurva(r.NumCotaVolIn, r.CotaVolInNivel, r.CotaVolInVolume, t); break;
    case TabelaCotaDescargaInLine: GuardaCurva(r.NumCotaDescIn, r.CotaDescInNivel, r.CotaDescInDescarga, t); break;
    case TabelaCotaVolumeOffLine: GuardaCurva(r.NumCotaVolOff, r.CotaVolOffNivel, r.CotaVolOffVolume, t); break;
    case TabelaCaptacao: GuardaCurva(r.NumCaptacao, r.CaptacaoNivel, r.CaptacaoDescarga, t); break;
    case TabelaSoleira: GuardaCurva(r.NumSoleira, r.SoleiraNivel, r.SoleiraDescarga, t); break;
    default: break;
    }
}

} // namespace

DesfechoCalculo CarregaTabelaPontos(const std::string& tabela, const std::string& nome, int16_t tipo,
                                    int16_t indiceBacia)
{
    const std::string aparado = SemBrancos(nome);
    if (aparado.empty()) return DesfechoCalculo::Concluido;
    const TipoSerieLida& serie = SerieDaRodada(tabela, aparado);
    if (serie.Erro) {
        // The run cannot go on without a table it names.
        Bipe();
        return FalhaCalculo({Msg::BancoNaoAbre, {ComoFrase(*serie.Erro), CaminhoBancoSeries()}});
    }
    if (!serie.Encontrada || serie.X.empty()) return DesfechoCalculo::Concluido;
    const TipoTabelaPreparada t = PreparaTabelaPontos(serie.X, serie.Y, tipo, DadosGerais.IntervaloCalculo);
    const TipoBacia& bacia = Bacias[indiceBacia];
    const std::string idBacia = SemBrancos(bacia.IdBacia);
    const std::string nomeNo = bacia.NoInicial >= 1 && bacia.NoInicial <= NumNos ? NomeDoNoNaMensagem(Nos[bacia.NoInicial]) : "";
    if (t.Falha != FalhaTabelaPontos::Nenhuma)
        return FalhaCalculo(MensagemTabelaPontos(t.Falha, tipo, idBacia, nomeNo, serie.Y.empty() ? 0.0f : serie.Y.front()));
    if (t.Y.size() > static_cast<std::size_t>(MaximoPassos))
        return FalhaCalculo(tipo == TabelaChuva ? MensagemSerieLongaBacia(idBacia) : MensagemSerieLongaNo(nomeNo));
    GuardaTabela(ResultadosBacias[indiceBacia], tipo, t);
    return DesfechoCalculo::Concluido;
}
