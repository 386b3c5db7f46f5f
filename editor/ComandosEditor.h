#pragma once
// The editor's menu commands, as the main window's command executor runs them.

// "&Apaga marcados": asks "Deseja apagar trechos?" and erases on Yes.
void ComandoApagaMarcados();
