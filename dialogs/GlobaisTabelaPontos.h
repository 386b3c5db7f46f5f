#pragma once
// The point table being edited in the point-table editor, and the editor's
// program-wide flags. Element dialogs pass a table name in through
// TabelaPontos.Nome and read the outcome back from it. Flags are int16
// holding -1 (true) or 0 (false).

#include "base/GlobaisRede.h"  // LarguraNomeTabela
#include "model/BancoSeries.h"
#include "platform/TabelaUm.h"

#include <cstdint>
#include <string>


struct TipoTabelaPontos {
    std::string Nome = std::string(LarguraNomeTabela, ' ');  // 8 characters, blank-padded (UTF-8 text)
    int16_t NumPontos = 0;   // points
    float Xmin = 0;          // smallest x, or the chosen X-axis minimum
    float Xmax = 0;          // largest x, or the chosen X-axis maximum
    float Ymin = 0;          // smallest y, or the chosen Y-axis minimum
    float Ymax = 0;          // largest y, or the chosen Y-axis maximum
    float Xgrid = 0;         // X-axis divisions of the editor chart, a whole number (0 shows as 10)
    float Ygrid = 0;         // Y-axis divisions, a whole number
    int16_t EscalaAutoX = 0; // flag: X axis scaled from the data; not stored in rows
    int16_t EscalaAutoY = 0; // flag: Y axis scaled from the data; not stored in rows
};

// The default table: nothing fills it; its name is NomeSeriePadrao, every
// number 0, no points. Its row stands for "no table" in every series table.
inline const TipoTabelaPontos TabelaPontosPadrao = [] {
    TipoTabelaPontos t;
    t.Nome = NomeSeriePadrao;
    return t;
}();

inline TipoTabelaPontos TabelaPontos;
inline TabelaUm<float> XTabela;  // x of point i at [i]
inline TabelaUm<float> YTabela;  // y of point i at [i]

inline int16_t DadosAlterados = 0;  // flag: the sheet or the chart scale changed since the row was loaded
inline int16_t NomeAlterado = 0;    // flag: a name was typed or deleted in the names box
inline int16_t NomeNovo = 0;        // flag: the name in the names box is not in the table
inline int16_t EscalaTabelaConfirmada = 0;  // flag: the scale dialog was last closed with "O&k"

// Title of the editor window and of its messages.
