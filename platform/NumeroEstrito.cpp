/*
 * Rewrites typed numbers into a plain ASCII form ("-", digits, ".", "e") and hands that to
 * std::from_chars, so the result never depends on the process locale. LeNumeroEstrito accepts a
 * single decimal mark: ".", "," or the locale's own symbol. LeNumeroAgrupado strips grouping
 * symbols from a correctly grouped number, then passes the cleaned text to LeNumeroEstrito with
 * "." as the decimal mark.
 */
#include "platform/NumeroEstrito.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

std::string_view SemBrancosEmVolta(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

} // namespace

std::optional<double> LeNumeroEstrito(std::string_view texto, std::string_view decimalLocale)
{
    // Only spaces and tabs are trimmed. A leading '+' is dropped rather than copied because
    // from_chars does not accept it.
    texto = SemBrancosEmVolta(texto);
    std::string limpo;
    std::size_t i = 0;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) {
        if (texto[i] == '-') limpo += '-';
        ++i;
    }
    int digitos = 0;
    bool temDecimal = false;
    while (i < texto.size()) {
        const char c = texto[i];
        if (EhDigito(c)) {
            limpo += c;
            ++digitos;
            ++i;
        } else if (!temDecimal && (c == '.' || c == ',')) {
            limpo += '.';
            temDecimal = true;
            ++i;
        } else if (!temDecimal && !decimalLocale.empty() && decimalLocale != "." && decimalLocale != "," &&
                   texto.substr(i, decimalLocale.size()) == decimalLocale) {
            limpo += '.';
            temDecimal = true;
            i += decimalLocale.size();
        } else {
            break;
        }
    }
    // A lone sign or mark such as "-." has no digits and is refused, while ".5" and "5." each have
    // one digit and pass.
    if (digitos == 0) return std::nullopt;
    if (i < texto.size() && (texto[i] == 'e' || texto[i] == 'E')) {
        limpo += 'e';
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) limpo += texto[i++];
        int expDigitos = 0;
        while (i < texto.size() && EhDigito(texto[i])) {
            limpo += texto[i++];
            ++expDigitos;
        }
        // An 'e' without digits, as in "1e" or "1e+", refuses the text instead of reading it as 1.
        if (expDigitos == 0) return std::nullopt;
    }
    // Anything left over refuses the whole text, such as a second mark in "1.2.3" or a trailing
    // letter.
    if (i != texto.size()) return std::nullopt;

    double valor = 0.0;
    const auto [fim, erro] = std::from_chars(limpo.data(), limpo.data() + limpo.size(), valor);
    // A magnitude beyond double, such as "1e400", gives an error from from_chars and so gives
    // nothing.
    if (erro != std::errc() || fim != limpo.data() + limpo.size()) return std::nullopt;
    if (!std::isfinite(valor)) return std::nullopt;
    return valor;
}

std::optional<double> LeNumeroAgrupado(std::string_view texto, std::string_view decimalLocale,
                                       std::string_view milharLocale)
{
    if (milharLocale.empty() || milharLocale == decimalLocale) return LeNumeroEstrito(texto, decimalLocale);
    const std::string_view t = SemBrancosEmVolta(texto);
    std::size_t i = 0;
    std::string limpo;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') limpo += '-';
        ++i;
    }
    const std::size_t inicio = i;
    while (i < t.size() && EhDigito(t[i])) ++i;
    const std::size_t primeiros = i - inicio;
    // Whether a group (the symbol and exactly 3 digits) starts at p.
    const auto grupoEm = [&](std::size_t p) {
        if (t.substr(p, milharLocale.size()) != milharLocale) return false;
        std::size_t n = 0;
        while (p + milharLocale.size() + n < t.size() && EhDigito(t[p + milharLocale.size() + n])) ++n;
        return n == 3;
    };
    // Not in the grouped form at all ("12.5", "0.500"): as it is typed.
    if (primeiros < 1 || primeiros > 3 || t[inicio] == '0' || !grupoEm(i)) return LeNumeroEstrito(texto, decimalLocale);
    limpo += t.substr(inicio, primeiros);
    // Tracing "1.234.567,5": the groups "234" and "567" are appended, leaving limpo as "1234567"
    // and i at the ",".
    while (grupoEm(i)) {
        i += milharLocale.size();
        limpo += t.substr(i, 3);
        i += 3;
    }
    // A grouping symbol past the groups is a grouping gone wrong.
    if (t.substr(i, milharLocale.size()) == milharLocale) return std::nullopt;
    if (i < t.size()) {
        // Only the decimal symbol may follow the groups, so "5.000e3" stops here. The loop below
        // also refuses an exponent after the decimal part.
        if (decimalLocale.empty() || t.substr(i, decimalLocale.size()) != decimalLocale) return std::nullopt;
        i += decimalLocale.size();
        limpo += '.';
        for (; i < t.size(); ++i) {
            if (!EhDigito(t[i])) return std::nullopt;
            limpo += t[i];
        }
    }
    // limpo now uses "." as its decimal mark, so the same digit and finiteness checks apply. An
    // empty fraction such as "1.234," becomes "1234." and still parses.
    return LeNumeroEstrito(limpo, ".");
}
