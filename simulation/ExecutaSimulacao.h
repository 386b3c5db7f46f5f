#pragma once
// A whole run on the tables in memory, in the order of the run window:
// fresh records, the check, the computation order, the storm-duration switch,
// rain, rain percentage, excess rain, basin hydrographs and routing. The
// results file and the window belong to the caller.

// Returns true when the run finished; false when a check or a step stopped
// it (its message shown). CalculoParado is clear while the run is in
// progress and set again at its end, as between runs.
bool ExecutaSimulacao();
