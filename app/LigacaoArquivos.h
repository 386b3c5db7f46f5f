#pragma once
// The document commands' calls into the network model and its files, in one
// place: reading and writing network files, reading results files, emptying
// the tables and the series database.

#include <cstdint>
#include <string>

// Reads a network file into fresh tables and swaps them in; true on success.
// A failure has been reported and leaves the open network as it was.
bool LeRedeDoArquivo(const std::string& caminho);
// Writes the network as a standalone save: 6 written, 2 failed (reported).
int16_t GravaRedeNoArquivo(const std::string& caminho);

enum class ResultadoLeituraResultados { Falhou, ApenasRede, Completa };
// Reads a results file with the network it embeds. `ApenasRede` when the
// file's records were never completed: the network was read, no results.
ResultadoLeituraResultados LeResultadosDoArquivo(const std::string& caminho);
// Empties the network tables.
void EsvaziaRede();
// The series database: 0 create empty, 1 empty, 2 close and delete.
void ControlaBanco(int16_t acao);
