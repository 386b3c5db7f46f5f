// Series at any time step, judged over the whole space: imported flow and
// rain tables of every spacing and shape put on steps of 1 to 60 minutes, and
// Muskingum reaches of up to 10 hours routed at those steps. Every cell is
// checked on every invariant, and a failing cell prints its figures.

#include "simulation/HietogramasIDF.h"
#include "simulation/Muskingum.h"
#include "simulation/TabelasPontos.h"
#include "tests/simulation/ComparaPerto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

const float PassosMin[] = {1, 2, 5, 6, 10, 15, 30, 60};

struct TabelaTempo {
    const char* nome;
    std::vector<float> x;  // h
    std::vector<float> y;  // m³/s (or mm per interval)
};

std::vector<float> EmHoras(std::vector<float> minutos)
{
    for (float& m : minutos) m /= 60.0f;
    return minutos;
}

// Times every `espacamento_min` minutes from `inicio_min`, one per value.
std::vector<float> Tempos(float inicio_min, float espacamento_min, std::size_t n)
{
    std::vector<float> x;
    for (std::size_t k = 0; k < n; ++k) x.push_back((inicio_min + espacamento_min * static_cast<float>(k)) / 60.0f);
    return x;
}

// A smooth flood of `n` + 1 points from 0 back to 0, peaking at `pico`.
std::vector<float> Cheia(std::size_t n, float pico)
{
    std::vector<float> y;
    for (std::size_t k = 0; k <= n; ++k) {
        const double s = static_cast<double>(k) / static_cast<double>(n);
        y.push_back(static_cast<float>(pico * std::pow(std::sin(3.14159265358979 * s), 2) * std::exp(-1.5 * s) / 0.62));
    }
    y.back() = 0.0f;
    return y;
}

std::vector<TabelaTempo> Tabelas()
{
    std::vector<TabelaTempo> t;
    // A 20-minute flash at 1-minute spacing: 12,750 m³.
    t.push_back({"flash of 20 min at 1 min", Tempos(0, 1, 21),
                 {0, 1, 3, 6, 10, 15, 20, 24, 26, 25, 22, 18, 14, 10, 7, 5, 3, 2, 1, 0.5f, 0}});
    t.push_back({"flood of 2 h at 1 min", Tempos(0, 1, 121), Cheia(120, 18)});
    t.push_back({"flood of 3 h at 5 min", Tempos(0, 5, 37), Cheia(36, 30)});
    t.push_back({"triangle of 15 min", Tempos(0, 15, 3), {0, 12, 0}});
    t.push_back({"flood of 4 h at 15 min", Tempos(0, 15, 17), Cheia(16, 45)});
    t.push_back({"flood of 6 h at 30 min", Tempos(0, 30, 13), Cheia(12, 60)});
    // Spacings from 3 to 90 minutes.
    t.push_back({"uneven", EmHoras({0, 3, 10, 13, 25, 40, 45, 60, 90, 100, 160, 250, 340}),
                 {0, 4, 9, 22, 30, 18, 16, 11, 7, 6, 3, 1, 0}});
    // Late starts at a flow above 0, ending above 0.
    t.push_back({"late start at 35 min, 5 min", Tempos(35, 5, 37),
                 [] { auto y = Cheia(36, 30); for (float& q : y) q += 2.0f; return y; }()});
    t.push_back({"late start at 67 min, 1 min", Tempos(67, 1, 151),
                 [] { auto y = Cheia(150, 20); for (float& q : y) q += 1.5f; return y; }()});
    t.push_back({"late start at 50 min, uneven", EmHoras({50, 52, 60, 75, 77, 100, 160, 200}),
                 {3, 14, 25, 20, 19, 11, 5, 3}});
    // A pump's steady flow from 7 min: the first step, counted from time 0,
    // must not lift its row above that flow.
    t.push_back({"steady from 7 min", EmHoras({7, 300}), {10, 10}});
    return t;
}

// Volume (m³/s × h) of the table's line, first point to last.
double VolumeDaLinha(const TabelaTempo& t)
{
    double v = 0.0;
    for (std::size_t k = 1; k < t.x.size(); ++k)
        v += (double(t.x[k]) - t.x[k - 1]) * (double(t.y[k]) + t.y[k - 1]) / 2.0;
    return v;
}

