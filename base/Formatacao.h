#pragma once
// Number formatting and small arithmetic helpers.

#include <cstdint>
#include <string>
#include <string_view>

// Formats with a numeric picture mask of "0" digits and at most one "."
// ("0", "000", "0.00"): every "0" is a digit always shown, the value is
// rounded half away from zero to the mask's decimals, and the decimal point
// is written as `SeparadorDecimal`. Blanks are appended up to the mask's
// length; a longer result is not cut. A value that is not a number or is
// infinite is written as the locale writes it ("nan", "inf", "-inf"), never
// as a figure, padded the same way.
std::string FormataComPreenchimento(double valor, std::string_view mascara);

// valor := valor + passo. An integer result out of its range throws
// std::overflow_error and leaves the value unchanged.
void Incrementa(int16_t& valor, int16_t passo = 1);
void Incrementa(int32_t& valor, int32_t passo = 1);
void Incrementa(float& valor, float passo = 1);
void Incrementa(double& valor, double passo = 1);

// Base-10 logarithm as ln(x) / ln(10), a hair below the whole number at
// some powers of ten (1000); a value that is not positive throws
// std::domain_error (never a silent -inf or NaN).
double CalculaLog10(double valor);
