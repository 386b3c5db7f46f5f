#pragma once
// Windows-1252 and UTF-8: the one table of the code page and the one rule for
// reading UTF-8, shared by the program and the computation library (which
// includes nothing of the program). Plain C++, header only.

#include <array>
#include <cstddef>
#include <string_view>

namespace CodigoPagina1252 {

// Code points of bytes 0x80..0x9F. Bytes the code page leaves undefined keep
// their C1 code point, as Windows converts them, so they round-trip.
inline constexpr std::array<char32_t, 32> kFaixa80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of a byte.
inline char32_t PontoDoByte(unsigned char b) { return b >= 0x80 && b <= 0x9F ? kFaixa80[b - 0x80] : b; }

// The byte of a character, or -1 when the code page lacks it.
inline int ByteDoPonto(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (std::size_t i = 0; i < kFaixa80.size(); ++i)
        if (kFaixa80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// One UTF-8 character at `i`, advancing `i` past the bytes it used (at least
// one). False for a malformed sequence: a stray or missing continuation byte,
// an overlong form ("C0 80" is no NUL), a surrogate or a value past U+10FFFF.
inline bool LePontoUtf8(std::string_view s, std::size_t& i, char32_t& c)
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
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return false;  // left for the next character
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c >= minimo && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace CodigoPagina1252
