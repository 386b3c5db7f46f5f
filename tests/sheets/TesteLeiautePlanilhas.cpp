// The six sheets filled from the small network: columns, texts in both
// locales, locks, colours, rules, rows in computation order, tabs.

#include "tests/sheets/RedePlanilhas.h"

#include "base/GlobaisRede.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/PlanilhaBaciasCaracteristicas.h"

#include <limits>

namespace {

// One expected cell: the sheet tab, the reach or row, the column, its text under each decimal
// separator, whether it is locked, and its background and text colours.
struct CasoCelula {
    int aba;
    int16_t trecho;    // basin sheets: the reach of the row; node sheets: the row
    int coluna;
    const char* en;    // text under "."
    const char* pt;    // text under ","
    bool travada;
    uint32_t fundo;
    uint32_t cor;
};

// Fixture run once per decimal separator, the parameter being the text assigned to
// SeparadorDecimal.
class LeiautePlanilhas : public TestePlanilhas, public ::testing::WithParamInterface<const char*> {};

// The tab-5 cases sit last. Each reloads results before its sheet is built, and the loop clears
// ResultadosCarregados after every case, so basin and node cases run with no results loaded.
const CasoCelula Casos[] = {
    // BC, reach R1: names, areas, shares, CN, Tc and the four estimates.
    {0, 1, 1, "R1", "R1", false, CorBranca, CorPreta},
    {0, 1, 2, "N1", "N1", true, CorAmareloClaro, CorPreta},
    {0, 1, 4, "4.000", "4,000", false, CorBranca, CorPreta},
    {0, 1, 5, "3.500", "3,500", true, CorAmareloClaro, CorAzul},
    {0, 1, 6, "30.00", "30,00", false, CorBranca, CorPreta},
    {0, 1, 8, "75", "75", false, CorBranca, CorPreta},
    {0, 1, 9, "1.250", "1,250", false, CorBranca, CorPreta},
    {0, 1, 10, "1.000", "1,000", true, CorAmareloClaro, CorAzul},
    {0, 1, 11, "0.872", "0,872", true, CorAmareloClaro, CorVermelha},
    {0, 1, 12, "0.872", "0,872", true, CorAmareloClaro, CorVerde},
    {0, 1, 13, "1.585", "1,585", true, CorAmareloClaro, CorMagenta},
    {0, 2, 10, "-----", "-----", true, CorAmareloClaro, CorAzul},  // no area
    {0, 2, 11, "-----", "-----", true, CorAmareloClaro, CorVermelha},  // no length
    // BR: lengths, elevations and their difference, damping, X, rain.
    {1, 1, 4, "2.000", "2,000", false, CorBranca, CorPreta},
    {1, 1, 5, "1.950", "1,950", true, CorAmareloClaro, CorAzul},
    {1, 1, 6, "1.50", "1,50", false, CorBranca, CorPreta},
    {1, 1, 9, "10.000", "10,000", true, CorAmareloClaro, CorPreta},
    {1, 3, 9, "10.000", "10,000", true, CorAmareloClaro, CorPreta},
    {1, 2, 9, "20.000", "20,000", true, CorAmareloClaro, CorPreta},
    {1, 1, 10, "1", "1", false, CorPrata, CorPreta},
    {1, 1, 11, "0.25", "0,25", false, CorBranca, CorPreta},
    {1, 2, 11, "0.00", "0,00", true, CorAmareloClaro, CorPreta},  // not damped: X locked
    {1, 1, 12, "100.0", "100,0", false, CorBranca, CorPreta},
    // BP: source, names and the tint of what the source does not use.
    {2, 1, 4, "0", "0", false, CorPrata, CorPreta},
    {2, 1, 5, "CH1", "CH1", false, CorBranca, CorPreta},
    {2, 1, 6, "", "", false, CorCianoClaro, CorPreta},
    {2, 1, 7, "2.000", "2,000", false, CorCianoClaro, CorPreta},
    {2, 3, 5, "", "", false, CorCianoClaro, CorPreta},
    {2, 3, 7, "0.000", "0,000", false, CorBranca, CorPreta},
    // RT (results loaded below): copied columns light yellow, colours by the start node's kind.
    {5, 1, 1, "R1", "R1", true, CorAmareloClaro, CorPreta},
    {5, 1, 2, "N1", "N1", true, CorAmareloClaro, CorVermelha},
    {5, 1, 4, "3.000", "3,000", true, CorBranca, CorPreta},
    {5, 1, 5, "-----", "-----", true, CorBranca, CorVermelha},
    {5, 1, 11, "2.500", "2,500", true, CorBranca, CorPreta},
    {5, 1, 15, "-----", "-----", true, CorBranca, CorVermelha},
    {5, 3, 4, "7.500", "7,500", true, CorBranca, CorAzul},
    {5, 3, 5, "6.000", "6,000", true, CorBranca, CorAzul},
    {5, 3, 14, "2.250", "2,250", true, CorBranca, CorAzul},
    {5, 3, 15, "123.456", "123,456", true, CorBranca, CorAzul},
    {5, 2, 2, "N4", "N4", true, CorAmareloClaro, CorVerde},
    {5, 2, 11, "0.000", "0,000", true, CorBranca, CorPreta},
    // The mean CN of a run, and one a results file did not hold: not known, not 0.
    {5, 1, 10, "80.50", "80,50", true, CorBranca, CorPreta},
    {5, 2, 10, "-----", "-----", true, CorBranca, CorPreta},
};

// Sets a few result fields on reaches 1, 2 and 3 that the RT cases read back, then marks the
// results as loaded.
void CarregaResultados()
{
    RedimensionaResultadosBacias(NumBacias);
    // The results are sized to the reach count before the order is set, so indices 1 to 3 below
    // exist.
    DefineOrdemCalculo();
    ResultadosBacias[1].QmaxInicial = 3;
    ResultadosBacias[1].QmaxFinal = 12.5f;
    ResultadosBacias[1].AreaTotal = 5000000;
    // Reach 3 carries the reservoir fields; the RT cases expect them in blue as 7.500, 6.000,
    // 2.250 and 123.456.
    ResultadosBacias[3].QmaxAfluenteReserv = 7.5f;
    ResultadosBacias[3].QsaidaMax = 6;
    ResultadosBacias[3].NivelMax = 2.25f;
    ResultadosBacias[3].VolumeMax = 123456;
    ResultadosBacias[1].CNEquivalente = 80.5f;
    // A NaN CN is a value the results did not hold; the R2 case expects "-----" in column 10, not
    // 0.
    ResultadosBacias[2].CNEquivalente = std::numeric_limits<float>::quiet_NaN();
    // -1 marks results as loaded; the tab test below enables the RT sheet with this value and
    // disables it with 0.
    ResultadosCarregados = -1;
}

} // namespace

