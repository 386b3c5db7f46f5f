#pragma once
// The element dialogs' table buttons: the point-table editor opened on the
// table an element names, and the name it comes back with.

#include <string>

struct TextosEditorTabela {
    std::string Tabela;         // "Precip", "Qimport", "CotaVol" or "CotaDesc"
    std::string Moldura;        // the editor's caption
    std::string TituloX;
    std::string TituloY;
    std::string TituloGrafico;
};

// Opens the editor of the series database in use on `nome` (8 characters as
// the element holds it); the trimmed name saved or chosen, or empty when the
// editor was cancelled.
std::string EditaTabelaDoElemento(const std::string& nome, const TextosEditorTabela& textos);
