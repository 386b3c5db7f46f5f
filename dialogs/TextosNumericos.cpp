/*
 * Converts single-precision values to and from cell text. FormaGeralSingle writes them with
 * std::to_chars in general form and then swaps in the caller's decimal symbol. LeSingle reads
 * strictly through LeNumeroEstrito, narrows with ParaSingle and reports which step failed.
 * ValorNoGrafico and NaCelula are small helpers built on these.
 */
#include "dialogs/TextosNumericos.h"

#include "platform/Conversoes.h"
#include "platform/NumeroEstrito.h"

#include <charconv>

std::string FormaGeralSingle(float valor, std::string_view decimal, bool zeroInicial)
{
    // −0.0f compares equal to 0, so both give "0".
    if (valor == 0.0f) return "0";
    char buffer[32];
    const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, 7);
    if (erro != std::errc()) return "0";
    std::string texto;
    for (const char* c = buffer; c != fim; ++c) {
        // The decimal symbol may be several characters long, and it replaces the single '.'.
        if (*c == '.') texto += decimal;
        else if (*c == 'e') texto += 'E';
        else texto += *c;
    }
    if (!zeroInicial) {
        const std::size_t zero = texto[0] == '-' ? 1 : 0;
        // Only the 0 right before the decimal symbol goes: "-0,25" becomes "-,25", and numbers of
        // 1 or more are untouched.
        if (texto.compare(zero, 1 + decimal.size(), "0" + std::string(decimal)) == 0) texto.erase(zero, 1);
    }
    return texto;
}

std::optional<float> LeSingle(std::string_view texto, std::string_view decimal, std::string& descricao)
{
    const std::optional<double> valor = LeNumeroEstrito(texto, decimal);
    if (!valor) {
        descricao = "Tipos incompatíveis";
        return std::nullopt;
    }
    const std::optional<float> single = ParaSingle(*valor);
    // The text parsed but lies outside the range of a single. On success, descricao is left as it
    // was.
    if (!single) descricao = "Estouro";
    return single;
}

float ValorNoGrafico(std::string_view texto, std::string_view decimal)
{
    std::string descricao;
    return LeSingle(texto, decimal, descricao).value_or(0.0f);
}

std::string NaCelula(int linha, int coluna)
{
    return " na linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna);
}
