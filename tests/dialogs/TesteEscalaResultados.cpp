// The result chart scale dialog without its window.

#include "base/GlobaisApp.h"
#include "dialogs/EscalaResultados.h"

#include <gtest/gtest.h>

namespace {

// The fixture resets the globals that the dialog reads and writes, namely the separator and both
// chart records, so no test sees another test's changes.
class EscalaResultados : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeparadorDecimal = ".";
        EscalaGrafPrecip = {};
        EscalaGrafVazao = {};
    }
};

TEST_F(EscalaResultados, TextosDeCarga)
{
    EscalaGrafVazao.Xmax = 12.5f;
    EscalaGrafVazao.EscalaAutoY = 0;
    // For the flow chart, limits are shown with three decimals, as in "12.500", and divisions as
    // whole numbers. The precipitation chart's X boxes show a plain "0".
    const TextosEscalaResul v = TextosDaEscalaResul(GraficoVazao);
    EXPECT_EQ(v.EixoX, (std::array<std::string, 3>{"0.000", "12.500", "10"}));
    EXPECT_TRUE(v.AutoX);
    EXPECT_FALSE(v.AutoY);
    const TextosEscalaResul p = TextosDaEscalaResul(GraficoPrecipitacao);
    EXPECT_EQ(p.EixoX, (std::array<std::string, 3>{"0", "0", "0"}));
    EXPECT_EQ(p.EixoY, (std::array<std::string, 3>{"0.000", "0.000", "5"}));
}

// Typed rows in; the first failure and its box out, in the dialog's order.
TEST_F(EscalaResultados, ChecagensNaOrdem)
{
    using E = std::array<std::string, 3>;
    // Each row gives a chart, typed X and Y boxes, the expected message, the box to focus and the
    // conversion error text.
    struct Caso {
        int16_t grafico;
        E x;
        E y;
        Msg mensagem;
        CaixaEscala caixa;
        const char* parte;
    } casos[] = {
        {GraficoPrecipitacao, {"0", "0", "0"}, {"0", "10", "5"}, Msg::Nenhuma, CaixaEscala::Nenhuma, ""},
        {GraficoPrecipitacao, {"x", "x", "x"}, {"5", "5", "5"}, Msg::EscalaYMinimoNaoMenor, CaixaEscala::YMinimo, ""},
        {GraficoPrecipitacao, {}, {"-1", "5", "5"}, Msg::EscalaYNegativa, CaixaEscala::YMinimo, ""},
        {GraficoPrecipitacao, {}, {"0", "5", "0"}, Msg::EscalaYSemDivisoes, CaixaEscala::YDivisoes, ""},
        {GraficoPrecipitacao, {}, {"0", "5", "0.4"}, Msg::EscalaYSemDivisoes, CaixaEscala::YDivisoes, ""},
        {GraficoPrecipitacao, {}, {"0", "5", "1"}, Msg::Nenhuma, CaixaEscala::Nenhuma, ""},
        {GraficoPrecipitacao, {}, {"0", "5", "40000"}, Msg::ConversaoInvalida, CaixaEscala::YDivisoes, "Estouro"},
        {GraficoVazao, {"-1", "5", "10"}, {"0", "5", "0"}, Msg::EscalaXNegativa, CaixaEscala::XMinimo, ""},
        {GraficoVazao, {"0", "5", "0"}, {"0", "5", "5"}, Msg::EscalaXSemDivisoes, CaixaEscala::XDivisoes, ""},
        {GraficoVazao, {"10", "10", "10"}, {"0", "5", "5"}, Msg::EscalaXMinimoNaoMenor, CaixaEscala::XMinimo, ""},
        {GraficoVazao, {"0", "", "10"}, {"5", "5", "5"}, Msg::ConversaoInvalida, CaixaEscala::XMaximo, "Tipos incompatíveis"},
        {GraficoVazao, {"0", "10", "10"}, {"0", "1e39", "5"}, Msg::ConversaoInvalida, CaixaEscala::YMaximo, "Estouro"},
    };
    for (const Caso& c : casos) {
        TextosEscalaResul t;
        // Precipitation rows with an empty first X box keep the default X texts.
        if (!c.x[0].empty() || c.grafico == GraficoVazao) t.EixoX = c.x;
        t.EixoY = c.y;
        const ValidacaoEscalaResul v = AplicaEscalaResul(c.grafico, t, ".");
        // The Y minimum and division count are streamed into the failure message to tell the rows
        // apart.
        EXPECT_EQ(v.mensagem, c.mensagem) << c.y[0] << " " << c.y[2];
        EXPECT_EQ(v.caixa, c.caixa) << c.y[0] << " " << c.y[2];
        EXPECT_EQ(v.descricao, c.parte);
    }
}

// The flow row is stored only in the flow record: AutoX false becomes 0, AutoY true becomes -1,
// "2.5" divisions round to 2, and "7,5" parses as 7.5 even with "." given. The precipitation
// record stays zero.
TEST_F(EscalaResultados, GuardaSoNoRegistroDoSeuGrafico)
{
    TextosEscalaResul t;
    t.EixoX = {"1", "20", "2.5"};
    t.EixoY = {"0", "7,5", "3"};
    t.AutoY = true;
    ASSERT_EQ(AplicaEscalaResul(GraficoVazao, t, ".").mensagem, Msg::Nenhuma);
    EXPECT_EQ(EscalaGrafVazao.EscalaAutoX, 0);
    EXPECT_EQ(EscalaGrafVazao.Xmin, 1.0f);
    EXPECT_EQ(EscalaGrafVazao.DivisoesX, 2);  // halves to even
    EXPECT_EQ(EscalaGrafVazao.EscalaAutoY, -1);
    EXPECT_EQ(EscalaGrafVazao.Ymax, 7.5f);
    EXPECT_EQ(EscalaGrafPrecip.Ymax, 0.0f);
    // A refused row leaves the record as it was.
    t.EixoY = {"5", "5", "3"};
    ASSERT_NE(AplicaEscalaResul(GraficoVazao, t, ".").mensagem, Msg::Nenhuma);
    EXPECT_EQ(EscalaGrafVazao.Ymax, 7.5f);
}

} // namespace
