/*
 * Checks how MontaRios splits a network of reaches into rivers. Each river is a chain of node
 * indices from its start node down to where it ends. Each node gets a class, its list of reaches
 * and the names of the rivers that pass through it, kept in numbered slots. Networks the builder
 * cannot handle must make it return false without any reach being counted in two rivers.
 */
#include "model/Rios.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/model/RedesAleatorias.h"

#include "platform/Win1252.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<int16_t> Cadeia(int rio) { return RiosDaRede[rio].IndicesNosRio; }
std::string Nome(int rio) { return SemBrancos(RiosDaRede[rio].NomeRio.str()); }
// Returns the river name in slot s of node no with blanks removed, so an empty slot gives an empty
// string.
std::string Slot(int no, int s) { return SemBrancos(Nos[no].RiosNo[s]); }

} // namespace

// Nodes: A=1, B=2, C=3, D=4.
TEST(MontaRios, UmTrecho)
{
    CriaRede(2, {{1, 2}});
    ASSERT_TRUE(MontaRios());
    ASSERT_EQ(NumRios, 1);
    EXPECT_EQ(Nome(1), "1");
    EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(RiosDaRede[1].NumNosRio, 2);
    // Class 1 marks the source and class 3 the outlet.
    EXPECT_EQ(Nos[1].ClasseNo, 1);
    EXPECT_EQ(Nos[2].ClasseNo, 3);
    EXPECT_EQ(Slot(1, 1), "1");
    EXPECT_EQ(Slot(2, 1), "1");
    MontaNomesNosDosRios();
    // Each node id is padded to six characters, so two nodes give twelve.
    EXPECT_EQ(RiosDaRede[1].IdsNosRio, "N1    N2    ");
}

TEST(MontaRios, JuncaoDeTresTrechos)
{
    CriaRede(4, {{1, 3}, {2, 3}, {3, 4}});
    ASSERT_TRUE(MontaRios());
    ASSERT_EQ(NumRios, 2);
    // The river from node 1 runs through the junction to the outlet, while the river from node 2
    // stops at the junction.
    EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{1, 3, 4}));
    EXPECT_EQ(Cadeia(2), (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(Nos[1].ClasseNo, 1);
    EXPECT_EQ(Nos[2].ClasseNo, 1);
    EXPECT_EQ(Nos[3].ClasseNo, 4);
    EXPECT_EQ(Nos[4].ClasseNo, 3);
    EXPECT_EQ(Slot(3, 1), "1");
    EXPECT_EQ(Slot(3, 2), "2");
    EXPECT_EQ(Slot(1, 1), "1");
    EXPECT_EQ(Slot(2, 1), "2");
    EXPECT_EQ(Slot(4, 1), "1");
    EXPECT_EQ(Nos[3].NumTrechosNo, 3);
    EXPECT_EQ(Nos[3].TrechosNo[1], 1);
    EXPECT_EQ(Nos[3].TrechosNo[3], 3);
}

TEST(MontaRios, MesmaJuncaoRenumerada)
{
    CriaRede(4, {{2, 3}, {3, 4}, {1, 3}});
    ASSERT_TRUE(MontaRios());
    ASSERT_EQ(NumRios, 2);
    // With the same junction in another reach order, the river through to node 4 starts at node 2,
    // the start of the first-listed reach. The choice follows the reach table, not the node
    // numbers.
    EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{2, 3, 4}));
    EXPECT_EQ(Cadeia(2), (std::vector<int16_t>{1, 3}));
}

TEST(MontaRios, JuncaoDeQuatroPreencheSlotsDoisETres)
{
    // A, B, E enter C (node 3), C leaves to D.
    CriaRede(5, {{1, 3}, {2, 3}, {5, 3}, {3, 4}});
    ASSERT_TRUE(MontaRios());
    ASSERT_EQ(NumRios, 3);
    // Three entering reaches give class 6, and the rivers fill slots 1 to 3 in order.
    EXPECT_EQ(Nos[3].ClasseNo, 6);
    EXPECT_EQ(Slot(3, 1), "1");
    EXPECT_EQ(Slot(3, 2), "2");
    EXPECT_EQ(Slot(3, 3), "3");
    EXPECT_EQ(Slot(3, 4), "");
}

