#pragma once
// Path helpers. Paths use "/"; there are no drives, and ":" is an ordinary
// character of a name.

#include <string>

// Splits a path: `drive` is always empty; `pasta` is the parent folder without
// "/" at either end; the file-name part is split at its first ".": `nome`
// before it, `extensao` after it ("a.b.RES" gives "a" and "b.RES"). A file-name
// part without a ".", or beginning with one, is the whole name, with no extension.
void SeparaCaminho(const std::string& caminho, std::string& drive, std::string& pasta,
                   std::string& nome, std::string& extensao);

// The text after the last "."; the whole name when it holds none.
std::string ExtensaoDoArquivo(const std::string& nome);
// The text after the last "/"; empty when the path holds none or ends with one.
std::string NomeDoArquivo(const std::string& caminho);
// The text before the last "/": the folder, without its closing "/"; empty
// when the path holds none, and for a file in the root ("/a.PRJ").
std::string PastaDoCaminho(const std::string& caminho);

// The folder with one closing "/" (an empty folder gives "/").
std::string ComBarraFinal(const std::string& pasta);
// The folder without its closing "/"; the root "/" stays as it is.
std::string SemBarraFinal(const std::string& pasta);

// True for a readable regular file (links followed) longer than 0 bytes. Only
// tests: never opens, creates or deletes anything, and never blocks on a FIFO.
bool ExisteArquivo(const std::string& caminho);
