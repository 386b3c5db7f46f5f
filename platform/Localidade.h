#pragma once
// The system locale's symbols, all from QLocale::system() (never mixed with
// the C library's localeconv()). Empty symbols fall back to the C locale's.

#include <string>

struct SimbolosLocale {
    std::string decimal;    // decimal symbol
    std::string milhar;     // digit-grouping symbol
    std::string monetario;  // monetary decimal symbol (Qt has none of its own: the decimal symbol)
    std::string lista;      // list separator: ";" where the decimal symbol is ",", else ","
};

SimbolosLocale LeSimbolosLocale();
