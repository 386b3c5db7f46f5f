/*
 * Gives the rain depth in mm of each IDF equation type for a duration in minutes and a return
 * period in years. AlturaIDF picks the equation by type: types 1, 2, 3, 7 and 8 give an intensity
 * that is multiplied by the duration, while types 4, 5, 9 and 10 give a depth directly. Each
 * equation is computed in double and narrowed to float.
 */
#include "simulation/EquacoesIDF.h"

#include <algorithm>
#include <cmath>

namespace {

// Result of an equation evaluated in double, kept in single precision.
float Single(double valor) { return static_cast<float>(valor); }

// The depth over t minutes of an intensity in mm/min: the product of two singles.
float AlturaDeIntensidade(float intensidade, float t) { return intensidade * t; }

// Range 0 takes durations up to and including 60 min, so t = 60 uses the short-duration
// coefficients.
int FaixaDuasFaixas(float t) { return t <= 60.0f ? 0 : 1; }

} // namespace

float InterpolaPfafstetter(std::span<const int16_t> duracoes, std::span<const float> valores,
                           int16_t t, int16_t n)
{
    // Fewer than two points, or tables shorter than n, give 0.
    if (n < 2 || duracoes.size() < static_cast<std::size_t>(n) || valores.size() < static_cast<std::size_t>(n))
        return 0.0f;
    // i ends at the first 1-based point from 2 whose duration reaches t, or at n + 1, and a t
    // below the first duration extrapolates the first segment. Example: alpha at t = 10 stops at i
    // = 2 (15 min) and gives 0.108 + 0.014 · 5 / 10 = 0.115.
    int i = 2;  // 1-based, as the tables are read
    while (i <= n && duracoes[i - 1] < t) ++i;
    // Any 4-point table is treated like the beta table: a t above 60 returns its fourth value,
    // whatever its durations are.
    if (n == 4 && t > 60) return valores[3];
    if (n == 13 || n == 4) {
        // Beyond the last duration the table has no upper point: the last
        // segment is extended (runs check the limit before they get here).
        if (i > n) i = n;
        const float dv = valores[i - 1] - valores[i - 2];
        const int dt = t - duracoes[i - 2];
        const int dd = duracoes[i - 1] - duracoes[i - 2];
        return valores[i - 2] + dv * static_cast<float>(dt) / static_cast<float>(dd);
    }
    return 0.0f;
}

double VariavelGumbel(int16_t periodoRetorno)
{
    const double T = periodoRetorno;
    // T must exceed 1 for a finite result; for T = 100, T / (T - 1) ≈ 1.0101 and Y ≈ -4.600.
    return std::log(std::log(T / (T - 1.0)));
}

int ClasseGumbelTipo5(float t)
{
    // The bounds are inclusive, so 60 min is class 1 and 90 min is class 2.
    if (t <= 60.0f) return 1;
    if (t <= 90.0f) return 2;
    if (t <= 720.0f) return 3;
    return 4;
}

int ClasseTipo3(float t)
{
    if (t <= 60.0f) return 1;
    if (t <= 180.0f) return 2;
    return 3;
}

float IDFIntensidadeUmaFaixa(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    const double i = c.K[0] * std::pow(static_cast<double>(T), static_cast<double>(c.m[0])) /
                     std::pow(static_cast<double>(t) + c.b[0], static_cast<double>(c.n[0]));
    return Single(i);
}

float IDFIntensidadeDuasFaixas(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    const int s = FaixaDuasFaixas(t);
    const double i = c.K[s] * std::pow(static_cast<double>(T), static_cast<double>(c.m[s])) /
                     std::pow(static_cast<double>(t) + c.b[s], static_cast<double>(c.n[s]));
    return Single(i);
}

float IDFIntensidadeTresParcelas(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    // Range r (60 min inclusive) selects the entries of A1 to A4 and A8 to A10, and class k from
    // ClasseTipo3 selects those of A5 to A7, the only ones with a third entry.
    const int r = t <= 60.0f ? 0 : 1;
    const int k = ClasseTipo3(t) - 1;
    const double Y = VariavelGumbel(T);
    const double td = t;
    const auto& A = c.A;
    const double i = A[0][r] * std::pow(td + A[1][r], static_cast<double>(A[2][r])) +
                     std::pow(td + A[3][r], static_cast<double>(A[4][k])) * (A[5][k] + A[6][k] * Y) +
                     A[7][r] * std::pow(td + A[8][r], static_cast<double>(A[9][r])) *
                         std::log(static_cast<double>(T) - 0.5);
    return Single(i);
}

