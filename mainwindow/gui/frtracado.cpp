/*
 * Builds and runs the modal dialog for the network drawing options. The constructor lays out
 * radio-button groups, layer check boxes, two colour samples with their ".." buttons and the
 * Ok/Cancel pair, then calls Carrega to fill them from the stored state. Estado reads the widgets
 * back into a TipoEstadoTracado, and AoOk hands that state to AplicaEstadoTracado, closing the
 * dialog only if it is accepted. Two choices bypass the radio buttons: the chosen scheme is
 * tracked in esquemaEscolhido_, and a picked colour is written to OpcoesTracado as soon as it is
 * chosen.
 */
#include "mainwindow/gui/frtracado.h"

#include "base/GlobaisPlanta.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "platform/Dialogos.h"

#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The colour is packed with red in the low byte, green in the next and blue in the third; the top
// byte is ignored.
QColor DaCor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Shows the colour as the frame's background, keeping a gray border so that a white sample stays
// visible.
void PintaAmostra(QFrame* amostra, int32_t cor)
{
    amostra->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(DaCor(cor).name()));
}

// The hatch samples, drawn with the four fill styles.
QPixmap AmostraHachura(int16_t codigo)
{
    QPixmap p(32, 24);
    p.fill(Qt::white);
    QPainter pintor(&p);
    // Code 0 is solid, 6 is a cross pattern and 7 is a diagonal cross; any other code gets no
    // brush, so only the rectangle's outline is drawn.
    const Qt::BrushStyle estilo = codigo == 0 ? Qt::SolidPattern : codigo == 6 ? Qt::CrossPattern
                                : codigo == 7 ? Qt::DiagCrossPattern : Qt::NoBrush;
    pintor.setPen(Qt::black);
    pintor.setBrush(QBrush(Qt::black, estilo));
    pintor.drawRect(1, 1, 29, 21);
    return p;
}

// The group box takes ownership of the layout that holds the group's widgets.
QGroupBox* Grupo(const char* titulo, QLayout* conteudo)
{
    auto* g = new QGroupBox(Texto(titulo));
    g->setLayout(conteudo);
    return g;
}

} // namespace

