// The panel "Exibição de DXF's" on screen: its tabs and boxes by the drawings
// loaded, "Layers" by tab, the legend and colour buttons, Esc, the close box
// and the refused scale; the export command around it.
#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "dxf/gui/frmDXFCtrlPnl.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts back the option globals these panel tests change: the export defaults, the cancel flag, all
// three drawings shown, fast topography drawing off, no legend interval, spot-height colour 0 and
// "." as decimal separator.
void ZeraOpcoes()
{
    PadraoOpcoesExportaDXF();
    // Zeroed so each test can see whether leaving the panel set it to -1.
    ExportacaoDXFCancelada = 0;
    ExibeDXFTopografia = ExibeDXFRuas = ExibeDXFPontosCotados = -1;
    DesenhoRapidoTopografia = 0;
    IntervaloLegendas = 0;
    CorPontosCotados = 0;
    SeparadorDecimal = ".";
}

class PainelDXF : public ::testing::Test {
protected:
    // Reset both before and after each test, so the globals the panel writes neither come in from
    // an earlier test nor leak into a later one.
    void SetUp() override
    {
        ZeraEstadoDXF();
        ZeraOpcoes();
    }
    void TearDown() override
    {
        ZeraEstadoDXF();
        ZeraOpcoes();
    }
    // Runs `acao` on the panel once it is shown modally by `comando`.
    static void NoPainel(const std::function<void(frmDXFCtrlPnl&)>& acao, void (*comando)())
    {
        bool visto = false;
        // A zero-delay single shot fires only once an event loop runs, which is the modal loop
        // that comando starts, so the panel is the active modal widget by then.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<frmDXFCtrlPnl*>(QApplication::activeModalWidget());
            // A failed ASSERT here returns only from the lambda; visto then stays false and the
            // check after comando reports it.
            ASSERT_NE(f, nullptr);
            visto = true;
            acao(*f);
        });
        comando();
        EXPECT_TRUE(visto);
    }
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(PainelDXF, SemDesenhoSoAAbaExportaComAsCaixasDosDesenhosDesligadas)
{
    frmDXFCtrlPnl f;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Exibição de DXF's"));
    const char* abas[] = {"Topografia", "Complementos", "Ptos. Cotados", "Exporta"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.SSTab1->tabText(i), QString::fromUtf8(abas[i]));
        // With no drawing loaded, only the export tab (index 3) is enabled.
        EXPECT_EQ(f.SSTab1->isTabEnabled(i), i == 3);
    }
    EXPECT_EQ(f.SSTab1->currentIndex(), 3);
    EXPECT_TRUE(f.btnLayers->isHidden());
    // Boxes 2, 3 and 6 follow the complements, topography and spot-height drawings, so with none
    // loaded each is unchecked and disabled.
    for (std::size_t i : {2u, 3u, 6u}) {
        EXPECT_FALSE(f.cb_exp[i]->isChecked()) << i;
        EXPECT_FALSE(f.cb_exp[i]->isEnabled()) << i;
    }
    EXPECT_EQ(f.cb_exp[2]->text(), QStringLiteral("Complementos"));
    EXPECT_TRUE(f.cb_exp[7]->isHidden());
    EXPECT_TRUE(f.bt_ExportaDxf->isDefault());
    EXPECT_EQ(f.txt_EscalaDxf->text(), QStringLiteral(" 1000"));
    // The default button accepts, storing the seven options and reading " 1000" back as 1000.
    f.bt_ExportaDxf->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(OpcoesExportaDXF, (ArranjoUm<int16_t, 7>{{1, 0, 0, 1, 1, 0, 1}}));
    EXPECT_EQ(EscalaExportaDXF, 1000);
}

