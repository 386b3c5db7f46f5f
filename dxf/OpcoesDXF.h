#pragma once
// The DXF display and export options panel without its widgets: what each
// control shows when the panel opens, what "O&K" and "&Cancela" store, the
// legend and colour clicks, the scale box and the "Layers" button. The panel
// of dxf/gui shows this state and hands it back.

#include "base/ArranjoUm.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Tabs of the panel.
inline constexpr int AbaTopografiaDXF = 0;
inline constexpr int AbaRuasDXF = 1;          // captioned "Complementos"
inline constexpr int AbaPontosCotadosDXF = 2;
inline constexpr int AbaExportaDXF = 3;

// The scale's bounds (denominators): beyond them the box is refused.
inline constexpr int32_t EscalaMinimaDXF = 1;
inline constexpr int32_t EscalaMaximaDXF = 1000000;

// The value of each control of the panel.
struct TipoPainelDXF {
    int Aba = AbaExportaDXF;                // tab selected, 0..3
    // Drawing loaded, by tab 0..2 (topography, streets, spot heights): the
    // tab, its colour frame and its export box are enabled only then.
    std::array<bool, 3> DesenhoCarregado{};
    // Export boxes 1..7 (network, streets, topography, grid, frame, spot
    // heights, basin outlines), 0 or 1.
    ArranjoUm<int16_t, 7> Exporta{};
    std::string Escala;                     // the scale box's text
    bool Legenda = false;                   // "Desenha Legenda"
    int16_t IntervaloLegenda = 0;           // legend option selected, 1..3; 0 none
    int16_t OpTopo = 0;                     // 0 "Desenho Normal", 1 "Desenho Rápido", 2 "Não desenha"
    int16_t OpRuas = 0;                     // 0 "Desenha", 1 "Não Desenha"
    int16_t OpPtos = 0;                     // 0 "Desenha", 1 "Não Desenha"
    bool TextoTopografia = false;           // the three "Texto" boxes
    bool TextoRuas = false;
    bool TextoPontos = false;
    // Swatches 0, 1, 2, 4, 5 (0x00BBGGRR): main and secondary contours,
    // streets, spot-height points and texts; 3 is not used.
    std::array<int32_t, 6> Cores{};
    uint32_t CorInicialEscolha = 0;         // where the colour chooser starts: black, then the last chosen

    bool LayersVisivel() const { return Aba >= AbaTopografiaDXF && Aba <= AbaPontosCotadosDXF; }
    bool AbaHabilitada(int aba) const
    {
        return aba == AbaExportaDXF || (aba >= 0 && aba <= 2 && DesenhoCarregado[static_cast<std::size_t>(aba)]);
    }
    // The legend options are enabled exactly while a legend is drawn.
    bool OpcoesLegendaHabilitadas() const { return Legenda; }
};

// The panel as it opens: keeps export options 1 to 6 and the scale in
// `OpcoesExportaDXFIniciais`, and gives every control its value from the
// settings, on the first tab whose drawing is loaded (the export tab when none is).
TipoPainelDXF CarregaPainelDXF();

// "O&K": stores the export options, the scale, the display switches and the
// text switches from the panel and asks for a full redraw. A scale box that
// is not a number from 1 to 1,000,000 is refused with its message and
// nothing is stored: false, the panel stays open.
bool ConfirmaPainelDXF(const TipoPainelDXF& painel);

// "&Cancela": the export options and scale as the panel found them, and
// `ExportacaoDXFCancelada` set. Legend and colours, applied when chosen, stay.
void CancelaPainelDXF();

// Export options 1 to 6 and the scale back to the copies the panel took.
void RestauraOpcoesExportaDXF();

// Click of "Desenha Legenda", now `marcada`: a legend switched on starts at
// every 10 m; switched off, none. Applies at once to `IntervaloLegendas`.
void ClicaLegendaDXF(TipoPainelDXF& painel, bool marcada);
// Click of a legend option (1..3).
void ClicaIntervaloLegendaDXF(TipoPainelDXF& painel, int16_t intervalo);

// The "..." button of swatch `indice` (0, 1, 2, 4, 5): the colour chooser;
// a colour chosen goes at once into the swatch and its setting. False when
// the chooser was cancelled (nothing changes).
bool EscolheCorPainelDXF(TipoPainelDXF& painel, int indice);

// "Layers": reads the drawing of tab `aba` (0..2) again from its file with
// the layer dialog, the status bar's progress shown meanwhile. The plan
// shows the new reading at the next redraw; a new layer choice, which the
// network file holds, marks the network changed.
void ReleDesenhoDXFDaAba(int aba);

// The scale box's text: blanks ignored, the number rounded half to even,
// within 1..1,000,000; nothing otherwise.
std::optional<int32_t> LeEscalaDXF(const std::string& texto);
// The scale as the box shows it: a blank before a positive number (" 1000").
std::string TextoEscalaDXF(int32_t escala);
