#pragma once
// What the example-run tests read of a run: the outlet reach and its
// outflow hydrograph.

#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"

#include <cstdint>
#include <vector>

// The reach that leaves no node for another: the outlet.
inline int16_t TrechoDoExutorio()
{
    for (int16_t i = 1; i <= NumBacias; ++i) {
        bool alimentaOutro = false;
        for (int16_t j = 1; j <= NumBacias; ++j) alimentaOutro |= Bacias[j].NoInicial == Bacias[i].NoFinal;
        if (!alimentaOutro) return i;
    }
    return 0;
}

inline std::vector<float> HidrogramaEfluente(int16_t trecho)
{
    const TipoResultadoBacia& r = ResultadosBacias[trecho];
    std::vector<float> q;
    for (int k = 1; k <= r.NumPassosEfluente; ++k) q.push_back(r.HidrogramaEfluente[k]);
    return q;
}
