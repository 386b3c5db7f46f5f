/*
 * Checks how DefineOrdemCalculo orders networks built by CriaRede from a node count and (start,
 * end) node pairs, reach k being the k-th pair. Ordena resizes ResultadosBacias, then orders. The
 * tests read back each reach's Ramo, PosicaoNoRamo and PosicaoNaOrdem and the 1-based OrdemCalculo
 * array. They expect upstream reaches first, one running count across trees and branches, faults
 * reported as a kind, a node or reach and a message naming nodes by NomeNo, and sound trees still
 * ordered when another part fails.
 */
#include "simulation/OrdemCalculo.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/model/RedesAleatorias.h"

#include "base/GlobaisCalculo.h"
#include "base/ResultadosBacias.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Resizes the result records to the current NumBacias before each ordering, since each test builds
// a new network first.
ResultadoOrdemCalculo Ordena()
{
    RedimensionaResultadosBacias(NumBacias);
    return DefineOrdemCalculo();
}

// (Ramo, PosicaoNoRamo, PosicaoNaOrdem) of every reach, 1..NumBacias.
std::vector<std::array<int, 3>> Numeracao()
{
    std::vector<std::array<int, 3>> v;
    for (int r = 1; r <= NumBacias; ++r) {
        const TipoResultadoBacia& res = ResultadosBacias[r];
        v.push_back({res.Ramo, res.PosicaoNoRamo, res.PosicaoNaOrdem});
    }
    return v;
}

std::vector<int> Ordem()
{
    std::vector<int> v;
    for (int k = 1; k <= NumBacias; ++k) v.push_back(OrdemCalculo[k]);
    return v;
}

// Every reach comes after all reaches that end at its start node.
void VerificaMontanteAntes()
{
    for (int r = 1; r <= NumBacias; ++r)
        for (int u = 1; u <= NumBacias; ++u)
            if (Bacias[u].NoFinal == Bacias[r].NoInicial) {
                ASSERT_LT(ResultadosBacias[u].PosicaoNaOrdem, ResultadosBacias[r].PosicaoNaOrdem)
                    << "trecho " << u << " antes de " << r;
            }
}

} // namespace