TEST_P(LeiautePlanilhas, CelulasDasPlanilhasDeBacias)
{
    // SeparadorDecimal is global; comparing it with "," picks which expected text, en or pt, the
    // cell must match.
    SeparadorDecimal = GetParam();
    const bool pt = SeparadorDecimal == ",";
    for (const CasoCelula& caso : Casos) {
        if (caso.aba == 5) CarregaResultados();
        Monta(caso.aba);
        const int linha = LinhaDoTrecho(caso.trecho) ? LinhaDoTrecho(caso.trecho) : 0;
        // On RT the rows follow the results, so the row is found by scanning column 1 for the
        // reach name, e.g. "R3". Other sheets map the reach with LinhaDoTrecho. Zero means not
        // found.
        const int k = caso.aba == 5 ? [&] {
            for (int i = 1; i <= NumBacias; ++i)
                if (Celula(1, i) == "R" + std::to_string(caso.trecho)) return i;
            return 0;
        }() : linha;
        // Stops the case when the reach has no row, before a cell is read at row 0.
        ASSERT_GT(k, 0) << "aba " << caso.aba << " trecho " << caso.trecho;
        SCOPED_TRACE("aba " + std::to_string(caso.aba) + " trecho " + std::to_string(caso.trecho) + " coluna " +
                     std::to_string(caso.coluna));
        const TipoCelula& c = PlanTrechoNo.Celula(caso.coluna, k);
        EXPECT_EQ(c.Texto, pt ? caso.pt : caso.en);
        EXPECT_EQ(c.Travada, caso.travada);
        EXPECT_EQ(c.Fundo, caso.fundo);
        EXPECT_EQ(c.Cor, caso.cor);
        // No cell in these cases is left-aligned.
        EXPECT_FALSE(c.Esquerda);
        // Clears the loaded flag so the next non-RT case builds its sheet without results.
        ResultadosCarregados = 0;
    }
}

