// The plane-geometry routines shared by the contour search, the terrain grid
// and the flood mapping, through the library's exports.

#include "tests/quarnel32/FuncoesQuarnel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Distancia_Cm takes integer centimetre coordinates and is expected to return metres: (0, 0) to
// (300, 400) is a 3-4-5 triangle of 500 cm, so 5 m, and a 1 cm step gives 0.01 m even at y =
// 750000000.
TEST(GeometriaPlana, DistanciaEmMetrosDeCoordenadasEmCm)
{
    struct Caso { int32_t x1, y1, x2, y2; float metros; };
    const std::vector<Caso> casos = {
        {0, 0, 300, 400, 5.0f},
        {-150, 0, 150, 0, 3.0f},
        // Far north the centimetres still count.
        {0, 750000000, 300, 750000400, 5.0f},
        {0, 750000000, 1, 750000000, 0.01f},
    };
    // y1 is streamed into the failure message so the near and far-north rows can be told apart.
    for (const Caso& c : casos) EXPECT_FLOAT_EQ(Q().Distancia_Cm(c.x1, c.y1, c.x2, c.y2), c.metros) << c.y1;
}

TEST(GeometriaPlana, QuadranteSinalEInclinacao)
{
    struct Quad { int32_t dx, dy, q; };
    // Expected quadrants: a zero offset gives 0; dx > 0 with dy >= 0, or dx = 0 with dy > 0, gives
    // 1; dx < 0 with dy >= 0 gives 2; both negative give 3; dx >= 0 with dy < 0 gives 4.
    for (const Quad& c : std::vector<Quad>{{0, 0, 0}, {5, 0, 1}, {0, 5, 1}, {5, 5, 1}, {-5, 0, 2}, {-5, 5, 2},
                                           {-5, -5, 3}, {0, -5, 4}, {5, -5, 4}})
        EXPECT_EQ(Q().Quadrante(100, 200, 100 + c.dx, 200 + c.dy), c.q) << c.dx << " " << c.dy;

    EXPECT_EQ(Q().Sinal(-2.5f), -1);
    EXPECT_EQ(Q().Sinal(0.0f), 0);
    EXPECT_EQ(Q().Sinal(3.0f), 1);

    struct Incl { float dx, dy; double m; };
    // Slope is dy / dx, capped at 9999 with dy's sign: dx = 0 with dy = 5 gives 9999, and dx =
    // 1e-7 with dy = -5 (about -5e7) gives -9999. A 0 / 0 slope gives 0.
    for (const Incl& c : std::vector<Incl>{{2, 1, 0.5}, {-4, 2, -0.5}, {0, 5, 9999}, {1e-7f, -5, -9999}, {0, 0, 0}})
        EXPECT_DOUBLE_EQ(Q().Inclinacao(c.dx, c.dy), c.m) << c.dx << " " << c.dy;

    // A slope of ±9999 stands for vertical and is expected to give ±pi/2. The third case shows
    // that slope -1 with arguments 1 and -1 yields +pi/4, not atan(-1).
    EXPECT_DOUBLE_EQ(Q().Angulo_Inclinacao(9999, 0, 2), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Q().Angulo_Inclinacao(-9999, 0, -2), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Q().Angulo_Inclinacao(-1, 1, -1), std::numbers::pi / 4);
}

TEST(GeometriaPlana, MenorEMaiorDaoOSegundoQuandoIguais)
{
    EXPECT_EQ(Q().Menor_Valor(1, 2), 1);
    EXPECT_EQ(Q().Maior_Valor(1, 2), 2);
    // 0.0f and -0.0f compare equal, so the sign bit shows which argument came back: the second in
    // both calls.
    EXPECT_TRUE(std::signbit(Q().Menor_Valor(0.0f, -0.0f)));
    EXPECT_FALSE(std::signbit(Q().Maior_Valor(-0.0f, 0.0f)));
}

TEST(GeometriaPlana, IntersecaoDeRetas)
{
    // Each line is given by its slope and a point, with ±9999 for vertical and 0 for horizontal.
    // For example, "primeira vertical" is x = 3, and the second line through (0, 1) with slope 0.5
    // meets it at y = 1 + 0.5 * 3 = 2.5.
    struct Caso { const char* nome; double m1; float x1, y1; double m2; float x2, y2; bool escreve; float x, y; };
    const std::vector<Caso> casos = {
        {"inclinadas", 1, 0, 0, -1, 2, 0, true, 1, 1},
        {"primeira vertical", 9999, 3, 0, 0.5, 0, 1, true, 3, 2.5f},
        {"segunda vertical", 2, 0, 1, -9999, 4, 0, true, 4, 9},
        {"primeira horizontal", 0, 0, 2, 1, 5, 0, true, 7, 2},
        {"segunda horizontal", 2, 1, 0, 0, 0, 4, true, 3, 4},
        {"duas horizontais: nada escrito", 0, 0, 1, 0, 0, 2, false, -7, -7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // x and y start at -7 so the parallel horizontal case can show that the outputs are left
        // unwritten.
        float x = -7, y = -7;
        Q().Intersecao_Retas(&x, &y, c.m1, c.x1, c.y1, c.m2, c.x2, c.y2);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
}

TEST(GeometriaPlana, DistanciaDePontoARetaEPeDaPerpendicular)
{
    struct Caso { const char* nome; double m; float lx, ly, px, py; float d, fx, fy; };
    const std::vector<Caso> casos = {
        {"vertical", 9999, 2, 0, 5, 7, 3, 2, 7},
        {"horizontal", 0, 0, 1, 4, -3, 4, 4, 1},
        {"diagonal", 1, 0, 0, 0, 2, std::sqrt(2.0f), 1, 1},
        // Arguments and results are singles, the work between them double: far
        // north (metres) the distance is right to its last digit, where working
        // in singles (half a metre apart there) gives 16.19.
        {"ao norte", 0.3, 500000, 7500000, 500010, 7500020, 16.283047f, 500014.679f, 7500004.404f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        float fx = 0, fy = 0;
        // The distance is the return value, and the foot of the perpendicular comes back through
        // fx and fy. For example, line y = 1 and point (4, -3) give distance 4 and foot (4, 1).
        EXPECT_FLOAT_EQ(Q().Distancia_PontoReta(&fx, &fy, c.m, c.lx, c.ly, c.px, c.py), c.d);
        EXPECT_FLOAT_EQ(fx, c.fx);
        EXPECT_FLOAT_EQ(fy, c.fy);
    }
}

} // namespace
