#pragma once
// The plan's DXF export: the network with its results (reach lines,
// direction marks and attribute texts, node circles and labels), then by
// option the background drawings, sheet frame, grid, spot heights and basin
// outlines, as chosen in `OpcoesExportaDXF` at the scale `EscalaExportaDXF`.
// The header carries the extents of the river nodes.
//
// The drawing is written to a temporary file in the target's folder and
// renamed over the target only when complete: a failed export leaves any
// earlier file as it was. A failure throws std::runtime_error.

#include <ostream>
#include <string>

void ExportaPlantaDXF(const std::string& caminho);

// The whole drawing into `arquivo` (opened in binary mode), from the header
// to "EOF"; the export extents start afresh. Throws std::runtime_error when
// a write fails.
void EscrevePlantaDXF(std::ostream& arquivo);
