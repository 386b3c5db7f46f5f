/*
 * Collects the figures painted over the plan. ItensSobreposicao rebuilds the rubber figures from
 * the editor globals on each call and then appends the lasting marks held in a file-local list.
 * AcrescentaMarca and LimpaMarcas change that list and ask the main window to repaint the plan at
 * once. EsqueceCirculos drops only the circles and leaves the repaint to its caller.
 */
#include "editor/Sobreposicao.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "editor/GlobaisEditor.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks are kept in the order they were added and come after the rubber figures, so later marks
// are painted on top.
std::vector<ItemSobreposicao> marcas;

ItemSobreposicao Linha(float x1, float y1, float x2, float y2, int corBasica)
{
    return {FormaSobreposicao::Linha, x1, y1, x2, y2, CorBasica(corBasica), OpcoesTracado.LarguraTraco};
}

} // namespace

std::vector<ItemSobreposicao> ItensSobreposicao()
{
    std::vector<ItemSobreposicao> itens;
    // Fixed ends are stored at zoom 1 and are multiplied by z. The moving ends come from mouse
    // events already at the current zoom and are used as they are.
    const float z = FatorZoom;
    if (VistaPlanta.PanPontoInicial && NumAncoras > 0)
        itens.push_back(Linha(z * AncoraX, z * AncoraY, VistaPlanta.UltimoCursorX, VistaPlanta.UltimoCursorY, 8));
    if (ElasticoAtivo) {
        // Only as many lines are drawn as the count and both coordinate vectors allow, and a
        // negative count counts as zero. For example, a count of 3 with two stored points gives
        // two lines.
        const std::size_t n = std::min({static_cast<std::size_t>(std::max<int16_t>(NumLinhasElastico, 0)),
                                        ElasticoX.size(), ElasticoY.size()});
        for (std::size_t i = 0; i < n; ++i)
            itens.push_back(Linha(z * ElasticoX[i], z * ElasticoY[i], ElasticoXAtual, ElasticoYAtual, 8));
    }
    if (AreaAberta && NumLinhasElasticoArea > 0)
        itens.push_back(Linha(z * ElasticoAreaX, z * ElasticoAreaY, ElasticoAreaXAtual, ElasticoAreaYAtual, 2));
    if (AreaAberta && PoligonoAtual >= 1 && PoligonoAtual <= NumPoligonosArea) {
        // The open outline's edges, in green, until it closes.
        const auto& lista = PoligonosArea[PoligonoAtual].IndicesNosRio;
        for (std::size_t k = 0; k + 1 < lista.size(); ++k) {
            const int16_t a = lista[k], b = lista[k + 1];
            // An edge that names a vertex outside 1..NumVerticesArea is skipped on its own, and
            // the other edges still draw.
            if (a < 1 || a > NumVerticesArea || b < 1 || b > NumVerticesArea) continue;
            itens.push_back(Linha(z * VerticesArea[a].XPlanta, z * VerticesArea[a].YPlanta,
                                  z * VerticesArea[b].XPlanta, z * VerticesArea[b].YPlanta, 2));
        }
        // Each vertex's marker over its edges.
        for (const int16_t v : lista) {
            if (OpcoesTracado.SoLinhas || v < 1 || v > NumVerticesArea) continue;
            itens.push_back({FormaSobreposicao::Vertice, z * VerticesArea[v].XPlanta, z * VerticesArea[v].YPlanta});
        }
    }
    itens.insert(itens.end(), marcas.begin(), marcas.end());
    return itens;
}

void AcrescentaMarca(const ItemSobreposicao& item)
{
    marcas.push_back(item);
    // Each addition repaints, so adding several marks repaints once per mark.
    Janela().AtualizaPlanta();
}

void LimpaMarcas()
{
    // An empty list leaves the plan unrepainted.
    if (marcas.empty()) return;
    marcas.clear();
    Janela().AtualizaPlanta();
}

const std::vector<ItemSobreposicao>& Marcas() { return marcas; }

void MarcaRastroBusca(int32_t leste, float xPlanta, float yPlanta)
{
    // The circle's east side in whole cm, held to the plan's 32-bit range: the
    // radius box takes any number, and from about 21,000 km on the side lies beyond it.
    const double raio = std::nearbyint(double{RaioBuscaCota} * 100.0);
    // A NaN radius leaves lado equal to leste, which gives a zero radius. Otherwise, for example,
    // a radius of 2.5 becomes 250, so an east of 1000 gives a side of 1250.
    const double lado = std::isnan(raio) ? leste : std::clamp(leste + raio, double{INT32_MIN}, double{INT32_MAX});
    // The radius is the screen distance between the east side and the centre, both passed through
    // ConverteXParaTela, then scaled to the current zoom like the other items.
    const float r = (ConverteXParaTela(static_cast<int32_t>(lado)) - ConverteXParaTela(leste)) * FatorZoom;
    AcrescentaMarca({FormaSobreposicao::Circulo, xPlanta * FatorZoom, yPlanta * FatorZoom, r, 0, RGB(0, 255, 0), 1});
}

void EsqueceCirculos()
{
    // Erase-remove keeps the marks that are not circles in their order, and no repaint is asked
    // here.
    marcas.erase(std::remove_if(marcas.begin(), marcas.end(),
                                [](const ItemSobreposicao& m) { return m.forma == FormaSobreposicao::Circulo; }),
                 marcas.end());
}
