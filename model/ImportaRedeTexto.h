#pragma once
// The import of an old text network file as the current network: read and
// completed outside the program's tables, its inline tables written as named
// series into a new series database beside the working one, and only then
// put in place, with the rivers rebuilt by the erase routine's rebuild.

#include <string>

#include "model/LeArquivoRede.h"

#include <optional>

// Imports the old text network at `caminho` and puts it in place. Nothing
// after the reader's message ("Erro durante leitura:" + number + " / " +
// description naming the line) when the file cannot be imported; the open
// network, its series database and the program's state are then as they
// were. What follows an import (the file stays unchanged, the drawings it
// names reopened with the user choosing their layers) is the roof's.
std::optional<TipoRedePosta> ImportaRedeTexto(const std::string& caminho);
