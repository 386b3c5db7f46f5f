/*
 * Turns bytes into text of three decimal digits each, with padding, and back again: byte 7 gives
 * "007", and "065007" decodes to "A" followed by byte 7.
 */
#include "base/CodificacaoDecimal.h"

#include "base/Formatacao.h"

std::string CodificaBytesDecimal(std::string_view bytes)
{
    std::string saida;
    saida.reserve(bytes.size() * 3);
    for (const char c : bytes) saida += FormataComPreenchimento(static_cast<unsigned char>(c), "000");
    return saida;
}

std::optional<std::string> DecodificaBytesDecimal(std::string_view digitos)
{
    std::string saida;
    // A trailing group of one or two digits is ignored: "0650" gives one byte.
    for (std::size_t i = 0; i + 3 <= digitos.size(); i += 3) {
        int codigo = 0;
        for (std::size_t k = i; k < i + 3; ++k) {
            if (digitos[k] < '0' || digitos[k] > '9') return std::nullopt;
            codigo = codigo * 10 + (digitos[k] - '0');
        }
        // A group such as "256" or "999" has no byte value, and the whole decode fails.
        if (codigo > 255) return std::nullopt;
        saida += static_cast<char>(codigo);
    }
    return saida;
}
