#pragma once
// What the in-line and off-line routings share: the curves' lookups, the
// working table's levels, the shorter steps of a small pool and the rule that
// tells when the water that came in has left.

#include "simulation/Reservatorios.h"

#include <span>
#include <vector>

float NaoNegativo(float v);

// Value of a curve at `nivel`, extended along its end segments; 0 where negative.
float ConsultaCurva(const TipoCurvaReservatorio& c, float nivel);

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
// level the flow over half the step plus the volume, both looked up at that
// level.
class IndicacoesDoPasso {
public:
    // `niveis` is the routing's working table, filled before the first lookup.
    IndicacoesDoPasso(const std::vector<float>& niveis, const TipoCurvaReservatorio& vazao,
                      const TipoCurvaReservatorio& volume, float dt_h);
    const std::vector<float>& Na(int divisao);

private:
    const std::vector<float>& niveis_;
    const TipoCurvaReservatorio& vazao_;
    const TipoCurvaReservatorio& volume_;
    float dt_h_;
    std::vector<std::vector<float>> tabelas_;
};

// Inflow at time j·dt of a series given from j = 1: 0 at j = 0 and after its end.
float VazaoNoInstante(std::span<const float> entrada, std::size_t j);

// A step is taken in halves, each again in halves where it still needs to, up
// to this many times (1,024 parts of the run's step).
inline constexpr int DivisoesMaximas = 10;

// Step length at `divisao` halvings of dt_h (exact in single precision).
float PassoDividido(float dt_h, int divisao);

// A pool that holds `volume` (m³) above the level below which nothing flows
// out cannot carry half a step of its outflow `saida` (m³/s): routed over that
// step by the trapezoid rule it would release more than it holds, falling
// below that level or swinging back above its inflow. A pool that holds
// nothing gains nothing from shorter steps.
bool NaoCarregaMeioPasso(float volume, float saida, float dt_h);

// Whether the water that came in has left a reservoir: its outflow is back
// within a small share of its rise above the outflow at the start, and its
// volume back within a small share of the inflow's volume of the volume it
// started with, or its outflow (nearly) gone where the reservoir keeps below
// its outlet what it gained.
class FimDaAgua {
public:
    FimDaAgua(std::span<const float> entrada, float dt_h, float volumeInicial, float saidaInicial);
    bool Saiu(float volume, float saida, float saidaMaxima) const;

private:
    double volumeEntrada_;  // m³, by the trapezoid rule
    double volumeInicial_;  // m³
    double saidaInicial_;   // m³/s
};

// Volume at the highest level below which `vazao` (extended along its first
// segment) passes nothing, and at least at `minimo`.
float VolumeSemSaida(const TipoCurvaReservatorio& vazao, const TipoCurvaReservatorio& volume, float minimo);
