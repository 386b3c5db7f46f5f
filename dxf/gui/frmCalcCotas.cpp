/*
 * Chooses which nodes get their ground elevation recalculated and by which criterion, then runs
 * the recalculation. The constructor builds two radio groups, the contour parameter frame and the
 * spot-height distance box, fills them from the globals, and enables only the criteria whose data
 * flags are set. Ok checks the boxes and stores the parameters back into the globals. Only when a
 * criterion is selected does it run RecalculaCotasDosNos, under a wait cursor and status progress,
 * and ask for a redraw. ComandoRecalculaCotas shows the dialog modally, centred over the active
 * window.
 */
#include "dxf/gui/frmCalcCotas.h"

#include "base/Formatacao.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/Redesenho.h"
#include "base/gui/CaixaNumerica.h"
#include "base/gui/PecasDialogo.h"
#include "dxf/CotasTerreno.h"
#include "dxf/gui/ParametrosCota.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmCalcCotas::frmCalcCotas(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmCalcCotas"));
    setWindowTitle(Texto("Recalcular Cotas"));
    setWindowIcon(QIcon(QStringLiteral(":/figuras/mainico")));
    auto* quais = new QGroupBox(Texto("Recalcular"));
    auto* vq = new QVBoxLayout(quais);
    auto* grupoQuais = new QButtonGroup(this);
    const char* textosQuais[2] = {"Todos os pontos", "Somente pontos sem cotas confirmadas"};
    for (std::size_t i = 0; i < 2; ++i) {
        opQuaisPontos[i] = new QRadioButton(Texto(textosQuais[i]));
        opQuaisPontos[i]->setObjectName(QStringLiteral("opQuaisPontos%1").arg(i));
        grupoQuais->addButton(opQuaisPontos[i]);
        vq->addWidget(opQuaisPontos[i]);
    }
    auto* criterios = new QGroupBox(Texto("Critérios"));
    auto* vc = new QVBoxLayout(criterios);
    auto* grupoCrit = new QButtonGroup(this);
    const char* textosCrit[3] = {"Curvas de Nível", "Pontos Cotados", "Curvas de Nível e Pontos Cotados"};
    for (std::size_t i = 0; i < 3; ++i) {
        RadCritInterpolacao[i] = new QRadioButton(Texto(textosCrit[i]));
        RadCritInterpolacao[i]->setObjectName(QStringLiteral("RadCritInterpolacao%1").arg(i));
        grupoCrit->addButton(RadCritInterpolacao[i]);
        vc->addWidget(RadCritInterpolacao[i]);
    }
    curvas = new QuadroCurvas(Texto("Parâmetros  para interpolação com curvas de nível"));
    QGroupBox* pontos = NovoQuadroPontos(txtDist);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(quais);
    raiz->addWidget(criterios);
    raiz->addWidget(curvas);
    raiz->addWidget(pontos);
    raiz->addLayout(MontaBotoesOkCancelar(*this, btOK, [this] { Ok(); }));
    btOK[0]->setText(Texto("O&K"));
    btOK[1]->setText(Texto("&Cancela"));

    // "Somente pontos sem cotas confirmadas" is the default choice each time the dialog opens.
    opQuaisPontos[1]->setChecked(true);
    curvas->Preenche();
    MostraParametro(txtDist, FormataComPreenchimento(PrecisaoPontoCotado, "0.00"));
    // Contours need the first flag, spot heights the second, and the combined criterion needs
    // both; the matching frames are enabled or disabled together with their buttons.
    const bool topo = TemDXFTopografia != 0, pto = TemDXFPontosCotados != 0;
    RadCritInterpolacao[0]->setEnabled(topo);
    curvas->setEnabled(topo);
    RadCritInterpolacao[1]->setEnabled(pto);
    pontos->setEnabled(pto);
    RadCritInterpolacao[2]->setEnabled(topo && pto);
    // The last of these that applies stays selected.
    if (topo) RadCritInterpolacao[0]->setChecked(true);
    if (pto) RadCritInterpolacao[1]->setChecked(true);
    // With neither flag set no criterion is checked, so criterio stays -1 in Ok and the dialog
    // only closes.
    if (topo && pto) RadCritInterpolacao[2]->setChecked(true);
}

void frmCalcCotas::Ok()
{
    // If either part is invalid the dialog stays open and nothing is stored, so the user can
    // correct the entry.
    if (!curvas->Valido() || !CaixaValida(txtDist)) return;
    // The parameters are stored before the criterion is checked, so they are kept even when no
    // recalculation runs.
    PrecisaoPontoCotado = ParametroDaCaixa(txtDist, PrecisaoPontoCotado);
    curvas->Guarda();
    int16_t criterio = -1;
    // Only one button of the group can be checked, so this yields its index, or -1 when none is
    // checked.
    for (int16_t i = 0; i < 3; ++i)
        if (RadCritInterpolacao[static_cast<std::size_t>(i)]->isChecked()) criterio = i;
    if (criterio >= 0) {
        JanelaPrincipal& janela = Janela();
        // The wait cursor, status progress and timer are set up before the recalculation and torn
        // down in reverse order after it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        janela.MostraProgressoNoStatus(true);
        janela.IniciaTimer(TimerJanela::Timer1);
        RecalculaCotasDosNos(opQuaisPontos[0]->isChecked(), criterio);
        janela.ParaTimer(TimerJanela::Timer1);
        janela.MostraProgressoNoStatus(false);
        QApplication::restoreOverrideCursor();
        SolicitaRedesenho(1);
    }
    // The dialog closes whether or not a recalculation ran.
    accept();
}

void ComandoRecalculaCotas()
{
    frmCalcCotas dialogo(QApplication::activeWindow());
    CentraNaTela(&dialogo);
    dialogo.exec();
}
