// Reservoirs at any size and time step: the water that came in leaves before
// the series ends; a small pool at a long step never releases more than came
// in nor stands above the river that fills it; every step keeps its water, a
// level resting on a point of a curve included; below the intake's crest the
// weir alone passes the river.

#include "simulation/HietogramasIDF.h"
#include "simulation/Reservatorios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Flows at j·dt from j = 1 of a triangle rising from 0 to `pico` at `tPico`
// and back to 0 at `base` (hours).
std::vector<float> Triangulo(float pico, float tPico, float base, float dt)
{
    std::vector<float> q;
    for (int j = 1;; ++j) {
        const float t = static_cast<float>(j) * dt;
        if (t > base + 1e-4f) break;
        q.push_back(t <= tPico ? pico * t / tPico : pico * std::max(0.0f, base - t) / (base - tPico));
    }
    return q;
}

float Vazao(const std::vector<float>& entrada, std::size_t k)
{
    return k >= 1 && k <= entrada.size() ? entrada[k - 1] : 0.0f;
}

double Entrou(const std::vector<float>& entrada, float dt)
{
    double v = 0;
    for (float q : entrada) v += double(q) * dt * 3600.0;
    return v;
}

// Water of step k − 1 → k not accounted for (m³): the inflow and the outflow
// over the step by the trapezoid rule, less the stored volume's gain.
double Sobra(const std::vector<float>& entrada, const std::vector<float>& saida, const std::vector<float>& volume,
             std::size_t k, float dt)
{
    const double meio = dt * 1800.0;
    const double antes = k >= 2 ? saida[k - 1] : 0.0;  // the next reach reads no flow at time 0
    return (double(Vazao(entrada, k - 1)) + Vazao(entrada, k)) * meio - (antes + saida[k]) * meio -
           (double(volume[k]) - volume[k - 1]);
}

// What a single's rounding can leave over a step: a few last bits of the
// largest volume and of the flows over a step.
double FolgaDoPasso(const std::vector<float>& volume, float vazaoMaxima, float dt)
{
    const float v = *std::max_element(volume.begin(), volume.end());
    const float q = vazaoMaxima * dt * 3600.0f;
    return 4.0 * (std::nextafter(v, 2 * v + 1) - v) + 4.0 * (std::nextafter(q, 2 * q + 1) - q);
}

float Le(const TipoCurvaReservatorio& c, float nivel)
{
    return std::max(0.0f, InterpolaTabela(c.Nivel, c.Valor, nivel, static_cast<int>(c.Nivel.size())));
}

float NivelDoVolume(const TipoCurvaReservatorio& c, float volume)
{
    return InterpolaTabela(c.Valor, c.Nivel, volume, static_cast<int>(c.Nivel.size()));
}

TipoCurvaReservatorio Vezes(TipoCurvaReservatorio c, float fator)
{
    for (float& v : c.Valor) v *= fator;
    return c;
}

// An in-line detention basin that drains over hours: 200,000 m³ to its
// spillway at 787 m, a pipe below.
const TipoCurvaReservatorio VolumeDetencao{{782, 783, 784, 785, 786, 787, 788, 789},
                                           {0, 20000, 50000, 90000, 140000, 200000, 270000, 350000}};
const TipoCurvaReservatorio DescargaDetencao{{782, 783, 784, 785, 786, 787, 788, 789}, {0, 2.5f, 4.5f, 6, 7, 8, 30, 70}};

