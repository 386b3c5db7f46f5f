// Time-of-concentration formulas.

#include "simulation/FormulasTempoConcentracao.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulasTc, ValoresDeReferencia)
{
    EXPECT_NEAR(1.000, *CalculaFormulasTc(4, 0, 0)[0], 5e-4);
    const auto tc = CalculaFormulasTc(10, 2, 20);
    EXPECT_EQ(10.0f, *DeclividadeTc(2, 20));
    EXPECT_NEAR(0.66757, *tc[1], 5e-5);
    EXPECT_NEAR(0.66757, *tc[2], 5e-5);
    EXPECT_NEAR(2.05060, *tc[3], 5e-5);
}

TEST(FormulasTc, FormulasIndisponiveis)
{
    // No length: no slope, only the area formula.
    const auto semL = CalculaFormulasTc(4, 0, 20);
    EXPECT_FALSE(DeclividadeTc(0, 20));
    EXPECT_TRUE(semL[0]);
    EXPECT_FALSE(semL[1] || semL[2] || semL[3]);
    // Flat basin: slope 0, the three slope or height formulas unavailable.
    const auto plana = CalculaFormulasTc(4, 2, 0);
    EXPECT_EQ(0.0f, *DeclividadeTc(2, 0));
    EXPECT_FALSE(plana[1] || plana[2] || plana[3]);
    EXPECT_FALSE(CalculaFormulasTc(0, 2, 20)[0]);
}

} // namespace
