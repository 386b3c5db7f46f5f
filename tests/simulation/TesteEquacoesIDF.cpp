// IDF equations, design storms and the step count of a duration.

#include "simulation/HietogramasIDF.h"
#include "tests/simulation/ComparaPerto.h"
#include "tests/simulation/EquacaoIDFTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

TipoEquacaoIDF Equacao(int16_t tipo) { return EquacaoDeTeste(tipo); }

// One depth per equation type, with the set, range or class its duration
// picks. Each expected value was worked out by tests/simulation/contas_a_mao.py
// (tabela_idf), which writes the equation out again from the coefficients of
// EquacaoIDFTeste.h: coefficients rounded to single, the expression in double,
// the intensity rounded to single and multiplied by the single duration.
TEST(EquacoesIDF, AlturaDeCadaTipoConfereComAContaFeitaAMao)
{
    struct Caso { int16_t tipo; float t; int16_t T; float altura; const char* escolha; };
    const Caso casos[] = {
        {1, 30.0f, 25, 43.89095f, "the one set"},
        {2, 60.0f, 10, 47.9119f, "set 1 up to 60 min"},
        {2, 60.5f, 10, 48.6109f, "set 2 beyond 60 min"},
        {3, 120.0f, 25, 88.767815f, "range 2, class 2"},
        {4, 45.0f, 10, 46.09533f, "alpha 0.147 and beta 0.06 interpolated at 45 min"},
        {4, 29.6f, 10, 37.768513f, "alpha and beta of 30 whole minutes, th of 29.6"},
        {5, 120.0f, 50, 72.93405f, "class 3"},
        {7, 180.0f, 100, 47.80095f, "range 2, past the 120-min limit"},
        {8, 20.0f, 10, 38.355385f, "the one set"},
        {9, 60.0f, 25, 135.7511f, "P1 and CV"},
        {10, 15.0f, 5, 40.955376f, "the one set"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.altura, AlturaIDF(c.tipo, Equacao(c.tipo).Coeficientes, c.t, c.T))
            << "tipo " << c.tipo << " t " << c.t << ": " << c.escolha;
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
    // Cumulative depths at the end of each step: set 1 at 30 and 60 min, set 2 at 90 and 120 min.
    float P[5] = {0};
    for (int k = 1; k <= 4; ++k) P[k] = AlturaIDF(2, eq.Coeficientes, 30.0f * static_cast<float>(k), 10);
    // Block k at positions 2, 3, 1, 4.
    EXPECT_EQ(P[1] - P[0], h[1]);
    EXPECT_EQ(P[2] - P[1], h[2]);
    EXPECT_EQ(P[3] - P[2], h[0]);
    EXPECT_EQ(P[4] - P[3], h[3]);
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

// Curitiba's equation (examples/idf/pr_curitiba.idf): i = K T^m / (t + b)^n
// with n = 1.15, whose depth i·t peaks at t = b / (n - 1) = 173.3 min.
TipoEquacaoIDF EquacaoCuritiba()
{
    TipoEquacaoIDF eq;
    eq.Tipo = 1;
    eq.Coeficientes.K = {99.1667f, 99.1667f};
    eq.Coeficientes.m = {0.217f, 0.217f};
    eq.Coeficientes.b = {26.0f, 26.0f};
    eq.Coeficientes.n = {1.15f, 1.15f};
    return eq;
}

double Total(const std::vector<float>& chuva)
{
    double soma = 0;
    for (const float v : chuva) soma += v;
    return soma;
}

// A storm that runs past the fall of its equation's depth: a block storm
// rains a negative block, a Huff storm less rain than the storm as long as
// the depth grows (the 48 h Curitiba storm: about 60 mm against 78 mm).
TEST(Hietogramas, AlturaQueCaiDentroDaChuva)
{
    const TipoEquacaoIDF curitiba = EquacaoCuritiba();
    struct Caso { float D, dt; bool huff; float de, ate; };  // growth up to [de, ate] h, or none when de < 0
    const Caso casos[] = {
        {48.0f, 0.01f, false, 2.85f, 2.92f},  // the 48 h storm of negative blocks
        {6.0f, 0.01f, false, 2.85f, 2.92f},
        {6.0f, 0.25f, false, 3.0f, 3.0f},     // 180 min is the last step end that grows
        {2.5f, 0.01f, false, -1, -1},         // before the peak: a sound storm
        {48.0f, 0.01f, true, 2.85f, 2.92f},
        {6.0f, 0.25f, true, 3.0f, 3.0f},
        {3.1f, 0.25f, true, 3.0f, 3.0f},      // the storm's own end falls below the last step end
        {2.95f, 0.25f, true, -1, -1},         // ends by the peak, above the step end before it
        {2.5f, 0.01f, true, -1, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("D " + std::to_string(c.D) + " dt " + std::to_string(c.dt) + (c.huff ? " Huff" : " blocos"));
        const std::optional<float> ate = DuracaoDeAlturaCrescente(curitiba, c.D, c.dt, 10, c.huff);
        if (c.huff) {
            // What the refusal spares the run: a longer storm with less rain.
            const double total = Total(MontaHietogramaHuff(curitiba, c.D, c.dt, 10));
            const double menor = Total(MontaHietogramaHuff(curitiba, c.D - c.dt, c.dt, 10));
            if (ate) EXPECT_LT(total, Total(MontaHietogramaHuff(curitiba, *ate, c.dt, 10)));
            else EXPECT_GE(total, menor);
        } else {
            const std::vector<float> chuva = MontaHietogramaBlocos(curitiba, c.D, c.dt, 10);
            EXPECT_EQ(std::any_of(chuva.begin(), chuva.end(), [](float v) { return v < 0; }), c.de >= 0);
        }
        if (c.de < 0) {
            EXPECT_FALSE(ate) << *ate;
            continue;
        }
        ASSERT_TRUE(ate);
        EXPECT_GE(*ate, c.de);
        EXPECT_LE(*ate, c.ate);
    }
    // A second set that starts below the first falls where it starts, for both methods.
    TipoEquacaoIDF degrau = Equacao(2);
    degrau.Coeficientes.K[1] = 10.0f;
    for (const bool huff : {false, true}) {
        const auto ate = DuracaoDeAlturaCrescente(degrau, 2.0f, 0.25f, 10, huff);
        ASSERT_TRUE(ate) << huff;
        EXPECT_EQ(*ate, 1.0f) << huff;
    }
    // Equations whose depth keeps growing are never refused.
    for (const bool huff : {false, true}) {
        for (const int16_t tipo : {1, 2, 4, 5, 8, 9, 10}) {
            EXPECT_FALSE(DuracaoDeAlturaCrescente(Equacao(tipo), 6.0f, 0.25f, 10, huff)) << tipo << huff;
            EXPECT_FALSE(DuracaoDeAlturaCrescente(Equacao(tipo), 1.0f, 0.1f, 10, huff)) << tipo << huff;
        }
    }
}

} // namespace
