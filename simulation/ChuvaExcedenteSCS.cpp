#include "simulation/ChuvaExcedenteSCS.h"

#include <cmath>

namespace {

// One search for S from `inicio`: the damped Newton step, at most 101 steps,
// ending when a step moves S by 0.1 mm or less.
float ProcuraRetencao(float P, float Q, float inicio)
{
    float S = inicio;
    float novo = S;
    for (int passos = 1; passos <= 101; ++passos) {
        const double perda = static_cast<double>(P) - 0.2 * S;
        const double soma = static_cast<double>(P) + 0.8 * S;
        // A flat function or a vanishing denominator leaves no further step.
        if (soma == 0.0) return S;
        const float F = static_cast<float>(Q - perda * perda / soma);
        const float D = static_cast<float>((0.8 * perda * perda + 2.0 * soma * perda) / (soma * soma));
        if (D == 0.0f || !std::isfinite(D) || !std::isfinite(F)) return S;
        novo = S - F / D;
        if (std::fabs(novo - S) <= 0.1f) break;
        S = novo;
    }
    return novo;
}

} // namespace

float RetencaoPotencialSCS(float cn) { return static_cast<float>((1000.0 / cn - 10.0) * 25.4); }

std::vector<float> CalculaExcessoSCS(std::span<const float> chuva_mm, float cn, float aimp_pct, float adir_pct)
{
    float fp = 0.0f, fd = 1.0f, e = 1.0f;
    if (!(aimp_pct >= 100.0f)) {
        fp = 1.0f - aimp_pct / 100.0f;
        fd = adir_pct / 100.0f;
        e = (1.0f - adir_pct / 100.0f) / (1.0f - aimp_pct / 100.0f);
    }
    const float S = RetencaoPotencialSCS(cn);
    const std::size_t n = chuva_mm.size();
    std::vector<float> excesso(n, 0.0f);
    // Cumulative excess of the pervious area, in single precision; only the
    // test against the initial abstraction is made in double.
    float Pa = 0.0f;
    for (std::size_t j = 0; j < n; ++j) {
        Pa = Pa + e * chuva_mm[j];
        if (static_cast<double>(Pa) - 0.2 * static_cast<double>(S) > 0.0) {
            const float perda = Pa - 0.2f * S;
            excesso[j] = perda * perda / (Pa + 0.8f * S);
        } else {
            excesso[j] = 0.0f;
        }
    }
    // Per step, backwards so that the cumulative value before is still in place.
    for (std::size_t j = n; j-- > 0;) {
        if (j > 0) excesso[j] = excesso[j] - excesso[j - 1];
        excesso[j] = fp * excesso[j] + fd * chuva_mm[j];
    }
    return excesso;
}

float CalculaCNEquivalente(float P, float Q, float S0)
{
    float S = ProcuraRetencao(P, Q, S0);
    if (S > S0) S = ProcuraRetencao(P, Q, 0.0f);
    return 1000.0f / (S / 25.4f + 10.0f);
}

float CNEquivalenteDaBacia(std::span<const float> chuva_mm, std::span<const float> excesso_mm, float cn,
                           float aimp_pct)
{
    if (aimp_pct > 0.0f) {
        float P = 0.0f, Q = 0.0f;
        for (float c : chuva_mm) P += c;
        for (float q : excesso_mm) Q += q;
        // The search runs only when its result is used: with no excess there is
        // nothing to match, and zero rain on zero retention would divide by zero.
        if (Q > 0.0f) return CalculaCNEquivalente(P, Q, RetencaoPotencialSCS(cn));
    }
    return cn;
}
