#include "simulation/TabelasPontos.h"

#include "base/Formatacao.h"
#include "platform/Win1252.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/LeiturasDaRodada.h"

#include <algorithm>
#include <cmath>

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

// Flows. A flow is a rate at an instant and the run reads a series as the
// line through its values at j·dt, so a table is put on the step by its
// line: L(t), the table's points joined by straight lines, 0 before its first
// point and after its last (a table that starts late starts there).

// Step of each point when every point falls on a step's time (to the
// rounding of the single-precision times); nothing otherwise.
std::optional<std::vector<int64_t>> PassosDosPontos(std::span<const float> x, float dt)
{
    std::vector<int64_t> passos;
    passos.reserve(x.size());
    for (const float xi : x) {
        const double razao = static_cast<double>(xi) / dt;
        const double m = std::nearbyint(razao);
        if (std::fabs(razao - m) > 4e-7 * m + 1e-9) return std::nullopt;
        if (!passos.empty() && static_cast<int64_t>(m) <= passos.back()) return std::nullopt;
        passos.push_back(static_cast<int64_t>(m));
    }
    return passos;
}

// A table whose points all fall on steps: the value on its line at each
// j·dt, each point's own value at its step, so a table on the step (or on a
// step that divides its spacings) comes through as typed and its line, and
// so its volume, is the run's.
std::vector<float> ValoresNaLinha(std::span<const float> y, const std::vector<int64_t>& m)
{
    const int64_t passos = std::min<int64_t>(m.back(), MaximoPassos + 1);
    std::vector<float> v(static_cast<std::size_t>(std::max<int64_t>(passos, 0)), 0.0f);
    for (std::size_t k = 0; k < m.size(); ++k) {
        if (m[k] >= 1 && m[k] <= passos) v[static_cast<std::size_t>(m[k] - 1)] = y[k];
        if (k + 1 == m.size()) break;
        const float vao = static_cast<float>(m[k + 1] - m[k]);
        for (int64_t j = std::max<int64_t>(m[k] + 1, 1); j < m[k + 1] && j <= passos; ++j)
            v[static_cast<std::size_t>(j - 1)] = y[k] + (y[k + 1] - y[k]) * static_cast<float>(j - m[k]) / vao;
    }
    return v;
}

// Volume of the line from time 0 to t (m³/s × h), walking on from point `k`
// (the first point not before the last t asked; the times asked grow).
class VolumeDaLinha {
public:
    VolumeDaLinha(std::span<const float> x, std::span<const float> y) : x_(x), y_(y), acumulado_(x.size(), 0.0)
    {
        for (std::size_t k = 1; k < x.size(); ++k)
            acumulado_[k] = acumulado_[k - 1] + (double(x[k]) - x[k - 1]) * (double(y[k]) + y[k - 1]) / 2.0;
    }
    double Ate(double t)
    {
        if (t <= x_.front()) return 0.0;
        while (k_ + 1 < x_.size() && x_[k_ + 1] <= t) ++k_;
        if (k_ + 1 == x_.size()) return acumulado_.back();
        const double x0 = x_[k_], x1 = x_[k_ + 1], y0 = y_[k_], y1 = y_[k_ + 1];
        const double yt = y0 + (y1 - y0) * (t - x0) / (x1 - x0);
        return acumulado_[k_] + (t - x0) * (y0 + yt) / 2.0;
    }

private:
    std::span<const float> x_, y_;
    std::vector<double> acumulado_;
    std::size_t k_ = 0;
};

// Any other table: the mean of its line over the step centred on each j·dt
// (the first step from time 0), so that the series carries the table's
// volume whatever its features and the step: a flash shorter than the step
// is spread over the step, never missed between two step times. Where the
// line is straight over a step the mean is its value at j·dt.
std::vector<float> MediasNosPassos(std::span<const float> x, std::span<const float> y, float dt)
{
    const int32_t passos = CalculaNumPassos(x.back(), dt);
    std::vector<float> v(static_cast<std::size_t>(std::max(passos, 0)), 0.0f);
    VolumeDaLinha volume(x, y);
    // The first step counts from time 0, half a step more than the others:
    // a table that starts early in it at a high flow would lift that row
    // above the table's peak. No row goes above it; what that leaves goes on
    // to the next rows, a row more where the last cannot take it.
    const double pico = *std::max_element(y.begin(), y.end());
    double antes = 0.0, adiante = 0.0;  // m³/s × h carried on
    for (int32_t j = 1; j <= passos || (adiante > 0.0 && j <= MaximoPassos); ++j) {
        const double ate = volume.Ate((j + 0.5) * static_cast<double>(dt));
        const double media = std::max(0.0, (ate - antes) / dt) + adiante / dt;
        const double q = std::min(media, pico);
        adiante = (media - q) * dt;
        if (j > passos) v.push_back(0.0f);
        v[static_cast<std::size_t>(j - 1)] = static_cast<float>(q);
        antes = ate;
    }
    return v;
}

std::vector<float> VazoesNosPassos(std::span<const float> x, std::span<const float> y, float dt)
{
    if (const auto m = PassosDosPontos(x, dt)) return ValoresNaLinha(y, *m);
    return MediasNosPassos(x, y, dt);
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
    // A flow table's line keeps its point at time 0: the flow rises from it.
    if (tipo == TabelaVazaoImportada) t.Y = VazoesNosPassos(x.first(n), y.first(n), dt_h);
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
