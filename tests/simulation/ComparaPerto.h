/*
 * Gives gtest checks for float results: Perto passes when the gap is within the absolute tolerance
 * or within the relative one times |esperado|, otherwise it reports both values and the gap; Soma
 * adds floats in double.
 */
#pragma once
// Near-compare for single-precision results: prints expected, got and the difference.

#include <gtest/gtest.h>

#include <cmath>
#include <span>

inline ::testing::AssertionResult Perto(double esperado, double obtido, double tolRelativa, double tolAbsoluta = 1e-9)
{
    const double diferenca = std::fabs(esperado - obtido);
    if (diferenca <= tolAbsoluta || diferenca <= tolRelativa * std::fabs(esperado)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "esperado " << esperado << ", obtido " << obtido << ", diferença "
                                         << diferenca;
}

inline double Soma(std::span<const float> v)
{
    double s = 0;
    for (float x : v) s += x;
    return s;
}
