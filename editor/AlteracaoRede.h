#pragma once
// What every change to the network tables does besides the change: the
// network is marked as changed and loaded results are discarded. Redraws are
// requested without lowering a full redraw already pending.

#include <cstdint>

void RegistraAlteracaoRede();

// Requests a redraw at `nivel`, unless a clearing redraw (level 2) is
// already waiting for the timer.
void PedeRedesenho(int16_t nivel);
