#pragma once
// The reader of old text network files (first line beginning "Vers"), every
// version up to "3.12". It reads into a fresh TipoRedeTextoAntiga and touches
// no program state, so a file that fails leaves the open network as it was.

#include "model/RedeTextoAntiga.h"

#include <optional>
#include <string>

// Highest version text this reader knows.
inline constexpr const char* VersaoTextoAntigaMaxima = "3.12";

// The file is read through a private copy in which every "," is a "." (the
// format was written with the locale's decimal comma). The copy lives in
// memory: nothing is written beside the user's file.
std::string TrocaVirgulaPorPonto(std::string bytes);

// Reads the bytes of a file already converted. Nothing on success; the error
// naming the line otherwise (`rede` is then unspecified).
std::optional<TipoErroTextoAntigo> LeRedeTextoAntiga(std::string bytesConvertidos, TipoRedeTextoAntiga& rede);

// Reads the file at `caminho` through its converted copy.
std::optional<TipoErroTextoAntigo> LeArquivoTextoAntigo(const std::string& caminho, TipoRedeTextoAntiga& rede);
