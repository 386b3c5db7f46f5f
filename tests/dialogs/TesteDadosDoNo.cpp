// The node dialog without its window: texts at load, "O&k"'s conversions
// and level check, and what it stores.

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "dialogs/DadosDoNo.h"
#include "model/EdicaoElementos.h"
#include "platform/Win1252.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with node 2 of a three-node network loaded into NoAtual and its dialog texts in
// textos; TearDown resets the work area, plan view and decimal separator that SetUp changed.
class DadosDoNo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // N1 (0, 0) -> N2 (1000 m east) -> N3; 1 m is 15 drawing units.
        CriaRede(3, {{1, 2}, {2, 3}});
        Nos[2].CoordE = 100000;
        Nos[2].XPlanta = 15000;
        Nos[3].CoordE = 200000;
        Nos[3].XPlanta = 30000;
        Nos[2].CotaTerreno = 100.0f;
        AreaTrabalho = {};
        // A 2000 m square work area drawn on 30000 units gives 30000 / 2000 = 15 drawing units per
        // metre, the scale the redraw cases rely on.
        AreaTrabalho.ComprimentoE = 2000;
        AreaTrabalho.ComprimentoN = 2000;
        VistaPlanta.LarguraDesenho = 30000;
        VistaPlanta.AlturaDesenho = 30000;
        SeparadorDecimal = ".";
        RedeAlterada = 0;
        // Set so that a stored edit can be seen clearing it to 0.
        ResultadosCarregados = -1;
        // Baseline 1, so a request for a full redraw shows as 2.
        NivelRedesenho = 1;
        // Plan positions must come from the same transforms the dialog uses, or a moved coordinate
        // would be measured against the wrong point.
        PoeNaPlanta();
        ASSERT_TRUE(CarregaNoAtual(2));
        textos = TextosDoNo(NoAtual);
    }
    // Plan positions as the transforms give them.
    static void PoeNaPlanta()
    {
        // The node table is indexed from 1 to NumNos.
        for (int i = 1; i <= NumNos; ++i) {
            Nos[i].XPlanta = ConverteXParaTela(Nos[i].CoordE);
            Nos[i].YPlanta = ConverteYParaTela(Nos[i].CoordN);
        }
    }
    void TearDown() override
    {
        AreaTrabalho = {};
        VistaPlanta = {};
        SeparadorDecimal = ".";
    }
    // Applies the fixture's texts against elevation 100 and name "N2", the values node 2 was set
    // up with, using "." as separator.
    ResultadoOkNo Ok() { return AplicaTextosNo(textos, 100.0f, "N2", "."); }

    JanelaGravadora janela;
    TextosNo textos;
};

TEST_F(DadosDoNo, TextosDeCargaNoSimboloDoLocal)
{
    // Coordinates are stored in centimetres: 987 cm shows as 9.870 m, always with three decimals.
    Nos[2].CoordE = 987;
    Nos[2].TabCotaVolInLine = "VOL1    ";
    // An all-blank name counts as no imported hydrograph.
    Nos[2].TabQimport = "        ";
    ASSERT_TRUE(CarregaNoAtual(2));
    TextosNo t = TextosDoNo(NoAtual);
    EXPECT_EQ(t.Caixas[0], "N2");
    EXPECT_EQ(t.Caixas[2], "9.870");
    EXPECT_EQ(t.Caixas[3], "100.000");
    EXPECT_EQ(t.Tabelas[1], "VOL1    ");  // as stored
    EXPECT_FALSE(t.UsaQimport);
    // The separator is read each time the texts are built, so the same NoAtual now gives "9,870".
    SeparadorDecimal = ",";
    EXPECT_EQ(TextosDoNo(NoAtual).Caixas[2], "9,870");
}

// Button i names the table of the i-th role, in the order Q, in-line volume, in-line discharge,
// off-line volume, intake, weir.
TEST_F(DadosDoNo, BotoesMapeiamOsNomesPeloPapel)
{
    TipoNo no;
    const char* esperados[6] = {"Q", "VI", "DI", "VO", "CA", "SO"};
    no.TabQimport = "Q";
    no.TabCotaVolInLine = "VI";
    no.TabCotaDescInLine = "DI";
    no.TabCotaVolOffLine = "VO";
    no.TabCotaDescCaptacao = "CA";
    no.TabCotaDescSoleira = "SO";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TabelaDoBotao(no, i), esperados[i]) << i;
}