// A 2 h wave of 36,000 m³ routed at steps from 1 min to 1 h: the series goes
// on after the inflow until the water has left (at 1 min for 17 h), the
// volume out is the volume in, and every step keeps its water. At 1 h the 20
// steps after the inflow already hold the wave and the series is no longer.
TEST(ReservatorioInLine, AguaQueEntrouSaiAntesDoFimDaSerie)
{
    for (const float minutos : {1.0f, 5.0f, 10.0f, 30.0f, 60.0f}) {
        SCOPED_TRACE(std::to_string(minutos) + " min");
        const float dt = minutos / 60.0f;
        const std::vector<float> entrada = Triangulo(10, 1, 2, dt);
        const TipoResultadoInLine r = PropagaReservatorioInLine(entrada, VolumeDetencao, DescargaDetencao, 782, dt);
        ASSERT_TRUE(r.AguaSaiu);
        const std::size_t n = r.Saida.size() - 1;
        EXPECT_GE(n, entrada.size() + 20);
        if (minutos == 60.0f) {
            EXPECT_EQ(entrada.size() + 20, n);
        }
        const double entrou = Entrou(entrada, dt);
        EXPECT_NEAR(36000.0, entrou, 0.5);
        // What is left: within 0.1 % of the inflow and of the peak outflow.
        EXPECT_LE(r.Volume.back() - r.Volume.front(), 1e-3 * entrou);
        EXPECT_LE(r.Saida.back(), 1e-3 * r.QsaidaMax);
        double saiu = 0;
        for (std::size_t k = 1; k <= n; ++k) {
            saiu += (double(r.Saida[k - 1]) + r.Saida[k]) * dt * 1800.0;
            const double sobra = Sobra(entrada, r.Saida, r.Volume, k, dt);
            EXPECT_LE(std::fabs(sobra), FolgaDoPasso(r.Volume, 10, dt)) << "passo " << k;
        }
        EXPECT_NEAR(entrou, saiu + r.Volume.back() - r.Volume.front(), 1.0);
        EXPECT_GE(saiu, 0.999 * entrou);
    }
}

// A reservoir whose water cannot leave within the 16-bit step count (10
// million m³ per metre above an outlet of 10 m³/s at 3 m: a time constant of
// 35 days) is no result at 1 min: the series stops at the limit and says so.
// At 1 h the same wave leaves within the limit.
TEST(ReservatorioInLine, AguaQueNaoSaiDentroDoLimiteNaoEhResultado)
{
    const TipoCurvaReservatorio volume{{100, 101, 103}, {0, 1e7f, 2e7f}};
    const TipoCurvaReservatorio descarga{{100, 103}, {0, 10}};
    const float minuto = 1.0f / 60.0f;
    const TipoResultadoInLine r = PropagaReservatorioInLine(Triangulo(10, 1, 2, minuto), volume, descarga, 100, minuto);
    EXPECT_FALSE(r.AguaSaiu);
    EXPECT_EQ(std::size_t(MaximoPassos) + 1, r.Saida.size());
    EXPECT_TRUE(PropagaReservatorioInLine(Triangulo(10, 1, 2, 1), volume, descarga, 100, 1).AguaSaiu);
    // A limit passed in: the detention basin at 1 min needs more than its inflow plus 20 steps.
    const std::vector<float> entrada = Triangulo(10, 1, 2, minuto);
    const auto curto = static_cast<int32_t>(entrada.size() + 20);
    const TipoResultadoInLine c = PropagaReservatorioInLine(entrada, VolumeDetencao, DescargaDetencao, 782, minuto, curto);
    EXPECT_FALSE(c.AguaSaiu);
    EXPECT_EQ(std::size_t(curto) + 1, c.Saida.size());
}

