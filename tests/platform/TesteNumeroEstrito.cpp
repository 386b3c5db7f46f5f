#include "platform/NumeroEstrito.h"

#include <gtest/gtest.h>

#include <optional>

TEST(NumeroEstrito, AceitaPontoVirgulaESimboloDoLocale)
{
    struct Caso { const char* texto; const char* decimal; double esperado; };
    const Caso casos[] = {
        {"12.5", ".", 12.5},   {"12,5", ".", 12.5},   {"12,5", ",", 12.5},   {"12.5", ",", 12.5},
        {"-0.25", ".", -0.25}, {"+3", ".", 3.0},      {"  7 ", ".", 7.0},    {".5", ".", 0.5},
        {"5.", ".", 5.0},      {"1E3", ".", 1000.0},  {"2,5e-2", ",", 0.025}, {"0", ".", 0.0},
        {"1\xd9\xab" "5", "\xd9\xab", 1.5},  // a locale whose decimal symbol is not ASCII
    };
    for (const auto& c : casos) {
        const auto v = LeNumeroEstrito(c.texto, c.decimal);
        ASSERT_TRUE(v.has_value()) << c.texto;
        EXPECT_DOUBLE_EQ(*v, c.esperado) << c.texto;
    }
}

TEST(NumeroEstrito, RecusaTextoQueNaoEhNumero)
{
    const char* ruins[] = {"", "   ", "-", ".", "1.000,5", "1,000.5", "1 000", "12a", "abc", "nan", "NaN",
                           "inf", "-Infinity", "1e", "1e+", "1e999", "0x10", "--1", "1.2.3", "1'000"};
    for (const char* t : ruins) EXPECT_FALSE(LeNumeroEstrito(t, ".").has_value()) << t;
}

// A number in the locale's grouped form is read as the locale reads it,
// under the Brazilian symbols ("," decimal, "." grouping) and C's ("."
// decimal, "," grouping); any other text as the strict parser reads it; a
// grouping gone wrong, or a grouped number with anything but a decimal part
// after it, is refused.
TEST(NumeroEstrito, AgrupadoLidoComoOLocaleLe)
{
    struct Caso { const char* texto; const char* decimal; const char* milhar; std::optional<double> esperado; };
    const std::optional<double> recusado;
    const Caso casos[] = {
        {"5.000", ",", ".", 5000.0},         {"5.000,5", ",", ".", 5000.5},   {"1.234.567", ",", ".", 1234567.0},
        {" -8.848 ", ",", ".", -8848.0},     {"+12.345,", ",", ".", 12345.0}, {"999.999,25", ",", ".", 999999.25},
        {"5,000", ".", ",", 5000.0},         {"5,000.5", ".", ",", 5000.5},   {"1,234,567", ".", ",", 1234567.0},
        // Not grouped: as typed.
        {"5,5", ",", ".", 5.5},              {"12.5", ",", ".", 12.5},        {"12.3456", ",", ".", 12.3456},
        {"0.500", ",", ".", 0.5},            {"1234.5", ",", ".", 1234.5},    {"5000", ",", ".", 5000.0},
        {"2,5", ".", ",", 2.5},              {"5.000", ".", ",", 5.0},        {"1e3", ",", ".", 1000.0},
        // Grouping gone wrong, or ambiguous.
        {"1.234.5", ",", ".", recusado},     {"1.23.456", ",", ".", recusado}, {"5.000e3", ",", ".", recusado},
        {"5.000,5e2", ",", ".", recusado},   {"5.000.", ",", ".", recusado},   {"5,000.5", ",", ".", recusado},
        {"1.234,5,6", ",", ".", recusado},   {"1,234,5", ".", ",", recusado},  {"5,000e3", ".", ",", recusado},
        {"5.000abc", ",", ".", recusado},    {"abc", ",", ".", recusado},      {"", ",", ".", recusado},
        // Grouping symbols that are not ASCII: a narrow no-break space.
        {"1\xe2\x80\xaf" "234,5", ",", "\xe2\x80\xaf", 1234.5},
        // No grouping symbol, or one equal to the decimal: the strict parser.
        {"5.000", ",", "", 5.0},             {"5,000", ",", ",", 5.0},
    };
    for (const Caso& c : casos) {
        const std::optional<double> v = LeNumeroAgrupado(c.texto, c.decimal, c.milhar);
        EXPECT_EQ(v.has_value(), c.esperado.has_value()) << c.texto << " " << c.decimal << c.milhar;
        if (v && c.esperado) {
            EXPECT_DOUBLE_EQ(*v, *c.esperado) << c.texto << " " << c.decimal << c.milhar;
        }
    }
}
