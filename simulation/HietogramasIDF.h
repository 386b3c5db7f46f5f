#pragma once
// Design storms from an IDF equation: the number of steps of a duration, the
// alternating-block storm and the dimensionless Huff (2nd quartile) storm.
// Pure functions; the module state of the IDF equations lives in ArquivoIDF.h.

#include "simulation/EquacoesIDF.h"

#include <cstdint>
#include <optional>
#include <vector>

// Longest series a run can hold (16-bit counts).
inline constexpr int32_t MaximoPassos = 32767;

// Smallest n >= 1 with n·dt (single precision) >= D. With dt <= 0 it gives 0
// (no count exists); beyond MaximoPassos it gives MaximoPassos + 1.
int32_t CalculaNumPassos(float duracao_h, float dt_h);

// Fraction of the storm depth fallen at the elapsed fraction x of the storm.
float CalculaFracaoHuff(float x);

// One equation as a storm builder needs it.
struct TipoEquacaoIDF {
    int16_t Tipo = 0;                // equation type, 0 when none was read
    TipoCoeficientesIDF Coeficientes;

    bool operator==(const TipoEquacaoIDF&) const = default;
};

// Does a builder exist for the equation's type (and, type 7, its range count)?
bool TipoIDFSuportado(const TipoEquacaoIDF& eq);

// Are a storm of duration D and the time step dt within the equation's
// limits (positive Huff duration, at most 32767 steps, the durations its
// tables reach, type 5 durations of 6 min or more)? `huff` chooses the method.
bool ChuvaIDFDentroDosLimites(const TipoEquacaoIDF& eq, float duracao_h, float dt_h, bool huff);

// Where a storm of duration D rains less than a shorter one would: the
// duration (h) of the last step end up to which the equation's depth still
// grows, the step before the first fall; nothing when it never falls. With
// `huff` the depths compared are those of Huff storms as long as each step's
// end (the last as long as D): a longer storm would spread less rain. Else
// those of the alternating blocks at each step's end: a fall is a negative
// block. Callers check the limits first.
std::optional<float> DuracaoDeAlturaCrescente(const TipoEquacaoIDF& eq, float duracao_h, float dt_h,
                                              int16_t periodoRetorno, bool huff);

// Storms, depth per step in mm (entry 0 is step 1). Callers check the limits first.
std::vector<float> MontaHietogramaHuff(const TipoEquacaoIDF& eq, float duracao_h, float dt_h,
                                       int16_t periodoRetorno);
std::vector<float> MontaHietogramaBlocos(const TipoEquacaoIDF& eq, float duracao_h, float dt_h,
                                         int16_t periodoRetorno);

// Position (1-based) of block k (1-based) in an alternating-block storm of n steps.
std::vector<int32_t> PosicoesBlocosAlternados(int32_t n);
