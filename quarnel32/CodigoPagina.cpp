#include "quarnel32/CodigoPagina.h"

#include <array>
#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; the five bytes the code page leaves
// undefined keep their C1 code point, as the program reads them back.
constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ByteDoPonto(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kFaixa80.size(); ++i)
        if (kFaixa80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

// One character at `i` (advanced past it); false on a malformed sequence.
bool ProximoPonto(std::string_view s, std::size_t& i, char32_t& c)
{
    const auto b0 = static_cast<unsigned char>(s[i++]);
    int extra = 0;
    char32_t minimo = 0;
    if (b0 < 0x80) { c = b0; return true; }
    if ((b0 & 0xE0) == 0xC0) { extra = 1; c = b0 & 0x1F; minimo = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; c = b0 & 0x0F; minimo = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; c = b0 & 0x07; minimo = 0x10000; }
    else return false;
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return false;
        const auto b = static_cast<unsigned char>(s[i++]);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    return c >= minimo && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

bool Utf8ParaWin1252(std::string_view utf8, std::string& saida)
{
    saida.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        if (!ProximoPonto(utf8, i, c)) return false;
        saida += ByteDoPonto(c);
    }
    return true;
}

bool TemByteAlto(std::string_view texto)
{
    for (const char ch : texto)
        if (static_cast<unsigned char>(ch) >= 0x80) return true;
    return false;
}
