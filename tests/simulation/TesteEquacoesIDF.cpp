// IDF equations, design storms and the step count of a duration.

#include "simulation/HietogramasIDF.h"
#include "tests/simulation/ComparaPerto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TipoEquacaoIDF Equacao(int16_t tipo)
{
    TipoEquacaoIDF eq;
    eq.Tipo = tipo;
    auto& c = eq.Coeficientes;
    c.K = {17.0f, 21.0f}; c.m = {0.15f, 0.16f}; c.b = {10.0f, 15.0f}; c.n = {0.80f, 0.85f};
    for (int a = 0; a < 10; ++a)
        for (int e = 0; e < 3; ++e) c.A[a][e] = 0.1f * static_cast<float>(a + 1) + 0.01f * static_cast<float>(e);
    c.A[2] = {-0.8f, -0.7f, 0.0f}; c.A[4] = {-0.9f, -0.85f, -0.8f}; c.A[9] = {-0.6f, -0.5f, 0.0f};
    c.a4 = 0.4f; c.b4 = 25.0f; c.c4 = 20.0f; c.beta = {-0.04f, 0.0f, 0.04f, 0.08f};
    c.a5 = {20.0f, 22.0f, 24.0f, 26.0f}; c.b5 = {0.3f, 0.28f, 0.26f, 0.24f};
    c.c5 = {8.0f, 9.0f, 10.0f, 11.0f}; c.d5 = {0.3f, 0.3f, 0.3f, 0.3f};
    c.NumFaixas = 2; c.Limite = {120, 1440};
    c.a7 = {5.0f, 6.0f}; c.b7 = {10.0f, 20.0f}; c.c7 = {-0.7f, -0.75f}; c.d7 = {1.0f, 1.2f};
    c.e7 = {12.0f, 15.0f}; c.f7 = {-0.6f, -0.65f}; c.g7 = {-0.4f, -0.45f}; c.h7 = {-0.9f, -0.95f};
    c.A8 = 40.0f; c.B8 = 20.0f; c.C8 = 0.9f; c.D8 = 10.0f; c.E8 = 20.0f; c.F8 = 0.9f;
    c.a9 = 0.3f; c.b9 = 10.0f; c.c9 = 0.25f; c.CV = 0.35f; c.P1 = 80.0f;
    c.a10 = 10.0f; c.b10 = 15.0f; c.c10 = 0.25f; c.d10 = 1.0f; c.e10 = -0.5f;
    return eq;
}

// Each equation written out again in double, independently of the code.
double AlturaEmDouble(const TipoEquacaoIDF& eq, double t, int T)
{
    const auto& c = eq.Coeficientes;
    const double Y = std::log(std::log(double(T) / (T - 1.0)));
    switch (eq.Tipo) {
    case 1: return c.K[0] * std::pow(T, double(c.m[0])) / std::pow(t + c.b[0], double(c.n[0])) * t;
    case 2: {
        const int s = t <= 60 ? 0 : 1;
        return c.K[s] * std::pow(T, double(c.m[s])) / std::pow(t + c.b[s], double(c.n[s])) * t;
    }
    case 8: return (c.A8 / std::pow(t + c.B8, double(c.C8)) - c.D8 / std::pow(t + c.E8, double(c.F8)) * (0.45004 + 0.7797 * Y)) * t;
    case 9: return c.a9 * std::pow(t + c.b9, double(c.c9)) * 1.14 * c.P1 * (1 - c.CV * (0.45004 + 0.7797 * Y));
    case 10: return c.a10 * std::pow(t + c.b10, double(c.c10)) * (c.d10 + c.e10 * Y);
    case 5: {
        const int k = t <= 60 ? 0 : t <= 90 ? 1 : t <= 720 ? 2 : 3;
        const double th = t / 60 - 0.1;
        return c.a5[k] * std::pow(th, double(c.b5[k])) + 0.77969 * c.c5[k] * std::pow(th, double(c.d5[k])) * (-Y - 0.57722);
    }
    case 7: {
        const int r = t <= c.Limite[0] ? 0 : 1;
        return (c.a7[r] * std::pow(t + c.b7[r], double(c.c7[r])) +
                c.d7[r] * std::pow(t + c.e7[r], double(c.f7[r])) * (c.g7[r] + c.h7[r] * Y)) * t;
    }
    default: return NAN;
    }
}

TEST(EquacoesIDF, CadaTipoConfereComAFormulaEmDouble)
{
    for (int16_t tipo : {1, 2, 5, 7, 8, 9, 10})
        for (float t : {10.0f, 60.0f, 90.0f, 300.0f, 1440.0f}) {
            const TipoEquacaoIDF eq = Equacao(tipo);
            SCOPED_TRACE("tipo " + std::to_string(tipo) + " t " + std::to_string(t));
            EXPECT_TRUE(Perto(AlturaEmDouble(eq, t, 25), AlturaIDF(tipo, eq.Coeficientes, t, 25), 1e-6));
        }
}

