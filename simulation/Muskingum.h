#pragma once
// Muskingum routing along a reach, split into sub-reaches of travel time K/n.

#include <cstdint>
#include <optional>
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

// The routed wave has left the reach once, after its inflow, the outflow is
// back below this share of its peak and the water the sub-reaches still hold
// below this share of what entered.
inline constexpr double ParcelaResidualMuskingum = 1e-3;

// Routes `entrada` (m³/s at j·dt) through the n sub-reaches. The result has at
// least 20 more entries than the inflow and goes on until the wave has left;
// nothing when that would take more than `limite` entries.
std::optional<std::vector<float>> PropagaMuskingum(std::span<const float> entrada, const TipoMuskingum& m,
                                                   int32_t limite);
