#pragma once
// The plan's DXF export: the network with its results (reach lines,
// direction marks and attribute texts, node circles and labels), then by
// option the background drawings, sheet frame, grid, spot heights and basin
// outlines, as chosen in `OpcoesExportaDXF` at the scale `EscalaExportaDXF`.
// The header carries the extents of the river nodes.
//
// The drawing is written to a temporary file in the target's folder and
// renamed over the target only when complete: a failed write throws
// std::runtime_error and leaves any earlier file as it was.

#include <ostream>
#include <stdexcept>
#include <string>

// The loaded results belong to the network as it stands: a run or a results
// file gave them and no edit has dropped them since, and they cover every reach.
bool ResultadosDaRedeAtual();

// The export was refused before any file was touched: the results do not
// belong to the network, so its flows would be another network's.
struct ExportacaoSemResultados : std::logic_error {
    ExportacaoSemResultados() : std::logic_error("resultados de outra rede") {}
};

// Throws ExportacaoSemResultados unless ResultadosDaRedeAtual(); an index
// outside a table (a damaged network) comes out as std::out_of_range.
void ExportaPlantaDXF(const std::string& caminho);

// The whole drawing into `arquivo` (opened in binary mode), from the header
// to "EOF"; the export extents start afresh. The reaches carry their flows
// only while ResultadosDaRedeAtual(). Throws std::runtime_error when a write
// fails.
void EscrevePlantaDXF(std::ostream& arquivo);
