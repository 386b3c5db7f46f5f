/*
 * Tests a table indexed from 1. GaranteIndice grows it in steps of 20, so index 21 gives 40, and
 * keeps its contents; index 0 or past the size throws out_of_range.
 */
#include "platform/TabelaUm.h"

#include <gtest/gtest.h>

TEST(TabelaUm, CresceEmPassosDeVinteEGuardaConteudo)
{
    TabelaUm<int> t;
    t.GaranteIndice(1);
    EXPECT_EQ(t.Tamanho(), 20);
    t[20] = 7;
    t.GaranteIndice(21);
    EXPECT_EQ(t.Tamanho(), 40);
    EXPECT_EQ(t[20], 7);
    EXPECT_EQ(t[21], 0);
}

TEST(TabelaUm, IndiceForaDaTabelaLanca)
{
    TabelaUm<int> t;
    EXPECT_THROW(t[1], std::out_of_range);
    t.Redimensiona(3);
    EXPECT_THROW(t[0], std::out_of_range);
    EXPECT_THROW(t[4], std::out_of_range);
    EXPECT_NO_THROW(t[3]);
}
