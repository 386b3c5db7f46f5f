#include "simulation/NiveisReservatorio.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Share of the inflow's volume, and of the outflow's rise, still allowed in a
// reservoir whose water is taken to have left.
constexpr double FracaoQueFica = 1e-3;

// Level at which segment i of the curve (points i and i + 1), extended,
// meets 0, moved by its last bits towards the side where the segment is below
// 0 until the curve's lookup there gives 0 itself: a bend on that level then
// makes the curve between it and the next level one straight line in single
// precision.
float NivelDoZero(const TipoCurvaReservatorio& c, std::size_t i)
{
    const float x0 = c.Nivel[i], x1 = c.Nivel[i + 1], y0 = c.Valor[i], y1 = c.Valor[i + 1];
    float nivel = x0 - y0 * (x1 - x0) / (y1 - y0);
    const float rumo = (y1 > y0 ? -1.0f : 1.0f) * std::numeric_limits<float>::infinity();
    for (int ajuste = 0; ajuste < 16 && ConsultaCurva(c, nivel) > 0.0f; ++ajuste) nivel = std::nextafter(nivel, rumo);
    return nivel;
}

// Levels at which a curve bends: its points, and where an end segment
// extended beyond the curve meets 0 (the lookup is 0 past it).
void AcrescentaDobras(const TipoCurvaReservatorio& c, std::vector<float>& dobras)
{
    const std::vector<float>& x = c.Nivel;
    const std::vector<float>& y = c.Valor;
    const std::size_t n = std::min(x.size(), y.size());
    dobras.insert(dobras.end(), x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n));
    if (n < 2) return;
    if (y[1] != y[0] && (y[0] > 0.0f) == (y[1] > y[0])) dobras.push_back(NivelDoZero(c, 0));
    if (y[n - 1] != y[n - 2] && (y[n - 1] > 0.0f) == (y[n - 1] < y[n - 2])) dobras.push_back(NivelDoZero(c, n - 2));
}

} // namespace

float NaoNegativo(float v) { return v < 0.0f ? 0.0f : v; }

double NaoNegativo(double v) { return v < 0.0 ? 0.0 : v; }

float ConsultaCurva(const TipoCurvaReservatorio& c, float nivel)
{
    return NaoNegativo(InterpolaTabela(c.Nivel, c.Valor, nivel, static_cast<int>(c.Nivel.size())));
}

double ConsultaCurva(const TipoCurvaReservatorio& c, double nivel)
{
    const std::size_t n = std::min(c.Nivel.size(), c.Valor.size());
    if (n == 0) return 0.0;
    if (n == 1) return std::max(0.0, double(c.Valor[0]));
    std::size_t i = 1;  // 0-based: the segment from point i - 1 to point i
    while (i < n - 1 && nivel > double(c.Nivel[i])) ++i;
    const double x0 = c.Nivel[i - 1], x1 = c.Nivel[i], y0 = c.Valor[i - 1], y1 = c.Valor[i];
    const double v = x1 == x0 ? (nivel <= x0 ? y0 : y1) : y0 + (y1 - y0) * (nivel - x0) / (x1 - x0);
    return std::max(0.0, v);
}

namespace {

// Slope of a curve's lookup at `nivel` (its value per metre): the segment's,
// 0 where the lookup is clamped at 0.
double Inclinacao(const TipoCurvaReservatorio& c, double nivel)
{
    const std::size_t n = std::min(c.Nivel.size(), c.Valor.size());
    if (n < 2 || ConsultaCurva(c, nivel) <= 0.0) return 0.0;
    std::size_t i = 1;
    while (i < n - 1 && nivel > double(c.Nivel[i])) ++i;
    const double dx = double(c.Nivel[i]) - c.Nivel[i - 1];
    return dx > 0.0 ? (double(c.Valor[i]) - c.Valor[i - 1]) / dx : 0.0;
}

} // namespace

double ConstanteDeTempo(const TipoCurvaReservatorio& volume, const TipoCurvaReservatorio& vazao, double nivel)
{
    const double dQ = Inclinacao(vazao, nivel);
    if (!(dQ > 0.0)) return std::numeric_limits<double>::infinity();
    return std::max(0.0, Inclinacao(volume, nivel)) / dQ;
}

double InterpolaDupla(std::span<const double> X, std::span<const double> Y, double v)
{
    const std::size_t n = std::min(X.size(), Y.size());
    if (n == 0) return 0.0;
    if (n == 1) return Y[0];
    // The first X from the second on that is not below v, the last at most.
    const auto i = static_cast<std::size_t>(std::lower_bound(X.begin() + 1, X.begin() + static_cast<std::ptrdiff_t>(n - 1), v) - X.begin());
    const double x0 = X[i - 1], x1 = X[i], y0 = Y[i - 1], y1 = Y[i];
    if (x1 == x0) return v <= x0 ? y0 : y1;
    return y0 + (y1 - y0) * (v - x0) / (x1 - x0);
}

