#include "dialogs/RotulosQueCabem.h"

#include <algorithm>
#include <cmath>

namespace {

// Where `valor` falls along the axis, in pixels from its start; halved
// first, so that limits whose range is beyond a double still give a place.
double Posicao(double valor, const MarcasEixo& m, double comprimento)
{
    return (valor / 2 - m.Minimo / 2) / (m.Maximo / 2 - m.Minimo / 2) * comprimento;
}

} // namespace

bool RotulosCabem(const std::vector<RotuloEixo>& rotulos, const EixoEspec& eixo, double comprimento,
                  const ExtensaoRotulo& extensao, double folga)
{
    const MarcasEixo m = MarcasDoEixo(eixo.Minimo, eixo.Maximo, eixo.Passo);
    for (std::size_t i = 1; i < rotulos.size(); ++i) {
        const double distancia =
            Posicao(rotulos[i].Valor, m, comprimento) - Posicao(rotulos[i - 1].Valor, m, comprimento);
        // Each label stands on a whole pixel, so two neighbours may come up to
        // a pixel closer than their lines: the room is counted in whole pixels.
        const double ocupado = std::ceil((extensao(rotulos[i - 1].Texto) + extensao(rotulos[i].Texto)) / 2 + folga);
        if (!(distancia >= ocupado)) return false;
    }
    return true;
}

std::vector<RotuloEixo> RotulosQueCabem(const EixoEspec& eixo, double comprimento, const ExtensaoRotulo& extensao,
                                        double folga)
{
    const auto cabem = [&](const std::vector<RotuloEixo>& r) {
        return RotulosCabem(r, eixo, comprimento, extensao, folga);
    };
    // Fewer lines at each try: RotulosDoEixo never gives more than asked.
    std::vector<RotuloEixo> rotulos = RotulosDoEixo(eixo);
    while (!cabem(rotulos) && rotulos.size() > 2)
        rotulos = RotulosDoEixo(eixo, static_cast<int>(rotulos.size()) - 1);
    if (cabem(rotulos)) return rotulos;
    // Two round lines that stand too close: the ends are farther apart.
    EixoEspec pontas = eixo;
    pontas.Fixo = true;
    const std::vector<RotuloEixo> extremos = RotulosDoEixo(pontas, 2);
    if (cabem(extremos)) return extremos;
    rotulos.resize(std::min<std::size_t>(rotulos.size(), 1));
    return rotulos;
}