// Detention ponds that drain through a small bottom orifice: a 1 ha pond 2 m
// deep with a 5 L/s orifice under an overflow, fed a 1-hour wave of 1,800 m³,
// and a 2 ha pond whose orifice (0.05 m³/s at 0.5 m) lies below a spillway
// from 786 m, fed 60 m³/s. Near its end a pond drains as a linear reservoir
// of its orifice: weeks for the first. At every step the series ends with at
// most 1 % of its inflow still to leave, or at the step limit with
// AguaSaiu false and what it still holds in its last row, never without a word.
TEST(ReservatorioInLine, LagoaComOrificioTerminaSemAguaOuDiz)
{
    struct Lagoa {
        const char* nome;
        TipoCurvaReservatorio volume, descarga;
        float pico, tPico, base;
    };
    const Lagoa lagoas[] = {
        {"1 ha, orifício de 5 L/s", {{100, 102}, {0, 20000}}, {{100, 100.5f, 101.5f, 102}, {0, 0.005f, 0.010f, 2.0f}}, 1, 0.5f, 1},
        {"2 ha, orifício e vertedor",
         {{782, 783, 784, 785, 786, 787, 788, 789}, {0, 20000, 40000, 60000, 80000, 100000, 120000, 140000}},
         {{782, 782.5f, 783, 784, 785, 786, 787, 788, 789}, {0, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 8, 30, 70}},
         60, 1.5f, 5},
    };
    for (const Lagoa& l : lagoas)
        for (const float minutos : {1.0f, 5.0f, 30.0f}) {
            SCOPED_TRACE(std::string(l.nome) + ", " + std::to_string(minutos) + " min");
            const float dt = minutos / 60.0f;
            const std::vector<float> entrada = Triangulo(l.pico, l.tPico, l.base, dt);
            const float inicial = l.volume.Nivel.front();
            const TipoResultadoInLine r = PropagaReservatorioInLine(entrada, l.volume, l.descarga, inicial, dt);
            const double entrou = Entrou(entrada, dt);
            EXPECT_NEAR(entrou, r.VolumeEntrada, 1e-6 * entrou);
            const double retido = double(r.Volume.back()) - r.Volume.front();
            EXPECT_NEAR(retido, r.VolumeRetido, 1e-6 * entrou + 1e-3);
            if (r.AguaSaiu) {
                EXPECT_LE(retido, 1e-2 * entrou);
            } else {
                EXPECT_EQ(std::size_t(MaximoPassos) + 1, r.Saida.size());
                EXPECT_GT(retido, 1e-2 * entrou);
            }
        }
}

// The detention basin with 100 and 171.6 times its volumes drains over weeks
// through its pipe, its last water a few centimetres above the outlet at
// 782 m, where a single's level moves in steps of 6·10⁻⁵ m: carried in
// double, the outflow falls at every step after its peak, never held at the
// flow of the level's last bit for hundreds of steps, and the series ends
// within the step limit with the water gone.
TEST(ReservatorioInLine, LagoaRasaEsvaziaSemFicarParada)
{
    for (const float fator : {100.0f, 171.6f}) {
        SCOPED_TRACE("volumes x " + std::to_string(fator));
        const float dt = 5.0f / 60.0f;
        const std::vector<float> entrada = Triangulo(40, 1.5f, 5, dt);
        const TipoResultadoInLine r =
            PropagaReservatorioInLine(entrada, Vezes(VolumeDetencao, fator), DescargaDetencao, 782, dt);
        ASSERT_TRUE(r.AguaSaiu);
        EXPECT_LT(r.Saida.size(), std::size_t(MaximoPassos) + 1);
        EXPECT_LE(r.VolumeRetido, 1e-3 * r.VolumeEntrada);
        const auto pico = std::max_element(r.Saida.begin(), r.Saida.end());
        for (auto q = pico + 1; q != r.Saida.end(); ++q) ASSERT_LT(*q, *(q - 1)) << "linha " << q - r.Saida.begin();
    }
}

