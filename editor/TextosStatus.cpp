/*
 * Formats a number with two decimals and optional thousands grouping, using the program's own
 * separators.
 */
#include "editor/TextosStatus.h"

#include "base/GlobaisApp.h"

#include <cmath>
#include <cstdio>

std::string FormataAgrupado(double valor, bool agrupa)
{
    // Rounding the magnitude to whole hundredths first makes both parts come from one rounded
    // number, so 1234.567 gives 123457, printed as "1,234" and "57".
    const double centesimos = std::round(std::fabs(valor) * 100.0);
    char digitos[64];
    std::snprintf(digitos, sizeof digitos, "%.0f", std::floor(centesimos / 100.0));
    const std::string inteiro = digitos;
    std::string agrupado;
    for (std::size_t i = 0; i < inteiro.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it.
        if (agrupa && i > 0 && (inteiro.size() - i) % 3 == 0) agrupado += SeparadorMilhar;
        agrupado += inteiro[i];
    }
    char decimais[8];
    std::snprintf(decimais, sizeof decimais, "%02d", static_cast<int>(std::fmod(centesimos, 100.0)));
    // The sign is dropped when the value rounds to zero, so -0.004 gives "0.00".
    return (valor < 0 && centesimos > 0 ? "-" : "") + agrupado + SeparadorDecimal + decimais;
}
