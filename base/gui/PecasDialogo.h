#pragma once
// What the dialogs share: their texts, written in UTF-8 in the source, and
// their Ok / Cancel buttons, wired where they are built so that no dialog can
// leave either unconnected; the "O&k" / "&Cancelar" row at their foot.

#include <QString>

#include <array>
#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

QString Texto(const char* utf8);

// Wires a dialog's own two buttons: Cancelar calls the dialog's reject(),
// its own when it has one, as Esc and the close box do; Ok calls `passoOk`,
// the dialog's one accept step, which accepts the dialog when its boxes pass
// and leaves it open otherwise.
void LigaBotoesOkCancelar(QDialog& dialogo, QPushButton* ok, QPushButton* cancela, std::function<void()> passoOk);

// Makes the two buttons into `botoes` and gives them in a row, pushed to the
// right, wired as above. Ok is the default button: Enter presses it from any
// box of the dialog.
QHBoxLayout* MontaBotoesOkCancelar(QDialog& dialogo, std::array<QPushButton*, 2>& botoes,
                                   std::function<void()> passoOk);