TEST(OrdemCalculo, RedeDeJuncaoComCincoNos)
{
    CriaRede(5, {{1, 2}, {2, 3}, {4, 3}, {3, 5}});
    ASSERT_TRUE(Ordena().Ok());
    // Path 1-2-3-5 is branch 1 (reaches 1, 2, 4); reach 3 from node 4 is branch 2. Reach 4 is
    // third on its branch but fourth in the order, because the tributary joining at node 3 is
    // calculated before it.
    EXPECT_EQ(Numeracao(), (std::vector<std::array<int, 3>>{{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {1, 3, 4}}));
    EXPECT_EQ(Ordem(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(OrdemCalculo, AfluenteMaisProfundoPrimeiro)
{
    // Main stem 1-2-3-4-5-6-7 (outlet 7); tributary A joins at 5 with its
    // source 4 reaches up (8-9-10-5: junction at position 4 of A's path);
    // tributary B joins at 5 from 11 (junction at position 2).
    // Reaches: 1..6 main stem, 7..9 A, 10 B.
    CriaRede(11, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {8, 9}, {9, 10}, {10, 5}, {11, 5}});
    ASSERT_TRUE(Ordena().Ok());
    for (int r = 7; r <= 9; ++r) EXPECT_EQ(ResultadosBacias[r].Ramo, 2);
    EXPECT_EQ(ResultadosBacias[10].Ramo, 3);
    for (int r = 7; r <= 9; ++r) EXPECT_LT(ResultadosBacias[r].PosicaoNaOrdem, ResultadosBacias[10].PosicaoNaOrdem);
    EXPECT_EQ(ResultadosBacias[5].Ramo, 1);
    EXPECT_EQ(ResultadosBacias[5].PosicaoNoRamo, 5);
    // The main stem runs up to the junction at node 5, then branch A (7, 8, 9), the deeper one,
    // ahead of B (10), and only then reaches 5 and 6 below the junction.
    EXPECT_EQ(Ordem(), (std::vector<int>{1, 2, 3, 4, 7, 8, 9, 10, 5, 6}));
}

TEST(OrdemCalculo, DuasArvoresAMaisLongaPrimeiroEContagemContinua)
{
    // Tree of outlet 3 (1-2-3, two reaches) and tree of outlet 6 (4-5-6 plus 7-5).
    CriaRede(7, {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {7, 5}});
    // Branch numbers and positions carry on from the first tree into the second: reach 5 (7-5) is
    // branch 3 and is calculated fourth, before reach 4 below its junction.
    ASSERT_TRUE(Ordena().Ok());
    // Equal longest paths (3 nodes): the lower outlet (3) goes first.
    EXPECT_EQ(Numeracao(), (std::vector<std::array<int, 3>>{{1, 1, 1}, {1, 2, 2}, {2, 1, 3}, {2, 2, 5}, {3, 1, 4}}));
    // A longer second tree goes first.
    CriaRede(8, {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 8}, {7, 5}});
    // Here the outlet-8 tree has a four-node path, so its reaches take positions 1 to 4 and tree
    // 1-2-3 starts at branch 3, position 5.
    ASSERT_TRUE(Ordena().Ok());
    EXPECT_EQ(ResultadosBacias[3].Ramo, 1);
    EXPECT_EQ(ResultadosBacias[1].Ramo, 3);
    EXPECT_EQ(ResultadosBacias[1].PosicaoNaOrdem, 5);
}

TEST(OrdemCalculo, UmTrechoEDuasChamadasIguais)
{
    CriaRede(2, {{1, 2}});
    ASSERT_TRUE(Ordena().Ok());
    EXPECT_EQ(Numeracao(), (std::vector<std::array<int, 3>>{{1, 1, 1}}));
    CriaRede(5, {{1, 2}, {2, 3}, {4, 3}, {3, 5}});
    Ordena();
    const auto primeira = Numeracao();
    Ordena();
    EXPECT_EQ(Numeracao(), primeira);
    DefineOrdemCalculo();  // without fresh records
    EXPECT_EQ(Numeracao(), primeira);
}

TEST(OrdemCalculo, CadeiaEmQualquerOrdemDeIndices)
{
    // Chain 3 -> 1 -> 4 -> 2 entered as reaches (4,2), (3,1), (1,4).
    CriaRede(4, {{4, 2}, {3, 1}, {1, 4}});
    ASSERT_TRUE(Ordena().Ok());
    // Reach 2 (3,1) heads the chain, then reach 3 (1,4), then reach 1 (4,2): the order follows the
    // nodes, not the order the reaches were entered in.
    EXPECT_EQ(Ordem(), (std::vector<int>{2, 3, 1}));
}

TEST(OrdemCalculo, ArvoresAleatoriasMontanteSempreAntes)
{
    for (unsigned semente = 1; semente <= 20; ++semente) {
        CriaArvoreAleatoria(150, semente);
        ASSERT_TRUE(Ordena().Ok());
        // Counting each entry of OrdemCalculo shows it is a permutation of 1..NumBacias: no reach
        // missing, none twice.
        std::vector<int> vistos(static_cast<std::size_t>(NumBacias) + 1, 0);
        for (int k = 1; k <= NumBacias; ++k) {
            ASSERT_GE(OrdemCalculo[k], 1);
            ++vistos[static_cast<std::size_t>(OrdemCalculo[k])];
        }
        for (int r = 1; r <= NumBacias; ++r) ASSERT_EQ(vistos[static_cast<std::size_t>(r)], 1);
        VerificaMontanteAntes();
    }
}

// One faulty network: its nodes and reaches for CriaRede, the expected fault kind, node and reach
// (0 where none is named), and the exact message.
struct CasoFalha {
    int numNos;
    std::vector<std::pair<int16_t, int16_t>> trechos;
    FalhaRede falha;
    int16_t no;
    int16_t trecho;
    const char* mensagem;
};

class RedesComFalha : public testing::TestWithParam<CasoFalha> {};

// The nodes are named apart from their ids ("Ponte A" for N1...), as a user
// names them: the message gives the name the plan shows, never the id.
TEST_P(RedesComFalha, FalhaNomeiaOElementoComoAPlantaMostraESemTravar)
{
    const CasoFalha& c = GetParam();
    CriaRede(c.numNos, c.trechos);
    // Node i is named Ponte plus the i-th letter: node 1 is Ponte A, node 4 Ponte D.
    for (int i = 1; i <= NumNos; ++i)
        Nos[i].NomeNo = TextoCampo(std::string("Ponte ") + static_cast<char>('A' + i - 1), LarguraNomeNo);
    // ValidaRede and the ordering must give the same message for the same network.
    EXPECT_EQ(ValidaRede().mensagem.Texto(), c.mensagem);
    const ResultadoOrdemCalculo r = Ordena();
    EXPECT_EQ(r.falha, c.falha);
    EXPECT_EQ(r.no, c.no);
    EXPECT_EQ(r.trecho, c.trecho);
    EXPECT_EQ(r.mensagem.Texto(), c.mensagem);
    for (int k = 1; k <= NumBacias; ++k) EXPECT_GE(OrdemCalculo[k], 0);
}

// Where a node with two outlets lies on a ring, as node 4 in the second case or node 2 in the
// fifth, the expected fault is the two outlets. In the third case the ring is named by reach 2,
// its lowest-numbered reach, not by reach 1 that feeds it.
INSTANTIATE_TEST_SUITE_P(
    Casos, RedesComFalha,
    testing::Values(
        CasoFalha{3, {{1, 2}, {2, 3}, {3, 1}}, FalhaRede::Circuito, 0, 1,
                  "Rede inconsistente: o trecho R1 faz parte de um circuito fechado."},
        CasoFalha{5, {{1, 2}, {2, 3}, {3, 4}, {4, 2}, {4, 5}}, FalhaRede::DuasSaidas, 4, 0,
                  "Rede inconsistente: o nó Ponte D tem mais de um trecho de saída."},
        CasoFalha{4, {{1, 2}, {2, 3}, {3, 4}, {4, 2}}, FalhaRede::Circuito, 0, 2,
                  "Rede inconsistente: o trecho R2 faz parte de um circuito fechado."},
        CasoFalha{4, {{1, 2}, {2, 3}}, FalhaRede::NoIsolado, 4, 0,
                  "Rede inconsistente: o nó Ponte D não está ligado a nenhum trecho."},
        CasoFalha{3, {{1, 2}, {2, 3}, {2, 1}}, FalhaRede::DuasSaidas, 2, 0,
                  "Rede inconsistente: o nó Ponte B tem mais de um trecho de saída."},
        CasoFalha{2, {{1, 2}, {1, 2}}, FalhaRede::DuasSaidas, 1, 0,
                  "Rede inconsistente: o nó Ponte A tem mais de um trecho de saída."},
        CasoFalha{2, {{1, 2}, {2, 9}}, FalhaRede::TrechoSemNos, 0, 2,
                  "Rede inconsistente: o trecho R2 não liga dois nós da rede."},
        CasoFalha{1, {{1, 1}}, FalhaRede::Circuito, 0, 1,
                  "Rede inconsistente: o trecho R1 faz parte de um circuito fechado."}));

// A node whose name was cleared is still named in words, never by its id.
TEST(OrdemCalculo, NoSemNomeEhDitoSemNome)
{
    CriaRede(3, {{1, 2}, {1, 3}});
    Nos[1].NomeNo = TextoCampo("", LarguraNomeNo);
    EXPECT_EQ(ValidaRede().mensagem.Texto(), "Rede inconsistente: o nó (sem nome) tem mais de um trecho de saída.");
}

TEST(OrdemCalculo, PartesSasOrdenadasMesmoComFalhaEmOutraArvore)
{
    // Sound tree 1-2-3 (+4-2); a ring 5-6-7-5 fed from 8; an isolated node 9.
    CriaRede(9, {{1, 2}, {2, 3}, {4, 2}, {5, 6}, {6, 7}, {7, 5}, {8, 5}});
    // The isolated node 9 is the fault reported, although the ring 5-6-7 is present too.
    const ResultadoOrdemCalculo r = Ordena();
    EXPECT_EQ(r.falha, FalhaRede::NoIsolado);
    EXPECT_EQ(r.no, 9);
    EXPECT_EQ(Numeracao()[0], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(Numeracao()[2], (std::array<int, 3>{2, 1, 2}));
    EXPECT_EQ(Numeracao()[1], (std::array<int, 3>{1, 2, 3}));
    // The ring's three reaches and reach 7 feeding it get position 0, so the last four slots of
    // OrdemCalculo hold 0.
    for (int t = 4; t <= 7; ++t) EXPECT_EQ(ResultadosBacias[t].PosicaoNaOrdem, 0);
    EXPECT_EQ(Ordem(), (std::vector<int>{1, 3, 2, 0, 0, 0, 0}));
}

TEST(OrdemCalculo, RedeVaziaENoSemTrechos)
{
    CriaRede(0, {});
    EXPECT_TRUE(Ordena().Ok());
    CriaRede(1, {});
    EXPECT_EQ(Ordena().falha, FalhaRede::NoIsolado);
}
