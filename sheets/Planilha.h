#pragma once
// The sheet grid's contents without a widget: column headers and widths,
// cell texts, colours, locks and check boxes, the frozen columns and the red
// rule under a row. Every sheet fills the one grid `PlanTrechoNo`; the view
// of sheets/gui shows it and sends edits back to the sheet's validator.
//
// Rows 1..Linhas() and columns 1..Colunas() hold the cells; row 0 is the
// header row (a column's header text, lines joined by QuebraLinha).

#include <cstdint>
#include <string>
#include <vector>

// Colours as 0xRRGGBB.
inline constexpr uint32_t CorBranca = 0xFFFFFF;
inline constexpr uint32_t CorPreta = 0x000000;
inline constexpr uint32_t CorAmareloClaro = 0xFFFFE0;  // locked and copied columns
inline constexpr uint32_t CorCianoClaro = 0xE0FFFF;    // cells the chosen source or kind does not use
inline constexpr uint32_t CorVerdeClaro = 0xE0FFE0;    // off-line columns of a node that is not one
inline constexpr uint32_t CorPrata = 0xC0C0C0;         // check-box columns
inline constexpr uint32_t CorAzul = 0x0000FF;
inline constexpr uint32_t CorVermelha = 0xFF0000;
inline constexpr uint32_t CorVerde = 0x008000;
inline constexpr uint32_t CorMagenta = 0xFF00FF;

// Width of the screen that the sheets' base column widths are given for, twips.
inline constexpr int LarguraTelaBaseTwips = 9600;
// Narrowest the stretched last column becomes on a narrow grid, twips.
inline constexpr int LarguraMinimaUltimaColuna = 300;

struct TipoCelula {
    std::string Texto;           // a check box holds "1" ticked or "0"
    uint32_t Fundo = CorBranca;  // background
    uint32_t Cor = CorPreta;     // text colour
    bool Travada = false;        // locked against editing
    bool Caixa = false;          // check-box cell
    bool Esquerda = false;       // aligned left; centred otherwise
};

struct TipoColuna {
    std::string Cabecalho;    // lines joined by QuebraLinha
    int LarguraBase = 0;      // twips on a screen 9,600 twips wide
    int Largura = 0;          // twips, scaled and stretched
    bool Nomes = false;       // holds names, texts even when they read as numbers
};

class TipoPlanilha {
public:
    // Empties the grid: no columns, no rows, no code.
    void Limpa();
    // `colunas` columns of `linhas` rows each, every cell a white unlocked
    // text cell; the column settings are cleared.
    void Redimensiona(int colunas, int linhas);

    int Colunas() const { return static_cast<int>(colunas_.size()); }
    int Linhas() const { return linhas_; }
    bool Contem(int coluna, int linha) const
    {
        return coluna >= 1 && coluna <= Colunas() && linha >= 1 && linha <= linhas_;
    }

    // A data cell; throws std::out_of_range outside 1..Colunas() × 1..Linhas().
    TipoCelula& Celula(int coluna, int linha);
    const TipoCelula& Celula(int coluna, int linha) const;
    // The text at (coluna, linha): the header's at row 0; empty outside the grid.
    std::string Texto(int coluna, int linha) const;

    TipoColuna& Coluna(int coluna);
    const TipoColuna& Coluna(int coluna) const;

    // Every cell of the column from row 1 down.
    void TravaColuna(int coluna, uint32_t fundo);
    void PintaColuna(int coluna, uint32_t corTexto);
    void ColunaDeCaixas(int coluna, uint32_t fundo);
    // Every cell centred.
    void CentraTudo();

    // The red rule under a row (1..Linhas()).
    bool BordaInferior(int linha) const { return linha >= 1 && linha <= linhas_ && bordas_[linha - 1]; }
    void DefineBordaInferior(int linha, bool ligada);

    int ColunasCongeladas = 0;   // leading columns kept in view
    std::string Codigo;          // the sheet's code: "BC", "BR", "BP", "NC", "NR", "RT"; empty when none

private:
    std::vector<TipoColuna> colunas_;
    int linhas_ = 0;
    std::vector<TipoCelula> celulas_;  // row by row, Colunas() per row
    std::vector<uint8_t> bordas_;      // per row
};

// The one sheet grid.
inline TipoPlanilha PlanTrechoNo;

// Writes one cell: its text, aligned left in column 1 and centred elsewhere;
// row 0 writes the column's header. Nothing outside the grid.
void EscreveCelula(TipoPlanilha& grade, int coluna, int linha, std::string texto);
// The same, centred in every column: what the validators write back.
void EscreveCelulaCentrada(TipoPlanilha& grade, int coluna, int linha, std::string texto);

// Column widths from the base widths: each scaled by the screen's width in
// twips over 9,600 (a single-precision factor), then the last column changed
// so that 255 plus the sum of (width + 15), rounded at every step, equals the
// grid's width; never narrower than 300 twips.
void AjustaLargurasColunas(TipoPlanilha& grade, int larguraTelaTwips, int larguraGradeTwips);
