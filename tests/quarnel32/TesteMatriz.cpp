// Normal equations and LU factors on small systems with known answers.

#include "dxf/BibliotecaQuarnel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks two Quarnel routines against answers worked by hand. transposta turns a column-major
// block (A's columns, then y) into its normal equations in place, and LUDCMP1 factors a square
// column-major matrix, recording its pivot rows. Resolve replays those pivots and factors, so a
// correct factorisation yields the known solution. Refused calls must return 0.
TEST(Matriz, EquacoesNormais)
{
    const int16_t segue = 0, cancela = -1;
    struct Caso { const char* nome; int32_t n, m; const int16_t* cancela; std::vector<double> entrada, saida; };
    const std::vector<Caso> casos = {
        {"A = [1 1 1], y = [1 2 3]", 3, 2, &segue, {1, 1, 1, 1, 2, 3}, {3, 0, 1, 6, 0, 3}},
        {"m = 1: so (0, 0) zerado", 3, 1, &segue, {5, 6, 7}, {0, 6, 7}},
        {"cancelado", 3, 2, &cancela, {1, 1, 1, 1, 2, 3}, {1, 1, 1, 1, 2, 3}},
        {"m maior que n", 2, 3, &segue, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        // Line fit y = 1 + 2x through x = 0, 1, 2, 3: [1 x | y], normal equations [[4 6|28] [6 14|48]].
        {"reta", 4, 3, &segue, {1, 1, 1, 1, 0, 1, 2, 3, 1, 3, 5, 7}, {4, 6, 0, 1, 6, 14, 0, 3, 16, 34, 0, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<double> a = c.entrada;
        Quarnel().transposta(a.data(), c.n, c.m, c.cancela);
        EXPECT_EQ(a, c.saida);
    }
}

// Solves A x = b with the factors and the row order the factorisation gave.
std::vector<double> Resolve(const std::vector<double>& lu, const std::vector<int16_t>& indx, std::vector<double> b)
{
    const size_t n = indx.size();
    // Element (r, c) of the column-major factors, whose leading dimension is the order n; L's unit
    // diagonal is not stored.
    auto a = [&](size_t r, size_t c) { return lu[c * n + r]; };
    // indx holds 1-based pivot rows, applied as swaps in the order they were made, so b is
    // permuted exactly as A's rows were.
    for (size_t i = 0; i < n; ++i) std::swap(b[i], b[static_cast<size_t>(indx[i] - 1)]);
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < i; ++k) b[i] -= a(i, k) * b[k];
    // i-- > 0 steps from n-1 down to 0 without wrapping the unsigned index.
    for (size_t i = n; i-- > 0;) {
        for (size_t k = i + 1; k < n; ++k) b[i] -= a(i, k) * b[k];
        b[i] /= a(i, i);
    }
    return b;
}

TEST(Matriz, FatoresLU)
{
    std::vector<double> a = {1, 3, 2, 4};  // [[1 2] [3 4]], column by column
    std::vector<int16_t> indx(2);
    // Pivoting on 3 rather than 1 swaps the rows: L21 = 1/3 and U22 = 2 - 4/3 = 2/3, which
    // rounding reproduces only to within 1e-15.
    ASSERT_EQ(Quarnel().LUDCMP1(a.data(), 2, 2, indx.data()), -1);
    EXPECT_EQ(indx[0], 2);
    EXPECT_DOUBLE_EQ(a[0], 3);        // U11
    EXPECT_DOUBLE_EQ(a[1], 1.0 / 3);  // L21
    EXPECT_DOUBLE_EQ(a[2], 4);        // U12
    EXPECT_NEAR(a[3], 2.0 / 3, 1e-15);

    std::vector<double> m3 = {2, 4, -2, 1, -6, 7, 1, 0, 2};  // [[2 1 1] [4 -6 0] [-2 7 2]]
    std::vector<int16_t> i3(3);
    ASSERT_EQ(Quarnel().LUDCMP1(m3.data(), 3, 3, i3.data()), -1);
    const std::vector<double> x = Resolve(m3, i3, {5, -2, 9});
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(x[1], 1, 1e-12);
    EXPECT_NEAR(x[2], 2, 1e-12);
}

TEST(Matriz, FatoresLURecusados)
{
    // The pivot record starts as 9s, so any write by a refused call would show in the last check.
    std::vector<int16_t> indx(2, 9);
    std::vector<double> linhaNula = {0, 1, 0, 2};  // [[0 0] [1 2]]
    EXPECT_EQ(Quarnel().LUDCMP1(linhaNula.data(), 2, 2, indx.data()), 0);
    std::vector<double> a = {1, 3, 2, 4};
    EXPECT_EQ(Quarnel().LUDCMP1(a.data(), 2, 3, indx.data()), 0);  // order above the leading dimension
    EXPECT_EQ(Quarnel().LUDCMP1(a.data(), 2, 0, indx.data()), 0);
    EXPECT_EQ(Quarnel().LUDCMP1(nullptr, 2, 2, indx.data()), 0);
    EXPECT_EQ(a, std::vector<double>({1, 3, 2, 4}));
    EXPECT_EQ(indx, std::vector<int16_t>({9, 9}));
}

} // namespace
