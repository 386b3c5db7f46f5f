#pragma once
// What the plan export writes besides the network: the two background
// drawings, the sheet frame with its title block, the coordinate grid and the
// spot heights. Positions are written in metres (the stores hold cm). The
// drawings widen the export extents (base/GlobaisDXF.h) as they go; the frame
// and the grid are laid out on the extents as they stand when called
// (dxf/MargemMalhaDXF.h).
//
// Failures throw std::runtime_error; the export command reports them. A
// stream that failed while writing is a failure.

#include "base/GlobaisDXF.h"
#include "dxf/MargemMalhaDXF.h"
#include "dxf/PosicionamentoDXF.h"

#include <cstdint>
#include <ostream>
#include <string_view>

// The topography and the streets (complements) drawings; a hidden drawing
// writes nothing. Texts go out only under their switch (`TextosDXF*`).
void ExportaTopografiaDXF(std::ostream& arquivo, const PosicionamentoFundoDXF& p);
void ExportaRuasDXF(std::ostream& arquivo, const PosicionamentoFundoDXF& p);

// One kind of entity of a store, on `layer` in colour `cor`. Polylines,
// lines and circles widen the extents by their own coordinates, before
// placement; what the placement puts out of its window is cut or left out.
void ExportaPolilinhasDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                          const PosicionamentoFundoDXF& p);
void ExportaLinhasDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                      const PosicionamentoFundoDXF& p);
void ExportaCirculosDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                        const PosicionamentoFundoDXF& p);
void ExportaArcosDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                     const PosicionamentoFundoDXF& p);
void ExportaTextosDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                      const PosicionamentoFundoDXF& p);

// Widens the export extents by one point (m).
void AtualizaExtensaoDXF(double x, double y);

// Cuts the segment to the window (bounds included) and tells whether any of
// it remains. A segment with both ends in the window stays as it is; an end
// outside moves to where the segment crosses the border.
bool RecortaSegmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                     double ymax);

// Spot heights: a point and its elevation label each, in the system's decimal symbol.
void EscrevePontosCotadosDXF(std::ostream& arquivo);
