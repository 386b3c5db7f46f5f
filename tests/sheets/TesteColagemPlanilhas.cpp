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

#include <QString>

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