// Metres typed become whole centimetres with halves to even: 0.125 gives 12.5 cm and so 12, while
// 0.375 gives 38. "1000,5" is read as 1000.5 m even though the separator is ".".
TEST_F(DadosDoNo, CoordenadasEmCentimetrosMetadesAoPar)
{
    struct Caso {
        const char* digitado;
        int32_t cm;
    } casos[] = {{"0.125", 12}, {"0.375", 38}, {"0.625", 62}, {"-0.375", -38}, {"0.145", 14}, {"1000,5", 100050}};
    for (const Caso& c : casos) {
        ASSERT_TRUE(CarregaNoAtual(2));
        textos.Caixas[2] = c.digitado;
        ASSERT_TRUE(Ok().Guardado()) << c.digitado;
        EXPECT_EQ(Nos[2].CoordE, c.cm) << c.digitado;
    }
}

// 21474836.475 m is 2147483647.5 cm, beyond int32, and 1e39 is beyond float's range: both
// overflow. An empty or non-numeric box is a type mismatch.
TEST_F(DadosDoNo, ErroDeDigitacaoNadaGuarda)
{
    struct Caso {
        int caixa;
        const char* texto;
        const char* descricao;
    } casos[] = {{1, "", "Tipos incompatíveis"},
                 {2, "abc", "Tipos incompatíveis"},
                 {1, "21474836.475", "Estouro"},
                 {3, "1e39", "Estouro"}};
    const TipoNo antes = Nos[2];
    for (const Caso& c : casos) {
        ASSERT_TRUE(CarregaNoAtual(2));
        TextosNo t = textos;
        t.Caixas[static_cast<std::size_t>(c.caixa)] = c.texto;
        const ResultadoOkNo r = AplicaTextosNo(t, 100.0f, "N2", ".");
        EXPECT_EQ(r.mensagem, Msg::ConversaoInvalida) << c.texto;
        EXPECT_EQ(r.parte, c.descricao) << c.texto;
        EXPECT_EQ(r.caixa, c.caixa) << c.texto;
        // A failed conversion leaves both the loaded copy and the table untouched.
        EXPECT_EQ(NoAtual, antes) << c.texto;
        EXPECT_EQ(Nos[2], antes) << c.texto;
    }
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(TextoMensagem(Msg::ConversaoInvalida, {"Estouro"}),
              "Estouro. Verifique erros de digitação e valores fora dos limites.");
    ASSERT_TRUE(CarregaNoAtual(2));
    // 2147483647 cm, exactly the int32 maximum, is still accepted.
    textos.Caixas[1] = "21474836.47";
    EXPECT_TRUE(Ok().Guardado());
    EXPECT_EQ(Nos[2].CoordN, 2147483647);
}

// Only the initial level of the kind chosen is converted and checked: "abc" or a negative value in
// the other kind's box is ignored. A refusal reports the message and tab 1.
TEST_F(DadosDoNo, SoONivelDoTipoEscolhidoEhConferido)
{
    struct Caso {
        int16_t tipo;
        const char* inLine;
        const char* offLine;
        bool guarda;
        int caixa;
    } casos[] = {
        {NoPassagem, "-1", "abc", true, -1},
        {NoReservatorioInLine, "-1", "abc", false, 4},
        {NoReservatorioInLine, "0", "-5", true, -1},
        {NoReservatorioOffLine, "abc", "-0.001", false, 5},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(CarregaNoAtual(2));
        TextosNo t = textos;
        t.Tipo = c.tipo;
        t.Caixas[4] = c.inLine;
        t.Caixas[5] = c.offLine;
        const ResultadoOkNo r = AplicaTextosNo(t, 100.0f, "N2", ".");
        EXPECT_EQ(r.Guardado(), c.guarda) << c.tipo << c.inLine;
        EXPECT_EQ(r.caixa, c.caixa);
        if (!c.guarda) {
            EXPECT_EQ(r.nivelNegativo, "O nível d'água inicial no reservatório não pode ser negativo.");
            EXPECT_EQ(r.aba, 1);
        }
    }
}

// Turning a reservoir into a pass-through node keeps the reservoir's level and table, and ignores
// edits to that table's name.
TEST_F(DadosDoNo, ReservatorioViraPassagemGuardandoSeusDados)
{
    Nos[2].TipoDoNo = NoReservatorioInLine;
    Nos[2].NivelInicialInLine = 3.5f;
    Nos[2].TabCotaVolInLine = "VOL1    ";
    ASSERT_TRUE(CarregaNoAtual(2));
    TextosNo t = TextosDoNo(NoAtual);
    t.Tipo = NoPassagem;
    t.Tabelas[1] = "OUTRA";  // not the kind chosen: not stored
    ASSERT_TRUE(AplicaTextosNo(t, 100.0f, "N2", ".").Guardado());
    EXPECT_EQ(Nos[2].TipoDoNo, NoPassagem);
    EXPECT_EQ(Nos[2].NivelInicialInLine, 3.5f);
    EXPECT_EQ(Nos[2].TabCotaVolInLine, "VOL1    ");
}