TEST(MontaRios, VinteECincoFontesCrescemATabelaUmaVez)
{
    CriaNos(26);
    for (int16_t i = 1; i <= 25; ++i) CriaTrecho(i, 26);
    // A node with 25 reaches is beyond the builder: it ends and says so.
    EXPECT_FALSE(MontaRios());
    // Sources feeding a long chain two at a time stay within four reaches.
    std::vector<std::pair<int16_t, int16_t>> trechos;
    int16_t no = 1;
    trechos.push_back({1, 2});
    no = 2;
    int16_t proximo = 3;
    // Each step adds a source node, proximo, into chain node proximo+1: k=0 gives {3,4} and {2,4}.
    // After 24 steps proximo is 51, so there are 50 nodes, and no node has more than three
    // reaches.
    for (int k = 0; k < 24; ++k) {
        trechos.push_back({proximo, static_cast<int16_t>(proximo + 1)});  // source reach into the chain node
        trechos.push_back({no, static_cast<int16_t>(proximo + 1)});       // chain continues
        no = static_cast<int16_t>(proximo + 1);
        proximo = static_cast<int16_t>(proximo + 2);
    }
    CriaRede(proximo - 1, trechos);
    ASSERT_TRUE(MontaRios());
    // One river runs down the chain and one starts at each of the 24 sources.
    EXPECT_EQ(NumRios, 25);
    EXPECT_EQ(RiosDaRede.Tamanho(), 40);
}

TEST(MontaRios, RedesForaDosLimitesTerminamEFalham)
{
    // Ring with a source feeding it.
    CriaRede(4, {{1, 2}, {2, 3}, {3, 4}, {4, 2}});
    EXPECT_FALSE(MontaRios());
    // A ring alone: no source at all.
    CriaRede(3, {{1, 2}, {2, 3}, {3, 1}});
    EXPECT_FALSE(MontaRios());
    EXPECT_EQ(NumRios, 0);
    // A node with two leaving reaches.
    CriaRede(4, {{1, 2}, {2, 3}, {2, 4}});
    EXPECT_FALSE(MontaRios());
    // A reach to a node outside the table.
    CriaRede(2, {{1, 7}});
    EXPECT_FALSE(MontaRios());
    // In each case no reach lies in two rivers.
    CriaRede(5, {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {5, 2}});
    EXPECT_FALSE(MontaRios());
    int pares = 0;
    // A river of n nodes covers n-1 reaches, so a sum above NumBacias would mean some reach was
    // counted twice.
    for (int i = 1; i <= NumRios; ++i) pares += RiosDaRede[i].NumNosRio - 1;
    EXPECT_LE(pares, NumBacias);
}

TEST(MontaRios, ArvoresAleatoriasCadaTrechoEmExatamenteUmRio)
{
    for (unsigned semente = 1; semente <= 30; ++semente) {
        CriaArvoreAleatoria(200, semente);
        ASSERT_TRUE(MontaRios()) << "semente " << semente;
        int pares = 0;
        for (int i = 1; i <= NumRios; ++i) {
            EXPECT_EQ(RiosDaRede[i].NumNosRio, static_cast<int>(RiosDaRede[i].IndicesNosRio.size()));
            pares += RiosDaRede[i].NumNosRio - 1;
        }
        // The links add up to NumBacias and no reach maps to river 0.
        EXPECT_EQ(pares, NumBacias) << "semente " << semente;
        for (int16_t r = 1; r <= NumBacias; ++r) EXPECT_NE(RioDoTrecho(r), 0) << "semente " << semente;
    }
}

TEST(CriaRio, AcrescentaRioVazioComNomeUnico)
{
    CriaRede(2, {{1, 2}});
    ASSERT_TRUE(MontaRios());
    // Raising NumRios by hand leaves entry 2 for CriaRio, which fills it as an empty river named
    // 2.
    NumRios = 2;
    CriaRio();
    EXPECT_EQ(RiosDaRede.Tamanho(), 2);
    EXPECT_EQ(Nome(2), "2");
    EXPECT_EQ(RiosDaRede[2].NumNosRio, 0);
    EXPECT_TRUE(RiosDaRede[2].IndicesNosRio.empty());
    EXPECT_EQ(RioDoTrecho(1), 1);
}
