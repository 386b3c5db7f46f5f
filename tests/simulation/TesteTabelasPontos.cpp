// Point tables of a run: checks, leading time 0, resampling, messages.

#include "simulation/TabelasPontos.h"
#include "tests/simulation/ComparaPerto.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct CasoSerie {
    std::vector<float> x, y;
    float dt;
    FalhaTabelaPontos falha;
    std::vector<float> valores;
};

TEST(TabelasPontos, SeriesTemporais)
{
    using F = FalhaTabelaPontos;
    const CasoSerie casos[] = {
        {{0, 1, 2, 3}, {0, 5, 10, 2}, 1, F::Nenhuma, {5, 10, 2}},
        {{0, 0.5f, 1, 1.5f}, {0, 2, 2, 4}, 1, F::Nenhuma, {4, 4}},
        {{1, 2}, {5, 6}, 1, F::Nenhuma, {5, 6}},
        {{3, 4}, {5, 6}, 1, F::Nenhuma, {5, 6}},
        {{2}, {5}, 0.5f, F::Nenhuma, {5}},
        {{0}, {0}, 1, F::Nenhuma, {}},
        {{0, 1}, {3, 5}, 1, F::PrimeiroPonto, {}},
        {{-1, 1}, {2, 3}, 1, F::ValorNegativo, {}},
        {{0, 1}, {0, -3}, 1, F::ValorNegativo, {}},
        {{0, 1, 1}, {0, 1, 2}, 1, F::TempoNaoCrescente, {}},
    };
    for (const CasoSerie& c : casos) {
        const TipoTabelaPreparada t = PreparaTabelaPontos(c.x, c.y, TabelaChuva, c.dt);
        EXPECT_EQ(c.falha, t.Falha) << c.x.size() << " pontos, primeiro x " << c.x[0];
        EXPECT_EQ(c.valores, t.Y) << c.x.size() << " pontos, primeiro x " << c.x[0];
    }
}

TEST(TabelasPontos, EspacamentoComparadoEmPrecisaoSimples)
{
    // 0.2f - 0.1f equals 0.1f but 0.3f - 0.2f does not: the series is resampled.
    const std::vector<float> x{0.1f, 0.2f, 0.3f}, y{1, 2, 3};
    const TipoTabelaPreparada t = PreparaTabelaPontos(x, y, TabelaVazaoImportada, 0.1f);
    ASSERT_EQ(3u, t.Y.size());
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(Perto(y[j], t.Y[j], 1e-5)) << j;
}

TEST(TabelasPontos, Curvas)
{
    using F = FalhaTabelaPontos;
    EXPECT_EQ(F::CurvaNaoCrescente, PreparaTabelaPontos(std::vector<float>{700, 701, 701}, std::vector<float>{0, 50, 90},
                                                        TabelaCotaVolumeInLine, 1).Falha);
    EXPECT_EQ(F::CurvaNaoCrescente, PreparaTabelaPontos(std::vector<float>{100, 101, 102}, std::vector<float>{0, 0, 5},
                                                        TabelaCotaDescargaInLine, 1).Falha);
    const TipoTabelaPreparada t =
        PreparaTabelaPontos(std::vector<float>{0, 1}, std::vector<float>{1, 2}, TabelaSoleira, 1);
    EXPECT_EQ(F::Nenhuma, t.Falha);
    EXPECT_EQ((std::vector<float>{0, 1}), t.X);
    EXPECT_EQ((std::vector<float>{1, 2}), t.Y);
}

