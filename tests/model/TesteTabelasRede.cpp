/*
 * Exercises the network tables' upkeep: clearing the whole network or one record, growing a table,
 * making an unused name, finding elements by name, river name or click position, and checking
 * whether two nodes share a reach. Every test reads its results straight from the global tables
 * and counters. So each test first sets those up with CriaRede, CriaNos or ZeraRede.
 */
#include "model/TabelasRede.h"
#include "model/TestesPlanta.h"
#include "tests/model/RedeNasTabelas.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>

TEST(ZeraRede, DeixaTabelasComUmElementoEmBrancoEModoRios)
{
    CriaRede(3, {{1, 2}, {2, 3}});
    NumVerticesArea = 4;
    NumArestasArea = 3;
    NumPoligonosArea = 1;
    NumTrechosMarcados = 2;
    NumRios = 1;
    ModoTrabalho = ModoBacias;
    DadosGerais.CNPadrao = 12;
    ZeraRede();
    EXPECT_EQ(NumNos, 0);
    EXPECT_EQ(NumBacias, 0);
    EXPECT_EQ(NumRios, 0);
    EXPECT_EQ(NumVerticesArea, 0);
    EXPECT_EQ(NumArestasArea, 0);
    EXPECT_EQ(NumPoligonosArea, 0);
    EXPECT_EQ(NumTrechosMarcados, 0);
    EXPECT_EQ(ModoTrabalho, ModoRios);
    EXPECT_EQ(DadosGerais.CNPadrao, 65);
    // Tables shrink to a single entry, not to zero, and that entry equals a default-built record.
    EXPECT_EQ(Nos.Tamanho(), 1);
    EXPECT_EQ(Bacias.Tamanho(), 1);
    EXPECT_EQ(RiosDaRede.Tamanho(), 1);
    EXPECT_EQ(VerticesArea.Tamanho(), 1);
    EXPECT_EQ(ArestasArea.Tamanho(), 1);
    EXPECT_EQ(Nos[1], TipoNo{});
    EXPECT_EQ(Bacias[1], TipoBacia{});
}

TEST(LimpaRegistros, NoEmBrancoEBaciaComCemPorCentoDeChuva)
{
    CriaRede(2, {{1, 2}});
    Bacias[1].PorcentagemChuva = 50;
    Bacias[1].CN = 70;
    // LimpaBacia zeroes CN but sets the rain percentage to 100, not 0.
    LimpaBacia(1);
    EXPECT_EQ(Bacias[1].PorcentagemChuva, 100.0f);
    EXPECT_EQ(Bacias[1].CN, 0);
    EXPECT_EQ(Bacias[1].IdBacia, "      ");
    Nos[1].TrechosNo[2] = 5;
    // LimpaNo takes the record itself, not an index.
    LimpaNo(Nos[1]);
    EXPECT_EQ(Nos[1].NomeNo, std::string(40, ' '));
    EXPECT_EQ(Nos[1].TrechosNo[2], 0);
}

// Holds the kind of element, the ids already in the table, and the name expected for one more
// blank element added after them.
struct CasoNomeUnico {
    int16_t tipo;
    std::vector<std::string> idsEmUso;  // ids of elements 1..n-1
    std::string esperado;
};

class NomeUnico : public testing::TestWithParam<CasoNomeUnico> {};

TEST_P(NomeUnico, NumeroDaContagemOuOProximoLivre)
{
    const CasoNomeUnico& caso = GetParam();
    ZeraRede();
    // The element being named counts too, so four ids in use give a count of 5 and the first
    // candidate N5.
    const int contagem = static_cast<int>(caso.idsEmUso.size()) + 1;
    for (int i = 1; i <= contagem; ++i) {
        const std::string id = i < contagem ? caso.idsEmUso[i - 1] : "";
        if (caso.tipo == ElementoNo) {
            AbreEspacoNaTabela(Nos, NumNos);
            Nos[++NumNos].IdNo = TextoCampo(id, LarguraId);
        } else if (caso.tipo == ElementoTrecho) {
            AbreEspacoNaTabela(Bacias, NumBacias);
            Bacias[++NumBacias].IdBacia = TextoCampo(id, LarguraId);
        } else {
            AbreEspacoNaTabela(RiosDaRede, NumRios);
            RiosDaRede[++NumRios].NomeRio = TextoCampo(id, LarguraId);
        }
    }
    EXPECT_EQ(GeraNomeUnico(caso.tipo), TextoCampo(caso.esperado, LarguraId));
}

