#pragma once
// The DXF commands of the main window's menus.

#include <cstdint>

// "Lê DXF de topografia" (2), "... de ruas" (1), "... de pontos cotados" (3):
// the file, the layer dialog, the summary, the menus and the plan's fit.
void ComandoLeDXF(int16_t tipo);
// The layer choice through the program's dialog, from start-up on.
void InstalaEscolhaLayersQt();
