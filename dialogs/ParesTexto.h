#pragma once
// Text files of x-y pairs: one pair a line, x and y separated by the locale's
// list separator, numbers in the locale's decimal symbol; read with CR LF, LF
// or CR line ends, written with CR LF. The import fills the editor's sheet
// only once the whole file was read.

#include "dialogs/PlanilhaPares.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Pairs a file may hold: the most rows the editor's sheet takes.
inline constexpr int MaximoParesImportados = PlanilhaPares::LimiteMaximo;

enum class FalhaPares {
    Nenhuma,
    Separador,  // a line without the list separator (a blank line among the data too;
                // blank lines at the end are no data)
    Numero,     // a field that is not a number, beyond a single's range, or holding the separator
    Excesso,    // more pairs than MaximoParesImportados
    Agrupamento,  // a number written with the thousands separator ("1.500" where "." groups)
};

struct LeituraPares {
    std::vector<float> X;  // pair i at [i - 1]
    std::vector<float> Y;
    FalhaPares Falha = FalhaPares::Nenhuma;
    int Linha = 0;         // line of the failure, 1-based
};

// The symbols a file of pairs is read with: the list separator, the
// decimal symbol and the thousands separator of the locale.
struct ConvencaoPares {
    std::string_view Lista;
    std::string_view Decimal;
    std::string_view Milhar;
};

// Reads the pairs from a stream, one line at a time, stopping at the first
// bad line or at the pair beyond MaximoParesImportados, so that memory stays
// small whatever the stream holds. Each line splits at its first list
// separator; both sides go through the strict parser (blanks around them
// allowed); a value below 0.00001 in magnitude becomes 0. Every line needs
// the separator, a blank one among the data too; blank lines at the end are
// no data (an editor leaves one after the last line). A number written with
// the thousands separator is refused: "1.500" might be 1.5 or 1500. An empty
// stream gives no pairs and no failure.
LeituraPares LeParesDeFluxo(std::istream& entrada, const ConvencaoPares& convencao);
LeituraPares LeParesDeTexto(std::string_view texto, const ConvencaoPares& convencao);

// One exported line: x, a blank, the separator, y, a blank, CR LF; each
// number with a blank or "-" in front and no 0 before the decimal symbol:
// (1.5, -2) with ";" and "," is " 1,5 ;-2 \r\n".
std::string LinhaDePar(float x, float y, std::string_view separador, std::string_view decimal);

// The table name an imported file gives: its file name before the first
// ".", cut or blank-padded to 8 characters.
std::string NomeTabelaDoArquivo(const std::string& caminho);

// The sheet's maximum row count after importing n pairs: whole blocks of
// 128 rows with room to spare, at most PlanilhaPares::LimiteMaximo.
int MaximoAposImportacao(int n);

// Reads the file into `planilha` (cleared first, maximum set, pair k in row
// k) and into XTabela and YTabela; returns the pairs read. A file that cannot
// be read or holds a bad line shows its message and returns 0 with the sheet
// untouched; so does an empty file, with a message of its own (clearing the
// sheet for a file that brings nothing would lose what was typed there).
// The hourglass is on while the file is read and the sheet filled, off
// before any message.
int16_t ImportaDadosTXT(const std::string& caminho, PlanilhaPares& planilha);

// Writes rows 1 to `contagem` of the sheet to the file through a temporary
// file, so that a failure leaves any previous file as it was. A cell that is
// not a number or a failed write shows its message and returns false. The
// hourglass is on while the pairs are written, off before any message.
bool ExportaDadosTXT(const std::string& caminho, const PlanilhaPares& planilha, int contagem);
