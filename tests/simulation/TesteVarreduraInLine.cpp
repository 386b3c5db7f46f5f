// The in-line reservoir over the whole space a user reaches: every time step
// from 1 to 60 minutes, pools from a 10 m² pit to a lake of 10⁹ m³, floods
// in the outlet's low and high ranges, and four outlet shapes. Each cell is
// judged on its own: the run's water balance as the next reach reads the
// rows, no row above the peak that came in, a pool never drawn below its
// lowest level, and a routing that completes with what it still holds at
// most 1 % of its inflow or said. Each pool starts empty, and again 2.5 m up
// its table, above its outlet: passing water from time 0, which the next
// reach does not read, its rows hand that first half step too.

#include "simulation/HietogramasIDF.h"
#include "simulation/NiveisReservatorio.h"
#include "simulation/Reservatorios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A pool's shape: a detention basin of 350,000 m³ over 7 m (782 to 789 m)
// whose surface grows with its depth, or a pond of upright walls holding
// 10,000 m³ a metre; its volumes times `volume` and its outlet's flows times
// `vazao`: the ratio of the two sets the pool's time constant, from seconds
// to weeks.
const std::vector<float> Niveis{782, 783, 784, 785, 786, 787, 788, 789};
const std::vector<float> Bacia{0, 20000, 50000, 90000, 140000, 200000, 270000, 350000};
const std::vector<float> Paredes{0, 10000, 20000, 30000, 40000, 50000, 60000, 70000};

struct Tamanho {
    const char* nome;
    const std::vector<float>& volumes;
    float volume, vazao;
};

const Tamanho Tamanhos[] = {
    {"poço de 10 m²", Paredes, 1e-3f, 5e-4f},
    {"poço de 10 m² com saída larga", Paredes, 1e-3f, 5e-3f},
    {"lagoa de 1.000 m²", Bacia, 0.05f, 0.05f},
    {"lagoa de 0,5 ha", Paredes, 0.5f, 1.0f},
    {"lagoa de 1 ha", Paredes, 1.0f, 1.0f},
    {"lagoa de 1 ha na bacia", Bacia, 0.14f, 1.0f},
    {"bacia de detenção", Bacia, 1.0f, 1.0f},
    {"reservatório de 3,5·10⁷ m³", Bacia, 100.0f, 10.0f},
    {"lago de 10⁹ m³", Bacia, 3000.0f, 30.0f},
    {"lago de 10⁸ m³ com cheia pequena", Bacia, 300.0f, 0.1f},
};

struct Saida {
    const char* nome;
    std::vector<float> niveis, vazoes;  // flows for a scale of 1
};

const Saida Saidas[] = {
    {"saída baixa linear", Niveis, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"orifício e vertedor", Niveis, {0, 0.1f, 0.15f, 0.2f, 0.25f, 8, 30, 70}},
    {"tubo e vertedor", Niveis, {0, 2.5f, 4.5f, 6, 7, 8, 30, 70}},
    {"volume morto abaixo da saída", {784, 785, 786, 787, 788, 789}, {0, 2.5f, 4.5f, 6, 20, 50}},
    {"saída que passa água no nível mais baixo", Niveis, {0.5f, 2.5f, 4.5f, 6, 7, 8, 30, 70}},
};

// Triangles peaking at `pico` (times the pool's flow scale) at `tPico`
// hours, back to 0 at 2.5 times that.
struct Cheia {
    float pico, tPico;
};

const Cheia Cheias[] = {{5, 1}, {60, 1.5f}, {60, 2}};

const float Minutos[] = {1, 2, 5, 6, 10, 15, 30, 60};

// Empty, and above the outlet of every shape.
const float NiveisIniciais[] = {782, 784.5f};

std::vector<float> Triangulo(float pico, float tPico, float dt)
{
    const float base = 2.5f * tPico;
    std::vector<float> q;
    for (int j = 1;; ++j) {
        const double t = double(j) * dt;
        if (t > base) break;
        q.push_back(static_cast<float>(t <= tPico ? pico * t / tPico : pico * (base - t) / (base - tPico)));
    }
    q.push_back(0.0f);
    return q;
}

TipoCurvaReservatorio Vezes(std::vector<float> niveis, std::vector<float> valores, float fator)
{
    for (float& v : valores) v *= fator;
    return {std::move(niveis), std::move(valores)};
}

