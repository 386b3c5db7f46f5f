// Marking reaches and rivers, erasing the marked reaches, dividing the
// marked reach.

#include "FixtureEditor.h"

#include "editor/ApagaTrechos.h"
#include "editor/DivideTrecho.h"
#include "editor/MarcasTrechos.h"

namespace {

// Fixture whose helpers build small networks: Cadeia4 draws one river of three reaches, and
// TrechoEntre draws one marked reach with chosen world ends and lengths.
class MarcasDivisao : public EditorTeste {
protected:
    // N1 -> N2 -> N3 -> N4 along y = 1000.
    void Cadeia4() { DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}, {4000, 1000}}); }
    // One reach N1 -> N2 between world points (cm) a and b.
    void TrechoEntre(int32_t ea, int32_t eb)
    {
        // The reach is drawn by plan points first; the world coordinates below then replace the
        // node positions that the division reads.
        DesenhaRio({{1000, 1000}, {2000, 1000}});
        Nos[1].CoordE = ea;
        Nos[1].CoordN = 0;
        Nos[2].CoordE = eb;
        Nos[2].CoordN = 0;
        // Plan length in metres from the centimetre ends: ends 0 and 100000 give 1000 m, whose
        // halves are the 500 expected below.
        Bacias[1].ComprimentoPlanta = static_cast<float>((eb - ea) / 100.0);
        Bacias[1].ComprimentoCalculo = 1200;
        // Leaves exactly one reach marked, so DivideTrechoMarcado has a target.
        MarcaTrecho(1);
    }
};

// With one reach marked, divide and offset are enabled. With two, only erase and mark stay
// enabled. Marking a reach again unmarks it, so the count returns to 0.
TEST_F(MarcasDivisao, MenusSeguemONumeroDeMarcados)
{
    Cadeia4();
    MarcaTrecho(2);
    EXPECT_TRUE(janela.menus["mnTreDivide"]);
    EXPECT_TRUE(janela.menus["mnTreOffset"]);
    MarcaTrecho(3);
    EXPECT_EQ(NumTrechosMarcados, 2);
    EXPECT_TRUE(janela.menus["mnTreErase"]);
    EXPECT_TRUE(janela.menus["mnTreMark"]);
    EXPECT_FALSE(janela.menus["mnTreDivide"]);
    EXPECT_FALSE(janela.menus["mnTreOffset"]);
    MarcaTrecho(3);
    MarcaTrecho(2);
    EXPECT_EQ(NumTrechosMarcados, 0);
    EXPECT_FALSE(janela.menus["mnTreErase"]);
    EXPECT_FALSE(janela.menus["mnTreMark"]);
    // Cadeia4's drawing left RedeAlterada at -1, and marking and unmarking did not touch it.
    EXPECT_EQ(RedeAlterada, -1) << "do desenho, não das marcas";
}

// Plan point (1500, 1000) lies on R1, between N1 and N2. Shift inverts every reach of that river,
// so the marked R2 clears and R1 and R3 become marked, still two in all.
TEST_F(MarcasDivisao, ShiftNumTrechoInverteORio)
{
    Cadeia4();
    MarcaTrecho(2);
    Clique(Esquerdo, Shift, 1500, 1000);
    EXPECT_EQ(Bacias[1].Marcado, -1);
    EXPECT_EQ(Bacias[2].Marcado, 0);
    EXPECT_EQ(Bacias[3].Marcado, -1);
    EXPECT_EQ(NumTrechosMarcados, 2);
}

TEST_F(MarcasDivisao, TrechoSemRioMarcaSoEle)
{
    Cadeia4();
    // With no rivers recorded, MarcaRio falls back to the single reach.
    NumRios = 0;
    MarcaRio(2);
    EXPECT_EQ(Bacias[2].Marcado, -1);
    EXPECT_EQ(NumTrechosMarcados, 1);
}

// Erasing R2 keeps all four nodes. R3 moves down to index 2, and the river splits in two.
TEST_F(MarcasDivisao, ApagarOTrechoDoMeioDeixaDoisRios)
{
    Cadeia4();
    MarcaTrecho(2);
    // Cleared first so the -1 below can only come from the erase.
    RedeAlterada = 0;
    ApagaTrechosMarcados();
    EXPECT_EQ(NumNos, 4);
    ASSERT_EQ(NumBacias, 2);
    EXPECT_EQ(Id(Bacias[2].IdBacia), "R3");
    EXPECT_EQ(NumRios, 2);
    EXPECT_EQ(NumTrechosMarcados, 0);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_TRUE(janela.menus["mnplan"]);
}

// A lone reach takes both of its nodes and its river with it, and the plan menu goes off.
TEST_F(MarcasDivisao, ApagarOUnicoTrechoEsvaziaARede)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});
    MarcaTrecho(1);
    ApagaTrechosMarcados();
    EXPECT_EQ(NumNos, 0);
    EXPECT_EQ(NumRios, 0);
    EXPECT_FALSE(janela.menus["mnplan"]);
}

// The outline tied to the erased reach stays in the table but is switched off.
TEST_F(MarcasDivisao, ApagarTrechoComContornoDesligaOContorno)
{
    Cadeia4();
    PoligonosArea.Redimensiona(1);
    NumPoligonosArea = 1;
    PoligonosArea[1].RioAtivo = -1;
    Bacias[2].PoligonoBacia = 1;
    MarcaTrecho(2);
    ApagaTrechosMarcados();
    EXPECT_EQ(PoligonosArea[1].RioAtivo, 0);
    EXPECT_EQ(NumPoligonosArea, 1);
}

