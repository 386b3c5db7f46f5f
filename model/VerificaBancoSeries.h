#pragma once
// Check of a series database that arrived inside a file, before it replaces
// the working one: a Jet (Access) database is refused with a message naming
// the format; anything else must open as our series database (signature, schema,
// integrity), exactly as the database layer will open it afterwards.

#include <optional>
#include <string>
#include <string_view>

// The description of what is wrong with the database bytes, or nothing when
// they are sound. The bytes are written to `caminhoTemporario` to be opened
// there; the caller keeps or removes that file.
std::optional<std::string> ErroNoBancoSeries(std::string_view bytes, const std::string& caminhoTemporario);

// True for the first bytes of a Jet (Microsoft Access) database.
bool EBancoJet(std::string_view bytes);
