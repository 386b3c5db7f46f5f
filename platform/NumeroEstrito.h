#pragma once
// The one parser for numbers typed by the user or read from text files.
// Accepts an optional sign, digits, one decimal symbol (the locale's, "." or
// ","), and an optional exponent; blanks around the number are ignored.
// Refuses empty text, grouping symbols, NaN, infinity and trailing garbage.

#include <optional>
#include <string_view>

// `decimalLocale` is the locale's decimal symbol (UTF-8, usually "." or ",").
std::optional<double> LeNumeroEstrito(std::string_view texto, std::string_view decimalLocale = ".");

// A number written as the locale writes numbers for people, read as the
// locale reads it: 1 to 3 digits (not starting with 0), then groups of the
// grouping symbol `milharLocale` and exactly 3 digits, then optionally the
// locale's decimal symbol and digits ("5.000" is 5000 and "1.234,5" is
// 1234.5 where "." groups and "," is decimal). A text that is not in that
// form is read by LeNumeroEstrito. Refused, never read another way: a
// grouping that goes wrong after its first group ("1.234.5") and a grouped
// number followed by anything but a decimal part ("5.000e3"). Without a
// grouping symbol, or with one equal to the decimal symbol, the same as
// LeNumeroEstrito.
std::optional<double> LeNumeroAgrupado(std::string_view texto, std::string_view decimalLocale,
                                       std::string_view milharLocale);
