#pragma once
// The locale's separators for the program, and the two start-up checks that
// refuse a locale whose symbols would make numbers ambiguous.

#include "platform/Localidade.h"

#include <optional>
#include <string>

// The system locale's symbols, one each (read anew on every call).
std::string LeSeparadorLista();
std::string LeSeparadorDecimal();
std::string LeSeparadorMilhar();
std::string LeSeparadorDecimalMoeda();

// The start-up checks on a set of symbols: the fatal message when the
// monetary decimal symbol differs from the decimal symbol ("... coincidentes.")
// or when the decimal and grouping symbols are equal ("... diferentes.");
// nothing when the symbols are consistent.
std::optional<std::string> VerificaSimbolosLocale(const SimbolosLocale& simbolos);

// Fills `SeparadorLista`, `SeparadorDecimal` and `SeparadorMilhar` from the
// system locale and runs the checks; on failure shows the message (critical
// icon, the application title) and returns false: the caller ends the program.
bool AplicaSeparadoresLocale();
