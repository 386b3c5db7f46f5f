#pragma once
// The three DXF layers of the plan, registered with the redraw pass: the
// topography, the streets and the spot heights, each drawn when the redraw
// level allows, the drawing is loaded and its display switch is on.

// Registers the three layers (once, at start-up).
void RegistraCamadasDXF();
