#pragma once
// Hover highlighting: the name of the node and the id of the reach under the
// pointer turn red and the pointer shows which; leaving them turns them grey
// again. Drawn over the labels in place, with no redraw pass.

#include <cstdint>

// The node and reach whose label is shown in red; 0 = none.
inline int16_t NoRealcado = 0;
inline int16_t TrechoRealcado = 0;

// (x, y): the pointer on the picture, twips at the present zoom.
void RealcaElementoSobCursor(float x, float y);

// Forgets both highlights: the tables were replaced or shrank, and the
// indices would name other elements.
void EsqueceRealce();
