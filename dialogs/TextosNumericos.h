#pragma once
// Singles to and from the texts of the editor's cells and pair files: the
// general form a single is written in, and the strict reading of a cell with
// the description of what went wrong.

#include <optional>
#include <string>
#include <string_view>

// The shortest general form with at most 7 significant digits, the exponent
// form ("1E-06", "1,234568E+07") when the exponent is below -4 or at least 7,
// `decimal` as decimal symbol. With `zeroInicial` false a number below 1 in
// magnitude has no 0 before the decimal symbol (",5", "-,25"). 0 and -0 are "0".
std::string FormaGeralSingle(float valor, std::string_view decimal, bool zeroInicial = true);

// A cell's text as a single: the strict parser with `decimal`, then the
// range of a single. On failure `descricao` is the conversion error's
// description: "Tipos incompatíveis" (empty or not a number) or "Estouro".
std::optional<float> LeSingle(std::string_view texto, std::string_view decimal, std::string& descricao);

// A cell's numeric value for the chart: its single, or 0 for an empty cell
// or a text that is not one.
float ValorNoGrafico(std::string_view texto, std::string_view decimal);

// " na linha 3, coluna 2": where a conversion failed.
std::string NaCelula(int linha, int coluna);
