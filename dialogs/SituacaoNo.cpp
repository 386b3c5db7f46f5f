/*
 * Computes, without drawing anything, the layout of the node dialog's location picture.
 * CalculaCopiaSituacao turns the node's plan position, the zoom, the square and the viewport into
 * one pixel block to copy. PosicaoRotuloSituacao places a reach's label in a margin according to
 * the reach's direction from the node. RotuloSituacao builds the label's text. The three functions
 * share no state, only Arredonda's halves-to-even rounding.
 */
#include "dialogs/SituacaoNo.h"

#include "base/TextosRede.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves to even, as the rules round.
int Arredonda(double v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace

CopiaSituacao CalculaCopiaSituacao(const EntradaCopiaSituacao& e)
{
    // A twips-per-pixel value that rounds to 0 or less becomes 1, so the pixel divisions below
    // never divide by zero.
    const int tx = Arredonda(e.tx) > 0 ? Arredonda(e.tx) : 1;
    const int ty = Arredonda(e.ty) > 0 ? Arredonda(e.ty) : 1;
    // The square is centred on the node: at xPlanta 100, zoom 2 and width 870, x0 = 200 − 435 =
    // −235.
    float x0 = e.xPlanta * e.fatorZoom - static_cast<float>(e.largura / 2);
    float y0 = e.yPlanta * e.fatorZoom - static_cast<float>(e.altura / 2);
    double largura = e.largura, altura = e.altura;
    CopiaSituacao c;
    if (x0 < 0) {
        // In the example above, 235 twips give destinoX 15 pixels, and the width shrinks to 635.
        c.destinoX = Arredonda(-x0) / tx;
        largura += x0;
        x0 = 0;
    }
    if (y0 < 0) {
        c.destinoY = Arredonda(-y0) / ty;
        altura += y0;
        y0 = 0;
    }
    const double direita = e.larguraJanela - e.esquerdaPlanta;
    // Here the block ends two pixels inside the right edge: with direita 5000, x0 4500 and tx 15,
    // the width becomes 470.
    if (direita < x0 + largura) largura = Arredonda(direita - x0 - 2 * e.tx);
    const double baixo = e.alturaJanela - e.topoPlanta;
    if (baixo < y0 + altura) altura = Arredonda(baixo - y0 - 2 * e.ty);
    // Integer division toward zero: 635 twips at 15 per pixel give 42 pixels.
    c.largura = Arredonda(largura) / tx;
    c.altura = Arredonda(altura) / ty;
    // From plan-picture pixels to the viewport image's.
    c.origemX = Arredonda(x0 / e.tx) + Arredonda(e.esquerdaPlanta / e.tx);
    c.origemY = Arredonda(y0 / e.ty) + Arredonda(e.topoPlanta / e.ty);
    if (c.origemX < 0) {
        c.destinoX -= c.origemX;
        c.largura += c.origemX;
        c.origemX = 0;
    }
    if (c.origemY < 0) {
        c.destinoY -= c.origemY;
        c.altura += c.origemY;
        c.origemY = 0;
    }
    // A negative size becomes 0, meaning nothing to copy.
    c.largura = std::max(c.largura, 0);
    c.altura = std::max(c.altura, 0);
    return c;
}

PontoSituacao PosicaoRotuloSituacao(const MolduraSituacao& m, int tw, int th, int32_t nx, int32_t ny, int32_t ox,
                                    int32_t oy)
{
    // Label positions centred in the left, right, top and bottom margins. With the default frame
    // and a 300-wide label, xl = 30 and xr = 1260.
    const int xl = (m.l - tw) / 2;
    const int xr = (m.l + m.w) + ((m.W - m.l - m.w) - tw) / 2;
    const int yt = (m.t - th) / 2;
    const int yb = (m.t + m.h) + ((m.H - m.t - m.h) - th) / 2;
    // A vertical reach puts the label centred above the square when the other node is higher (y
    // grows down), and below it otherwise.
    if (ox == nx) return {(m.W - tw) / 2, oy < ny ? yt : yb};
    const float inclinacao =
        static_cast<float>((static_cast<double>(ny) - oy) / (static_cast<double>(nx) - ox));
    const bool esquerda = ox < nx;
    // Exact diagonals put the label at a corner. A reach going left and up uses the top-left, with
    // l/2 rather than a centred position.
    if (inclinacao == 1.0f) return {esquerda ? m.l / 2 : xr, esquerda ? m.t / 2 : yb};
    if (inclinacao == -1.0f) return {esquerda ? m.l / 2 : xr, esquerda ? yb : m.t / 2};
    if (inclinacao > -1.0f && inclinacao < 1.0f) {
        const int cx = esquerda ? xl : xr;
        // A reach shallower than 45° puts the label in a side margin at the height where the line
        // through the centre meets it: a slope of 0.5 going right gives 0.5 × 465 + 795 = 1027.5,
        // which rounds to 1028.
        return {cx, Arredonda(inclinacao * static_cast<float>(cx - m.W / 2) + static_cast<float>(m.H / 2))};
    }
    const int cy = oy < ny ? yt : yb;
    // A steeper reach puts the label in the top or bottom margin, at the x where the line meets
    // it.
    return {Arredonda(static_cast<float>(cy - m.H / 2) / inclinacao + static_cast<float>(m.W / 2)), cy};
}

std::string RotuloSituacao(std::string_view idBacia)
{
    // Upper-cased through the network's own case table, in Windows-1252.
    const std::string nome = SemBrancos(idBacia);
    std::string rotulo = " " + LeTextoFixo(MaiusculasWin1252(TextoFixo(nome, nome.size())));
    return TextoCampo(rotulo, 7);
}
