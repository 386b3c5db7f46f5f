#pragma once
// The network the element dialogs' tests open: N1 -> N2 <- N3, N2 -> N4,
// so that R1 and R2 arrive at N2 and R3 leaves it; a plain work area and
// drawing, default options and general data, no results.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "tests/model/RedeNasTabelas.h"

#include <cstdint>

inline void CriaRedeDoNoDeJuncao()
{
    SeparadorDecimal = ".";
    CriaRede(4, {{1, 2}, {3, 2}, {2, 4}});
    for (int i = 1; i <= 3; ++i) Nos[2].TrechosNo[i] = static_cast<int16_t>(i);
    Nos[2].NumTrechosNo = 3;
    AreaTrabalho = {};
    VistaPlanta.LarguraDesenho = 9000;
    VistaPlanta.AlturaDesenho = 6000;
    ResultadosCarregados = 0;
    OpcoesTracado = {};
    DadosGerais = {};
}
