#pragma once
// The export of the sheet on show without the writer of workbooks: the file
// name the save dialog's answer gives, the worksheet's name, and the sheet
// as an HTML table.

#include "sheets/Planilha.h"

#include <optional>
#include <string>
#include <string_view>

enum class FormatoExportacao { Excel = 1, Html = 2 };

// The name chosen, cut before its first ".XLS" and then before its first
// ".HTML" (case ignored, in the last component only), with the extension of
// the format: ".xlsx" or ".html".
std::string NomeArquivoExportacao(const std::string& escolhido, FormatoExportacao formato);

// The tab's caption as a worksheet name: the characters a workbook refuses
// ([ ] : * ? / \) become "_", no apostrophe at either end, at most 31
// characters, "Planilha" when nothing is left.
std::string NomeDaAbaExcel(const std::string& titulo);

// A cell's text as the number it shows: an optional "-", digits without a
// leading 0, and the decimal symbol with digits; `Casas` decimals. Nothing
// for any other text ("-----", names, grouped or exponent forms).
struct NumeroDaCelula {
    double Valor = 0;
    int Casas = 0;
};
std::optional<NumeroDaCelula> NumeroDoTexto(std::string_view texto, std::string_view decimal);

// Whether the sheet on show is the one the grid holds: the export and the
// preview have nothing to work on while the plan is on show.
bool PlanilhaEmExibicao();

// The sheet as one HTML document: the header row and every cell, each text
// escaped, header lines as line breaks.
std::string HtmlDaPlanilha(const TipoPlanilha& grade, const std::string& titulo);
