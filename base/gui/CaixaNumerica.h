#pragma once
// Numeric text boxes of the simulation dialogs: every key passes the numeric
// key filter (so "." and "," both type the locale's decimal symbol), and the
// whole text is selected when the box takes the focus.

class QLineEdit;
class QWidget;

void TornaCaixaNumerica(QLineEdit* caixa);

// Places a dialog in the middle of the screen it is on.
void CentraNaTela(QWidget* janela);
