#pragma once
// Table names of the point-table editor: the fixed 8-character field, the
// normal form a name is saved under, the key filter of the names box, and
// what the names box shows for the default row.

#include <cstdint>
#include <string>
#include <string_view>

// The text as the 8-character field holds it: cut to 8 characters or padded
// with blanks (characters outside Windows-1252 become '?', as stored names do).
std::string NomeDeTabela(std::string_view texto);

// Blanks of both ends dropped, the first 8 characters kept, then cut before
// the first blank: "  chuva01  " is "chuva01", "ab cd" is "ab".
std::string NormalizaNome(std::string_view texto);

// The names box's key filter: letters A to Z in either case, digits, "_", "-"
// and backspace (8) are kept; any other key beeps and becomes 0. The final
// code is returned and left in the argument.
int16_t FiltraTeclaNome(int16_t& tecla);

// What the names box shows for a row's name: nothing for the default row.
std::string NomeMostrado(std::string_view nome);

// Whether two names are the same table name: compared upper-cased with the
// blanks of both ends dropped.
bool MesmoNomeTabela(std::string_view a, std::string_view b);
