#pragma once
// Excess rain, equivalent curve number and the basin's own runoff, for every
// basin with rain, in computation order. A cancel is honoured between basins.

#include "base/GlobaisCalculo.h"

// Does nothing unless MetodoChuvaExcedente is 0 (SCS).
DesfechoCalculo CalculaChuvaExcedente();

// Does nothing unless MetodoHidrograma is 0 (SCS unit hydrograph). A series
// that would pass 32767 steps fails the run naming the basin.
DesfechoCalculo CalculaHidrogramaSCS();
