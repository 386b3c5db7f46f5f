/*
 * Packs integers and floats into little-endian byte strings and reads them back. Every conversion
 * goes through BytesLE or LeBytesLE, and floats pass through std::bit_cast, so reading what was
 * written gives the same bits.
 */
#include "base/EmpacotaNumeros.h"
#include "base/Mensagens.h"

#include "platform/Dialogos.h"

#include <bit>

namespace {

std::string BytesLE(uint32_t bits, int largura)
{
    std::string saida(static_cast<std::size_t>(largura), '\0');
    // Byte i takes bits 8i to 8i+7: MKI(-2) is 0xFFFE, written as 0xFE then 0xFF.
    for (int i = 0; i < largura; ++i) saida[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFFu);
    return saida;
}

std::optional<uint32_t> LeBytesLE(std::string_view bytes, std::size_t largura)
{
    if (bytes.size() != largura) {
        Mostra(Msg::ChamadaIlegal);
        return std::nullopt;
    }
    uint32_t bits = 0;
    // Each char goes through unsigned char first, so byte 0xFF adds 255 and never a sign-extended
    // value.
    for (std::size_t i = 0; i < largura; ++i) bits |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return bits;
}

} // namespace

std::string MKI(int16_t valor) { return BytesLE(static_cast<uint16_t>(valor), 2); }
std::string MKL(int32_t valor) { return BytesLE(static_cast<uint32_t>(valor), 4); }
std::string MKS(float valor) { return BytesLE(std::bit_cast<uint32_t>(valor), 4); }

std::optional<int16_t> CVI(std::string_view bytes)
{
    const auto bits = LeBytesLE(bytes, 2);
    if (!bits) return std::nullopt;
    // Passing through uint16_t lets the top bit become the sign: the bytes FE FF read back as -2.
    return static_cast<int16_t>(static_cast<uint16_t>(*bits));
}

std::optional<int32_t> CVL(std::string_view bytes)
{
    const auto bits = LeBytesLE(bytes, 4);
    if (!bits) return std::nullopt;
    return static_cast<int32_t>(*bits);
}

std::optional<float> CVS(std::string_view bytes)
{
    const auto bits = LeBytesLE(bytes, 4);
    if (!bits) return std::nullopt;
    return std::bit_cast<float>(*bits);
}
