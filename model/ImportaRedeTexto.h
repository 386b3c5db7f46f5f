#pragma once
// The import of an old text network file as the current network: read and
// completed outside the program's tables, its inline tables written as named
// series into a new series database beside the working one, and only then
// put in place, with the rivers rebuilt by the erase routine's rebuild.

#include <string>

// Imports the old text network at `caminho`. False after the reader's
// message ("Erro durante leitura:" + number + " / " + description naming the
// line) when the file cannot be imported; the open network, its series
// database and the program's state are then as they were. After an import
// the network is marked as changed (it is in no network file yet), "Salva"
// is off, and the drawings the file names are reopened with the user
// choosing their layers.
bool ImportaRedeTexto(const std::string& caminho);

// Installs the import as the network reader's hook for files that begin
// with "Vers" (GanchosArquivos.ImportaRedeTexto); called once at start-up.
void InstalaGanchoImportaRedeTexto();
