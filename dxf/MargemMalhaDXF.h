#pragma once
// The sheet frame with its title block and the coordinate grid of the plan
// export. Both are laid out on the export extents (base/GlobaisDXF.h) rounded
// outwards to the work area's grid spacing, with one spacing more on each
// side. The frame is drawn for a 0.84 m by 0.594 m sheet at the paper scale
// of the 1-2-5 series that holds the rounded extents; the grid's labels take
// their height from that scale.
//
// Extents that no point widened (an export with nothing placed) give neither
// frame nor grid. A grid spacing that is not positive, or a drawing too wide
// for the paper arithmetic, throws std::runtime_error.

#include <cstdint>
#include <ostream>
#include <string>

// The export extents rounded outwards to the spacing `g` (m), one spacing added on each side.
struct ExtensaoArredondadaDXF {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // m
};
ExtensaoArredondadaDXF ArredondaExtensaoDXF(double g);

// No point has widened the export extents since they were started.
bool ExtensaoVaziaDXF();

// The smallest of 1, 2, 5, 10, 20, 50, ... not below `valor`; 1 for a value of 1 or less.
double ValorRedondo(double valor);

// The paper a frame of `a` by `b` (m) fills at its scale: "A5" to "4A0", or
// the empty name.
std::string FormatoPapel(int32_t a, int32_t b);

// Sheet frame, inner border and title block (the export scale and the
// paper); sets `EscalaPapelDXF`.
void EscreveMargemDXF(std::ostream& arquivo);
// Grid lines every `EspacamentoGrid` metres across the rounded extents, each
// labelled with its coordinate. Sets `EscalaPapelDXF` too, so that the labels
// fit this drawing whether a frame was written or not.
void EscreveMalhaDXF(std::ostream& arquivo);
