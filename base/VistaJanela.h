#pragma once
// The one owner of what the main window shows: the plan, a data sheet or the
// run. Changing the view applies, in the same step, that view's menu entries
// with their toolbar buttons and the sheet command (`ComandoPlanta`), so
// that no path can show one view under another's menus.

#include <cstdint>

enum class VistaJanela : uint8_t { Planta, Planilha, Calculo };

// The view on show.
VistaJanela VistaEmExibicao();

// Shows `vista` with its menu set:
// - Planta: the sheet panel hidden, the sheet command blank, the plan shown;
//   the view's entries on, "Traçado" off, the plan's export only with the
//   network's results, "Planilhas" and "Dimensionamento" on a network with nodes.
// - Planilha: the sheets filled by the window (the tab last shown, its
//   code in `ComandoPlanta`) under the sheet entries; the plan's entries off.
// - Calculo: the run under way over the plan (`EmCalculo`), the sheets
//   hidden, "Traçado", "Planilhas" and "Dimensionamento" off.
void MostraVista(VistaJanela vista);
