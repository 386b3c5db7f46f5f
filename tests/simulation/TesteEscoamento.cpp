// SCS excess rain, unit hydrograph, Muskingum and reservoir kernels.

#include "simulation/ChuvaExcedenteSCS.h"
#include "simulation/HidrogramaUnitarioSCS.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/Muskingum.h"
#include "simulation/Reservatorios.h"
#include "tests/simulation/ComparaPerto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

namespace {

const std::vector<float> Chuva102030{10, 20, 30};

TEST(ExcessoSCS, CasosDeReferencia)
{
    struct Caso { float aimp, adir; std::vector<double> excesso; };
    const Caso casos[] = {
        {0, 0, {0, 3.704084, 16.48806}},
        {40, 10, {1.048237, 8.485938, 21.92871}},   // pervious 60 % gets 1.5 times the rain
        {100, 0, {10, 20, 30}},
    };
    for (const Caso& c : casos) {
        const auto e = CalculaExcessoSCS(Chuva102030, 80, c.aimp, c.adir);
        ASSERT_EQ(3u, e.size());
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(Perto(c.excesso[j], e[j], 1e-5)) << "Aimp " << c.aimp << " passo " << j;
    }
}

TEST(ExcessoSCS, ChuvaAbaixoDaAbstracaoInicialNaoEscoa)
{
    const std::vector<float> chuva{2, 3, 4};  // 9 mm < Ia 12.7 mm
    const auto e = CalculaExcessoSCS(chuva, 80, 0, 0);
    EXPECT_EQ((std::vector<float>{0, 0, 0}), e);
    EXPECT_EQ(80.0f, CNEquivalenteDaBacia(chuva, e, 80, 0));
    // With impervious area but no excess the basin keeps its own CN.
    EXPECT_EQ(80.0f, CNEquivalenteDaBacia(chuva, CalculaExcessoSCS(chuva, 80, 20, 0), 80, 20));
}

TEST(ExcessoSCS, CNEquivalente)
{
    const auto e = CalculaExcessoSCS(Chuva102030, 80, 40, 10);
    // The damped search stops at S = 36.05 mm after 11 steps (the root is 35.87).
    EXPECT_NEAR(87.57, CNEquivalenteDaBacia(Chuva102030, e, 80, 40), 0.005);
    const auto todo = CalculaExcessoSCS(Chuva102030, 80, 100, 0);
    EXPECT_NEAR(99.95, CNEquivalenteDaBacia(Chuva102030, todo, 80, 100), 0.005);
    // Zero rain on zero retention no longer divides by zero.
    const std::vector<float> seca{0, 0};
    EXPECT_EQ(100.0f, CNEquivalenteDaBacia(seca, CalculaExcessoSCS(seca, 100, 50, 50), 100, 50));
}

TEST(HidrogramaUnitario, ComprimentosDasDuasAmostragens)
{
    EXPECT_EQ(1.0f, CalculaTempoPico(1.5f, 1.0f, 0));
    EXPECT_EQ(6, ComprimentoHU(1.0f, 1.0f, 0));      // 5.8 raised
    EXPECT_EQ(8, ComprimentoHU(CalculaTempoPico(1.5f, 1.0f, 1), 1.0f, 1));  // 8 > 7, 7 is not
    EXPECT_EQ(2, ComprimentoHU(CalculaTempoPico(0.1f, 1.0f, 0), 1.0f, 0));
}

// A unit hydrograph longer than a series is the same curve sampled on: where
// it fits, its first ordinates are those of the one that fits, and however
// long, all of them hold the curve's water (about 1012 m³ per mm over 1 km²).
TEST(HidrogramaUnitario, OrdenadasAlemDoLimiteSaoAsDaMesmaCurva)
{
    const float dt = 1.0f / 60.0f;
    for (const int16_t formula : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE("fórmula " + std::to_string(formula));
        const std::vector<float> cabe = CalculaOrdenadasHU(1e6f, 100.0f, dt, formula);
        ASSERT_FALSE(cabe.empty());
        EXPECT_EQ(cabe, OrdenadasHUAte(1e6f, 100.0f, dt, formula, MaximoPassos));
        EXPECT_EQ(std::vector<float>(cabe.begin(), cabe.begin() + 100), OrdenadasHUAte(1e6f, 100.0f, dt, formula, 100));
        EXPECT_NEAR(Soma(cabe), SomaOrdenadasHU(1e6f, 100.0f, dt, formula), 1e-9 * Soma(cabe));
        for (const float tp : {200.0f, 5000.0f}) {
            EXPECT_EQ(MaximoPassos + 1, ComprimentoHU(tp, dt, formula));
            const std::vector<float> longo = OrdenadasHUAte(1e6f, tp, dt, formula, std::numeric_limits<int32_t>::max());
            EXPECT_GT(longo.size(), std::size_t(MaximoPassos));
            EXPECT_NEAR(1012.0, SomaOrdenadasHU(1e6f, tp, dt, formula) * dt * 3600.0, 1.0) << tp;
            EXPECT_NEAR(Soma(longo), SomaOrdenadasHU(1e6f, tp, dt, formula), 1e-9 * Soma(longo)) << tp;
        }
    }
}

TEST(HidrogramaUnitario, OrdenadasPorMediasDeIntervalo)
{
    const auto U = CalculaOrdenadasHU(1e6f, 1.0f, 1.0f, 0);
    const double esperado[] = {0.118352, 0.123552, 0.0300768, 0.00733824, 0.00179712, 0};
    ASSERT_EQ(6u, U.size());
    for (int m = 0; m < 6; ++m) EXPECT_TRUE(Perto(esperado[m], U[m], 1e-5, 1e-7)) << m;
    // The whole curve: 6.76 qp, about 1012 m³ per mm over 1 km².
    EXPECT_TRUE(Perto(0.208 * 6.7576, Soma(U) * 5, 1e-5));
    EXPECT_NEAR(1012.0, Soma(U) * 3600.0, 1.0);
    // Tc much shorter than dt: the whole volume in the first step.
    const auto curto = CalculaOrdenadasHU(1e6f, CalculaTempoPico(0.1f, 1.0f, 0), 1.0f, 0);
    ASSERT_EQ(2u, curto.size());
    EXPECT_EQ(0.0f, curto[1]);
    EXPECT_TRUE(Perto(0.281116, curto[0], 1e-5));
}

TEST(HidrogramaUnitario, PicoDe208ParaDezMilimetrosEmUmKm2)
{
    const float tp = CalculaTempoPico(5.0f / 6.0f, 1.0f, 1);
    EXPECT_EQ(1.0f, tp);
    const auto U = CalculaOrdenadasHU(1e6f, tp, 1.0f, 1);
    const double esperado[] = {0.208, 0.06656, 0.0156, 0.003744, 0.000832, 0};
    ASSERT_EQ(6u, U.size());
    for (int m = 0; m < 6; ++m) EXPECT_TRUE(Perto(esperado[m], U[m], 1e-5, 1e-7)) << m;
    const std::vector<float> dez{10};
    const auto h = ConvoluiHidrograma(dez, U);
    ASSERT_EQ(6u, h.size());
    EXPECT_TRUE(Perto(2.08, h[0], 1e-6));
    EXPECT_EQ(h[0], *std::max_element(h.begin(), h.end()));
}

// Interval means keep the curve's water whatever the step and the basin:
// 1 mm of excess gives 1.012 mm over the area (the tabulated curve's own
// 1.2 %), from 1 to 60 min and from 1 to 1,000 ha, and so does the runoff of
// a storm through the convolution.
TEST(HidrogramaUnitario, MediasGuardamAAguaEmQualquerPassoEArea)
{
    struct Bacia { float hectares, tcMin; };
    for (const Bacia b : {Bacia{1, 5}, Bacia{10, 15}, Bacia{100, 45}, Bacia{1000, 180}})
        for (const float dtMin : {1.0f, 5.0f, 10.0f, 15.0f, 30.0f, 45.0f, 60.0f}) {
            SCOPED_TRACE(std::to_string(b.hectares) + " ha, dt " + std::to_string(dtMin) + " min");
            const float dt = dtMin / 60.0f, area = b.hectares * 1e4f;
            const auto U = CalculaOrdenadasHU(area, CalculaTempoPico(b.tcMin / 60.0f, dt, 0), dt, 0);
            ASSERT_FALSE(U.empty());
            const double umMilimetro = area * 1e-3;
            EXPECT_TRUE(Perto(1.012 * umMilimetro, Soma(U) * dt * 3600.0, 1e-3));
            const std::vector<float> excesso{2.0f, 5.0f, 3.0f};
            EXPECT_TRUE(Perto(10 * Soma(U), Soma(ConvoluiHidrograma(excesso, U)), 1e-5));
        }
}

TEST(HidrogramaUnitario, ConvolucaoSemExcessoDaZerosDeComprimentoCheio)
{
    const std::vector<float> zeros(4, 0.0f), U{1, 2, 3};
    EXPECT_EQ(std::vector<float>(6, 0.0f), ConvoluiHidrograma(zeros, U));
    const std::vector<float> e{1, 2};
    EXPECT_EQ((std::vector<float>{1, 4, 7, 6}), ConvoluiHidrograma(e, U));
}

TEST(Muskingum, ExemploResolvido)
{
    const float K = TempoPercurso(5000, 1);
    const TipoMuskingum m = CoeficientesMuskingum(K, 0.2f, 1.0f);
    EXPECT_NEAR(1.389, m.K, 5e-4);
    EXPECT_EQ(2, m.n);
    EXPECT_NEAR(0.694, m.Kp, 5e-4);
    EXPECT_NEAR(1.056, m.D, 5e-4);
    EXPECT_NEAR(0.342, m.C0, 5e-4);
    EXPECT_NEAR(0.605, m.C1, 5e-4);
    EXPECT_NEAR(0.053, m.C2, 5e-4);
    EXPECT_NEAR(1.0, m.C0 + m.C1 + m.C2, 1e-6);
    const std::vector<float> entrada{0, 5, 10, 5, 0};
    const std::vector<float> saida = PropagaMuskingum(entrada, m, MaximoPassos).Saida;
    EXPECT_EQ(25u, saida.size());
    // Mass is kept: the wave leaves the reach within the 20 extra steps.
    EXPECT_TRUE(Perto(20.0, Soma(saida), 1e-4));
}

TEST(Muskingum, KIgualAoPassoEXMeioAtrasaUmPasso)
{
    const TipoMuskingum m = CoeficientesMuskingum(1.0f, 0.5f, 1.0f);
    EXPECT_EQ(1, m.n);
    EXPECT_EQ(0.0f, m.C0);
    EXPECT_EQ(1.0f, m.C1);
    EXPECT_EQ(0.0f, m.C2);
    const std::vector<float> entrada{3, 7, 2};
    const std::vector<float> saida = PropagaMuskingum(entrada, m, MaximoPassos).Saida;
    ASSERT_EQ(23u, saida.size());
    EXPECT_EQ(0.0f, saida[0]);
    EXPECT_EQ(3.0f, saida[1]);
    EXPECT_EQ(7.0f, saida[2]);
    EXPECT_EQ(2.0f, saida[3]);
    // A headwater reach: 20 zeros.
    EXPECT_EQ(std::vector<float>(20, 0.0f), PropagaMuskingum({}, m, MaximoPassos).Saida);
}

// A wave of one hour (36,000 m³): 0 to 20 m³/s at 30 min and back to 0 at 60 min.
std::vector<float> OndaDeUmaHora(float dt)
{
    const int passos = static_cast<int>(std::lround(1.0 / dt));
    std::vector<float> q;
    for (int j = 1; j <= passos; ++j) {
        const double t = static_cast<double>(j) / passos;
        q.push_back(static_cast<float>(t <= 0.5 ? 40.0 * t : 40.0 * (1.0 - t)));
    }
    return q;
}

// However small the step and slow the reach, the whole wave leaves it: the
// series goes on until the outflow is back near 0 and the reach as good as
// empty, and carries what came in.
TEST(Muskingum, OndaSaiInteiraEmQualquerPasso)
{
    for (const float dtMin : {1.0f, 5.0f, 10.0f})
        for (const float K : {0.5f, 1.0f, 2.0f}) {
            SCOPED_TRACE("dt " + std::to_string(dtMin) + " min, K " + std::to_string(K) + " h");
            const float dt = dtMin / 60.0f;
            const std::vector<float> entrada = OndaDeUmaHora(dt);
            const double volumeEntrada = Soma(entrada) * dt * 3600.0;
            ASSERT_TRUE(Perto(36000.0, volumeEntrada, 1e-5));
            const auto r = PropagaMuskingum(entrada, CoeficientesMuskingum(K, 0.2f, dt), MaximoPassos);
            ASSERT_TRUE(r.AguaSaiu);
            EXPECT_GE(r.Saida.size(), entrada.size() + 20);
            const float pico = *std::max_element(r.Saida.begin(), r.Saida.end());
            EXPECT_GT(pico, 1.0f);
            EXPECT_LT(pico, 20.0f);
            EXPECT_LE(r.Saida.back(), ParcelaResidualMuskingum * pico);
            EXPECT_TRUE(Perto(volumeEntrada, r.VolumeEntrada, 1e-9));
            EXPECT_LE(r.VolumeRetido, ParcelaResidualMuskingum * volumeEntrada);
            EXPECT_TRUE(Perto(volumeEntrada, Soma(r.Saida) * dt * 3600.0, ParcelaResidualMuskingum));
        }
}

// A slow reach needs more than 20 steps after its inflow; the series takes
// what it needs up to the limit it is given. At the limit it ends there,
// still a result, with what the reach still holds: all that came in and has
// not left.
TEST(Muskingum, SerieTerminaNoLimiteComOQueAindaRetem)
{
    const std::vector<float> entrada{0, 4, 10, 6, 2};
    const TipoMuskingum m = CoeficientesMuskingum(20.0f, 0.1f, 1.0f);  // 20 sub-reaches of one step
    const auto livre = PropagaMuskingum(entrada, m, MaximoPassos);
    ASSERT_TRUE(livre.AguaSaiu);
    const int32_t precisa = static_cast<int32_t>(livre.Saida.size());
    EXPECT_GT(precisa, 25);
    EXPECT_TRUE(Perto(Soma(entrada), Soma(livre.Saida), ParcelaResidualMuskingum));
    const auto justo = PropagaMuskingum(entrada, m, precisa);
    EXPECT_TRUE(justo.AguaSaiu);
    EXPECT_EQ(livre.Saida, justo.Saida);
    for (const int32_t limite : {precisa - 1, 24, 3}) {
        SCOPED_TRACE("limit " + std::to_string(limite));
        const auto cortada = PropagaMuskingum(entrada, m, limite);
        // Said only where the reach still holds more than a small share.
        EXPECT_EQ(limite != precisa - 1, !cortada.AguaSaiu);
        ASSERT_EQ(std::size_t(limite), cortada.Saida.size());
        EXPECT_TRUE(std::equal(cortada.Saida.begin(), cortada.Saida.end(), livre.Saida.begin()));
        // What came in (up to the limit) less what left, as the next reach
        // reads the rows, is what the reach still held.
        double entrou = 0.0;
        for (std::size_t g = 0; g < std::min(entrada.size(), std::size_t(limite)); ++g) entrou += entrada[g] * 3600.0;
        // Cut inside the inflow: half of the last step's inflow is still to come in.
        if (std::size_t(limite) < entrada.size()) entrou -= entrada[std::size_t(limite) - 1] * 1800.0;
        const double saiu = Soma(cortada.Saida) * 3600.0;
        EXPECT_TRUE(Perto(entrou, cortada.VolumeEntrada, 1e-9));
        EXPECT_TRUE(Perto(entrou - saiu, cortada.VolumeRetido, 0, 1e-5 * entrou));
        EXPECT_EQ(!cortada.AguaSaiu, cortada.VolumeRetido > ParcelaDitaMuskingum * cortada.VolumeEntrada);
    }
}

TEST(InterpolaTabela, ExtrapolaEResolveDegrausPlanos)
{
    const std::vector<float> X{0, 10}, Y{0, 100};
    EXPECT_EQ(50.0f, InterpolaTabela(X, Y, 5, 2));
    EXPECT_EQ(-10.0f, InterpolaTabela(X, Y, -1, 2));
    EXPECT_EQ(120.0f, InterpolaTabela(X, Y, 12, 2));
    struct Caso { std::vector<float> X, Y; float v, esperado; };
    const Caso casos[] = {
        {{0, 0, 5}, {0, 1, 10}, 0, 0},
        {{0, 0, 5}, {0, 5, 10}, -1, 0},
        {{0, 5, 5}, {0, 10, 12}, 7, 12},
    };
    for (const Caso& c : casos) {
        const float r = InterpolaTabela(c.X, c.Y, c.v, 3);
        EXPECT_EQ(c.esperado, r) << c.v;
    }
}

// Volume that entered and left a reservoir, by the trapezoid rule the routing uses.
double VolumeTrapezios(const std::vector<float>& q, double dt_s)
{
    double v = 0;
    for (std::size_t j = 1; j < q.size(); ++j) v += (double(q[j - 1]) + q[j]) / 2 * dt_s;
    return v;
}

// A routing's rows as the next reach reads them: from the row at dt, no flow at time 0.
double VolumeLidoAJusante(std::vector<float> q, double dt_s)
{
    if (!q.empty()) q.front() = 0.0f;
    return VolumeTrapezios(q, dt_s);
}

TEST(ReservatorioInLine, AmorteceEConservaAMassa)
{
    const TipoCurvaReservatorio volume{{100, 105, 110}, {0, 50000, 150000}};
    const TipoCurvaReservatorio descarga{{101, 106, 112}, {0.5f, 10, 40}};
    std::vector<float> entrada;
    for (int j = 1; j <= 24; ++j) entrada.push_back(j <= 6 ? 5.0f * j : std::max(0.0f, 30.0f - 3.0f * (j - 6)));
    const TipoResultadoInLine r = PropagaReservatorioInLine(entrada, volume, descarga, 100.0f, 0.5f);
    ASSERT_EQ(45u, r.Nivel.size());
    EXPECT_LT(r.QsaidaMax, 30.0f);
    std::vector<float> I{0};
    I.insert(I.end(), entrada.begin(), entrada.end());
    I.resize(r.Saida.size(), 0.0f);
    const double dt = 1800.0;
    const double entrou = VolumeTrapezios(I, dt), saiu = VolumeTrapezios(r.Saida, dt);
    const double guardado = double(r.Volume.back()) - r.Volume.front();
    EXPECT_TRUE(Perto(entrou, saiu + guardado, 2e-3)) << "entrou " << entrou << " saiu " << saiu << " guardado " << guardado;
    // Below 101 m the outflow is extrapolated and clamped at 0.
    EXPECT_EQ(0.0f, r.Saida[0]);
}

TEST(ReservatorioInLine, CotasComoAltitudesNaoCaemParaZero)
{
    // Storage and discharge given as elevations.
    const TipoCurvaReservatorio volume{{700, 701, 705}, {0, 100, 9000}};
    // A full reservoir whose outlet, extended below its first point, passes
    // nothing below 700.4774 m: at a step of 1 h it cannot carry half a step of
    // its 20 m³/s, so it empties within that step in shorter steps, down to the
    // outlet and no lower, and stays there. The first row hands downstream the
    // water that left within it (the next reach reads no flow at time 0): the
    // 8,952 m³ above the outlet over the hour, not the outflow at the row's end.
    const TipoResultadoInLine r =
        PropagaReservatorioInLine({}, volume, TipoCurvaReservatorio{{700.5f, 705}, {0.1f, 20}}, 705.0f, 1.0f);
    EXPECT_EQ(20.0f, r.Saida[0]);
    EXPECT_NEAR(700.4774, r.Nivel[1], 1e-4);
    EXPECT_NEAR(double(r.Volume[0]) - r.Volume[1], r.Saida[1] * 3600.0, 0.1);
    EXPECT_LT(r.Saida[2], 1e-3f);
    for (float n : r.Nivel) EXPECT_GE(n, 700.47f);
    // An outlet that still passes water at the table's lowest level: the
    // storage indication falls below the table and the reservoir stays at
    // that level, not at 0 m.
    const TipoResultadoInLine fundo =
        PropagaReservatorioInLine({}, volume, TipoCurvaReservatorio{{700, 705}, {0.1f, 20}}, 705.0f, 1.0f);
    EXPECT_EQ(700.0f, fundo.Nivel.back());
    for (float n : fundo.Nivel) EXPECT_GE(n, 700.0f);
}

TEST(ReservatorioInLine, EsvaziaNaCabeceira)
{
    const TipoCurvaReservatorio volume{{0, 10}, {0, 100000}};
    const TipoCurvaReservatorio descarga{{0, 10}, {0, 20}};
    const TipoResultadoInLine r = PropagaReservatorioInLine({}, volume, descarga, 5.0f, 1.0f);
    ASSERT_EQ(21u, r.Saida.size());
    EXPECT_EQ(10.0f, r.Saida[0]);
    EXPECT_EQ(10.0f, r.QsaidaMax);   // includes the outflow at time 0, which no row passes
    EXPECT_LT(r.Nivel[20], 5.0f);
    // The next reach reads no flow at time 0: the rows hand the first half
    // step's water too, the pool holding it until they do, and every step
    // keeps its water as the next reach reads it.
    for (std::size_t k = 1; k < r.Saida.size(); ++k) {
        const double antes = k >= 2 ? r.Saida[k - 1] : 0.0;
        EXPECT_NEAR(double(r.Volume[k - 1]) - r.Volume[k], (antes + r.Saida[k]) * 1800.0, 0.05) << "passo " << k;
    }
    const double saiu = VolumeLidoAJusante(r.Saida, 3600.0);
    EXPECT_TRUE(Perto(50000.0 - r.Volume[20], saiu, 2e-3));
}

TEST(ReservatorioOffLine, AbaixoDaCristaNadaEhDesviado)
{
    const TipoCurvaReservatorio volume{{0, 5}, {0, 10000}};
    const TipoCurvaReservatorio captacao{{3, 4}, {0.001f, 5}};
    const TipoCurvaReservatorio soleira{{0, 5}, {0.001f, 50}};
    const std::vector<float> entrada{1, 2, 3, 2, 1};
    const TipoResultadoOffLine r = PropagaReservatorioOffLine(entrada, volume, captacao, soleira, 0.5f, 1.0f);
    ASSERT_EQ(6u, r.Jusante.size());
    for (std::size_t k = 1; k <= 5; ++k) EXPECT_EQ(entrada[k - 1], r.Jusante[k]);
    for (float n : r.NivelReserv) EXPECT_EQ(0.5f, n);
}

TEST(ReservatorioOffLine, DesviaAcimaDaCristaEConservaAMassa)
{
    // A reservoir large enough never to fill up to the crest.
    const TipoCurvaReservatorio volume{{0, 2, 6}, {0, 2000000, 10000000}};
    const TipoCurvaReservatorio captacao{{1, 3, 6}, {0.01f, 8, 30}};
    const TipoCurvaReservatorio soleira{{0, 3, 6}, {0.01f, 20, 80}};
    std::vector<float> entrada;
    for (int j = 1; j <= 30; ++j) entrada.push_back(j <= 10 ? 4.0f * j : std::max(0.0f, 40.0f - 3.0f * (j - 10)));
    const TipoResultadoOffLine r = PropagaReservatorioOffLine(entrada, volume, captacao, soleira, 0.0f, 0.5f);
    ASSERT_EQ(31u, r.Jusante.size());
    EXPECT_GT(r.VolumeMax, 0.0f);
    EXPECT_LT(r.QsaidaMax, 40.0f);
    EXPECT_LT(r.NivelMax, 1.0f);
    // River in = river out + diverted; the diverted flow is what the reservoir stored.
    double desviado = 0;
    for (std::size_t k = 1; k < r.Desviada.size(); ++k) {
        EXPECT_TRUE(Perto(entrada[k - 1], double(r.Jusante[k]) + r.Desviada[k], 1e-6)) << k;
        // The reservoir stores the diverted flow by the trapezoid rule, also
        // over the step on which the intake stops.
        desviado += (double(r.Desviada[k]) + r.Desviada[k - 1]) / 2 * 1800.0;
    }
    EXPECT_TRUE(Perto(desviado, double(r.Volume.back()) - r.Volume.front(), 1e-5));
    EXPECT_EQ(entrada.size() + 1, r.NivelRio.size());
}

TEST(ReservatorioOffLine, NivelInicialAcimaDaCristaNuncaCaiAbaixoDela)
{
    const TipoCurvaReservatorio volume{{0, 5}, {0, 50000}};
    const TipoCurvaReservatorio captacao{{2, 4}, {0.01f, 5}};
    const TipoCurvaReservatorio soleira{{0, 5}, {0.01f, 30}};
    const TipoResultadoOffLine r = PropagaReservatorioOffLine(std::vector<float>(10, 1.0f), volume, captacao, soleira, 3.0f, 1.0f);
    for (float n : r.NivelReserv) EXPECT_GE(n, 2.0f);
    EXPECT_GT(r.Jusante[0], 0.0f);
}

// The off-line reservoir of a network built as a new user would: stage–volume
// from 808 m, intake crest at 811 m, control weir from 810 m, dt 0.1 h.
const TipoCurvaReservatorio VolumeLagoa{{808, 810, 812, 814}, {0, 2000, 8000, 20000}};
const TipoCurvaReservatorio CaptacaoLagoa{{811, 812, 813, 814}, {0, 2, 5, 9}};
const TipoCurvaReservatorio SoleiraLagoa{{810, 811, 812, 813, 814}, {0, 1, 4, 9, 16}};
constexpr float PassoLagoa_h = 0.1f;
constexpr double PassoLagoa_s = 360.0;
constexpr float CristaLagoa = 811.0f;
constexpr float VolumeNaCristaLagoa = 5000.0f;  // m³ at 811 m

// A 2 h storm arriving at the reservoir, m³/s at 0.1 h, 0.2 h, ...
const std::vector<float> CheiaLagoa{0.004f, 0.019f, 0.034f, 0.047f, 0.070f, 0.212f, 0.707f, 1.568f, 2.491f,
                                    3.925f, 6.606f, 9.015f, 9.840f, 9.197f, 7.881f, 6.444f, 5.109f, 3.964f,
                                    3.082f, 2.431f, 1.902f, 1.381f, 0.920f, 0.584f, 0.366f, 0.224f, 0.136f,
                                    0.080f, 0.049f, 0.029f, 0.018f, 0.010f, 0.006f, 0.003f, 0.001f, 0.000f};

std::vector<float> Escalada(float fator, std::vector<float> v = CheiaLagoa)
{
    for (float& q : v) q *= fator;
    return v;
}

std::vector<float> Seguidas(std::vector<float> a, const std::vector<float>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Water of step k − 1 → k not accounted for: inflow minus downstream outflow
// minus the reservoir's gain, each by the trapezoid rule (m³).
double SobraDoPasso(const std::vector<float>& entrada, const TipoResultadoOffLine& r, std::size_t k)
{
    const double i0 = k >= 2 ? entrada[k - 2] : 0.0, i1 = entrada[k - 1];
    const double j0 = k >= 2 ? r.Jusante[k - 1] : 0.0;  // the next reach reads no flow at time 0
    return (i0 + i1) / 2 * PassoLagoa_s - (j0 + r.Jusante[k]) / 2 * PassoLagoa_s -
           (double(r.Volume[k]) - r.Volume[k - 1]);
}

// Levels are singles near 811 m, 6.1e-5 m apart; reading a pool's volume and
// weir flow back from its level (up to 6,000 m³/m of storage and 5 m³/s/m × 180 s
// of the weir) is exact only to about 0.4 m³, once per step.
constexpr double FolgaPorPasso = 0.5;

// A level read back from a stored volume is one or two of those singles off;
// a flow read from a stored level, up to 7 m³/s/m times that.
constexpr double FolgaNivel_m = 1.5e-4;
constexpr double FolgaVazao_m3s = 1e-3;

float NivelDoVolumeLagoa(float volume)
{
    const int n = static_cast<int>(VolumeLagoa.Nivel.size());
    return InterpolaTabela(VolumeLagoa.Valor, VolumeLagoa.Nivel, volume, n);
}

float VazaoDaSoleiraLagoa(float nivel)
{
    const int n = static_cast<int>(SoleiraLagoa.Nivel.size());
    return std::max(0.0f, InterpolaTabela(SoleiraLagoa.Nivel, SoleiraLagoa.Valor, nivel, n));
}

// River and reservoir stand as one pool above the crest.
bool Unido(const TipoResultadoOffLine& r, std::size_t k)
{
    return r.NivelReserv[k] > CristaLagoa && r.NivelRio[k] == r.NivelReserv[k];
}

// The first of a storm of 0.5 m³/s, then 3 m³/s for one step: the intake
// fills the reservoir from 810.9333 m up to the crest as the river falls
// back below it.
const std::vector<float> PulsoLagoa{0.5f, 3.0f, 0.5f, 0.3f, 0.2f, 0.1f, 0.05f, 0, 0, 0, 0, 0};
constexpr float NivelAntesDoPulso = 810.9333f;

// A storm of twice the 2 h one whose river drops below the crest for three
// steps and rises again while the pool it filled is still one with it.
std::vector<float> CaiEVoltaComOPocoUnido()
{
    std::vector<float> v = Escalada(2.0f);
    v.resize(19);
    return Seguidas(v, {0.3f, 0.3f, 0.3f, 3, 6, 3, 1, 0.3f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// At every index the levels, the volume and the flows belong to one time:
// the reservoir's level reads its volume on the stage–volume table, the
// river's level its downstream flow on the weir table; every step balances.
TEST(ReservatorioOffLine, CadaIndiceEUmTempoECadaPassoFecha)
{
    struct Caso {
        const char* nome;
        std::vector<float> entrada;
        float nivelInicial;
        int desvios;  // separate runs of the intake
        int unioes;   // separate runs of the pool joined with the river
        bool passaDaCrista;
        // Rows where the pool, falling to the crest early in the next step,
        // holds water that it would otherwise hand ahead of its leaving: they
        // hand less than the weir passes at their level, and the next row
        // hands the rest.
        std::vector<std::size_t> guardam;
        // Indices where, back from the pool, the reservoir holds the crest's volume.
        std::vector<std::size_t> naCrista;
        // Rows of a pool that passes water at time 0, which the next reach
        // does not read: they hand its first half step too, more than the
        // weir passes at their level.
        std::vector<std::size_t> entregamOInicio = {};
    };
    const Caso casos[] = {
        {"o rio não alcança a crista", Escalada(0.09f), 808.0f, 0, 0, false, {}, {}},
        {"desvia sem encher até a crista", Escalada(0.4f), 808.0f, 1, 0, false, {}, {}},
        {"desvia, para e volta a desviar", Seguidas(Escalada(0.4f), Escalada(0.3f)), 808.0f, 2, 0, false, {}, {}},
        {"enche, une-se ao rio uma vez e volta à crista", CheiaLagoa, 808.0f, 1, 1, true, {26}, {27, 36}},
        {"une-se ao rio e volta à crista duas vezes", Seguidas(CheiaLagoa, CheiaLagoa), 808.0f, 2, 2, true, {26},
         {27, 35, 64, 72}},
        {"o rio cai abaixo da crista e volta a subir com o poço unido", CaiEVoltaComOPocoUnido(), 808.0f, 1, 1, true,
         {}, {31, 39}},
        {"o rio cai abaixo da crista enquanto a captação enche o reservatório", PulsoLagoa, NivelAntesDoPulso, 1, 1,
         true, {3}, {4, 12}},
        {"une-se de novo logo depois de voltar à crista", {0.5f, 3, 0.5f, 0.3f, 3, 0.5f, 0.3f, 0.2f, 0, 0, 0, 0},
         NivelAntesDoPulso, 2, 2, true, {3}, {4, 8, 12}},
        {"une-se e volta à crista no primeiro passo", {1.5f, 0, 0, 0, 0}, 810.99f, 1, 0, true, {}, {3, 5}},
        {"começa acima da crista", CheiaLagoa, 812.0f, 1, 2, true, {}, {5, 7, 28, 36}, {1}},
        {"começa acima da crista, sem vazão", std::vector<float>(20, 0.0f), 811.5f, 0, 1, true, {}, {3, 20}, {1, 2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TipoResultadoOffLine r =
            PropagaReservatorioOffLine(c.entrada, VolumeLagoa, CaptacaoLagoa, SoleiraLagoa, c.nivelInicial, PassoLagoa_h);
        ASSERT_EQ(c.entrada.size() + 1, r.Volume.size());
        int desvios = 0, unioes = 0;
        for (std::size_t k = 1; k < r.Desviada.size(); ++k) {
            desvios += r.Desviada[k] > 0 && r.Desviada[k - 1] <= 0;
            unioes += Unido(r, k) && !Unido(r, k - 1);
        }
        unioes += Unido(r, 0);
        EXPECT_EQ(c.desvios, desvios);
        EXPECT_EQ(c.unioes, unioes);
        EXPECT_EQ(c.passaDaCrista, r.NivelMax > CristaLagoa);

        for (std::size_t k = 0; k < r.Volume.size(); ++k) {
            EXPECT_NEAR(NivelDoVolumeLagoa(r.Volume[k]), r.NivelReserv[k], FolgaNivel_m) << "índice " << k;
            if (std::find(c.guardam.begin(), c.guardam.end(), k) != c.guardam.end()) {
                EXPECT_LT(r.Jusante[k], VazaoDaSoleiraLagoa(r.NivelRio[k]) - FolgaVazao_m3s) << "índice " << k;
            } else if (std::find(c.entregamOInicio.begin(), c.entregamOInicio.end(), k) != c.entregamOInicio.end()) {
                EXPECT_GT(r.Jusante[k], VazaoDaSoleiraLagoa(r.NivelRio[k]) + FolgaVazao_m3s) << "índice " << k;
            } else {
                EXPECT_NEAR(VazaoDaSoleiraLagoa(r.NivelRio[k]), r.Jusante[k], FolgaVazao_m3s) << "índice " << k;
            }
            EXPECT_GE(r.NivelReserv[k], std::min(c.nivelInicial, CristaLagoa)) << "índice " << k;
            EXPECT_GE(r.Jusante[k], 0.0f) << "índice " << k;
        }
        for (std::size_t k : c.naCrista) {
            EXPECT_EQ(CristaLagoa, r.NivelReserv[k]) << "índice " << k;
            EXPECT_EQ(VolumeNaCristaLagoa, r.Volume[k]) << "índice " << k;
        }
        // The maxima are those of the series, each value of its own time.
        EXPECT_EQ(*std::max_element(r.NivelReserv.begin(), r.NivelReserv.end()), r.NivelMax);
        EXPECT_EQ(*std::max_element(r.Volume.begin(), r.Volume.end()), r.VolumeMax);
        EXPECT_EQ(*std::max_element(r.Jusante.begin(), r.Jusante.end()), r.QsaidaMax);

        double entrou = 0, saiu = 0;
        for (std::size_t k = 1; k < r.Volume.size(); ++k) {
            entrou += ((k >= 2 ? double(c.entrada[k - 2]) : 0.0) + c.entrada[k - 1]) / 2 * PassoLagoa_s;
            saiu += ((k >= 2 ? double(r.Jusante[k - 1]) : 0.0) + r.Jusante[k]) / 2 * PassoLagoa_s;
            // No step creates or loses water, the fall back included.
            EXPECT_LE(std::fabs(SobraDoPasso(c.entrada, r, k)), FolgaPorPasso) << "passo " << k;
        }
        const double guardado = double(r.Volume.back()) - r.Volume.front();
        EXPECT_LE(std::fabs(entrou - saiu - guardado), FolgaPorPasso * double(r.Volume.size()))
            << "entrou " << entrou << " saiu " << saiu << " guardado " << guardado;
    }
}

TEST(ReservatorioOffLine, PocoQueSeFormaGuardaOPassoEmQueSeUne)
{
    const TipoResultadoOffLine r =
        PropagaReservatorioOffLine(CheiaLagoa, VolumeLagoa, CaptacaoLagoa, SoleiraLagoa, 808.0f, PassoLagoa_h);
    // Up to 1.5 h the intake fills the reservoir past the crest; the river
    // stands at its own level, the one of the flow it passes downstream.
    EXPECT_TRUE(Perto(5523.5, r.Volume[15], 1e-5));
    EXPECT_TRUE(Perto(811.1745, r.NivelReserv[15], 1e-7));
    EXPECT_TRUE(Perto(5.1757, r.Jusante[15], 1e-4));
    EXPECT_TRUE(Perto(812.2351, r.NivelRio[15], 1e-7));
    EXPECT_GT(r.Desviada[15], 0.0f);
    // The pool then starts from that state: its first step's water is stored
    // and the river below does not dip to 1.52 m³/s before rising again.
    // At 1.6 h the pool stands at the level of that time's volume and flow.
    EXPECT_TRUE(Perto(6686.8, r.Volume[16], 1e-4));
    EXPECT_TRUE(Perto(2.6868, r.Jusante[16], 1e-4));
    EXPECT_TRUE(Perto(811.5623, r.NivelReserv[16], 1e-7));
    EXPECT_EQ(r.NivelReserv[16], r.NivelRio[16]);
    EXPECT_TRUE(Perto(3.6294, r.Jusante[17], 1e-4));
    EXPECT_TRUE(Perto(811.8765, r.NivelReserv[17], 1e-7));
    // The level's peak is the volume's and, while the pool is joined (1.6 h
    // to 2.6 h), the downstream flow's, at 1.8 h.
    const auto pico = [](auto inicio, auto fim) { return std::max_element(inicio, fim) - inicio; };
    EXPECT_EQ(18, pico(r.NivelReserv.begin(), r.NivelReserv.end()));
    EXPECT_EQ(18, pico(r.Volume.begin(), r.Volume.end()));
    EXPECT_EQ(18 - 16, pico(r.Jusante.begin() + 16, r.Jusante.begin() + 27));
    EXPECT_TRUE(Perto(811.9687, r.NivelMax, 1e-7));
    // Drained back to the crest it holds the crest's 5,000 m³, all of it the
    // inflow less the downstream outflow: the step in which the pool falls
    // back keeps its water too.
    EXPECT_EQ(VolumeNaCristaLagoa, r.Volume.back());
    ASSERT_EQ(CheiaLagoa.size() + 1, r.Volume.size());
    double entrou = 0, saiu = 0;
    for (std::size_t k = 1; k < r.Volume.size(); ++k) {
        entrou += ((k >= 2 ? double(CheiaLagoa[k - 2]) : 0.0) + CheiaLagoa[k - 1]) / 2 * PassoLagoa_s;
        saiu += (double(r.Jusante[k - 1]) + r.Jusante[k]) / 2 * PassoLagoa_s;
    }
    EXPECT_NEAR(VolumeNaCristaLagoa, entrou - saiu, 0.5);
}

// The pulse's last diverted step: the river falls below the crest while the
// intake still fills the reservoir. The two meet just above the crest, one
// pool from there, which drains to the crest early in the next step: the
// reservoir never stands above the river apart from it, and the water it
// held above the crest leaves with the river.
TEST(ReservatorioOffLine, ReservatorioQueEncontraORioQueCaiUneSeAEle)
{
    const TipoResultadoOffLine r =
        PropagaReservatorioOffLine(PulsoLagoa, VolumeLagoa, CaptacaoLagoa, SoleiraLagoa, NivelAntesDoPulso,
                                   PassoLagoa_h);
    // 0.2 h: diverting, the reservoir below the crest and the river above it.
    EXPECT_TRUE(Perto(4943.87, r.Volume[2], 1e-6));
    EXPECT_EQ(2.2f, r.Jusante[2]);
    EXPECT_TRUE(Perto(811.4, r.NivelRio[2], 1e-7));
    // 0.3 h: one pool 44 m³ above the crest, which it holds while the next
    // step hands it to the river (it passes less than the weir's flow at
    // that level, 1.04 m³/s, and more than the river's own 0.5).
    EXPECT_EQ(r.NivelRio[3], r.NivelReserv[3]);
    EXPECT_TRUE(Perto(5043.93, r.Volume[3], 1e-6));
    EXPECT_TRUE(Perto(811.0146, r.NivelReserv[3], 1e-7));
    EXPECT_TRUE(Perto(0.7441, r.Jusante[3], 1e-4));
    // 0.4 h on: the reservoir at the crest, the river its own.
    for (std::size_t k = 4; k < r.Volume.size(); ++k) {
        EXPECT_EQ(VolumeNaCristaLagoa, r.Volume[k]) << k;
        EXPECT_EQ(PulsoLagoa[k - 1], r.Jusante[k]) << k;
    }
    double entrou = 0, saiu = 0;
    for (std::size_t k = 1; k < r.Volume.size(); ++k) {
        entrou += ((k >= 2 ? double(PulsoLagoa[k - 2]) : 0.0) + PulsoLagoa[k - 1]) / 2 * PassoLagoa_s;
        saiu += (double(r.Jusante[k - 1]) + r.Jusante[k]) / 2 * PassoLagoa_s;
    }
    EXPECT_NEAR(entrou - saiu, double(r.Volume.back()) - r.Volume.front(), 0.05);
}

// An inflow that ends while the pool is still one with the river above the
// crest, or while the intake still diverts: the series goes on until that
// water has left, the pool's back to the river and the intake's last half
// step into the reservoir; then the reservoir stands at or below the crest
// with nothing on its way, and the water that came in is all accounted for.
TEST(ReservatorioOffLine, AguaAcimaDaCristaSaiDepoisDaEntrada)
{
    struct Caso {
        const char* nome;
        std::vector<float> entrada;
        bool unidoNoFim;  // else the intake diverts on the inflow's last step
    };
    std::vector<float> ateOPico = Escalada(0.4f);
    ateOPico.resize(13);
    std::vector<float> comOPocoUnido = CheiaLagoa;
    comOPocoUnido.resize(20);
    const Caso casos[] = {
        {"o poço ainda unido ao rio quando a entrada acaba", comOPocoUnido, true},
        {"a captação ainda desviando quando a entrada acaba", ateOPico, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TipoResultadoOffLine r =
            PropagaReservatorioOffLine(c.entrada, VolumeLagoa, CaptacaoLagoa, SoleiraLagoa, 808.0f, PassoLagoa_h);
        ASSERT_TRUE(r.AguaSaiu);
        const std::size_t n = c.entrada.size();
        ASSERT_GT(r.Volume.size(), n + 1);
        if (c.unidoNoFim) {
            EXPECT_TRUE(Unido(r, n));
            EXPECT_EQ(VolumeNaCristaLagoa, r.Volume.back());
        } else {
            EXPECT_GT(r.Desviada[n], 0.0f);
            EXPECT_EQ(n + 2, r.Volume.size());
            EXPECT_EQ(VolumeMeioPasso(r.Desviada[n], PassoLagoa_h) + r.Volume[n], r.Volume.back());
        }
        EXPECT_LE(r.NivelReserv.back(), CristaLagoa);
        EXPECT_EQ(0.0f, r.Jusante.back());
        EXPECT_EQ(0.0f, r.Desviada.back());
        double entrou = 0, saiu = 0;
        for (float q : c.entrada) entrou += q * PassoLagoa_s;
        for (std::size_t k = 1; k < r.Volume.size(); ++k)
            saiu += ((k >= 2 ? double(r.Jusante[k - 1]) : 0.0) + r.Jusante[k]) / 2 * PassoLagoa_s;
        const double guardado = double(r.Volume.back()) - r.Volume.front();
        EXPECT_NEAR(entrou, saiu + guardado, FolgaPorPasso * double(r.Volume.size()));
    }
}

// A series cut at the step limit while the pool still holds above the crest
// more than 1 % of the water that came in says so, and how much: the volume
// above the crest at its last row, of the inflow's volume. One that holds
// less at the limit is a result like any other.
TEST(ReservatorioOffLine, SerieCortadaNoLimiteDizQuantoRetem)
{
    double entrou = 0;
    for (float q : CheiaLagoa) entrou += q * PassoLagoa_s;
    const TipoResultadoOffLine r =
        PropagaReservatorioOffLine(CheiaLagoa, VolumeLagoa, CaptacaoLagoa, SoleiraLagoa, 808.0f, PassoLagoa_h, 20);
    ASSERT_EQ(21u, r.Volume.size());
    EXPECT_TRUE(Unido(r, 20));
    EXPECT_FALSE(r.AguaSaiu);
    EXPECT_NEAR(entrou, r.VolumeEntrada, 1e-6 * entrou);
    EXPECT_NEAR(double(r.Volume[20]) - VolumeNaCristaLagoa, r.VolumeRetido, 0.01);
    EXPECT_GT(r.VolumeRetido, 0.01 * r.VolumeEntrada);

    // At 0.3 h the intake has taken little yet: what the reservoir holds is
    // below the crest, and nothing is still to leave.
    const TipoResultadoOffLine c =
        PropagaReservatorioOffLine(CheiaLagoa, VolumeLagoa, CaptacaoLagoa, SoleiraLagoa, 808.0f, PassoLagoa_h, 3);
    ASSERT_EQ(4u, c.Volume.size());
    EXPECT_TRUE(c.AguaSaiu);
    EXPECT_EQ(0.0, c.VolumeRetido);
}

TEST(ReservatorioOffLine, ReservatorioVazioSemVazaoNaoDaNaN)
{
    const TipoCurvaReservatorio volume{{1, 5}, {0, 50000}};
    const TipoCurvaReservatorio captacao{{2, 4}, {0, 5}};
    const TipoCurvaReservatorio soleira{{0, 5}, {0, 30}};
    const TipoResultadoOffLine r = PropagaReservatorioOffLine(std::vector<float>(5, 0.0f), volume, captacao, soleira, 0.0f, 1.0f);
    for (float n : r.NivelRio) EXPECT_FALSE(std::isnan(n));
    for (float n : r.NivelReserv) EXPECT_FALSE(std::isnan(n));
}

} // namespace
