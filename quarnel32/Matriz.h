#pragma once
// Least-squares helpers on column-major matrices of doubles: element (r, c),
// from 1, at (c - 1) * n + (r - 1).

#include <cstdint>

// Normal equations [A'A | A'y] of the n-by-m matrix [A | y] in its top rows,
// row m zeroed. Stops with the matrix untouched when *cancela becomes non-zero.
void FormaEquacoesNormais(double* matriz, int32_t n, int32_t m, const int16_t* cancela);
// LU factors with implicit scaled row pivoting, in place; false for a zero row.
bool FatoraLU(double* matriz, int32_t n, int32_t tamanho, int16_t* indx);