std::vector<float> NiveisDeTrabalho(float minimo, float maximo,
                                    std::span<const TipoCurvaReservatorio* const> curvas)
{
    const float passo = (maximo - minimo) / 1000.0f;
    std::vector<float> iguais(NumNiveisTabela);
    for (int l = 0; l < NumNiveisTabela; ++l) iguais[static_cast<std::size_t>(l)] = static_cast<float>(l) * passo + minimo;

    std::vector<float> dobras;
    for (const TipoCurvaReservatorio* c : curvas) AcrescentaDobras(*c, dobras);
    // A bend at a hair from either end would leave a last interval too short
    // to carry the table beyond its ends.
    const float folga = passo / 100.0f;
    std::erase_if(dobras, [&](float d) { return !(d > iguais.front() + folga && d < iguais.back() - folga); });
    std::sort(dobras.begin(), dobras.end());

    std::vector<float> niveis;
    niveis.reserve(iguais.size() + dobras.size());
    std::merge(iguais.begin(), iguais.end(), dobras.begin(), dobras.end(), std::back_inserter(niveis));
    niveis.erase(std::unique(niveis.begin(), niveis.end()), niveis.end());
    return niveis;
}

IndicacoesDoPasso::IndicacoesDoPasso(const std::vector<float>& niveis, const TipoCurvaReservatorio& vazao,
                                     const TipoCurvaReservatorio& volume, float dt_h)
    : niveis_(niveis), vazao_(vazao), volume_(volume), dt_h_(dt_h)
{
}

const std::vector<double>& IndicacoesDoPasso::Na(int divisao)
{
    const auto d = static_cast<std::size_t>(divisao);
    if (tabelas_.size() <= d) tabelas_.resize(d + 1);
    std::vector<double>& SI = tabelas_[d];
    if (SI.empty()) {
        const double meio = double(dt_h_) * 1800.0 / double(1 << divisao);
        SI.resize(niveis_.size());
        for (std::size_t l = 0; l < niveis_.size(); ++l) {
            const double h = niveis_[l];
            SI[l] = ConsultaCurva(vazao_, h) * meio + ConsultaCurva(volume_, h);
        }
    }
    return SI;
}

float VazaoNoInstante(std::span<const float> entrada, std::size_t j)
{
    return j >= 1 && j <= entrada.size() ? entrada[j - 1] : 0.0f;
}

bool NaoCarregaMeioPasso(double volume, double saida, double dt_h)
{
    return volume > 0.0 && saida * dt_h * 1800.0 > volume;
}

FimDaAgua::FimDaAgua(std::span<const float> entrada, double dt_h, double volumeInicial, double volumeSemSaida,
                     double saidaInicial)
    : volumeEntrada_(0.0), volumeEmRepouso_(std::max(volumeInicial, volumeSemSaida)), saidaInicial_(saidaInicial)
{
    // Flows at j·dt from j = 1, 0 before the first and after the last.
    for (float q : entrada) volumeEntrada_ += double(q) * dt_h * 3600.0;
}

double FimDaAgua::AindaPorSair(double volume) const { return std::max(0.0, volume - volumeEmRepouso_); }

bool FimDaAgua::Saiu(double volume, double saida, double saidaMaxima) const
{
    return AindaPorSair(volume) <= FracaoQueFica * volumeEntrada_ &&
           saida - saidaInicial_ <= FracaoQueFica * (saidaMaxima - saidaInicial_);
}

bool FimDaAgua::PoucoRetido(double volume) const
{
    return AindaPorSair(volume) <= FracaoRetidaSemAviso * volumeEntrada_;
}

float NivelSemSaida(const TipoCurvaReservatorio& vazao, float minimo)
{
    const std::vector<float>& x = vazao.Nivel;
    const std::vector<float>& y = vazao.Valor;
    const std::size_t n = std::min(x.size(), y.size());
    float nivel = minimo;
    if (n >= 1 && y[0] <= 0.0f) {
        std::size_t i = 0;  // the last of the points that pass nothing, from the first
        while (i + 1 < n && y[i + 1] <= 0.0f) ++i;
        nivel = i + 1 < n && y[i] < 0.0f ? NivelDoZero(vazao, i) : x[i];
    } else if (n >= 2 && y[1] > y[0]) {
        nivel = NivelDoZero(vazao, 0);
    }
    return std::max(nivel, minimo);
}

float VolumeSemSaida(const TipoCurvaReservatorio& vazao, const TipoCurvaReservatorio& volume, float minimo)
{
    return ConsultaCurva(volume, NivelSemSaida(vazao, minimo));
}
