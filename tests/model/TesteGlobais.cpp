/*
 * Checks the starting state of the global records: new node and catchment records carry blank text
 * fields already padded to their fixed widths, the general-data defaults overwrite whatever was
 * set before, and resizing the catchment results clears entries that held values.
 */
#include "base/GlobaisRede.h"
#include "base/DadosGerais.h"
#include "base/GlobaisCalculo.h"
#include "base/ResultadosBacias.h"

#include <gtest/gtest.h>

TEST(Globais, RegistrosNovosTemTextosEmBrancoNaLargura)
{
    TipoNo no;
    EXPECT_EQ(no.IdNo, "      ");
    EXPECT_EQ(no.NomeNo.size(), 40u);
    EXPECT_EQ(no.RiosNo[4], "      ");
    EXPECT_THROW(no.TrechosNo[5], std::out_of_range);
    TipoBacia bacia;
    EXPECT_EQ(bacia.PorcentagemChuva, 100.0f);
    EXPECT_EQ(bacia.NomeArquivoIDF.size(), 20u);
}

TEST(Globais, PadraoDosDadosGeraisERegistrosDeCalculoLimpos)
{
    DadosGerais.CNPadrao = 80;
    ExistemObservacoes = -1;
    DefineDadosGeraisPadrao();
    EXPECT_EQ(DadosGerais.CNPadrao, 65);
    EXPECT_EQ(DadosGerais.PeriodoRetorno, 100);
    EXPECT_EQ(DadosGerais.IntervaloCalculo, 1.0f);
    EXPECT_EQ(ExistemObservacoes, 0);

    RedimensionaResultadosBacias(2);
    ResultadosBacias[2].Ramo = 3;
    ResultadosBacias[2].ChuvaTotal.Redimensiona(4);
    // Resizing to the same count still resets entry 2 and its rain series.
    RedimensionaResultadosBacias(2);
    EXPECT_EQ(ResultadosBacias[2].Ramo, 0);
    EXPECT_EQ(ResultadosBacias[2].ChuvaTotal.Tamanho(), 0);
}
