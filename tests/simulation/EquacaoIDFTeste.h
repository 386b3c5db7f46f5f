#pragma once
// One set of IDF coefficients for every equation type, shared by the tests
// whose expected depths tests/simulation/contas_a_mao.py works out by hand.
// Change a value here and the script must change with it.

#include "simulation/HietogramasIDF.h"

inline TipoEquacaoIDF EquacaoDeTeste(int16_t tipo)
{
    TipoEquacaoIDF eq;
    eq.Tipo = tipo;
    auto& c = eq.Coeficientes;
    // Types 1 and 2: set 1 up to 60 min (the only set of type 1), set 2 above.
    c.K = {18.0f, 31.5f}; c.m = {0.16f, 0.16f}; c.b = {10.0f, 20.0f}; c.n = {0.82f, 0.92f};
    // Type 3: A1..A10, entries 0 and 1 the ranges; A5..A7 entries 0..2 the classes.
    c.A = {{{30.0f, 40.0f, 0.0f}, {10.0f, 20.0f, 0.0f}, {-0.85f, -0.9f, 0.0f}, {8.0f, 10.0f, 0.0f},
            {-0.75f, -0.8f, -0.85f}, {-1.5f, -2.0f, -2.5f}, {-3.5f, -4.0f, -4.5f},
            {0.4f, 0.5f, 0.0f}, {12.0f, 15.0f, 0.0f}, {-0.65f, -0.7f, 0.0f}}};
    c.a4 = 0.4f; c.b4 = 25.0f; c.c4 = 20.0f; c.beta = {-0.04f, 0.0f, 0.04f, 0.08f};
    c.a5 = {20.0f, 22.0f, 30.0f, 26.0f}; c.b5 = {0.3f, 0.28f, 0.25f, 0.24f};
    c.c5 = {8.0f, 9.0f, 12.0f, 11.0f}; c.d5 = {0.3f, 0.3f, 0.3f, 0.3f};
    c.NumFaixas = 2; c.Limite = {120, 1440};
    c.a7 = {5.0f, 6.0f}; c.b7 = {10.0f, 20.0f}; c.c7 = {-0.7f, -0.75f}; c.d7 = {1.0f, 1.2f};
    c.e7 = {12.0f, 15.0f}; c.f7 = {-0.6f, -0.65f}; c.g7 = {-0.4f, -0.45f}; c.h7 = {-0.9f, -0.95f};
    c.A8 = 40.0f; c.B8 = 20.0f; c.C8 = 0.9f; c.D8 = 10.0f; c.E8 = 20.0f; c.F8 = 0.9f;
    c.a9 = 0.3f; c.b9 = 10.0f; c.c9 = 0.25f; c.CV = 0.35f; c.P1 = 80.0f;
    c.a10 = 10.0f; c.b10 = 15.0f; c.c10 = 0.25f; c.d10 = 1.0f; c.e10 = -0.5f;
    return eq;
}
