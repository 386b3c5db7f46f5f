#pragma once
// Muskingum routing along a reach, split into sub-reaches of travel time K/n.

#include <cstdint>
#include <span>
#include <vector>

struct TipoMuskingum {
    float K = 0;        // travel time of the reach, h
    float X = 0;        // weight of the inflow in the storage
    float dt = 0;       // time step, h
    int32_t n = 0;      // sub-reaches
    float Kp = 0;       // travel time of one sub-reach, h
    float D = 0;        // h
    float C0 = 0, C1 = 0, C2 = 0;
};

// More sub-reaches than this cannot be routed (16-bit counts).
inline constexpr int32_t MaximoSubtrechos = 32767;

// Travel time (h) of a reach of `comprimento_m` at `velocidade_ms`.
float TempoPercurso(float comprimento_m, float velocidade_ms);

// Coefficients for a reach of travel time K (h), weight X and time step dt (h);
// n counts 32768 when the reach would need more sub-reaches than that.
TipoMuskingum CoeficientesMuskingum(float K_h, float X, float dt_h);

// A routed series ends, at the earliest 20 steps after its inflow, once the
// wave has left the reach: the outflow back below this share of its peak and
// the water still in the sub-reaches below this share of what came in.
inline constexpr double ParcelaResidualMuskingum = 1e-3;

// A series that reaches its step limit first ends there; where the reach
// still holds more than this share of what came in, the run says so.
inline constexpr double ParcelaDitaMuskingum = 1e-2;

// A routed series: flows at j·dt from j = 1, and the water it had not yet
// handed on where it ended.
struct TipoResultadoMuskingum {
    std::vector<float> Saida;  // m³/s
    // False where the series reached `limite` steps with more than
    // ParcelaDitaMuskingum of the water that came in still in the
    // sub-reaches: it ends there, still a result, and the run says so.
    bool AguaSaiu = true;
    double VolumeRetido = 0;   // m³ still in the sub-reaches at the series' end, less the half step the last row carries on
    double VolumeEntrada = 0;  // m³ that came in
};

// Routes `entrada` (m³/s at j·dt) through the n sub-reaches, step by step
// through all of them, until the wave has left or `limite` steps.
TipoResultadoMuskingum PropagaMuskingum(std::span<const float> entrada, const TipoMuskingum& m, int32_t limite);
