#pragma once
// The command "Divi&de trecho": the marked reach divided in two at its middle.

// Ends the river being drawn (as Esc does), then divides the first marked
// reach (nothing when none is marked): a new node
// at the middle, a new upstream half without basin data, the reach itself
// kept as the downstream half, which loses its outline and area (asked first
// when it has them). The unused nodes are dropped and the rivers rebuilt.
// A midpoint beyond the work area's range is told here; an allocation
// failure throws std::bad_alloc.
void DivideTrechoMarcado();
