// The edit step of nodes and reaches that the dialogs and sheets share.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "model/EdicaoElementos.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

namespace {

class EdicaoElementos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // N1 (0, 0) -> N2 (1000 m east) <- N3 (1000 m east, 400 m north).
        CriaRede(3, {{1, 2}, {3, 2}});
        // Coordinates are in hundredths of a metre: 100000 is the 1000 m of the comment above.
        Nos[2].CoordE = 100000;
        Nos[3].CoordE = 100000;
        Nos[3].CoordN = 40000;
        Nos[2].XPlanta = 900;
        // The flags start at the opposite of what an apply leaves, so each check sees a change.
        RedeAlterada = 0;
        ResultadosCarregados = -1;
        ExistemObservacoes = -1;
        NivelRedesenho = 1;
        OpcoesTracado.TracadoGeorreferenciado = -1;
    }
    // OpcoesTracado is global; resetting it keeps the georeferenced layout from reaching other
    // tests.
    void TearDown() override { OpcoesTracado = {}; }
    JanelaGravadora janela;
};

TEST_F(EdicaoElementos, CarregaSoIndicesDaTabela)
{
    // Node indices run from 1 to the node count; 0, an index past the end and a negative index are
    // refused.
    for (const int16_t indice : {0, 4, -1}) EXPECT_FALSE(CarregaNoAtual(indice)) << indice;
    // Reach indices work the same way, and only 1 and 2 exist.
    for (const int16_t indice : {0, 3}) EXPECT_FALSE(CarregaBaciaAtual(indice)) << indice;
    ASSERT_TRUE(CarregaNoAtual(3));
    EXPECT_EQ(IndiceNoAtual, 3);
    EXPECT_EQ(NoAtual.CoordN, 40000);
    ASSERT_TRUE(CarregaBaciaAtual(2));
    EXPECT_EQ(BaciaAtual.NoInicial, 3);
}

TEST_F(EdicaoElementos, NoMovidoRefazTrechosECotaConfirmada)
{
    ASSERT_TRUE(CarregaNoAtual(2));
    const float cotaCarregada = NoAtual.CotaTerreno;
    NoAtual.CoordN = 30000;   // 300 m north: N1-N2 now 1044.03 m, N3-N2 100 m
    NoAtual.YPlanta = 30;     // moved on the plan by more than 5 units
    NoAtual.CotaTerreno = 12.5f;
    AplicaNoAtual(cotaCarregada);
    EXPECT_EQ(Nos[2].CoordN, 30000);
    EXPECT_NEAR(Bacias[1].ComprimentoPlanta, 1044.03f, 0.01f);
    EXPECT_FLOAT_EQ(Bacias[2].ComprimentoPlanta, 100.0f);
    EXPECT_EQ(Bacias[2].ComprimentoCalculo, Bacias[2].ComprimentoPlanta);  // georeferenced layout
    // The midpoints follow the moved node: (0 + 30000) / 2 and (40000 + 30000) / 2.
    EXPECT_EQ(Bacias[1].MeioN, 15000);
    EXPECT_EQ(Bacias[2].MeioN, 35000);
    EXPECT_EQ(Bacias[1].XRotulo, 450.0f);
    // The elevation changed, so it is no longer confirmed.
    EXPECT_EQ(Nos[2].CotaConfirmada, -1);
    EXPECT_EQ(NivelRedesenho, 2);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ResultadosCarregados, 0);
    EXPECT_EQ(ExistemObservacoes, 0);
    // After a move, saving as DXF is disabled and the draw timer is started.
    EXPECT_FALSE(janela.menus.at("mnarqSalvaDXF"));
    EXPECT_TRUE(janela.TimerAtivo(TimerJanela::DrawTimer));
}

TEST_F(EdicaoElementos, EdicaoSemMovimentoNemCotaNaoRedesenhaTudo)
{
    ASSERT_TRUE(CarregaNoAtual(1));
    NoAtual.XPlanta += 5;          // within the label's repaint
    NoAtual.CotaTerreno += 0.0004f;
    AplicaNoAtual(Nos[1].CotaTerreno);
    // An elevation change of 0.0004 counts as none: the confirmation stays, and the repaint level
    // stays at 1.
    EXPECT_EQ(Nos[1].CotaConfirmada, 0);
    EXPECT_EQ(NivelRedesenho, 1);
    EXPECT_EQ(RedeAlterada, -1);
}

TEST_F(EdicaoElementos, BaciaAplicadaVaiParaATabela)
{
    ASSERT_TRUE(CarregaBaciaAtual(1));
    BaciaAtual.CN = 81;
    // Edits stay in BaciaAtual until the apply.
    EXPECT_EQ(Bacias[1].CN, 0);  // nothing stored before the apply
    AplicaBaciaAtual();
    EXPECT_EQ(Bacias[1].CN, 81);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ResultadosCarregados, 0);
}

TEST(EdicaoElementosNivel, NivelInicialNegativoERecusado)
{
    // A valid level gives no message.
    EXPECT_FALSE(ValidaNivelInicial(0));
    EXPECT_FALSE(ValidaNivelInicial(2.5f));
    EXPECT_EQ(ValidaNivelInicial(-0.001f), "O nível d'água inicial no reservatório não pode ser negativo.");
}

} // namespace
