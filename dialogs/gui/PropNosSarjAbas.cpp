// The node dialog's tabs and frames.

#include "dialogs/gui/PropNosSarj.h"

#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "dialogs/gui/PlanilhaLeitura.h"
#include "dialogs/gui/QuadroResultado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A sunken panel that shows a table name. Plain text keeps a name from being read as markup.
QLabel* RotuloComBorda()
{
    auto* l = new QLabel;
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    l->setMinimumWidth(80);
    return l;
}

// The narrow table edit button, one per table label.
QPushButton* BotaoEditar()
{
    auto* b = new QPushButton;
    b->setIcon(b->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    b->setToolTip(Texto("Editar tabela"));
    b->setFixedWidth(28);
    return b;
}

} // namespace

// Creates the six boxes, labels, edit buttons and sheets without parents; the tab builders lay
// them out, and the layouts take ownership.
void PropNosSarj::CriaControles()
{
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        textDad_[k] = new QLineEdit;
        textDad_[k]->setObjectName(QStringLiteral("TextDad%1").arg(i));
        // Boxes 1 to 5 hold numbers and are kept narrow; box 0, the name, is free text that is
        // selected whole when it takes focus.
        if (i > 0) {
            TornaCaixaNumerica(textDad_[k]);
            textDad_[k]->setMaximumWidth(110);
        } else {
            SelecionaAoFocar(textDad_[k]);
        }
        // Every box marks an edit as its text changes; Carrega's fills are ignored by
        // MarcaAlterado's guard.
        connect(textDad_[k], &QLineEdit::textChanged, this, &PropNosSarj::MarcaAlterado);
        labelDad_[k] = RotuloComBorda();
        labelDad_[k]->setObjectName(QStringLiteral("LabelDad%1").arg(i));
        btnEditar_[k] = BotaoEditar();
        btnEditar_[k]->setObjectName(QStringLiteral("BtnEditar%1").arg(i));
        // i is captured by value, so each button opens its own table.
        connect(btnEditar_[k], &QPushButton::clicked, this, [this, i] { EditaTabela(i); });
        // The sheet index matches the label and button index, as in MontaColunaTabela.
        planTabela_[k] = new PlanilhaLeitura;
    }
}

QWidget* PropNosSarj::MontaAbaDados()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    v->addWidget(MontaCaracteristicas());
    v->addWidget(MontaVazaoImportada());
    return aba;
}

QWidget* PropNosSarj::MontaCaracteristicas()
{
    auto* f = new QFormLayout;
    const char* rotulos[4] = {"Nome do nó:", "Coordenada Norte (m):", "Coordenada Este (m):", "Cota do Terreno (m):"};
    // Only boxes 0 to 3 go into this form; boxes 4 and 5 belong to the reservoir frames.
    for (int i = 0; i < 4; ++i) f->addRow(new QLabel(Texto(rotulos[i])), textDad_[static_cast<std::size_t>(i)]);
    textDad_[0]->setMaxLength(40);
    calcCota_ = new QPushButton(Texto("Calcular"));
    calcCota_->setObjectName(QStringLiteral("CalcCota"));
    cmbCritInterp_ = new QComboBox;
    cmbCritInterp_->setObjectName(QStringLiteral("CmbCritInterp"));
    cmbCritInterp_->setFixedWidth(22);  // only its arrow shows beside the button
    auto* cota = new QHBoxLayout;
    // No spacing, so the list's arrow sits flush against the button.
    cota->setSpacing(0);
    cota->addWidget(calcCota_);
    cota->addWidget(cmbCritInterp_);
    f->addRow(QString(), cota);
    // The location picture: the plan's square around the node in a white frame.
    auto* situacao = new QVBoxLayout;
    situacao->addWidget(new QLabel(Texto("Situação")), 0, Qt::AlignCenter);
    picSit_ = new QLabel;
    picSit_->setObjectName(QStringLiteral("PicSit"));
    picSit_->setFixedSize(106, 106);  // 1590 twips
    picSit_->setFrameShape(QFrame::Box);
    picSit_->setStyleSheet(QStringLiteral("background: white;"));
    situacao->addWidget(picSit_);
    auto* h = new QHBoxLayout;
    h->addLayout(f, 1);
    h->addLayout(situacao);
    auto* moldura = new QGroupBox(Texto("Características"));
    moldura->setLayout(h);
    return moldura;
}

QWidget* PropNosSarj::MontaVazaoImportada()
{
    checkQimp_ = new QCheckBox(Texto("Utilizar vazão importada"));
    checkQimp_->setObjectName(QStringLiteral("CheckQimp"));
    connect(checkQimp_, &QCheckBox::clicked, this, &PropNosSarj::MarcaQimport);
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(Texto("Nome:")));
    nome->addWidget(labelDad_[0]);
    nome->addWidget(btnEditar_[0]);
    nome->addStretch();
    auto* v = new QVBoxLayout;
    v->addWidget(checkQimp_);
    v->addLayout(nome);
    v->addWidget(planTabela_[0]);
    auto* moldura = new QGroupBox(Texto("Vazão importada"));
    moldura->setLayout(v);
    return moldura;
}

