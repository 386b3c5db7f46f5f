#pragma once
// The sheet's clipboard: a copied block as text, Delete, and a paste tiled
// over the selection. Every pasted or cleared cell goes the way of a typed
// edit (written, then validated), row by row, left to right.

#include <string>
#include <string_view>
#include <vector>

// A rectangular selection, corners included (1-based columns and rows).
struct TipoBloco {
    int coluna1 = 1;
    int linha1 = 1;
    int coluna2 = 1;
    int linha2 = 1;
    int Largura() const { return coluna2 - coluna1 + 1; }
    int Altura() const { return linha2 - linha1 + 1; }
};

// Clipboard text as rows of cells: lines end in CR LF, LF or CR, one
// trailing empty line is dropped, cells split at tabs. The block's width is
// the first row's cells, its height the rows.
struct TipoTextoColado {
    std::vector<std::vector<std::string>> linhas;
    int Largura() const { return linhas.empty() ? 0 : static_cast<int>(linhas.front().size()); }
    int Altura() const { return static_cast<int>(linhas.size()); }
};
TipoTextoColado LeTextoColado(std::string_view texto);

// The upper-left cells where a block of largura × altura is pasted over the
// selection: one tile across when the selection is one column wide, else as
// many as fit when its width is a multiple of the block's; rows likewise.
// Empty when the shapes do not fit.
std::vector<std::pair<int, int>> AncorasDaColagem(const TipoBloco& selecao, int largura, int altura);

// Pastes `texto` over the selection of the sheet on show: refused with its
// message when the shapes do not fit; cells beyond the sheet's edge and
// locked cells are skipped; a check box takes "1" or "0". Numbers are read
// as the locale writes them, grouping included ("5.000" is five thousand
// under pt_BR). False when refused or empty.
bool ColaNaPlanilha(const TipoBloco& selecao, std::string_view texto);
// The block's cells as text: tabs between cells, CR LF after every row.
std::string TextoDoBloco(const TipoBloco& bloco);
// Delete: every editable text cell of the block emptied through the edit path.
void ApagaBloco(const TipoBloco& bloco);
