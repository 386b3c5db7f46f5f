#pragma once
// Rivers: named chains of nodes that run downstream along the reaches.

#include "base/GlobaisRede.h"

#include <cstdint>

// Rebuilds RiosDaRede and NumRios from the reaches, and every node's reach
// slots, class and river-name slots. True on a network the builder is made
// for (trees of reaches from sources, at most four reaches and one leaving
// reach per node); on any other network it still ends, keeps each reach in
// at most one river and writes no fifth slot, and returns false.
bool MontaRios();

// Appends an empty river as record NumRios (the caller has raised NumRios),
// named by the unique-name rule. The caller starts its rubber line.
void CriaRio();

// Rebuilds IdsNosRio of rivers 1..NumRios from their node indices.
void MontaNomesNosDosRios();
// The same for tables not yet in place.
void MontaNomesNosDosRios(TabelaUm<TipoRio>& rios, int numRios, const TabelaUm<TipoNo>& nos);

// Index of the first river whose chain holds the pair (start node, end node)
// of reach `trecho`; 0 when none.
int16_t RioDoTrecho(int16_t trecho);