QWidget* PropNosSarj::MontaColunaTabela(int indice, const char* titulo)
{
    // One table column: the optional grey title, the table's label and edit button, then its
    // sheet; the in-line frame passes no title.
    auto* coluna = new QWidget;
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    if (titulo) {
        auto* t = new QLabel(Texto(titulo));
        t->setAlignment(Qt::AlignCenter);
        t->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
        v->addWidget(t);
    }
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel(Texto("Nome:")));
    nome->addWidget(labelDad_[static_cast<std::size_t>(indice)]);
    nome->addWidget(btnEditar_[static_cast<std::size_t>(indice)]);
    v->addLayout(nome);
    v->addWidget(planTabela_[static_cast<std::size_t>(indice)]);
    v->addStretch();
    return coluna;
}

QGroupBox* PropNosSarj::MontaFrameReservatorio(int tipo)
{
    // The type chooses the level box (4 for in-line, 5 for off-line), the label colour and the
    // tables: 1 and 2 for in-line, 3 to 5 for off-line.
    const bool inLine = tipo == NoReservatorioInLine;
    auto* nivel = new QHBoxLayout;
    auto* rotulo = new QLabel(Texto("Nível d'água inicial no reservatório (m):"));
    rotulo->setStyleSheet(inLine ? QStringLiteral("color: blue;") : QStringLiteral("color: green;"));
    nivel->addWidget(rotulo);
    nivel->addWidget(textDad_[inLine ? 4u : 5u]);
    nivel->addStretch();
    auto* colunas = new QHBoxLayout;
    if (inLine) {
        colunas->addWidget(MontaColunaTabela(1, nullptr));
        colunas->addWidget(MontaColunaTabela(2, nullptr));
    } else {
        colunas->addWidget(MontaColunaTabela(3, "RESERVATÓRIO"));
        colunas->addWidget(MontaColunaTabela(4, "ESTRUTURA DE CAPTAÇÃO"));
        colunas->addWidget(MontaColunaTabela(5, "SOLEIRA DE CONTROLE"));
    }
    auto* v = new QVBoxLayout;
    v->addLayout(nivel);
    v->addLayout(colunas);
    // The frame takes its title from the radio of its type, so the radios must exist before this
    // runs.
    auto* moldura = new QGroupBox(optionTipo_[static_cast<std::size_t>(tipo)]->text());
    moldura->setLayout(v);
    return moldura;
}

QWidget* PropNosSarj::MontaAbaReservatorio()
{
    // The radio index is the node type that Textos reads back and Carrega checks.
    const char* legendas[3] = {"Nó de passagem", "Reservatório \"In Line\"", "Reservatório \"Off Line\""};
    const char* cores[3] = {"color: red;", "color: blue;", "color: green;"};
    auto* opcoes = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        optionTipo_[static_cast<std::size_t>(i)] = new QRadioButton(Texto(legendas[i]));
        optionTipo_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("OptionTipo%1").arg(i));
        optionTipo_[static_cast<std::size_t>(i)]->setStyleSheet(QString::fromLatin1(cores[i]));
        opcoes->addWidget(optionTipo_[static_cast<std::size_t>(i)]);
        // clicked comes only from the user, not from the setChecked in Carrega, so loading marks
        // no edit here.
        connect(optionTipo_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            MarcaAlterado();
            EscolheTipo(i);
        });
    }
    // Built after the loop because each frame reads its radio's text.
    frameResIn_ = MontaFrameReservatorio(NoReservatorioInLine);
    frameResOff_ = MontaFrameReservatorio(NoReservatorioOffLine);
    auto* v = new QVBoxLayout;
    v->addLayout(opcoes);
    v->addWidget(frameResIn_);
    v->addWidget(frameResOff_);
    v->addStretch();
    auto* moldura = new QGroupBox(Texto("Tipo de nó e características"));
    moldura->setLayout(v);
    auto* aba = new QWidget;
    auto* l = new QVBoxLayout(aba);
    l->addWidget(moldura);
    return aba;
}

// The rain and discharge frames become tabs 2 and 3, each with a sheet space of its own height;
// each scale button opens AbreEscala for its own chart.
void PropNosSarj::MontaAbasResultados()
{
    quadroPrecip_ = new QuadroResultado(Texto("Precipitação"), AlturaLugarPlanilhaPrecip());
    quadroVazao_ = new QuadroResultado(Texto("Vazão"), AlturaLugarPlanilhaVazao());
    abas_->addTab(quadroPrecip_, Texto("Resultados - Precip."));
    abas_->addTab(quadroVazao_, Texto("Resultados - Vazão"));
    connect(quadroPrecip_->BtnEscala(), &QPushButton::clicked, this, [this] { AbreEscala(GraficoPrecipitacao); });
    connect(quadroVazao_->BtnEscala(), &QPushButton::clicked, this, [this] { AbreEscala(GraficoVazao); });
}
