#pragma once
// Whether the series database holds a table, by name.

#include <string_view>

struct sqlite3;

// Compares each table's name with `nome`, both without surrounding blanks and
// upper-cased. SQLite's own tables are not counted.
bool ExisteTabela(std::string_view nome, sqlite3* banco);
