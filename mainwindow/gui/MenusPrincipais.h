#pragma once
// The menu bar of the main window as data: every entry with its control
// name (the QAction's objectName), caption and shortcut, in bar order.

#include <QKeySequence>

class QMenuBar;

enum class TipoItemMenu { Menu, Submenu, Entrada, Separador };

struct TipoEntradaMenu {
    TipoItemMenu tipo;
    int nivel;              // 0 on the bar, 1 in a menu, 2 in a submenu
    const char* nome;       // control name
    const char* legenda;    // caption with its access key
    QKeyCombination atalho; // none when empty
};

// All entries, in order; hidden ones included (MontaJanelaPrincipal hides them).
const TipoEntradaMenu* EntradasMenu(int& quantas);

// Builds the bar; each action is named after its control and owned by the bar.
void MontaBarraMenus(QMenuBar* barra);
