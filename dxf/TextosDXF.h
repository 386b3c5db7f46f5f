#pragma once
// Texts of the DXF records and of the DXF dialogs.

#include <cstdint>
#include <string>

// A length-prefixed 8-bit text (a length byte, then up to 50 Windows-1252
// characters) as UTF-8.
std::string ShortStringParaTexto(const uint8_t* texto);
// `caminho` in at most `n` characters for a label: the start of the path,
// "...", and its last component. A path without a folder comes back whole;
// a last component too long for the room left keeps only its end.
std::string AbreviaCaminho(const std::string& caminho, int n);
