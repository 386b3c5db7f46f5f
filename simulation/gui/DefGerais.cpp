/*
 * Builds the general definitions dialog, fills it from DadosGerais and, on OK, checks the boxes
 * with ValidaDadosGerais and stores the result through GuardaDadosGerais. Edits mark a pending
 * change only while the dialog is visible and not loading, so the text set by Carrega counts as no
 * change and an untouched OK closes without any check. reject() drops the change; the close box
 * asks first, then closes whatever happened.
 */
#include "simulation/gui/DefGerais.h"
#include "base/Mensagens.h"

#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "platform/Dialogos.h"
#include "base/gui/CaixaNumerica.h"
#include "simulation/DefinicoesGerais.h"
#include "base/gui/PecasDialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// setLayout hands the layout to the group box, which is owned in turn by the widget of whatever
// layout it is added to.
QGroupBox* Moldura(const char* titulo, QLayout* conteudo)
{
    auto* g = new QGroupBox(Texto(titulo));
    g->setLayout(conteudo);
    return g;
}

// A picture of a peak-time formula: the formula written out, boxed.
QLabel* Figura(const char* formula, const char* nome)
{
    auto* l = new QLabel(Texto(formula));
    l->setObjectName(Texto(nome));
    l->setFrameShape(QFrame::Box);
    l->setMargin(3);
    l->setStyleSheet(QStringLiteral("background: white; font-style: italic;"));
    return l;
}

} // namespace

