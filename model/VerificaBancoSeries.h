#pragma once
// Check of a series database that arrived inside a file: it must be an SQLite
// file that opens, passes the integrity check and holds nothing but our series
// tables (and their indexes). A database of the original's engine (Jet) is
// named as such.

#include <optional>
#include <string>
#include <string_view>

// The description of what is wrong with the database bytes, or nothing when
// they are sound. Empty bytes are sound: a database file without tables.
std::optional<std::string> ErroNoBancoSeries(std::string_view bytes, const std::string& caminhoTemporario);

// True for the first bytes of a Jet (Microsoft Access) database.
bool EBancoJet(std::string_view bytes);
