#pragma once
// Empirical time-of-concentration formulas (hours), each given only where
// its inputs allow it.

#include <array>
#include <optional>

// Slope (m/km) of a basin of length L (km) and elevation difference H (m):
// H / L in single precision, nothing when L is not above 0.
std::optional<float> DeclividadeTc(float comprimento_km, float desnivel_m);

// The four formulas in order: area (√A / 2), Kirpich (1940), California
// Culverts Practice (1942), Dooge (1956). A in km², L in km, H in m.
std::array<std::optional<double>, 4> CalculaFormulasTc(float area_km2, float comprimento_km, float desnivel_m);
