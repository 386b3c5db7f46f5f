/*
 * Builds the three elevation-parameter dialogs and the node dialog's criterion combo, reading and
 * writing the global settings RaioBuscaCota, NumDirecoesBusca, RastroBusca, PrecisaoPontoCotado,
 * ModoCotaAutomatica and CriterioCalculoCota. Each dialog fills its boxes through MostraParametro,
 * which records the shown text on the box itself. On OK, CaixaValida checks every box before
 * anything is stored, and ParametroDaCaixa keeps the stored value unless the text was edited.
 * QuadroCurvas holds the contour-search fields shared by frmCritInterp and frmCritInterpCN.
 * AtualizaBotaoCalcCota turns the combo's item into a criterion, or opens a parameter dialog and
 * then reselects an interpolation item.
 */
#include "dxf/gui/ParametrosCota.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/gui/CaixaNumerica.h"
#include "base/Mensagens.h"
#include "base/gui/PecasDialogo.h"
#include "dxf/CotasTerreno.h"
#include "dxf/ModosCota.h"
#include "dialogs/TextosNumericos.h"
#include "platform/Dialogos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// These flags give the three dialogs a fixed-size frame with a title bar and a close box.
constexpr Qt::WindowFlags kFixo = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint;

// Pads to the "0.00" pattern; frmCalcPto shows its value in the locale's general form instead.
std::string Texto2(float v) { return FormataComPreenchimento(v, "0.00"); }

// The text a box was filled with, kept on the box itself.
const char* const PropriedadeTextoMostrado = "textoMostrado";

// Wide enough for the whole caption in the title bar, beside the icon and the close box.
void LarguraDoTitulo(QDialog* dialogo)
{
    constexpr int kIconeEFechar = 120;  // pixels
    const QFontMetrics titulo(QApplication::font("QMdiSubWindowTitleBar"));
    dialogo->setMinimumWidth(titulo.horizontalAdvance(dialogo->windowTitle()) + kIconeEFechar);
}

} // namespace

void MostraParametro(QLineEdit* caixa, const std::string& texto)
{
    caixa->setText(QString::fromStdString(texto));
    // The property is read back from the box rather than taken from `texto`, so ParametroDaCaixa
    // compares the box's text with exactly what the box held.
    caixa->setProperty(PropriedadeTextoMostrado, caixa->text());
}

float ParametroDaCaixa(QLineEdit* caixa, float guardado)
{
    // An untouched box returns the stored value at full precision. For example, a stored 1.234
    // shown as "1.23" stays 1.234 instead of becoming 1.23.
    if (caixa->text() == caixa->property(PropriedadeTextoMostrado).toString()) return guardado;
    // A text that fails to parse also falls back to `guardado`; the dialogs call CaixaValida
    // first, so this fallback is not reached from their OK buttons.
    return LeParametroCota(caixa->text().toStdString()).value_or(guardado);
}

bool CaixaValida(QLineEdit* caixa)
{
    // Any parsed value passes, zero and negative ones included; only a failed parse is refused.
    if (LeParametroCota(caixa->text().toStdString())) return true;
    Mostra(Msg::ValorInvalidoCota);
    // Focus and selection put the refused text under the cursor, ready to be retyped.
    caixa->setFocus();
    caixa->selectAll();
    return false;
}

QLineEdit* NovaCaixaPrecisao(const char* rotulo, QWidget* pai, QWidget*& linha)
{
    // The row is returned through `linha` so that the caller can place the label and the box as
    // one unit. It is parented to `pai`, and the caller adds it to a layout.
    linha = new QWidget(pai);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    auto* caixa = new QLineEdit;
    caixa->setObjectName(QStringLiteral("txtDist"));
    caixa->setMaximumWidth(90);
    TornaCaixaNumerica(caixa);
    h->addWidget(new QLabel(Texto(rotulo)));
    h->addWidget(caixa);
    return caixa;
}

QGroupBox* NovoQuadroPontos(QLineEdit*& txtDist)
{
    auto* pontos = new QGroupBox(Texto("Parâmetros para interpolação com pontos cotados"));
    pontos->setObjectName(QStringLiteral("FrmPto"));
    QWidget* linha = nullptr;
    // The row built for this frame goes into the frame's own layout.
    txtDist = NovaCaixaPrecisao("Precisão para cálculo de cota (m):", pontos, linha);
    (new QVBoxLayout(pontos))->addWidget(linha);
    return pontos;
}

