// Clipboard blocks, Delete, pick lists, the sheet search and the export's
// names and HTML.

#include "tests/sheets/RedePlanilhas.h"

#include "base/VistaJanela.h"
#include "base/GlobaisRede.h"
#include "sheets/ColagemPlanilha.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/ListasOpcoes.h"
#include "sheets/LocalizaPlanilha.h"
#include "platform/Win1252.h"
#include "sheets/LinhasNos.h"
#include "tests/support/LocaleDoProcesso.h"

#include <QString>

#include <cmath>
#include <memory>
#include <optional>

TEST(ColagemPlanilha, TextoEmLinhasECelulas)
{
    struct Caso { const char* texto; int largura; int altura; };
    const Caso casos[] = {
        {"a\tb\r\nc\td\r\n", 2, 2}, {"a\tb\nc\td\n", 2, 2}, {"a\tb\rc\td\r", 2, 2}, {"a\tb\r\nc\td", 2, 2},
        {"a\rb\r", 1, 2}, {"7", 1, 1}, {"", 0, 0}, {"a\t\"b\"\t<c>&\r\n", 3, 1},
    };
    for (const Caso& c : casos) {
        const TipoTextoColado t = LeTextoColado(c.texto);
        EXPECT_EQ(t.Largura(), c.largura) << c.texto;
        EXPECT_EQ(t.Altura(), c.altura) << c.texto;
    }
    EXPECT_EQ(LeTextoColado("a\tb\r\nc\td").linhas[1][1], "d");
}

TEST(ColagemPlanilha, LadrilhosSobreASelecao)
{
    using A = std::vector<std::pair<int, int>>;
    EXPECT_EQ(AncorasDaColagem({2, 3, 5, 8}, 2, 3), (A{{2, 3}, {4, 3}, {2, 6}, {4, 6}}));
    EXPECT_TRUE(AncorasDaColagem({1, 1, 3, 1}, 2, 1).empty());
    EXPECT_EQ(AncorasDaColagem({4, 2, 4, 2}, 3, 5), (A{{4, 2}}));
    EXPECT_TRUE(AncorasDaColagem({1, 1, 1, 5}, 3, 2).empty());
    EXPECT_EQ(AncorasDaColagem({1, 1, 3, 4}, 1, 1).size(), 12u);
    EXPECT_EQ(AncorasDaColagem({1, 1, 1, 4}, 5, 2).size(), 2u);
}

TEST_F(TestePlanilhas, ColagemValidaCadaCelulaNaOrdem)
{
    Monta(0);
    const int linha = LinhaDoTrecho(1);
    // Aimp 10 is refused against the Adir cell (20) before Adir 5 is stored.
    EXPECT_TRUE(ColaNaPlanilha({6, linha, 6, linha}, "10\t5\r\n"));
    EXPECT_FLOAT_EQ(Bacias[1].Aimp, 30);
    EXPECT_FLOAT_EQ(Bacias[1].Adir, 5);
    EXPECT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(RedeAlterada, -1);
}

TEST_F(TestePlanilhas, ColagemEmDoisPorDoisComQualquerFimDeLinha)
{
    for (const char* texto : {"1\t2\r\n3\t4\r\n", "1\t2\n3\t4\n", "1\t2\r3\t4\r"}) {
        CriaRedePlanilhas();
        Monta(1);
        // Velocity (col 6) and the locked elevation (col 7): the locked cells are skipped.
        ASSERT_TRUE(ColaNaPlanilha({6, 1, 6, 1}, texto));
        EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[1]].Velocidade, 1);
        EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[2]].Velocidade, 3);
        EXPECT_EQ(Celula(7, 1), FormataCelula(Nos[Bacias[LinhasTrechos[1]].NoInicial].CotaTerreno, "0.000"));
    }
}

TEST_F(TestePlanilhas, ColagemDeFormaDiferenteEhRecusada)
{
    Monta(0);
    EXPECT_FALSE(ColaNaPlanilha({4, 1, 6, 1}, "1\t2"));
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    EXPECT_EQ(Mensagens()[0].rfind("Os valores não podem ser colados porque", 0), 0u);
    EXPECT_NE(Mensagens()[0].find("\r\r     - Clique em uma única célula e cole\r"), std::string::npos);
    EXPECT_EQ(RedeAlterada, 0);
}