TEST(TabelasPontos, CarregaNoRegistroOuParaComAMensagem)
{
    RedeComSeries rede;
    DialogosRoteiroInstalado dialogos;
    const int16_t n1 = rede.No("Foz"), n2 = rede.No("Fim");
    const int16_t r1 = rede.Trecho("R1", n1, n2);
    ResultadosBacias.Redimensiona(1);
    CalculoParado = 0;
    rede.Serie("Precip", "BOA", {0, 1, 2, 3}, {0, 5, 10, 2});
    rede.Serie("Precip", "RUIM", {0, 1}, {3, 5});
    rede.Serie("CotaVol", "CV", {700, 701, 701}, {0, 50, 90});
    const auto carrega = [&](const std::string& tabela, const std::string& nome, int16_t tipo) {
        return CarregaTabelaPontos(tabela, nome, tipo, r1);
    };
    using D = DesfechoCalculo;
    EXPECT_EQ(D::Concluido, carrega("Precip", "  NADA ", TabelaChuva));
    EXPECT_EQ(D::Concluido, carrega("Precip", "   ", TabelaChuva));
    EXPECT_EQ(0, ResultadosBacias[r1].NumPassosChuva);
    EXPECT_EQ(0, CalculoParado);
    EXPECT_EQ(D::Concluido, carrega("Precip", " BOA ", TabelaChuva));
    ASSERT_EQ(3, ResultadosBacias[r1].NumPassosChuva);
    EXPECT_EQ(10.0f, ResultadosBacias[r1].ChuvaTotal[2]);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());

    EXPECT_EQ(D::Falhou, carrega("Precip", "RUIM", TabelaChuva));
    EXPECT_EQ(D::Falhou, carrega("CotaVol", "CV", TabelaCotaVolumeInLine));
    EXPECT_EQ(0, ResultadosBacias[r1].NumCotaVolIn);
    // A row whose points are shorter than its count: the database cannot be read.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(BancoSeriesAberto->Banco(),
                                      "UPDATE Precip SET NumPontos = 9 WHERE CAST(Nome AS TEXT) = 'BOA'", nullptr,
                                      nullptr, nullptr));
    ASSERT_EQ(1, sqlite3_changes(BancoSeriesAberto->Banco()));
    EXPECT_EQ(D::Falhou, carrega("Precip", "BOA", TabelaChuva));
    // A failure is the step's outcome: the run's cancel flag is not touched.
    EXPECT_EQ(0, CalculoParado);

    const auto& r = dialogos.roteiro.Registros();
    ASSERT_EQ(3u, r.size());
    EXPECT_EQ("Na bacia R1 o valor de precipitação no instante zero deve ser zero, mas é igual a 3.000 mm. Para "
              "efetuar os cálculos é necessário corrigir.",
              r[0].texto);
    EXPECT_EQ(static_cast<int>(Msg::ChuvaInicialNaoZero), r[0].id);
    EXPECT_EQ(Icone::Informacao, r[0].icone);
    EXPECT_EQ("Drox 2002", r[0].titulo);
    EXPECT_EQ("Os valores da tabela Cota x Volume do Reservatório In Line no nó Foz não são estritamente crescentes. "
              "Para efetuar os cálculos é necessário corrigir.",
              r[1].texto);
    EXPECT_EQ("Erro: Série BOA danificada na tabela Precip. Abertura da tabela de dados do banco de dados " +
                  CaminhoBancoSeries(),
              r[2].texto);
    EXPECT_EQ(static_cast<int>(Msg::BancoNaoAbre), r[2].id);
    EXPECT_EQ(Icone::Critico, r[2].icone);
    EXPECT_EQ("Aviso", r[2].titulo);
}

TEST(TabelasPontos, MensagensDeValorNegativoETempo)
{
    using F = FalhaTabelaPontos;
    EXPECT_EQ("Os valores de tempo e/ou vazão importada no nó N7 não podem ser negativos. Para efetuar os cálculos é "
              "necessário corrigir.",
              MensagemTabelaPontos(F::ValorNegativo, TabelaVazaoImportada, "R1", "N7", 0).Texto());
    EXPECT_EQ("No nó N7 o valor de vazão importada no instante zero deve ser zero, mas é igual a 12.500 m³/s. Para "
              "efetuar os cálculos é necessário corrigir.",
              MensagemTabelaPontos(F::PrimeiroPonto, TabelaVazaoImportada, "R1", "N7", 12.5f).Texto());
    EXPECT_EQ("Os valores de tempo da precipitação na bacia R1 não são estritamente crescentes. Para efetuar os "
              "cálculos é necessário corrigir.",
              MensagemTabelaPontos(F::TempoNaoCrescente, TabelaChuva, "R1", "N7", 0).Texto());
    EXPECT_EQ("Os valores da tabela Cota x Descarga da Soleira de Controle no nó N7 não podem ser negativos. Para "
              "efetuar os cálculos é necessário corrigir.",
              MensagemTabelaPontos(F::ValorNegativo, TabelaSoleira, "R1", "N7", 0).Texto());
}

} // namespace
