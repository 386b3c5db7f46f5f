/*
 * Draws every active basin outline onto the plan's picture as a filled, bordered polygon. A
 * file-local CamadaPlanta subclass holds the viewer; when the layering calls it, it paints onto
 * the viewer's image and asks the viewer to update. RegistraCamadaContornos keeps a single static
 * instance, rebinds it to each new viewer and registers it at the basins position, or registers
 * null to remove it.
 */
#include "editor/gui/CamadaContornos.h"

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// Colours are stored 0x00BBGGRR.
QColor CorArmazenada(int32_t bgr)
{
    // The low byte is red, the next green and the third blue, and the top byte is ignored.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

class CamadaContornos final : public CamadaPlanta {
public:
    explicit CamadaContornos(VisorPlanta* visor) : visor_(visor) {}
    void Desenha() override
    {
        // With no viewer, or a hidden plan, nothing is painted and no update is asked.
        if (!visor_ || !Janela().PlantaVisivel()) return;
        QPainter p(&visor_->Imagem());
        DesenhaContornos(p, *visor_);
        visor_->Atualiza();
    }

private:
    VisorPlanta* visor_;
};

} // namespace

Qt::BrushStyle EstiloHachura(int16_t hachura)
{
    switch (hachura) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    // Style 1 and any value outside 0..7 give no fill, so only the border shows.
    default: return Qt::NoBrush;
    }
}

QPolygonF PontosDoPoligono(int16_t poligono, const VisorPlanta& visor)
{
    QPolygonF pontos;
    if (poligono < 1 || poligono > NumPoligonosArea) return pontos;
    const auto& lista = PoligonosArea[poligono].IndicesNosRio;
    if (lista.size() < 3) return pontos;
    const QPointF origem = visor.PixelDoPonto(0, 0);
    for (const int16_t v : lista) {
        if (v < 1 || v > NumVerticesArea) return {};
        // For example, FatorZoom 2 and XPlanta 150 give 300 twips, which is 20 pixels at 15 twips
        // per pixel, before the origin is added.
        const double x = std::nearbyint(FatorZoom * VerticesArea[v].XPlanta / TwipsPorPixel);
        const double y = std::nearbyint(FatorZoom * VerticesArea[v].YPlanta / TwipsPorPixel);
        pontos << QPointF(x + origem.x(), y + origem.y());
    }
    return pontos;
}

void DesenhaContornos(QPainter& p, const VisorPlanta& visor)
{
    // Normal composition, whatever the rubber figures used.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The pen and brush are set once, so every polygon shares one colour, width and hatch.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor cor = CorArmazenada(OpcoesTracado.CorArea);
    p.setPen(QPen(cor, OpcoesTracado.LarguraTraco));
    p.setBrush(QBrush(cor, EstiloHachura(OpcoesTracado.Hachura)));
    for (int i = 1; i <= NumPoligonosArea; ++i) {
        // A polygon whose RioAtivo is 0 is not drawn.
        if (PoligonosArea[i].RioAtivo == 0) continue;
        const QPolygonF pontos = PontosDoPoligono(static_cast<int16_t>(i), visor);
        // An empty result, whether from a short list or a bad vertex, is skipped here rather than
        // drawn as a partial shape.
        if (!pontos.isEmpty()) p.drawPolygon(pontos);
    }
}

void RegistraCamadaContornos(VisorPlanta* visor)
{
    static CamadaContornos* registrada = nullptr;
    static CamadaContornos camada(nullptr);
    // The static object is overwritten rather than made anew, so the registered pointer keeps the
    // same address across calls.
    camada = CamadaContornos(visor);
    registrada = visor ? &camada : nullptr;
    RegistraCamadaPlanta(PosicaoCamada::Bacias, registrada);
}
