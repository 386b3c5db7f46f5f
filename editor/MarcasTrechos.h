#pragma once
// Marks of reaches on the plan.

// Clears every reach's mark: the five "Trechos" entries go off and the
// outlines and network are redrawn over the present picture. Nothing when
// no reach is marked.
void LimpaMarcasDosTrechos();