// Step of each point when every point falls on a step's time.
bool TodosNosPassos(const TabelaTempo& t, float dt, std::vector<long>& passos)
{
    passos.clear();
    for (const float x : t.x) {
        const double m = std::round(double(x) / dt);
        if (std::fabs(double(x) / dt - m) > 1e-4) return false;
        passos.push_back(static_cast<long>(m));
    }
    return true;
}

// A flow table on every step: the series (rows at j·dt, read as the line
// through them from 0 at time 0 and back to 0 after the last row) carries
// the table's volume within 1 %; no row is above the table's peak nor before
// the step around its first point nor after the step around its last. Where
// every point falls on a step's time each point's row is its typed value,
// and the rows' line is the table's own, plus the half step over which the
// rows rise from 0 to a first flow above 0 and fall back after a last one.
TEST(VarreduraSeries, VazaoImportadaGuardaOVolumeEmQualquerPasso)
{
    for (const TabelaTempo& t : Tabelas())
        for (const float dtMin : PassosMin) {
            const float dt = dtMin / 60.0f;
            const TipoTabelaPreparada p = PreparaTabelaPontos(t.x, t.y, TabelaVazaoImportada, dt);
            std::ostringstream celula;
            celula << t.nome << ", dt " << dtMin << " min";
            SCOPED_TRACE(celula.str());
            ASSERT_EQ(FalhaTabelaPontos::Nenhuma, p.Falha);
            std::vector<long> passos;
            const bool nosPassos = TodosNosPassos(t, dt, passos);
            double esperado = VolumeDaLinha(t);
            if (nosPassos) esperado += (double(t.y.front()) + t.y.back()) * dt / 2.0;
            const double obtido = Soma(p.Y) * dt;
            EXPECT_TRUE(Perto(esperado, obtido, 1e-2))
                << "volume (m³): table " << esperado * 3600 << ", series " << obtido * 3600 << ", "
                << 100.0 * (obtido - esperado) / esperado << " %" << (nosPassos ? " (points on steps)" : "");
            const float pico = *std::max_element(t.y.begin(), t.y.end());
            for (std::size_t j = 1; j <= p.Y.size(); ++j) {
                const double tj = double(j) * dt;
                EXPECT_GE(p.Y[j - 1], 0.0f) << "row " << j;
                EXPECT_LE(p.Y[j - 1], pico * (1 + 1e-6f)) << "row " << j << " above the peak " << pico;
                // The step around j·dt; the first from time 0.
                const double de = j == 1 ? 0.0 : tj - dt / 2.0, ate = tj + dt / 2.0;
                if (ate <= t.x.front() * (1 - 1e-6) || de >= t.x.back() * (1 + 1e-6)) {
                    EXPECT_EQ(0.0f, p.Y[j - 1]) << "row " << j << " at " << tj * 60 << " min, outside the table";
                }
            }
            if (nosPassos)
                for (std::size_t k = 0; k < passos.size(); ++k)
                    if (passos[k] >= 1) {
                        ASSERT_LE(std::size_t(passos[k]), p.Y.size());
                        EXPECT_EQ(t.y[k], p.Y[std::size_t(passos[k]) - 1]) << "point " << k << " not as typed";
                    }
        }
}

// The same tables as rain (mm per interval): the depth falls whole on the
// steps, none of it negative.
TEST(VarreduraSeries, ChuvaGuardaOTotalEmQualquerPasso)
{
    for (const TabelaTempo& t : Tabelas())
        for (const float dtMin : PassosMin) {
            const float dt = dtMin / 60.0f;
            std::ostringstream celula;
            celula << t.nome << ", dt " << dtMin << " min";
            SCOPED_TRACE(celula.str());
            // Rain at time 0 must be 0: the tables that start late at a depth are taken as they are.
            const TipoTabelaPreparada p = PreparaTabelaPontos(t.x, t.y, TabelaChuva, dt);
            ASSERT_EQ(FalhaTabelaPontos::Nenhuma, p.Falha);
            double total = 0.0;
            for (std::size_t k = 0; k < t.y.size(); ++k) total += t.y[k];
            EXPECT_TRUE(Perto(total, Soma(p.Y), 1e-4)) << "depth (mm): table " << total << ", steps " << Soma(p.Y);
            for (std::size_t j = 0; j < p.Y.size(); ++j) EXPECT_GE(p.Y[j], 0.0f) << "step " << j + 1;
        }
}

