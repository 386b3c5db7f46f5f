#pragma once
// Globals of the main window and plan view that other subsystems read and
// write: the work area, the view's zoom, the redraw request and the drawing
// options. Flags are int16 holding -1 (true) or 0 (false).

#include <cstdint>

// The work area; stored in the network file and, in part, in the settings.
struct TipoAreaTrabalho {
    int32_t OrigemE = 0;           // origin east, cm (setting "orE")
    int32_t OrigemN = 0;           // origin north, cm (setting "orN")
    float PassoGrid = 0;           // grid step, drawing units (twips) at zoom 1
    int16_t GridVisivel = -1;      // flag: grid drawn; stored nowhere
    int32_t EspacamentoGrid = 50;  // grid spacing, m (setting "Grid")
    float ComprimentoE = 600;      // extent east, m (setting "dxE")
    float ComprimentoN = 400;      // extent north, m (setting "dxN")
};
inline TipoAreaTrabalho AreaTrabalho;

// Drawing options of the plan.
struct TipoOpcoesTracado {
    int16_t NomesVisiveis = -1;            // flag: node and reach names drawn
    int16_t SoLinhas = 0;                  // flag: lines only (no symbols, arrows, names)
    int16_t LarguraTraco = 1;              // pen width: 1 thin, 2 thick, px
    int32_t CorRede = 0;                   // colour of unmarked reach lines, 0x00BBGGRR (setting "CorRede")
    int32_t CorArea = 0;                   // colour of basin-outline hatching, 0x00BBGGRR (setting "CorArea")
    int16_t Hachura = 0;                   // fill style of basin outlines, 0..7 (setting "Hachura")
    int16_t TracadoGeorreferenciado = 0;   // flag: georeferenced layout
    int16_t CamadaImagemFundo = -1;        // flag: background image shown
    int16_t CamadaHidrografia = -1;        // flag: network layer drawn
    int16_t CamadaBacias = -1;             // flag: basin-outline layer drawn
};
inline TipoOpcoesTracado OpcoesTracado;

// Zoom of the plan: 1.0 is the unzoomed view.
inline float FatorZoom = 1.0f;

// What the next redraw pass draws: 1 all layers over the picture, 2 clear
// first then all layers, 3 network symbols, arrows and names only, 4 without
// the grid and the DXF drawings.
inline int16_t NivelRedesenho = 1;
