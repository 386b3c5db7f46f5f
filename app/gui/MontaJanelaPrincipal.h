#pragma once
// Adapts the main window once, at start-up, to this program: hides the
// entries it has no use for, gives the toolbars their pictures and makes the
// second toolbar the mode toolbar, and adds the return-period panel.

class frpr;

void MontaJanelaPrincipal(frpr& janela);

// Registers the program's pictures (compiled into the GUI library).
void CarregaFiguras();
