#pragma once
// Excess rain, equivalent curve number and the basin's own runoff, for every
// basin with rain, in computation order.

// Does nothing unless MetodoChuvaExcedente is 0 (SCS).
void CalculaChuvaExcedente();

// Does nothing unless MetodoHidrograma is 0 (SCS unit hydrograph). A series
// that would pass 32767 steps stops the run naming the basin.
void CalculaHidrogramaSCS();