TEST_F(TestePlanilhas, ColagemGrandeEhCortadaNaBorda)
{
    Monta(0);
    std::string texto;
    for (int i = 0; i < 10000; ++i) texto += "<b>&\"" + std::to_string(i) + "\"\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\r\n";
    EXPECT_TRUE(ColaNaPlanilha({12, 2, 12, 2}, texto));
    EXPECT_EQ(PlanTrechoNo.Linhas(), 3);
    EXPECT_EQ(PlanTrechoNo.Colunas(), 13);
    // Names pasted into column 1 of the last two rows: R? and cut to six characters.
    EXPECT_TRUE(ColaNaPlanilha({1, 2, 1, 2}, texto));
    EXPECT_EQ(Bacias[LinhasTrechos[2]].IdBacia.str(), "<b>&\"0");
}

TEST_F(TestePlanilhas, ColagemComValoresRecusadosMostraUmaSoMensagem)
{
    Monta(0);
    std::vector<float> antes;
    for (int l = 1; l <= 3; ++l) antes.push_back(Bacias[LinhasTrechos[l]].CN);
    // CN (column 8): rows 1 and 3 refused, row 2 stored.
    EXPECT_TRUE(ColaNaPlanilha({8, 1, 8, 1}, "150\r\n50\r\n-3\r\n"));
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "Valores recusados: 2.\nO primeiro, na linha 1, coluna \"CN\":\n\n"
                              "O CN não pode ser negativo e nem maior do que 99.");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Exclamacao);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[1]].CN, antes[0]);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[2]].CN, 50);
    EXPECT_FLOAT_EQ(Bacias[LinhasTrechos[3]].CN, antes[2]);
    EXPECT_EQ(Celula(8, 3), FormataCelula(antes[2], "0"));
    // A paste of valid values only shows nothing.
    EXPECT_TRUE(ColaNaPlanilha({8, 1, 8, 2}, "40"));
    EXPECT_EQ(Mensagens().size(), 1u);
}

TEST_F(TestePlanilhas, NomeDeBaciaEmBrancoEhRecusado)
{
    Monta(0);
    std::vector<std::string> nomes;
    for (int l = 1; l <= 3; ++l) nomes.push_back(Bacias[LinhasTrechos[l]].IdBacia.str());
    // Delete over the name column: every name kept, one message.
    ApagaBloco({1, 1, 1, 3});
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(Bacias[LinhasTrechos[l]].IdBacia.str(), nomes[static_cast<std::size_t>(l - 1)]);
        EXPECT_EQ(Celula(1, l), SemBrancos(nomes[static_cast<std::size_t>(l - 1)]));
    }
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "Valores recusados: 3.\nO primeiro, na linha 1, coluna \"Nome da bacia\":\n\n"
                              "O nome da bacia não pode ficar em branco.\nNão será alterada!");
    // Typed blanks: the same refusal, shown at once.
    EXPECT_TRUE(ConfirmaTextoDaCelula(1, 2, "   "));
    ASSERT_EQ(Mensagens().size(), 2u);
    EXPECT_EQ(Mensagens()[1], "O nome da bacia não pode ficar em branco.\nNão será alterada!");
    EXPECT_EQ(Bacias[LinhasTrechos[2]].IdBacia.str(), nomes[1]);
}

