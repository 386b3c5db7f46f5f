#include "dialogs/ConteudoGrafico.h"

#include <cmath>

MarcasEixo MarcasDoEixo(double minimo, double maximo, double passo)
{
    MarcasEixo m;
    if (!std::isfinite(minimo) || !std::isfinite(maximo)) {
        minimo = 0;
        maximo = 10;
    }
    m.Minimo = minimo;
    m.Maximo = maximo > minimo ? maximo : minimo + 1;
    if (!(m.Maximo > m.Minimo)) {  // a minimum so large that adding 1 changes nothing
        m.Minimo = 0;
        m.Maximo = 10;
    }
    m.Marcas = MarcasPadraoEixo;
    if (passo > 0 && std::isfinite(passo)) {
        const double intervalos = (m.Maximo - m.Minimo) / passo;
        if (std::isfinite(intervalos) && intervalos < MaximoMarcasEixo) {
            const int marcas = static_cast<int>(std::lround(intervalos)) + 1;
            if (marcas <= MaximoMarcasEixo) m.Marcas = marcas < 2 ? 2 : marcas;
        }
    }
    return m;
}