TEST(EquacoesIDF, Tipo2TrocaDeConjuntoDepoisDe60Minutos)
{
    TipoEquacaoIDF eq = Equacao(2);
    // At 60 min set 1 applies; just past it set 2.
    const float i60 = IDFIntensidadeDuasFaixas(eq.Coeficientes, 60.0f, 10);
    const float i605 = IDFIntensidadeDuasFaixas(eq.Coeficientes, 60.5f, 10);
    const auto& c = eq.Coeficientes;
    EXPECT_FLOAT_EQ(i60, float(c.K[0] * std::pow(10.0, double(c.m[0])) / std::pow(70.0, double(c.n[0]))));
    EXPECT_FLOAT_EQ(i605, float(c.K[1] * std::pow(10.0, double(c.m[1])) / std::pow(75.5, double(c.n[1]))));
}

TEST(EquacoesIDF, InterpolaPfafstetter)
{
    EXPECT_NEAR(0.108f, InterpolaPfafstetter(DuracoesAlfaPfafstetter, TabelaAlfaPfafstetter, 5, 13), 1e-7);
    EXPECT_NEAR(0.115f, InterpolaPfafstetter(DuracoesAlfaPfafstetter, TabelaAlfaPfafstetter, 10, 13), 1e-6);
    EXPECT_NEAR(0.176f, InterpolaPfafstetter(DuracoesAlfaPfafstetter, TabelaAlfaPfafstetter, 480, 13), 1e-7);
    EXPECT_NEAR(0.101f, InterpolaPfafstetter(DuracoesAlfaPfafstetter, TabelaAlfaPfafstetter, 0, 13), 1e-6);
    const std::array<float, 4> beta{-0.04f, 0.0f, 0.04f, 0.08f};
    EXPECT_EQ(0.08f, InterpolaPfafstetter(DuracoesBetaPfafstetter, beta, 90, 4));
    EXPECT_NEAR(0.06f, InterpolaPfafstetter(DuracoesBetaPfafstetter, beta, 45, 4), 1e-7);
}

TEST(EquacoesIDF, PfafstetterUsaMinutosInteirosEPotenciasEmDouble)
{
    const TipoEquacaoIDF eq = Equacao(4);
    const auto& c = eq.Coeficientes;
    // 120 min: alpha 0.166, beta (beyond 60 min) 0.08.
    const double th = 2.0;
    const double esperado = std::pow(50.0, 0.166f + 0.08f / std::pow(50.0, 0.25)) *
                            (c.a4 * th + c.b4 * std::log(1 + c.c4 * th) / std::log(10.0));
    EXPECT_TRUE(Perto(esperado, IDFAlturaPfafstetter(c, 120.0f, 50), 1e-6));
    // 29.6 min takes alpha and beta of the whole minute 30; th keeps the fraction.
    const double th2 = double(29.6f) / 60.0;
    const double esperado30 = std::pow(50.0, 0.138f + 0.04f / std::pow(50.0, 0.25)) *
                              (c.a4 * th2 + c.b4 * std::log(1 + c.c4 * th2) / std::log(10.0));
    EXPECT_TRUE(Perto(esperado30, IDFAlturaPfafstetter(c, 29.6f, 50), 1e-6));
}

TEST(Hietogramas, CalculaNumPassos)
{
    struct Caso { float D, dt; int32_t n; };
    for (const Caso& c : {Caso{1, 0.25f, 4}, Caso{0.9f, 0.25f, 4}, Caso{0, 0.5f, 1}, Caso{1, 1, 1}, Caso{2.5f, 1, 3}})
        EXPECT_EQ(c.n, CalculaNumPassos(c.D, c.dt)) << c.D << " " << c.dt;
    EXPECT_EQ(0, CalculaNumPassos(1, 0));
    EXPECT_EQ(MaximoPassos + 1, CalculaNumPassos(40000, 1));
}

TEST(Hietogramas, FracaoHuff)
{
    EXPECT_EQ(0.0f, CalculaFracaoHuff(0.0f));
    EXPECT_EQ(0.0f, CalculaFracaoHuff(-1.0f));
    EXPECT_EQ(1.0f, CalculaFracaoHuff(1.0f));
    EXPECT_EQ(1.0f, CalculaFracaoHuff(3.0f));
    EXPECT_NEAR(0.472, CalculaFracaoHuff(0.5f), 5e-4);
    EXPECT_NEAR(0.934, CalculaFracaoHuff(0.75f), 5e-4);
    EXPECT_EQ(static_cast<float>(0.002867041), CalculaFracaoHuff(static_cast<float>(0.020408163)));
}

TEST(Hietogramas, HuffDeUmaHoraEmQuatroPassos)
{
    const TipoEquacaoIDF eq = Equacao(1);
    const std::vector<float> h = MontaHietogramaHuff(eq, 1.0f, 0.25f, 10);
    const float P = AlturaIDF(1, eq.Coeficientes, 60.0f, 10);
    ASSERT_EQ(4u, h.size());
    const double fracoes[] = {0.0604468, 0.4115398, 0.4616832, 0.0663302};
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(Perto(fracoes[k], h[k] / P, 2e-6)) << k;
    EXPECT_TRUE(Perto(P, Soma(h), 1e-6));
}

