// The node dialog's result sheets and charts, from hand-made results.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "dialogs/ResultadosNo.h"
#include "tests/model/RedeNasTabelas.h"

#include <gtest/gtest.h>

namespace {

// TabelaUm is indexed from 1 here: the first value goes to s[1], the last to s[size].
TabelaUm<float> Serie(std::initializer_list<float> v)
{
    TabelaUm<float> s;
    s.Redimensiona(static_cast<int>(v.size()));
    int i = 1;
    for (const float x : v) s[i++] = x;
    return s;
}

class ResultadosDoNo : public ::testing::Test {
protected:
    // R1 N1->N3 and R2 N2->N3 arrive at N3; R3 leaves it for N4.
    void SetUp() override
    {
        CriaRede(4, {{1, 3}, {2, 3}, {3, 4}});
        ResultadosBacias.Limpa();
        ResultadosBacias.Redimensiona(3);
        for (int b = 1; b <= 2; ++b) {
            TipoResultadoBacia& r = ResultadosBacias[b];
            r.ChuvaTotal = Serie({1.0f, 2.0f * b, 0.5f});
            r.ChuvaExcedente = Serie({0.0f, 1.0f * b, 0.25f});
            r.NumPassosChuva = 3;
            r.HidrogramaAmortecido = Serie({0.1f, 0.2f});
            r.NumPassosAmortecido = 2;
            r.HidrogramaBacia = Serie({1, 2, 3, 4});
            r.NumPassosBacia = 4;
            r.HidrogramaEfluente = Serie({0.0004f, 0.0006f, 1.0f, 2.0f, 3.0f});
            r.NumPassosEfluente = 5;
        }
        TipoResultadoBacia& sai = ResultadosBacias[3];
        sai.HidrogramaImportado = Serie({0.5f, 0.5f});
        sai.NumPassosImportado = 2;
        sai.HidrogramaAfluente = Serie({0, 1, 2, 3, 4, 5});
        sai.NumPassosAfluente = 6;
        sai.HidrogramaEfluente = Serie({1, 2});
        sai.NumPassosEfluente = 2;
        // Element 0 of each level vector is never shown on the sheet; the values start at element
        // 1.
        sai.NivelReservIn = {99, 100, 101, 102.5f, 104, 105, 105};
        sai.NivelReservOff = {1, 1, 1, 1, 1, 1, 1};
        sai.NivelRio = {2, 2, 2, 2, 2, 2, 2};
        // A nonzero value marks results as loaded; with 0 the tabs are disabled even for node 3.
        ResultadosCarregados = -1;
        // Headers join the reach name and the quantity with this break, as in "R1\nQamort (m³/s)".
        QuebraLinha = "\n";
    }
    void TearDown() override
    {
        ResultadosBacias.Limpa();
        ResultadosCarregados = 0;
    }
};

TEST_F(ResultadosDoNo, ColunasDaPlanilhaDeVazao)
{
    struct Caso {
        int16_t no;
        int16_t tipo;
        bool qimp;
        std::vector<std::string> cabecalhos;
    } casos[] = {
        {3, NoPassagem, false,
         {"Tempo\n(h)", "R1\nQamort (m³/s)", "R1\nQbacia (m³/s)", "R2\nQamort (m³/s)", "R2\nQbacia (m³/s)",
          "Qtotal afluente (m³/s)"}},
        {3, NoPassagem, true,
         {"Tempo\n(h)", "R1\nQamort (m³/s)", "R1\nQbacia (m³/s)", "R2\nQamort (m³/s)", "R2\nQbacia (m³/s)",
          "Qimport (m³/s)", "Qtotal afluente (m³/s)"}},
        {3, NoReservatorioInLine, false,
         {"Tempo\n(h)", "R1\nQamort (m³/s)", "R1\nQbacia (m³/s)", "R2\nQamort (m³/s)", "R2\nQbacia (m³/s)",
          "Qtotal afluente (m³/s)", "Qefluente (m³/s)", "Nível d'água (m)"}},
        {3, NoReservatorioOffLine, true,
         {"Tempo\n(h)", "R1\nQamort (m³/s)", "R1\nQbacia (m³/s)", "R2\nQamort (m³/s)", "R2\nQbacia (m³/s)",
          "Qimport (m³/s)", "Qtotal afluente (m³/s)", "Qefluente (m³/s)", "Nível Reserv (m)", "Nível Rio (m)"}},
        // No leaving reach: no Qimport, no level columns, record 0 never read.
        {4, NoReservatorioOffLine, true, {"Tempo\n(h)", "R3\nQamort (m³/s)", "R3\nQbacia (m³/s)", "Qtotal afluente (m³/s)"}},
    };
    // Columns run time, then Qamort and Qbacia for each arriving reach, Qimport when asked,
    // Qtotal, and for reservoirs Qefluente and one or two level columns; for node 3 the level
    // column count is expected to equal the type constant.
    for (const Caso& c : casos) {
        const ResultadosNo r = MontaResultadosNo(c.no, c.tipo, c.qimp, 0.25f);
        ASSERT_TRUE(r.TemVazao) << c.no;
        EXPECT_EQ(r.Vazao.Cabecalhos, c.cabecalhos) << c.tipo;
        EXPECT_EQ(r.Vazao.ColunasNivel, c.no == 4 ? 0 : c.tipo) << c.tipo;
    }
}

TEST_F(ResultadosDoNo, NoSemBaciasChegandoDesabilitaAbas)
{
    // Node 1 only has a reach leaving it, so there is nothing to show.
    EXPECT_FALSE(MontaResultadosNo(1, NoPassagem, false, 1).AbasHabilitadas);  // a reach leaves, none arrives
    ResultadosCarregados = 0;
    EXPECT_FALSE(MontaResultadosNo(3, NoPassagem, false, 1).AbasHabilitadas);
}

TEST_F(ResultadosDoNo, ValoresLinhasETotal)
{
    NoAtual.TipoDoNo = NoReservatorioInLine;
    const ResultadosNo r = MontaResultadosNo(3, NoReservatorioInLine, true, 0.25f);
    EXPECT_EQ(NumBaciasChegam, 2);
    EXPECT_EQ(r.QualSai, 3);
    EXPECT_EQ(r.MaxIdatpr, 3);
    EXPECT_EQ(r.MaxIdatvz, 6);  // raised to the reservoir's inflow count
    const auto& p = r.Precipitacao;
    EXPECT_EQ(p.Colunas(), 5);
    // The time column is step times row number: 0.25, 0.5, 0.75.
    EXPECT_EQ(p.Valores[0], (std::vector<double>{0.25, 0.5, 0.75}));
    // Column 3 is R2's total rain, 1, 2×2 and 0.5.
    EXPECT_EQ(p.Valores[3], (std::vector<double>{1.0, 4.0, 0.5}));
    const auto& v = r.Vazao;
    // Short series leave 0 below their data.
    EXPECT_EQ(v.Valores[1], (std::vector<double>{0.1, 0.2, 0, 0, 0, 0}));
    // Qtotal: summed in double, rounded once (0.0004 + 0.0004 + 0.5 and
    // 0.0006 + 0.0006 + 0.5).
    EXPECT_EQ(v.Valores[6], (std::vector<double>{0.501, 0.501, 2, 4, 6, 0}));
    EXPECT_EQ(v.Valores[8], (std::vector<double>{100, 101, 102.5, 104, 105, 105}));  // levels from element 1
}

TEST_F(ResultadosDoNo, ResultadosMaisCurtosQueAsContagens)
{
    // Counts larger than their series do not add rows: the sheet still has 6 rows, taken from what
    // the data holds.
    ResultadosBacias[1].NumPassosEfluente = 50;  // the series holds 5
    ResultadosBacias[3].NumPassosAfluente = 40;
    // With only elements 0 to 2 left, the level column holds 100 and 101 and then zeros.
    ResultadosBacias[3].NivelReservIn.resize(3);  // 0..2
    const ResultadosNo r = MontaResultadosNo(3, NoReservatorioInLine, false, 1);
    EXPECT_EQ(r.MaxIdatvz, 6);
    EXPECT_EQ(r.Vazao.Valores.back(), (std::vector<double>{100, 101, 0, 0, 0, 0}));
    // Records 2 and 3 are gone, so R2's columns read as zeros and are not read past the table's
    // end.
    ResultadosBacias.Redimensiona(1);  // results of a smaller network
    const ResultadosNo s = MontaResultadosNo(3, NoPassagem, false, 1);
    EXPECT_EQ(s.Vazao.Valores[3], std::vector<double>(5, 0.0));
}

TEST_F(ResultadosDoNo, TamanhosDasPlanilhas)
{
    const ResultadosNo r = MontaResultadosNo(3, NoReservatorioOffLine, true, 1);
    EXPECT_EQ(r.Vazao.Colunas(), 10);
    EXPECT_TRUE(r.Vazao.BarraHorizontal);
    EXPECT_TRUE(r.Vazao.BarraVertical);
    EXPECT_EQ(r.Vazao.Largura, 8730);
    EXPECT_EQ(r.Vazao.Altura, 1890);
    // Three rain rows fit without a vertical bar; the height is the header plus the rows at 285
    // each, and the width is the time column plus four data columns at 1260 each.
    EXPECT_FALSE(r.Precipitacao.BarraVertical);  // 3 rows of 5
    EXPECT_EQ(r.Precipitacao.Altura, 480 + 45 + 285 * 3);
    EXPECT_EQ(r.Precipitacao.Largura, 945 + 1260 * 4);
    ResultadosBacias[3].NumPassosAfluente = 4;
    const ResultadosNo s = MontaResultadosNo(3, NoPassagem, true, 1);
    // 5 rows and 7 columns.
    EXPECT_EQ(s.Vazao.Largura, 8505 + 225);
    EXPECT_EQ(s.Vazao.Altura, 1665);
    // The sheets' places on their tabs hold the tallest sheet: five rain rows;
    // four discharge rows over the sideways bar, as the full sheet above.
    EXPECT_EQ(AlturaLugarPlanilhaPrecip(), 1950);
    // The discharge place is sized for the tallest sheet, which is the full ten-column one built
    // above.
    EXPECT_EQ(AlturaLugarPlanilhaVazao(), r.Vazao.Altura);
    EXPECT_GE(AlturaLugarPlanilhaPrecip(), r.Precipitacao.Altura);
    EXPECT_GE(AlturaLugarPlanilhaVazao(), s.Vazao.Altura);
}

TEST_F(ResultadosDoNo, Legendas)
{
    struct Caso {
        const char* cabecalho;
        int cortados;
        const char* legenda;
    } casos[] = {{"R1\nPtot (mm)", 5, "R1: Ptot"},
                 {"R1\nQamort (m³/s)", 7, "R1: Qamort"},
                 {"Qtotal afluente (m³/s)", 7, "Qtotal afluente"},
                 {"Nível d'água (m)", 4, "Nível d'água"},
                 {"Nível Rio (m)", 4, "Nível Rio"}};
    // The cut count is the length in characters of the unit, e.g. 7 for " (m³/s)" and 4 for "
    // (m)"; a line break in what remains becomes ": ".
    for (const Caso& c : casos) EXPECT_EQ(LegendaDaColuna(c.cabecalho, c.cortados), c.legenda);
}

TEST_F(ResultadosDoNo, GraficoDeVazaoComNiveisNaEscalaDaVazao)
{
    const ResultadosNo r = MontaResultadosNo(3, NoReservatorioInLine, false, 0.25f);
    std::vector<std::vector<float>> niveis;
    const ConteudoGrafico g = MontaGrafResVazao(r.Vazao, 0.25f, true, niveis);
    // Xmax is 6 rows × 0.25 h = 1.5 with 10 divisions, a step of 0.15; Ymax 6 is the largest
    // Qtotal.
    EXPECT_EQ(EscalaGrafVazao.Xmax, 1.5f);
    EXPECT_EQ(EscalaGrafVazao.DivisoesX, 10);
    EXPECT_EQ(EscalaGrafVazao.Ymin, 0.0f);
    EXPECT_EQ(EscalaGrafVazao.Ymax, 6.0f);
    EXPECT_DOUBLE_EQ(g.X.Passo, 0.15);
    EXPECT_EQ(g.Y.Titulo, "Vazão (m³/s)");
    ASSERT_EQ(g.Series.size(), 7u);
    EXPECT_EQ(g.Series.back().Legenda, "Nível d'água");
    EXPECT_EQ(g.Series.back().Tipo, TipoSerieEspec::LinhaTracejada);
    // Levels 100..105 over 0..6: 102.5 at 3.
    EXPECT_FLOAT_EQ(static_cast<float>(g.Series.back().Pontos[2].second), 3.0f);
    EXPECT_DOUBLE_EQ(g.Series.back().Pontos[2].first, 0.75);
    // A rescale keeps the levels of the load.
    EscalaGrafVazao.EscalaAutoY = 0;
    EscalaGrafVazao.Ymin = 0;
    EscalaGrafVazao.Ymax = 100;
    const ConteudoGrafico h = MontaGrafResVazao(r.Vazao, 0.25f, false, niveis);
    EXPECT_FLOAT_EQ(static_cast<float>(h.Series.back().Pontos[2].second), 3.0f);
    EXPECT_EQ(h.Y.Maximo, 100);
}

TEST_F(ResultadosDoNo, NiveisIguaisVaoA0)
{
    const ResultadosNo r = MontaResultadosNo(3, NoReservatorioOffLine, false, 1);
    std::vector<std::vector<float>> niveis;
    const ConteudoGrafico g = MontaGrafResVazao(r.Vazao, 1, true, niveis);
    // Reservoir levels 1 and river levels 2: the two columns together span 1..2.
    EXPECT_EQ(g.Series[g.Series.size() - 2].Pontos[0].second, 0.0);
    EXPECT_EQ(g.Series.back().Pontos[0].second, 6.0);
    // With every level equal the range is empty, and both series become six zeros instead of a
    // division by zero.
    ResultadosBacias[3].NivelRio.assign(7, 1.0f);
    const ResultadosNo s = MontaResultadosNo(3, NoReservatorioOffLine, false, 1);
    MontaGrafResVazao(s.Vazao, 1, true, niveis);
    EXPECT_EQ(niveis, std::vector<std::vector<float>>(2, std::vector<float>(6, 0.0f)));
}

TEST_F(ResultadosDoNo, GraficoDeChuvaEmBarrasLadoALado)
{
    const ResultadosNo r = MontaResultadosNo(3, NoPassagem, false, 0.5f);
    const ConteudoGrafico g = MontaGrafResPrecip(r.Precipitacao, 0.5f);
    // Ymax 4 is R2's largest total rain; 5 divisions give the step of 0.8.
    EXPECT_EQ(EscalaGrafPrecip.Ymax, 4.0f);
    EXPECT_DOUBLE_EQ(g.Y.Passo, 0.8);
    EXPECT_EQ(g.Y.Titulo, "Precipitação (mm)");
    EXPECT_EQ(g.X.Titulo, "Tempo (h)");
    ASSERT_EQ(g.Series.size(), 4u);
    EXPECT_EQ(g.Series[1].Legenda, "R1: Pexc");
    EXPECT_EQ(g.Series[1].Tipo, TipoSerieEspec::Barras);
    // Four bar series share each 0.5 h step, so each bar is 0.5 / 4 = 0.125 wide.
    EXPECT_DOUBLE_EQ(g.Series[1].LarguraBarra, 0.125);
    EXPECT_DOUBLE_EQ(g.Series[1].Pontos[1].first, 0.5 + 0.125);  // second step, second bar
    // All-zero rain: an axis of 0 to 0 with step 0 in the record.
    for (int b = 1; b <= 2; ++b) {
        ResultadosBacias[b].ChuvaTotal = Serie({0, 0, 0});
        ResultadosBacias[b].ChuvaExcedente = Serie({0, 0, 0});
    }
    const ResultadosNo z = MontaResultadosNo(3, NoPassagem, false, 0.5f);
    const ConteudoGrafico h = MontaGrafResPrecip(z.Precipitacao, 0.5f);
    EXPECT_EQ(h.Y.Maximo, 0);
    EXPECT_EQ(h.Y.Passo, 0);
}

} // namespace
