// The editor chart's rounding, axis scaling, the scale dialog's boxes and the
// chart layer's bound on grid lines.

#include "dialogs/EscalaGrafico.h"
#include "dialogs/ConteudoGrafico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// ArredondaParaBaixo always lands below its input, and small results keep one leading digit: 37
// gives 30, 999 gives 900, 12000 gives 10000. Fractions keep two significant digits less one unit
// in the last, so 0.5 gives 0.49 and 0.123 gives 0.12. Zero gives -1, and negatives move further
// from zero, so -12 gives -30.
TEST(EscalaGrafico, ArredondaParaBaixoGuardaOPrimeiroDigito)
{
    struct Caso {
        float menor;
        float esperado;
    };
    // Single inputs, double arithmetic, single result.
    const Caso casos[] = {
        {0, -1},     {1, 0},         {2, 1},         {3, 2},          {5, 4},          {7.3f, 7},
        {10, 0},     {12, 10},       {30, 20},       {37, 30},        {100, 0},        {150, 100},
        {999, 900},  {1000, 900},    {9999, 9000},   {10000, 0},      {12000, 10000},  {0.5f, 0.49f},
        {0.25f, 0.24f}, {0.123f, 0.12f}, {0.7f, 0.69f}, {0.1f, 0.1f},  {0.01f, 0.0099f}, {-0.25f, -0.26f},
        {-0.5f, -0.51f}, {-1, -2},    {-5, -6},       {-12, -30},      {-37, -50},
    };
    // The double result is narrowed to float before comparing, because expectations such as 0.49f
    // equal only the narrowed value and not the double 0.49.
    for (const Caso& c : casos)
        EXPECT_EQ(c.esperado, static_cast<float>(ArredondaParaBaixo(c.menor))) << "menor y " << c.menor;
}

TEST(EscalaGrafico, ArredondaParaCimaEParteFracionaria)
{
    // ArredondaParaCima is a true ceiling: integers stay as they are, and -3.2 rises to -3.
    EXPECT_EQ(4, ArredondaParaCima(3.2f));
    EXPECT_EQ(3, ArredondaParaCima(3));
    EXPECT_EQ(-3, ArredondaParaCima(-3.2f));
    EXPECT_EQ(0, ArredondaParaCima(0));
    // Beyond a 32-bit integer: still the ceiling, never an overflow.
    EXPECT_EQ(2500000000.0, ArredondaParaCima(2.5e9f));
    // ParteFracionaria keeps the input's sign, so -2.5 gives -0.5 rather than 0.5.
    EXPECT_EQ(-0.5, ParteFracionaria(-2.5));
    EXPECT_EQ(0.25, ParteFracionaria(3.25));
}

