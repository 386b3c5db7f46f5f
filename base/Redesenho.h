#pragma once
// The redraw pass of the plan, run by the main window's DrawTimer. A redraw
// is never drawn at once: it is requested and the timer's tick draws it.

#include <cstdint>

// Sets `NivelRedesenho` and starts DrawTimer unless it is already running
// (several requests within its interval give one pass).
void SolicitaRedesenho(int16_t nivel);

// Draws, by `NivelRedesenho`: grid, topography, streets, spot heights, basin
// outlines, network, each only when loaded and switched on. Does nothing while
// `RedesenhoSuspenso` is set, leaving the timer running so the pass comes after.
void RedesenhaPlanta();
