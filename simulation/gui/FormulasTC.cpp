#include "simulation/gui/FormulasTC.h"
#include "base/Mensagens.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisRede.h"
#include "platform/Conversoes.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"
#include "base/gui/CaixaNumerica.h"
#include "simulation/FormulasTempoConcentracao.h"
#include "base/GlobaisCalculo.h"
#include "base/gui/PecasDialogo.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A typed value, 0 when the text is no number.
float ValorOuZero(const std::string& texto)
{
    // Text that is no number, or that ParaSingle cannot hold, reads as 0, so the formulas run with
    // 0 rather than refusing.
    const auto v = LeNumeroEstrito(texto, SeparadorDecimal);
    const auto f = v ? ParaSingle(*v) : std::nullopt;
    return f.value_or(0.0f);
}

QString Formato3(double v) { return QString::fromStdString(FormataComPreenchimento(v, "0.000")); }

QLabel* Borda(QLabel* l)
{
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(70);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The formulas written out, as their pictures.
const char* const Figuras[4] = {
    "Tc = √A / 2",
    "Tc = 0,95 · (L² / S)^0,385",
    "Tc = 0,95 · (L³ / H)^0,385",
    "Tc = 1,18 · A^0,41 / S^0,17",
};
// Index i ties a legend to its picture, its result label labelDad_[i], its option and the i-th
// result of CalculaFormulasTc.
const char* const Legendas[4] = {"Tc = f (área da bacia)", "Fórmula Kirpich - 1940",
                                 "California Culverts Practice - 1942", "Dooge - 1956"};

} // namespace

FormulasTC::FormulasTC(const std::string& area_km2, const std::string& comprimento_km, const std::string& desnivel_m,
                       QWidget* pai)
    : QDialog(pai)
{
    setWindowTitle(Texto("Tempo de concentração: fórmulas empíricas"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    QHBoxLayout* botoes = MontaBotoesOkCancelar(*this, btnOkCanc_, [this] { Ok(); });
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(MontaValores());
    tudo->addWidget(MontaFormulas());
    tudo->addLayout(botoes);
    tudo->setSizeConstraint(QLayout::SetFixedSize);
    Carrega(ValorOuZero(area_km2), ValorOuZero(comprimento_km), ValorOuZero(desnivel_m));
}

QWidget* FormulasTC::MontaValores()
{
    auto* grade = new QGridLayout;
    const char* rotulos[4] = {"Área da bacia (km²):", "Comprimento (km):", "Diferença de cotas (m):",
                              "Declividade (m/km):"};
    // labelDad_ 4 to 7 hold the inputs, two to a row: 4 goes to row 0 columns 0-1, 5 to row 0
    // columns 2-3, 6 to row 1 columns 0-1, and 7 to row 1 columns 2-3.
    for (int i = 4; i < 8; ++i) {
        labelDad_[static_cast<std::size_t>(i)] = Borda(new QLabel);
        grade->addWidget(new QLabel(Texto(rotulos[i - 4])), (i - 4) / 2, ((i - 4) % 2) * 2);
        grade->addWidget(labelDad_[static_cast<std::size_t>(i)], (i - 4) / 2, ((i - 4) % 2) * 2 + 1);
    }
    auto* g = new QGroupBox(Texto("Valores"));
    g->setLayout(grade);
    return g;
}

QWidget* FormulasTC::MontaFormulas()
{
    auto* grade = new QGridLayout;
    // Options in one group that may also have none selected.
    auto* grupo = new QButtonGroup(this);
    grupo->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        optTC_[k] = new QRadioButton(Texto(Legendas[i]));
        optTC_[k]->setObjectName(QStringLiteral("OptTC%1").arg(i));
        grupo->addButton(optTC_[k], i);
        auto* figura = new QLabel(Texto(Figuras[i]));
        figura->setObjectName(QStringLiteral("PictureTC%1").arg(i));
        figura->setFrameShape(QFrame::Box);
        figura->setMargin(3);
        figura->setStyleSheet(QStringLiteral("background: white; font-style: italic;"));
        labelDad_[k] = Borda(new QLabel);
        labelDad_[k]->setObjectName(QStringLiteral("LabelDad%1").arg(i));
        grade->addWidget(optTC_[k], i, 0);
        grade->addWidget(figura, i, 1);
        grade->addWidget(new QLabel(Texto("Tempo de concentração (h):")), i, 2);
        grade->addWidget(labelDad_[k], i, 3);
    }
    auto* g = new QGroupBox(Texto("Fórmulas empíricas"));
    g->setLayout(grade);
    return g;
}

void FormulasTC::Carrega(float area, float comprimento, float desnivel)
{
    labelDad_[4]->setText(Formato3(area));
    labelDad_[5]->setText(Formato3(comprimento));
    labelDad_[6]->setText(Formato3(desnivel));
    const auto declividade = DeclividadeTc(comprimento, desnivel);
    labelDad_[7]->setText(declividade ? Formato3(*declividade) : QStringLiteral("???"));
    const auto tc = CalculaFormulasTc(area, comprimento, desnivel);
    for (std::size_t i = 0; i < 4; ++i) {
        labelDad_[i]->setText(tc[i] ? Formato3(*tc[i]) : QStringLiteral("???"));
        optTC_[i]->setEnabled(tc[i].has_value());
        optTC_[i]->setChecked(false);
    }
}

void FormulasTC::Ok()
{
    // At most one option is checked in the exclusive group; with none checked, OK accepts without
    // touching Tc or TcAceito.
    for (std::size_t i = 0; i < 4; ++i) {
        if (!optTC_[i]->isChecked()) continue;
        // The value as shown, three decimals, is what the basin takes.
        const auto v = LeNumeroEstrito(labelDad_[i]->text().toStdString(), SeparadorDecimal);
        const auto tc = v ? ParaSingle(*v) : std::nullopt;
        if (!tc) {
            // An unreadable label keeps the dialog open with the conversion message.
            Mostra(Msg::ConversaoInvalida, {"Tipos incompatíveis"});
            return;
        }
        BaciaAtual.Tc = *tc;
        // -1 marks that a formula's value was taken.
        TcAceito = -1;
        break;
    }
    accept();
}

void MostraFormulasTC(const std::string& area_km2, const std::string& comprimento_km, const std::string& desnivel_m)
{
    // Reset before the dialog opens, so that a -1 left from an earlier pick is not read as this
    // one's.
    TcAceito = 0;
    FormulasTC dialogo(area_km2, comprimento_km, desnivel_m, QApplication::activeWindow());
    CentraNaTela(&dialogo);
    dialogo.exec();
}
