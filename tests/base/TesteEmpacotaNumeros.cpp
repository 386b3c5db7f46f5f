/*
 * Checks the byte packers. MKI packs a 16-bit integer into 2 bytes and MKL packs a 32-bit integer
 * into 4 bytes, low byte first. MKS packs a float into 4 bytes. CVI, CVL and CVS read the bytes
 * back and return a value that is tested for truth and then dereferenced. A string of the wrong
 * length gives no value and raises an "Illegal Function Call" dialog with an Ok button.
 */
#include "base/EmpacotaNumeros.h"

#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Casting each code to char keeps codes above 127 as the same byte, and a code of 0 is appended as
// a real byte inside the string, not taken as its end.
std::string Bytes(std::initializer_list<int> codigos)
{
    std::string s;
    for (int c : codigos) s += static_cast<char>(c);
    return s;
}

TEST(EmpacotaNumeros, InteirosEmBytesLittleEndianEDeVolta)
{
    // curto picks the 2-byte MKI/CVI pair and the rest go through MKL/CVL; -32768 cast to int16_t
    // packs as low byte 0 then high byte 128.
    struct Caso { int32_t valor; std::string bytes; bool curto; };
    const std::vector<Caso> casos = {
        {1, Bytes({1, 0}), true},
        {-1, Bytes({255, 255}), true},
        {-32768, Bytes({0, 128}), true},
        {0x1234, Bytes({0x34, 0x12}), true},
        {256, Bytes({0, 1, 0, 0}), false},
        {-2, Bytes({254, 255, 255, 255}), false},
        {INT32_MIN, Bytes({0, 0, 0, 128}), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        if (c.curto) {
            EXPECT_EQ(MKI(static_cast<int16_t>(c.valor)), c.bytes);
            EXPECT_EQ(CVI(c.bytes), static_cast<int16_t>(c.valor));
        } else {
            EXPECT_EQ(MKL(c.valor), c.bytes);
            EXPECT_EQ(CVL(c.bytes), c.valor);
        }
    }
}

TEST(EmpacotaNumeros, SingleBitABit)
{
    EXPECT_EQ(MKS(1.0f), Bytes({0, 0, 128, 63}));
    EXPECT_EQ(MKS(100.0f), Bytes({0, 0, 200, 66}));
    EXPECT_EQ(CVS(Bytes({0, 0, 22, 68})), 600.0f);
    // NaN payloads and the sign of zero survive the round trip.
    for (const uint32_t bits : {0x7FC00001u, 0x80000000u, 0x7F800000u, 0x00000001u}) {
        const auto volta = CVS(MKS(std::bit_cast<float>(bits)));
        ASSERT_TRUE(volta);
        EXPECT_EQ(std::bit_cast<uint32_t>(*volta), bits);
    }
}

TEST(EmpacotaNumeros, ListaEmpacotadaPorConcatenacao)
{
    // Fixed-width packs concatenate into a list: each item takes 2 bytes, so the second item, 7,
    // sits at offset 2 with length 2.
    const std::string lista = MKI(3) + MKI(7) + MKI(12);
    ASSERT_EQ(lista.size(), 6u);
    EXPECT_EQ(CVI(lista.substr(2, 2)), 7);
    // Byte 0 and bytes above 127 are kept as they are.
    const std::string comZero = MKL(0x00FF0080);
    EXPECT_EQ(comZero, Bytes({0x80, 0, 0xFF, 0}));
    EXPECT_EQ(CVL(comZero), 0x00FF0080);
}

TEST(EmpacotaNumeros, ComprimentoErradoNaoDaValorEAvisa)
{
    // Captures the dialogs instead of showing them, so each of the six bad calls below must leave
    // exactly one record.
    DialogosRoteiroInstalado dialogos;
    EXPECT_FALSE(CVI(""));
    EXPECT_FALSE(CVI(Bytes({1})));
    EXPECT_FALSE(CVI(Bytes({1, 2, 3})));
    EXPECT_FALSE(CVS(Bytes({1, 2, 3})));
    EXPECT_FALSE(CVS(Bytes({1, 2, 3, 4, 5})));
    EXPECT_FALSE(CVL(Bytes({1, 2})));
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 6u);
    for (const RegistroDialogo& r : dialogos.roteiro.Registros()) {
        EXPECT_EQ(r.texto, "Illegal Function Call");
        EXPECT_EQ(r.botoes, Botoes::Ok);
        EXPECT_EQ(r.titulo, "");  // the application title "Drox2002"
    }
}

} // namespace
