#pragma once
// What the in-line and off-line routings share: the curves' lookups, the
// working table's levels, the shorter steps of a small pool and the rule that
// tells when the water that came in has left.

#include "simulation/Reservatorios.h"

#include <span>
#include <vector>

float NaoNegativo(float v);
double NaoNegativo(double v);

// Value of a curve at `nivel`, extended along its end segments; 0 where negative.
float ConsultaCurva(const TipoCurvaReservatorio& c, float nivel);
// The same in double, for a routing that carries its level in double.
double ConsultaCurva(const TipoCurvaReservatorio& c, double nivel);

// InterpolaTabela's lookup in double over the first n points of X (not
// decreasing) and Y: the same segment (the first from the second point on
// whose X is not below v, else the last) and the same rule where two
// neighbouring X are equal, found by bisection.
double InterpolaDupla(std::span<const double> X, std::span<const double> Y, double v);

// A curve in double, for lookups both ways: levels (m) and values.
struct CurvaDupla {
    std::vector<double> Nivel, Valor;

    explicit CurvaDupla(const TipoCurvaReservatorio& c)
        : Nivel(c.Nivel.begin(), c.Nivel.end()), Valor(c.Valor.begin(), c.Valor.end())
    {
    }
    double Em(double nivel) const { return NaoNegativo(InterpolaDupla(Nivel, Valor, nivel)); }
    double NivelDe(double valor) const { return NaoNegativo(InterpolaDupla(Valor, Nivel, valor)); }
};

// Levels of a working table: 1000 equal intervals from `minimo` to `maximo`,
// and between them every level at which one of `curvas` bends (its points, and
// where an end segment extended meets 0). Between two neighbouring levels each
// curve is then one straight line, so a value interpolated in a table built on
// these levels is the curves' own: a storage indication read back as a level
// holds that level's volume and flow, at any size of reservoir. Levels of the
// equal intervals are those of a table without the bends, so a value that
// crosses no bend is read as before.
std::vector<float> NiveisDeTrabalho(float minimo, float maximo,
                                    std::span<const TipoCurvaReservatorio* const> curvas);

// The storage indication tables of one routing, one per halving of its
// step, each built the first time a step of that length needs it: at each
// level the flow over half the step plus the volume, both looked up in
// double at that level, so that a large pool's indication keeps its last
// cubic metres.
class IndicacoesDoPasso {
public:
    // `niveis` is the routing's working table, filled before the first lookup.
    IndicacoesDoPasso(const std::vector<float>& niveis, const TipoCurvaReservatorio& vazao,
                      const TipoCurvaReservatorio& volume, float dt_h);
    const std::vector<double>& Na(int divisao);

private:
    const std::vector<float>& niveis_;
    const TipoCurvaReservatorio& vazao_;
    const TipoCurvaReservatorio& volume_;
    float dt_h_;
    std::vector<std::vector<double>> tabelas_;
};

// Inflow at time j·dt of a series given from j = 1: 0 at j = 0 and after its end.
float VazaoNoInstante(std::span<const float> entrada, std::size_t j);

// A step is taken in halves, each again in halves where it still needs to, up
// to this many times (1,024 parts of the run's step).
inline constexpr int DivisoesMaximas = 10;

// A pool that holds `volume` (m³) above the level below which nothing flows
// out cannot carry half a step of its outflow `saida` (m³/s): routed over that
// step by the trapezoid rule it would release more than it holds, falling
// below that level or swinging back above its inflow. A pool that holds
// nothing gains nothing from shorter steps.
bool NaoCarregaMeioPasso(double volume, double saida, double dt_h);

// Share of the inflow's volume a reservoir may hold at its series' end
// without a word: still to leave where the series was cut at the step limit,
// or kept with no way out (below its outlet, or the intake's crest).
inline constexpr double FracaoRetidaSemAviso = 1e-2;

// Time constant (s) of a pool at `nivel`: the volume (m³) its level takes to
// raise its outflow by 1 m³/s there, dV/dQ on the segments of the curves'
// lookups at that level; infinite where the outflow does not change with the
// level. The trapezoid rule swings a pool's outflow back and forth, above
// the inflow's peak, over a step longer than twice this.
double ConstanteDeTempo(const TipoCurvaReservatorio& volume, const TipoCurvaReservatorio& vazao, double nivel);

// Whether the water that came in has left a reservoir: what it still holds
// above the volume it keeps at rest (the larger of the volume it started with
// and the one below its outlet) is within 0.1 % of the inflow's volume, and
// its outflow back within 0.1 % of its rise above the outflow at the start.
// The volume is the one the routing carries, not one read back from a level.
// A series cut at the step limit says so only where it still holds more than
// 1 % of the inflow.
class FimDaAgua {
public:
    FimDaAgua(std::span<const float> entrada, double dt_h, double volumeInicial, double volumeSemSaida,
              double saidaInicial);
    bool Saiu(double volume, double saida, double saidaMaxima) const;
    // At most 1 % of the inflow still to leave.
    bool PoucoRetido(double volume) const;
    // m³ still to leave of a reservoir holding `volume`; 0 at rest or below.
    double AindaPorSair(double volume) const;
    // m³ that came in, flows at j·dt from j = 1 by the trapezoid rule.
    double VolumeEntrada() const { return volumeEntrada_; }

private:
    double volumeEntrada_;    // m³
    double volumeEmRepouso_;  // m³
    double saidaInicial_;     // m³/s
};

// Volume at the highest level below which `vazao` (extended along its first
// segment) passes nothing, and at least at `minimo`.
float VolumeSemSaida(const TipoCurvaReservatorio& vazao, const TipoCurvaReservatorio& volume, float minimo);
// That level.
float NivelSemSaida(const TipoCurvaReservatorio& vazao, float minimo);