// A reservoir of 10⁵ to 10⁷ m³ per metre whose level rests on a point of its
// stage–volume table (101 m), or starts away from it (101.2 m), at 1 and 6
// min: every step keeps its water to the last bits of the volume, and so the
// whole run, and every level is its volume's. In-line: stage–volume (100; 0) (101; A) (103; 2A), outflow
// (100; 0) (103; 10). Off-line: the pool, one with the river from the start at
// 797 m, a point of all three curves, with 1 to 10⁴ times its volumes (6.5·10⁸ m³).
TEST(ReservatoriosGrandes, CadaPassoGuardaSuaAguaEmQualquerTamanho)
{
    const TipoCurvaReservatorio descarga{{100, 103}, {0, 10}};
    const TipoCurvaReservatorio soleira{{796, 797, 798, 799}, {0.001f, 2, 8, 20}};
    const TipoCurvaReservatorio captacao{{796.5f, 797, 798, 799}, {0, 2, 6, 12}};
    const TipoCurvaReservatorio volumeOff{{794, 796.5f, 797, 798, 799}, {1, 20000, 30000, 45000, 65000}};
    for (const float minutos : {1.0f, 6.0f}) {
        const float dt = minutos / 60.0f;
        const std::vector<float> entrada = Triangulo(20, 1, 3, dt);
        const double entrou = Entrou(entrada, dt);
        for (const float A : {1e5f, 1e6f, 1e7f}) {
            for (const float inicial : {101.0f, 101.2f}) {
                SCOPED_TRACE("in-line, " + std::to_string(minutos) + " min, A " + std::to_string(A) + ", " +
                             std::to_string(inicial) + " m");
                const TipoCurvaReservatorio volume{{100, 101, 103}, {0, A, 2 * A}};
                const TipoResultadoInLine r = PropagaReservatorioInLine(entrada, volume, descarga, inicial, dt);
                ASSERT_TRUE(r.AguaSaiu);
                const double folga = FolgaDoPasso(r.Volume, 20, dt);
                double sobras = 0;
                for (std::size_t k = 1; k < r.Saida.size(); ++k) {
                    const double sobra = Sobra(entrada, r.Saida, r.Volume, k, dt);
                    EXPECT_LE(std::fabs(sobra), folga) << "passo " << k;
                    sobras += sobra;
                    // The level is its volume's, to a few of its last bits (7.6e-6 m).
                    EXPECT_NEAR(NivelDoVolume(volume, r.Volume[k]), r.Nivel[k], 3e-5) << "linha " << k;
                }
                EXPECT_LE(std::fabs(sobras), 2e-3 * entrou);
            }
        }
        for (const float fator : {1.0f, 10.0f, 100.0f, 1e3f, 1e4f}) {
            SCOPED_TRACE("off-line, " + std::to_string(minutos) + " min, volumes x " + std::to_string(fator));
            const TipoResultadoOffLine r =
                PropagaReservatorioOffLine(entrada, Vezes(volumeOff, fator), captacao, soleira, 797, dt);
            ASSERT_TRUE(r.AguaSaiu);
            const double folga = FolgaDoPasso(r.Volume, 20, dt);
            double sobras = 0;
            for (std::size_t k = 1; k < r.Jusante.size(); ++k) {
                const double sobra = Sobra(entrada, r.Jusante, r.Volume, k, dt);
                EXPECT_LE(std::fabs(sobra), folga) << "passo " << k;
                sobras += sobra;
            }
            EXPECT_LE(std::fabs(sobras), 2e-3 * entrou);
        }
    }
}

// A small pool beside the river: stage–volume (100; 0) (100.5; 200) (101;
// 500) (102.5; 2000) (103; 5000) m³ times a factor, intake from 101.5 m,
// control weir from 100.5 m. At 0.25 h or 0.1 h its time constant is a few
// minutes: once one with the river it cannot carry half a step of its
// outflow, and the routing takes shorter steps inside the run's.
const TipoCurvaReservatorio VolumePoco{{100, 100.5f, 101, 102.5f, 103}, {0, 200, 500, 2000, 5000}};
const TipoCurvaReservatorio CaptacaoPoco{{101.5f, 102, 102.5f, 103}, {0, 2, 6, 12}};
const TipoCurvaReservatorio SoleiraPoco{{100.5f, 101, 101.5f, 102, 103}, {0, 1.5f, 4.25f, 9, 25.75f}};

