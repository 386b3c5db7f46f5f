// The off-line reservoir over the whole space a user can reach: every time
// step from 1 to 60 min, pools from 10 m² of surface to 10⁹ m³, floods through
// the intake's and the weir's ranges, an intake that passes nothing at its
// crest and one that passes 2 m³/s there. Every cell is judged on its own:
// the run keeps its water as the next reach reads the rows, no row hands
// downstream more than the peak that came in, a pool apart from its river
// never stands above the higher of the river's level and the intake's crest,
// and the series ends with the water gone or says what it still holds. Each
// pool starts empty, and again full above the crest, one with its river:
// passing water from time 0, which the next reach does not read, its rows
// hand that first half step too.

#include "simulation/HietogramasIDF.h"
#include "simulation/Reservatorios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The example network's basin beside the Figueira stream: storage from 796 m,
// the intake's crest at 798 m, the control weir from 796 m.
const TipoCurvaReservatorio VolumeFigueira{{796, 797, 798, 799, 800, 801}, {0, 8000, 20000, 35000, 60000, 90000}};
const TipoCurvaReservatorio SoleiraFigueira{{796, 796.5f, 797, 797.5f, 798, 799, 800, 801},
                                            {0, 1.5f, 4, 7, 10, 16, 24, 40}};
constexpr float CristaFigueira = 798.0f;

struct FormaCaptacao {
    const char* nome;
    TipoCurvaReservatorio curva;
};

const FormaCaptacao Captacoes[] = {
    {"captação sem vazão na crista", {{798, 798.5f, 799, 799.5f, 800, 801}, {0, 2, 5, 9, 14, 25}}},
    {"captação de 2 m³/s na crista", {{798, 798.5f, 799, 799.5f, 800, 801}, {2, 3, 5, 9, 14, 25}}},
};

// Storage × factor: 10 m³ per metre at the bottom (10 m² of surface) up to 10⁹ m³ at 801 m.
constexpr float Fatores[] = {1.25e-3f, 0.01f, 0.1f, 1, 10, 50, 1000, 11112};
constexpr float Minutos[] = {1, 2, 5, 6, 10, 15, 30, 60};
constexpr float Picos[] = {15, 30, 45};  // m³/s: the crest passes 10, 801 m passes 65
constexpr float NiveisIniciais[] = {796, 799.5f};  // empty; 1.5 m above the crest, the weir passing 20 m³/s

// Flows at j·dt from j = 1 of a flood rising to `pico` at 1 h and gone at 3 h.
std::vector<float> Cheia(float pico, float dt)
{
    std::vector<float> q;
    for (int j = 1;; ++j) {
        const double t = j * double(dt);
        if (t > 3.0 + 1e-6) break;
        q.push_back(static_cast<float>(t <= 1.0 ? pico * t : pico * std::max(0.0, 3.0 - t) / 2.0));
    }
    return q;
}

float Le(const TipoCurvaReservatorio& c, float nivel)
{
    return std::max(0.0f, InterpolaTabela(c.Nivel, c.Valor, nivel, static_cast<int>(c.Nivel.size())));
}

// A flow series read as the next reach reads it: entry j at j·dt from j = 1,
// 0 at time 0 and after its end; its volume over [0, n·dt] by the trapezoid rule.
double VolumeAte(const std::vector<float>& serie, std::size_t primeiro, std::size_t n, float dt)
{
    const auto q = [&](std::size_t j) {
        return j >= 1 && j + primeiro - 1 < serie.size() && j <= n ? double(serie[j + primeiro - 1]) : 0.0;
    };
    double v = 0;
    for (std::size_t j = 1; j <= n; ++j) v += (q(j - 1) + q(j)) / 2;
    return v * dt * 3600.0;
}

struct Celula {
    float minutos, fator, pico;
    const FormaCaptacao* captacao;
    float inicial;
};

std::string Descreve(const Celula& c)
{
    std::ostringstream s;
    s << "de " << c.inicial << " m, " << c.minutos << " min, volumes x " << c.fator << ", pico " << c.pico << " m³/s, "
      << c.captacao->nome;
    return s.str();
}

