// The basin dialog's tabs and frames.

#include "dialogs/gui/PropTrechoSarj.h"

#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PlanilhaLeitura.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Wraps a layout in a titled group box, which takes ownership of the layout; the title is
// translated through Texto.
QGroupBox* Moldura(const char* titulo, QLayout* conteudo)
{
    auto* g = new QGroupBox(Texto(titulo));
    g->setLayout(conteudo);
    return g;
}

// A bold label that a form row shows across its full width, as a subheading.
QLabel* Titulo(const char* texto)
{
    auto* l = new QLabel(Texto(texto));
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

void PropTrechoSarj::CriaControles()
{
    // Ten edits and ten labels, indexed 0 to 9, are created before the tabs are built; the Monta
    // functions below place them by index, and that placement decides what each index means.
    for (int i = 0; i < 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        textDad_[k] = new QLineEdit;
        textDad_[k]->setObjectName(QStringLiteral("TextDad%1").arg(i));
        // Index 0 holds the basin name as free text, selected on focus; indices 1 to 9 are numeric
        // boxes capped at 90 px.
        if (i > 0) {
            TornaCaixaNumerica(textDad_[k]);
            textDad_[k]->setMaximumWidth(90);
        } else {
            SelecionaAoFocar(textDad_[k]);
        }
        // Every text change, including one made in code, calls MarcaAlterada.
        connect(textDad_[k], &QLineEdit::textChanged, this, &PropTrechoSarj::MarcaAlterada);
        labelDad_[k] = new QLabel;
        labelDad_[k]->setObjectName(QStringLiteral("LabelDad%1").arg(i));
        labelDad_[k]->setFrameShape(QFrame::Panel);
        labelDad_[k]->setFrameShadow(QFrame::Sunken);
        // Plain text, so a name containing markup is shown as typed.
        labelDad_[k]->setTextFormat(Qt::PlainText);
        // Labels 0 and 1 (node names) and 7 to 9 (rain names) get 120 px and the others 90 px; for
        // example i = 8 gives 120 and i = 4 gives 90.
        labelDad_[k]->setMinimumWidth(i <= 1 || i >= 7 ? 120 : 90);
    }
    const char* dicas[2] = {"Editar precipitação", "Escolher / Alterar IDF"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton;
        b->setObjectName(QStringLiteral("BtnEditar%1").arg(i));
        // Both buttons share one standard icon, so only the tooltip tells them apart.
        b->setIcon(b->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        b->setToolTip(Texto(dicas[i]));
        b->setFixedWidth(28);
        btnEditar_[static_cast<std::size_t>(i)] = b;
    }
    // Button 0 edits the rainfall table and button 1 chooses the IDF equation.
    connect(btnEditar_[0], &QPushButton::clicked, this, &PropTrechoSarj::EditaChuva);
    connect(btnEditar_[1], &QPushButton::clicked, this, &PropTrechoSarj::EscolheIDF);
}

QGroupBox* PropTrechoSarj::MontaIdentificacao()
{
    auto* f = new QFormLayout;
    f->addRow(Texto("Nome da bacia:"), textDad_[0]);
    f->addRow(Texto("Nó inicial:"), labelDad_[0]);
    f->addRow(Texto("Nó final:"), labelDad_[1]);
    return Moldura("Identificação", f);
}

QGroupBox* PropTrechoSarj::MontaCaracteristicas()
{
    auto* f = new QFormLayout;
    f->addRow(Titulo("Área da bacia:"));
    // Label 2 shows the area measured on the map, and edit 1 beside it holds the value actually
    // used.
    f->addRow(Texto("Valor obtido do mapa (km²):"), labelDad_[2]);
    f->addRow(Texto("Valor a ser utilizado (km²):"), textDad_[1]);
    f->addRow(Titulo("Parcela impermeável:"));
    f->addRow(Texto("Área impermeável total (%):"), textDad_[2]);
    f->addRow(Texto("Área diretamente conectada (%):"), textDad_[3]);
    f->addRow(Texto("CN (da parcela permeável):"), textDad_[4]);
    f->addRow(Texto("Tempo de concentração (h):"), textDad_[5]);
    // btnTC_ and checkAmort_ are created here rather than in CriaControles, so their getters
    // return null until the tab has been built.
    btnTC_ = new QPushButton(Texto("Calcular"));
    btnTC_->setObjectName(QStringLiteral("BtnTC"));
    connect(btnTC_, &QPushButton::clicked, this, &PropTrechoSarj::CalculaTc);
    f->addRow(Texto("Calcular por fórmulas empíricas:"), btnTC_);
    return Moldura("Características físicas", f);
}

QGroupBox* PropTrechoSarj::MontaCurso()
{
    auto* f = new QFormLayout;
    f->addRow(Titulo("Comprimento:"));
    f->addRow(Texto("Valor obtido do mapa (km):"), labelDad_[3]);
    f->addRow(Texto("Valor a ser utilizado (km):"), textDad_[6]);
    f->addRow(Texto("Velocidade (m/s):"), textDad_[7]);
    f->addRow(Texto("Cota do nó inicial (m):"), labelDad_[4]);
    f->addRow(Texto("Cota do nó final (m):"), labelDad_[5]);
    f->addRow(Texto("Diferença de cotas (m):"), labelDad_[6]);
    f->addRow(Titulo("Amortecimento:"));
    f->addRow(Texto("Coeficiente de amortecimento X:"), textDad_[8]);
    checkAmort_ = new QCheckBox(Texto("Amortece no curso d'água"));
    checkAmort_->setObjectName(QStringLiteral("CheckAmort"));
    // clicked, not toggled: setChecked during the load does not reach MarcaAmortece, only the
    // user's click does.
    connect(checkAmort_, &QCheckBox::clicked, this, &PropTrechoSarj::MarcaAmortece);
    f->addRow(checkAmort_);
    return Moldura("Curso d'água principal", f);
}

QWidget* PropTrechoSarj::MontaAbaDados()
{
    auto* reducao = new QFormLayout;
    reducao->addRow(Texto("Porcentagem da chuva na bacia:"), textDad_[9]);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(MontaIdentificacao());
    esquerda->addWidget(MontaCaracteristicas());
    // The stretch keeps the frames at the top when the tab is taller than they are.
    esquerda->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(MontaCurso());
    direita->addWidget(Moldura("Coeficiente de redução da precipitação", reducao));
    direita->addStretch();
    auto* aba = new QWidget;
    auto* h = new QHBoxLayout(aba);
    h->addLayout(esquerda);
    h->addLayout(direita);
    return aba;
}

QWidget* PropTrechoSarj::MontaAbaPrecipitacao()
{
    const char* legendas[2] = {"Entrada manual", "Equações IDF"};
    // The two radio buttons end up with the same parent widget, so Qt's auto-exclusivity lets only
    // one of them be checked.
    auto* opcoes = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        optionPrecip_[static_cast<std::size_t>(i)] = new QRadioButton(Texto(legendas[i]));
        optionPrecip_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptionPrecip%1").arg(i));
        opcoes->addWidget(optionPrecip_[static_cast<std::size_t>(i)]);
        // clicked rather than toggled, so only the user's choice calls EscolheFonte, with i copied
        // in as 0 for manual entry or 1 for IDF.
        connect(optionPrecip_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { EscolheFonte(i); });
    }
    opcoes->addStretch();
    auto* nomes = new QFormLayout;
    // Builds one row: a value label, then an optional button, then a stretch that keeps them to
    // the left.
    const auto linha = [&](const char* rotulo, QLabel* valor, QPushButton* botao) {
        auto* h = new QHBoxLayout;
        h->addWidget(valor);
        if (botao) h->addWidget(botao);
        h->addStretch();
        nomes->addRow(Texto(rotulo), h);
    };
    linha("Nome:", labelDad_[7], btnEditar_[0]);
    linha("Equação:", labelDad_[8], btnEditar_[1]);
    // The locality has no button of its own; its value is only shown here.
    linha("Localidade:", labelDad_[9], nullptr);
    planPrecip_ = new PlanilhaLeitura;
    planPrecip_->setObjectName(QStringLiteral("PlanPrecip"));
    grafPrecip_ = new PainelGrafico;
    grafPrecip_->setObjectName(QStringLiteral("GrafPrecip"));
    grafPrecip_->setMinimumSize(420, 300);
    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(opcoes);
    esquerda->addLayout(nomes);
    esquerda->addWidget(planPrecip_);
    esquerda->addStretch();
    auto* h = new QHBoxLayout;
    h->addLayout(esquerda);
    // Stretch factor 1 gives all spare width to the chart, while the sheet column keeps its
    // natural width.
    h->addWidget(grafPrecip_, 1);
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    v->addWidget(Moldura("Distribuição temporal", h));
    return aba;
}
