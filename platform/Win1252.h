#pragma once
// Windows-1252 text at the file boundary. In memory every text is UTF-8; in
// files, fixed-length texts are single bytes of code page 1252, blank-padded.
// Converted by our own table, never through the locale.

#include <string>
#include <string_view>

// UTF-8 to Windows-1252 bytes; a character the code page lacks becomes '?'.
std::string ParaWin1252(std::string_view utf8);
// Windows-1252 bytes to UTF-8; every byte maps to one character.
std::string DeWin1252(std::string_view bytes);

// A fixed-length field of `largura` bytes: the text in Windows-1252, cut or
// padded with blanks to exactly that width.
std::string TextoFixo(std::string_view utf8, std::size_t largura);
// The UTF-8 text of a fixed-length field, trailing blanks and NULs kept
// (callers trim where the format says so).
std::string LeTextoFixo(std::string_view bytes);
// Trims trailing blanks (and NULs, which some writers pad with).
std::string SemBrancosFinais(std::string_view texto);
// Trims blanks on both sides.
std::string SemBrancos(std::string_view texto);
