#pragma once
// One size for a tabbed dialog: the largest its layout asks for over all its
// tabs, fixed when the dialog is first shown. A dialog that followed the tab
// on show would move its Ok and Cancel buttons under the user's pointer.

class QDialog;
class QTabWidget;

// When `dialogo` is first shown, lays out each tab of `abas` in turn (its
// tab change signal held back, so that no handler runs), then fixes the
// dialog at the largest size any of them asked for and puts the tab of
// before back. Later changes inside a tab (frames shown or hidden, sheets
// refilled) no longer resize the dialog, nor does a drag on its edge.
void FixaTamanhoPelasAbas(QDialog& dialogo, QTabWidget& abas);