// Runs every case under both separators.
INSTANTIATE_TEST_SUITE_P(Locales, LeiautePlanilhas, ::testing::Values(".", ","));

TEST_F(TestePlanilhas, CabecalhosCodigosEColunasCongeladas)
{
    // Per sheet: its code, the column and row counts for the small network, the frozen columns,
    // and the header of column 4 in row 0.
    struct Caso { int aba; const char* codigo; int colunas; int linhas; int congeladas; const char* c4; };
    const Caso casos[] = {
        {0, "BC", 13, 3, 3, "Área\n(km²)"}, {1, "BR", 12, 3, 3, "Compr.\n(km)"}, {2, "BP", 7, 3, 3, "Equação IDF?"},
        {3, "NC", 5, 6, 1, "Cota do Terreno\n(m)"}, {4, "NR", 9, 6, 1, "Res InLine\nCota x Vol"},
        {5, "RT", 15, 3, 3, "Qmax Inicial\n(m³/s)"},
    };
    for (const Caso& c : casos) {
        Monta(c.aba);
        EXPECT_EQ(PlanTrechoNo.Codigo, c.codigo);
        // Building a sheet also sets ComandoPlanta to that sheet's code.
        EXPECT_EQ(ComandoPlanta, c.codigo);
        EXPECT_EQ(PlanTrechoNo.Colunas(), c.colunas);
        EXPECT_EQ(PlanTrechoNo.Linhas(), c.linhas);
        EXPECT_EQ(PlanTrechoNo.ColunasCongeladas, c.congeladas);
        EXPECT_EQ(PlanTrechoNo.Texto(4, 0), c.c4);
    }
}

TEST_F(TestePlanilhas, LinhasEmOrdemDeCalculoComRegrasDeGrupo)
{
    // BordaInferior(row) reports whether a rule is drawn under that sheet row.
    Monta(0);
    // The two reaches into N2 come before R3, which leaves it.
    EXPECT_EQ(LinhasTrechos[3], 3);
    // Both end at N2 (three reaches): a rule under each; never under the last row.
    EXPECT_TRUE(PlanTrechoNo.BordaInferior(1));
    EXPECT_TRUE(PlanTrechoNo.BordaInferior(2));
    EXPECT_FALSE(PlanTrechoNo.BordaInferior(3));
    Monta(3);
    // Node rows: start and end node of each reach in order, a rule under every pair but the last.
    ASSERT_EQ(LinhasNos.Tamanho(), 6);
    EXPECT_EQ(LinhasNos[5], 2);
    EXPECT_EQ(LinhasNos[6], 3);
    EXPECT_EQ(Celula(1, 6), "N3");
    EXPECT_TRUE(PlanTrechoNo.BordaInferior(2));
    EXPECT_TRUE(PlanTrechoNo.BordaInferior(4));
    EXPECT_FALSE(PlanTrechoNo.BordaInferior(6));
}

