/*
 * Builds field texts and comparison keys in Windows-1252 bytes, where each character is one byte,
 * so case mapping and blank trimming work byte by byte.
 */
#include "base/TextosRede.h"

#include "platform/Win1252.h"

std::string TextoCampo(std::string_view utf8, std::size_t largura)
{
    return DeWin1252(TextoFixo(utf8, largura));
}

std::string MaiusculasWin1252(std::string_view bytes)
{
    std::string saida(bytes);
    for (char& ch : saida) {
        const auto b = static_cast<unsigned char>(ch);
        // Example: 0xE9 becomes 0xC9; bytes outside the listed ranges, digits and punctuation
        // included, pass unchanged.
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
            ch = static_cast<char>(b - 0x20);
        else if (b == 0x9A || b == 0x9C || b == 0x9E)   // š œ ž
            ch = static_cast<char>(b - 0x10);
        else if (b == 0xFF)                             // ÿ
            ch = static_cast<char>(0x9F);
    }
    return saida;
}

std::string ChaveNome(std::string_view utf8)
{
    const std::string bytes = ParaWin1252(utf8);
    std::size_t ini = 0, fim = bytes.size();
    while (ini < fim && bytes[ini] == ' ') ++ini;
    while (fim > ini && bytes[fim - 1] == ' ') --fim;
    return MaiusculasWin1252(std::string_view(bytes).substr(ini, fim - ini));
}
