#pragma once
// The plan's mouse: every press, move and release on the plan picture comes
// here with its button (1 left, 2 right, 4 middle), its key mask (1 Shift,
// 2 Ctrl, 4 Alt, compared whole) and its point in picture twips at the
// present zoom. The controller keeps no widget: it changes the tables and the
// editing state, writes the status panels, switches menus and leaves its
// rubber figures in the overlay (editor/Sobreposicao.h). What belongs to
// other parts of the window comes back as a follow-up for the caller.
// A point beyond the work area's range or a value out of its limits is told
// here; an allocation failure (std::bad_alloc) is no data error and leaves
// the handlers for the command guard to tell.

#include "editor/GlobaisEditor.h"

#include <cstdint>
#include <optional>

enum class Seguimento {
    Nenhum,
    DialogoNo,            // the node dialog for NoClicado
    DialogoBacia,         // the basin dialog for TrechoClicado
    GeorreferenciaImagem, // a reference point of the background image at (x, y)
    RealcaSobCursor,      // the hover highlight followed the pointer to (x, y)
};

struct RespostaMouse {
    Seguimento seguimento = Seguimento::Nenhum;
    float x = 0, y = 0;
};

// The part of the picture the viewport shows, picture twips.
struct AreaVisivel {
    float xMin = -1e30f, xMax = 1e30f, yMin = -1e30f, yMax = 1e30f;
};

RespostaMouse TrataMouseDownPlanta(int16_t botao, int16_t shift, float x, float y);
RespostaMouse TrataMouseMovePlanta(int16_t botao, int16_t shift, float x, float y,
                                   const AreaVisivel& visivel = {});
RespostaMouse TrataMouseUpPlanta(int16_t botao, int16_t shift, float x, float y);

// The button that holds the plan until its release: the one whose press
// started a node drag, a river's highlight or the zoom window's rectangle;
// 0 while none of them is under way. Another button's press and release
// meanwhile are a slip of the hand and go nowhere.
int16_t BotaoQueSeguraAPlanta();

// A press and a release on the plan as the window delivers them: pan and
// the zoom window (the view's) first, then the editor, one button at a
// time. A release the zoom window did not see pressed leaves it waiting.
// What the window must follow up, when the editor took the event.
std::optional<RespostaMouse> PressaoNaPlanta(int16_t botao, int16_t shift, float x, float y);
std::optional<RespostaMouse> SolturaNaPlanta(int16_t botao, int16_t shift, float x, float y);

// Starts dragging node `no`: one rubber line per reach that touches it.
void IniciaArrasteDoNo(int16_t no);

// Esc on the main window: ends the river being drawn, or a node drag as the
// close request ends it (the node where it was pressed). The zoom window and
// pan are the view's (mainwindow/ZoomPlanta), which takes their clicks and Esc.
void TrataEscPlanta();
// A reach command that rebuilds the rivers (erase, divide, offset) ends the
// river being drawn first, as Esc does: the drawing would otherwise go on
// appending nodes to whatever river the rebuild left at its index.
void TerminaRioEmTracado();
// After an interrupted command or click: the river being drawn ends as with
// Esc (when that can still be done), then whatever gesture is left open (a
// drag, an outline, the reach offset's clicks with its marks and menus, the
// editing lock) is dropped, so that the next click starts afresh. Never throws.
void EncerraGestoAposFalha() noexcept;
// The close request, before it asks to save: what the editor has under way
// ends as the user can end it by hand, so that the network it asks about
// holds no half-made element: a river as Esc ends it, a node drag with the
// node where it was pressed, a basin outline not yet closed given up, the
// reach offset abandoned.
void EncerraComandoDoEditor();

// The pointer the plan shows now.

PonteiroPlanta PonteiroAtual();