TEST_F(MarcasDivisao, ApagarNaCamadaDeBaciasNaoFazNada)
{
    Cadeia4();
    MarcaTrecho(2);
    ModoTrabalho = ModoBacias;
    ApagaTrechosMarcados();
    EXPECT_EQ(NumBacias, 3);
}

// A one-node river is left open while R1 is marked. The right click ends that river, and its
// clean-up leaves R1's mark, the three reaches and the four nodes intact.
TEST_F(MarcasDivisao, TrechoMarcadoSobreviveAoRioAbandonado)
{
    Cadeia4();
    DesenhaRio({{1000, 3000}}, false);
    Clique(Esquerdo, Ctrl, 1500, 1000);  // marks R1 while drawing
    ASSERT_EQ(Bacias[1].Marcado, -1);
    Clique(Direito, SemTecla, 10, 10);   // a one-node river: the clean-up runs
    EXPECT_EQ(NumBacias, 3);
    EXPECT_EQ(NumNos, 4);
}

// One division case: the world ends in cm, the georeferenced option, the expected E of the new
// node, and the expected plan and calculation lengths of each half.
struct CasoDivisao {
    int32_t ea, eb;
    bool georreferenciado;
    int32_t meio;
    float planta, calculo;
};

TEST_F(MarcasDivisao, DividirPoeUmNoNoMeio)
{
    // Midpoints at .5 resolve to 50002 and 50000. R2's plan length follows that node (50002 cm is
    // 500.02 m). The calculation length is halved (1200 to 600) unless the layout is
    // georeferenced, where it equals the plan half.
    const CasoDivisao casos[] = {
        {0, 100000, false, 50000, 500, 600},
        {0, 100000, true, 50000, 500, 500},
        {0, 100003, false, 50002, 500.02f, 600},
        {0, 100001, false, 50000, 500.0f, 600},
    };
    for (const CasoDivisao& c : casos) {
        // Called by hand so each case starts from an empty fixture.
        SetUp();
        OpcoesTracado.TracadoGeorreferenciado = c.georreferenciado ? -1 : 0;
        TrechoEntre(c.ea, c.eb);
        DivideTrechoMarcado();
        ASSERT_EQ(NumNos, 3);
        ASSERT_EQ(NumBacias, 2);
        // The kept order: N1, N2 and the new node; R1 is the downstream half.
        EXPECT_EQ(Nos[3].CoordE, c.meio);
        EXPECT_EQ(Id(Nos[3].IdNo), "N3");
        EXPECT_EQ(Bacias[1].NoInicial, 3);
        EXPECT_EQ(Bacias[2].NoFinal, 3);
        EXPECT_EQ(Id(Bacias[2].IdBacia), "R2");
        EXPECT_NEAR(Bacias[2].ComprimentoPlanta, c.planta, 0.01);
        EXPECT_NEAR(Bacias[1].ComprimentoCalculo, c.calculo, 0.01);
        EXPECT_NEAR(Bacias[2].ComprimentoCalculo, c.calculo, 0.01);
        EXPECT_EQ(NumTrechosMarcados, 0);
        EXPECT_EQ(NumRios, 1);
        EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{1, 3, 2}));
    }
}

// A reach with a basin area asks first. "Não" leaves one reach and only drops the mark. "Sim"
// zeroes R1's area and outline but keeps its CN, and R2 starts with default basin data.
TEST_F(MarcasDivisao, DividirBaciaComAreaPerguntaAntes)
{
    TrechoEntre(0, 100000);
    Bacias[1].AreaCalculo = 5e6f;
    Bacias[1].CN = 70;
    const TabelaUm<TipoBacia> antes = Bacias;
    dialogos.roteiro.Responde(Resposta::Nao);
    DivideTrechoMarcado();
    EXPECT_EQ(NumBacias, 1);
    EXPECT_EQ(Bacias[1].Marcado, 0);
    EXPECT_EQ(NumTrechosMarcados, 0);
    EXPECT_EQ(Bacias[1].AreaCalculo, antes[1].AreaCalculo);

    // The refused division cleared the mark, so the reach is marked again.
    MarcaTrecho(1);
    dialogos.roteiro.Responde(Resposta::Sim);
    DivideTrechoMarcado();
    ASSERT_EQ(NumBacias, 2);
    EXPECT_EQ(Bacias[1].AreaCalculo, 0);
    EXPECT_EQ(Bacias[1].CN, 70);
    EXPECT_EQ(Bacias[1].PoligonoBacia, 0);
    EXPECT_EQ(Bacias[2].CN, 0);
    EXPECT_EQ(Bacias[2].Tc, 0);
    EXPECT_FLOAT_EQ(Bacias[2].PorcentagemChuva, 100);
    EXPECT_EQ(Id(Bacias[2].TabPrecip), "");
    EXPECT_EQ(dialogos.roteiro.Textos()[0],
              "A bacia hidrográfica do rio a ser dividido vai ser zerada. Deseja continuar?");
}

// With nothing marked, the single reach stays as it is.
TEST_F(MarcasDivisao, DividirSemMarcaNaoFazNada)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});
    DivideTrechoMarcado();
    EXPECT_EQ(NumBacias, 1);
}

} // namespace