// With N1, N3, N4 and N5 in use, the candidate N5 is taken and the answer is N6, even though N2 is
// free. Rivers 1 and 3 give the candidate 3, which is taken, and the answer is 2.
INSTANTIATE_TEST_SUITE_P(
    Casos, NomeUnico,
    testing::Values(CasoNomeUnico{ElementoNo, {}, "N1"},
                    CasoNomeUnico{ElementoNo, {"N1", "N2", "N3", "N4"}, "N5"},
                    CasoNomeUnico{ElementoNo, {"N1", "N3", "N4", "N5"}, "N6"},
                    CasoNomeUnico{ElementoTrecho, {"R1", " r2 "}, "R3"},
                    CasoNomeUnico{ElementoTrecho, {"R1", "R2", "r3"}, "R4"},
                    CasoNomeUnico{ElementoRio, {"1", "2"}, "3"},
                    CasoNomeUnico{ElementoRio, {"1", "3"}, "2"}));

TEST(NomeUnico, IndiceSegueIdsMudadosDepoisDeUmaBusca)
{
    CriaNos(3);
    AbreEspacoNaTabela(Nos, NumNos);
    ++NumNos;  // a 4th node just counted: "N3" clashes with node 3, so "N4"
    EXPECT_EQ(GeraNomeUnico(ElementoNo), TextoCampo("N4", LarguraId));
    // Ids changed after the first call are seen. n4 clashes with N4 regardless of case, and N5 is
    // taken, so the result is N6.
    Nos[1].IdNo = TextoCampo("n4", LarguraId);
    Nos[2].IdNo = TextoCampo("N5", LarguraId);
    EXPECT_EQ(GeraNomeUnico(ElementoNo), TextoCampo("N6", LarguraId));
    Nos[NumNos] = Nos[1];   // whole-record copy, as a dialog's OK does
    Nos[1] = TipoNo{};
    // Now n4 sits only in node 4, the element being named, and N4 comes back.
    EXPECT_EQ(GeraNomeUnico(ElementoNo), TextoCampo("N4", LarguraId));
    // A table re-created without assignments.
    EXPECT_EQ(ProcuraElementoPorNome("N2", ElementoNo), 2);
    Nos.Limpa();
    Nos.Redimensiona(24);
    // After the table is emptied and regrown, node 2 has a blank id, so N2 is no longer found.
    EXPECT_EQ(ProcuraElementoPorNome("N2", ElementoNo), 0);
}

TEST(ProcuraPorNome, IgnoraCaixaEBrancosENaoMisturaTipos)
{
    CriaRede(3, {{1, 2}, {2, 3}});
    Nos[2].NomeNo = TextoCampo("N12", LarguraNomeNo);
    Nos[3].NomeNo = TextoCampo("Ponte Alta", LarguraNomeNo);
    // A name matches an id or a display name, ignoring case and outer blanks.
    EXPECT_EQ(ProcuraElementoPorNome("  n12 ", ElementoNo), 2);
    EXPECT_EQ(ProcuraElementoPorNome("ponte alta", ElementoNo), 3);
    EXPECT_EQ(ProcuraElementoPorNome("r2", ElementoTrecho), 2);
    EXPECT_EQ(ProcuraElementoPorNome("N1", ElementoTrecho), 0);
    EXPECT_EQ(ProcuraElementoPorNome("R1", ElementoNo), 0);
    EXPECT_EQ(ProcuraElementoPorNome("R1", ElementoRio), 0);
    Bacias[2].IdBacia = TextoCampo("Foz", LarguraId);
    // Renaming reach 2 drops its old id. When two reaches share a name, the lower index wins.
    EXPECT_EQ(ProcuraElementoPorNome("r2", ElementoTrecho), 0);
    EXPECT_EQ(ProcuraElementoPorNome("FOZ", ElementoTrecho), 2);
    Bacias[1].IdBacia = TextoCampo("foz", LarguraId);
    EXPECT_EQ(ProcuraElementoPorNome("FOZ", ElementoTrecho), 1);
}