TEST_F(TestePlanilhas, DeleteLimpaNomesEMantemNumeros)
{
    Monta(2);
    const int linha = LinhaDoTrecho(1);
    EXPECT_EQ(TextoDoBloco({5, linha, 7, linha}), "CH1\t\t2.000\r\n");
    ApagaBloco({5, linha, 7, linha});
    EXPECT_EQ(Bacias[1].TabPrecip, "        ");
    EXPECT_FLOAT_EQ(Bacias[1].DuracaoChuva, 2);
    EXPECT_EQ(Celula(7, linha), "2.000");
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(TestePlanilhas, ListasDeOpcoesPorColuna)
{
    Monta(4);
    const auto tipos = ListaDaCelula(2, 1);
    ASSERT_TRUE(tipos);
    EXPECT_EQ(tipos->Titulo, "Tipo do nó");
    EXPECT_EQ(tipos->Itens, (std::vector<std::string>{"Passagem", "Res In Line", "Res Off Line"}));
    EXPECT_EQ(tipos->AlturaTwips, 675);
    const auto cotaVol = ListaDaCelula(7, 1);
    ASSERT_TRUE(cotaVol);
    EXPECT_EQ(cotaVol->Titulo, "Cota x Volume");
    EXPECT_TRUE(cotaVol->Itens.empty());  // no database
    EXPECT_EQ(ListaDaCelula(8, 1)->Titulo, "Cota x Descarga");
    EXPECT_FALSE(ListaDaCelula(3, 1));
    EXPECT_FALSE(ListaDaCelula(2, 0));
    Monta(0);
    EXPECT_FALSE(ListaDaCelula(5, 1));
    // A pick over rows 1 to 3 of the kind column: every row validated.
    Monta(4);
    GravaOpcaoDaLista(" Res In Line ", 2, {2, 1, 2, 6});
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Nos[i].TipoDoNo, NoReservatorioInLine);
    EXPECT_EQ(RedeAlterada, -1);
}

TEST(ListasOpcoes, PosicaoDaListaNoPainel)
{
    struct Caso { int x, y, alturaLista, alturaPainel, esquerda, topo; };
    const Caso casos[] = {
        {6000, 1000, 675, 6000, 6000 - 240 - 3525, 1800},           // below and to the left of the point
        {6000, 5000, 675, 6000, 6000 - 240 - 3525, 5800 - 1005 + 450},  // would pass the panel's bottom
        {6000, 4195, 675, 6000, 2235, 4995},                       // just fits
        {1000, 1000, 450, 6000, 0, 1800},                          // never left of the panel
    };
    for (const Caso& c : casos) {
        const PosicaoListaOpcoes p = PosicionaListaOpcoes(c.x, c.y, c.alturaLista, c.alturaPainel);
        EXPECT_EQ(p.Esquerda, c.esquerda) << c.x << "," << c.y;
        EXPECT_EQ(p.Topo, c.topo) << c.x << "," << c.y;
    }
}

TEST(ListasOpcoes, TeclasQueAbremALista)
{
    struct Caso { int tecla; int shift; bool abre; };
    const Caso casos[] = {{'A', 0, true}, {'1', 0, true}, {13, 0, true}, {32, 0, true}, {8, 0, true}, {'A', 1, true},
                          {'C', 2, false}, {'V', 2, false}, {45, 1, false}, {37, 0, false}, {45, 0, false},
                          {46, 0, false}, {16, 1, false}};
    for (const Caso& c : casos) EXPECT_EQ(TeclaAbreLista(c.tecla, c.shift), c.abre) << c.tecla << "/" << c.shift;
}

TEST_F(TestePlanilhas, LocalizaEProximaNaPlanilha)
{
    MostraVista(VistaJanela::Planilha);
    PlanTrechoNo.Redimensiona(3, 3);
    ComandoPlanta = "BC";
    const char* textos[3][3] = {{"a", "b", "c"}, {"d", "r1x", "f"}, {"g", "h", "1"}};
    for (int l = 1; l <= 3; ++l)
        for (int c = 1; c <= 3; ++c) PlanTrechoNo.Celula(c, l).Texto = textos[l - 1][c - 1];
    EXPECT_TRUE(LocalizaNaPlanilha("1"));
    EXPECT_EQ(visao.ativa, (std::pair<int, int>{2, 2}));
    EXPECT_TRUE(janela.menus["mnopLocprox"]);
    EXPECT_TRUE(LocalizaProximaNaPlanilha());
    EXPECT_EQ(visao.ativa, (std::pair<int, int>{3, 3}));
    EXPECT_TRUE(LocalizaProximaNaPlanilha());  // round the sheet
    EXPECT_EQ(visao.ativa, (std::pair<int, int>{2, 2}));
    EXPECT_FALSE(LocalizaNaPlanilha(" 1"));
    EXPECT_EQ(Mensagens().back(), "Não encontrado.");
    EXPECT_FALSE(janela.menus["mnopLocprox"]);
    // Only the start cell matches: tested last, found again.
    LocalizaNaPlanilha("R1X");
    EXPECT_TRUE(LocalizaProximaNaPlanilha());
    EXPECT_EQ(visao.ativa, (std::pair<int, int>{2, 2}));
    // A start outside the sheet, or a sheet without rows, ends.
    LinhaLocalizada = 0;
    ColunaLocalizada = 0;
    TextoLocalizado = "Z";
    EXPECT_FALSE(LocalizaProximaNaPlanilha());
    EXPECT_EQ(Mensagens().back(), "Não encontrado");
    PlanTrechoNo.Redimensiona(3, 0);
    EXPECT_FALSE(LocalizaProximaNaPlanilha());
    // The find goes on only in the sheets it was made in.
    LocalizaNaPlanilha("R1X");
    MostraVista(VistaJanela::Planta);
    EXPECT_FALSE(janela.menus["mnopLocprox"]);
}

