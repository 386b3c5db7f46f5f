/*
 * Places a form through the FormularioPosicionavel interface, either cascaded by its index n or
 * centred on the screen.
 */
#include "base/PosicionaFormulario.h"

namespace {
constexpr int MaximoTwips = 32767;  // largest position a form takes (16-bit)
}

void PosicionaFormulario(int16_t n, FormularioPosicionavel& formulario)
{
    if (n > 0) {
        const int topo = (n - 1) * 450 + 645;
        const int esquerda = (n - 1) * 300 + 960;
        // Each coordinate is checked alone: n = 73 gives top 33045, not set, but left 22560, set.
        if (topo <= MaximoTwips) formulario.DefineTopo(topo);
        if (esquerda <= MaximoTwips) formulario.DefineEsquerda(esquerda);
    } else if (n == -1) {
        formulario.DefineTopo((formulario.AlturaTela() - formulario.Altura()) / 2);
        formulario.DefineEsquerda((formulario.LarguraTela() - formulario.Largura()) / 2);
    }
}
