// Arithmetic of the node's location picture.

#include "dialogs/SituacaoNo.h"

#include <gtest/gtest.h>

namespace {

// l = t = 360, w = h = 870, W = H = 1590; labels 420 × 165: the margins'
// places are xl = -30, xr = 1200, yt = 97, yb = 1327. The node at (1000, 1000).
TEST(SituacaoNo, RotuloNoLadoDeOndeSaiOTrecho)
{
    struct Caso {
        int32_t ox, oy;
        PontoSituacao esperado;
    } casos[] = {
        {1000, 500, {585, 97}},     // straight up
        {1000, 1500, {585, 1327}},  // straight down
        {1000, 1000, {585, 1327}},  // the same point
        {900, 900, {180, 180}},     // m = 1 to the upper left
        {1100, 1100, {1200, 1327}}, // m = 1 to the lower right
        {1100, 900, {1200, 180}},   // m = -1 to the upper right
        {900, 1100, {180, 1327}},   // m = -1 to the lower left
        {1100, 950, {1200, 592}},   // m = -0.5: 592.5 goes to the even 592
        {1010, 900, {865, 97}},     // m = -10
        {2000, 1001, {1200, 795}},  // nearly horizontal to the right
        {0, 1000, {-30, 795}},      // horizontal to the left
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PosicaoRotuloSituacao({}, 420, 165, 1000, 1000, c.ox, c.oy), c.esperado) << c.ox << "," << c.oy;
}

TEST(SituacaoNo, BlocoCopiadoDoVisor)
{
    struct Caso {
        const char* nome;
        EntradaCopiaSituacao e;
        CopiaSituacao esperada;
    } casos[] = {
        {"meio", {1000, 1000, 1, 870, 870, 9000, 6000, 0, 0, 15, 15}, {38, 38, 58, 58, 0, 0}},
        {"borda esquerda", {200, 1000, 1, 870, 870, 9000, 6000, 0, 0, 15, 15}, {0, 38, 42, 58, 15, 0}},
        {"borda de cima", {1000, 100, 1, 870, 870, 9000, 6000, 0, 0, 15, 15}, {38, 0, 58, 35, 0, 22}},
        {"borda direita do visor", {8800, 1000, 1, 870, 870, 9000, 6000, 0, 0, 15, 15}, {558, 38, 40, 58, 0, 0}},
        {"zoom 2", {1000, 1000, 2, 870, 870, 9000, 6000, 0, 0, 15, 15}, {104, 104, 58, 58, 0, 0}},
        // Scrolled 1500 twips right: the square starts 935 twips left of the
        // viewport, whose part stays blank.
        {"rolado", {600, 1000, 1, 870, 870, 9000, 6000, -1500, 0, 15, 15}, {0, 38, 0, 58, 89, 0}},
        {"rolado em parte", {1500, 1000, 1, 870, 870, 9000, 6000, -1500, 0, 15, 15}, {0, 38, 29, 58, 29, 0}},
    };
    for (const Caso& c : casos) EXPECT_EQ(CalculaCopiaSituacao(c.e), c.esperada) << c.nome;
}

TEST(SituacaoNo, RotuloComBrancoAntesEDepois)
{
    EXPECT_EQ(RotuloSituacao("r12   "), " R12   ");
    EXPECT_EQ(RotuloSituacao("ação  "), " AÇÃO  ");
    EXPECT_EQ(RotuloSituacao("ABCDEF"), " ABCDEF");
}

} // namespace
