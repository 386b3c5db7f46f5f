#pragma once
// A real read from a text written in the C format (a point before the
// decimals), as DXF files and the C library under "C" write them, whatever
// the process's locale: std::from_chars never looks at it (strtod, std::stod
// and sscanf do). Leading spaces and a "+" are passed over, as strtod does;
// what follows the number is left alone. Nothing when no number starts there.

#include <charconv>
#include <optional>
#include <string_view>

inline std::optional<double> LeRealEmC(std::string_view texto)
{
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    double valor = 0;
    if (std::from_chars(texto.data(), texto.data() + texto.size(), valor).ec != std::errc()) return std::nullopt;
    return valor;
}
