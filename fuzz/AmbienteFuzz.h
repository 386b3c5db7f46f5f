#pragma once
// A private environment for the targets that open files as the program does:
// settings hives, data folder, home and the working series database in a
// folder of their own, removed at exit, so fuzzing never touches the user's;
// and the tests' one known locale, whatever the environment says.

#include <string>

#include <cstddef>
#include <cstdint>

// Prepares the environment once (later calls do nothing): the data folder is
// set and the working series database open.
void PreparaAmbienteFuzz();
// Writes an input as the file `nome` of the private folder; returns its path.
std::string GravaEntradaFuzz(const std::string& nome, const uint8_t* dados, size_t tamanho);
