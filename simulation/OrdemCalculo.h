#pragma once
// Computation order of the reaches: every reach after all reaches upstream
// of it, numbered in branches.

#include "base/Mensagens.h"

#include <cstdint>
#include <string>

// What keeps a network from being ordered.
enum class FalhaRede {
    Nenhuma,
    TrechoSemNos,       // a reach whose start or end node is not in the node table
    NoIsolado,          // a node that no reach touches
    DuasSaidas,         // a node with more than one leaving reach
    Circuito,           // a ring of reaches
    TrechoNaoOrdenado,  // a reach the walk could not place
};

struct ResultadoOrdemCalculo {
    FalhaRede falha = FalhaRede::Nenhuma;
    int16_t no = 0;        // node at fault, 0 when the fault is a reach's
    int16_t trecho = 0;    // reach at fault, 0 when the fault is a node's
    MensagemCatalogo mensagem;  // names the element; Nenhuma when the network is sound
    bool Ok() const { return falha == FalhaRede::Nenhuma; }
};

// Checks the network for what keeps it from being ordered: the first fault
// found, taking reaches without valid nodes first, then isolated nodes and
// nodes with two leaving reaches in node order, then rings. Writes nothing.
ResultadoOrdemCalculo ValidaRede();

// Writes Ramo, PosicaoNoRamo and PosicaoNaOrdem of ResultadosBacias
// (re-dimensioned by the caller to NumBacias) and rebuilds OrdemCalculo, then
// enables the layout and sheet menus. On a network with faults the reaches of
// the sound trees are still ordered; the others keep 0 in the three fields and
// the places they would take in OrdemCalculo hold 0. Returns the first fault.
ResultadoOrdemCalculo DefineOrdemCalculo();
