#pragma once
// Life cycle of the series database file, and the reading and writing of
// one series in the open database.

#include "model/BancoSeries.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File name of the database, in the data folder.
inline constexpr const char* NomeArquivoBancoSeries = "DroxBco.mdb";

// The database file in use: the one the last create or open made (closing,
// deleting and reopening act on it even after the data folder changed);
// before any, the data folder's.
std::string CaminhoBancoSeries();

// One step of the file's life cycle: 0 start-up (delete, create empty, open),
// 1 empty it (close, delete, create), 2 exit (close, delete), 3 close,
// 4 open, 5 close and delete; any other code does nothing. Codes 0, 1 and 4
// leave it open, 2, 3 and 5 closed. A step that fails moves the data folder
// to the per-user folder and is tried once more there; when that fails too
// the error is shown and false returned, with no database open.
bool ControlaBancoSeries(int16_t codigo);

// Deletes the database file in use when it exists.
void ApagaBancoSeries();

// Creates series table `tabela` with its unique index on the name (every
// caller names the index "Nome"). Callers check first that it is missing.
bool CriaTabelaSeries(ConexaoSeries& banco, std::string_view tabela, std::string_view indice, std::string& erro);

// Kinds of series written by the old text import.
inline constexpr int16_t SeriePrecipitacao = 0;    // "Precip"
inline constexpr int16_t SerieHidrogramaImportado = 6;  // "Qimport"

// Appends one series to the open database: kinds 0 (rain) and 6 (imported
// flow) take x(i) = i × the calculation time step, kinds 1 to 5 (reservoir
// curves) the given x; extents from the values; the name as given. x and y
// hold point i at [i - 1]. A name the table already holds is refused.
bool GravaSerieNoBanco(int16_t tipo, std::string_view tabela, std::string_view nome, int16_t numPontos,
                       const std::vector<float>& x, const std::vector<float>& y, int16_t xgrid, int16_t ygrid,
                       std::string& erro);

// One series as a run reads it from the open database.
struct TipoSerieLida {
    bool Encontrada = false;          // a row of that name with at least one point
    std::vector<float> X, Y;          // the points
    std::optional<std::string> Erro;  // the database could not be read (description)
};

// Row of `tabela` ("Precip", "Qimport", "CotaVol", "CotaDesc") named `nome`
// in the open database. With none open, Erro is "o banco de dados não está aberto. ".
TipoSerieLida LeSerieDoBanco(const std::string& tabela, const std::string& nome);

// Creates `tabela` empty in the open database when it lacks it.
void GaranteTabelaSeries(const std::string& tabela);
