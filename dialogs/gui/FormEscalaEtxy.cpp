/*
 * A fixed-size scale dialog shows two rows of three numeric boxes, for the minimum, maximum and
 * divisions of the X and Y axes, each with a tick box for automatic scaling. PreencheDialogoEscala
 * loads the texts and ticks from the EditorPares. Ok packs them back into a TextosEscala and
 * closes only when the editor's ConfirmaEscala accepts. Cancelling informs the editor, and a close
 * from the window frame is refused.
 */
#include "dialogs/gui/FormEscalaEtxy.h"

#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "dialogs/EditorPares.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

FormEscalaEtxy::FormEscalaEtxy(EditorPares& editor, QWidget* pai) : QDialog(pai), editor_(editor)
{
    setWindowTitle(Texto("Escala dos dados"));
    // No control box: only the buttons close it.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    auto* grade = new QGridLayout;
    const char* colunas[4] = {"Mínimo:", "Máximo:", "Nº de Subdivisões:", "Ajuste Automático:"};
    for (int c = 0; c < 4; ++c) grade->addWidget(new QLabel(Texto(colunas[c])), 0, c + 1);
    grade->addWidget(new QLabel(Texto("Eixo X:")), 1, 0);
    grade->addWidget(new QLabel(Texto("Eixo Y:")), 2, 0);
    // These starting texts stand only until PreencheDialogoEscala fills the boxes from the editor.
    const char* iniciais[3] = {"0", "0", "10"};
    checkx_ = new QCheckBox;
    checky_ = new QCheckBox;
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        eixoxesc_[k] = new QLineEdit(Texto(iniciais[i]));
        eixoyesc_[k] = new QLineEdit(Texto(iniciais[i]));
        for (QLineEdit* caixa : {eixoxesc_[k], eixoyesc_[k]}) {
            caixa->setMaximumWidth(90);
            TornaCaixaNumerica(caixa);
        }
        // Every text change unticks the axis's box, including setText from PreencheDialogoEscala.
        // That method therefore sets the tick boxes after the texts.
        connect(eixoxesc_[k], &QLineEdit::textChanged, this, [this] { checkx_->setChecked(false); });
        connect(eixoyesc_[k], &QLineEdit::textChanged, this, [this] { checky_->setChecked(false); });
        grade->addWidget(eixoxesc_[k], 1, i + 1);
        grade->addWidget(eixoyesc_[k], 2, i + 1);
    }
    grade->addWidget(checkx_, 1, 4, Qt::AlignCenter);
    grade->addWidget(checky_, 2, 4, Qt::AlignCenter);
    auto* moldura = new QGroupBox(Texto("Definição da Escala:"));
    moldura->setLayout(grade);
    QHBoxLayout* botoes = MontaBotoesOkCancelar(*this, okbut_, [this] { Ok(); });
    okbut_[0]->setText(Texto("O&k"));
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(moldura);
    tudo->addLayout(botoes);
    tudo->setSizeConstraint(QLayout::SetFixedSize);
}

void FormEscalaEtxy::PreencheDialogoEscala()
{
    const TextosEscala t = editor_.PreencheDialogoEscala();
    for (std::size_t i = 0; i < 3; ++i) {
        eixoxesc_[i]->setText(Q(t.EixoX[i]));
        eixoyesc_[i]->setText(Q(t.EixoY[i]));
    }
    checkx_->setChecked(t.AutoX);
    checky_->setChecked(t.AutoY);
}

void FormEscalaEtxy::Ok()
{
    TextosEscala t;
    for (std::size_t i = 0; i < 3; ++i) {
        t.EixoX[i] = eixoxesc_[i]->text().toStdString();
        t.EixoY[i] = eixoyesc_[i]->text().toStdString();
    }
    t.AutoX = checkx_->isChecked();
    t.AutoY = checky_->isChecked();
    // When the editor refuses the values, the dialog stays open with the user's text unchanged.
    if (editor_.ConfirmaEscala(t)) accept();
}

void FormEscalaEtxy::reject()
{
    // Esc arrives here too, since QDialog maps it to reject, so the editor always learns that the
    // scale was dropped.
    editor_.CancelaEscala();
    QDialog::reject();
}

void FormEscalaEtxy::closeEvent(QCloseEvent* evento)
{
    // Only "O&k" and "&Cancelar" close it.
    evento->ignore();
}
