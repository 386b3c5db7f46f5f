#pragma once
// A whole run on the tables in memory, in the order of the run window:
// fresh records, the check, the computation order, the storm-duration switch,
// rain, rain percentage, excess rain, basin hydrographs and routing. The
// results file and the window belong to the caller.

#include "base/GlobaisCalculo.h"

// Concluido when every step was done; Falhou when a check or a step refused
// (its message shown); Cancelado when CalculoParado was set while it worked
// (the run window's cancel button, through the installed AndamentoCalculo).
// CalculoParado is clear while the run is in progress and set again at its
// end, as between runs.
DesfechoCalculo ExecutaSimulacao();
