#pragma once
// Run counters numbering the results files: one file per counter name in the
// data folder, named by the name's first four characters + ".CNT", holding
// the number of the last run (int16, little-endian, 1 to 999).

#include <string>

// Path of the counter file of `nome` in `pasta` (ending with "/").
std::string ArquivoContador(const std::string& pasta, const std::string& nome);

// Advances the counter of `nome` in `DiretorioDados` and returns the new
// number as three digits ("001".."999"); "" on failure, after its message.
// Numbers whose results file `inicioArquivo` + number + ".RES" exists are
// passed over (none when `inicioArquivo` is empty), so no results file is
// ever overwritten; past 999 the count starts again at 1 with its message.
std::string IncrementaContadorResultados(const std::string& nome, const std::string& inicioArquivo = {});
