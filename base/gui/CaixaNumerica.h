#pragma once
// Numeric text boxes of the simulation dialogs: every typed character passes
// the numeric key filter (so "." and "," both type the locale's decimal
// symbol), Enter and Esc reach the dialog's O&k and Cancelar, Ctrl+A selects
// the text, and the whole text is selected when the box takes the focus.

class QLineEdit;
class QWidget;

void TornaCaixaNumerica(QLineEdit* caixa);

// The whole text is selected when the box takes the focus (the numeric boxes
// do this already).
void SelecionaAoFocar(QLineEdit* caixa);

// Places a dialog in the middle of the screen it is on.
void CentraNaTela(QWidget* janela);
