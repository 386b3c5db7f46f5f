#pragma once
// The sheet as an Excel workbook (.xlsx) of one worksheet: the header row
// and every cell as text, with the cells' colours, the red rules and the
// frozen columns.

#include <string>

class TipoPlanilha;

// Writes the workbook to a temporary file beside `caminho` and renames it
// there only when complete; a failure leaves any file at `caminho` as it
// was. False on failure.
bool EscreveXlsx(const TipoPlanilha& grade, const std::string& nomeAba, const std::string& caminho);
