#pragma once
// The three open commands of the File menu ("Lê DXF de topografia", "... de
// ruas", "... de pontos cotados"), without their summary form: the window's
// entry points run AbreArquivoDXF, show the summary when it says so, and
// finish with ConcluiAberturaDXF.

#include <cstdint>

enum class AberturaDXF {
    Nada,         // the file dialog was cancelled, or the previous drawing stays: nothing more
    Conclui,      // go on to ConcluiAberturaDXF
    ConcluiResumo // show the store's summary first, then ConcluiAberturaDXF
};

// Asks for the file of kind `tipo` and loads it with the layer dialog; a
// new path or layer list (both in the network file) marks the network changed.
AberturaDXF AbreArquivoDXF(int16_t tipo);
// Menus, status panels, elevation mode, fit and hidden flag after a load; a
// fit that changes the work area marks the network changed.
void ConcluiAberturaDXF(int16_t tipo);

// The extents of the loaded, shown drawings in cm; false when none is loaded.
bool ExtensaoDesenhosDXF(int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax);
