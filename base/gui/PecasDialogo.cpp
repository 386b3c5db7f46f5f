/*
 * Builds and wires the Ok / Cancelar pair the dialogs share. MontaBotoesOkCancelar makes both
 * buttons, makes Ok the default and hands them back through `botoes`. It wires them through
 * LigaBotoesOkCancelar before placing them in a right-aligned row.
 */
#include "base/gui/PecasDialogo.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

void LigaBotoesOkCancelar(QDialog& dialogo, QPushButton* ok, QPushButton* cancela, std::function<void()> passoOk)
{
    // The dialog is the connection's context, so `passoOk` stops being called once the dialog is
    // destroyed.
    QObject::connect(ok, &QPushButton::clicked, &dialogo, std::move(passoOk));
    QObject::connect(cancela, &QPushButton::clicked, &dialogo, &QDialog::reject);
}

QHBoxLayout* MontaBotoesOkCancelar(QDialog& dialogo, std::array<QPushButton*, 2>& botoes,
                                   std::function<void()> passoOk)
{
    botoes[0] = new QPushButton(Texto("O&k"));
    botoes[1] = new QPushButton(Texto("&Cancelar"));
    botoes[0]->setDefault(true);
    LigaBotoesOkCancelar(dialogo, botoes[0], botoes[1], std::move(passoOk));
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(botoes[0]);
    linha->addWidget(botoes[1]);
    return linha;
}
