#pragma once
// How many of an axis's labelled grid lines its labels leave room for on
// screen. The labels stand centred on their lines, and round lines need not
// reach the axis's end (0 to 8000 on an axis to 9999), so the room is judged
// on where each line really falls, never on the axis length shared out.

#include "dialogs/ConteudoGrafico.h"

#include <functional>
#include <string>
#include <vector>

// How far a label's text reaches along its axis, in pixels: its width on a
// horizontal axis, its height on a vertical one.
using ExtensaoRotulo = std::function<double(const std::string& texto)>;

// True when `rotulos`, each centred on its line of an axis `comprimento`
// pixels long that spans MarcasDoEixo's limits of `eixo` and then put on the
// nearest whole pixel, as the chart puts them, leave at least `folga` pixels
// between every two neighbours wherever the axis starts (labels of unlike
// extents, side by side, up to a pixel less).
bool RotulosCabem(const std::vector<RotuloEixo>& rotulos, const EixoEspec& eixo, double comprimento,
                  const ExtensaoRotulo& extensao, double folga);

// The most labelled lines of RotulosDoEixo(eixo, n) that RotulosCabem lets
// stand. Where not even two do, the axis's two ends when they fit, else its
// first line alone.
std::vector<RotuloEixo> RotulosQueCabem(const EixoEspec& eixo, double comprimento, const ExtensaoRotulo& extensao,
                                        double folga);
