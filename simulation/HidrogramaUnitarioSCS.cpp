#include "simulation/HidrogramaUnitarioSCS.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// q/qp of the dimensionless unit hydrograph at t/tp = 0.2 k, k = 0..25.
constexpr std::array<float, 26> QsobreQp{0.0f,   0.075f, 0.28f,   0.6f,    0.89f,  1.0f,   0.92f,
                                         0.75f,  0.56f,  0.42f,   0.32f,   0.24f,  0.18f,  0.13f,
                                         0.098f, 0.075f, 0.059f,  0.043f,  0.0316f, 0.0248f, 0.018f,
                                         0.0144f, 0.0108f, 0.008f, 0.006f, 0.004f};

constexpr int32_t SemEspaco = 32768;

struct TipoCurvaHU {
    std::array<float, 26> T{};  // h
    std::array<float, 26> Q{};  // m³/s per mm
};

// T(k) = Tp × 0.2 k (h), the factor 0.2 k formed first, all in single precision.
float TempoDaCurva(float tp_h, int k) { return tp_h * (0.2f * static_cast<float>(k)); }

TipoCurvaHU Curva(float area_m2, float tp_h)
{
    TipoCurvaHU c;
    // Peak flow per mm of excess (m³/s), the area taken in km², in single precision.
    const float qp = area_m2 / 1000000.0f * 0.208f / tp_h;
    for (int k = 0; k <= 25; ++k) {
        c.T[static_cast<std::size_t>(k)] = TempoDaCurva(tp_h, k);
        c.Q[static_cast<std::size_t>(k)] = qp * QsobreQp[static_cast<std::size_t>(k)];
    }
    return c;
}

// Point values (formula other than 0): L is the first whole n with n·dt past 5 Tp.
int32_t ComprimentoPontual(float tp_h, float dt_h)
{
    const float fim = TempoDaCurva(tp_h, 25);
    int32_t n = 1;
    while (!(static_cast<float>(n) * dt_h > fim)) {
        if (++n >= SemEspaco) return SemEspaco;
    }
    return n;
}

// Interval means (formula 0): L = (25 ΔT + dt - ΔT) / dt raised to a whole number.
int32_t ComprimentoMedias(float tp_h, float dt_h)
{
    const float dT = tp_h / 5.0f;
    const float L = (25.0f * dT + dt_h - dT) / dt_h;
    if (!(L < static_cast<float>(SemEspaco))) return SemEspaco;
    const float inteiro = std::floor(L);
    return static_cast<int32_t>(inteiro == L ? inteiro : inteiro + 1.0f);
}

// Ordinates m = 1..L, each handed to `usa(m, u)` in turn.
template <typename Usa>
void PercorrePontuais(const TipoCurvaHU& c, float dt_h, int64_t L, Usa&& usa)
{
    for (int64_t m = 1; m <= L; ++m) {
        const float x = static_cast<float>(m) * dt_h;
        std::size_t i = 1;
        while (i <= 24 && c.T[i] < x) ++i;
        const float u = c.Q[i - 1] + (c.Q[i] - c.Q[i - 1]) * (x - c.T[i - 1]) / (c.T[i] - c.T[i - 1]);
        usa(m, u < 0.0f ? 0.0f : u);
    }
}

template <typename Usa>
void PercorreMedias(const TipoCurvaHU& c, float tp_h, float dt_h, int64_t L, Usa&& usa)
{
    const float dT = tp_h / 5.0f;
    std::array<float, 26> C{};
    for (std::size_t k = 1; k <= 25; ++k) C[k] = C[k - 1] + c.Q[k];
    // Beyond its last point the cumulative curve stays at its total.
    const auto Cum = [&C](float k) { return k >= 25.0f ? C[25] : C[static_cast<std::size_t>(k)]; };
    float anterior = 0.0f;
    for (int64_t m = 1; m <= L; ++m) {
        const float x = static_cast<float>(m) * dt_h / dT;
        const float lo = std::floor(x);
        const float hi = lo + 1.0f;
        const float cx = Cum(lo) + (Cum(hi) - Cum(lo)) * (x - lo) / (hi - lo);
        usa(m, (cx - anterior) * dT / dt_h);
        anterior = cx;
    }
}