TEST_F(TestePlanilhas, PlanilhasDeNosMostramCoordenadasETipos)
{
    Monta(3);
    // N1 may sit in row 1 or row 3, depending on the order; the test takes whichever holds it.
    const int linhaN1 = LinhasNos[1] == 1 ? 1 : 3;
    // Coordinates and elevation show with three decimals and no thousands grouping.
    EXPECT_EQ(Celula(2, linhaN1), "20000.000");
    EXPECT_EQ(Celula(3, linhaN1), "10000.000");
    EXPECT_EQ(Celula(4, linhaN1), "110.000");
    // On the node sheet no column of row 1 is locked.
    for (int c = 1; c <= 5; ++c) EXPECT_FALSE(PlanTrechoNo.Celula(c, 1).Travada);
    Monta(4);
    // Passage node: both groups shaded; in-line: the off-line group; off-line: the in-line group.
    for (int linha = 1; linha <= 6; ++linha) {
        // The node type indexes NomesTiposNo, which gives the text expected in column 2.
        const int16_t tipo = Nos[LinhasNos[linha]].TipoDoNo;
        EXPECT_EQ(Celula(2, linha), NomesTiposNo[static_cast<std::size_t>(tipo)]);
        // Column 3 is white only for type 1 and column 9 only for type 2; any other type shades
        // them cyan and light green.
        EXPECT_EQ(PlanTrechoNo.Celula(3, linha).Fundo, tipo == 1 ? CorBranca : CorCianoClaro);
        EXPECT_EQ(PlanTrechoNo.Celula(9, linha).Fundo, tipo == 2 ? CorBranca : CorVerdeClaro);
    }
}

TEST_F(TestePlanilhas, EstimativasDeTc)
{
    struct Caso { float area, comprimento, cotaIni, cotaFim; bool a, k, c, d; };
    // A zero area drops the area and Dooge estimates. A zero length, or a start elevation at or
    // below the end (100 to 100, 90 to 100), leaves only the area estimate.
    const Caso casos[] = {
        {4000000, 2000, 110, 100, true, true, true, true},
        {0, 2000, 110, 100, false, true, true, false},
        {4000000, 0, 110, 100, true, false, false, false},
        {4000000, 2000, 100, 100, true, false, false, false},
        {4000000, 2000, 90, 100, true, false, false, false},
    };
    for (const Caso& c : casos) {
        const EstimativasTc e = CalculaEstimativasTc(c.area, c.comprimento, c.cotaIni, c.cotaFim);
        EXPECT_EQ(e.TcArea.has_value(), c.a);
        EXPECT_EQ(e.TcKirpich.has_value(), c.k);
        EXPECT_EQ(e.TcCaliforniaCulverts.has_value(), c.c);
        EXPECT_EQ(e.TcDooge.has_value(), c.d);
    }
}

TEST_F(TestePlanilhas, LargurasEscaladasEUltimaColunaEsticada)
{
    Monta(0);
    // The second argument scales every width: column 1 is 720 at 9600 and 2160 at 28800, three
    // times as much. The last column takes the spare grid width, so its 720 plus the 500 left over
    // gives 1220.
    AjustaLargurasColunas(PlanTrechoNo, 9600, 9420 + 500);
    EXPECT_EQ(PlanTrechoNo.Coluna(1).Largura, 720);
    EXPECT_EQ(PlanTrechoNo.Coluna(13).Largura, 1220);
    AjustaLargurasColunas(PlanTrechoNo, 28800, 100000);
    EXPECT_EQ(PlanTrechoNo.Coluna(1).Largura, 2160);
    // 255 + 8970 + 13 × 15 = 9420 twips on a 9000-twip grid: the last column would be 300.
    AjustaLargurasColunas(PlanTrechoNo, 9600, 9000);
    EXPECT_EQ(PlanTrechoNo.Coluna(13).Largura, 300);
    // At 5000 twips the last column would be 720 − 4420, below zero, so it is held at
    // LarguraMinimaUltimaColuna.
    AjustaLargurasColunas(PlanTrechoNo, 9600, 5000);
    EXPECT_EQ(PlanTrechoNo.Coluna(13).Largura, LarguraMinimaUltimaColuna);
}