// Flows at j·dt from j = 1, 0 at j = 0, by the trapezoid rule: as the next
// reach reads a series.
double PorTrapezios(const std::vector<float>& q, std::size_t de, double dt_s)
{
    double v = 0, antes = 0;
    for (std::size_t j = de; j < q.size(); ++j) {
        v += (antes + q[j]) / 2.0 * dt_s;
        antes = q[j];
    }
    return v;
}

// The largest flow the rows hand downstream (from the row at dt).
float MaiorLinha(const std::vector<float>& q) { return q.size() < 2 ? 0.0f : *std::max_element(q.begin() + 1, q.end()); }

double Volume(const TipoCurvaReservatorio& c, double nivel)
{
    return std::max(0.0, double(InterpolaTabela(c.Nivel, c.Valor, static_cast<float>(nivel),
                                                static_cast<int>(c.Nivel.size()))));
}

TEST(VarreduraInLine, CadaCelulaGuardaAguaPicoEFim)
{
    for (const float inicial : NiveisIniciais)
        for (const float minutos : Minutos)
            for (const Tamanho& t : Tamanhos)
                for (const Saida& s : Saidas)
                    for (const Cheia& c : Cheias) {
                        const float dt = minutos / 60.0f;
                        const TipoCurvaReservatorio volume = Vezes(Niveis, t.volumes, t.volume);
                        const TipoCurvaReservatorio descarga = Vezes(s.niveis, s.vazoes, t.vazao);
                        const std::vector<float> entrada = Triangulo(c.pico * t.vazao, c.tPico, dt);
                        const TipoResultadoInLine r = PropagaReservatorioInLine(entrada, volume, descarga, inicial, dt);

                        const double dt_s = double(dt) * 3600.0;
                        const double entrou = PorTrapezios(entrada, 0, dt_s);
                        const double saiu = PorTrapezios(r.Saida, 1, dt_s);
                        const double guardou = double(r.Volume.back()) - r.Volume.front();
                        const double balanco = entrou - saiu - guardou;
                        const float picoEntrada = *std::max_element(entrada.begin(), entrada.end());
                        const double fundo = Volume(volume, 782);
                        const double semSaida = Volume(volume, s.niveis.front() > 782 ? s.niveis.front() : 782);
                        const double retido = double(r.Volume.back()) - std::max(double(r.Volume.front()), semSaida);
                        const double menorVolume = *std::min_element(r.Volume.begin(), r.Volume.end());
                        // A pool that starts above its outlet lets out the water it
                        // starts with there too, and may pass its flow at the start.
                        const double acimaDaSaida = std::max(0.0, double(r.Volume.front()) - semSaida);
                        const float teto = std::max(picoEntrada, r.Saida.front());

                        std::ostringstream celula;
                        celula << "de " << inicial << " m, " << minutos << " min, " << t.nome << ", " << s.nome << ", cheia de " << c.pico * t.vazao
                               << " m³/s em " << c.tPico << " h: entrou " << entrou << " m³, saiu " << saiu
                               << ", guardou " << guardou << ", acima da saída no início " << acimaDaSaida << ", balanço "
                               << balanco << " (" << 100 * balanco / (entrou + acimaDaSaida) << " %), pico "
                               << picoEntrada << ", no início " << r.Saida.front() << " -> linhas até " << MaiorLinha(r.Saida) << ", " << r.Saida.size()
                               << " linhas, retido " << retido << (r.AguaSaiu ? "" : " (dito)");
                        const double tolerancia = (minutos <= 15 ? 5e-3 : 1e-2) * (entrou + acimaDaSaida);
                        EXPECT_LE(std::fabs(balanco), tolerancia) << celula.str();
                        EXPECT_LE(MaiorLinha(r.Saida), teto * (1 + 1e-6)) << celula.str();
                        EXPECT_GE(menorVolume, fundo - 1e-6 * double(r.VolumeMax) - 1e-3) << celula.str();
                        if (r.AguaSaiu) {
                            EXPECT_LE(retido, 1e-2 * entrou) << celula.str();
                        } else {
                            EXPECT_EQ(std::size_t(MaximoPassos) + 1, r.Saida.size()) << celula.str();
                            EXPECT_NEAR(retido, r.VolumeRetido, 1e-5 * entrou + 1.0) << celula.str();
                            EXPECT_GT(r.VolumeRetido, 1e-2 * r.VolumeEntrada) << celula.str();
                        }
                    }
}

} // namespace
