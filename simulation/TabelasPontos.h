#pragma once
// Point tables of a run: rain tables, imported hydrographs and reservoir
// curves taken from the series database into the reach's calculation
// record, checked, and (time series) put on the time step.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Kinds of table: the database table, the element field the name comes from.
inline constexpr int16_t TabelaChuva = 0;              // "Precip", basin's TabPrecip
inline constexpr int16_t TabelaVazaoImportada = 1;     // "Qimport", node's TabQimport
inline constexpr int16_t TabelaCotaVolumeInLine = 2;   // "CotaVol", TabCotaVolInLine
inline constexpr int16_t TabelaCotaDescargaInLine = 3; // "CotaDesc", TabCotaDescInLine
inline constexpr int16_t TabelaCotaVolumeOffLine = 4;  // "CotaVol", TabCotaVolOffLine
inline constexpr int16_t TabelaCaptacao = 5;           // "CotaDesc", TabCotaDescCaptacao
inline constexpr int16_t TabelaSoleira = 6;            // "CotaDesc", TabCotaDescSoleira

// Database table of a kind ("Precip", "Qimport", "CotaVol", "CotaDesc").
const char* NomeTabelaDoTipo(int16_t tipo);
// Title of a curve kind in messages (empty for kinds 0 and 1).
const char* TituloTabelaDoTipo(int16_t tipo);

// Checks that refuse a table.
enum class FalhaTabelaPontos { Nenhuma, ValorNegativo, PrimeiroPonto, TempoNaoCrescente, CurvaNaoCrescente };

// A checked table: for time series the values per step (X empty), for
// curves the points.
struct TipoTabelaPreparada {
    FalhaTabelaPontos Falha = FalhaTabelaPontos::Nenhuma;
    std::vector<float> X;  // levels, m (curves only)
    std::vector<float> Y;  // rain mm per step, flow m³/s at j·dt, volume m³ or discharge m³/s
};

// Checks the points of a table of kind `tipo` and, for a time series, puts
// it on the time step: rain by its cumulative depth when the spacing differs
// from the step (the total kept; a leading time 0 dropped), flows by the
// table's line, 0 before its first point and after its last: the value on
// the line at each step's time where every point falls on a step's time (a
// table on the step comes through as typed), else the line's mean over the
// step centred on that time, so that the series carries the table's volume.
TipoTabelaPreparada PreparaTabelaPontos(std::span<const float> x, std::span<const float> y, int16_t tipo, float dt_h);

// The message of a refused table; `bacia` and `no` are the trimmed id of the
// basin and name of the node, `primeiroY` the first value of the table.
MensagemCatalogo MensagemTabelaPontos(FalhaTabelaPontos falha, int16_t tipo, const std::string& bacia,
                                      const std::string& no, float primeiroY);

// Loads the table named `nome` (blanks around it ignored) of kind `tipo`
// from database table `tabela` of the open series database into the record
// of reach `indiceBacia` of ResultadosBacias. A blank name or a name the
// table does not hold loads nothing. A refused table, or a database that
// cannot be read, shows its message (naming CaminhoBancoSeries): Falhou.
DesfechoCalculo CarregaTabelaPontos(const std::string& tabela, const std::string& nome, int16_t tipo,
                                    int16_t indiceBacia);
