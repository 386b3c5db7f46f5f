/*
 * A scale dialog edits the axes of the result chart chosen by the global GraficoEscalaResul.
 * Carrega fills the boxes from TextosDaEscalaResul. The user's edits set alterada_, while the
 * carregando_ flag keeps loading from counting as an edit. ValidaEGuarda applies the texts through
 * AplicaEscalaResul and sets guardada_ once they are stored. OK, the frame's close button and
 * Cancelar all end the dialog: it is accepted only when guardada_ is set, and otherwise rejected.
 */
#include "dialogs/gui/FormEscalaResul.h"

#include "base/GlobaisApp.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FormEscalaResul::FormEscalaResul(QWidget* pai) : QDialog(pai)
{
    setWindowTitle(Texto("Escala do gráfico de resultados"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    // The X row of the rain chart is disabled but its values stay readable.
    setStyleSheet(QStringLiteral("QDialog { background: rgb(192, 192, 192); }"
                                 "QLineEdit:disabled { color: rgb(64, 64, 64); }"));
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(MontaGrade());
    tudo->addLayout(MontaBotoesOkCancelar(*this, btnOkCanc_, [this] { Ok(); }));
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    // Carrega runs in the constructor, so each new dialog shows the chart's current scale.
    Carrega();
}

QWidget* FormEscalaResul::MontaGrade()
{
    auto* grade = new QGridLayout;
    const char* titulos[4] = {"Mínimo:", "Máximo:", "Nº de Subdivisões:", "Ajuste Automático:"};
    for (int i = 0; i < 4; ++i) grade->addWidget(new QLabel(Texto(titulos[i])), 0, i + 1, Qt::AlignCenter);
    grade->addWidget(new QLabel(Texto("Eixo X:")), 1, 0);
    grade->addWidget(new QLabel(Texto("Eixo Y:")), 2, 0);
    checkX_ = new QCheckBox;
    checkY_ = new QCheckBox;
    for (int i = 0; i < 3; ++i) {
        textX_[static_cast<std::size_t>(i)] = new QLineEdit(QStringLiteral("0"));
        textY_[static_cast<std::size_t>(i)] = new QLineEdit(QStringLiteral("0"));
        for (QLineEdit* caixa : {textX_[static_cast<std::size_t>(i)], textY_[static_cast<std::size_t>(i)]}) {
            caixa->setMaximumWidth(90);
            TornaCaixaNumerica(caixa);
        }
        grade->addWidget(textX_[static_cast<std::size_t>(i)], 1, i + 1);
        grade->addWidget(textY_[static_cast<std::size_t>(i)], 2, i + 1);
        connect(textX_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this] { MudaCaixa(checkX_); });
        connect(textY_[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this] { MudaCaixa(checkY_); });
    }
    grade->addWidget(checkX_, 1, 4, Qt::AlignCenter);
    grade->addWidget(checkY_, 2, 4, Qt::AlignCenter);
    for (QCheckBox* c : {checkX_, checkY_})
        connect(c, &QCheckBox::clicked, this, [this] {
            // Only the user's clicks mark the dialog as changed. clicked is not emitted by
            // setChecked, and edits during loading are ignored anyway.
            if (!carregando_) alterada_ = true;
        });
    auto* moldura = new QGroupBox(Texto("Definição da Escala:"));
    moldura->setLayout(grade);
    return moldura;
}

void FormEscalaResul::Carrega()
{
    carregando_ = true;
    const TextosEscalaResul t = TextosDaEscalaResul(GraficoEscalaResul);
    for (int i = 0; i < 3; ++i) {
        textX_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(t.EixoX[static_cast<std::size_t>(i)]));
        textY_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(t.EixoY[static_cast<std::size_t>(i)]));
        // For the precipitation chart, the X boxes and X tick box are disabled while still showing
        // their values.
        textX_[static_cast<std::size_t>(i)]->setEnabled(GraficoEscalaResul != GraficoPrecipitacao);
    }
    checkX_->setChecked(t.AutoX);
    checkX_->setEnabled(GraficoEscalaResul != GraficoPrecipitacao);
    checkY_->setChecked(t.AutoY);
    // alterada_ is cleared after loading, so a dialog shown but left unchanged closes without
    // validating.
    alterada_ = false;
    carregando_ = false;
}

void FormEscalaResul::MudaCaixa(QCheckBox* automatico)
{
    // During loading, the automatic tick is not cleared, so the tick box keeps its loaded state.
    if (carregando_) return;
    alterada_ = true;
    automatico->setChecked(false);
}

// This maps the box named by a validation message to its widget. Nenhuma gives null, and then no
// box takes the focus.
QLineEdit* FormEscalaResul::Caixa(CaixaEscala caixa) const
{
    switch (caixa) {
    case CaixaEscala::XMinimo: return textX_[0];
    case CaixaEscala::XMaximo: return textX_[1];
    case CaixaEscala::XDivisoes: return textX_[2];
    case CaixaEscala::YMinimo: return textY_[0];
    case CaixaEscala::YMaximo: return textY_[1];
    case CaixaEscala::YDivisoes: return textY_[2];
    case CaixaEscala::Nenhuma: break;
    }
    return nullptr;
}

bool FormEscalaResul::ValidaEGuarda()
{
    TextosEscalaResul t;
    for (int i = 0; i < 3; ++i) {
        t.EixoX[static_cast<std::size_t>(i)] = textX_[static_cast<std::size_t>(i)]->text().toStdString();
        t.EixoY[static_cast<std::size_t>(i)] = textY_[static_cast<std::size_t>(i)]->text().toStdString();
    }
    t.AutoX = checkX_->isChecked();
    t.AutoY = checkY_->isChecked();
    const ValidacaoEscalaResul v = AplicaEscalaResul(GraficoEscalaResul, t, SeparadorDecimal);
    // guardada_ stays true after any successful store. Even if a later edit is cancelled, the
    // dialog is still accepted, because an earlier change was stored.
    if (v.mensagem == Msg::Nenhuma) return guardada_ = true;
    Mostra(v.mensagem, {v.descricao});
    // Focus goes to the box the check rejected, so the user can correct it before pressing OK
    // again.
    if (QLineEdit* caixa = Caixa(v.caixa)) caixa->setFocus();
    return false;
}

void FormEscalaResul::Ok()
{
    // Without edits nothing is validated. For example, OK pressed at once rejects the dialog,
    // while OK after a stored edit accepts it. A failed check keeps the dialog open with alterada_
    // still set.
    if (alterada_ && !ValidaEGuarda()) return;
    alterada_ = false;
    if (guardada_) accept();
    else QDialog::reject();
}

void FormEscalaResul::reject()
{
    // Cancelling drops unsaved edits but keeps the dialog rejected even when guardada_ was set
    // earlier.
    alterada_ = false;
    QDialog::reject();
}

void FormEscalaResul::closeEvent(QCloseEvent* evento)
{
    // Yes keeps the dialog open when the checks refuse, so that no edit is lost unseen.
    if (alterada_ && Mostra(Msg::SalvaAlteracoes) == Resposta::Sim && !ValidaEGuarda()) {
        evento->ignore();
        return;
    }
    alterada_ = false;
    evento->accept();
    if (guardada_) accept();
    else QDialog::reject();
}