// In the grid, the radius box spans three columns, the scroll bar sits between the "Mínima" and
// "Máxima" labels, and the trace box is on the row below.
QuadroCurvas::QuadroCurvas(const QString& titulo, QWidget* pai) : QGroupBox(titulo, pai)
{
    setObjectName(QStringLiteral("FrmCnivel"));
    txtLarg = new QLineEdit;
    txtLarg->setObjectName(QStringLiteral("txtLarg"));
    txtLarg->setMaximumWidth(90);
    TornaCaixaNumerica(txtLarg);
    scrollTent = new QScrollBar(Qt::Horizontal);
    scrollTent->setObjectName(QStringLiteral("scrollTent"));
    // The scroll bar has three positions, converted to and from direction counts by
    // PosicaoDasDirecoes and DirecoesDaPosicao.
    scrollTent->setRange(1, 3);
    scrollTent->setPageStep(1);
    scrollTent->setMinimumWidth(120);
    chkRastro = new QCheckBox(Texto("Rastro"));
    chkRastro->setObjectName(QStringLiteral("chkRastro"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(Texto("Raio de Busca (m):")), 0, 0);
    g->addWidget(txtLarg, 0, 1, 1, 3);
    g->addWidget(new QLabel(Texto("Precisão de Busca:")), 1, 0);
    g->addWidget(new QLabel(Texto("Mínima")), 1, 1);
    g->addWidget(scrollTent, 1, 2);
    g->addWidget(new QLabel(Texto("Máxima")), 1, 3);
    g->addWidget(chkRastro, 2, 0);
}

void QuadroCurvas::Preenche()
{
    // Any nonzero RastroBusca ticks the box.
    chkRastro->setChecked(RastroBusca != 0);
    scrollTent->setValue(PosicaoDasDirecoes(NumDirecoesBusca));
    MostraParametro(txtLarg, Texto2(RaioBuscaCota));
}

// Only the radius box can be invalid; the scroll bar and the check box always hold a usable value.
bool QuadroCurvas::Valido() { return CaixaValida(txtLarg); }

void QuadroCurvas::Guarda()
{
    RaioBuscaCota = ParametroDaCaixa(txtLarg, RaioBuscaCota);
    NumDirecoesBusca = DirecoesDaPosicao(scrollTent->value());
    // A ticked box is stored as -1, so a stored 1 comes back as -1 after OK.
    RastroBusca = chkRastro->isChecked() ? -1 : 0;
}

frmCritInterp::frmCritInterp(QWidget* pai) : QDialog(pai, kFixo)
{
    setObjectName(QStringLiteral("frmCritInterp"));
    setWindowTitle(Texto("Cálculo Automático de Cotas"));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    LarguraDoTitulo(this);
    auto* modo = new QGroupBox(Texto("Modo do Traçado"));
    auto* v = new QVBoxLayout(modo);
    const char* textos[4] = {"Sem cálculo automático de cotas", "Fixar cotas e coordenadas",
                             "Fixar cota do ponto mais próximo", "Interpolação de cotas nas curvas de nível"};
    auto* grupo = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        // The buttons are indexed 0 to 3 in the order of `textos`, and the index of the checked
        // one is the mode that Ok stores.
        opCritTracado[static_cast<std::size_t>(i)] = new QRadioButton(Texto(textos[i]));
        opCritTracado[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("opCritTracado%1").arg(i));
        grupo->addButton(opCritTracado[static_cast<std::size_t>(i)], i);
        v->addWidget(opCritTracado[static_cast<std::size_t>(i)]);
    }
    curvas = new QuadroCurvas(Texto("Parâmetros para interpolação nas curvas de nível"));
    QGroupBox* pontos = NovoQuadroPontos(txtDist);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(modo);
    raiz->addWidget(curvas);
    raiz->addWidget(pontos);
    // MontaBotoesOkCancelar fills btOK before the captions are replaced, so both entries exist by
    // the next lines. The "&" marks each caption's keyboard mnemonic.
    raiz->addLayout(MontaBotoesOkCancelar(*this, btOK, [this] { Ok(); }));
    btOK[0]->setText(Texto("O&K"));
    btOK[1]->setText(Texto("&Cancela"));

    // Options by the drawings loaded; the present mode selected.
    opCritTracado[1]->setEnabled(TemDXFPontosCotados != 0);
    opCritTracado[2]->setEnabled(TemDXFPontosCotados != 0);
    opCritTracado[3]->setEnabled(TemDXFTopografia != 0);
    // An out-of-range mode is clamped, so a mode of 7 checks the last option. The present mode is
    // checked even when its option is disabled.
    opCritTracado[static_cast<std::size_t>(std::clamp<int>(ModoCotaAutomatica, 0, 3))]->setChecked(true);
    curvas->Preenche();
    MostraParametro(txtDist, Texto2(PrecisaoPontoCotado));
}

void frmCritInterp::Ok()
{
    // Both boxes are checked before any setting is written, so a refused box leaves every setting
    // as it was.
    if (!curvas->Valido() || !CaixaValida(txtDist)) return;
    int16_t modo = 0;
    for (int i = 0; i < 4; ++i)
        if (opCritTracado[static_cast<std::size_t>(i)]->isChecked()) modo = static_cast<int16_t>(i);
    AplicaModoEscolhido(modo);
    curvas->Guarda();
    PrecisaoPontoCotado = ParametroDaCaixa(txtDist, PrecisaoPontoCotado);
    accept();
}

