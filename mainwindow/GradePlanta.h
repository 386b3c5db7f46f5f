#pragma once
// The coordinate grid of the work area on the plan surface.

// Grey lines every grid step, aligned on whole multiples of the grid spacing
// in world metres; nothing when the step or the spacing is 0 or below, the
// plan is hidden or the grid is switched off. A step below one pixel hits
// every pixel of its span, which is then filled at once.
void DesenhaGrade();

// Registers the grid as the plan's first layer (false: unregisters it).
void RegistraCamadaGrade(bool registra = true);