frtracado::frtracado(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frtracado"));
    setWindowTitle(Texto("Traçado da Rede"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* esquema = new QVBoxLayout;
    opEsquema_[0] = new QRadioButton(Texto("Georreferenciado: Atualiza &automaticamente de extensões de cálculo."));
    opEsquema_[1] = new QRadioButton(Texto("&Esquemático: Não atualiza extensões de cálculo."));
    // The QButtonGroup makes the two buttons exclusive, and its ids match the indexes passed to
    // CliqueEsquema.
    auto* grupoEsquema = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        esquema->addWidget(opEsquema_[i]);
        grupoEsquema->addButton(opEsquema_[i], i);
        // Each click goes through CliqueEsquema, because the scheme that is finally kept may
        // differ from the button that was clicked.
        connect(opEsquema_[i], &QRadioButton::clicked, this, [this, i] { CliqueEsquema(i); });
    }

    auto* tracado = new QVBoxLayout;
    const char* nomes[3] = {"Com &Nomes", "S&em Nomes", "Só &Linhas"};
    auto* grupoTrac = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        opTrac_[i] = new QRadioButton(Texto(nomes[i]));
        tracado->addWidget(opTrac_[i]);
        grupoTrac->addButton(opTrac_[i]);
    }

    auto* grade = new QGridLayout;
    opGrid_[0] = new QRadioButton(Texto("&Com Grid"));
    opGrid_[1] = new QRadioButton(Texto("&Sem Grid"));
    auto* grupoGrid = new QButtonGroup(this);
    grupoGrid->addButton(opGrid_[0]);
    grupoGrid->addButton(opGrid_[1]);
    textgrid_ = new QLineEdit;
    textgrid_->setObjectName(QStringLiteral("Textgrid"));
    TornaCaixaNumerica(textgrid_);
    grade->addWidget(opGrid_[0], 0, 0);
    grade->addWidget(opGrid_[1], 1, 0);
    grade->addWidget(new QLabel(Texto("Espaçamento:")), 0, 1);
    grade->addWidget(textgrid_, 1, 1);

    auto* traco = new QGridLayout;
    opTraco_[0] = new QRadioButton(Texto("&Fino"));
    opTraco_[1] = new QRadioButton(Texto("&Grosso"));
    auto* grupoTraco = new QButtonGroup(this);
    grupoTraco->addButton(opTraco_[0]);
    grupoTraco->addButton(opTraco_[1]);
    traco->addWidget(opTraco_[0], 0, 0);
    traco->addWidget(opTraco_[1], 1, 0);

    auto* hachura = new QGridLayout;
    auto* grupoHachura = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* amostra = new QLabel;
        amostra->setObjectName(QStringLiteral("PicBacia%1").arg(i));
        amostra->setPixmap(AmostraHachura(CodigosHachura[i]));
        opHachura_[i] = new QRadioButton(QStringLiteral("&%1").arg(i + 1));
        grupoHachura->addButton(opHachura_[i]);
        hachura->addWidget(amostra, 0, i);
        hachura->addWidget(opHachura_[i], 1, i);
    }
    for (int i = 0; i < 2; ++i) {
        colorRede_[i] = new QFrame;
        colorRede_[i]->setObjectName(QStringLiteral("ColorRede%1").arg(i));
        colorRede_[i]->setFixedSize(32, 18);
        auto* botao = new QPushButton(QStringLiteral(".."));
        botao->setObjectName(QStringLiteral("btColorRede%1").arg(i));
        // With autoDefault off, a focused ".." button does not take the Enter key, so Enter still
        // falls to the default button.
        botao->setAutoDefault(false);
        botao->setFixedWidth(28);
        connect(botao, &QPushButton::clicked, this, [this, i] { EscolheCor(i); });
        // The network colour goes into the line group at row 0, with its sample in column 1 and
        // its button in column 2. The area colour goes under the hatch samples at row 2, with its
        // sample spanning columns 0 and 1 and its button in column 2.
        QGridLayout* destino = i == 0 ? traco : hachura;
        const int linha = i == 0 ? 0 : 2;
        destino->addWidget(colorRede_[i], linha, i == 0 ? 1 : 0, 1, i == 0 ? 1 : 2);
        destino->addWidget(botao, linha, i == 0 ? 2 : 2);
    }

    auto* camadas = new QVBoxLayout;
    const char* nomesCamadas[3] = {"&Imagem de Fundo", "&Hidrografia", "&Bacias"};
    for (int i = 0; i < 3; ++i) {
        chkLayer_[i] = new QCheckBox(Texto(nomesCamadas[i]));
        camadas->addWidget(chkLayer_[i]);
    }

    butok_ = new QPushButton(Texto("O&k"));
    butok_->setObjectName(QStringLiteral("butok"));
    command1_ = new QPushButton(Texto("&Cancela"));
    command1_->setObjectName(QStringLiteral("Command1"));
    // Enter with no button focused cancels, as Esc does.
    command1_->setDefault(true);
    LigaBotoesOkCancelar(*this, butok_, command1_, [this] { AoOk(); });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(butok_);
    botoes->addWidget(command1_);

    auto* principal = new QGridLayout(this);
    principal->addWidget(Grupo("Esquema de Traçado", esquema), 0, 0, 1, 2);
    principal->addWidget(Grupo("Traçado", tracado), 1, 0);
    principal->addWidget(Grupo("Grid", grade), 1, 1);
    principal->addWidget(Grupo("Traço", traco), 2, 0);
    principal->addWidget(Grupo("Hachura de Bacias", hachura), 2, 1);
    principal->addWidget(Grupo("Visualização", camadas), 3, 0);
    principal->addLayout(botoes, 3, 1, Qt::AlignBottom);
    // Filled only after every widget exists, because Carrega checks buttons in all of the groups.
    Carrega();
}

