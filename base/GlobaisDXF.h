#pragma once
// Globals of the DXF drawings and terrain elevations that other subsystems
// read and write: which drawings are loaded and shown, their display colours
// and the elevation-search settings. Flags are int16 holding -1 or 0.

#include "base/ArranjoUm.h"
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

// One loaded drawing. Every array holds element i at [i - 1]; the entity
// arrays hold their count plus one spare record, so that element 1 exists
// even for a count of 0. Coordinates in cm, elevations in the drawing's unit.
// The library keeps the addresses of Polilinhas, Vertices and Linhas for the
// elevation queries of Leitor: they are sized once per load and never resized
// while the store holds that handle.
// A polyline's bounding box, world cm; empty when xmin > xmax.
struct CaixaPolilinhaDXF {
    int32_t xmin, ymin, xmax, ymax;
};

// The spot heights' search grid, world metres: cells of about four points,
// searched in rings outwards from the query's cell.
struct IndicePontosDXF {
    int32_t n = -1;                   // points indexed; -1 not built
    double x0 = 0, y0 = 0, lado = 1;  // m
    int32_t colunas = 0, linhas = 0;
    std::vector<int32_t> inicio;      // per cell, into `indices`; one more than the cells
    std::vector<int32_t> indices;     // 0-based point indices, ascending within a cell
};

struct TipoArquivoDXF {
    std::string NomeArquivo;
    QuarnelDXF Leitor = nullptr;
    TipoIdentificacaoDXF Identificacao{};
    std::vector<TipoLayerDXF> Layers;   // with Excluido as chosen for the last read
    int32_t Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    float Zmin = 0, Zmax = 0;
    TipoContagemDXF Contagem{};
    std::vector<TipoPolilinhaDXF> Polilinhas;
    std::vector<TipoArcoDXF> Arcos;
    std::vector<TipoLinhaDXF> Linhas;
    std::vector<TipoCirculoDXF> Circulos;
    std::vector<TipoTextoDXF> Textos;
    std::vector<TipoVerticeDXF> Vertices;
    std::vector<TipoPontoDXF> Pontos;
    // The polylines' boxes, built by the plan's first drawing of these arrays
    // and kept with them: a load starts the store without any.
    mutable std::vector<CaixaPolilinhaDXF> CaixasPolilinhas;
    // The points' search grid, built by the first search over these points
    // and kept with them: a load starts the store without one.
    mutable IndicePontosDXF IndicePontos;

    int32_t NumLayers() const { return static_cast<int32_t>(Layers.size()); }
};

// Kinds of drawing, as the loading and the network file number them.
inline constexpr int16_t DXFTipoRuas = 1;
inline constexpr int16_t DXFTipoTopografia = 2;
inline constexpr int16_t DXFTipoPontosCotados = 3;

// The three stores, and the staging record every load reads into.
inline TipoArquivoDXF DXFRuas;
inline TipoArquivoDXF DXFTopografia;
inline TipoArquivoDXF DXFPontosCotados;
inline TipoArquivoDXF DXFLido;

// Hidden flags: a hidden drawing is neither drawn nor exported.
inline int16_t OcultaDXFRuas = -1;
inline int16_t OcultaDXFTopografia = -1;
inline int16_t OcultaDXFPontosCotados = -1;

// Layer lists of the three stores with the choice of the last read
// (Excluido): the network file records them, so that a reopened drawing reads
// the same layers. Layer i at [i - 1].
inline std::vector<TipoLayerDXF>& LayersDXFTopografia = DXFTopografia.Layers;
inline std::vector<TipoLayerDXF>& LayersDXFRuas = DXFRuas.Layers;
inline std::vector<TipoLayerDXF>& LayersDXFPontosCotados = DXFPontosCotados.Layers;

