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
// (several requests within its interval give one pass). While a pass is
// pending (the timer runs, or level 2 was set alone) the level only rises: the pass must draw all that each request asked for
// (see NivelCombinado).
void SolicitaRedesenho(int16_t nivel);

// The level of one pass that serves two requests: 2 (clear first) over all;
// then 1 (every layer); 3 (network symbols only) and 4 (no grid nor
// drawings) each leave out what the other draws, so together they give 1.
// A level that draws nothing (0, 5) gives way to any other.
int16_t NivelCombinado(int16_t pendente, int16_t novo);

// Puts the level back to 1 (every layer over the present picture); a pending
// pass's level does not go down.
void VoltaNivelRedesenhoNormal();

// Draws, by `NivelRedesenho`: grid, topography, streets, spot heights, basin
// outlines, network, each only when loaded and switched on; then the
// reference marks while they are being picked (`TimerP1P2`); the level is
// then 1 again unless the plan is hidden. Does nothing while
// `RedesenhoSuspenso` is set, leaving the timer running so the pass comes after.
void RedesenhaPlanta();
