#pragma once
// "&Localizar" over the plan: a reach by its id or a node by its name is
// circled. The sheets search their own cells (sheets/LocalizaPlanilha).

#include <string>

// True when a reach or node named `nome` (trimmed, any case) was circled;
// "Elemento não existe." otherwise.
bool LocalizaNaPlanta(const std::string& nome);
