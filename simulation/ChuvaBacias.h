#pragma once
// Rain of every basin for a run: from its "Precip" table or from the design
// storm of its IDF file, then scaled by its rain percentage. The steps
// return their outcome: a cancel is honoured between basins.

#include "base/GlobaisCalculo.h"

// With AplicaDuracao = 1 every basin's storm duration becomes DuracaoChuvaGeral
// (in the network itself, which does not count as changed for it).
void AplicaDuracaoGeral();

// Fills NumPassosChuva and ChuvaTotal of every basin, in computation order.
// A table or IDF file that cannot be used fails the run after its message.
DesfechoCalculo MontaChuvaBacias();

// ChuvaTotal × PorcentagemChuva / 100 for every basin.
DesfechoCalculo AplicaPorcentagemChuva();