void frtracado::Carrega()
{
    const TipoEstadoTracado e = CarregaEstadoTracado();
    textgrid_->setText(QString::fromStdString(e.TextoGrid));
    // Checking one button of an exclusive group unchecks its partner, so one of each pair always
    // ends up checked.
    opGrid_[e.ComGrid ? 0 : 1]->setChecked(true);
    opTrac_[static_cast<std::size_t>(e.Nomes)]->setChecked(true);
    chkLayer_[0]->setChecked(e.CamadaImagemFundo);
    chkLayer_[1]->setChecked(e.CamadaHidrografia);
    chkLayer_[2]->setChecked(e.CamadaBacias);
    opTraco_[e.Grosso ? 1 : 0]->setChecked(true);
    // The two colours come straight from OpcoesTracado rather than from the loaded state.
    PintaAmostra(colorRede_[0], OpcoesTracado.CorRede);
    PintaAmostra(colorRede_[1], OpcoesTracado.CorArea);
    opHachura_[static_cast<std::size_t>(e.Hachura)]->setChecked(true);
    opEsquema_[static_cast<std::size_t>(e.Esquema)]->setChecked(true);
    // Kept apart from the radio buttons, because Estado reads the scheme from this field and not
    // from the buttons.
    esquemaEscolhido_ = e.Esquema;
}

void frtracado::CliqueEsquema(int indice)
{
    // EscolheEsquemaTracado decides which scheme is kept, and re-checking that button undoes the
    // click when the result differs from it.
    esquemaEscolhido_ = EscolheEsquemaTracado(indice);
    opEsquema_[static_cast<std::size_t>(esquemaEscolhido_)]->setChecked(true);
}

void frtracado::EscolheCor(int indice)
{
    // The colour dialog opens on the last colour picked in it (black at first);
    // the colour applies at once.
    const auto cor = Dialogo().EscolheCor(corDialogo_);
    // An empty result means the colour dialog was closed without a choice, so nothing changes.
    if (!cor) return;
    // Remembered so that the next colour dialog opens on this colour, whichever of the two samples
    // it is for.
    corDialogo_ = *cor;
    (indice == 0 ? OpcoesTracado.CorRede : OpcoesTracado.CorArea) = static_cast<int32_t>(*cor);
    PintaAmostra(colorRede_[static_cast<std::size_t>(indice)], static_cast<int32_t>(*cor));
}

TipoEstadoTracado frtracado::Estado() const
{
    TipoEstadoTracado e;
    e.Esquema = esquemaEscolhido_;
    // The buttons are checked from the last one down, so the value falls back to ComNomes when
    // neither of the other two is checked.
    e.Nomes = opTrac_[2]->isChecked() ? OpcaoNomes::SoLinhas
            : opTrac_[1]->isChecked() ? OpcaoNomes::SemNomes : OpcaoNomes::ComNomes;
    e.ComGrid = opGrid_[0]->isChecked();
    // Surrounding blanks are trimmed off the spacing text before it is handed on.
    e.TextoGrid = textgrid_->text().trimmed().toStdString();
    e.Grosso = opTraco_[1]->isChecked();
    // The hatch group is exclusive, so at most one index matches; if none is checked, the default
    // value of TipoEstadoTracado is kept.
    for (int i = 0; i < 4; ++i)
        if (opHachura_[static_cast<std::size_t>(i)]->isChecked()) e.Hachura = i;
    e.CamadaImagemFundo = chkLayer_[0]->isChecked();
    e.CamadaHidrografia = chkLayer_[1]->isChecked();
    e.CamadaBacias = chkLayer_[2]->isChecked();
    return e;
}

void frtracado::AoOk()
{
    // When the state is refused, the dialog stays open with focus on the spacing box.
    if (!AplicaEstadoTracado(Estado())) {
        textgrid_->setFocus();
        return;
    }
    accept();
}

void MostraFrtracado(QWidget* pai)
{
    // The dialog lives on the stack, and exec blocks until it is closed.
    frtracado dialogo(pai);
    CentraNaTela(&dialogo);
    dialogo.exec();
}
