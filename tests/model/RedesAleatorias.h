#pragma once
// Random tree networks for property tests and benchmarks: every node has at
// most three arriving reaches and one leaving reach; node and reach numbers
// are shuffled so that order never follows the drawing.

#include "tests/model/RedeNasTabelas.h"

#include <algorithm>
#include <random>
#include <vector>

// A tree of `numTrechos` reaches (numTrechos + 1 nodes) draining to one outlet.
inline void CriaArvoreAleatoria(int numTrechos, unsigned semente)
{
    std::mt19937 gerador(semente);
    const int numNos = numTrechos + 1;
    // Grow the tree upstream from the outlet (0): node k drains into a
    // randomly chosen earlier node that still has room for an arrival.
    std::vector<int> jusante(static_cast<std::size_t>(numNos), -1);
    std::vector<int> chegadas(static_cast<std::size_t>(numNos), 0);
    std::vector<int> abertos{0};
    for (int k = 1; k < numNos; ++k) {
        std::uniform_int_distribution<std::size_t> escolha(0, abertos.size() - 1);
        const std::size_t i = escolha(gerador);
        const int destino = abertos[i];
        jusante[static_cast<std::size_t>(k)] = destino;
        if (++chegadas[static_cast<std::size_t>(destino)] == 3) {
            abertos[i] = abertos.back();
            abertos.pop_back();
        }
        abertos.push_back(k);
    }
    std::vector<int> numeroDoNo(static_cast<std::size_t>(numNos));
    for (int k = 0; k < numNos; ++k) numeroDoNo[static_cast<std::size_t>(k)] = k + 1;
    std::shuffle(numeroDoNo.begin(), numeroDoNo.end(), gerador);
    std::vector<int> ordemTrechos;
    for (int k = 1; k < numNos; ++k) ordemTrechos.push_back(k);
    std::shuffle(ordemTrechos.begin(), ordemTrechos.end(), gerador);

    CriaNos(numNos);
    Bacias.Redimensiona(numTrechos + 20);
    for (const int k : ordemTrechos)
        CriaTrecho(static_cast<int16_t>(numeroDoNo[static_cast<std::size_t>(k)]),
                   static_cast<int16_t>(numeroDoNo[static_cast<std::size_t>(jusante[static_cast<std::size_t>(k)])]));
}
