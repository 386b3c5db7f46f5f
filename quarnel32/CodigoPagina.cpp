/*
 * Converts UTF-8 text to Windows-1252 bytes one code point at a time, and detects text needing
 * conversion.
 */
#include "quarnel32/CodigoPagina.h"

#include "comum/CodigoPagina1252.h"

bool Utf8ParaWin1252(std::string_view utf8, std::string& saida)
{
    saida.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        // Advances i; the first malformed sequence ends the conversion.
        if (!CodigoPagina1252::LePontoUtf8(utf8, i, c)) return false;
        const int b = CodigoPagina1252::ByteDoPonto(c);
        saida += static_cast<char>(b < 0 ? '?' : b);
    }
    return true;
}

bool TemByteAlto(std::string_view texto)
{
    for (const char ch : texto)
        if (static_cast<unsigned char>(ch) >= 0x80) return true;
    return false;
}
