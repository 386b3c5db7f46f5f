// The DXF dialogs: the layer dialog's buttons, the summary's numbers, the
// recalculation dialog's options and its refusal of boxes that are not numbers.
#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "dxf/gui/FrmLayer.h"
#include "dxf/gui/ParametrosCota.h"
#include "dxf/gui/Resumodxf.h"
#include "dxf/gui/frmCalcCotas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Fixture for the dialog tests: each test starts and ends with the DXF state reset. The window
// recorder and scripted dialogs are members, so they exist for the whole test.
class DialogosDXF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        // Sets the decimal separator to a point so the dialogs' number texts compare as
        // "333123.45". The locale tests set it again per case.
        SeparadorDecimal.assign(1, '.');
    }
    void TearDown() override { ZeraEstadoDXF(); }
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(DialogosDXF, FrmLayerMarcaDesmarcaEReset)
{
    PedidoLayers p;
    p.nomes = {"A", "B", "C"};
    p.marcados = {true, false, false};
    // Reset marks: 1 ticks, 0 unticks, -1 leaves the current mark. After bt_marca ticked all
    // three, reset gives true, false, true.
    p.marcasReset = {1, 0, -1};
    FrmLayer f(p);
    EXPECT_EQ(f.Marcados(), (std::vector<bool>{true, false, false}));
    f.Botao("bt_marca")->click();
    EXPECT_EQ(f.Marcados(), (std::vector<bool>{true, true, true}));
    f.Botao("bt_reset")->click();  // C is not in the store: left ticked
    EXPECT_EQ(f.Marcados(), (std::vector<bool>{true, false, true}));
    f.Botao("bt_desmarca")->click();
    EXPECT_EQ(f.Marcados(), (std::vector<bool>{false, false, false}));
    f.Botao("bt_cancela")->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(DialogosDXF, ResumoEmMetrosECotasComTresCasas)
{
    TipoArquivoDXF a;
    // Extents are stored in hundredths of a metre. 33312345 shows as 333123.45 and 739500001 as
    // 7395000.01, while Zmax 745.25 shows with three decimals as 745.250.
    a.Xmin = 33312345;
    a.Xmax = 33400000;
    a.Ymin = 739500001;
    a.Ymax = 739600000;
    a.Zmin = 701.5f;
    a.Zmax = 745.25f;
    Resumodxf r(a);
    EXPECT_EQ(r.Valor("lbxmin")->text(), QStringLiteral("333123.45"));
    EXPECT_EQ(r.Valor("lbymin")->text(), QStringLiteral("7395000.01"));
    EXPECT_EQ(r.Valor("lbzmax")->text(), QStringLiteral("745.250"));
}

// With only spot heights loaded, criterion item 1 starts checked. Items 0 and 2 and the contour
// panel are disabled, since they need the topography.
TEST_F(DialogosDXF, RecalculoComSoPontosCotados)
{
    TemDXFPontosCotados = -1;
    frmCalcCotas f;
    EXPECT_TRUE(f.RadCritInterpolacao[1]->isChecked());
    EXPECT_FALSE(f.RadCritInterpolacao[0]->isEnabled());
    EXPECT_FALSE(f.RadCritInterpolacao[2]->isEnabled());
    EXPECT_FALSE(f.curvas->isEnabled());
    EXPECT_TRUE(f.opQuaisPontos[1]->isChecked());
}

// Both drawings loaded: item 2 starts checked. The scroll bar's position 2 stores 4 directions. OK
// stores radius and directions but leaves the mode and the spot-height flag as they were.
TEST_F(DialogosDXF, RecalculoGuardaOsParametrosEMantemOsModos)
{
    TemDXFTopografia = -1;
    TemDXFPontosCotados = -1;
    ModoCotaAutomatica = 1;
    UsaPontosCotados = -1;
    frmCalcCotas f;
    EXPECT_TRUE(f.RadCritInterpolacao[2]->isChecked());
    f.RadCritInterpolacao[0]->setChecked(true);
    f.curvas->txtLarg->setText(QStringLiteral("50"));
    f.curvas->scrollTent->setValue(2);
    f.btOK[0]->click();
    EXPECT_EQ(RaioBuscaCota, 50.0f);
    EXPECT_EQ(NumDirecoesBusca, 4);
    EXPECT_EQ(ModoCotaAutomatica, 1);
    EXPECT_EQ(UsaPontosCotados, -1);
    EXPECT_EQ(UsaCurvasDeNivel, 0);
}

TEST_F(DialogosDXF, CaixaQueNaoEhNumeroEhRecusadaECancelaNaoMudaNada)
{
    TemDXFTopografia = -1;
    // 6 directions sits at scroll position 1, the mapping PosicaoDasDirecoes also gives.
    NumDirecoesBusca = 6;  // not from these dialogs: the scroll bar shows 1
    frmCalcCotas f;
    f.show();
    EXPECT_EQ(f.curvas->scrollTent->value(), 1);
    f.curvas->txtLarg->setText(QStringLiteral("abc"));
    // "abc" is refused with a message and the dialog stays open. The radius keeps the 100 it had.
    f.btOK[0]->click();
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{"Preencha um valor válido."}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(RaioBuscaCota, 100.0f);
    f.curvas->txtLarg->setText(QStringLiteral("70"));
    // btOK[1] closes as rejected, so the 70 typed before it is never stored.
    f.btOK[1]->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(RaioBuscaCota, 100.0f);
}

TEST_F(DialogosDXF, PrecisaoDosPontosCotadosNaFormaDoLocal)
{
    // Precision is shown with the separator in force and without trailing zeros. Pressing OK reads
    // the shown text back, so 2.5 written as "2,5" must return 2.5 exactly.
    struct Caso { const char* decimal; float precisao; const char* mostrado; } casos[] = {
        {",", 5.0f, "5"}, {",", 2.5f, "2,5"}, {".", 2.5f, "2.5"}, {",", 0.125f, "0,125"},
    };
    for (const Caso& c : casos) {
        SeparadorDecimal = c.decimal;
        PrecisaoPontoCotado = c.precisao;
        frmCalcPto f;
        EXPECT_EQ(f.txtDist->text().toStdString(), c.mostrado) << c.precisao;
        f.botoes[0]->click();  // what it shows reads back as the same value
        EXPECT_EQ(PrecisaoPontoCotado, c.precisao);
    }
}

// The elevation parameter dialogs show their numbers with two decimals: an
// OK that changes another field keeps the settings as they were, unrounded;
// a number typed is taken as typed.
TEST_F(DialogosDXF, ParametrosIntocadosFicamComoEstavam)
{
    // The comma separator makes the two-decimal display of 12.345 read "12,35", which differs from
    // the stored value.
    SeparadorDecimal.assign(1, ',');
    struct Caso {
        const char* nome;
        std::function<void()> usa;
        float raio;
        float precisao;
    };
    // Each case opens a dialog with radius 12.345 and precision 2.345 set below, then gives the
    // values expected after its OK.
    const std::vector<Caso> casos = {
        {"frmCritInterp, outro modo",
         [] {
             frmCritInterp f;
             // The box shows the rounded radius. Because only the mode changes, OK must keep
             // 12.345 rather than read back 12.35.
             EXPECT_EQ(f.curvas->txtLarg->text().toStdString(), "12,35");
             f.opCritTracado[1]->setChecked(true);
             f.btOK[0]->click();
         },
         12.345f, 2.345f},
        {"frmCritInterp, raio digitado",
         [] {
             frmCritInterp f;
             f.curvas->txtLarg->setText(QStringLiteral("12,3456"));
             f.btOK[0]->click();
         },
         12.3456f, 2.345f},
        {"frmCritInterpCN, outra precisão de busca",
         [] {
             frmCritInterpCN f;
             // Only the direction count changes here, so the radius and precision keep their
             // unrounded values.
             f.curvas->scrollTent->setValue(3);
             f.btOK[0]->click();
         },
         12.345f, 2.345f},
        {"frmCalcCotas, intocado",
         [] {
             frmCalcCotas f;
             f.btOK[0]->click();
         },
         12.345f, 2.345f},
        {"frmCalcCotas, precisão digitada",
         [] {
             frmCalcCotas f;
             // "3,5" is parsed with the comma separator as 3.5, while the untouched radius stays
             // 12.345.
             f.txtDist->setText(QStringLiteral("3,5"));
             f.btOK[0]->click();
         },
         12.345f, 3.5f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RaioBuscaCota = 12.345f;
        PrecisaoPontoCotado = 2.345f;
        c.usa();
        EXPECT_EQ(RaioBuscaCota, c.raio);
        EXPECT_EQ(PrecisaoPontoCotado, c.precisao);
    }
    // No case shows a message: every text left in a box or typed parses as a number.
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

// Fixed dialogs: a close box only, and room for the whole caption beside it.
TEST_F(DialogosDXF, DialogosFixosComCaixaDeFecharETituloInteiro)
{
    TemDXFTopografia = -1;
    TemDXFPontosCotados = -1;
    frmCritInterp critInterp;
    frmCritInterpCN critInterpCN;
    frmCalcPto calcPto;
    frmCalcCotas calcCotas;
    const QFontMetrics titulo(QApplication::font("QMdiSubWindowTitleBar"));
    // All four dialogs have the close box and the fixed-size hint, with neither minimise nor
    // maximise.
    for (QDialog* d : std::initializer_list<QDialog*>{&critInterp, &critInterpCN, &calcPto, &calcCotas}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        const Qt::WindowFlags f = d->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(f.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    }
    // frmCalcCotas is left out of the width check; only the other three are measured.
    for (QDialog* d : std::initializer_list<QDialog*>{&critInterp, &critInterpCN, &calcPto}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        // adjustSize sets the width from the layout's hint, so the check measures the size the
        // dialog would open at. The 110 is the 94 of the comment below plus 16 pixels of room.
        d->adjustSize();
        // Beside the caption a title bar holds, at 96 dpi, two frames of 8
        // pixels, the icon with its padding (32) and the close box (46): 94,
        // and a little room so that the caption is not cut short.
        EXPECT_GE(d->width(), titulo.horizontalAdvance(d->windowTitle()) + 110);
    }
}

// With only spot heights loaded, option 3 is disabled and option 0 starts checked. Option 2 sets
// mode 2 with the spot-height flag at 1, not -1. Scroll position 3 stores 8 directions, and only
// panel 2 is inset.
TEST_F(DialogosDXF, ModoEscolhidoNoDialogoDeParametros)
{
    TemDXFPontosCotados = -1;
    frmCritInterp f;
    EXPECT_FALSE(f.opCritTracado[3]->isEnabled());
    EXPECT_TRUE(f.opCritTracado[0]->isChecked());
    f.opCritTracado[2]->setChecked(true);
    f.curvas->scrollTent->setValue(3);
    f.btOK[0]->click();
    EXPECT_EQ(ModoCotaAutomatica, 2);
    EXPECT_EQ(UsaPontosCotados, 1);
    EXPECT_EQ(NumDirecoesBusca, 8);
    EXPECT_TRUE(janela.paineisAfundados[2]);
    EXPECT_FALSE(janela.paineisAfundados[1]);
}

} // namespace

#include <QComboBox>

namespace {

// With both drawings loaded the combo holds six items. Each selection sets the criterion to the
// item's index and, except for the blank item, gives the button its caption.
TEST_F(DialogosDXF, ComboDoCriterioLegendaOBotao)
{
    TemDXFTopografia = -1;
    TemDXFPontosCotados = -1;
    QComboBox combo;
    QPushButton botao(QStringLiteral("Calcula"));
    PreencheCriteriosCota(&combo);
    ASSERT_EQ(combo.count(), 6);
    struct Caso { int indice; int16_t criterio; const char* legenda; } casos[] = {
        {1, 1, "Calcula (P. Cotados)"}, {2, 2, "Calcula (C. Nível + P. Cotados)"},
        {3, 3, "Calcula (C. Nível + P. Cotados)"},  // the blank item keeps the caption
        {0, 0, "Calcula (C. Nível)"},
    };
    for (const Caso& c : casos) {
        combo.setCurrentIndex(c.indice);
        AtualizaBotaoCalcCota(&combo, &botao);
        EXPECT_EQ(CriterioCalculoCota, c.criterio);
        EXPECT_EQ(botao.text().toStdString(), c.legenda);
    }
    // Filling again without the topography changes item 0's text to the spot-height interpolation.
    TemDXFTopografia = 0;
    PreencheCriteriosCota(&combo);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Interpola nos Pontos Cotados"));
}

} // namespace
