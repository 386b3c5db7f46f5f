#pragma once
// SCS curve-number excess rain of one basin and its equivalent curve number.

#include <span>
#include <vector>

// Potential retention (mm) of a curve number: (1000 / CN - 10) · 25.4.
float RetencaoPotencialSCS(float cn);

// Excess rain per step (mm) of a basin with curve number `cn`, total
// impervious share `aimp_pct` and directly connected share `adir_pct` (%),
// from its rain per step (mm). Same length as the rain.
std::vector<float> CalculaExcessoSCS(std::span<const float> chuva_mm, float cn, float aimp_pct, float adir_pct);

// Curve number that gives the total excess Q from the total rain P (mm) on the
// whole basin, searched from the retention S0 (mm).
float CalculaCNEquivalente(float P, float Q, float S0);

// Equivalent curve number of a basin as a run records it: the search when the
// basin has impervious area and some excess, else its own curve number.
float CNEquivalenteDaBacia(std::span<const float> chuva_mm, std::span<const float> excesso_mm, float cn,
                           float aimp_pct);
