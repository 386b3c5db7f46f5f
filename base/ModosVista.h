#pragma once
// The view's own commands under way, the zoom window and pan, as far as the
// rest of the program must know them: how they end, and the prompt status
// panel 4 keeps while one waits for its clicks. Their clicks and arithmetic
// are the plan's (mainwindow/ZoomPlanta).

#include <string>

// The prompts of pan's two clicks.
inline constexpr const char* PromptPanPrimeiro = "PAN: Clique no primeiro ponto de referência para deslocamento.";
inline constexpr const char* PromptPanSegundo = "PAN: Clique no segundo ponto de referência para deslocamento.";

// Ends the zoom window, else pan mode (Esc, and every command that needs the
// plan's clicks for itself), its figure erased; false when neither was on.
bool EncerraModosVista();
// Ends pan mode alone, its line erased; false when it was off.
bool EncerraPan();

// The figure of the view's command under way, the zoom window's rectangle
// from its first corner or pan's line from its first click, to the last
// cursor drawn (UltimoCursorX, UltimoCursorY). It lies XORed on the picture:
// drawn again, it goes.
// Draws it, when the command has one and it is not on the picture.
void DesenhaFiguraVista();
// Erases it, when it is on the picture.
void ApagaFiguraVista();
// Before a redraw pass: the figure leaves the picture, or, when the pass
// clears the picture first (`limpa`), is taken as gone with it. The pass
// puts it back over the layers with DesenhaFiguraVista, so that the next
// erase gives back exactly what the pass drew.
void TiraFiguraVistaParaRedesenho(bool limpa);
// The plan is larger than its viewport, as its scroll bars show it: pan
// has something to move. The zoom alone does not tell: a small picture
// fitted to the viewport is zoomed in and still fits it.
bool PlantaMaiorQueJanela();
// A zoom or fit that leaves nothing to move ends pan.
void PanSegueOZoom();

// What status panel 4 says while nothing but the command under way speaks
// there: pan's prompt, else nothing.
std::string TextoDoComandoEmCurso();
// Work that wrote its own notice in panel 4 gives the panel back to the
// command under way.
void DevolvePainel4();
