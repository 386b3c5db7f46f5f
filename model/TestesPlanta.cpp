/*
 * Maps a click to a box in drawing units and returns the first node, or the first reach label,
 * inside that box. Both searches scan the table from index 1, so the lowest index wins.
 */
#include "model/TestesPlanta.h"

#include "base/GlobaisRede.h"

namespace {

// A box of fixed size on the screen is 1/F of that size in drawing units at zoom 1.
struct Caixa {
    float xMin, xMax, yMin, yMax;
    // Strict bounds: a point exactly on an edge is a miss.
    bool Contem(float x, float y) const { return xMin < x && x < xMax && yMin < y && y < yMax; }
};

Caixa CaixaDoClique(float x, float y, float meiaLargura, float meiaAltura, float fatorZoom)
{
    // The click point and its half sizes are both divided by the zoom. For example, x = 1000 at
    // zoom 2 gives 440..560.
    return {(x - meiaLargura) / fatorZoom, (x + meiaLargura) / fatorZoom,
            (y - meiaAltura) / fatorZoom, (y + meiaAltura) / fatorZoom};
}

} // namespace

int16_t ProcuraNoNoPonto(float x, float y, float fatorZoom)
{
    // A zero, negative or NaN zoom returns 0 before any division.
    if (!(fatorZoom > 0)) return 0;
    const Caixa caixa = CaixaDoClique(x, y, 120.0f, 120.0f, fatorZoom);
    for (int i = 1; i <= NumNos; ++i)
        if (caixa.Contem(Nos[i].XPlanta, Nos[i].YPlanta)) return static_cast<int16_t>(i);
    return 0;
}

int16_t ProcuraBaciaNoPonto(float x, float y, float fatorZoom)
{
    if (!(fatorZoom > 0)) return 0;
    // Reach labels use a box half as tall as the node box.
    const Caixa caixa = CaixaDoClique(x, y, 120.0f, 60.0f, fatorZoom);
    for (int i = 1; i <= NumBacias; ++i)
        if (caixa.Contem(Bacias[i].XRotulo, Bacias[i].YRotulo)) return static_cast<int16_t>(i);
    return 0;
}