DefGerais::DefGerais(QWidget* pai) : QDialog(pai)
{
    setWindowTitle(Texto("Definições Gerais"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(MontaIntervalo());
    esquerda->addWidget(MontaPadronizados());
    esquerda->addWidget(MontaDuracao());
    auto* direita = new QVBoxLayout;
    direita->addWidget(MontaMetodos());
    direita->addWidget(MontaTempoPico());
    auto* colunas = new QHBoxLayout;
    colunas->addLayout(esquerda);
    colunas->addLayout(direita);
    QHBoxLayout* botoes = MontaBotoesOkCancelar(*this, btnOkCanc_, [this] { Ok(); });
    btnOkCanc_[0]->setObjectName(QStringLiteral("BtnOkCanc0"));
    btnOkCanc_[1]->setObjectName(QStringLiteral("BtnOkCanc1"));
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(colunas);
    tudo->addLayout(botoes);
    // Together with the fixed-size window hint, this makes the dialog take its layout's size, and
    // it cannot be resized.
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    // Carrega runs last because it writes into every box and option that the Monta methods create.
    Carrega();
}

QWidget* DefGerais::MontaIntervalo()
{
    auto* f = new QFormLayout;
    const char* rotulos[2] = {"Intervalo de &discretização dos cálculos (h):",
                              "&Período de retorno da precipitação (anos):"};
    for (int i = 0; i < 2; ++i) {
        textDad_[static_cast<std::size_t>(i)] = new QLineEdit;
        auto* rotulo = new QLabel(Texto(rotulos[i]));
        // The buddy makes the label's & mnemonic move focus to its box.
        rotulo->setBuddy(textDad_[static_cast<std::size_t>(i)]);
        f->addRow(rotulo, textDad_[static_cast<std::size_t>(i)]);
    }
    return Moldura("Intervalo de cálculo e período de retorno", f);
}

QWidget* DefGerais::MontaPadronizados()
{
    auto* f = new QFormLayout;
    const char* rotulos[3] = {"&CN (da parcela permeável):", "&Tempo de concentração (h):", "&Velocidade (m/s):"};
    for (int i = 2; i < 5; ++i) {
        textDad_[static_cast<std::size_t>(i)] = new QLineEdit;
        auto* rotulo = new QLabel(Texto(rotulos[i - 2]));
        rotulo->setBuddy(textDad_[static_cast<std::size_t>(i)]);
        f->addRow(rotulo, textDad_[static_cast<std::size_t>(i)]);
    }
    // This loop also reaches boxes 0 and 1, so it relies on MontaIntervalo having run first, as
    // the constructor orders it.
    for (int i = 0; i < 5; ++i) {
        QLineEdit* caixa = textDad_[static_cast<std::size_t>(i)];
        caixa->setObjectName(QStringLiteral("TextDad%1").arg(i));
        caixa->setMaximumWidth(80);
        TornaCaixaNumerica(caixa);
        // Every keystroke or setText fires textChanged; MarcaAlterado filters out the ones fired
        // while loading.
        connect(caixa, &QLineEdit::textChanged, this, &DefGerais::MarcaAlterado);
    }
    return Moldura("Valores Padronizados", f);
}

QWidget* DefGerais::MontaMetodos()
{
    auto* chuva = new QVBoxLayout;
    auto* scs = new QRadioButton(QStringLiteral("SCS"));
    scs->setObjectName(QStringLiteral("OptChuEx0"));
    chuva->addWidget(scs);
    auto* hidrog = new QVBoxLayout;
    auto* adimensional = new QRadioButton(Texto("Adimensional do SCS"));
    adimensional->setObjectName(QStringLiteral("OptHidrog0"));
    hidrog->addWidget(adimensional);
    // The only method of each: always shown selected.
    scs->setChecked(true);
    adimensional->setChecked(true);
    auto* precip = new QVBoxLayout;
    optPrecip_[0] = new QRadioButton(Texto("&Blocos alternados"));
    optPrecip_[1] = new QRadioButton(Texto("Distribuição de &Huf 2º quartil"));
    // Both options share one group box, so Qt's auto-exclusive radio buttons keep one checked once
    // Carrega has checked one.
    for (int i = 0; i < 2; ++i) {
        optPrecip_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptPrecip%1").arg(i));
        precip->addWidget(optPrecip_[static_cast<std::size_t>(i)]);
        // A click marks the change and moves focus to OK.
        connect(optPrecip_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                &DefGerais::MarcaAlteradoEFocaOk);
    }
    auto* painel = new QWidget;
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(Moldura("Chuva excedente: método de cálculo", chuva));
    v->addWidget(Moldura("Hidrogramas: métodos de cálculo", hidrog));
    v->addWidget(Moldura("Modelo de desagregação da precipitação", precip));
    return painel;
}

QWidget* DefGerais::MontaTempoPico()
{
    auto* grade = new QVBoxLayout;
    const char* formulas[2] = {"Tp = 2/3 · Tc", "Tp = Δt/2 + 0,6 · Tc"};
    for (int i = 0; i < 2; ++i) {
        optTp_[static_cast<std::size_t>(i)] = new QRadioButton;
        optTp_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptTp%1").arg(i));
        connect(optTp_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, &DefGerais::MarcaAlteradoEFocaOk);
        auto* linha = new QHBoxLayout;
        linha->addWidget(optTp_[static_cast<std::size_t>(i)]);
        linha->addWidget(Figura(formulas[i], i == 0 ? "PictureTP0" : "PictureTP1"));
        linha->addStretch();
        grade->addLayout(linha);
    }
    return Moldura("Cálculo do Tempo de Pico (SCS)", grade);
}

QWidget* DefGerais::MontaDuracao()
{
    duracheck_ = new QCheckBox(Texto("&Aplicar duração (h)"));
    duracheck_->setObjectName(QStringLiteral("Duracheck"));
    textDurChuva_ = new QLineEdit;
    textDurChuva_->setObjectName(QStringLiteral("TextDurChuva"));
    textDurChuva_->setMaximumWidth(80);
    // No key filter, but a paste reads as in the other numeric boxes: "5.000"
    // from a pt_BR spreadsheet is 5000, never five.
    FiltraColagemNumerica(textDurChuva_);
    // Unlike the options, the checkbox marks the change without moving focus.
    connect(duracheck_, &QCheckBox::clicked, this, &DefGerais::MarcaAlterado);
    connect(textDurChuva_, &QLineEdit::textChanged, this, &DefGerais::MarcaAlterado);
    auto* linha = new QHBoxLayout;
    linha->addWidget(duracheck_);
    linha->addWidget(textDurChuva_);
    linha->addStretch();
    return Moldura("Duração da Chuva", linha);
}

void DefGerais::Carrega()
{
    // carregando_ stays true across every setText below, so the textChanged signals they fire
    // leave alterado_ false.
    carregando_ = true;
    alterado_ = false;
    const TextosDadosGerais t = TextosDeDadosGerais(DadosGerais);
    const std::string* textos[5] = {&t.Intervalo, &t.Periodo, &t.CN, &t.Tc, &t.Velocidade};
    for (int i = 0; i < 5; ++i) textDad_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(*textos[i]));
    textDurChuva_->setText(QString::fromStdString(t.Duracao));
    // The codes from TextosDeDadosGerais index the two-button arrays directly: 0 for the first
    // option and 1 for the second.
    optPrecip_[static_cast<std::size_t>(t.ModeloDesagregacao)]->setChecked(true);
    optTp_[static_cast<std::size_t>(t.FormulaTempoPico)]->setChecked(true);
    duracheck_->setChecked(t.AplicaDuracao == 1);
    carregando_ = false;
}

void DefGerais::MarcaAlterado()
{
    // Edits count only once the dialog is shown and Carrega is not writing.
    if (isVisible() && !carregando_) alterado_ = true;
}

void DefGerais::MarcaAlteradoEFocaOk()
{
    MarcaAlterado();
    btnOkCanc_[0]->setFocus();
}

TextosDadosGerais DefGerais::Textos() const
{
    TextosDadosGerais t;
    t.Intervalo = textDad_[0]->text().toStdString();
    t.Periodo = textDad_[1]->text().toStdString();
    t.CN = textDad_[2]->text().toStdString();
    t.Tc = textDad_[3]->text().toStdString();
    t.Velocidade = textDad_[4]->text().toStdString();
    t.Duracao = textDurChuva_->text().toStdString();
    // Options come back as 0 or 1, the form that opcao in ValidaDadosGerais compares with what was
    // shown.
    t.ModeloDesagregacao = optPrecip_[0]->isChecked() ? 0 : 1;
    t.FormulaTempoPico = optTp_[0]->isChecked() ? 0 : 1;
    t.AplicaDuracao = duracheck_->isChecked() ? 1 : 0;
    return t;
}

QWidget* DefGerais::Caixa(CampoDadosGerais campo) const
{
    switch (campo) {
    case CampoDadosGerais::Intervalo: return textDad_[0];
    case CampoDadosGerais::Periodo: return textDad_[1];
    case CampoDadosGerais::CN: return textDad_[2];
    case CampoDadosGerais::Tc: return textDad_[3];
    case CampoDadosGerais::Velocidade: return textDad_[4];
    case CampoDadosGerais::Duracao: return textDurChuva_;
    case CampoDadosGerais::Nenhum: break;
    }
    // Nenhum gives nullptr, and ValidaEGuarda then moves no focus.
    return nullptr;
}

// Loops at most twice: a first call may return Pergunta, a Yes sets intervaloCurtoAceito and calls
// again, and that second call cannot ask again. No, a refusal and a conversion error all return
// false.
bool DefGerais::ValidaEGuarda()
{
    bool intervaloCurtoAceito = false;
    for (;;) {
        // Texts and DadosGerais are read afresh on each pass, with the held values as the baseline
        // for untouched boxes.
        const ValidacaoDadosGerais v = ValidaDadosGerais(Textos(), DadosGerais, SeparadorDecimal, intervaloCurtoAceito);
        switch (v.avaliacao) {
        case AvaliacaoDadosGerais::Aceita:
            GuardaDadosGerais(v.dados);
            return true;
        case AvaliacaoDadosGerais::Pergunta:
            if (Mostra(v.mensagem) == Resposta::Sim) {
                intervaloCurtoAceito = true;
                continue;
            }
            // No falls through to the focus step below, which puts the cursor in the time-step
            // box.
            break;
        case AvaliacaoDadosGerais::Recusada:
            Mostra(v.mensagem);
            break;
        case AvaliacaoDadosGerais::ErroConversao:
            Mostra(v.mensagem);
            // A conversion error returns before the focus step, so the focus stays where it was.
            return false;
        }
        if (QWidget* caixa = Caixa(v.campo)) caixa->setFocus();
        return false;
    }
}

void DefGerais::Ok()
{
    // With no pending change, OK accepts without checking or storing; a failed check returns and
    // leaves the dialog open with alterado_ still set.
    if (alterado_ && !ValidaEGuarda()) return;
    alterado_ = false;
    accept();
}

void DefGerais::reject()
{
    // Escape ends here through QDialog's key handling and drops the edits without asking, unlike
    // the close box.
    alterado_ = false;
    QDialog::reject();
}

void DefGerais::closeEvent(QCloseEvent* evento)
{
    // The close box offers to keep the changes; the dialog closes whatever
    // the answer and whatever the checks said.
    if (alterado_ && Mostra(Msg::SalvaAlteracoes) == Resposta::Sim)
        ValidaEGuarda();
    // The result of ValidaEGuarda is ignored; a failed check shows its message, and the edits are
    // lost.
    alterado_ = false;
    evento->accept();
    // exec() ends with Rejected even when the values were stored.
    QDialog::reject();
}

void MostraFormDefGerais()
{
    // The dialog lives on the stack for one exec(), so each call builds and loads it afresh.
    DefGerais dialogo(QApplication::activeWindow());
    CentraNaTela(&dialogo);
    dialogo.exec();
}