// The store, path, loaded flag and hidden flag of a kind (1, 2 or 3).
inline TipoArquivoDXF& ArquivoDXFDoTipo(int16_t tipo)
{
    return tipo == DXFTipoRuas ? DXFRuas : tipo == DXFTipoTopografia ? DXFTopografia : DXFPontosCotados;
}
inline std::string& CaminhoDXFDoTipo(int16_t tipo)
{
    return tipo == DXFTipoRuas ? ArqDXFRuas : tipo == DXFTipoTopografia ? ArqDXFTopografia : ArqDXFPontosCotados;
}
inline int16_t& TemDXFDoTipo(int16_t tipo)
{
    return tipo == DXFTipoRuas ? TemDXFRuas : tipo == DXFTipoTopografia ? TemDXFTopografia : TemDXFPontosCotados;
}
inline int16_t& OcultaDXFDoTipo(int16_t tipo)
{
    return tipo == DXFTipoRuas ? OcultaDXFRuas
        : tipo == DXFTipoTopografia ? OcultaDXFTopografia : OcultaDXFPontosCotados;
}

// The load under way: its kind, and whether its layer choice was confirmed.
inline int16_t DestinoDXFLido = 0;
inline int16_t SelecaoLayersConfirmada = 0;
// A load is running (the library yields to the window meanwhile): no second one may start.
inline bool LeituraDXFEmAndamento = false;

// Elevation state of the plan.
inline int16_t ModoCotaAutomatica = 0;    // 0 none, 1 take a spot height, 2 nearest spot height, 3 contours
inline int16_t UsaPontosCotados = 0;      // flag (non-zero on): a spot-height mode was switched on
inline int16_t CriterioCalculoCota = 0;   // node dialog's elevation button: 0 contours, 1 spots, 2 both, 3 none
inline int32_t PontoCotadoMarcado = -1;   // spot height highlighted on the plan; -1 none
inline int32_t PontoCotadoEncontrado = -1;  // spot height matched last for a node; below 1 none
// Display of the drawings: their texts, and the contours' fast drawing.
inline int16_t TextosDXFTopografia = 0;
inline int16_t TextosDXFRuas = -1;
inline int16_t TextosDXFPontosCotados = 0;
inline int16_t DesenhoRapidoTopografia = 0;
inline int16_t MarcandoPontos = 0;        // flag: reference points of the background image are being picked

// Options of the plan's DXF export, 1..7 (1 on, 0 off): network, streets
// (complements) drawing, topography drawing, grid, sheet frame, spot heights,
// basin outlines (any non-zero value exports the outlines).
inline ArranjoUm<int16_t, 7> OpcoesExportaDXF{{1, 1, 1, 1, 1, 1, 1}};
// Denominator of the export scale (1000 is 1:1000).
inline int32_t EscalaExportaDXF = 1000;
// Options 1 to 6 and the scale as the options panel found them, so that a
// save dialog cancelled after "O&K" can put them back.
struct TipoOpcoesExportaDXFIniciais {
    ArranjoUm<int16_t, 6> Opcoes{};
    int32_t Escala = 1000;
};
inline TipoOpcoesExportaDXFIniciais OpcoesExportaDXFIniciais;
// -1 when the options panel was left with "&Cancela".
inline int16_t ExportacaoDXFCancelada = 0;

// Extents of the export under way, m: each export starts them at 1E13 (minima)
// and -1E13 (maxima) and widens them point by point.
inline double XminExportaDXF = 1e13;
inline double YminExportaDXF = 1e13;
inline double XmaxExportaDXF = -1e13;
inline double YmaxExportaDXF = -1e13;
// Paper scale of the sheet frame (0.84 m by 0.594 m), which the grid's
// labels take their height from.
inline double EscalaPapelDXF = 0;

// The export options as the program starts: every switch 1, scale 1000.
inline void PadraoOpcoesExportaDXF()
{
    for (int i = 1; i <= OpcoesExportaDXF.Tamanho(); ++i) OpcoesExportaDXF[i] = 1;
    EscalaExportaDXF = 1000;
}
