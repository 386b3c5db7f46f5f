#pragma once
// The one owner of what the main window shows: the plan, a data sheet or the
// run. Changing the view sets, in the same step, the sheet command
// (`ComandoPlanta`) and the menus, so that no path can show one view under
// another's menus.

#include <cstdint>

enum class VistaJanela : uint8_t { Planta, Planilha, Calculo };

// The view on show.
VistaJanela VistaEmExibicao();

// Shows `vista` and brings the menus up to date with it (the one rule of
// base/RegraMenus):
// - Planta: the sheet panel hidden, the sheet command blank, the plan shown.
// - Planilha: the sheets filled by the window (the tab last shown, its
//   code in `ComandoPlanta`).
// - Calculo: the run under way over the plan (`EmCalculo`), the sheets hidden.
void MostraVista(VistaJanela vista);
