/*
 * Shows the workspace dialog: five numeric boxes for directions, grid spacing and coordinates,
 * laid out in twips over a background picture. It loads the boxes from CarregaTextosAreaTrab.
 * Leaving the E-direction box may propose a grid spacing based on espacamento_. On OK, either
 * nothing was changed (definida_ false) or AplicaTextosAreaTrab applies the texts (definida_
 * true), and the dialog stays open if applying fails.
 */
#include "mainwindow/gui/AreaTrab.h"

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "mainwindow/ValoresAreaTrab.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

// Places are twips, as the dialog was laid out.
int Px(int twips) { return (twips + TwipsPorPixel / 2) / TwipsPorPixel; }

// Each value is rounded on its own. For example, at 15 twips per pixel, 1590 tw gives 106 px and
// 285 tw gives 19 px.
QRect Retangulo(int esquerda, int topo, int largura, int altura)
{
    return {Px(esquerda), Px(topo), Px(largura), Px(altura)};
}

} // namespace

AreaTrab::AreaTrab(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("AreaTrab"));
    setWindowTitle(Texto("Área de Trabalho"));
    // Fixed border and a title bar with no control box: the dialog closes by its buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont fonte = font();
    fonte.setBold(true);
    setFont(fonte);
    // The dialog is fixed at 6480 × 3960 twips, converted by Px.
    setFixedSize(Px(6480), Px(3960));
    // The picture that says what each box holds, behind the boxes.
    fundo_ = new QLabel(this);
    fundo_->setObjectName(QStringLiteral("fundo"));
    fundo_->setPixmap(QPixmap(QStringLiteral(":/figuras/fundo_AreaTrab")));
    fundo_->setGeometry(rect());

    textDirN_ = Caixa(1755, 420, 1590, 285);
    textDirE_ = Caixa(3135, 1020, 1590, 285);
    textGrid_ = Caixa(4680, 1680, 1185, 330);
    textCoordN_ = Caixa(900, 1800, 1590, 285);
    textCoordE_ = Caixa(900, 2100, 1590, 330);
    // Only the direction labels are kept in lblDir_, because only those react to clicks.
    lblDir_[0] = Rotulo("N:", textDirN_);
    lblDir_[1] = Rotulo("E:", textDirE_);
    Rotulo("N:", textCoordN_);
    Rotulo("E:", textCoordE_);
    // Clicking a direction label moves focus to its box. Losing focus from the E-direction box
    // triggers SaiDeTextDirE.
    for (QLabel* l : lblDir_) l->installEventFilter(this);
    textDirE_->installEventFilter(this);

    botOkCanc_[0] = new QPushButton(QStringLiteral("OK"), this);
    botOkCanc_[1] = new QPushButton(QStringLiteral("Cancela"), this);
    botOkCanc_[0]->setGeometry(Retangulo(1943, 3240, 1125, 375));
    botOkCanc_[1]->setGeometry(Retangulo(3263, 3240, 1125, 375));
    botOkCanc_[0]->setDefault(true);
    LigaBotoesOkCancelar(*this, botOkCanc_[0], botOkCanc_[1], [this] { Ok(); });

    auto* nota = new QLabel(Texto("Medidas em metros"), this);
    QFont italico = nota->font();
    italico.setItalic(true);
    nota->setFont(italico);
    nota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Right-aligned at its place; wider to the left, as this font is wider.
    nota->setGeometry(Retangulo(3840, 3510, 2415, 285));

    const TextosAreaTrab t = CarregaTextosAreaTrab();
    textDirN_->setText(QString::fromStdString(t.DirN));
    textDirE_->setText(QString::fromStdString(t.DirE));
    textGrid_->setText(QString::fromStdString(t.Grid));
    textCoordN_->setText(QString::fromStdString(t.CoordN));
    textCoordE_->setText(QString::fromStdString(t.CoordE));
    // The starting grid step, which SaiDeTextDirE passes to PropoeEspacamento.
    espacamento_ = AreaTrabalho.EspacamentoGrid;
    CentraNaTela(this);
}

QLineEdit* AreaTrab::Caixa(int esquerda, int topo, int largura, int altura)
{
    // Each box starts as "0" until the constructor fills it.
    auto* caixa = new QLineEdit(QStringLiteral("0"), this);
    caixa->setGeometry(Retangulo(esquerda, topo, largura, altura));
    caixa->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    TornaCaixaNumerica(caixa);
    return caixa;
}

QLabel* AreaTrab::Rotulo(const char* texto, QLineEdit* caixa)
{
    auto* rotulo = new QLabel(Texto(texto), this);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QRect g = caixa->geometry();
    // The label is 20 px wide, with a 4 px gap, left of its box and of the same height.
    rotulo->setGeometry(g.left() - 24, g.top(), 20, g.height());
    return rotulo;
}

bool AreaTrab::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        if (objeto == lblDir_[0]) textDirN_->setFocus();
        if (objeto == lblDir_[1]) textDirE_->setFocus();
    }
    if (objeto == textDirE_ && evento->type() == QEvent::FocusOut) SaiDeTextDirE();
    // No event is consumed here; the base filter decides.
    return QDialog::eventFilter(objeto, evento);
}

void AreaTrab::SaiDeTextDirE()
{
    std::string dirE = textDirE_->text().toStdString();
    const auto proposta = PropoeEspacamento(dirE, espacamento_);
    // The box gets dirE back after the call, so any change PropoeEspacamento makes to it shows.
    // The grid box changes only when a spacing is proposed.
    textDirE_->setText(QString::fromStdString(dirE));
    if (proposta) textGrid_->setText(QString::fromStdString(*proposta));
}

void AreaTrab::Ok()
{
    TextosAreaTrab t;
    t.DirN = textDirN_->text().toStdString();
    t.DirE = textDirE_->text().toStdString();
    t.Grid = textGrid_->text().toStdString();
    t.CoordN = textCoordN_->text().toStdString();
    t.CoordE = textCoordE_->text().toStdString();
    // Nothing typed: no refit, so that neither the plan nor the grid step
    // the network file holds change.
    if (AreaTrabIntocada(t)) {
        definida_ = false;
        accept();
        return;
    }
    // If applying fails, the dialog stays open and definida_ keeps its previous value.
    if (!AplicaTextosAreaTrab(t)) return;
    definida_ = true;
    accept();
}
