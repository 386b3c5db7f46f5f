/*
 * Gives the four Tc estimates, leaving empty each one whose inputs are out of range.
 */
#include "simulation/FormulasTempoConcentracao.h"

#include <cmath>

std::optional<float> DeclividadeTc(float comprimento_km, float desnivel_m)
{
    // The negated test also rejects NaN.
    if (!(comprimento_km > 0.0f)) return std::nullopt;
    return desnivel_m / comprimento_km;
}

std::array<std::optional<double>, 4> CalculaFormulasTc(float area_km2, float comprimento_km, float desnivel_m)
{
    std::array<std::optional<double>, 4> tc;
    const double A = area_km2, L = comprimento_km, H = desnivel_m;
    const std::optional<float> S = DeclividadeTc(comprimento_km, desnivel_m);
    // The formulas that use the slope need it positive; for example, L = 2 km and H = 10 m give S
    // = 5.
    const bool temS = S && *S > 0.0f;
    if (A > 0) tc[0] = std::sqrt(A) / 2.0;
    if (L > 0 && temS) tc[1] = 0.95 * std::pow(L * L / *S, 0.385);
    if (L > 0 && H > 0) tc[2] = 0.95 * std::pow(L * L * L / H, 0.385);
    if (A > 0 && temS) tc[3] = 1.18 * std::pow(A, 0.41) / std::pow(static_cast<double>(*S), 0.17);
    return tc;
}
