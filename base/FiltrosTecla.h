#pragma once
// Keystroke filters of text and numeric boxes, and the filter of a text
// pasted into them. Key codes are character codes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// True for backspace (8), Enter (13), space (32) and the codes 47 to 255.
bool FiltraTeclaTexto(int16_t tecla);

// The key-press filter of numeric boxes: ".", ",", backspace, tab, the digits,
// "-", "+" and "E" (either case) pass; any other key beeps and becomes 0.
// "." and "," both become the first character of `SeparadorDecimal`. The
// final code is returned and left in the argument. Enter and Esc never reach
// it from a dialog's box: the dialog's buttons take them first.
int16_t FiltraTeclaNumerica(int16_t& tecla);

// A text pasted into a numeric box or cell, as it is kept there. A key never
// types the locale's grouping symbol `milhar` ("." and "," both type the
// decimal symbol), but a paste from a spreadsheet brings it: a number in the
// locale's grouped form loses its grouping symbols, so that it shows and
// reads as the locale reads it ("5.000,5" under pt_BR is kept as "5000,5",
// never read as five); a text the locale's reading refuses that the typed
// reading would take ("5.000e3" under pt_BR) gives nothing, never read
// another way; any other text is kept as pasted ("12.5", "0.500", and
// "1.234.5", which no reading takes). `decimal` is the locale's decimal
// symbol; without a grouping symbol every text is kept.
std::optional<std::string> FiltraTextoColado(std::string_view texto, std::string_view decimal, std::string_view milhar);
