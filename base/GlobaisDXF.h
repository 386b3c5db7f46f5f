#pragma once
// Globals of the DXF drawings and terrain elevations that other subsystems
// read and write: which drawings are loaded and shown, their display colours
// and the elevation-search settings. Flags are int16 holding -1 or 0.

#include "quarnel32/Quarnel32.h"

#include <cstdint>
#include <string>
#include <vector>

// Paths of the three drawings; empty for none.
inline std::string ArqDXFTopografia;
inline std::string ArqDXFRuas;
inline std::string ArqDXFPontosCotados;

// Loaded flags: -1 while the drawing is loaded.
inline int16_t TemDXFTopografia = 0;
inline int16_t TemDXFRuas = 0;
inline int16_t TemDXFPontosCotados = 0;
// How far the DXF reading under way has gone, 0 to 1; the main window shows it.
inline float FracaoLeituraDXF = 0.0f;

// No drawing loaded: the three flags off and the three paths empty.
inline void EsqueceDesenhosDXF()
{
    TemDXFTopografia = 0;
    TemDXFRuas = 0;
    TemDXFPontosCotados = 0;
    ArqDXFTopografia.clear();
    ArqDXFRuas.clear();
    ArqDXFPontosCotados.clear();
}

// Display switches tested by the redraw pass.
inline int16_t ExibeDXFTopografia = -1;
inline int16_t ExibeDXFRuas = -1;
inline int16_t ExibeDXFPontosCotados = -1;

// Contour labels: 0 none, 1 every 10 m, 2 every 5 m, 3 every 1 m (setting "Legendas").
inline int16_t IntervaloLegendas = 0;

// Display colours, 0x00BBGGRR (settings of the same names).
inline int32_t CorPrincipalTopografia = 0;   // main contour colour
inline int32_t CorSecundariaTopografia = 0;  // secondary contour colour
inline int32_t CorPrincipalRuas = 0;         // street drawing
inline int32_t CorPontosCotados = 0;         // spot-height symbols
inline int32_t CorPontosCotadosTexto = 0;    // spot-height texts

// Elevation search.
inline float RaioBuscaCota = 100;       // search radius of the contour elevation search, m (setting "Larg")
inline int16_t NumDirecoesBusca = 2;    // search directions: 2, 4 or 8 (setting "NTent")
inline int16_t UsaCurvasDeNivel = 0;    // flag: elevation recalculation uses the contours (setting "Auto")
inline int16_t RastroBusca = 0;         // flag: draw the search circle at each node (setting "Rastro")
inline float PrecisaoPontoCotado = 5;   // radius within which a spot height gives a node its elevation, m (setting "DistCalcCota")

// Layer lists of the three drawings' stores with the choice of the last read
// (Excluido): the network file records them, so that a reopened drawing reads
// the same layers. Layer i at [i - 1].
inline std::vector<TipoLayerDXF> LayersDXFTopografia;
inline std::vector<TipoLayerDXF> LayersDXFRuas;
inline std::vector<TipoLayerDXF> LayersDXFPontosCotados;

// Elevation state of the plan.
inline int16_t ModoCotaAutomatica = 0;    // 0 none, 1 take a spot height, 2 nearest spot height, 3 contours
inline int32_t PontoCotadoMarcado = -1;   // spot height highlighted on the plan; -1 none
inline int16_t MarcandoPontos = 0;        // flag: reference points of the background image are being picked

// Options of the plan's DXF export: seven switches (-1/0 style values 1/0)
// and the scale; extents of the exported plan, m.
inline int16_t OpcoesExportaDXF[7] = {1, 1, 1, 1, 1, 1, 1};
inline int32_t EscalaExportaDXF = 1000;
struct TipoExtensaoExportaDXF {
    double MinE = 1e300, MaxE = -1e300;   // east
    double MinN = 1e300, MaxN = -1e300;   // north
};
inline TipoExtensaoExportaDXF ExtensaoExportaDXF;

// The export options as the program starts: every switch 1, scale 1000.
inline void PadraoOpcoesExportaDXF()
{
    for (int16_t& opcao : OpcoesExportaDXF) opcao = 1;
    EscalaExportaDXF = 1000;
}
