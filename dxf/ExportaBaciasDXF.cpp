/*
 * Writes a basin outline as DXF lines on layer "Bacia", one per edge between consecutive
 * VerticesArea entries, stopping at the first index that names no vertex.
 */
#include "dxf/ExportaBaciasDXF.h"

#include "base/GlobaisRede.h"
#include "dxf/EscritorDXF.h"
#include "dxf/MedidasExportaDXF.h"

namespace {

bool VerticeExiste(int16_t v) { return v >= 1 && v <= NumVerticesArea && v <= VerticesArea.Tamanho(); }

} // namespace

void ExportaBaciasDXF(std::ostream& arquivo, const std::vector<int16_t>& vertices)
{
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int16_t a = vertices[i];
        // The last edge wraps to the first vertex, so a single vertex gives one zero-length line
        // and an empty list writes nothing.
        const int16_t b = vertices[i + 1 < n ? i + 1 : 0];
        if (!VerticeExiste(a) || !VerticeExiste(b)) return;
        const PontoMetrosDXF pa = PontoDoNoDXF(VerticesArea[a]), pb = PontoDoNoDXF(VerticesArea[b]);
        EscreveLinhaDXF(arquivo, "Bacia", 3, pa.x, pa.y, 0, pb.x, pb.y, 0);
    }
}
