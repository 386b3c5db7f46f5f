#pragma once
// Plan hit tests: which node or reach label lies under a click.

#include <cstdint>

// Node under the point (x, y), in twips of the plan picture at zoom
// `fatorZoom`: hit within 120 twips in x and in y on the screen, strictly;
// the lowest index wins; 0 when none.
int16_t ProcuraNoNoPonto(float x, float y, float fatorZoom);
// Reach whose label point lies within 120 twips in x and 60 in y of the
// point, strictly; the lowest index wins; 0 when none.
int16_t ProcuraBaciaNoPonto(float x, float y, float fatorZoom);
