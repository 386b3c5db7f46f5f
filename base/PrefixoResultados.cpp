/*
 * Checks and formats the prefix of results file names: PrefixoValido rejects characters barred
 * from file names, and AlinhaPrefixo fits it to LarguraPrefixoResultados characters.
 */
#include "base/PrefixoResultados.h"

#include "base/GlobaisApp.h"

bool PrefixoValido(std::string_view prefixo)
{
    for (const char c : prefixo) {
        // Unsigned, so UTF-8 bytes (128 and up) pass.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) return false;
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) return false;
    }
    return true;
}

std::string AlinhaPrefixo(std::string_view prefixo)
{
    std::string saida;
    int caracteres = 0;
    for (std::size_t i = 0; i < prefixo.size() && caracteres < LarguraPrefixoResultados;) {
        // One UTF-8 character: its lead byte and the continuation bytes after it.
        std::size_t fim = i + 1;
        while (fim < prefixo.size() && (static_cast<unsigned char>(prefixo[fim]) & 0xC0) == 0x80) ++fim;
        saida.append(prefixo.substr(i, fim - i));
        ++caracteres;
        i = fim;
    }
    // caracteres never passes the width, so the blank count is never negative.
    saida.append(static_cast<std::size_t>(LarguraPrefixoResultados - caracteres), ' ');
    return saida;
}
