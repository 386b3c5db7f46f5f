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

// Starts dragging node `no`: one rubber line per reach that touches it.
void IniciaArrasteDoNo(int16_t no);

// Esc on the main window: ends the river being drawn. The zoom window and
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

// The pointer the plan shows now.

PonteiroPlanta PonteiroAtual();