TEST(EscalaGrafico, EixosAutomaticosEDigitados)
{
    // Each row gives the automatic flags, the typed limits, the points, and the expected minimum,
    // maximum and step for each axis.
    struct Caso {
        const char* nome;
        bool autoX, autoY;
        float xmin, xmax, ymin, ymax;  // typed limits when the axis is not automatic
        std::vector<float> x, y;
        EixoGrafico eixoX, eixoY;
    };
    // In the first row Y runs from -1 to 8, and its step is (8 - -1) / 10 = 0.9. Every row's step
    // is a tenth of its span, except the 0-to-10 fallback, which uses 0.5. Automatic X starts at 0
    // even when all the data is negative.
    const Caso casos[] = {
        {"y de 0 a 7,3", true, true, 0, 0, 0, 0, {0, 1, 2}, {0, 7.3f, 2}, {0, 2, 0.2f}, {-1, 8, 0.9f}},
        {"x de 0 a 10", true, true, 0, 0, 0, 0, {0, 5, 10}, {1, 2, 3}, {0, 10, 1}, {0, 3, 0.3f}},
        {"x todos 0", true, true, 0, 0, 0, 0, {0, 0}, {1, 2}, {0, 10, 0.5f}, {0, 2, 0.2f}},
        {"y negativos", true, true, 0, 0, 0, 0, {1, 2}, {-5, -2}, {0, 2, 0.2f}, {-6, 0, 0.6f}},
        {"y grandes", true, true, 0, 0, 0, 0, {1, 2}, {12000, 15000}, {0, 2, 0.2f}, {9000, 15000, 600}},
        {"y maximo abaixo do minimo", true, false, 0, 0, 5, 3, {1, 2}, {1, 2}, {0, 2, 0.2f}, {0, 10, 0.5f}},
        {"x digitado", false, true, 700, 710, 0, 0, {701, 705}, {0, 50}, {700, 710, 1}, {-1, 50, 5.1f}},
        {"x sempre de 0 com dados negativos", true, true, 0, 0, 0, 0, {-4, -2}, {1, 2}, {0, 10, 0.5f}, {0, 2, 0.2f}},
        // Limits never given (a new or imported table): the axes span the points.
        {"sem limites", false, false, 0, 0, 0, 0, {700, 701.5f, 703}, {0, 12500, 1.5e7f}, {700, 703, 0.3f},
         {0, 1.5e7f, 1.5e6f}},
        {"sem limites, um valor so", false, false, 0, 0, 0, 0, {0, 0}, {2.5f, 2.5f}, {0, 10, 0.5f}, {2, 3, 0.1f}},
    };
    for (const Caso& c : casos) {
        // A single loop checks every row, so the trace names the failing case.
        SCOPED_TRACE(c.nome);
        TipoTabelaPontos t;
        // The records store the automatic flags as -1 for on and 0 for off.
        t.EscalaAutoX = c.autoX ? -1 : 0;
        t.EscalaAutoY = c.autoY ? -1 : 0;
        t.Xmin = c.xmin;
        t.Xmax = c.xmax;
        t.Ymin = c.ymin;
        t.Ymax = c.ymax;
        const EixosGrafico e = AjustaEixosGrafico(t, c.x, c.y);
        EXPECT_EQ(c.eixoX.Minimo, e.X.Minimo);
        EXPECT_EQ(c.eixoX.Maximo, e.X.Maximo);
        // Steps come from a division and may differ in the last bit, so they get a float tolerance
        // while the limits are compared exactly.
        EXPECT_FLOAT_EQ(c.eixoX.Passo, e.X.Passo);
        EXPECT_EQ(c.eixoY.Minimo, e.Y.Minimo);
        EXPECT_EQ(c.eixoY.Maximo, e.Y.Maximo);
        EXPECT_FLOAT_EQ(c.eixoY.Passo, e.Y.Passo);
        // Division counts of 0 are stored as 10.
        EXPECT_EQ(10, t.Xgrid);
        EXPECT_EQ(10, t.Ygrid);
    }
}

// A typed Y range with its maximum below its minimum is not rewritten in the record, and neither
// is a negative division count. Only the returned axis falls back, to 0 to 10 in steps of 0.5.
TEST(EscalaGrafico, LimitesQueNaoCrescemFicamNoRegistro)
{
    TipoTabelaPontos t;
    t.Ymin = 5;
    t.Ymax = 3;
    t.Ygrid = -4;
    // The single point serves as both X and Y.
    const float x[] = {1};
    const EixosGrafico e = AjustaEixosGrafico(t, x, x);
    EXPECT_EQ(5, t.Ymin);
    EXPECT_EQ(3, t.Ymax);
    EXPECT_EQ(-4, t.Ygrid);
    EXPECT_EQ(0, e.Y.Minimo);
    EXPECT_EQ(10, e.Y.Maximo);
    EXPECT_EQ(0.5f, e.Y.Passo);
}

