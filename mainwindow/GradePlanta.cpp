#include "mainwindow/GradePlanta.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"

#include <cmath>
#include <optional>

namespace {

// The picture position of the truncated multiple of the spacing below the
// origin, moved one step on when it falls left of (above) the picture.
std::optional<std::pair<float, float>> Origens(float passo, int32_t esp)
{
    try {
        const double e = std::trunc(AreaTrabalho.OrigemE / 100.0 / esp) * esp * 100.0;
        const double n = std::trunc(AreaTrabalho.OrigemN / 100.0 / esp) * esp * 100.0;
        float x0 = ConverteXParaTela(static_cast<int32_t>(e)) * FatorZoom;
        float y0 = ConverteYParaTela(static_cast<int32_t>(n)) * FatorZoom;
        if (x0 < 0) x0 += passo;
        if (y0 < 0) y0 += passo;
        return std::pair{x0, y0};
    } catch (const ErroTransformacao&) {
        return std::nullopt;
    }
}

} // namespace

void DesenhaGrade()
{
    if (AreaTrabalho.PassoGrid == 0 || !Janela().PlantaVisivel() || !AreaTrabalho.GridVisivel) return;
    const float passo = AreaTrabalho.PassoGrid * FatorZoom;
    const int32_t esp = AreaTrabalho.EspacamentoGrid;
    if (esp <= 0 || !(passo > 0)) return;
    const auto origens = Origens(passo, esp);
    if (!origens) return;
    const auto [x0, y0] = *origens;
    SuperficiePlanta& s = Superficie();
    s.Caneta.Largura = 1;
    s.Caneta.ModoDesenho = ModoCopiaCaneta;
    const CorRGB cinza = RGB(192, 192, 192);
    const float w = static_cast<float>(s.LarguraPicture()), h = static_cast<float>(s.AlturaPicture());
    if (passo < 15) {
        // Every pixel column from x0 to the right edge and every row above
        // y0 carries a line.
        if (x0 <= w) s.Caixa(x0, 0, w, h, cinza, true);
        if (y0 >= 0) s.Caixa(0, 0, w, y0, cinza, true);
        return;
    }
    // Only the lines that cross the viewport reach the surface; the loops
    // still step as the grid is defined, at most 32765 times.
    const SuperficiePlanta::Retangulo v = s.AreaVisivel();
    for (float y = y0; y >= 0; y -= passo)
        if (y >= v.Topo - 15 && y <= v.Baixo + 15) s.Linha(0, y, w, y, cinza);
    for (float x = x0; x <= w; x += passo)
        if (x >= v.Esquerda - 15 && x <= v.Direita + 15) s.Linha(x, 0, x, h, cinza);
}

namespace {

class CamadaGrade final : public CamadaPlanta {
public:
    void Desenha() override { DesenhaGrade(); }
};

} // namespace

void RegistraCamadaGrade(bool registra)
{
    static CamadaGrade grade;
    RegistraCamadaPlanta(PosicaoCamada::Grade, registra ? &grade : nullptr);
}