TEST(IndiceDoRio, ComparaSeisCaracteresExatosEAvisaQuandoFalta)
{
    DialogosRoteiroInstalado dialogos;
    ZeraRede();
    NumRios = 1;
    RiosDaRede[1].NomeRio = TextoCampo("3", LarguraId);
    // The whole six-character field is compared, so an unpadded 3 finds nothing and shows one
    // error.
    EXPECT_EQ(IndiceDoRio("3     "), 1);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(IndiceDoRio("3"), 0);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Erro de consistência na rede. Não existe canal com nome3.");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "");
}

TEST(ExisteTrechoEntreNos, SimetricoNosDoisSentidos)
{
    CriaRede(3, {{1, 2}});
    EXPECT_TRUE(ExisteTrechoEntreNos(1, 2));
    EXPECT_TRUE(ExisteTrechoEntreNos(2, 1));
    EXPECT_FALSE(ExisteTrechoEntreNos(1, 3));
}

TEST(AbreEspaco, CresceDeVinteEmVinteEPara16Bits)
{
    ZeraRede();
    // From ZeraRede's one-entry table, twenty calls leave 20 entries and the 21st grows the table
    // by 20. A count already at INT16_MAX is refused.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(AbreEspacoNaTabela(Nos, NumNos++));
    EXPECT_EQ(Nos.Tamanho(), 20);
    ASSERT_TRUE(AbreEspacoNaTabela(Nos, NumNos++));
    EXPECT_EQ(Nos.Tamanho(), 40);
    EXPECT_FALSE(AbreEspacoNaTabela(Nos, INT16_MAX));
}

// Hit tests: the click at (1000, 1000) twips; offsets in drawing units at zoom F.
struct CasoToque {
    float fator;
    float dx, dy;   // element position minus click / F, drawing units
    bool noAcertado;
    bool baciaAcertada;
};

class Toques : public testing::TestWithParam<CasoToque> {};

TEST_P(Toques, CaixaEstritaDe120Por120Ou120Por60NaTela)
{
    const CasoToque& c = GetParam();
    CriaRede(2, {{1, 2}});
    const float x = 1000, y = 1000;
    Nos[1].XPlanta = Nos[2].XPlanta = x / c.fator + c.dx;
    Nos[1].YPlanta = Nos[2].YPlanta = y / c.fator + c.dy;
    Bacias[1].XRotulo = x / c.fator + c.dx;
    Bacias[1].YRotulo = y / c.fator + c.dy;
    EXPECT_EQ(ProcuraNoNoPonto(x, y, c.fator), c.noAcertado ? 1 : 0);
    EXPECT_EQ(ProcuraBaciaNoPonto(x, y, c.fator), c.baciaAcertada ? 1 : 0);
}

// At zoom 1, a node is hit while both offsets are under 120, and a reach label while dx is under
// 120 and dy under 60. At zoom 2 these limits halve, every bound is strict, and zoom 0 hits
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, Toques,
    testing::Values(CasoToque{1, 0, 0, true, true},
                    CasoToque{1, 119, 59, true, true},
                    CasoToque{1, 120, 0, false, false},
                    CasoToque{1, -120, 0, false, false},
                    CasoToque{1, 0, 119, true, false},
                    CasoToque{1, 0, 60, true, false},
                    CasoToque{1, 0, -60, true, false},
                    CasoToque{1, 0, 120, false, false},
                    CasoToque{2, 59, 29, true, true},
                    CasoToque{2, 60, 0, false, false},
                    CasoToque{2, 0, 30, true, false},
                    CasoToque{0, 0, 0, false, false}));

TEST(Toques, SobrepostosDaOMenorIndice)
{
    CriaRede(3, {{1, 2}, {2, 3}});
    for (int i = 1; i <= 3; ++i) Nos[i].XPlanta = Nos[i].YPlanta = 500;
    Nos[1].XPlanta = 5000;
    Bacias[1].XRotulo = Bacias[2].XRotulo = 500;
    Bacias[1].YRotulo = Bacias[2].YRotulo = 500;
    // Nodes 2 and 3 overlap under the click and node 2 is returned; of the overlapping reach
    // labels, reach 1 is returned.
    EXPECT_EQ(ProcuraNoNoPonto(510, 490, 1), 2);
    EXPECT_EQ(ProcuraBaciaNoPonto(510, 490, 1), 1);
}