// This dialog shows only the contour frame, and its OK stores nothing unless the radius box is
// valid.
frmCritInterpCN::frmCritInterpCN(QWidget* pai) : QDialog(pai, kFixo)
{
    setObjectName(QStringLiteral("frmCritInterpCN"));
    setWindowTitle(Texto("Critérios para interpolação com curvas de nível"));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    LarguraDoTitulo(this);
    curvas = new QuadroCurvas(Texto("Critérios"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(curvas);
    raiz->addLayout(MontaBotoesOkCancelar(*this, btOK, [this] {
        if (!curvas->Valido()) return;
        curvas->Guarda();
        accept();
    }));
    btOK[0]->setText(Texto("O&K"));
    btOK[1]->setText(Texto("&Cancela"));
    curvas->Preenche();
}

frmCalcPto::frmCalcPto(QWidget* pai) : QDialog(pai, kFixo)
{
    setObjectName(QStringLiteral("frmCalcPto"));
    setWindowTitle(Texto("Cálculo de Cotas - Ptos. Cotados"));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    LarguraDoTitulo(this);
    QWidget* linha = nullptr;
    txtDist = NovaCaixaPrecisao("Precisão para cálculo da cota (m):", this, linha);
    // The number as typed in this locale ("5", "2,5"), not padded to two decimals.
    MostraParametro(txtDist, FormaGeralSingle(PrecisaoPontoCotado, SeparadorDecimal));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(linha);
    // Only PrecisaoPontoCotado is written, and only after the box is valid.
    raiz->addLayout(MontaBotoesOkCancelar(*this, botoes, [this] {
        if (!CaixaValida(txtDist)) return;
        PrecisaoPontoCotado = ParametroDaCaixa(txtDist, PrecisaoPontoCotado);
        accept();
    }));
    botoes[0]->setText(Texto("O&K"));
    botoes[1]->setText(Texto("&Cancela"));
    botoes[1]->setObjectName(QStringLiteral("Command2"));
}

void ComandoParametrosCota()
{
    // The dialog's result is ignored because Ok writes the settings itself before it accepts.
    frmCritInterp dialogo(QApplication::activeWindow());
    CentraNaTela(&dialogo);
    dialogo.exec();
}

// The combo's indices differ with the drawings loaded. With both drawings, items 0 to 2 are the
// three interpolations, 3 is blank, and 4 and 5 are the parameter items. With one drawing, item 0
// interpolates, 1 is blank and 2 holds the parameters. With neither drawing, the combo is left
// empty.
void PreencheCriteriosCota(QComboBox* combo)
{
    combo->clear();
    const bool topo = TemDXFTopografia != 0, pto = TemDXFPontosCotados != 0;
    QStringList itens;
    // Each empty QString is a blank separator item.
    if (topo && pto)
        itens = {Texto("Interpola nas Curvas Nível"), Texto("Interpola nos Pontos Cotados"),
                 Texto("Interp. nas C. Nível + P. Cotados"), QString(), Texto("Parâmetros para Curvas de Nível"),
                 Texto("Parâmetros para Pontos Cotados")};
    else if (topo)
        itens = {Texto("Interpola nas Curvas Nível"), QString(), Texto("Parâmetros para Curvas de Nível")};
    else if (pto)
        itens = {Texto("Interpola nos Pontos Cotados"), QString(), Texto("Parâmetros para Pontos Cotados")};
    combo->addItems(itens);
}

void AtualizaBotaoCalcCota(QComboBox* combo, QPushButton* botao)
{
    const bool topo = TemDXFTopografia != 0, pto = TemDXFPontosCotados != 0;
    CriterioCalculoCota = CriterioDoItem(combo->currentIndex(), topo, pto, CriterioCalculoCota);
    static const char* const legendas[3] = {"Calcula (C. Nível)", "Calcula (P. Cotados)",
                                            "Calcula (C. Nível + P. Cotados)"};
    // Criteria 0 to 2 only caption the button, while 4 and 5 open a dialog. Any other value, such
    // as the one for the blank item, leaves the button as it was.
    if (CriterioCalculoCota >= 0 && CriterioCalculoCota <= 2) {
        botao->setText(Texto(legendas[CriterioCalculoCota]));
    } else if (CriterioCalculoCota == 4) {
        frmCritInterpCN dialogo(combo->window());
        CentraNaTela(&dialogo);
        dialogo.exec();
        // After the contour dialog, whether it was accepted or not, the combo returns to item 0.
        // That item is "Interpola nas Curvas Nível" in both lists that offer the contour
        // parameters.
        combo->setCurrentIndex(0);
        AtualizaBotaoCalcCota(combo, botao);
    } else if (CriterioCalculoCota == 5) {
        frmCalcPto dialogo(combo->window());
        CentraNaTela(&dialogo);
        dialogo.exec();
        // The test is on the stored precision, not on the dialog's result, so a cancel with a
        // non-negative precision also moves the combo.
        if (PrecisaoPontoCotado >= 0) {
            // The list's "Interpola nos Pontos Cotados" (the blank item would compute nothing).
            combo->setCurrentIndex(topo ? 1 : 0);
            AtualizaBotaoCalcCota(combo, botao);
        }
    }
}
