#pragma once
// The coordinate grid of the work area on the plan picture.

// Grey lines every grid step, aligned on whole multiples of the grid spacing
// in world metres; nothing when the step is 0, the plan is hidden or the grid
// is switched off.
void DesenhaGrade();

// Registers the grid as the plan's first layer (nothing: unregisters it).
void RegistraCamadaGrade(bool registra = true);
