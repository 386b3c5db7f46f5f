#include "base/SuperficiePlanta.h"

#include <cmath>

namespace {

constexpr CorRGB Basicas[16] = {
    RGB(0, 0, 0),     RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128), RGB(128, 0, 0),   RGB(128, 0, 128),
    RGB(128, 128, 0), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 255), RGB(0, 255, 0), RGB(0, 255, 255),
    RGB(255, 0, 0),   RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255),
};

class SuperficieMuda final : public SuperficiePlanta {
public:
    double LarguraPicture() const override { return 0; }
    double AlturaPicture() const override { return 0; }
    Retangulo AreaVisivel() const override { return {}; }
    void Limpa() override {}
    void Linha(float, float, float, float, CorRGB) override {}
    void Caixa(float, float, float, float, CorRGB, bool) override {}
    void Circulo(float, float, float, CorRGB) override {}
    void Texto(int, int, std::string_view) override {}
    float LarguraTexto(std::string_view) const override { return 0; }
    void CopiaBloco(const TipoFolhaSprites&, int, int, int, int, int, int) override {}
};

SuperficieMuda muda;
SuperficiePlanta* instalada = nullptr;

// Far outside any picture (32765 px a side at most), still safe to add to.
constexpr double LimitePixel = 1'000'000;

int Limitado(double v)
{
    // The negated test also sends NaN to the lower bound.
    if (!(v > -LimitePixel)) return static_cast<int>(-LimitePixel);
    if (v > LimitePixel) return static_cast<int>(LimitePixel);
    return static_cast<int>(v);
}

} // namespace

CorRGB CorBasica(int codigo) { return codigo >= 0 && codigo <= 15 ? Basicas[codigo] : Basicas[0]; }

void InstalaSuperficiePlanta(SuperficiePlanta* superficie) { instalada = superficie; }

SuperficiePlanta& Superficie() { return instalada ? *instalada : muda; }

int PixelTexto(float twips) { return Limitado(std::nearbyint(static_cast<double>(twips) / 15.0)); }

// The two roundings differ: 29 twips give pixel 2 as text (29/15 = 1.93 rounded) but 1 as a sprite
// (29/15 truncated).
int PixelSprite(float twips) { return Limitado(std::trunc(std::nearbyint(static_cast<double>(twips)) / 15.0)); }
