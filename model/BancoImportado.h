#pragma once
// The series database of an imported old text network, written whole into a
// new file before it replaces the working one.

#include "model/CompletaRedeTextoAntiga.h"
#include "model/RedeTextoAntiga.h"

#include <optional>
#include <string>
#include <vector>

// Creates an empty series database at `caminho` (replacing any file there)
// with the four series tables, and writes every series into it: rainfall and
// imported flows take x = i × `intervaloCalculo_h`, i = 1..count. Nothing on
// success; the failure otherwise.
std::optional<TipoErroTextoAntigo> GravaBancoImportado(const std::string& caminho,
                                                       const std::vector<TipoSerieImportada>& series,
                                                       float intervaloCalculo_h);
