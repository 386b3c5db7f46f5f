#include "platform/NumeroEstrito.h"

#include <gtest/gtest.h>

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
