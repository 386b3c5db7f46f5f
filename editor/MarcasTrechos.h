#pragma once
// Marks of reaches on the plan. Marks are a selection: toggling them does not
// mark the network as changed.

#include <cstdint>

// Clears every reach's mark: the five "Trechos" entries go off and the
// outlines and network are redrawn over the present picture. Nothing when
// no reach is marked.
void LimpaMarcasDosTrechos();

// Toggles reach `trecho`'s mark and switches the "Trechos" entries by the
// number of marked reaches.
void MarcaTrecho(int16_t trecho);

// Toggles every reach of the river that holds `trecho`; a reach that no
// river holds is toggled alone.
void MarcaRio(int16_t trecho);

// The command "&Desmarca trechos": the marks cleared and the chosen basin forgotten.
void DesmarcaTrechos();
