// The plane-geometry tests the label placement and the spot-height search use:
// exact comparisons and inclusive bounds are the contract.
#include "dxf/Geometria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The exact π, unlike the ten-digit value in two of the expected angles.
const double kPi = 4 * std::atan(1.0);

// Corners counterclockwise from (x0, y0).
Quadrilatero Caixa(double x0, double y0, double x1, double y1)
{
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

TEST(Geometria, CoeficienteAngularComVerticaisSubstituidas)
{
    // A vertical uses ±1e20 with the sign of dy, and dx as small as 1e-21 counts as vertical; 0
    // over 0 gives 0; compared exactly.
    struct Caso { double dx, dy, m; } casos[] = {
        {0, 5, 1e20}, {0, -5, -1e20}, {0, 0, 0}, {1e-21, 5, 1e20}, {2, 5, 2.5},
    };
    for (const Caso& c : casos) EXPECT_EQ(CoeficienteAngular(c.dx, c.dy), c.m) << c.dx << " " << c.dy;
}

TEST(Geometria, AnguloSegmentoEntreMenosMeioPiETresMeiosPi)
{
    // (-1, -1) gives 5π/4, not -3π/4; a zero-length segment gives -π/2 with the ten-digit π.
    struct Caso { double x2, y2, angulo; } casos[] = {
        {0, 0, -3.141592654 / 2}, {-1, 0, kPi}, {-1, -1, 5 * kPi / 4}, {0, 1, 3.141592654 / 2}, {1, 1, kPi / 4},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(AnguloSegmento(0, 0, c.x2, c.y2), c.angulo) << c.x2 << " " << c.y2;
}

TEST(Geometria, LimitesInclusivosEmQualquerOrdem)
{
    // The value comes first and the bounds may come in either order, both ends included.
    EXPECT_TRUE(EstaEntre(5, 7, 5));
    EXPECT_TRUE(EstaEntre(7, 7, 5));
    EXPECT_FALSE(EstaEntre(7.0000001, 7, 5));
    // A point on the rectangle's edge counts as inside.
    EXPECT_TRUE(PontoNoRetangulo(10, 0, 0, 0, 10, 10));
    EXPECT_FALSE(PontoNoRetangulo(10, -1e-9, 0, 0, 10, 10));
    EXPECT_EQ(MenorValor(2, 2), 2);
    EXPECT_EQ(MaiorInteiro(-3, 4), 4);
}

TEST(Geometria, DistanciaDoPontoAoSegmento)
{
    // The foot is held to the segment, so past its end the distance is to the nearer end: √(2² +
    // 3²) for (12, 3).
    struct Caso { double px, py, x1, y1, x2, y2, d; } casos[] = {
        {5, 3, 0, 0, 10, 0, 3},                    // foot inside
        {12, 3, 0, 0, 10, 0, std::sqrt(13.0)},     // nearer end
        {1, 1, 0, 0, 0, 0, std::sqrt(2.0)},        // a segment that is a point
        {3, 5, 0, 0, 0, 10, 3},                    // vertical
        {0, 2, 0, 0, 2, 2, std::sqrt(2.0)},        // diagonal, foot (1, 1)
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(DistanciaPontoSegmento(c.px, c.py, c.x1, c.y1, c.x2, c.y2), c.d, 1e-12) << c.px << " " << c.py;
}

TEST(Geometria, CruzamentoDeSegmentos)
{
    struct Caso { const char* nome; double a[4], b[4]; bool cruza; } casos[] = {
        {"em X", {0, 0, 10, 10}, {0, 10, 10, 0}, true},
        {"só a ponta em comum", {0, 0, 5, 5}, {5, 5, 10, 0}, true},
        {"vertical sobre horizontal", {5, -5, 5, 5}, {0, 0, 10, 0}, true},
        {"vertical ao lado da horizontal", {11, -5, 11, 5}, {0, 0, 10, 0}, false},
        {"horizontal acima da vertical", {0, 6, 10, 6}, {5, -5, 5, 5}, false},
        {"horizontais na mesma linha, ponta dentro", {8, 0, 20, 0}, {0, 0, 10, 0}, true},
        {"horizontais em alturas diferentes", {0, 0, 10, 0}, {0, 1, 10, 1}, false},
        {"0 a 10 contra 3 a 5: nenhuma ponta dentro", {0, 0, 10, 0}, {3, 0, 5, 0}, false},
        {"3 a 5 contra 0 a 10", {3, 0, 5, 0}, {0, 0, 10, 0}, true},
        {"diagonais colineares que se sobrepõem", {0, 0, 4, 4}, {2, 2, 6, 6}, true},
        {"diagonais paralelas afastadas", {0, 0, 4, 4}, {0, 1, 4, 5}, false},
        {"verticais na mesma linha que se sobrepõem", {0, 0, 0, 4}, {0, 3, 0, 8}, true},
        {"verticais em linhas diferentes", {0, 0, 0, 4}, {1, 0, 1, 4}, false},
        {"retas que se cruzam fora dos segmentos", {0, 0, 1, 1}, {3, 0, 4, -1}, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(SegmentosSeCruzam(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]), c.cruza)
            << c.nome;
}

TEST(Geometria, SegmentoContraCirculo)
{
    // Unit circle at the origin; crossing means touching the rim within the segment, so a segment
    // wholly inside does not cross.
    struct Caso { const char* nome; double s[4]; bool cruza; } casos[] = {
        {"corda", {-2, 0.5, 2, 0.5}, true},
        {"reta corta mas as raízes ficam fora do trecho", {2, 0.5, 5, 0.5}, false},
        {"tangente com o ponto no trecho", {-2, 1, 2, 1}, true},
        {"tangente com o ponto fora do trecho", {0.5, 1, 2, 1}, false},
        {"longe", {-2, 3, 2, 3}, false},
        {"vertical em x = 0,5", {0.5, -2, 0.5, 2}, true},
        {"vertical em x = 1,5", {1.5, -2, 1.5, 2}, false},
        {"vertical curta dentro do círculo", {0.5, 0, 0.5, 0.5}, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(SegmentoCruzaCirculo(c.s[0], c.s[1], c.s[2], c.s[3], 0, 0, 1), c.cruza) << c.nome;
}

// Only edges count: a box, circle or segment wholly inside the big box does not cross it.
TEST(Geometria, QuadrilaterosECirculosSoCruzamPelasBordas)
{
    const Quadrilatero grande = Caixa(0, 0, 10, 10);
    EXPECT_FALSE(QuadrilaterosSeCruzam(Caixa(2, 2, 4, 4), grande));
    EXPECT_TRUE(QuadrilaterosSeCruzam(Caixa(8, 8, 12, 12), grande));
    EXPECT_FALSE(CirculoCruzaQuadrilatero(5, 5, 1, grande));
    EXPECT_TRUE(CirculoCruzaQuadrilatero(10, 5, 1, grande));  // across the vertical side
    EXPECT_TRUE(SegmentoCruzaQuadrilatero(-1, 5, 5, 5, grande));
    EXPECT_FALSE(SegmentoCruzaQuadrilatero(1, 5, 5, 5, grande));
}

} // namespace
