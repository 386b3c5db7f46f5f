#pragma once
// The basin dialog's rain tab without its window: the two-column sheet
// filled from a rainfall table of "Precip" or from the IDF design storm, and
// the bar chart drawn from whatever the sheet holds.

#include "base/GlobaisRede.h"
#include "dialogs/ConteudoGrafico.h"
#include "model/PlanilhaSerie.h"

#include <cstdint>
#include <optional>
#include <string>

// Rows shown before the sheet scrolls, and rows of zeros for no table.
inline constexpr int16_t LinhasPlanilhaPrecip = 12;

// The sheet of rainfall table `nome` (trimmed; blank gives 12 rows of
// zeros); nothing after a database failure, which was shown.
std::optional<TipoPlanilhaSerie> PlanilhaPrecipTabela(const std::string& nome);

// The sheet of the design storm in NumPassosIDF and HietogramaIDF: step i at
// i × the time step (single product), at most `maxLinhas` rows visible.
TipoPlanilhaSerie PlanilhaPrecipIDF(int16_t maxLinhas);

// Reads the IDF file of `bacia` and builds its storm of the basin's
// duration: Huff when the general data's disaggregation model is not 0, else
// alternating blocks. False when the file or the storm failed, after the
// message a run would show; the storm state then stays as it was.
bool MontaTormentaIDF(const TipoBacia& bacia);

// One blue bar per row, from 0 to the largest depth in ten divisions; each
// bar ends at its row's time and is as wide as the step between rows.
ConteudoGrafico MontaGrafPrecip(const TipoPlanilhaSerie& planilha);
