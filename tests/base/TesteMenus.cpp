#include "base/GlobaisApp.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "base/TransicoesMenus.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Chamadas = std::vector<std::string>;

// HabilitaMenu by a name written in the test (the program passes typed ids).
void PorNome(std::string nome, bool ligado) { HabilitaMenu(nome, ligado); }

class Menus : public ::testing::Test {
protected:
    void TearDown() override { FatorZoom = 1.0f; }
    JanelaGravadora janela;
};

TEST_F(Menus, NomeEmQualquerCaixaAcionaAMesmaChaveEMudaAVariavel)
{
    for (std::string nome : {"mnarqSalvaDXF", "MNARQSALVADXF", "MnArQsAlVaDxF"}) {
        janela.Limpa();
        HabilitaMenu(nome, true);
        EXPECT_EQ(nome, "MNARQSALVADXF");
        EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnarqSalvaDXF=1", "botao 6=1"}));
    }
}

TEST_F(Menus, NomeDesconhecidoNaoFazNada)
{
    PorNome("mnarqSalvaDFX", true);
    PorNome("", false);
    EXPECT_TRUE(janela.chamadas.empty());
}

TEST_F(Menus, LinhasComMaisDeUmControleOuBotao)
{
    struct Caso { const char* nome; bool ligado; Chamadas esperadas; };
    const std::vector<Caso> casos = {
        {"MNARQ", false, {"menu mnarq=0", "menu mnarqnovo=0", "menu mnarqle=0", "menu mnarqSalva=0",
                          "botao 1=0", "botao 2=0", "botao 3=0"}},
        {"mntre", true, {"menu mntre=1", "botao 21=1", "botao 22=1", "botao 23=1", "botao 24=1", "botao 26=0",
                         "menu mnTreProfile=0"}},
        {"mntre", false, {"menu mntre=0", "botao 21=0", "botao 22=0", "botao 23=0", "botao 24=0", "botao 26=0",
                          "menu mnTreProfile=0"}},
        {"mnTreProfile", true, {"menu mnTreProfile=1", "botao 26=1"}},
        {"MNZOOMAJ", true, {"menu mnzoomaj=1", "botao 12=1"}},
        {"mnzoomsem", false, {"menu mnzoomsem=0", "botao 12=0"}},
        {"mnarqImpimir", true, {"menu mnarqImpimir=1", "botao 9=1"}},
        {"mnarqnovoimage", true, {"menu mnarqnovoimage=1"}},
        {"mnCred", false, {"menu mnCred=0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela.Limpa();
        PorNome(c.nome, c.ligado);
        EXPECT_EQ(janela.chamadas, c.esperadas);
    }
}

TEST_F(Menus, ZoomLigaPanSoComAPlantaAmpliadaEOMenuLigado)
{
    FatorZoom = 2.0f;
    PorNome("mnzoom", false);
    EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnzoom=0", "botao 12=0", "botao 13=0", "botao 14=0",
                                         "botao 15=0", "menu mnzoompan=0"}));
    janela.Limpa();
    PorNome("mnzoom", true);
    EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnzoom=1", "botao 12=1", "botao 13=1", "botao 14=1",
                                         "botao 15=1", "menu mnzoompan=1"}));
    janela.Limpa();
    FatorZoom = 1.0f;
    PorNome("mnzoom", true);
    EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnzoom=1", "botao 12=1", "botao 13=1", "botao 14=1",
                                         "botao 15=0", "menu mnzoompan=0"}));
}

TEST_F(Menus, TodoMenuQueOProgramaPassaEUmaChave)
{
    for (const char* nome : NomesMenusUsados) EXPECT_TRUE(ChaveMenuConhecida(nome)) << nome;
    EXPECT_FALSE(ChaveMenuConhecida("mnnada"));
    janela.Limpa();
    HabilitaMenu(Menu::mnTreProfile, true);
    EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnTreProfile=1", "botao 26=1"}));
}

TEST_F(Menus, ConjuntoDaRedeNova)
{
    AplicaMenusNovaRede();
    const Chamadas esperadas = {
        "mnarqdxf=1", "mnarqdxfpto=1", "mnarqDXFruas=1", "mnarqImpimir=0", "mnarqle=1",
        "mnarqSalva=0", "mnarqSalvaDXF=0", "mnarqSalvaXLS=0", "mnarqVisualizar=0", "mndimen=0",
        "mnopObs=0", "mnplan=0", "mntracado=0", "mnTreDivide=0", "mnTreErase=0", "mnTreMark=0",
        "mnTreOffset=0", "mnTreProfile=0", "mnzoom=1", "mnzoompan=0",  // row 27's own pan switch
        "mnzoomjan=1", "mnzoompan=0", "mnzoomredraw=1", "mnzoomsem=1",
        "mnoposnap=0", "mnopnearest=0", "mnopinterp=0", "mntreselectodos=0", "mnacrecalc=0"};
    EXPECT_EQ(janela.ChamadasMenu(), esperadas);
}

TEST_F(Menus, ConjuntosDeAberturaESalvamento)
{
    AplicaMenusAntesDeAbrir();
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mnopinterp=0", "mnoposnap=0", "mnopnearest=0"}));

    janela.Limpa();
    FatorZoom = 1.5f;
    AplicaMenusResultadosLidos(false);
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mntracado=0", "mnzoomredraw=1", "mnarqImpimir=1",
                                               "mnarqVisualizar=0", "mnarqSalvaDXF=1", "mnzoompan=1", "mnopObs=0"}));

    janela.Limpa();
    TemDXFTopografia = -1;
    TemDXFPontosCotados = 0;
    ResultadosCarregados = -1;
    AplicaMenusAposAbrir();
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mnopinterp=1", "mnoposnap=0", "mnopnearest=0",
                                               "mntreselectodos=1"}));
    TemDXFTopografia = 0;
    ResultadosCarregados = 0;

    janela.Limpa();
    AplicaMenusRedeSalvaComo();
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mnarqSalva=1"}));
}

TEST_F(Menus, FechamentoDaJanelaDeCalculoVoltaAPlantaComAExportacaoPelosResultados)
{
    NumNos = 2;
    for (const int16_t resultados : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(resultados);
        ResultadosCarregados = resultados;
        EmCalculo = -1;
        AplicaMenusFechaCalculo();
        for (const char* ligado : {"mnarq", "mnarqle", "mnopgravares", "mnopprefix", "mnplan", "mndimen", "mnoptr"})
            EXPECT_TRUE(janela.menus[ligado]) << ligado;
        EXPECT_FALSE(janela.menus["mntracado"]);
        EXPECT_EQ(janela.menus["mnarqSalvaDXF"], resultados != 0);
        EXPECT_EQ(janela.botoes[6], resultados != 0);
        EXPECT_EQ(EmCalculo, 0);
    }
    NumNos = 0;
    ResultadosCarregados = 0;
}

} // namespace
