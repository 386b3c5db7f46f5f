// Point tables of a run: checks, leading time 0, resampling, messages.

#include "simulation/TabelasPontos.h"
#include "tests/simulation/ComparaPerto.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

// One rain case: times x, values y, step dt, and the failure and rows expected; a failing case
// expects no rows at all.
struct CasoSerie {
    std::vector<float> x, y;
    float dt;
    FalhaTabelaPontos falha;
    std::vector<float> valores;
};

TEST(TabelasPontos, SeriesTemporais)
{
    using F = FalhaTabelaPontos;
    // Traced: the first case drops its 0 at time 0 and keeps 5, 10, 2; the second puts the depths
    // at 0.5 and 1 into the row at 1 (2 + 2 = 4) and the 4 at 1.5 into the row at 2, keeping the
    // total 8; a lone 0 at time 0 leaves no rows; 3 at time 0, a negative time or value, and a
    // repeated time each fail.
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
        // The cases carry no name, so the point count and first time tell them apart in a failure;
        // every case has at least one point, so x[0] always exists.
        EXPECT_EQ(c.falha, t.Falha) << c.x.size() << " pontos, primeiro x " << c.x[0];
        EXPECT_EQ(c.valores, t.Y) << c.x.size() << " pontos, primeiro x " << c.x[0];
    }
}

TEST(TabelasPontos, EspacamentoComparadoEmPrecisaoSimples)
{
    // 0.2f - 0.1f equals 0.1f but 0.3f - 0.2f does not: the series is resampled.
    const std::vector<float> x{0.1f, 0.2f, 0.3f}, y{1, 2, 3};
    const TipoTabelaPreparada t = PreparaTabelaPontos(x, y, TabelaVazaoImportada, 0.1f);
    // Though resampled, the three rows come back within 1e-5 of 1, 2 and 3, since each point lies
    // within float rounding of a step's time.
    ASSERT_EQ(3u, t.Y.size());
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(Perto(y[j], t.Y[j], 1e-5)) << j;
}

// Volume (m³) of a flow series, entry j the flow (m³/s) at j·dt hours.
double VolumeDaSerie(const std::vector<float>& q, float dt) { return Soma(q) * dt * 3600.0; }

// A flow table is put on the step by its line, 0 before its first point and
// after its last: where every point falls on a step's time, the value on the
// line at each j·dt (a table on the step comes through as typed); otherwise
// the line's mean over the step centred on j·dt, which keeps its volume.
TEST(TabelasPontos, VazaoImportadaNoPassoPelasVazoes)
{
    const std::vector<float> x{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, y{0, 2, 6, 10, 6, 2, 0};
    struct Caso {
        const char* nome;
        std::vector<float> x, y;
        float dt;
        std::vector<float> valores;
        float pico;
        double volume;
    };
    // Each volume is the rows' sum times dt times 3600 s: the triangle's rows sum to 26 at dt 0.1,
    // giving 26 × 0.1 × 3600 = 9360 m³, and to 52 at dt 0.05 for the same 9360. At dt 0.3 the
    // first row is the line's area from 0 to 0.45, the midpoint between the rows at 0.3 and 0.6
    // (0.1 + 0.4 + 0.8 + 0.8 + 0.25 = 2.35), over the step; the 0.25 after 0.45 goes to the second
    // row.
    const Caso casos[] = {
        {"on the step", x, y, 0.1f, {2, 6, 10, 6, 2, 0}, 10, 9360},
        {"dt 0.05", x, y, 0.05f, {1, 2, 4, 6, 8, 10, 8, 6, 4, 2, 1, 0}, 10, 9360},
        {"dt 0.025", x, y, 0.025f,
         {0.5f, 1, 1.5f, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1.5f, 1, 0.5f, 0}, 10, 9360},
        // Longer steps than the spacing: means over [0; 0.3], [0.3; 0.5], [0.5; 0.7].
        {"dt 0.2", x, y, 0.2f, {6.5f, 6, 0.5f}, 6.5f, 9360},
        {"dt 0.3", x, y, 0.3f, {2.35f / 0.3f, 0.25f / 0.3f}, 2.35f / 0.3f, 9360},
        // Nothing before the first point: the rows rise from 0 in the step before it.
        {"late start", {0.3f, 0.4f, 0.5f, 0.6f}, {2, 6, 6, 2}, 0.1f, {0, 0, 2, 6, 6, 2}, 6, 5760},
        {"spacings of 0.1 and 0.2", {0, 0.1f, 0.3f, 0.4f, 0.6f}, {0, 2, 10, 6, 0}, 0.1f, {2, 6, 10, 6, 3, 0}, 10, 9720},
        // A point between steps: means, and past the last point no flow is left.
        {"last point between steps", {0.1f, 0.25f}, {2, 4}, 0.1f, {7.0f / 6, 10.0f / 3, 0}, 10.0f / 3, 1620},
    };
    // In the last case the row at 0.1 is the line's area over [0.1; 0.15], 0.05 × (2 + 2.67) / 2 ≈
    // 0.117, over dt, as nothing before the first point counts; the row at 0.2 is the area over
    // [0.15; 0.25], 0.333, over dt: 7/6 and 10/3.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TipoTabelaPreparada t = PreparaTabelaPontos(c.x, c.y, TabelaVazaoImportada, c.dt);
        EXPECT_EQ(FalhaTabelaPontos::Nenhuma, t.Falha);
        ASSERT_EQ(c.valores.size(), t.Y.size());
        for (std::size_t j = 0; j < t.Y.size(); ++j) EXPECT_TRUE(Perto(c.valores[j], t.Y[j], 1e-5, 1e-6)) << j;
        EXPECT_TRUE(Perto(c.pico, *std::max_element(t.Y.begin(), t.Y.end()), 1e-6));
        EXPECT_TRUE(Perto(c.volume, VolumeDaSerie(t.Y, c.dt), 1e-5));
    }
    // A table on the step comes through as typed, to the bit.
    EXPECT_EQ((std::vector<float>{2, 6, 10, 6, 2, 0}), PreparaTabelaPontos(x, y, TabelaVazaoImportada, 0.1f).Y);
    // A table on the step with no point at time 0 also keeps its four values exactly, with no
    // leading row added.
    EXPECT_EQ((std::vector<float>{2, 6, 6, 2}),
              PreparaTabelaPontos(std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}, std::vector<float>{2, 6, 6, 2},
                                  TabelaVazaoImportada, 0.1f).Y);
}

