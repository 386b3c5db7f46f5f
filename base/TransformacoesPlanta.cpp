/*
 * Converts between world centimetres and drawing twips, and sizes the drawing, the grid step and
 * the picture under its scroll bars. Conversions check their divisor and integer range first,
 * compute in double and round once through ParaSingle or ArredondaInt32, passing an empty result
 * back as nothing.
 */
#include "base/TransformacoesPlanta.h"

#include "base/Formatacao.h"
#include "platform/Conversoes.h"

#include <algorithm>
#include <cmath>

namespace {

// Difference of two 32-bit coordinates: a result out of that range is an error.
std::optional<int32_t> Diferenca(int32_t a, int32_t b)
{
    // Widened to 64 bits so that 2000000000 minus -2000000000 is computed exactly and refused, not
    // wrapped.
    const int64_t d = static_cast<int64_t>(a) - static_cast<int64_t>(b);
    if (d < INT32_MIN || d > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(d);
}

// Zero, infinities and NaN are all refused.
bool Divisor(double valor) { return valor != 0.0 && std::isfinite(valor); }

} // namespace

std::optional<float> CalculaXParaTela(int32_t x_cm, int32_t origemE_cm, float comprimentoE_m,
                                      float larguraDesenho_tw)
{
    const auto d = Diferenca(x_cm, origemE_cm);
    if (!d || !Divisor(comprimentoE_m)) return std::nullopt;
    // Example: 1000 m east of the origin (d = 100000 cm) on a 2000 m extent drawn 9000 twips wide
    // gives 9000 * 100000 / 100 / 2000 = 4500.
    return ParaSingle(static_cast<double>(larguraDesenho_tw) * *d / 100.0 / comprimentoE_m);
}

std::optional<float> CalculaYParaTela(int32_t y_cm, int32_t origemN_cm, float comprimentoN_m,
                                      float alturaDesenho_tw)
{
    // Origin minus y flips north-up to y-down, and adding the height puts the origin on the bottom
    // edge: y at the origin gives alturaDesenho, one extent north gives 0.
    const auto d = Diferenca(origemN_cm, y_cm);
    if (!d || !Divisor(comprimentoN_m)) return std::nullopt;
    const double ad = alturaDesenho_tw;
    return ParaSingle(ad * *d / 100.0 / comprimentoN_m + ad);
}

std::optional<int32_t> CalculaTelaParaX(float sx_tw, int32_t origemE_cm, float comprimentoE_m,
                                        float larguraDesenho_tw)
{
    if (!Divisor(larguraDesenho_tw)) return std::nullopt;
    const double m = static_cast<double>(sx_tw) / larguraDesenho_tw * comprimentoE_m + origemE_cm / 100.0;
    return ArredondaInt32(m * 100.0);
}

std::optional<int32_t> CalculaTelaParaY(float sy_tw, int32_t origemN_cm, float comprimentoN_m,
                                        float alturaDesenho_tw)
{
    if (!Divisor(alturaDesenho_tw)) return std::nullopt;
    const double cn = comprimentoN_m;
    // Inverse of CalculaYParaTela: sy 0 gives the top, origin plus the extent, and sy equal to the
    // height gives the origin.
    const double m = cn - cn * sy_tw / alturaDesenho_tw + origemN_cm / 100.0;
    return ArredondaInt32(m * 100.0);
}

float ComprimentoEValido(float comprimentoE_m) { return comprimentoE_m > 0 ? comprimentoE_m : 600.0f; }
float ComprimentoNValido(float comprimentoN_m) { return comprimentoN_m > 0 ? comprimentoN_m : 400.0f; }

TamanhoDesenho CalculaTamanhoDesenho(float comprimentoE_m, float comprimentoN_m,
                                     int32_t larguraMax_tw, int32_t alturaMax_tw)
{
    const double ce = ComprimentoEValido(comprimentoE_m);
    const double cn = ComprimentoNValido(comprimentoN_m);
    const float rE = static_cast<float>(larguraMax_tw / ce);
    const float rN = static_cast<float>(alturaMax_tw / cn);
    // The computed side is the nearest multiple of 15 twips (halves up); a
    // very elongated area could round it to 0, which no transform can divide by.
    const auto multiplo15 = [](double lado) {
        const double m = std::floor(lado / TwipsPorPixel + 0.5) * TwipsPorPixel;
        return static_cast<float>(std::max(m, static_cast<double>(TwipsPorPixel)));
    };
    TamanhoDesenho t;
    // rE and rN are twips per metre each way, and the smaller one governs. Example: a 15000 by
    // 9000 viewport over 600 by 400 m gives 25 and 22.5, so the height stays 9000 and the width
    // becomes 13500; equal ratios also keep the height.
    if (rN > rE) {
        t.largura = static_cast<float>(larguraMax_tw);
        t.altura = multiplo15(static_cast<double>(t.largura) * cn / ce);
    } else {
        t.altura = static_cast<float>(alturaMax_tw);
        t.largura = multiplo15(static_cast<double>(t.altura) * ce / cn);
    }
    return t;
}

std::optional<int32_t> EspacamentoRecomendado(float comprimentoE_m, float comprimentoN_m)
{
    const double m = comprimentoE_m < comprimentoN_m ? comprimentoE_m : comprimentoN_m;
    if (!(m >= 1.0) || !std::isfinite(m)) return std::nullopt;
    // p is the power of ten of the smaller extent and q its leading digit: 3700 m gives p 1000, q
    // 3 and a spacing of 300.
    const auto p = ArredondaInt32(std::pow(10.0, std::floor(CalculaLog10(m))));
    const auto mInteiro = ArredondaInt32(m);
    if (!p || *p < 1 || !mInteiro) return std::nullopt;
    const int32_t q = *mInteiro / *p;
    return ArredondaInt32(*p / 10.0 * q);
}

float CalculaPassoGrid(float larguraDesenho_tw, int32_t espacamentoGrid_m, float comprimentoE_m)
{
    const double ce = ComprimentoEValido(comprimentoE_m);
    const double passo = static_cast<double>(larguraDesenho_tw) * espacamentoGrid_m / ce;
    // Also catches NaN and a negative spacing; a step too large for a float falls back to the same
    // 0.01.
    if (!(passo >= 0.01)) return 0.01f;
    return ParaSingle(passo).value_or(0.01f);
}

double PosicaoPelaBarra(double tamanhoPicture, double tamanhoJanela, int valorBarra)
{
    // Example: a 30000-twip picture in a 15000-twip viewport at value 40 sits at -6000.
    return (tamanhoPicture - tamanhoJanela) * (-static_cast<double>(valorBarra)) * 0.01;
}

GeometriaPlanta CalculaGeometriaPlanta(const EntradaGeometriaPlanta& e)
{
    GeometriaPlanta g;
    g.largura = e.larguraImagem;
    g.altura = e.alturaImagem;
    g.fatorZoom = e.alturaImagemBase > 0
        ? static_cast<float>(e.alturaImagem / e.alturaImagemBase)
        : e.fatorZoomAtual;
    g.alturaJanela = std::min<double>(g.altura, e.alturaMax);
    g.larguraJanela = std::min<double>(g.largura, e.larguraMax);
    g.barraVVisivel = g.altura > e.alturaMax + 1.0;
    g.barraHVisivel = g.largura > e.larguraMax + 1.0;
    // The picture first goes back to the origin; the visible bars, which
    // show where it is in every mode, then put it where their values say.
    if (g.barraVVisivel) g.topo = PosicaoPelaBarra(g.altura, g.alturaJanela, e.valorBarraV);
    if (g.barraHVisivel) g.esquerda = PosicaoPelaBarra(g.largura, g.larguraJanela, e.valorBarraH);
    return g;
}
