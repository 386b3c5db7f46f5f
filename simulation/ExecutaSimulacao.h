#pragma once
// A whole run on the tables in memory, in the order of the run window:
// fresh records, the check, the computation order, the storm-duration switch,
// rain, rain percentage, excess rain, basin hydrographs and routing. The
// results file and the window belong to the caller.

#include "base/GlobaisCalculo.h"
#include "simulation/LeiturasDaRodada.h"

#include <vector>

// Time one step of a run took, for whoever measures the run.
struct TipoTempoPasso {
    const char* Nome;  // "registros", "verificação", "ordem", "chuva", "excesso", "hidrograma unitário", "propagação"
    double Segundos;
};

// Concluido when every step was done; Falhou when a check or a step refused
// (its message shown); Cancelado when CalculoParado was set while it worked
// (the run window's cancel button, through the installed AndamentoCalculo).
// CalculoParado is clear while the run is in progress and set again at its
// end, as between runs, also when an exception (no memory) ends it. The series and IDF files are read as `leituras`
// says; `tempos`, when given, receives the time of each step taken.
DesfechoCalculo ExecutaSimulacao(ModoLeituras leituras = ModoLeituras::UmaVezPorRodada,
                                 std::vector<TipoTempoPasso>* tempos = nullptr);