TEST_F(DadosDoNo, QimportDesmarcadoGuardaNomeVazio)
{
    Nos[2].TabQimport = "HIDRO   ";
    ASSERT_TRUE(CarregaNoAtual(2));
    TextosNo t = TextosDoNo(NoAtual);
    EXPECT_TRUE(t.UsaQimport);
    // An empty label is stored as a blank-filled name, not as the old one.
    t.Tabelas[0].clear();  // what clearing the check box does to the label
    ASSERT_TRUE(AplicaTextosNo(t, 100.0f, "N2", ".").Guardado());
    EXPECT_EQ(Nos[2].TabQimport, "        ");
}

// The elevation is marked confirmed once it differs by 0.0005 m or more. A full redraw is
// requested only when the move exceeds 5 drawing units: 0.333 m is about 5.0 units and 0.335 m is
// 5.025 units.
TEST_F(DadosDoNo, CotaConfirmadaEPedidoDeRedesenho)
{
    struct Caso {
        const char* cota;
        const char* este;
        int16_t confirmada;
        int16_t nivel;
    } casos[] = {
        {"100.0004", "1000", 0, 1},   // 0.4 mm: flag unchanged
        {"100.0005", "1000", -1, 1},  // single difference 0.00050354
        {"100.001", "1000", -1, 1},
        {"100", "1000.333", 0, 1},    // 5.0 units: no full redraw
        {"100", "1000.335", 0, 2},    // 5.025 units
    };
    for (const Caso& c : casos) {
        // Each case rebuilds the network so that one case's stored edit does not become the next
        // case's starting point.
        CriaRede(3, {{1, 2}, {2, 3}});
        Nos[2].CoordE = 100000;
        Nos[2].XPlanta = 15000;
        Nos[2].CotaTerreno = 100.0f;
        PoeNaPlanta();
        NivelRedesenho = 1;
        ASSERT_TRUE(CarregaNoAtual(2));
        TextosNo t = TextosDoNo(NoAtual);
        t.Caixas[3] = c.cota;
        t.Caixas[2] = c.este;
        ASSERT_TRUE(AplicaTextosNo(t, 100.0f, "N2", ".").Guardado()) << c.cota;
        EXPECT_EQ(Nos[2].CotaConfirmada, c.confirmada) << c.cota;
        EXPECT_EQ(NivelRedesenho, c.nivel) << c.este;
    }
    // After any save the network is marked changed and the loaded results are discarded.
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ResultadosCarregados, 0);
}

TEST_F(DadosDoNo, NomeTrocadoPedeRedesenhoCompleto)
{
    textos.Caixas[0] = "  Foz do rio  ";
    ASSERT_TRUE(Ok().Guardado());
    // Leading and trailing blanks typed are not kept; the stored name is compared without its
    // trailing fill.
    EXPECT_EQ(SemBrancosFinais(Nos[2].NomeNo.str()), "Foz do rio");
    EXPECT_EQ(NivelRedesenho, 2);
}

// The list depends on which drawings exist. With neither there are no entries and no selection.
// With contours only there are three entries, the middle one empty, and the first is selected.
// With both there are six, and the combined method is selected.
TEST_F(DadosDoNo, CriteriosDeCotaPelosDesenhos)
{
    EXPECT_TRUE(EntradasCriterioCota(false, false).Entradas.empty());
    EXPECT_EQ(EntradasCriterioCota(false, false).Selecionada, -1);
    const CriteriosCota curvas = EntradasCriterioCota(true, false);
    EXPECT_EQ(curvas.Entradas, (std::vector<std::string>{"Interpola nas Curvas Nível", "", "Parâmetros para Curvas de Nível"}));
    EXPECT_EQ(curvas.Selecionada, 0);
    const CriteriosCota ambos = EntradasCriterioCota(true, true);
    ASSERT_EQ(ambos.Entradas.size(), 6u);
    EXPECT_EQ(ambos.Entradas[static_cast<std::size_t>(ambos.Selecionada)], "Interp. nas C. Nível + P. Cotados");
}

} // namespace
