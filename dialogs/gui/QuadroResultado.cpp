#include "dialogs/gui/QuadroResultado.h"

#include "base/gui/PecasDialogo.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"

#include <QHBoxLayout>
#include <QSizePolicy>
#include <QPushButton>
#include <QVBoxLayout>

QuadroResultado::QuadroResultado(const QString& titulo, int alturaLugar_tw, QWidget* pai)
    : QGroupBox(titulo, pai),
      planilha_(new PlanilhaLeitura),
      grafico_(new PainelGrafico),
      btnEscala_(new QPushButton(Texto("Escala")))
{
    // Wider and taller than its 8730 × 3135 twips, so that the legend leaves room for the curves.
    grafico_->setFixedSize(640, 300);
    // The sheet's size follows its rows and columns; its place is as high as
    // the tallest it can be, so that the frame, the tab and the dialog keep
    // one size whatever the node shows.
    auto* lugar = new QWidget;
    lugar->setFixedHeight(planilha_->Pixels(alturaLugar_tw));
    auto* noLugar = new QVBoxLayout(lugar);
    noLugar->setContentsMargins(0, 0, 0, 0);
    noLugar->addWidget(planilha_, 0, Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* w : {static_cast<QWidget*>(grafico_), static_cast<QWidget*>(btnEscala_)}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch();
    linhaBotao->addWidget(btnEscala_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lugar);
    v->addWidget(grafico_);
    v->addLayout(linhaBotao);
    v->addStretch();
}

void QuadroResultado::Esconde()
{
    planilha_->hide();
    grafico_->hide();
    btnEscala_->hide();
}
