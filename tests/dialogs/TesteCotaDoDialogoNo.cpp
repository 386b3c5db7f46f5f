// The node dialog's elevation button and its criterion combo, with the
// terrain drawings loaded in every combination, a computation library of the
// tests and a spot height on the node.

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dxf/CotasTerreno.h"
#include "dxf/PontosCotados.h"
#include "editor/Sobreposicao.h"
#include "model/ControleBancoSeries.h"
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr float CotaDoPonto = 42.5f;     // the spot height on the node
constexpr float CotaDasCurvas = 701.25f;  // what the contour search finds

class CotaDoDialogoNo : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        SeparadorDecimal = ".";
        ASSERT_TRUE(ControlaBancoSeries(0));
        ZeraEstadoDXF();
        LimpaMarcas();
        CriaRede(3, {{1, 2}, {2, 3}});
        Nos[2].CoordE = 50000;
        Nos[2].CoordN = 30000;
        Nos[2].XPlanta = 120;
        Nos[2].YPlanta = 240;
        Nos[2].CotaTerreno = 100;
        Nos[2].CotaConfirmada = 0;
        // 1 km of the world across a picture 9000 twips wide, shown at zoom 2.
        AreaTrabalho = {};
        AreaTrabalho.OrigemE = 0;
        AreaTrabalho.ComprimentoE = 1000;
        VistaPlanta.LarguraDesenho = 9000;
        VistaPlanta.AlturaDesenho = 6000;
        FatorZoom = 2;
        RaioBuscaCota = 100;
        RastroBusca = 0;
        PrecisaoPontoCotado = 5;
        RedeAlterada = 0;
        ResultadosCarregados = 0;
        lib.cota = [](int32_t, int32_t, float& z) {
            z = CotaDasCurvas;
            return true;
        };
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        ZeraEstadoDXF();
        LimpaMarcas();
        RastroBusca = 0;
        VistaPlanta = {};
        FatorZoom = 1;
    }
    void Carrega(bool topografia, bool pontos)
    {
        if (topografia) {
            TemDXFTopografia = -1;
            DXFTopografia.Leitor = reinterpret_cast<QuarnelDXF>(0x10);
        }
        if (pontos) {
            DXFPontosCotados.Pontos = {{Nos[2].CoordE, Nos[2].CoordN, CotaDoPonto}, {}};
            DXFPontosCotados.Contagem.NumPontos = 1;
            TemDXFPontosCotados = -1;
            InvalidaIndicePontosCotados();
        }
    }

    PastaTemporaria pasta;
    BibliotecaFalsa lib;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// Whatever criterion the last node left behind, the dialog computes with the
// entry its combo shows for the drawings loaded now.
TEST_F(CotaDoDialogoNo, OBotaoCalculaPeloItemMostrado)
{
    struct Caso {
        bool topografia, pontos;
        int16_t criterioAnterior, criterio;
        const char* legenda;
        const char* cota;  // after "Calcular"
        int buscas;
    } casos[] = {
        {true, false, CriterioPontos, CriterioCurvas, "Calcula (C. Nível)", "701.250", 1},
        {false, true, CriterioCurvas, CriterioPontos, "Calcula (P. Cotados)", "42.500", 0},
        {true, true, CriterioCurvas, CriterioPontosECurvas, "Calcula (C. Nível + P. Cotados)", "42.500", 0},
        {true, true, 3, CriterioPontosECurvas, "Calcula (C. Nível + P. Cotados)", "42.500", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.legenda);
        ZeraEstadoDXF();
        Carrega(c.topografia, c.pontos);
        CriterioCalculoCota = c.criterioAnterior;
        lib.buscas = 0;
        PropNosSarj d(2);
        d.show();
        EXPECT_EQ(CriterioCalculoCota, c.criterio);
        EXPECT_EQ(d.CalcCota()->text().toStdString(), c.legenda);
        EXPECT_FALSE(d.Alterado());
        d.CalcCota()->click();
        EXPECT_EQ(d.TextDad(3)->text().toStdString(), c.cota);
        EXPECT_EQ(lib.buscas, c.buscas);
        EXPECT_EQ(dialogos.roteiro.bipes, 0);
        d.BtnOkCanc(1)->click();
    }
}

TEST_F(CotaDoDialogoNo, SemDesenhoNadaMuda)
{
    CriterioCalculoCota = CriterioPontos;
    PropNosSarj d(2);
    d.show();
    EXPECT_FALSE(d.CalcCota()->isEnabled());
    EXPECT_EQ(d.CmbCritInterp()->count(), 0);
    EXPECT_EQ(d.CalcCota()->text().toStdString(), "Calcular");
    EXPECT_EQ(CriterioCalculoCota, CriterioPontos);
}

// A confirmation is stored even when it finds the elevation already shown;
// a combo click also counts as a change.
TEST_F(CotaDoDialogoNo, ConfirmacaoDoMesmoValorEhGuardada)
{
    Carrega(false, true);
    Nos[2].CotaTerreno = CotaDoPonto;
    {
        PropNosSarj d(2);
        d.show();
        d.CalcCota()->click();
        EXPECT_EQ(d.TextDad(3)->text().toStdString(), "42.500");
        EXPECT_TRUE(d.Alterado());
        d.BtnOkCanc(0)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Nos[2].CotaConfirmada, -1);
    EXPECT_EQ(Nos[2].CotaTerreno, CotaDoPonto);
    EXPECT_EQ(RedeAlterada, -1);

    PropNosSarj d(2);
    d.show();
    emit d.CmbCritInterp()->activated(0);
    EXPECT_TRUE(d.Alterado());
}

// "Rastro": the contour search's circle around the node, to scale, green;
// none when the search did not run or the setting is off.
TEST_F(CotaDoDialogoNo, RastroDaBuscaNasCurvas)
{
    struct Caso {
        bool topografia, pontos;
        int16_t rastro;
        bool circulo;
    } casos[] = {
        {true, false, -1, true},
        {true, false, 0, false},
        {true, true, -1, false},  // the spot height answered: no search
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.topografia << c.pontos << c.rastro);
        ZeraEstadoDXF();
        LimpaMarcas();
        Carrega(c.topografia, c.pontos);
        RastroBusca = c.rastro;
        PropNosSarj d(2);
        d.show();
        d.CalcCota()->click();
        ASSERT_EQ(Marcas().size(), c.circulo ? 1u : 0u);
        if (!c.circulo) continue;
        const ItemSobreposicao& m = Marcas()[0];
        EXPECT_EQ(m.forma, FormaSobreposicao::Circulo);
        EXPECT_EQ(m.cor, RGB(0, 255, 0));
        EXPECT_EQ(m.x1, 240.0f);
        EXPECT_EQ(m.y1, 480.0f);
        EXPECT_NEAR(m.x2, 1800.0f, 0.01f);  // 100 m of 1 km in 9000 twips, twice
    }
}

} // namespace
