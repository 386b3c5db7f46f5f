#pragma once
// The list of the four most recent files (`ArquivosRecentes`, entry 1 newest).

#include <array>
#include <string>

using ListaRecentes = std::array<std::string, 4>;

// Puts `caminho` at the head: an equal entry (exact compare) among the first
// three leaves its place, the others move down and the last drops out.
void IncluiNaListaRecentes(ListaRecentes& lista, const std::string& caminho);
// Empties later duplicates (compared without surrounding blanks, letter case
// kept) and moves the entries left so the empty ones are last.
void ArrumaListaRecentes(ListaRecentes& lista);

// Puts `caminho` at the head of ArquivosRecentes and shows the list.
void IncluiArquivoRecente(const std::string& caminho);
// Tidies ArquivosRecentes and shows it in the File menu.
void AtualizaListaRecentes();