// Rain keeps its cumulative depth: whatever the step, the table's total falls.
TEST(TabelasPontos, ChuvaNoPassoGuardaOTotal)
{
    struct Caso {
        const char* nome;
        std::vector<float> x, y;
        float dt;
        std::vector<float> valores;
    };
    const std::vector<float> x{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, y{0, 2, 6, 10, 6, 2, 0};
    // Each depth spreads evenly over the time since the previous point: at dt 0.05 the 2 at 0.1
    // gives 1 and 1; at dt 0.2 the rows are 2 + 6, 10 + 6 and 2 + 0. In the irregular case the 10
    // at 0.3 splits into 5 and 5, the 1 at 0.35 falls in the row at 0.4, and the 3 spread over the
    // 0.25 h to 0.6 puts 0.6 there (1.6 in all) and 1.2 in each of the next two rows.
    const Caso casos[] = {
        {"dt 0.05", x, y, 0.05f, {1, 1, 3, 3, 5, 5, 3, 3, 1, 1, 0, 0}},
        {"dt 0.2", x, y, 0.2f, {8, 16, 2}},
        {"irregular", {0, 0.1f, 0.3f, 0.35f, 0.6f}, {0, 2, 10, 1, 3}, 0.1f, {2, 5, 5, 1.6f, 1.2f, 1.2f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TipoTabelaPreparada t = PreparaTabelaPontos(c.x, c.y, TabelaChuva, c.dt);
        ASSERT_EQ(c.valores.size(), t.Y.size());
        for (std::size_t j = 0; j < t.Y.size(); ++j) EXPECT_TRUE(Perto(c.valores[j], t.Y[j], 1e-5, 1e-5)) << j;
        EXPECT_TRUE(Perto(Soma(c.y), Soma(t.Y), 1e-6));
    }
}

TEST(TabelasPontos, Curvas)
{
    using F = FalhaTabelaPontos;
    EXPECT_EQ(F::CurvaNaoCrescente, PreparaTabelaPontos(std::vector<float>{700, 701, 701}, std::vector<float>{0, 50, 90},
                                                        TabelaCotaVolumeInLine, 1).Falha);
    // A repeated level or a repeated discharge fails alike: both columns must rise strictly.
    EXPECT_EQ(F::CurvaNaoCrescente, PreparaTabelaPontos(std::vector<float>{100, 101, 102}, std::vector<float>{0, 0, 5},
                                                        TabelaCotaDescargaInLine, 1).Falha);
    // A sill table is checked but not resampled: its points come back as given in X and Y.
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
    // An unknown name and a blank one both end Concluido, with no rows loaded and no message, so a
    // missing series is not a failure.
    EXPECT_EQ(D::Concluido, carrega("Precip", "  NADA ", TabelaChuva));
    EXPECT_EQ(D::Concluido, carrega("Precip", "   ", TabelaChuva));
    EXPECT_EQ(0, ResultadosBacias[r1].NumPassosChuva);
    EXPECT_EQ(0, CalculoParado);
    // Spaces around the name are dropped: " BOA " finds BOA.
    EXPECT_EQ(D::Concluido, carrega("Precip", " BOA ", TabelaChuva));
    ASSERT_EQ(3, ResultadosBacias[r1].NumPassosChuva);
    // ChuvaTotal[2] holds 10, the prepared row at time 2, which puts the row at j·dt at index j.
    EXPECT_EQ(10.0f, ResultadosBacias[r1].ChuvaTotal[2]);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());

    // RUIM has 3 at time 0 and CV repeats level 701: each load fails and adds one message, and the
    // level-volume count stays 0.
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
    // The value at time 0 is written with three decimals, 3 as 3.000, and the rain message names
    // the reach's basin, R1.
    EXPECT_EQ("Na bacia R1 o valor de precipitação no instante zero deve ser zero, mas é igual a 3.000 mm. Para "
              "efetuar os cálculos é necessário corrigir.",
              r[0].texto);
    EXPECT_EQ(static_cast<int>(Msg::ChuvaInicialNaoZero), r[0].id);
    EXPECT_EQ(Icone::Informacao, r[0].icone);
    EXPECT_EQ("Drox 2002", r[0].titulo);
    EXPECT_EQ("Os valores da tabela Cota x Volume do Reservatório In Line no nó Foz não são estritamente crescentes. "
              "Para efetuar os cálculos é necessário corrigir.",
              r[1].texto);
    // The damaged-row message ends with the series database's path and is shown as critical under
    // its own title.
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
    // Imported-flow and sill messages name the node and rain messages the basin; 12.5 is written
    // as 12.500 m³/s.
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
