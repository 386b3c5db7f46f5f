/*
 * Builds the normal equations of a least-squares problem and LU-factors a square matrix, both in
 * place on a caller's column-major array whose leading dimension is n. FormaEquacoesNormais fills
 * a separate table and copies it back only at the end, so an early return leaves the caller's data
 * as it was. FatoraLU overwrites the matrix as it goes. Both call ProcessaMensagens inside their
 * outer loops.
 */
#include "quarnel32/Matriz.h"

#include "quarnel32/Mensagens.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kPivoMinimo = 1.0e-20;
}

void FormaEquacoesNormais(double* matriz, int32_t n, int32_t m, const int16_t* cancela)
{
    // The work table has n rows: m > n is out of range, as are empty shapes.
    if (!matriz || !cancela || n < 1 || m < 1 || m > n) return;
    const auto N = static_cast<size_t>(n);
    const auto M = static_cast<size_t>(m);
    auto a = [&](size_t r, size_t c) { return matriz[c * N + r]; };
    std::vector<double> t(N * M, 0.0);  // row r, column c at c * N + r
    for (size_t i = 0; i + 1 < M; ++i) {
        ProcessaMensagens();
        if (*cancela != 0) return;
        for (size_t j = 0; j + 1 < M; ++j) {
            if (j < i) {
                // A'A is symmetric: each entry below the diagonal is copied from row j, which was
                // filled when the outer loop passed i = j.
                t[j * N + i] = t[i * N + j];
                continue;
            }
            double soma = 0;
            for (size_t k = 0; k < N; ++k) soma += a(k, i) * a(k, j);
            t[j * N + i] = soma;
        }
    }
    // The last column becomes A'y. With n = 3 and m = 3, rows 0-1 hold [A'A | A'y] and row 2 stays
    // zero.
    for (size_t i = 0; i + 1 < M; ++i) {
        double soma = 0;
        for (size_t k = 0; k < N; ++k) soma += a(k, i) * a(k, M - 1);
        t[(M - 1) * N + i] = soma;
    }
    for (size_t i = 0; i < M; ++i)
        for (size_t j = 0; j < M; ++j) matriz[j * N + i] = t[j * N + i];
}

bool FatoraLU(double* matriz, int32_t n, int32_t tamanho, int16_t* indx)
{
    if (!matriz || !indx || tamanho < 1 || n < 1 || tamanho > n) return false;
    const auto N = static_cast<size_t>(n);
    const auto T = static_cast<size_t>(tamanho);
    auto a = [&](size_t r, size_t c) -> double& { return matriz[c * N + r]; };
    std::vector<double> escala(T);
    for (size_t i = 0; i < T; ++i) {
        double maior = 0;
        for (size_t j = 0; j < T; ++j) maior = std::max(maior, std::fabs(a(i, j)));
        if (maior == 0) return false;
        escala[i] = 1.0 / maior;
    }
    for (size_t j = 0; j < T; ++j) {
        ProcessaMensagens();
        for (size_t i = 0; i < j; ++i) {
            double s = a(i, j);
            for (size_t k = 0; k < i; ++k) s -= a(i, k) * a(k, j);
            a(i, j) = s;
        }
        double maior = 0;
        size_t pivo = j;
        for (size_t i = j; i < T; ++i) {
            ProcessaMensagens();
            double s = a(i, j);
            for (size_t k = 0; k < j; ++k) s -= a(i, k) * a(k, j);
            a(i, j) = s;
            const double peso = escala[i] * std::fabs(s);
            if (peso >= maior) {  // a later row of equal weight wins
                maior = peso;
                pivo = i;
            }
        }
        if (pivo != j) {
            for (size_t k = 0; k < T; ++k) std::swap(a(pivo, k), a(j, k));
            escala[pivo] = escala[j];
        }
        // The pivot row is stored counting from 1.
        indx[j] = static_cast<int16_t>(pivo + 1);
        // A zero pivot is replaced by kPivoMinimo so the divisions below stay finite. When a
        // column is zero from row j down, every weight is 0, and the last row becomes the pivot.
        if (a(j, j) == 0) a(j, j) = kPivoMinimo;
        if (j + 1 < T) {
            for (size_t i = j + 1; i < T; ++i) a(i, j) /= a(j, j);
        }
    }
    return true;
}
