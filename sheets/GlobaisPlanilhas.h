#pragma once
// State of the sheet panel that the rest of the program sets.

#include <cstdint>

inline int16_t AbaAtual = 0;  // the sheet tab shown next, 0 to 5
