#pragma once
// A small series database made with SQLite for the file tests.

#include <string>

// Creates at `caminho` a database with the table "Precip" and `series` rows;
// `extra` is run after (to plant a trigger or a view). Returns the file's bytes.
std::string CriaBancoDeTeste(const std::string& caminho, int series = 2, const std::string& extra = {});
