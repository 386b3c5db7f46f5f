#pragma once
// Keystroke filters of text and numeric boxes. Key codes are character codes.

#include <cstdint>

// True for backspace (8), Enter (13), space (32) and the codes 47 to 255.
bool FiltraTeclaTexto(int16_t tecla);

// The key-press filter of numeric boxes: ".", ",", backspace, tab, the digits,
// "-", "+" and "E" (either case) pass; any other key beeps and becomes 0.
// "." and "," both become the first character of `SeparadorDecimal`. The
// final code is returned and left in the argument. Enter and Esc never reach
// it from a dialog's box: the dialog's buttons take them first.
int16_t FiltraTeclaNumerica(int16_t& tecla);