// A wave of 2 hours, 0 to 30 m³/s at 40 min and back, on the step.
std::vector<float> Onda(float dt)
{
    std::vector<float> q;
    for (int j = 1;; ++j) {
        const double t = j * double(dt);
        if (t >= 2.0) break;
        q.push_back(static_cast<float>(t <= 2.0 / 3 ? 45.0 * t : 30.0 * (2.0 - t) / (4.0 / 3)));
    }
    return q;
}

// Muskingum reaches up to K = 10 h at every step: the routed series as the
// next reach reads it balances with the inflow and what the reach still
// held at its end, within 0.5 % of the inflow at steps up to 15 min and 1 %
// at 30 and 60; no row is above the peak in. The series ends at the first
// step from the inflow and 20 steps on at which the wave has left (the
// outflow within 0.1 % of its peak and the reach holding within 0.1 % of the
// inflow). Cut at the inflow and 20 steps instead, a slow reach ends there
// still a result, and says what it held where that is more than 1 %.
TEST(VarreduraSeries, MuskingumFechaOBalancoEmQualquerPassoETamanho)
{
    for (const float K : {0.25f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f})
        for (const float X : {0.0f, 0.2f, 0.4f})
            for (const float dtMin : PassosMin) {
                const float dt = dtMin / 60.0f;
                if (K < dt) continue;  // not routed
                std::ostringstream celula;
                celula << "K " << K << " h, X " << X << ", dt " << dtMin << " min";
                SCOPED_TRACE(celula.str());
                const std::vector<float> entrada = Onda(dt);
                const TipoMuskingum m = CoeficientesMuskingum(K, X, dt);
                const double entrou = Soma(entrada) * dt * 3600.0;
                const float pico = *std::max_element(entrada.begin(), entrada.end());
                const double tolerancia = (dtMin <= 15 ? 5e-3 : 1e-2) * entrou;
                for (const bool cortada : {false, true}) {
                    SCOPED_TRACE(cortada ? "cut at the inflow and 20 steps" : "up to the limit");
                    const int32_t limite = cortada ? static_cast<int32_t>(entrada.size()) + 20 : MaximoPassos;
                    const TipoResultadoMuskingum r = PropagaMuskingum(entrada, m, limite);
                    const double saiu = Soma(r.Saida) * dt * 3600.0;
                    EXPECT_TRUE(Perto(entrou, r.VolumeEntrada, 1e-9));
                    EXPECT_LE(std::fabs(entrou - saiu - r.VolumeRetido), tolerancia)
                        << "in " << entrou << " m³, out " << saiu << " m³, held " << r.VolumeRetido << " m³";
                    const auto maior = std::max_element(r.Saida.begin(), r.Saida.end());
                    EXPECT_LE(*maior, pico) << "row " << (maior - r.Saida.begin()) + 1 << " above the peak in " << pico;
                    // What it still held: at most 1 % of its inflow, or said.
                    EXPECT_EQ(!r.AguaSaiu, r.VolumeRetido > ParcelaDitaMuskingum * entrou)
                        << "held " << r.VolumeRetido << " m³ of " << entrou << " m³";
                    ASSERT_GE(r.Saida.size(), entrada.size() + 20);
                    if (cortada) continue;
                    const float picoSaida = *maior;
                    EXPECT_LE(r.VolumeRetido, ParcelaResidualMuskingum * entrou);
                    EXPECT_LE(std::fabs(r.Saida.back()), ParcelaResidualMuskingum * picoSaida);
                    if (r.Saida.size() > entrada.size() + 20) {
                        const auto antes = PropagaMuskingum(entrada, m, static_cast<int32_t>(r.Saida.size()) - 1);
                        EXPECT_TRUE(antes.VolumeRetido > ParcelaResidualMuskingum * entrou ||
                                    std::fabs(antes.Saida.back()) > ParcelaResidualMuskingum * picoSaida)
                            << "ended late: one step earlier held " << antes.VolumeRetido << " m³, last row "
                            << antes.Saida.back();
                        EXPECT_TRUE(std::equal(antes.Saida.begin(), antes.Saida.end(), r.Saida.begin()));
                    }
                }
            }
}

} // namespace
