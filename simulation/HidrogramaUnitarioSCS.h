#pragma once
// The SCS dimensionless unit hydrograph sampled at the time step, and the
// convolution of excess rain with it.

#include <cstdint>
#include <span>
#include <vector>

// Time to peak (h): formula 0 is 2/3 of Tc, any other dt/2 + 0.6 Tc.
float CalculaTempoPico(float tc_h, float dt_h, int16_t formula);

// Ordinates U(1..L) (m³/s per mm of excess, entry 0 is U(1)) of a basin of
// `area_m2` with time to peak `tp_h` at time step `dt_h`. Formula 0 takes
// interval means of the cumulative curve, any other formula point values.
// Callers make sure tp_h > 0 and dt_h > 0; L beyond 32767 gives an empty result.
std::vector<float> CalculaOrdenadasHU(float area_m2, float tp_h, float dt_h, int16_t formula);

// Number of ordinates the sampling gives, or 32768 when it would not fit a series.
int32_t ComprimentoHU(float tp_h, float dt_h, int16_t formula);

// The first `maximo` ordinates at most of the same unit hydrograph, however
// long it is: a series cut at the step limit needs no more.
std::vector<float> OrdenadasHUAte(float area_m2, float tp_h, float dt_h, int16_t formula, int32_t maximo);
// The sum of all its ordinates (m³/s per mm), however long it is.
double SomaOrdenadasHU(float area_m2, float tp_h, float dt_h, int16_t formula);

// Runoff (m³/s at times j·dt): the excess of step k (mm) contributes U(1) at k·dt.
// Length: excess + L - 1 (empty when that is not above 0).
std::vector<float> ConvoluiHidrograma(std::span<const float> excesso_mm, std::span<const float> ordenadas);
