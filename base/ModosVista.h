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
// plan's clicks for itself); false when neither was on.
bool EncerraModosVista();
// Ends pan mode alone; false when it was off.
bool EncerraPan();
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
