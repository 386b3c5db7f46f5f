#pragma once
// What every sheet's filler and validator shares: the rows in computation
// order, the common preparation of the grid, numbers read and written in the
// locale's form, and the names looked up in the series tables and the IDF
// folder.

#include "base/Mensagens.h"
#include "model/EdicaoElementos.h"
#include "sheets/Planilha.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One column of a sheet: header (lines joined by "\n"), base width in twips
// for a screen 9,600 twips wide, and whether it holds names (node "12" is a
// name, not a number).
struct DefinicaoColuna {
    const char* cabecalho;
    int largura;
    bool nomes = false;
};

// The reaches in the order the sheets list them: the valid entries of
// OrdemCalculo (1..NumBacias, each once) in order, then every reach not yet
// listed, by index. A network that is not a tree still lists each reach once.
std::vector<int16_t> TrechosEmOrdem();

// Without loaded results, ResultadosBacias starts afresh and the computation
// order is built again from the network; with results, the run's order stays.
void PreparaOrdemCalculo();

// Empties the grid and hides it.
void LimpaPlanilha();
// The common preparation of a fill: the columns with their headers and base
// widths, `linhas` rows of white unlocked text cells, the frozen columns.
void PreparaPlanilha(const std::vector<DefinicaoColuna>& colunas, int linhas, int congeladas);
// The end of every fill: all centred, widths fitted to the grid, the code
// set in the grid and in ComandoPlanta, the grid shown.
void ConcluiPlanilha(const char* codigo);

// A typed text as a number, by the strict parser with the locale's decimal
// symbol ("." and "," both taken); nothing for a text that is not one.
std::optional<double> LeNumeroCelula(std::string_view texto);
// The text of the cell being confirmed as a number: typed, as above; pasted
// (TextoColado), as the locale reads it, so that "5.000" from a Brazilian
// spreadsheet is five thousand, and a grouping that is not the locale's form
// is refused (LeNumeroAgrupado).
std::optional<double> LeNumeroConfirmado(std::string_view texto);
// A number in a picture mask ("0.000", "0.00", "0"), with the locale's
// decimal symbol and no grouping.
std::string FormataCelula(double valor, std::string_view mascara);

// Trimmed name of a node or a reach; empty for an index outside its table.
std::string NomeNoAparado(int16_t no);
std::string IdBaciaAparado(int16_t bacia);
// Whether the reach's end node closes a group of rows (class 3, 4 or 6).
bool FechaGrupo(int16_t bacia);
// One row per reach in the order of TrechosEmOrdem: `escreve`(row, reach),
// a bottom border where a group closes; with `guardaLinhas` the reach of each
// row goes into LinhasTrechos, which the validators read.
void EscreveLinhasDosTrechos(void (*escreve)(int linha, int16_t bacia), bool guardaLinhas);

// True when the first reach whose id is `nome` (case and surrounding blanks
// ignored) is none or `bacia` itself.
bool IdBaciaLivre(std::string_view nome, int16_t bacia);

// The names of a series table of the open database, in key order,
// without the empty names and the default row; none when the database or
// the table is missing.
std::vector<std::string> NomesDaTabelaSeries(std::string_view tabela);
// The row name of that table that `texto` names (trimmed, case ignored):
// `texto` trimmed, as typed; nothing when no row has it.
std::optional<std::string> ProcuraNomeSerie(std::string_view tabela, std::string_view texto);

// The "*.idf" files of the IDF folder whose names fit the 20-character
// field, sorted ignoring case.
std::vector<std::string> ArquivosIDFDaPasta();

// The number typed (or pasted: LeNumeroConfirmado) into an edited cell times
// `fator` (the column's unit to the stored one: km² to m² is 1,000,000), as
// a single. A text that is no number is refused with NumeroNaoReconhecido, a
// number no single holds (typed or stored) with the conversion's "Estouro";
// a cell left empty (as Delete leaves it) is refused without a word.
// Refused, the cell gets `antigo` back and nothing comes out.
std::optional<float> NumeroDigitado(int coluna, int linha, const std::string& antigo, double fator = 1);
// Tells why a typed text was refused as a number: `numero` is what the
// strict parser made of it (nothing: not a number).
void AvisaNumeroRecusado(const std::string& texto, const std::optional<double>& numero);
// Puts `antigo` back into a cell that was refused.
void RestauraCelula(int coluna, int linha, const std::string& antigo);

// Column 1 of a basin sheet, BaciaAtual loaded: the typed name (trimmed
// first when `aparado`) cut to the id's 6 characters; refused with its
// warning when blank or when another reach has that id.
void ValidaNomeDaBacia(int linha, bool aparado);

// A numeric cell of a basin sheet, BaciaAtual loaded: the typed number in
// the record's unit (times `fator`), checked by `aceita`, stored into
// BaciaAtual by `guarda` and applied; the cell then shows the stored value
// as `mostra` formats the column. A refused number shows `recusa` and puts
// back what `mostra` gave before. True when stored.
template <typename Formata, typename Aceita, typename Guarda>
bool ValidaNumeroDaBacia(int linha, int coluna, Formata mostra, Msg recusa, Aceita aceita, Guarda guarda,
                         double fator = 1)
{
    const std::string antigo = mostra();
    const std::optional<float> v = NumeroDigitado(coluna, linha, antigo, fator);
    if (!v) return false;
    if (!aceita(*v)) {
        Mostra(recusa);
        RestauraCelula(coluna, linha, antigo);
        return false;
    }
    guarda(*v);
    AplicaBaciaAtual(OrigemEdicao::Planilha);
    EscreveCelulaCentrada(PlanTrechoNo, coluna, linha, mostra());
    return true;
}
