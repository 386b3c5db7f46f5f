#pragma once
// Numeric text boxes of the simulation dialogs: every typed character passes
// the numeric key filter (so "." and "," both type the locale's decimal
// symbol), Enter and Esc reach the dialog's O&k and Cancelar, Ctrl+A selects
// the text, and the whole text is selected when the box takes the focus.

class QLineEdit;
class QWidget;

void TornaCaixaNumerica(QLineEdit* caixa);

// Every paste into the box, by any door (Shift+Ins or Ctrl+V when the keys
// reach the box, the context menu's paste, the middle button's selection, a
// drop from elsewhere), goes through the paste filter of numeric boxes
// (FiltraTextoColado) with the locale's symbols, less the line break that
// ends a cell copied from a spreadsheet: "5.000" pasted under pt_BR is
// "5000", and a text the filter refuses is dropped with a beep, as a key the
// key filter drops. Numeric boxes have it; a numeric cell's editor takes it.
void FiltraColagemNumerica(QLineEdit* caixa);

// The whole text is selected when the box takes the focus (the numeric boxes
// do this already).
void SelecionaAoFocar(QLineEdit* caixa);

// Places a dialog in the middle of the screen it is on.
void CentraNaTela(QWidget* janela);
