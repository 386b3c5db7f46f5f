// The records' small 1-based arrays and the sizing of the run's records.

#include "base/ArranjoUm.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/ResultadosBacias.h"

#include <gtest/gtest.h>

TEST(Globais, ArranjoUmSoAceitaDeUmAN)
{
    TipoNo no;
    no.TrechosNo[1] = 7;
    no.TrechosNo[4] = 9;
    EXPECT_EQ(no.TrechosNo.itens, (std::array<int16_t, 4>{7, 0, 0, 9}));
    // A slot outside 1..4 never reaches the neighbouring field.
    for (const int fora : {0, 5, -1}) {
        EXPECT_THROW(no.TrechosNo[fora] = 1, std::out_of_range) << fora;
        EXPECT_THROW((void)no.RiosNo[fora], std::out_of_range) << fora;
    }
    EXPECT_EQ(no.TrechosNo.itens, (std::array<int16_t, 4>{7, 0, 0, 9}));
}

TEST(Globais, RedimensionarNoMesmoTamanhoNaoGuardaARodadaAnterior)
{
    RedimensionaResultadosBacias(2);
    ResultadosBacias[2].Ramo = 3;
    ResultadosBacias[2].ChuvaTotal.Redimensiona(4);
    RedimensionaResultadosBacias(2);
    EXPECT_EQ(ResultadosBacias[2].Ramo, 0);
    EXPECT_EQ(ResultadosBacias[2].ChuvaTotal.Tamanho(), 0);
    RedimensionaResultadosBacias(0);
}
