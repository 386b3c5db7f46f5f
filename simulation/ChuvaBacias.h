#pragma once
// Rain of every basin for a run: from its "Precip" table or from the design
// storm of its IDF file, then scaled by its rain percentage. The steps
// return their outcome: a cancel is honoured between basins.

#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"

#include <string>

// With AplicaDuracao = 1 every basin's storm duration becomes DuracaoChuvaGeral
// (in the network itself, which does not count as changed for it).
void AplicaDuracaoGeral();

// Builds the design storm of `bacia` (its duration) from the IDF equation
// just read from `arquivo` into HietogramaIDF and NumPassosIDF. An equation
// of a kind not supported, or a duration or time step the storm cannot be
// built for, shows why (naming the basin and the file) and leaves the storm
// as it was.
DesfechoCalculo MontaHietogramaDaBacia(const TipoBacia& bacia, const std::string& arquivo);

// Fills NumPassosChuva and ChuvaTotal of every basin, in computation order.
// A table or IDF file that cannot be used fails the run after its message.
DesfechoCalculo MontaChuvaBacias();

// ChuvaTotal × PorcentagemChuva / 100 for every basin.
DesfechoCalculo AplicaPorcentagemChuva();
