/*
 * Asks, in a modal dialog, for the north and east of one numbered reference point and hands them
 * back parsed. The constructor builds the question row, the two boxes and the OK/Cancela pair
 * once; Pergunta only refreshes the point number, runs the dialog and returns the stored
 * coordinate when Ok accepted it. Nothing clears the boxes between calls, so each question starts
 * with the previous point's text.
 */
#include "mainwindow/gui/formcoord.h"

#include "base/Mensagens.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

formcoord::formcoord(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("formcoord"));
    setWindowTitle(Texto("Ponto de Referência"));
    // Fixed border and a title bar with no control box: the dialog closes by its buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* pergunta = new QHBoxLayout;
    pergunta->addWidget(new QLabel(Texto("Forneça as coordenadas do ponto de referência nº ")));
    labPto_ = new QLabel(QStringLiteral("1"));
    labPto_->setObjectName(QStringLiteral("labPto"));
    pergunta->addWidget(labPto_);
    pergunta->addStretch();

    auto* quadro = new QGroupBox;
    auto* caixas = new QHBoxLayout(quadro);
    textN_ = new QLineEdit;
    textE_ = new QLineEdit;
    textN_->setObjectName(QStringLiteral("TextN"));
    textE_->setObjectName(QStringLiteral("TextE"));
    for (QLineEdit* c : {textN_, textE_}) TornaCaixaNumerica(c);
    caixas->addWidget(new QLabel(Texto("Norte:")));
    caixas->addWidget(textN_);
    caixas->addSpacing(12);
    caixas->addWidget(new QLabel(Texto("Este:")));
    caixas->addWidget(textE_);

    botcancok_[0] = new QPushButton(QStringLiteral("OK"));
    botcancok_[1] = new QPushButton(QStringLiteral("Cancela"));
    // Enter in either box presses OK.
    botcancok_[0]->setDefault(true);
    // OK goes through Ok(), which accepts only after both boxes parse.
    LigaBotoesOkCancelar(*this, botcancok_[0], botcancok_[1], [this] { Ok(); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(botcancok_[0]);
    botoes->addWidget(botcancok_[1]);
    botoes->addStretch();

    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(pergunta);
    tudo->addWidget(quadro);
    tudo->addLayout(botoes);
    // The dialog is locked at its layout's natural size, matching the fixed-size window hint.
    setFixedSize(sizeHint());
}

std::optional<CoordenadaDigitada> formcoord::Pergunta(int16_t ponto)
{
    labPto_->setText(QString::number(ponto));
    // Centres on the owner; with no owner the window system places it.
    if (QWidget* dono = parentWidget()) move(dono->geometry().center() - rect().center());
    textN_->setFocus();
    // Cancela or any other non-accepted close gives no coordinate and leaves digitada_ as it was.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return digitada_;
}

void formcoord::Ok()
{
    const auto n = CentimetrosDigitados(textN_->text().toStdString());
    // East is parsed only when north parsed; either failure shows the message and keeps the dialog
    // open with the typed text for correction.
    const auto e = n ? CentimetrosDigitados(textE_->text().toStdString()) : std::nullopt;
    if (!n || !e) {
        Mostra(Msg::CoordenadaErrada);
        return;
    }
    digitada_ = {*n, *e};
    accept();
}
