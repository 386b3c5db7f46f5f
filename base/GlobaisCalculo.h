#pragma once
// Program-wide state of the simulation: the general calculation parameters,
// one calculation record per reach, the computation order and the run flags.
//
// Series: the 1-based series of a record are TabelaUm<float> (entry j at [j],
// j = 1..count; empty while the count is 0). The reservoir state series also
// hold the state at time 0, so they are std::vector<float> indexed 0..count
// (size count + 1; empty until the routing step fills them).

#include "platform/TabelaUm.h"

#include <cstdint>
#include <vector>

// General calculation parameters. Fields in file order; the last two are
// stored in no file.
struct TipoDadosGerais {
    int16_t CNPadrao = 65;              // curve number for a basin whose CN is 0
    int16_t ModeloDesagregacao = 0;     // IDF storm shape: 0 alternating blocks, 1 Huff 2nd quartile
    int16_t MetodoChuvaExcedente = 0;   // 0 SCS curve number (the only one)
    int16_t MetodoHidrograma = 0;       // 0 SCS dimensionless unit hydrograph (the only one)
    int16_t FormulaTempoPico = 0;       // 0 Tp = 2/3 Tc, 1 Tp = dt/2 + 0.6 Tc
    int16_t PeriodoRetorno = 100;       // return period of the design storms, years
    float TcPadrao = 1.0f;              // time of concentration for a basin that gives none, h
    float IntervaloCalculo = 1.0f;      // calculation time step dt, h
    float VelocidadePadrao = 1.0f;      // flow velocity for a reach that gives none, m/s
    int16_t AplicaDuracao = 0;          // 1: every run sets each basin's storm duration to DuracaoChuvaGeral
    float DuracaoChuvaGeral = 1.0f;     // general storm duration, h

    bool operator==(const TipoDadosGerais&) const = default;
};

inline TipoDadosGerais DadosGerais;
// Declared with the general data; cleared by the defaults, every run and every
// network edit; nothing sets it.
inline int16_t ExistemObservacoes = 0;

// The calculation record of one reach (= sub-basin). Index as in Bacias.
struct TipoResultadoBacia {
    int16_t NumPassosChuva = 0;         // entries of ChuvaTotal and ChuvaExcedente, steps
    int16_t NumPassosBacia = 0;         // entries of HidrogramaBacia, steps
    int16_t NumPassosAmortecido = 0;    // entries of HidrogramaAmortecido, steps
    int16_t NumPassosEfluente = 0;      // entries of HidrogramaEfluente, steps
    int16_t NumPassosAfluente = 0;      // entries of HidrogramaAfluente; last index of the reservoir state series
    int16_t NumPassosImportado = 0;     // entries of HidrogramaImportado, steps
    int16_t Ramo = 0;                   // branch of the computation order, from 1; 0 = not numbered
    int16_t PosicaoNoRamo = 0;          // position within the branch, from 1
    int16_t PosicaoNaOrdem = 0;         // position in OrdemCalculo, from 1
    int16_t NumCotaDescIn = 0;          // points of the in-line stage-discharge table
    int16_t NumCotaVolIn = 0;           // points of the in-line stage-storage table
    int16_t NumCaptacao = 0;            // points of the intake's stage-discharge table
    int16_t NumSoleira = 0;             // points of the control weir's stage-discharge table
    int16_t NumCotaVolOff = 0;          // points of the off-line stage-storage table
    float AreaTotal = 0;                // area drained at the end of the reach, m²
    float AreaMontante = 0;             // area drained at the start node, m²
    float NivelMax = 0;                 // highest reservoir level at the start node, m
    float QmaxAfluenteReserv = 0;       // peak flow reaching the start node's reservoir, m³/s
    float QmaxFinal = 0;                // peak of HidrogramaEfluente, m³/s
    float QmaxInicial = 0;              // peak of HidrogramaAfluente, m³/s
    float QsaidaMax = 0;                // peak flow leaving the start node's reservoir, m³/s
    float CNEquivalente = 0;            // curve number giving the whole basin's excess rain; NaN when read from a results file (not held there)
    float VolumeMax = 0;                // largest stored reservoir volume, m³
    TabelaUm<float> ChuvaTotal;         // 1..NumPassosChuva, mm per step (after the rain percentage)
    TabelaUm<float> ChuvaExcedente;     // 1..NumPassosChuva, mm per step
    TabelaUm<float> CotaDescInNivel;    // 1..NumCotaDescIn, m
    TabelaUm<float> CotaDescInDescarga; // 1..NumCotaDescIn, m³/s
    TabelaUm<float> CotaVolInNivel;     // 1..NumCotaVolIn, m
    TabelaUm<float> CotaVolInVolume;    // 1..NumCotaVolIn, m³
    std::vector<float> NivelReservIn;   // 0..NumPassosAfluente, m
    std::vector<float> VolumeReservIn;  // 0..NumPassosAfluente, m³
    TabelaUm<float> CaptacaoNivel;      // 1..NumCaptacao, m (first = intake crest)
    TabelaUm<float> CaptacaoDescarga;   // 1..NumCaptacao, m³/s
    TabelaUm<float> SoleiraNivel;       // 1..NumSoleira, m
    TabelaUm<float> SoleiraDescarga;    // 1..NumSoleira, m³/s
    TabelaUm<float> CotaVolOffNivel;    // 1..NumCotaVolOff, m
    TabelaUm<float> CotaVolOffVolume;   // 1..NumCotaVolOff, m³
    std::vector<float> NivelReservOff;  // 0..NumPassosAfluente, m
    std::vector<float> NivelRio;        // 0..NumPassosAfluente, m (river level at the off-line reservoir)
    std::vector<float> VolumeReservOff; // 0..NumPassosAfluente, m³
    TabelaUm<float> HidrogramaBacia;    // 1..NumPassosBacia, m³/s
    TabelaUm<float> HidrogramaAmortecido; // 1..NumPassosAmortecido, m³/s
    TabelaUm<float> HidrogramaEfluente; // 1..NumPassosEfluente, m³/s
    TabelaUm<float> HidrogramaAfluente; // 1..NumPassosAfluente, m³/s
    TabelaUm<float> HidrogramaImportado; // 1..NumPassosImportado, m³/s
};

// One record per reach, 1..NumBacias; re-dimension with
// RedimensionaResultadosBacias (simulation/ResultadosBacias.h), which clears them.
inline TabelaUm<TipoResultadoBacia> ResultadosBacias;
// Reach indices in computation order, 1..NumBacias; 0 for a place no reach took.
inline TabelaUm<int16_t> OrdemCalculo;

// Run-state and cancel flag, -1/0: clear only while a run is in progress;
// the run window sets it to stop the run at its next test. A step that fails
// says so by its outcome and leaves the flag alone.
inline int16_t CalculoParado = -1;

// How a run, or one of its steps, ended.
enum class DesfechoCalculo {
    Concluido,  // every piece of work done
    Cancelado,  // stopped by CalculoParado before the end
    Falhou,     // a check or a step refused, after its message
};
// Set by the time-of-concentration formulas when they stored a Tc into BaciaAtual.
inline int16_t TcAceito = 0;
