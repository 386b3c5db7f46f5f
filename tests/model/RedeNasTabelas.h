#pragma once
// Small networks built straight into the global tables, for the tests.

#include "base/GlobaisRede.h"
#include "model/TabelasRede.h"

#include <string>
#include <utility>
#include <vector>

// Empties the network and makes `numNos` nodes "N1".."Nn" (also named so).
inline void CriaNos(int numNos)
{
    ZeraRede();
    Nos.Redimensiona(numNos + 20);
    NumNos = static_cast<int16_t>(numNos);
    for (int i = 1; i <= numNos; ++i) {
        Nos[i].IdNo = TextoCampo("N" + std::to_string(i), LarguraId);
        Nos[i].NomeNo = TextoCampo("N" + std::to_string(i), LarguraNomeNo);
    }
}

// Appends reach "R<k>" from node a to node b.
inline int16_t CriaTrecho(int16_t a, int16_t b)
{
    AbreEspacoNaTabela(Bacias, NumBacias);
    ++NumBacias;
    TipoBacia& t = Bacias[NumBacias];
    t.NoInicial = a;
    t.NoFinal = b;
    t.IdBacia = TextoCampo("R" + std::to_string(NumBacias), LarguraId);
    return NumBacias;
}

// A network of `numNos` nodes and the given reaches (start, end).
inline void CriaRede(int numNos, const std::vector<std::pair<int16_t, int16_t>>& trechos)
{
    CriaNos(numNos);
    for (const auto& [a, b] : trechos) CriaTrecho(a, b);
}
