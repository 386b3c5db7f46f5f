#pragma once
// Hit tests of the hover, which runs on every mouse move, through a grid
// index of the plan positions of nodes and reach labels. They give the same
// answer as ProcuraNoNoPonto and ProcuraBaciaNoPonto (the lowest index whose
// position lies strictly inside the box) on the positions the index was built
// from. The index is rebuilt by every pass of the network layer and whenever
// the number of nodes or reaches has changed; every change of a position the
// program makes is followed by a pass.

#include <cstdint>

int16_t ProcuraNoIndexado(float x, float y, float fatorZoom);
int16_t ProcuraBaciaIndexada(float x, float y, float fatorZoom);

// Rebuilds both indexes from the tables.
void ReconstroiIndicePlanta();