struct OndaNoPoco {
    float fator, dt, pico, tPico, base;
};

// Waves of 14 m³/s peaking at 1.25 h and of a quick storm (12 m³/s at 0.5 h
// over 2 h), on pools of 1, 0.2 and 0.05 times the volumes.
std::vector<OndaNoPoco> OndasNoPoco()
{
    std::vector<OndaNoPoco> ondas;
    for (const float fator : {1.0f, 0.2f, 0.05f})
        for (const float dt : {0.25f, 0.1f}) {
            ondas.push_back({fator, dt, 14, 1.25f, 4});
            ondas.push_back({fator, dt, 12, 0.5f, 2});
        }
    return ondas;
}

std::string Nome(const OndaNoPoco& o)
{
    return "volumes x " + std::to_string(o.fator) + ", dt " + std::to_string(o.dt) + " h, pico " +
           std::to_string(o.pico) + " em " + std::to_string(o.tPico) + " h";
}

// A row's water where the pool's step was taken in shorter ones: those balance,
// and the row's trapezoid differs from them only by how the flows between the
// rows are sampled, at most half the step's range of flows over the step.
double FolgaDaAmostragem(const std::vector<float>& entrada, const std::vector<float>& saida, std::size_t k, float dt)
{
    const float v[] = {Vazao(entrada, k - 1), Vazao(entrada, k), saida[k - 1], saida[k]};
    return (*std::max_element(std::begin(v), std::end(v)) - *std::min_element(std::begin(v), std::end(v))) * dt * 1800.0;
}

// Each row hands downstream the water that left in it, which its pool's
// shorter steps sent: every step keeps its water to the last bits, not only
// within the sampling of the flows between the rows, and so the whole run.
TEST(ReservatorioOffLine, PocoPequenoNuncaSoltaMaisDoQueEntrou)
{
    for (const OndaNoPoco& o : OndasNoPoco()) {
        SCOPED_TRACE(Nome(o));
        const TipoCurvaReservatorio volume = Vezes(VolumePoco, o.fator);
        const std::vector<float> entrada = Triangulo(o.pico, o.tPico, o.base, o.dt);
        const TipoResultadoOffLine r = PropagaReservatorioOffLine(entrada, volume, CaptacaoPoco, SoleiraPoco, 100, o.dt);
        ASSERT_TRUE(r.AguaSaiu);
        EXPECT_LE(r.QsaidaMax, *std::max_element(entrada.begin(), entrada.end()));
        const double folga = FolgaDoPasso(r.Volume, o.pico, o.dt);
        float rioMaximo = 0;
        double sobras = 0;
        for (std::size_t k = 0; k < r.Volume.size(); ++k) {
            rioMaximo = std::max(rioMaximo, r.NivelRio[k]);
            EXPECT_LE(r.NivelReserv[k], rioMaximo + 1e-4f) << "linha " << k;
            EXPECT_NEAR(NivelDoVolume(volume, r.Volume[k]), r.NivelReserv[k], 1e-4) << "linha " << k;
            if (k == 0) continue;
            const double sobra = Sobra(entrada, r.Jusante, r.Volume, k, o.dt);
            EXPECT_LE(std::fabs(sobra), folga) << "passo " << k;
            sobras += sobra;
        }
        EXPECT_LE(std::fabs(sobras), 1e-4 * Entrou(entrada, o.dt));
    }
}