float IDFAlturaPfafstetter(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    // Whole minutes, half to even; kept inside int16 (runs refuse longer storms).
    const int16_t tm = static_cast<int16_t>(std::nearbyint(std::clamp(t, -32768.0f, 32767.0f)));
    // Alpha comes from the 13-point table by whole minutes, and a negative extrapolated alpha is
    // floored at 0.
    float alfa = InterpolaPfafstetter(DuracoesAlfaPfafstetter, TabelaAlfaPfafstetter, tm, 13);
    if (alfa < 0.0f) alfa = 0.0f;
    const float beta = InterpolaPfafstetter(DuracoesBetaPfafstetter, c.beta, tm, 4);
    const double th = static_cast<double>(t) / 60.0;
    const double Td = T;
    const double log10 = std::log(1.0 + c.c4 * th) / std::log(10.0);
    const double P = std::pow(Td, alfa + beta / std::pow(Td, 0.25)) * (c.a4 * th + c.b4 * log10);
    return Single(P);
}

float IDFAlturaGumbelClasses(const TipoCoeficientesIDF& c, float t, int16_t T, int classe)
{
    // A class outside 1..4 is clamped into that range, not rejected.
    const int k = std::clamp(classe, 1, 4) - 1;
    const double Y = VariavelGumbel(T);
    // The base of both power terms is the duration in hours less 0.1 h, so it is zero at 6 min.
    const double th = static_cast<double>(t) / 60.0 - 0.1;
    const double P = c.a5[k] * std::pow(th, static_cast<double>(c.b5[k])) +
                     0.77969 * c.c5[k] * std::pow(th, static_cast<double>(c.d5[k])) * (-Y - 0.57722);
    return Single(P);
}

float IDFIntensidadeGumbelFaixas(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    int r = 0;
    // A duration equal to the limit stays in range 1 (index 0), and with a single range index 0 is
    // always used.
    if (c.NumFaixas == 2 && t > static_cast<float>(c.Limite[0])) r = 1;
    const double Y = VariavelGumbel(T);
    const double td = t;
    const double i = c.a7[r] * std::pow(td + c.b7[r], static_cast<double>(c.c7[r])) +
                     c.d7[r] * std::pow(td + c.e7[r], static_cast<double>(c.f7[r])) * (c.g7[r] + c.h7[r] * Y);
    return Single(i);
}

float IDFIntensidadeGumbel(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    const double Y = VariavelGumbel(T);
    const double td = t;
    const double i = c.A8 / std::pow(td + c.B8, static_cast<double>(c.C8)) -
                     c.D8 / std::pow(td + c.E8, static_cast<double>(c.F8)) * (0.45004 + 0.7797 * Y);
    return Single(i);
}

float IDFAlturaP1CV(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    const double Y = VariavelGumbel(T);
    const double P = c.a9 * std::pow(static_cast<double>(t) + c.b9, static_cast<double>(c.c9)) * 1.14 * c.P1 *
                     (1.0 - c.CV * (0.45004 + 0.7797 * Y));
    return Single(P);
}

float IDFAlturaLnLn(const TipoCoeficientesIDF& c, float t, int16_t T)
{
    const double Y = VariavelGumbel(T);
    const double P = c.a10 * std::pow(static_cast<double>(t) + c.b10, static_cast<double>(c.c10)) * (c.d10 + c.e10 * Y);
    return Single(P);
}

float AlturaIDF(int16_t tipo, const TipoCoeficientesIDF& c, float t, int16_t periodoRetorno, int classe5)
{
    const int16_t T = periodoRetorno;
    switch (tipo) {
    // Intensity types turn mm/min into mm by multiplying by t in single precision.
    case 1: return AlturaDeIntensidade(IDFIntensidadeUmaFaixa(c, t, T), t);
    case 2: return AlturaDeIntensidade(IDFIntensidadeDuasFaixas(c, t, T), t);
    case 3: return AlturaDeIntensidade(IDFIntensidadeTresParcelas(c, t, T), t);
    case 4: return IDFAlturaPfafstetter(c, t, T);
    // A positive classe5 overrides the class that t would choose.
    case 5: return IDFAlturaGumbelClasses(c, t, T, classe5 > 0 ? classe5 : ClasseGumbelTipo5(t));
    case 7: return AlturaDeIntensidade(IDFIntensidadeGumbelFaixas(c, t, T), t);
    case 8: return AlturaDeIntensidade(IDFIntensidadeGumbel(c, t, T), t);
    case 9: return IDFAlturaP1CV(c, t, T);
    case 10: return IDFAlturaLnLn(c, t, T);
    // Type 6 and any unknown type give 0.
    default: return 0.0f;
    }
}
