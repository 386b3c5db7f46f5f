#include "dialogs/gui/QuadroResultado.h"

#include "base/gui/PecasDialogo.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QuadroResultado::QuadroResultado(const QString& titulo, QWidget* pai)
    : QGroupBox(titulo, pai),
      planilha_(new PlanilhaLeitura),
      grafico_(new PainelGrafico),
      btnEscala_(new QPushButton(Texto("Escala")))
{
    // Wider and taller than its 8730 × 3135 twips, so that the legend leaves room for the curves.
    grafico_->setFixedSize(640, 300);
    auto* linhaBotao = new QHBoxLayout;
    linhaBotao->addStretch();
    linhaBotao->addWidget(btnEscala_);
    auto* v = new QVBoxLayout(this);
    v->addWidget(planilha_, 0, Qt::AlignLeft);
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