template <typename Usa>
void Percorre(const TipoCurvaHU& c, float tp_h, float dt_h, int16_t formula, int64_t L, Usa&& usa)
{
    if (formula == 0) PercorreMedias(c, tp_h, dt_h, L, usa);
    else PercorrePontuais(c, dt_h, L, usa);
}

std::vector<float> Ordenadas(const TipoCurvaHU& c, float tp_h, float dt_h, int16_t formula, int64_t L)
{
    std::vector<float> U(static_cast<std::size_t>(L));
    Percorre(c, tp_h, dt_h, formula, L, [&U](int64_t m, float u) { U[static_cast<std::size_t>(m - 1)] = u; });
    return U;
}

// Ordinates counted at most, past any series (a Tc of millions of hours).
constexpr int64_t OrdenadasNoMaximo = int64_t(1) << 31;

// The number of ordinates the sampling gives, without the series' limit.
int64_t ComprimentoLivre(float tp_h, float dt_h, int16_t formula)
{
    if (formula == 0) {
        const float dT = tp_h / 5.0f;
        const double L = std::ceil(double((25.0f * dT + dt_h - dT) / dt_h));
        return L < double(OrdenadasNoMaximo) ? static_cast<int64_t>(L) : OrdenadasNoMaximo;
    }
    // The first whole n with n·dt past 5 Tp, searched from just below it.
    const float fim = TempoDaCurva(tp_h, 25);
    const double abaixo = double(fim) / double(dt_h) * (1.0 - 1e-5) - 2.0;
    if (!(abaixo < double(OrdenadasNoMaximo))) return OrdenadasNoMaximo;
    int64_t n = std::max<int64_t>(1, static_cast<int64_t>(abaixo));
    while (!(static_cast<float>(n) * dt_h > fim) && n < OrdenadasNoMaximo) ++n;
    return n;
}

} // namespace

float CalculaTempoPico(float tc_h, float dt_h, int16_t formula)
{
    if (formula == 0) return 2.0f / 3.0f * tc_h;
    return dt_h / 2.0f + 0.6f * tc_h;
}

int32_t ComprimentoHU(float tp_h, float dt_h, int16_t formula)
{
    if (!(tp_h > 0.0f) || !(dt_h > 0.0f)) return SemEspaco;
    return formula == 0 ? ComprimentoMedias(tp_h, dt_h) : ComprimentoPontual(tp_h, dt_h);
}

std::vector<float> CalculaOrdenadasHU(float area_m2, float tp_h, float dt_h, int16_t formula)
{
    const int32_t L = ComprimentoHU(tp_h, dt_h, formula);
    if (L >= SemEspaco) return {};
    return Ordenadas(Curva(area_m2, tp_h), tp_h, dt_h, formula, L);
}

std::vector<float> OrdenadasHUAte(float area_m2, float tp_h, float dt_h, int16_t formula, int32_t maximo)
{
    if (!(tp_h > 0.0f) || !(dt_h > 0.0f)) return {};
    const int64_t L = std::min<int64_t>(ComprimentoLivre(tp_h, dt_h, formula), std::max(maximo, 0));
    return Ordenadas(Curva(area_m2, tp_h), tp_h, dt_h, formula, L);
}

double SomaOrdenadasHU(float area_m2, float tp_h, float dt_h, int16_t formula)
{
    if (!(tp_h > 0.0f) || !(dt_h > 0.0f)) return 0.0;
    double soma = 0.0;
    Percorre(Curva(area_m2, tp_h), tp_h, dt_h, formula, ComprimentoLivre(tp_h, dt_h, formula),
             [&soma](int64_t, float u) { soma += double(u); });
    return soma;
}

std::vector<float> ConvoluiHidrograma(std::span<const float> excesso_mm, std::span<const float> ordenadas)
{
    if (excesso_mm.empty() || ordenadas.empty()) return {};
    std::vector<float> h(excesso_mm.size() + ordenadas.size() - 1, 0.0f);
    for (std::size_t k = 0; k < excesso_mm.size(); ++k) {
        const float e = excesso_mm[k];
        float* saida = h.data() + k;
        for (std::size_t m = 0; m < ordenadas.size(); ++m) saida[m] += e * ordenadas[m];
    }
    return h;
}
