#include "base/gui/PecasDialogo.h"

#include <QHBoxLayout>
#include <QPushButton>

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

QHBoxLayout* MontaBotoesOkCancelar(std::array<QPushButton*, 2>& botoes)
{
    botoes[0] = new QPushButton(Texto("O&k"));
    botoes[1] = new QPushButton(Texto("&Cancelar"));
    botoes[0]->setDefault(true);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(botoes[0]);
    linha->addWidget(botoes[1]);
    return linha;
}
