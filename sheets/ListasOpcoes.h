#pragma once
// Pick lists of the sheets: the valid names of a table-name column, of the
// IDF file column or of the node kinds, and writing a picked name into the
// selected rows.

#include "sheets/ColagemPlanilha.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TipoListaOpcoes {
    std::string Titulo;
    std::vector<std::string> Itens;
    int AlturaTwips = 0;  // the list's height: 675 for the kinds, else 225 per item up to 2,250
};

// The list of a cell of the sheet on show; nothing for the header row and
// for the columns without one.
std::optional<TipoListaOpcoes> ListaDaCelula(int coluna, int linha);

// The list's width, and what the form adds to the list's height, twips.
inline constexpr int LarguraListaOpcoesTwips = 3525;
inline constexpr int MolduraListaOpcoesTwips = 330;

// Where the pick list's form opens for the point (x, y) of the cell, twips
// in the panel: its top 800 below the point and its list's right edge 240
// left of it; moved up by its height less 450 when it would pass the
// panel's bottom; never left of 0.
struct PosicaoListaOpcoes {
    int Esquerda = 0;
    int Topo = 0;
};
PosicaoListaOpcoes PosicionaListaOpcoes(int x, int y, int alturaListaTwips, int alturaPainelTwips);

// Whether a key pressed in a pick-list cell opens its list: Backspace,
// Enter, Space and the codes 47 to 255 (key codes as the keyboard gives
// them), except Ctrl+C, Ctrl+V and Shift+Insert. `shift` adds 1 for Shift,
// 2 for Ctrl, 4 for Alt.
bool TeclaAbreLista(int codigoTecla, int shift);

// The list's search: the first item that begins with what was typed (case
// ignored); every item begins with an empty text. Nothing when none does.
std::optional<std::size_t> ItemProcurado(const std::vector<std::string>& itens, std::string_view digitado);
// Whether `item` begins with what was typed (case ignored): only such an
// item is written by Enter or Space.
bool ItemComecaCom(const std::string& item, std::string_view digitado);

// The picked item, trimmed, into column `coluna` of every row of the
// selection (its first row alone when it has no last), each through the
// edit path: a row whose value it changes marks the network changed and
// drops the results; a row that holds it already changes nothing. An empty
// pick writes nothing.
void GravaOpcaoDaLista(const std::string& item, int coluna, const TipoBloco& selecao);

// The rows a pick goes to, fixed when the list of cell (coluna, linha)
// opens: the selection when it holds that cell (a pick fills every selected
// row of the column), else the cell alone.
TipoBloco AlvoDaLista(const TipoBloco& selecao, int coluna, int linha);
