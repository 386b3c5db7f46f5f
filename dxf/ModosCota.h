#pragma once
// The automatic elevation modes of the network editor (ModoCotaAutomatica):
// 1 take a spot height's position and elevation (F6, panel "C+C"), 2 take the
// nearest spot height's elevation (F7, "PRX"), 3 interpolate on the contours
// (F8, "INT"). Status panels 1 to 3: the active mode's inset, the others raised.

#include <cstdint>

// F6: switches mode 1 off when on; else on, when spot heights are loaded.
void ComandoFixaCoordenadasECotas();
// F7: the same for mode 2.
void ComandoCotaDoPontoMaisProximo();
// F8: toggles the contour interpolation (UsaCurvasDeNivel) when a topography
// is loaded: on gives mode 3, off mode 0.
void ComandoInterpolaCurvasDeNivel();
// Mode `modo` on as its command turns it on from the off state.
void LigaModoCota(int16_t modo);
// The elevation parameter dialog's choice: mode 0 to 3 with its two flags.
void AplicaModoEscolhido(int16_t modo);
// Panels 1 to 3 as ModoCotaAutomatica says.
void MostraPaineisModoCota();
