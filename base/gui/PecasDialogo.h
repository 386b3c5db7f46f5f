#pragma once
// What the run's dialogs share: their texts, written in UTF-8 in the source,
// and the "O&k" / "&Cancelar" row at their foot.

#include <QString>

#include <array>

class QHBoxLayout;
class QPushButton;

QString Texto(const char* utf8);

// Makes the two buttons into `botoes` and gives them in a row, pushed to the
// right. Ok is the default button: Enter presses it from any box of the
// dialog; Esc rejects the dialog, as Cancelar does.
QHBoxLayout* MontaBotoesOkCancelar(std::array<QPushButton*, 2>& botoes);
