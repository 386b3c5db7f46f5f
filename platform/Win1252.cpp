#include "platform/Win1252.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F. Bytes the code page leaves undefined keep
// their C1 code point, as Windows converts them, so they round-trip.
constexpr std::array<char32_t, 32> Faixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t PontoDoByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F) return Faixa80[b - 0x80];
    return b;
}

int ByteDoPonto(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < Faixa80.size(); ++i)
        if (Faixa80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void AcrescentaUtf8(std::string& saida, char32_t c)
{
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `i`, advancing `i`; malformed input gives U+FFFD.
char32_t ProximoPonto(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t c = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; }
    else return 0xFFFD;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xFFFD;
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c;
}

} // namespace

std::string ParaWin1252(std::string_view utf8)
{
    std::string saida;
    saida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int b = ByteDoPonto(ProximoPonto(utf8, i));
        saida += static_cast<char>(b < 0 ? '?' : b);
    }
    return saida;
}

std::string DeWin1252(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size());
    for (const char ch : bytes) AcrescentaUtf8(saida, PontoDoByte(static_cast<unsigned char>(ch)));
    return saida;
}

std::string TextoFixo(std::string_view utf8, std::size_t largura)
{
    std::string bytes = ParaWin1252(utf8);
    bytes.resize(largura, ' ');
    return bytes;
}

std::string LeTextoFixo(std::string_view bytes) { return DeWin1252(bytes); }

std::string SemBrancosFinais(std::string_view texto)
{
    std::size_t fim = texto.size();
    while (fim > 0 && (texto[fim - 1] == ' ' || texto[fim - 1] == '\0')) --fim;
    return std::string(texto.substr(0, fim));
}

std::string SemBrancos(std::string_view texto)
{
    std::size_t ini = 0;
    while (ini < texto.size() && texto[ini] == ' ') ++ini;
    return SemBrancosFinais(texto.substr(ini));
}