TEST(ExportacaoPlanilha, NomesDoArquivo)
{
    struct Caso { const char* escolhido; FormatoExportacao formato; const char* arquivo; };
    const Caso casos[] = {
        {"/t/dados.XLS", FormatoExportacao::Excel, "/t/dados.xlsx"},
        {"/t/dados.XLS", FormatoExportacao::Html, "/t/dados.html"},
        {"/t/a.html.xls", FormatoExportacao::Excel, "/t/a.xlsx"},
        {"/t/semext", FormatoExportacao::Html, "/t/semext.html"},
        {"/t/b.xlsx", FormatoExportacao::Excel, "/t/b.xlsx"},
        {"/pasta.xls/c", FormatoExportacao::Excel, "/pasta.xls/c.xlsx"},
        // Letters whose upper case has another length are cut as letters.
        {"/t/aſ.xls", FormatoExportacao::Excel, "/t/aſ.xlsx"},
        {"/t/ﬁm.xls", FormatoExportacao::Excel, "/t/ﬁm.xlsx"},
        {"/t/ﬁm.HTML.xls", FormatoExportacao::Html, "/t/ﬁm.html"},
        {"/t/São.Xls", FormatoExportacao::Excel, "/t/São.xlsx"},
    };
    for (const Caso& c : casos) EXPECT_EQ(NomeArquivoExportacao(c.escolhido, c.formato), c.arquivo) << c.escolhido;
    EXPECT_EQ(NomeDaAbaExcel("Bacias: características"), "Bacias_ características");
    EXPECT_EQ(NomeDaAbaExcel("Nós: reservatórios"), "Nós_ reservatórios");
    EXPECT_EQ(NomeDaAbaExcel("'[]'"), "__");
    EXPECT_EQ(NomeDaAbaExcel(""), "Planilha");
    EXPECT_EQ(QString::fromStdString(NomeDaAbaExcel(std::string(40, 'x'))).size(), 31);
}

TEST(ExportacaoPlanilha, HtmlEscapaCadaCelula)
{
    TipoPlanilha g;
    g.Redimensiona(2, 1);
    EscreveCelula(g, 1, 0, "Área\n(km²)");
    g.Celula(1, 1).Texto = "<script>&\"'";
    const std::string h = HtmlDaPlanilha(g, "a<b");
    EXPECT_NE(h.find("<th>Área<br>(km²)</th>"), std::string::npos);
    EXPECT_NE(h.find("&lt;script&gt;&amp;&quot;&#39;"), std::string::npos);
    EXPECT_EQ(h.find("<script>"), std::string::npos);
    EXPECT_NE(h.find("<title>a&lt;b</title>"), std::string::npos);
}

namespace {

// A paste under the real C-library locales the program runs in, with the
// symbols it takes from them at start-up ("," decimal and "." grouping
// under pt_BR; "." and "," under C).
class ColagemNosLocales : public TestePlanilhas, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        TestePlanilhas::SetUp();
        locale_ = std::make_unique<LocaleDoProcesso>(GetParam());
        ASSERT_TRUE(locale_->Definido());
        SeparadorDecimal = Brasil() ? "," : ".";
        SeparadorMilhar = Brasil() ? "." : ",";
    }
    void TearDown() override
    {
        SeparadorMilhar = ",";
        locale_.reset();
        TestePlanilhas::TearDown();
    }
    bool Brasil() const { return std::string(GetParam()) != "C"; }

    std::unique_ptr<LocaleDoProcesso> locale_;
};

