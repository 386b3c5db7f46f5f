#pragma once
// The prefix of results file names: a fixed text of 200 characters.

#include <string>
#include <string_view>

// False when the prefix holds a character not allowed in a file name
// ("/", "\", ":", "*", "?", '"', "<", ">", "|" or a control character), so
// that a prefix can never lead a results file out of the data folder.
bool PrefixoValido(std::string_view prefixo);

// Left-aligned into the 200-character field: padded with blanks or cut at
// 200 characters (never inside a character).
std::string AlinhaPrefixo(std::string_view prefixo);