TEST(Hietogramas, PosicoesDosBlocosAlternados)
{
    EXPECT_EQ((std::vector<int32_t>{1}), PosicoesBlocosAlternados(1));
    EXPECT_EQ((std::vector<int32_t>{2, 3, 1, 4}), PosicoesBlocosAlternados(4));
    EXPECT_EQ((std::vector<int32_t>{3, 4, 2, 5, 1}), PosicoesBlocosAlternados(5));
    EXPECT_EQ((std::vector<int32_t>{3, 4, 2, 5, 1, 6}), PosicoesBlocosAlternados(6));
}

TEST(Hietogramas, BlocosTipo2UsamOConjuntoDeCadaPasso)
{
    const TipoEquacaoIDF eq = Equacao(2);
    const std::vector<float> h = MontaHietogramaBlocos(eq, 2.0f, 0.5f, 10);
    ASSERT_EQ(4u, h.size());
    float P[5] = {0};
    for (int k = 1; k <= 4; ++k) P[k] = float(AlturaEmDouble(eq, 30.0 * k, 10));
    // Block k at positions 2, 3, 1, 4.
    EXPECT_TRUE(Perto(P[1] - P[0], h[1], 1e-5));
    EXPECT_TRUE(Perto(P[2] - P[1], h[2], 1e-5));
    EXPECT_TRUE(Perto(P[3] - P[2], h[0], 1e-5));
    EXPECT_TRUE(Perto(P[4] - P[3], h[3], 1e-5));
}

TEST(Hietogramas, DuracaoQueNaoEhMultiploDoPasso)
{
    const TipoEquacaoIDF eq = Equacao(1);
    // Blocks total the depth at n·dt = 60 min; Huff the depth at D = 54 min.
    EXPECT_TRUE(Perto(AlturaIDF(1, eq.Coeficientes, 60.0f, 10), Soma(MontaHietogramaBlocos(eq, 0.9f, 0.25f, 10)), 1e-6));
    EXPECT_TRUE(Perto(AlturaIDF(1, eq.Coeficientes, 54.0f, 10), Soma(MontaHietogramaHuff(eq, 0.9f, 0.25f, 10)), 1e-6));
}

TEST(Hietogramas, Tipo5HuffAlemDeUmDia)
{
    const TipoEquacaoIDF eq = Equacao(5);
    const std::vector<float> h = MontaHietogramaHuff(eq, 30.0f, 1.0f, 10);
    ASSERT_EQ(30u, h.size());
    for (int k = 24; k < 30; ++k) EXPECT_EQ(0.0f, h[k]) << k;
    EXPECT_TRUE(Perto(AlturaIDF(5, eq.Coeficientes, 1440.0f, 10, 4), Soma(h), 1e-5));
}

TEST(Hietogramas, Tipo5BlocosUsamAClasseDaChuvaInteira)
{
    const TipoEquacaoIDF eq = Equacao(5);
    const std::vector<float> h = MontaHietogramaBlocos(eq, 2.0f, 0.5f, 10);
    ASSERT_EQ(4u, h.size());
    // 120 min is class 3, also for the 30- and 60-minute steps.
    const float P1 = IDFAlturaGumbelClasses(eq.Coeficientes, 30.0f, 10, 3);
    EXPECT_FLOAT_EQ(P1, h[1]);
    EXPECT_TRUE(Perto(IDFAlturaGumbelClasses(eq.Coeficientes, 120.0f, 10, 3), Soma(h), 1e-6));
}

TEST(Hietogramas, LimitesDasEquacoes)
{
    struct Caso { int16_t tipo; float D, dt; bool huff; bool aceito; };
    const Caso casos[] = {
        {1, 0.0f, 0.25f, true, false},     // Huff needs a duration
        {1, 0.0f, 0.25f, false, true},     // blocks build one step
        {5, 2.0f, 0.05f, false, false},    // 3-minute first block
        {5, 2.0f, 0.1f, false, true},      // 6 minutes
        {4, 150.0f, 1.0f, true, false},    // beyond 8640 min
        {4, 144.0f, 1.0f, true, true},
        {3, 25.0f, 1.0f, true, false},     // no class beyond a day
        {3, 25.0f, 1.0f, false, true},
        {3, 48.0f, 25.0f, false, false},
        {6, 1.0f, 0.25f, false, false},    // no equation
        {1, 1.0f, 0.0f, false, false},
        {1, 40000.0f, 1.0f, false, false}, // too many steps
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.aceito, ChuvaIDFDentroDosLimites(Equacao(c.tipo), c.D, c.dt, c.huff))
            << "tipo " << c.tipo << " D " << c.D << " dt " << c.dt << " huff " << c.huff;
    TipoEquacaoIDF tres = Equacao(7);
    tres.Coeficientes.NumFaixas = 3;
    EXPECT_FALSE(ChuvaIDFDentroDosLimites(tres, 1.0f, 0.25f, false));
}

} // namespace
