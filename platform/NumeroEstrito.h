#pragma once
// The one parser for numbers typed by the user or read from text files.
// Accepts an optional sign, digits, one decimal symbol (the locale's, "." or
// ","), and an optional exponent; blanks around the number are ignored.
// Refuses empty text, grouping symbols, NaN, infinity and trailing garbage.

#include <optional>
#include <string_view>

// `decimalLocale` is the locale's decimal symbol (UTF-8, usually "." or ",").
std::optional<double> LeNumeroEstrito(std::string_view texto, std::string_view decimalLocale = ".");
