/*
 * Draws the work-area grid on the plan viewport and registers it as a plan layer. The anchor is
 * the origin truncated to a whole multiple of the spacing, converted to screen units and scaled by
 * the zoom. Lines are drawn one step apart from that anchor.
 */
#include "mainwindow/gui/DesenhaGrade.h"

#include "base/Redesenho.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"

#include <cmath>

void DesenhaGrade()
{
    frpr* janela = FormPrincipal;
    if (!janela || AreaTrabalho.PassoGrid == 0 || !janela->PlantaVisivel() || !AreaTrabalho.GridVisivel) return;
    VisorPlanta* planta = janela->Planta();
    const float passo = AreaTrabalho.PassoGrid * FatorZoom;
    const int32_t esp = AreaTrabalho.EspacamentoGrid;
    // A spacing of 0 or below, or a step too small to see, ends the grid.
    if (esp <= 0 || !(passo >= 1.0f)) return;
    float x0 = 0, y0 = 0;
    try {
        // Truncation is toward zero: with OrigemE 123456 and spacing 50, 1234.56 / 50 = 24.69
        // becomes 24, so e = 24 * 50 * 100 = 120000.
        const double e = std::trunc(AreaTrabalho.OrigemE / 100.0 / esp) * esp * 100.0;
        const double n = std::trunc(AreaTrabalho.OrigemN / 100.0 / esp) * esp * 100.0;
        x0 = ConverteXParaTela(static_cast<int32_t>(e)) * FatorZoom;
        y0 = ConverteYParaTela(static_cast<int32_t>(n)) * FatorZoom;
    } catch (const ErroTransformacao&) {
        // A point the transformation cannot convert leaves the whole grid undrawn.
        return;
    }
    // An anchor left of or above the picture is moved in by one step only.
    if (x0 < 0) x0 += passo;
    if (y0 < 0) y0 += passo;
    const double w = planta->LarguraPicBase();
    const double h = planta->AlturaPicBase();
    const QColor cinza(192, 192, 192);
    // Only the lines that cross the viewport are drawn: the picture can be
    // far larger than the screen.
    const double esq = -planta->EsquerdaPicBase(), topo = -planta->TopoPicBase();
    const double dir = esq + planta->width() * 15.0, baixo = topo + planta->height() * 15.0;
    // Rows run upward from the anchor and columns run rightward from it, each tested against the
    // viewport widened by 15 on every side.
    for (float y = y0; y >= 0; y -= passo)
        if (y >= topo - 15 && y <= baixo + 15) planta->Linha(0, y, w, y, cinza);
    for (float x = x0; x <= w; x += passo)
        if (x >= esq - 15 && x <= dir + 15) planta->Linha(x, 0, x, h, cinza);
    planta->Atualiza();
}

namespace {

class CamadaGrade final : public CamadaPlanta {
public:
    void Desenha() override { DesenhaGrade(); }
};

} // namespace

void RegistraCamadaGrade(bool registra)
{
    // One instance lives for the whole program, so the pointer handed to the layer list stays
    // valid.
    static CamadaGrade grade;
    RegistraCamadaPlanta(PosicaoCamada::Grade, registra ? &grade : nullptr);
}
