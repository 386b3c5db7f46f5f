#pragma once
// Reservoir routing: the table lookup, the storage-indication table on 1001
// levels and the curves' own, the in-line level-pool routing and the off-line
// diversion model.

#include "simulation/HietogramasIDF.h"

#include <cstdint>
#include <span>
#include <vector>

// Linear lookup of v in the first n points of X (increasing) and Y, extended
// along the first and last segments. Where two neighbouring X are equal the
// lookup gives the Y before them when v is not past them, else the Y after.
float InterpolaTabela(std::span<const float> X, std::span<const float> Y, float v, int n);

// Volume (m³) that a flow (m³/s) carries over half a step of dt_h hours:
// Q × dt × 1800, multiplied in that order in single precision. Grouping
// dt × 1800 first changes about a third of the results by one bit.
float VolumeMeioPasso(float vazao, float dt_h);

// Equally spaced levels of a working table.
inline constexpr int NumNiveisTabela = 1001;

// A curve of the reservoir: levels (m) and values (m³ or m³/s), at least two points.
struct TipoCurvaReservatorio {
    std::vector<float> Nivel;  // m
    std::vector<float> Valor;  // m³ or m³/s
};

// Series of an in-line reservoir, indices 0..n: n is the inflow length plus
// 20, or more until the water that came in has left (see FimDaAgua). Level
// and volume are those at time k·dt; the outflow too where no step was taken
// in parts, else from k = 1 the mean outflow over the step centred on k·dt
// (the first also over the first half step, the last over the last half
// step), so that the flows read at k·dt by the trapezoid rule carry the water
// that left.
struct TipoResultadoInLine {
    std::vector<float> Nivel;   // m
    std::vector<float> Volume;  // m³
    std::vector<float> Saida;   // m³/s
    float QsaidaMax = 0;        // m³/s
    float NivelMax = 0;         // m
    float VolumeMax = 0;        // m³
    // False where the series reached `passosMaximos` steps with more than 1 %
    // of the water that came in still to leave: it ends there, still a
    // result, that water in its last row, and the run says how much it holds.
    bool AguaSaiu = true;
    double VolumeRetido = 0;   // m³ still to leave at the series' end
    double VolumeEntrada = 0;  // m³ that came in
};

// Level-pool routing of `entrada` (m³/s at j·dt, j from 1) through an in-line
// reservoir starting at `nivelInicial_m`, level, volume and outflow carried
// in double. A step that starts or ends with a pool that cannot carry half a
// step of its outflow, or whose outflow the step would swing, is routed in
// shorter steps; the series stay on dt_h. No step lets out more than the pool
// holds above the table's lowest level and what comes in.
TipoResultadoInLine PropagaReservatorioInLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                             const TipoCurvaReservatorio& cotaDescarga, float nivelInicial_m,
                                             float dt_h, int32_t passosMaximos = MaximoPassos);

// Series of an off-line reservoir, indices 0..n: n is the inflow length, or
// more where the pool still holds above the intake's crest water that came in
// (see FimDaAgua). Every value at index k is that of time k·dt: the
// reservoir's level is the one of its volume, the river's level the one at
// which the weir passes the flow below the diversion.
struct TipoResultadoOffLine {
    std::vector<float> NivelReserv;  // m
    std::vector<float> NivelRio;     // m
    std::vector<float> Volume;       // m³
    std::vector<float> Jusante;      // m³/s, river flow below the diversion
    std::vector<float> Desviada;     // m³/s, flow through the intake; below 0 where the reservoir drains back
    float QsaidaMax = 0;             // m³/s
    float NivelMax = 0;              // m
    float VolumeMax = 0;             // m³
    bool AguaSaiu = true;            // as in TipoResultadoInLine
    double VolumeRetido = 0;         // m³, as in TipoResultadoInLine
    double VolumeEntrada = 0;        // m³
};

// Off-line reservoir beside the river: the intake fills it from the river
// above its crest (the intake table's first level; below it the weir alone
// passes the river), the control weir passes the river flow; above the crest
// river and reservoir act as one pool. A diversion stops where the
// reservoir's level meets the river's (or, the river below the crest, where
// the reservoir is full at the crest), and a pool that falls back to the
// crest is cut off when it reaches it, so that a separated reservoir never
// stands above its river. A row routed in pieces hands downstream the water
// that left in it; no step creates or loses water. The series stay on dt_h.
TipoResultadoOffLine PropagaReservatorioOffLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                               const TipoCurvaReservatorio& captacao,
                                               const TipoCurvaReservatorio& soleira, float nivelInicial_m,
                                               float dt_h, int32_t passosMaximos = MaximoPassos);
