/*
 * Converts between UTF-8 text and single-byte code page 1252 through the lookups of
 * CodigoPagina1252. It also builds and trims the blank-padded fixed-width fields of the stored
 * files. Each byte read becomes one character, and each decoded character or malformed sequence
 * written becomes one byte, so a field's width is counted in 1252 bytes.
 */
#include "platform/Win1252.h"

#include "comum/CodigoPagina1252.h"

#include <cstdint>

namespace {

void AcrescentaUtf8(std::string& saida, char32_t c)
{
    // Writes only the one- to three-byte forms, which is enough for characters below U+10000. For
    // example, U+00E9 gives 0xC0|(0xE9>>6) = C3, then 0x80|(0xE9&0x3F) = A9.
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

} // namespace

std::string ParaWin1252(std::string_view utf8)
{
    std::string saida;
    saida.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A malformed sequence is a character the code page lacks.
        char32_t c = 0;
        const int b = CodigoPagina1252::LePontoUtf8(utf8, i, c) ? CodigoPagina1252::ByteDoPonto(c) : -1;
        // One byte is appended per character whatever its UTF-8 length, so the two UTF-8 bytes of
        // "é" become one byte.
        saida += static_cast<char>(b < 0 ? '?' : b);
    }
    return saida;
}

std::string DeWin1252(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size());
    for (const char ch : bytes) AcrescentaUtf8(saida, CodigoPagina1252::PontoDoByte(static_cast<unsigned char>(ch)));
    return saida;
}

std::string TextoFixo(std::string_view utf8, std::size_t largura)
{
    std::string bytes = ParaWin1252(utf8);
    // The cut or padding happens after conversion, so the width counts 1252 bytes: "ab" at width 4
    // gives "ab  ", and "é" takes one byte of the width.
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