// A field of the reach R1 or of the node of row 1, in the sheet's unit.
double AreaR1() { return Bacias[1].AreaCalculo / 1e6; }
double ComprimentoR1() { return Bacias[1].ComprimentoCalculo / 1e3; }
double DuracaoR1() { return Bacias[1].DuracaoChuva; }
double CotaLinha1() { return Nos[NoDaLinha(1)].CotaTerreno; }
double NorteLinha1() { return Nos[NoDaLinha(1)].CoordN / 100.0; }
double NivelLinha1() { return Nos[NoDaLinha(1)].NivelInicialInLine; }

} // namespace

// A number pasted in the locale's grouped form is read as the locale reads
// it ("5.000" is five thousand under pt_BR), never as a decimal; a grouping
// gone wrong or ambiguous is refused and told in the paste's one box; any
// other text is read as a typed one. The same texts typed stay as the
// strict parser reads them. Every numeric column reads pasted numbers so.
TEST_P(ColagemNosLocales, NumeroAgrupadoLidoComoOLocaleLe)
{
    const std::optional<double> recusado;
    struct Caso {
        int aba;
        int coluna;
        const char* colado;
        double (*campo)();
        std::optional<double> brasil;  // what the field holds afterwards, by locale
        std::optional<double> c;
    };
    const Caso casos[] = {
        {0, 4, "5.000", AreaR1, 5000, 5},
        {0, 4, "5,000", AreaR1, 5, 5000},
        {0, 4, "5.000,5", AreaR1, 5000.5, recusado},
        {0, 4, "5,000.5", AreaR1, recusado, 5000.5},
        {0, 4, "1.234.567", AreaR1, 1234567, recusado},
        {0, 4, " 2,5 ", AreaR1, 2.5, 2.5},
        {0, 4, "2.5", AreaR1, 2.5, 2.5},
        {0, 4, "1.234.5", AreaR1, recusado, recusado},
        {0, 4, "5.000e3", AreaR1, recusado, 5000},
        {1, 4, "1.234", ComprimentoR1, 1234, 1.234},
        {2, 7, "1.000", DuracaoR1, 1000, 1},
        {3, 4, "8.848", CotaLinha1, 8848, 8.848},
        {3, 2, "1.234,5", NorteLinha1, 1234.5, recusado},
        {4, 3, "1.000", NivelLinha1, 1000, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.aba) + "/" + std::to_string(c.coluna) + " \"" + c.colado + "\"");
        CriaRedePlanilhas();
        dialogos.roteiro.Limpa();
        Monta(c.aba);
        const int linha = c.aba < 3 ? LinhaDoTrecho(1) : 1;
        const double antes = c.campo();
        ASSERT_TRUE(ColaNaPlanilha({c.coluna, linha, c.coluna, linha}, c.colado));
        const std::optional<double> esperado = Brasil() ? c.brasil : c.c;
        if (esperado) {
            EXPECT_NEAR(c.campo(), *esperado, std::fabs(*esperado) * 1e-6);
            EXPECT_TRUE(Mensagens().empty());
            continue;
        }
        EXPECT_EQ(c.campo(), antes);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].rfind("Valores recusados: 1.", 0), 0u) << Mensagens()[0];
        EXPECT_NE(Mensagens()[0].find("\"" + SemBrancos(c.colado) + "\" não é um número"), std::string::npos)
            << Mensagens()[0];
    }
    // Typed, the same texts are read as before: "5.000" is five, and a
    // grouped number with a decimal part is no number.
    for (const char* digitado : {"5.000", "5,000"}) {
        CriaRedePlanilhas();
        Monta(0);
        EXPECT_TRUE(ConfirmaTextoDaCelula(4, LinhaDoTrecho(1), digitado));
        EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 5000000) << digitado;
    }
    dialogos.roteiro.Limpa();
    ConfirmaTextoDaCelula(4, LinhaDoTrecho(1), Brasil() ? "5.000,5" : "5,000.5");
    EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 5000000);
    EXPECT_EQ(Mensagens().size(), 1u);
}

