#pragma once
// A stage-volume curve stored with its extents, as M7's LIMOVOL of the
// example network: stages 782 to 789 m, volumes up to 350,000 m³.

#include "model/BancoSeries.h"

#include <cstdint>

inline TipoSerieBanco SerieLimovol()
{
    TipoSerieBanco s;
    s.Nome = "LIMOVOL";
    s.X = {782, 783, 784, 785, 786, 787, 788, 789};
    s.Y = {0, 20000, 50000, 90000, 140000, 200000, 270000, 350000};
    s.NumPontos = static_cast<int16_t>(s.X.size());
    s.Xmin = 782;
    s.Xmax = 789;
    s.Ymax = 350000;
    return s;
}
