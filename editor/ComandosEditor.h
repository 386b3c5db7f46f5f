#pragma once
// The editor's menu commands, as the main window's command executor runs them.

// "&Apaga marcados": asks "Deseja apagar trechos?" and on Yes ends the river
// being drawn (as Esc does), then erases.
void ComandoApagaMarcados();
