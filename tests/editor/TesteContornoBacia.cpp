// Basin outlines: vertices, edges, the close on the first vertex, the area
// stored in the chosen basin, ids, the vertex hit test.

#include "FixtureEditor.h"

#include "editor/ContornoBacia.h"
#include "editor/MarcasTrechos.h"
#include "tests/support/LocaleDoProcesso.h"

namespace {

// Each test starts from the fixture's empty network and chooses R1 as the basin before drawing.
class ContornoBacia : public EditorTeste {
protected:
    // A reach R1 whose label lies at (1500, 1000), chosen in the basins layer.
    void EscolheBacia()
    {
        DesenhaRio({{1000, 1000}, {2000, 1000}});
        ModoTrabalho = ModoBacias;
        Clique(Esquerdo, Ctrl, 1500, 1000);
        // A failed ASSERT here only leaves this helper, and the calling test goes on.
        ASSERT_EQ(BaciaDaArea, 1);
    }
    // World metres to picture twips at zoom 1 (8 cm per twip, y down from 400 m).
    static float X(double e_m) { return static_cast<float>(e_m * 100 / 8); }
    // Northing is flipped from the 400 m top and scaled at 12.5 twips per metre. For example
    // Y(100) = (400 - 100) * 100 / 8 = 3750 and X(100) = 1250.
    static float Y(double n_m) { return static_cast<float>((400 - n_m) * 100 / 8); }
    // A right click starts the outline and each left click adds a vertex. The outline is left
    // open.
    void Contorno(const std::vector<std::pair<double, double>>& pontos)
    {
        for (std::size_t i = 0; i < pontos.size(); ++i)
            Clique(i == 0 ? Direito : Esquerdo, SemTecla, X(pontos[i].first), Y(pontos[i].second));
    }
};

// The same 100 m square is drawn once in each direction, and both must give +10000 m².
TEST_F(ContornoBacia, AreaDoQuadradoEmQualquerSentido)
{
    const std::vector<std::vector<std::pair<double, double>>> contornos = {
        {{0, 0}, {100, 0}, {100, 100}, {0, 100}},
        {{0, 0}, {0, 100}, {100, 100}, {100, 0}},
    };
    for (const auto& pontos : contornos) {
        SetUp();
        EscolheBacia();
        Contorno(pontos);
        // Resting the pointer on the first vertex gives the distance panel a figure. Closing the
        // outline must then clear it back to "Dist: ".
        Move(X(pontos[0].first), Y(pontos[0].second));
        ASSERT_NE(janela.paineis[8], "Dist: ");
        Clique(Esquerdo, SemTecla, X(pontos[0].first), Y(pontos[0].second));
        EXPECT_EQ(AreaAberta, 0);
        EXPECT_EQ(janela.paineis[8], "Dist: ") << "no line is left to measure";
        EXPECT_FLOAT_EQ(Bacias[1].AreaPoligono, 10000);
        EXPECT_FLOAT_EQ(Bacias[1].AreaCalculo, 10000);
        EXPECT_EQ(Bacias[1].PoligonoBacia, 1);
        EXPECT_EQ(janela.paineis[4], " 10000");
        EXPECT_EQ(BaciaDaArea, 0);
        EXPECT_EQ(NumTrechosMarcados, 0);
        // The closing click does not repeat the first vertex, and the fourth edge is the closing
        // one.
        EXPECT_EQ(PoligonosArea[1].NumNosRio, 4) << "cada vértice uma vez";
        EXPECT_EQ(NumArestasArea, 4);
        EXPECT_FALSE(EdicaoBloqueada);
    }
}

TEST_F(ContornoBacia, AreaLongeDaOrigemETriangulo)
{
    EscolheBacia();
    // Origins this large must not disturb the result: the area is checked for exact equality.
    AreaTrabalho.OrigemE = 50000000;
    AreaTrabalho.OrigemN = 750000000;
    Contorno({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    double area = 0;
    ASSERT_TRUE(CalculaAreaDoPoligono(area));
    EXPECT_EQ(area, 10000.0);
    Clique(Direito, SemTecla, 10, 10);  // the right button closes
    EXPECT_EQ(AreaAberta, 0);

    Clique(Esquerdo, Ctrl, 1500, 1000);
    Contorno({{0, 0}, {300, 0}, {0, 200}});
    Clique(Direito, SemTecla, 10, 10);
    // The triangle's legs are 300 m and 200 m, so its area is 300 * 200 / 2 = 30000 m².
    EXPECT_FLOAT_EQ(Bacias[1].AreaPoligono, 30000);
    EXPECT_EQ(TextoArea(12345.678), " 12345.678");
}

// The status bar's area: "." and at most 15 significant digits, no grouping,
// also where the C library writes ",".
TEST(TextoDaArea, PontoEQuinzeAlgarismosEmQualquerLocale)
{
    // A value that is not negative gets a leading space, and a minus sign takes that place
    // otherwise. 1234567890123456 has 16 digits, so it is written in exponent form rounded to 15
    // digits.
    struct Caso { double area; const char* texto; };
    const Caso casos[] = {{586666.19990015, " 586666.19990015"}, {1.0 / 3.0, " 0.333333333333333"},
                          {10000, " 10000"}, {1234567890123456.0, " 1.23456789012346e+15"}, {0, " 0"},
                          {-2.5, "-2.5"}};
    // In pt_BR.UTF-8 the C library writes a decimal ",", yet the text must still use ".".
    for (const char* locale : {"C", "pt_BR.UTF-8"}) {
        LocaleDoProcesso l(locale);
        ASSERT_TRUE(l.Definido());
        for (const Caso& c : casos) EXPECT_EQ(TextoArea(c.area), c.texto) << locale << " " << c.area;
    }
}

// Neither one vertex nor two can be closed, whether by clicking the first vertex or by the right
// button. With a third vertex the click on the first one closes the outline with 3 edges.
TEST_F(ContornoBacia, FechoRecusadoComUmOuDoisVertices)
{
    EscolheBacia();
    Contorno({{0, 0}});
    Clique(Esquerdo, SemTecla, X(0), Y(0));
    EXPECT_EQ(AreaAberta, -1);
    Clique(Direito, SemTecla, 10, 10);
    EXPECT_EQ(AreaAberta, -1) << "o botão direito não fecha um só vértice";
    Clique(Esquerdo, SemTecla, X(100), Y(0));
    Clique(Esquerdo, SemTecla, X(0), Y(0));
    EXPECT_EQ(AreaAberta, -1);
    EXPECT_EQ(NumArestasArea, 1);
    Clique(Esquerdo, SemTecla, X(100), Y(100));
    Clique(Esquerdo, SemTecla, X(0), Y(0));
    EXPECT_EQ(AreaAberta, 0);
    EXPECT_EQ(NumArestasArea, 3);
}

// Vertex and edge ids run on across polygons: the second outline starts at N4 and R4. Choosing the
// basin again switches off its old outline and zeros its area.
TEST_F(ContornoBacia, IdsSeguemEntrePoligonos)
{
    EscolheBacia();
    Contorno({{0, 0}, {100, 0}, {100, 100}});
    Clique(Direito, SemTecla, 10, 10);
    EXPECT_EQ(Id(PoligonosArea[1].NomeRio), "1");
    EXPECT_EQ(Id(VerticesArea[3].IdNo), "N3");
    EXPECT_EQ(Id(ArestasArea[3].IdBacia), "R3");
    Clique(Esquerdo, Ctrl, 1500, 1000);
    EXPECT_EQ(PoligonosArea[1].RioAtivo, 0) << "escolher de novo desliga o contorno antigo";
    EXPECT_EQ(Bacias[1].AreaPoligono, 0);
    Contorno({{200, 0}, {300, 0}, {300, 100}});
    EXPECT_EQ(Id(PoligonosArea[2].NomeRio), "2");
    EXPECT_EQ(Id(VerticesArea[4].IdNo), "N4");
    EXPECT_EQ(Id(ArestasArea[4].IdBacia), "R4");
}

TEST_F(ContornoBacia, AcertoDoVerticeSoNoContornoAberto)
{
    EscolheBacia();
    Contorno({{0, 0}, {100, 0}});
    VerticesArea[1].XPlanta = 1000;
    VerticesArea[1].YPlanta = 2000;
    // At zoom 1 a vertex is hit up to 59 twips away and missed at 60. At zoom 2 its position
    // doubles (1000 becomes 2000) while the reach stays 59.
    EXPECT_EQ(ProcuraVerticeArea(1059, 2000), 1);
    EXPECT_EQ(ProcuraVerticeArea(1060, 2000), 0);
    FatorZoom = 2;
    EXPECT_EQ(ProcuraVerticeArea(2059, 4000), 1);
    EXPECT_EQ(ProcuraVerticeArea(2060, 4000), 0);
    FatorZoom = 1;
    // Once PoligonoAtual names another polygon, even the exact vertex position is not found.
    PoligonoAtual = 2;
    EXPECT_EQ(ProcuraVerticeArea(1000, 2000), 0);
}

TEST_F(ContornoBacia, ContornoSemBaciaEscolhidaNaoFicaMeioFechado)
{
    EscolheBacia();
    Contorno({{0, 0}, {100, 0}, {100, 100}});
    // Without a chosen basin, the right-click close is refused with a message. The outline stays
    // open with its 3 vertices and 2 edges.
    DesmarcaTrechos();  // forgets the chosen basin while the outline is open
    dialogos.roteiro.Responde(Resposta::Ok);
    Clique(Direito, SemTecla, 10, 10);
    EXPECT_EQ(NumArestasArea, 2);
    EXPECT_EQ(AreaAberta, -1);
    EXPECT_EQ(UltimoVerticeArea, 3);
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Textos()[0], "Não há trecho de rio marcado.");
}

TEST_F(ContornoBacia, AreaQueFalhaNaoMudaABacia)
{
    EscolheBacia();
    Contorno({{0, 0}, {100, 0}, {100, 100}});
    // The stray index 77 in the vertex list makes the area computation fail, so the close is
    // refused and the basin keeps no area or polygon.
    PoligonosArea[1].IndicesNosRio.insert(PoligonosArea[1].IndicesNosRio.begin() + 1, int16_t{77});
    dialogos.roteiro.Responde(Resposta::Ok);
    Clique(Esquerdo, SemTecla, X(0), Y(0));
    EXPECT_EQ(Bacias[1].AreaPoligono, 0);
    EXPECT_EQ(Bacias[1].PoligonoBacia, 0);
    EXPECT_EQ(NumArestasArea, 2);
    EXPECT_EQ(AreaAberta, -1);
    ASSERT_FALSE(dialogos.roteiro.Textos().empty());
    EXPECT_NE(dialogos.roteiro.Textos().back().find("Erro calculando área."), std::string::npos);
}

// An outline given up before it closes (the close request) leaves the
// outline tables, the changed flag and the results as they were before its
// first vertex, with one closed outline in them already or none, and the
// first outline of all included, which takes the first polygon's place.
TEST_F(ContornoBacia, ContornoDesistidoDeixaAsTabelasComoAntes)
{
    for (const bool comOutro : {false, true}) {
        SCOPED_TRACE(comOutro ? "com um contorno fechado antes" : "primeiro contorno");
        SetUp();
        EscolheBacia();
        if (comOutro) {
            Contorno({{0, 0}, {100, 0}, {100, 100}});
            Clique(Esquerdo, SemTecla, X(0), Y(0));
            ASSERT_EQ(AreaAberta, 0);
            Clique(Esquerdo, Ctrl, 1500, 1000);
            ASSERT_EQ(BaciaDaArea, 1);
        }
        // These counts and the copies of the polygons are taken before the outline that will be
        // given up.
        const int16_t vertices = NumVerticesArea, arestas = NumArestasArea, poligonos = NumPoligonosArea;
        std::vector<TipoRio> antes;
        for (int i = 1; i <= NumPoligonosArea; ++i) antes.push_back(PoligonosArea[i]);
        const int16_t poligonoAtual = PoligonoAtual;
        RedeAlterada = 0;
        // These flags are set to nonzero so the test can see that giving up the outline does not
        // reset them.
        ResultadosCarregados = -1;
        ExistemObservacoes = -1;
        Contorno({{200, 200}, {300, 200}, {300, 300}});
        ASSERT_NE(AreaAberta, 0);
        ASSERT_EQ(NumArestasArea, arestas + 2);
        Move(X(250), Y(250));
        ASSERT_NE(janela.paineis[8], "Dist: ");
        EncerraComandoDoEditor();
        EXPECT_EQ(AreaAberta, 0);
        EXPECT_EQ(janela.paineis[8], "Dist: ");
        EXPECT_FALSE(EdicaoBloqueada);
        EXPECT_EQ(NumVerticesArea, vertices);
        EXPECT_EQ(NumArestasArea, arestas);
        ASSERT_EQ(NumPoligonosArea, poligonos);
        for (int i = 1; i <= NumPoligonosArea; ++i) EXPECT_EQ(PoligonosArea[i], antes[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(PoligonoAtual, poligonoAtual);
        EXPECT_EQ(RedeAlterada, 0);
        EXPECT_EQ(ResultadosCarregados, -1);
        EXPECT_EQ(ExistemObservacoes, -1);
        EXPECT_TRUE(ItensSobreposicao().empty());
        // The basin stays chosen: a new outline starts at the next right click.
        Contorno({{200, 200}, {300, 200}, {300, 300}});
        Clique(Esquerdo, SemTecla, X(200), Y(200));
        EXPECT_EQ(AreaAberta, 0);
        // The triangle's legs are each 100 m, so its area is 100 * 100 / 2 = 5000 m².
        EXPECT_FLOAT_EQ(Bacias[1].AreaPoligono, 5000);
    }
}

} // namespace