// The fault as it was found: "5.000" pasted into R1's area under pt_BR is
// 5.000 km², its area estimate follows, and the cell shows the value stored.
TEST_P(ColagemNosLocales, AreaColadaComMilharesRefazOTcDeArea)
{
    Monta(0);
    const int linha = LinhaDoTrecho(1);
    ASSERT_TRUE(ColaNaPlanilha({4, linha, 4, linha}, Brasil() ? "5.000\r\n" : "5,000\r\n"));
    EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 5e9f);
    EXPECT_EQ(Celula(4, linha), Brasil() ? "5000,000" : "5000.000");
    EXPECT_EQ(Celula(10, linha), Brasil() ? "35,355" : "35.355");
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(RedeAlterada, -1);
}

INSTANTIATE_TEST_SUITE_P(Locales, ColagemNosLocales, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param) == "C" ? std::string("C") : std::string("ptBR");
                         });

// A paste crossing a check-box column: "1" ticks the box and "0" unticks it,
// as Ctrl+C writes them, each through the box's own path (the X cell follows
// the damping box before X is pasted); anything else is refused and counted
// in the paste's one box; an empty cell keeps the box as a number cell
// keeps its number. Delete leaves boxes as they are.
TEST_F(TestePlanilhas, ColagemNaColunaDeCaixas)
{
    Monta(1);
    const int l1 = LinhaDoTrecho(1);  // damped, X 0.25
    const int l2 = LinhaDoTrecho(2);  // not damped
    ASSERT_EQ(Bacias[2].Amortece, 0);
    const std::string copiado = TextoDoBloco({10, l1, 11, l1});
    EXPECT_EQ(copiado, "1\t0.25\r\n");
    ASSERT_TRUE(ColaNaPlanilha({10, l2, 10, l2}, copiado));
    EXPECT_EQ(Bacias[2].Amortece, 1);
    EXPECT_FLOAT_EQ(Bacias[2].XMuskingum, 0.25f);
    EXPECT_FALSE(PlanTrechoNo.Celula(11, l2).Travada);
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(RedeAlterada, -1);
    // "0" over the ticked box: unticked, X back to 0 and locked.
    ASSERT_TRUE(ColaNaPlanilha({10, l1, 10, l1}, "0"));
    EXPECT_EQ(Bacias[1].Amortece, 0);
    EXPECT_FLOAT_EQ(Bacias[1].XMuskingum, 0);
    EXPECT_TRUE(PlanTrechoNo.Celula(11, l1).Travada);
    EXPECT_EQ(Celula(10, l1), "0");
    // Texts no box takes: refused, counted, the boxes as they were; an empty cell kept.
    std::vector<int16_t> antes;
    for (int l = 1; l <= 3; ++l) antes.push_back(Bacias[LinhasTrechos[l]].Amortece);
    ASSERT_TRUE(ColaNaPlanilha({10, 1, 10, 1}, "2\r\n\r\nsim\r\n"));
    for (int l = 1; l <= 3; ++l) {
        EXPECT_EQ(Bacias[LinhasTrechos[l]].Amortece, antes[static_cast<std::size_t>(l - 1)]) << l;
        EXPECT_EQ(Celula(10, l), antes[static_cast<std::size_t>(l - 1)] != 0 ? "1" : "0") << l;
    }
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "Valores recusados: 2.\nO primeiro, na linha 1, coluna \"Amortece?\":\n\n\"2\" não "
                              "marca nem desmarca a caixa: cole 1 para marcá-la ou 0 para desmarcá-la.");
    // Delete over the boxes: kept, without a word.
    dialogos.roteiro.Limpa();
    ApagaBloco({10, 1, 10, 3});
    EXPECT_EQ(Bacias[2].Amortece, 1);
    EXPECT_TRUE(Mensagens().empty());
    // The rainfall sheet's box: "1" pasted makes the basin's rain an IDF storm.
    Monta(2);
    const int lp = LinhaDoTrecho(1);
    ASSERT_EQ(Bacias[1].FonteChuva, 0);
    ASSERT_TRUE(ColaNaPlanilha({4, lp, 4, lp}, "1"));
    EXPECT_EQ(Bacias[1].FonteChuva, 1);
    EXPECT_EQ(Celula(4, lp), "1");
}
