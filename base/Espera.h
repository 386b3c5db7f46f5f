#pragma once
// A timed wait that keeps the window alive: repaints and timers run while it
// waits. `aceitaEntrada` false keeps user input queued until the wait ends, so
// a command cannot be re-entered meanwhile.

void AguardaSegundos(double segundos, bool aceitaEntrada = true);
