#pragma once
// State of the sheet panel: the tab shown, the row maps of the sheet on show,
// the place of the sheet search and the pick list's cell.

#include "platform/TabelaUm.h"

#include <array>
#include <cstdint>
#include <string>

inline int16_t AbaAtual = 0;  // the sheet tab filled last and shown next, 0 to 5

// Sheet row -> reach index in Bacias, rows 1..NumBacias (basin sheets).
inline TabelaUm<int16_t> LinhasTrechos;
// Sheet row -> node index in Nos, rows 1..2 × NumBacias (node sheets): row
// 2k - 1 the start node and row 2k the end node of the k-th reach listed.
inline TabelaUm<int16_t> LinhasNos;

// Where the next find-next starts; (1, 1) after every fill. Row 0 after a
// search without hit.
inline int LinhaLocalizada = 1;
inline int ColunaLocalizada = 1;
// The searched text, upper-cased.
inline std::string TextoLocalizado;

// Set when the numeric keypad's decimal key went down in the grid.
inline int16_t DecimalDoTecladoNumerico = 0;

// Names of the node kinds 0..2, as sheet NR shows them.
inline const std::array<std::string, 3> NomesTiposNo = {"Passagem", "Res In Line", "Res Off Line"};

// Set when a validator refused the cell it was given and put the old text back.
inline bool CelulaRecusada = false;

// Set while a pasted text goes through its sheet's validator: the clipboard
// holds numbers as the locale writes them for people, grouping included.
inline bool TextoColado = false;

// Column and row of the cell whose pick list was opened last.
inline int ColunaDaLista = 0;
inline int LinhaDaLista = 0;
