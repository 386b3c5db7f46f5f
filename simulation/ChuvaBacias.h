#pragma once
// Rain of every basin for a run: from its "Precip" table or from the design
// storm of its IDF file, then scaled by its rain percentage.

// With AplicaDuracao = 1 every basin's storm duration becomes DuracaoChuvaGeral
// (in the network itself, which does not count as changed for it).
void AplicaDuracaoGeral();

// Fills NumPassosChuva and ChuvaTotal of every basin, in computation order.
void MontaChuvaBacias();

// ChuvaTotal × PorcentagemChuva / 100 for every basin.
void AplicaPorcentagemChuva();