TEST_F(PainelDXF, TopografiaRapidaLayersPorAbaENormalNoOk)
{
    TemDXFTopografia = -1;
    DesenhoRapidoTopografia = -1;
    frmDXFCtrlPnl f;
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(f.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(f.SSTab1->isTabEnabled(1));
    // With fast drawing set, the second topography choice starts checked.
    EXPECT_TRUE(f.OpTopo[1]->isChecked());
    EXPECT_FALSE(f.btnLayers->isHidden());
    // "Layers" follows the current tab: hidden on the export tab, shown again on the topography
    // tab.
    f.SSTab1->setCurrentIndex(3);
    EXPECT_TRUE(f.btnLayers->isHidden());
    f.SSTab1->setCurrentIndex(0);
    EXPECT_FALSE(f.btnLayers->isHidden());
    EXPECT_TRUE(f.ChkCor[0]->isEnabled());
    EXPECT_FALSE(f.ChkCor[2]->isEnabled());
    // Choosing normal drawing and confirming clears the fast flag, keeps topography shown and asks
    // for a full redraw (level 2).
    f.OpTopo[0]->click();
    f.bt_ExportaDxf->click();
    EXPECT_EQ(DesenhoRapidoTopografia, 0);
    EXPECT_EQ(ExibeDXFTopografia, -1);
    EXPECT_EQ(NivelRedesenho, 2);
}

TEST_F(PainelDXF, LegendaECorValemLogoEEscCancelaSoAExportacao)
{
    TemDXFTopografia = -1;
    TemDXFPontosCotados = -1;
    frmDXFCtrlPnl f;
    // Interval 0 leaves the interval choices disabled.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f.OpLeg[static_cast<std::size_t>(i)]->isEnabled());
    // The legend box acts at once, with no confirm: checking it gives interval 1.
    f.chkLegenda->click();
    EXPECT_EQ(IntervaloLegendas, 1);
    EXPECT_TRUE(f.OpLeg[1]->isChecked());
    EXPECT_TRUE(f.OpLeg[3]->isEnabled());
    f.OpLeg[3]->click();
    EXPECT_EQ(IntervaloLegendas, 3);

    dialogos.roteiro.Responde(uint32_t{0x0000FF});  // red, as 0x00BBGGRR
    f.btcor[4]->click();
    EXPECT_EQ(CorPontosCotados, 0x0000FF);
    EXPECT_EQ(f.pctcor[4]->palette().color(QPalette::Window), QColor(255, 0, 0));

    f.cb_exp[1]->click();
    f.txt_EscalaDxf->setText(QStringLiteral("500"));
    // Esc rejects: the export box and scale go back to 1 and 1000, while the legend interval and
    // colour, already stored by their clicks, stay.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(ExportacaoDXFCancelada, -1);
    EXPECT_EQ(OpcoesExportaDXF[1], 1);
    EXPECT_EQ(EscalaExportaDXF, 1000);
    EXPECT_EQ(IntervaloLegendas, 3);
    EXPECT_EQ(CorPontosCotados, 0x0000FF);
}

TEST_F(PainelDXF, EscalaQueNaoEhValidaDeixaOPainelAberto)
{
    frmDXFCtrlPnl f;
    // Shown so isVisible tells whether a click closed it.
    f.show();
    // Each refused text gives one warning, keeps the panel open and leaves the scale unchanged.
    for (const char* texto : {"abc", "0", "2000000"}) {
        f.txt_EscalaDxf->setText(QString::fromUtf8(texto));
        f.bt_ExportaDxf->click();
        EXPECT_TRUE(f.isVisible()) << texto;
    }
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>(3, "Preencha um valor válido.")));
    EXPECT_EQ(EscalaExportaDXF, 1000);
    // A leading space still parses, " 2500" giving 2500.
    f.txt_EscalaDxf->setText(QStringLiteral(" 2500"));
    f.bt_ExportaDxf->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(EscalaExportaDXF, 2500);
}

// Every way of leaving the panel but "O&K" ends the export command: the
// export choices back as they were, no save dialog, no file.
TEST_F(PainelDXF, ExportaDeixadaPorCancelaEscOuCaixaDeFecharTerminaOComando)
{
    // A drawing is loaded, yet the panel opened by the command still starts on the export tab.
    TemDXFTopografia = -1;
    // Results of the network as it stands: only the panel stops the export.
    ResultadosBacias.Redimensiona(NumBacias);
    ResultadosCarregados = -1;
    const struct {
        const char* nome;
        void (*fecha)(frmDXFCtrlPnl&);
    } casos[] = {
        {"&Cancela", [](frmDXFCtrlPnl& f) { f.bt_CancelDxf->click(); }},
        {"Esc", [](frmDXFCtrlPnl& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        {"caixa de fechar", [](frmDXFCtrlPnl& f) { f.close(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The flag and the dialog log are cleared per case so the checks see only this way out.
        ExportacaoDXFCancelada = 0;
        dialogos.roteiro.Limpa();
        NoPainel([&c](frmDXFCtrlPnl& f) {
            EXPECT_EQ(f.SSTab1->currentIndex(), 3);  // the export tab, whatever is loaded
            f.cb_exp[1]->click();
            f.txt_EscalaDxf->setText(QStringLiteral("500"));
            c.fecha(f);
        }, &ComandoExportaDXF);
        EXPECT_EQ(ExportacaoDXFCancelada, -1);
        EXPECT_EQ(OpcoesExportaDXF[1], 1);
        EXPECT_EQ(EscalaExportaDXF, 1000);
        // An empty log also means no save dialog was shown.
        EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    }
    // Put back to 0 so this test's loaded-results flag does not stay on.
    ResultadosCarregados = 0;
}

} // namespace
