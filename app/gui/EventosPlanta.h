#pragma once
// The plan's mouse events handed to the editor's controller, and what the
// controller leaves for the window: the pointer, the overlay, the dialogs.

class VisorPlanta;

// Connects the plan viewport to the editor; once, at start-up.
void LigaEventosPlanta(VisorPlanta& v);
