#pragma once
// Finding a text in the sheet on show, and the find-next that goes on from
// the last hit, wrapping round the sheet.

#include <string>

// Searches rows 1.. and in each columns 1.. for the first cell whose
// upper-cased text contains `texto` upper-cased (not trimmed); activates it.
// Enables "Localizar próxima" on a hit; says "Não encontrado." otherwise.
bool LocalizaNaPlanilha(const std::string& texto);
// From (LinhaLocalizada, ColunaLocalizada) on, cell by cell and round the
// sheet, at most once over every cell (the start cell tested last); says
// "Não encontrado" without a hit. Nothing without a sheet on show.
bool LocalizaProximaNaPlanilha();
