#pragma once
// What the plan export writes besides the network: the two background
// drawings, the sheet frame with its title block, the coordinate grid and the
// spot heights. Positions are written in metres (the stores hold cm). The
// drawings widen the export extents (base/GlobaisDXF.h) as they go; the frame
// and the grid are laid out on the extents as they stand when called.
//
// Failures throw std::runtime_error; the export command reports them.

#include "dxf/PosicionamentoDXF.h"

#include <ostream>

// The topography and the streets (complements) drawings; a hidden drawing
// writes nothing.
void ExportaTopografiaDXF(std::ostream& arquivo, const PosicionamentoFundoDXF& p);
void ExportaRuasDXF(std::ostream& arquivo, const PosicionamentoFundoDXF& p);
// Widens the export extents by one point (m).
void AtualizaExtensaoDXF(double x, double y);
// Sheet frame and title block; sets `EscalaPapelDXF`.
void EscreveMargemDXF(std::ostream& arquivo);
// Coordinate grid at the work area's grid spacing.
void EscreveMalhaDXF(std::ostream& arquivo);
// Spot heights: a point and its elevation label each.
void EscrevePontosCotadosDXF(std::ostream& arquivo);
