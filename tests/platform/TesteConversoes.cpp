/*
 * Tests conversion of a double to 16- and 32-bit integers by rounding half to even, floor and
 * truncation, and to single precision. Each conversion gives an optional that is empty for NaN,
 * infinity or a result outside the target range.
 */
#include "platform/Conversoes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Conversoes, ArredondaMeioParaPar)
{
    struct Caso { double valor; int esperado; };
    const Caso casos[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {32767.4, 32767}, {-32768.4, -32768},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(ArredondaInt16(c.valor).has_value()) << c.valor;
        EXPECT_EQ(*ArredondaInt16(c.valor), c.esperado) << c.valor;
        EXPECT_EQ(*ArredondaInt32(c.valor), c.esperado) << c.valor;
    }
}

TEST(Conversoes, PisoETruncamento)
{
    EXPECT_EQ(*PisoInt16(-1.2), -2);
    EXPECT_EQ(*TruncaInt16(-1.2), -1);
    EXPECT_EQ(*PisoInt32(7.99), 7);
    EXPECT_EQ(*TruncaInt32(-7.99), -7);
}

TEST(Conversoes, ForaDoIntervaloNaoConverte)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ArredondaInt16(32767.5));   // rounds to 32768
    EXPECT_FALSE(ArredondaInt16(-32768.6));
    EXPECT_FALSE(ArredondaInt16(nan));
    EXPECT_FALSE(ArredondaInt32(3e9));
    EXPECT_FALSE(PisoInt16(-32768.1));
    EXPECT_TRUE(TruncaInt16(-32768.9));      // truncates to -32768
    EXPECT_FALSE(TruncaInt32(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ParaSingle(1e39));
    EXPECT_FALSE(ParaSingle(nan));
    EXPECT_EQ(*ParaSingle(0.1), 0.1f);
}