TEST_F(TestePlanilhas, AbasHabilitadasPeloQueARedeTem)
{
    // Per case: the node and reach counts, the loaded flag, which of the six tabs must be enabled,
    // and which tab must end up current.
    struct Caso { int nos; int trechos; int16_t resultados; std::array<bool, 6> abas; int abaMostrada; };
    // With results, all six tabs open and tab 5 stays current. Without them RT closes and the
    // current tab falls back to 0. Nodes without reaches open only the two node sheets, and an
    // empty network opens none.
    const Caso casos[] = {
        {4, 3, -1, {true, true, true, true, true, true}, 5},
        {4, 3, 0, {true, true, true, true, true, false}, 0},
        {3, 0, 0, {false, false, false, true, true, false}, 0},
        {0, 0, 0, {false, false, false, false, false, false}, 0},
    };
    for (const Caso& c : casos) {
        CriaRedePlanilhas();
        NumNos = static_cast<int16_t>(c.nos);
        NumBacias = static_cast<int16_t>(c.trechos);
        ResultadosCarregados = c.resultados;
        // Results are sized and ordered only when the case claims them loaded.
        if (c.resultados) {
            RedimensionaResultadosBacias(NumBacias);
            DefineOrdemCalculo();
        }
        // Each case starts on RT so the fallback to tab 0 shows.
        AbaAtual = 5;
        visao.mostrada = -1;
        AcionaPlanilhas();
        EXPECT_EQ(visao.abas, c.abas) << c.nos << " nós, " << c.trechos << " trechos";
        EXPECT_EQ(AbaAtual, c.abaMostrada);
    }
}

TEST_F(TestePlanilhas, AbaJaMostradaEhPreenchidaDeNovo)
{
    visao.mostrada = 0;
    // Even with tab 0 already marked shown, MostraPlanilhas fills it once and sets the BC command.
    MostraPlanilhas();
    EXPECT_EQ(visao.preenchimentos, 1);
    EXPECT_EQ(ComandoPlanta, "BC");
    // Building another sheet puts the located row back to 1 and empties panel 4 of the window.
    LinhaLocalizada = 3;
    Monta(1);
    EXPECT_EQ(LinhaLocalizada, 1);
    EXPECT_EQ(janela.paineis[4], "");
}

TEST_F(TestePlanilhas, RedeQueNaoEhArvoreListaCadaTrechoUmaVez)
{
    // Two reaches leave N1: the order leaves places at 0, the sheets still list every reach.
    CriaRede(4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
    // Node sheets list two rows per reach, so four reaches give eight rows there and four on the
    // basin sheets.
    for (int aba : {0, 1, 2, 3, 4}) {
        Monta(aba);
        const int esperadas = aba >= 3 ? 8 : 4;
        ASSERT_EQ(PlanTrechoNo.Linhas(), esperadas) << "aba " << aba;
    }
    Monta(0);
    std::vector<int> vistos;
    // Each of the four reaches appears exactly once among the basin rows.
    for (int k = 1; k <= 4; ++k) vistos.push_back(LinhasTrechos[k]);
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3, 4}));
    // Results from an order that names a reach twice and one not at all.
    OrdemCalculo.Redimensiona(4);
    OrdemCalculo[1] = 2;
    OrdemCalculo[2] = 2;
    OrdemCalculo[3] = 0;
    OrdemCalculo[4] = 9;
    RedimensionaResultadosBacias(2);
    ResultadosCarregados = -1;
    Monta(5);
    // RT still has one row per reach, and its first row follows the first entry of the order.
    ASSERT_EQ(PlanTrechoNo.Linhas(), 4);
    EXPECT_EQ(Celula(1, 1), "R2");
    EXPECT_EQ(Celula(6, 3), "-----");  // R3 beyond the results
}

TEST_F(TestePlanilhas, RedeSemTrechos)
{
    // Three nodes and no reaches: the basin sheet gets no columns, while the node sheet keeps its
    // five columns with no rows.
    CriaNos(3);
    Monta(0);
    EXPECT_EQ(PlanTrechoNo.Colunas(), 0);
    Monta(3);
    EXPECT_EQ(PlanTrechoNo.Linhas(), 0);
    EXPECT_EQ(PlanTrechoNo.Colunas(), 5);
}
