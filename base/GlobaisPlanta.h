#pragma once
// Globals of the main window and plan view that other subsystems read and
// write: the work area, the view's zoom, the redraw request and the drawing
// options. Flags are int16 holding -1 (true) or 0 (false).

#include "base/ArranjoUm.h"

#include <cstdint>
#include <string>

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

// The view of the plan: drawing size at zoom 1, the background-image control
// whose size sets the zoom, the largest viewport, and the zoom and pan state.
struct TipoVistaPlanta {
    float LarguraDesenho = 0;         // drawing of the whole work area at zoom 1, twips
    float AlturaDesenho = 0;          // twips
    double LarguraImagemFundo = 0;    // background-image control = plan picture size, twips
    double AlturaImagemFundo = 0;     // twips
    int16_t ImagemEsticada = 0;       // flag: the background picture is scaled to its control
    int32_t LarguraImagemBase = 0;    // image control at zoom 1, twips
    int32_t AlturaImagemBase = 0;     // twips
    int32_t LarguraMaxJanela = 0;     // largest viewport, twips (32-bit: screens over 2184 px)
    int32_t AlturaMaxJanela = 0;      // twips
    float UltimoZoomH[2] = {0, 0};    // last-zoom history of the horizontal bar value, entries 1 and 2
    float UltimoZoomV[2] = {0, 0};    // same, vertical bar
    float FatorZoomJanela = 1;        // FatorZoom when the zoom window's first corner was taken
    float AlturaAntesDoZoom = 0;      // image control height before the last zoom, twips
    float CantosJanelaZoom[4] = {};   // zoom-window corners X1, Y1, X2, Y2, picture twips
    float UltimoCursorX = 0;          // last cursor drawn by a rubber band, picture twips
    float UltimoCursorY = 0;          // picture twips
    int16_t ModoJanelaZoom = 0;       // flag: the zoom window waits for its corners
    int16_t ModoPan = 0;              // flag: the pan clicks move the plan
    int16_t PanPontoInicial = 0;      // flag: the first pan click was taken
    int32_t PanInicioX = 0;           // first pan click, picture twips
    int32_t PanInicioY = 0;           // picture twips
    int16_t FiguraNaPlanta = 0;       // flag: the zoom rectangle or pan line lies XORed on the picture
};
inline TipoVistaPlanta VistaPlanta;

// The pan line: its fixed end (the first pan click), drawing units at zoom 1;
// 1 while it follows the pointer.
inline float AncoraX = 0;
inline float AncoraY = 0;
inline int16_t NumAncoras = 0;

// The background image: the file shown and the name the network file keeps.
inline std::string ArquivoImagemFundo;
inline std::string ImagemFundoProjeto;

// Two reference points clicked on the plan (the background image's
// georeferencing, the reach offset) and the world coordinates typed for them.
struct TipoPontosMarcados {
    ArranjoUm<float, 2> X;    // drawing units (twips) at zoom 1
    ArranjoUm<float, 2> Y;    // twips at zoom 1
    ArranjoUm<int32_t, 2> E;  // east, cm
    ArranjoUm<int32_t, 2> N;  // north, cm
};
inline TipoPontosMarcados PontosMarcados;
inline int16_t NumPontosMarcados = 0;  // points taken so far, 0..2
inline int16_t SoImagemDeFundo = 0;    // flag: the georeferencing keeps the present network
// Flag: the reference marks are drawn again at the end of every redraw pass;
// each drawing sets it to MarcandoPontos or MarcasDeComando, so it ends with
// the picking or the command.
inline int16_t TimerP1P2 = 0;
// Commands of the plan that hold the menus while under way (the editor
// sets them; the menus' rule reads them).
// The editing lock: a river or an outline is being drawn, or a node dragged.
inline bool EdicaoBloqueada = false;
// An outline or a node drag holds the reach commands too (a river ends first when one runs).
inline bool TrechosBloqueados = false;
inline int16_t ModoDeslocaTrecho = 0;  // flag: the reach-offset command waits for its clicks
// Flag: a plan command (the reach offset) keeps its clicked points marked
// until it ends; unlike MarcandoPontos it leaves the plan's clicks, status
// panels and hover as they are.
inline int16_t MarcasDeComando = 0;