// The same pools as in-line reservoirs (the weir their outlet): the outflow
// rises to its peak once and falls, never above the peak that came in.
TEST(ReservatorioInLine, PocoPequenoNuncaSoltaMaisDoQueEntrou)
{
    for (const OndaNoPoco& o : OndasNoPoco()) {
        SCOPED_TRACE(Nome(o));
        const TipoCurvaReservatorio volume = Vezes(VolumePoco, o.fator);
        const std::vector<float> entrada = Triangulo(o.pico, o.tPico, o.base, o.dt);
        const TipoResultadoInLine r = PropagaReservatorioInLine(entrada, volume, SoleiraPoco, 100, o.dt);
        ASSERT_TRUE(r.AguaSaiu);
        EXPECT_LE(r.QsaidaMax, *std::max_element(entrada.begin(), entrada.end()));
        const auto pico = std::max_element(r.Saida.begin(), r.Saida.end());
        EXPECT_TRUE(std::is_sorted(r.Saida.begin(), pico + 1));
        EXPECT_TRUE(std::is_sorted(pico, r.Saida.end(), std::greater<>()));
        double sobras = 0;
        for (std::size_t k = 1; k < r.Saida.size(); ++k) {
            const double sobra = Sobra(entrada, r.Saida, r.Volume, k, o.dt);
            EXPECT_LE(std::fabs(sobra), FolgaDaAmostragem(entrada, r.Saida, k, o.dt) + 1.0) << "passo " << k;
            sobras += sobra;
        }
        EXPECT_LE(std::fabs(sobras), 0.02 * Entrou(entrada, o.dt));
    }
}

// An intake that passes 1 m³/s at its crest (798 m): the river stands on the
// weir's own table below the crest, so a flow of 10 m³/s reaches the crest
// (not 797.9 m, where the intake extended below its crest would add 0.6 m³/s
// to the weir's 9.4); at the crest the intake takes what the weir leaves over,
// up to its 1 m³/s, and above it its own flow. Every row's flow below reads
// its river level on the weir table.
TEST(ReservatorioOffLine, CaptacaoContaDaSuaCristaParaCima)
{
    const TipoCurvaReservatorio volume{{796, 797, 798, 799, 800, 801}, {0, 8000, 20000, 35000, 60000, 90000}};
    const TipoCurvaReservatorio captacao{{798, 798.5f, 799, 799.5f, 800, 801}, {1, 3, 5, 9, 14, 25}};
    const TipoCurvaReservatorio soleira{{796, 796.5f, 797, 797.5f, 798, 799, 800, 801}, {0, 1.5f, 4, 7, 10, 16, 24, 40}};
    const std::vector<float> entrada{5, 9.4f, 10, 10.5f, 11, 14, 11, 10.5f, 10, 9.4f, 5, 0};
    const TipoResultadoOffLine r = PropagaReservatorioOffLine(entrada, volume, captacao, soleira, 796, 0.1f);
    ASSERT_EQ(entrada.size() + 1, r.Jusante.size());
    EXPECT_LT(r.NivelMax, 798.0f);  // the reservoir never reaches the crest: the river passes alone
    for (std::size_t k = 1; k < r.Jusante.size(); ++k) {
        const float q = entrada[k - 1];
        EXPECT_NEAR(Le(soleira, r.NivelRio[k]), r.Jusante[k], 1e-3) << "linha " << k;
        EXPECT_NEAR(q, r.Jusante[k] + r.Desviada[k], 1e-5) << "linha " << k;
        if (q <= 10.0f) {
            EXPECT_EQ(0.0f, r.Desviada[k]) << "linha " << k;
            EXPECT_EQ(q, r.Jusante[k]) << "linha " << k;
        }
        if (q == 10.0f || q == 10.5f) {
            EXPECT_EQ(798.0f, r.NivelRio[k]) << "linha " << k;
        }
        if (q == 10.5f) {
            EXPECT_NEAR(0.5f, r.Desviada[k], 1e-6) << "linha " << k;
        }
        if (q > 11.0f) {
            EXPECT_GT(r.NivelRio[k], 798.0f) << "linha " << k;
        }
    }
    EXPECT_NEAR(796.0f, r.NivelRio[0], 1e-4);  // no flow at time 0, nothing diverted
    EXPECT_EQ(0.0f, r.Desviada[0]);
}

} // namespace
