#pragma once
// The two-column sheet of the point-table editor as text cells: column 1
// holds x, column 2 y, one pair a row from row 1, up to a maximum row count.
// Block commands and the clipboard's text (cells separated by tabs, rows by
// CR LF) work on it; the window only shows it. A cell filled from a number
// (a row read, a file imported) keeps that number beside its text: while the
// cell shows the text it was given, it stands for the number, not for what
// its seven digits would read back as. A pasted text goes through the paste
// filter of numeric cells (FiltraTextoColado) with the locale's symbols: a
// number in the locale's grouped form is kept without its grouping ("5.000"
// under pt_BR is kept as "5000"), and a text the locale's reading refuses is
// refused by LeCelula while the cell shows it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The locale's decimal and grouping symbols a paste is read with.
struct SimbolosNumero {
    std::string Decimal;
    std::string Milhar;
};

// A rectangle of cells, rows and columns 1-based and inclusive.
struct BlocoPlanilha {
    int Linha1 = 1;
    int Coluna1 = 1;
    int Linha2 = 1;
    int Coluna2 = 1;
    int Linhas() const { return Linha2 - Linha1 + 1; }
    int Colunas() const { return Coluna2 - Coluna1 + 1; }
};

class PlanilhaPares {
public:
    static constexpr int Colunas = 2;
    static constexpr int MaximoInicial = 1000;  // rows when the window opens
    static constexpr int LimiteMaximo = 10000;  // the most rows "nº máx. dados" allows

    PlanilhaPares();

    int MaximoLinhas() const { return static_cast<int>(celulas_.size()); }
    // Rows beyond the new maximum are dropped with their cells.
    void DefineMaximoLinhas(int linhas);

    // Text of a cell; empty outside the sheet.
    const std::string& Texto(int linha, int coluna) const;
    // Writes a cell inside the sheet; a cell outside it is left alone.
    void DefineTexto(int linha, int coluna, std::string texto);
    // Writes a cell with the number its text shows.
    void DefineValor(int linha, int coluna, float valor, std::string texto);
    // The number the cell was given, while it shows the text it was given
    // with (also when that text came back by a paste or by typing).
    std::optional<float> ValorGuardado(int linha, int coluna) const;
    // The cell holds something other than blanks.
    bool TemDado(int linha, int coluna) const;

    // The last row with something in either column; 0 for an empty sheet.
    int UltimaLinhaComDados() const;

    // Clears the texts of a block's cells; -1 for a row or column bound
    // stands for all of them. A cell keeps the number it was given, for when
    // its text comes back (pasted or typed over the cleared cell).
    void LimpaBloco(int linha, int coluna, int ultimaLinha, int ultimaColuna);
    // Empties every cell, numbers included: the sheet takes another table.
    void LimpaTudo();

    // Inserts `quantas` empty rows before row `linha`, growing the maximum up
    // to LimiteMaximo so that no data falls off the end; false (and nothing
    // changed) when even that is not enough.
    bool InsereLinhas(int linha, int quantas);
    // Deletes `quantas` rows from row `linha`; the rows below move up.
    void DeletaLinhas(int linha, int quantas);

    // The block's cells as clipboard text.
    std::string TextoDoBloco(const BlocoPlanilha& bloco) const;
    // The three pastes write each cell's text through the paste filter with
    // the locale's symbols.
    // Clipboard text laid into the block from its first cell; what falls
    // outside the block is dropped.
    void ColaNoBloco(const BlocoPlanilha& bloco, std::string_view texto, const SimbolosNumero& simbolos);
    // The whole text written into every cell of the block.
    void PreencheBloco(const BlocoPlanilha& bloco, std::string_view texto, const SimbolosNumero& simbolos);
    // Clipboard text laid out from one cell; columns beyond the sheet are
    // dropped and the maximum grows up to LimiteMaximo for rows below it;
    // false (and nothing changed) when the text needs more rows than that.
    bool ColaNaCelula(int linha, int coluna, std::string_view texto, const SimbolosNumero& simbolos);
    // The cell shows a pasted text that the locale's reading refused.
    bool RecusadaNaColagem(int linha, int coluna) const;

private:
    struct Celula {
        std::string texto;
        std::optional<float> valor;                // the number the cell was given
        std::string textoDoValor;                  // the text it was given with
        std::optional<std::string> textoRecusado;  // a pasted text the locale's reading refused
    };
    bool Dentro(int linha, int coluna) const;
    void Cola(int linha, int coluna, std::string_view texto, const SimbolosNumero& simbolos);
    Celula& Em(int linha, int coluna);
    std::vector<std::vector<Celula>> celulas_;  // row i at [i - 1], column c at [c - 1]
};

// A cell as a single: the number it holds while it shows the text it was
// given, nothing while it shows a pasted text the locale's reading refused,
// otherwise its text read strictly with `decimal` (LeSingle; on failure
// `descricao` says why).
std::optional<float> LeCelula(const PlanilhaPares& planilha, int linha, int coluna, std::string_view decimal,
                              std::string& descricao);
// The same for the chart: 0 for an empty cell or a text that is not a number.
float ValorNoGrafico(const PlanilhaPares& planilha, int linha, int coluna, std::string_view decimal);

// Clipboard text as rows of cells: rows end at CR LF, LF or CR (a final line
// break adds no row), cells are separated by tabs.
std::vector<std::vector<std::string>> CelulasDoTexto(std::string_view texto);