// Judges one cell; every failure names the cell and its figures.
void JulgaCelula(const Celula& c)
{
    const float dt = c.minutos / 60.0f;
    const std::vector<float> entrada = Cheia(c.pico, dt);
    TipoCurvaReservatorio volume = VolumeFigueira;
    for (float& v : volume.Valor) v *= c.fator;
    const TipoResultadoOffLine r =
        PropagaReservatorioOffLine(entrada, volume, c.captacao->curva, SoleiraFigueira, c.inicial, dt);
    const std::string celula = Descreve(c);
    ASSERT_FALSE(r.Jusante.empty()) << celula;
    const std::size_t n = r.Jusante.size() - 1;
    ASSERT_GE(n, entrada.size()) << celula;

    // Run balance: in − out − change of storage, the flows as the next reach reads them.
    const double entrou = VolumeAte(entrada, 0, n, dt);
    const double saiu = VolumeAte(r.Jusante, 1, n, dt);
    const double guardou = double(r.Volume[n]) - r.Volume[0];
    // A pool that starts above the crest lets out the water it starts with there too.
    const double acimaDaCrista = std::max(0.0, double(r.Volume[0]) - Le(volume, CristaFigueira));
    const double tolerancia = (c.minutos <= 15 ? 5e-3 : 1e-2) * (entrou + acimaDaCrista);
    EXPECT_LE(std::fabs(entrou - saiu - guardou), tolerancia)
        << celula << ": entrou " << entrou << " m³, acima da crista no início " << acimaDaCrista << " m³, saiu "
        << saiu << " m³, guardou " << guardou << " m³, sobra " << entrou - saiu - guardou << " m³";

    // No row above the peak in, or than the pool passed at the start.
    const float picoEntrada = *std::max_element(entrada.begin(), entrada.end());
    const auto maior = std::max_element(r.Jusante.begin(), r.Jusante.end());
    EXPECT_LE(*maior, std::max(picoEntrada, r.Jusante[0]) * (1 + 1e-6f))
        << celula << ": linha " << maior - r.Jusante.begin() << " passa " << *maior << " m³/s, pico de entrada "
        << picoEntrada << ", no início " << r.Jusante[0];

    // A pool apart from its river never above the higher of the river's level
    // and the crest; a fall-back row may hold the half step it hands back
    // (the flow back through the intake, over half a step), and a pool that
    // passed water at the start what the rows still hand of its first half
    // step (at most that half step of its flow at the start).
    const double doInicio = double(r.Jusante[0]) * dt * 1800.0;
    for (std::size_t k = 0; k <= n; ++k) {
        const float teto = std::max(r.NivelRio[k], CristaFigueira);
        if (r.NivelReserv[k] <= teto + 1e-3f) continue;
        const double acima = double(r.Volume[k]) - Le(volume, teto);
        const double devolvida = std::max(0.0, -double(r.Desviada[k])) * dt * 1800.0;
        EXPECT_LE(acima, (devolvida + doInicio) * 1.001 + 1e-6 * Le(volume, teto))
            << celula << ": linha " << k << ", reservatório " << r.NivelReserv[k] << " m, rio " << r.NivelRio[k]
            << " m, " << acima << " m³ acima do teto, meio passo do que volta ao rio " << devolvida
            << " m³, do primeiro meio passo " << doInicio << " m³";
        break;
    }

    // The series ends with what is still to leave within 1 % of the inflow, or says so.
    const double retido = double(r.Volume[n]) - std::max(double(r.Volume[0]), double(Le(volume, CristaFigueira)));
    if (r.AguaSaiu) {
        EXPECT_LE(retido, 1e-2 * entrou) << celula << ": " << retido << " m³ ainda acima da crista no fim";
    } else {
        EXPECT_GT(r.VolumeRetido, 1e-2 * r.VolumeEntrada) << celula;
        EXPECT_NEAR(entrou, r.VolumeEntrada, 1e-3 * entrou) << celula;
    }
}

TEST(VarreduraOffLine, CadaCelulaGuardaSuaAguaESeuNivel)
{
    for (const FormaCaptacao& captacao : Captacoes)
        for (const float minutos : Minutos)
            for (const float fator : Fatores)
                for (const float pico : Picos)
                    for (const float inicial : NiveisIniciais) JulgaCelula({minutos, fator, pico, &captacao, inicial});
}

} // namespace
