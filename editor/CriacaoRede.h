#pragma once
// Drawing rivers on the plan: each click creates a node or joins an existing
// one, and every click after a river's first node creates the reach from the
// river's previous node. The river-table helpers these need live here too.
//
// A click that would make a loop or a fork, join a node without a free reach
// slot, or take a table past its 16-bit count is refused silently; a refused
// or failed click leaves every table as it was.

#include <cstdint>

// One river click at picture point (x, y) (twips at the present zoom) on
// `no` (the node under the click, 0 for the empty plan). True when a node
// was created or joined. A failure of its data is told here; an allocation
// failure throws std::bad_alloc.
bool CriaNo(float x, float y, int16_t no);

// Appends `no` to river `rio`'s chain.
void AcrescentaNoAoRio(int16_t rio, int16_t no);

// The river named in the node's first river slot; 0 (with the consistency
// message) when none has that name.
int16_t RioDoNo(int16_t no);

// Makes the river that ends at `no` the river being drawn again, its rubber
// line from the node to (x, y). Nothing when a reach already leaves the node
// or no river has the node's river name.
void ContinuaRio(float x, float y, int16_t no);

// Removes river record `rio`; the later ones move down.
void ApagaRio(int16_t rio);

// True when a reach leaves node `no` (it is some reach's start node).
bool SaiTrechoDoNo(int16_t no);
// True when node `destino` lies downstream of node `origem` along the
// reaches (or is it).
bool EstaAJusante(int16_t origem, int16_t destino);