// MarcasDoEixo bounds the grid lines of an axis. A step that would give more than 101 marks falls
// back to 11 marks over the range, as does a step that is zero, negative, infinite or NaN. A
// non-finite limit resets the range to 0 to 10.
TEST(EscalaGrafico, MarcasDoEixoNuncaSaoDemais)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        const char* nome;
        double minimo, maximo, passo;
        MarcasEixo esperado;
    };
    // Expectations are first mark, last mark and count. With -1 to 8 and a step of 0.9 there are
    // 10 intervals, so 11 marks. When the maximum is not above the minimum, it becomes minimum +
    // 1: with 5 and 3 and a step of 0.5 that gives 2 intervals and 3 marks. A step of 50 over 0 to
    // 1 leaves just the two ends.
    const Caso casos[] = {
        {"passo que divide", -1, 8, 0.9, {-1, 8, 11}},
        {"cem intervalos", 0, 100, 1, {0, 100, 101}},
        {"trinta mil marcas", 0, 30000, 1, {0, 30000, 11}},
        {"passo minusculo", 0, 10, 0.0001, {0, 10, 11}},
        {"passo zero", 0, 10, 0, {0, 10, 11}},
        {"passo negativo", 0, 10, -2.5, {0, 10, 11}},
        {"passo infinito", 0, 10, inf, {0, 10, 11}},
        {"passo NaN", 0, 10, nan, {0, 10, 11}},
        {"maximo igual ao minimo", 5, 5, 1, {5, 6, 2}},
        {"maximo abaixo do minimo", 5, 3, 0.5, {5, 6, 3}},
        {"limite infinito", -inf, 3, 1, {0, 10, 11}},
        {"limite NaN", 0, nan, 1, {0, 10, 11}},
        {"passo maior que a faixa", 0, 1, 50, {0, 1, 2}},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.esperado, MarcasDoEixo(c.minimo, c.maximo, c.passo)) << c.nome;
}

// Limits of ±2e30 show as "0" in the boxes, and 12.5 is written with the given "," separator.
TEST(EscalaGrafico, DialogoDeEscala)
{
    TipoTabelaPontos t;
    t.Xmin = 2e30f;
    t.Xmax = 12.5f;
    t.Xgrid = 5;
    t.Ymin = -1;
    t.Ymax = -2e30f;
    t.Ygrid = 10;
    t.EscalaAutoY = -1;
    const TextosEscala caixas = PreencheDialogoEscala(t, ",");
    EXPECT_EQ((std::array<std::string, 3>{"0", "12,5", "5"}), caixas.EixoX);
    EXPECT_EQ((std::array<std::string, 3>{"-1", "0", "10"}), caixas.EixoY);
    EXPECT_FALSE(caixas.AutoX);
    EXPECT_TRUE(caixas.AutoY);

    // Either separator parses: "2.5" and "3,5" are both accepted with "," given. Division counts
    // round half to even, so 2.5 gives 2 and 3.5 gives 4. True flags are stored as -1 and false as
    // 0.
    TextosEscala digitado{{"1", "9", "2.5"}, {"0", "100", "3,5"}, true, false};
    // An empty result means the boxes were applied. Asserting here stops the field checks from
    // running against a record that was never written.
    ASSERT_FALSE(AplicaEscalaDigitada(digitado, t, ","));
    EXPECT_EQ(1, t.Xmin);
    EXPECT_EQ(9, t.Xmax);
    EXPECT_EQ(2, t.Xgrid);  // halves to even
    EXPECT_EQ(4, t.Ygrid);
    EXPECT_EQ(-1, t.EscalaAutoX);
    EXPECT_EQ(0, t.EscalaAutoY);

    // A bad box changes nothing, not even the boxes before it.
    struct Caso {
        TextosEscala caixas;
        const char* descricao;
    };
    // Text that is not a number, or is empty, gives "Tipos incompatíveis". A division count of
    // 40000, or 1e39, which is beyond float range, gives "Estouro".
    const Caso ruins[] = {
        {{{"3", "4", "5"}, {"abc", "100", "10"}, false, true}, "Tipos incompatíveis"},
        {{{"3", "4", "5"}, {"1", "", "10"}, false, true}, "Tipos incompatíveis"},
        {{{"3", "4", "40000"}, {"1", "2", "10"}, false, true}, "Estouro"},
        {{{"1e39", "4", "5"}, {"1", "2", "10"}, false, true}, "Estouro"},
    };
    for (const Caso& c : ruins) {
        const TipoTabelaPontos antes = t;
        // value_or turns an acceptance into a text that matches no description, so a bad row that
        // is accepted fails visibly.
        EXPECT_EQ(c.descricao, AplicaEscalaDigitada(c.caixas, t, ".").value_or("aceito"));
        EXPECT_EQ(antes.Xmin, t.Xmin);
        EXPECT_EQ(antes.Xgrid, t.Xgrid);
        EXPECT_EQ(antes.EscalaAutoX, t.EscalaAutoX);
        EXPECT_EQ(antes.EscalaAutoY, t.EscalaAutoY);
    }
}

} // namespace
