#pragma once
// The redraw pass of the plan, run by the main window's DrawTimer. A redraw
// is never drawn at once: it is requested and the timer's tick draws it.

#include <cstdint>

// What draws on the plan: the grid, the DXF drawings, the basin outlines,
// the network and the reference marks each register one layer, which the
// pass draws in this order. The background picture is no layer: it is part
// of the plan's clear.
enum class PosicaoCamada { Grade, DXFTopografia, DXFRuas, DXFPontosCotados, Bacias, Rede, PontosReferencia };
inline constexpr int NumCamadasPlanta = 7;

class CamadaPlanta {
public:
    virtual ~CamadaPlanta() = default;
    virtual void Desenha() = 0;
};

// Registers the layer drawn at `posicao` (one per place; a later one takes
// the place, nullptr empties it). The layer must outlive its registration.
void RegistraCamadaPlanta(PosicaoCamada posicao, CamadaPlanta* camada);

// Sets `NivelRedesenho` and starts DrawTimer unless it is already running
// (several requests within its interval give one pass).
void SolicitaRedesenho(int16_t nivel);

// Draws, by `NivelRedesenho`: grid, topography, streets, spot heights, basin
// outlines, network, each only when loaded and switched on; then the
// reference marks while they are being picked (`TimerP1P2`). Does nothing while
// `RedesenhoSuspenso` is set, leaving the timer running so the pass comes after.
void RedesenhaPlanta();
