// The plan's DXF export on small networks: sizes at the export scale, the
// header's extents, the reach texts and their sides, node symbols and labels,
// basin outlines, and a failed export that leaves the old file alone.

#include "tests/dxf/PlantaExportada.h"

#include "dxf/RotulosNosDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

namespace {

// A ten-digit π rather than the exact one; the expected node-label positions below are built from
// it and compared at 1e-9.
constexpr double kPi = 3.141592654;

// Resets the exported plan's globals before and after each test, so scale, options or separator
// set by one test never reach the next; dialogos holds the scripted dialogs whose beep count the
// file tests read.
class PlantaDXF : public ::testing::Test {
protected:
    void SetUp() override { ZeraPlantaExportada(); }
    void TearDown() override { ZeraPlantaExportada(); }
    DialogosRoteiroInstalado dialogos;
};

// Collects group 1, the string of each entity, keeping the entities' order so a test can compare a
// whole sequence of texts at once.
std::vector<std::string> Textos(const std::vector<EntidadeLida>& es)
{
    std::vector<std::string> t;
    for (const EntidadeLida& e : es) t.push_back(e.Valor("1"));
    return t;
}

// The first TEXT of a layer.
EntidadeLida TextoDoLayer(const std::vector<EntidadeLida>& es, const std::string& layer)
{
    const auto t = Filtra(es, "TEXT", layer);
    // EXPECT rather than ASSERT because the helper returns a value: a missing layer fails the test
    // but hands back an empty entity so the caller's checks still run.
    EXPECT_FALSE(t.empty()) << layer;
    return t.empty() ? EntidadeLida{} : t.front();
}

// ---- sizes at the export scale --------------------------------------------

TEST_F(PlantaDXF, SimbolosETextosSeguemAEscala)
{
    // Scales 1 and 1000000 push k to 0.001 and 1000, checking that every size grows linearly with
    // the scale.
    for (const int32_t escala : {1000, 2000, 1, 1000000}) {
        SCOPED_TRACE(escala);
        // Reset inside the loop because the fixture only resets between tests, and each scale
        // needs a fresh network.
        ZeraPlantaExportada();
        EscalaExportaDXF = escala;
        const double k = escala / 1000.0;
        // Two nodes 40 apart on the same northing and one reach from node 1 to node 2, so every
        // expected position lies on y = 200.
        MontaRedeExportada({{100, 200}, {140, 200}}, {{1, 2}});
        const auto es = EntidadesLidas(PlantaEscrita());

        // Node circles of radius 2k at the nodes' own coordinates.
        const auto circulos = Filtra(es, "CIRCLE", "NoPas");
        ASSERT_EQ(circulos.size(), 2u);
        // Group 40 is the radius, groups 10 and 20 the centre; at k = 1 the radius is 2.
        EXPECT_DOUBLE_EQ(circulos[0].Real("40"), 2 * k);
        EXPECT_DOUBLE_EQ(circulos[0].Real("10"), 100);
        EXPECT_DOUBLE_EQ(circulos[1].Real("10"), 140);
        EXPECT_DOUBLE_EQ(circulos[1].Real("20"), 200);

        // The reach line stops 2k short of both centres.
        const auto linhas = Filtra(es, "LINE", "Rios");
        ASSERT_EQ(linhas.size(), 1u);
        // At k = 1 the line runs from 102 to 138, leaving each node's circle untouched.
        EXPECT_NEAR(linhas[0].Real("10"), 100 + 2 * k, 1e-9);
        EXPECT_NEAR(linhas[0].Real("11"), 140 - 2 * k, 1e-9);
        EXPECT_NEAR(linhas[0].Real("20"), 200, 1e-9);
        // The colour is written right-aligned in six characters, so the padding is part of the
        // expected value.
        EXPECT_EQ(linhas[0].Valor("62"), "     5");

        // The error from the approximate π/2 grows with the mark's size, so the tolerance scales
        // with k.
        const double tol = 1e-9 * std::max(1.0, k);  // the writer turns by an approximate π/2
        // The direction mark: tip 1.1k downstream of the midpoint, base 1.1k
        // behind it and 0.91k either side: 2.2k long and 1.82k wide.
        const auto vertices = Filtra(es, "VERTEX", "Rios");
        ASSERT_EQ(vertices.size(), 3u);
        // The midpoint is 120; at k = 1000 the tip is at 1220 and the base at -980, with the base
        // corners 910 above and below.
        EXPECT_NEAR(vertices[0].Real("10"), 120 + 1.1 * k, tol);
        EXPECT_NEAR(vertices[0].Real("20"), 200, tol);
        EXPECT_NEAR(vertices[1].Real("10"), 120 - 1.1 * k, tol);
        EXPECT_NEAR(vertices[1].Real("20"), 200 + 0.91 * k, tol);
        EXPECT_NEAR(vertices[2].Real("10"), 120 - 1.1 * k, tol);
        EXPECT_NEAR(vertices[2].Real("20"), 200 - 0.91 * k, tol);
        // Group 70 set to 1 marks the polyline as closed, so the triangle's third side comes from
        // the flag, not from a fourth vertex.
        EXPECT_EQ(Filtra(es, "POLYLINE", "Rios").at(0).Valor("70"), "  1");

        // Every text 1.5k high.
        const auto textos = Filtra(es, "TEXT");
        // Seven texts for the reach, whose start node is a passage node, plus one label per node.
        ASSERT_EQ(textos.size(), 7u + 2u);
        for (const EntidadeLida& t : textos) EXPECT_FLOAT_EQ(static_cast<float>(t.Real("40")), static_cast<float>(1.5 * k));

        // Node labels: one k outwards and one k below the rim point of the
        // label's direction, aligned away from the node.
        const auto rotulos = Filtra(Filtra(es, "TEXT", "NOME"), "TEXT");
        // QuadranteRotuloNo is filled by the export, one entry per node, indexed from 0.
        ASSERT_EQ(QuadranteRotuloNo.size(), 2u);
        for (int j = 1; j <= 2; ++j) {
            const EntidadeLida& r = rotulos[static_cast<std::size_t>(j)];  // [0] is the reach's name
            const int16_t q = QuadranteRotuloNo[static_cast<std::size_t>(j - 1)];
            ASSERT_GE(q, 1);
            ASSERT_LE(q, 4);
            // Quadrants 1 and 2 point right (45° and 315°), 3 and 4 left (135° and 225°); the text
            // is pushed one k further to that side and aligned away from the node.
            const double graus[] = {45, 315, 135, 225};
            // The angle goes through float before the trigonometry, as the expected positions need
            // to match to 1e-9.
            const double teta = static_cast<float>(graus[q - 1] * kPi / 180);
            const double lado = q <= 2 ? 1 : -1;
            // Node coordinates are kept in hundredths; at k = 1, q = 1 and a node at (100, 200)
            // the label sits at about (102.414, 200.414).
            EXPECT_NEAR(r.XTexto(), Nos[j].CoordE / 100.0 + 2 * k * std::cos(teta) + lado * k, 1e-9);
            EXPECT_NEAR(r.YTexto(), Nos[j].CoordN / 100.0 + 2 * k * std::sin(teta) - k, 1e-9);
            EXPECT_EQ(r.Valor("72"), q <= 2 ? "0" : "2");
            EXPECT_EQ(r.Valor("62"), "     2");
            // A node with no name of its own is labelled N followed by its index.
            EXPECT_EQ(r.Valor("1"), "N" + std::to_string(j));
        }
    }
}

// ---- header extents ------------------------------------------------------

TEST_F(PlantaDXF, CabecalhoSemRioFicaNosValoresIniciais)
{
    // Nodes but no reach: the extents must not come from the nodes alone.
    MontaRedeExportada({{10, 20}, {30, 40}}, {});
    ASSERT_EQ(NumRios, 0);
    // What an export of an earlier network left: each export starts its own.
    XminExportaDXF = YminExportaDXF = -5;
    XmaxExportaDXF = YmaxExportaDXF = 5;
    const std::string texto = PlantaEscrita();
    EXPECT_NE(texto.find("$EXTMIN\r\n 10\r\n10000000000000\r\n 20\r\n10000000000000\r\n"), std::string::npos);
    EXPECT_NE(texto.find("$EXTMAX\r\n 10\r\n-10000000000000\r\n 20\r\n-10000000000000\r\n"), std::string::npos);
}

TEST_F(PlantaDXF, CabecalhoVemDosNosDosRiosComOuSemARede)
{
    // Option 1 switches the network's entities on or off; the header's extents come from the
    // reaches' nodes either way.
    for (const int16_t rede : {1, 0}) {
        SCOPED_TRACE(rede);
        ZeraPlantaExportada();
        OpcoesExportaDXF[1] = rede;
        // Reaches 1→3 and 3→2 span (110.5, 120) to (990, 690.25); node 3 at (500, 300) lies inside
        // and changes nothing.
        MontaRedeExportada({{110.5, 120}, {990, 690.25}, {500, 300}}, {{1, 3}, {3, 2}});
        // An outline far outside: outlines do not count.
        VerticesArea.Redimensiona(20);
        NumVerticesArea = 1;
        // In hundredths, so the vertex is at -5000, far outside the extents, yet the outline still
        // gets its one line.
        VerticesArea[1].CoordE = -500000;
        PoligonosArea.Redimensiona(20);
        NumPoligonosArea = 1;
        PoligonosArea[1].IndicesNosRio = {1};
        PoligonosArea[1].NumNosRio = 1;
        PoligonosArea[1].RioAtivo = -1;
        const std::string texto = PlantaEscrita();
        EXPECT_NE(texto.find("$EXTMIN\r\n 10\r\n110.5\r\n 20\r\n120\r\n"), std::string::npos);
        EXPECT_NE(texto.find("$EXTMAX\r\n 10\r\n990\r\n 20\r\n690.25\r\n"), std::string::npos);
        const auto es = EntidadesLidas(texto);
        std::vector<std::string> comentarios;
        // The reader gives each 999 comment as an entity of type "999", so the comments are
        // collected in the order written.
        for (const EntidadeLida& e : Filtra(es, "999")) comentarios.push_back(e.Valor("999"));
        const std::vector<std::string> esperados = rede ? std::vector<std::string>{"Trechos", "N\xF3s"}
                                                        : std::vector<std::string>{};
        EXPECT_EQ(comentarios, esperados);
        EXPECT_EQ(Filtra(es, "LINE", "Rios").size(), rede ? 2u : 0u);
        EXPECT_EQ(Filtra(es, "LINE", "Bacia").size(), 1u);
    }
}

// With no nodes only the two section comments remain; then nodes at the 32-bit limits check that
// coordinates divide by 100 without overflow.
TEST_F(PlantaDXF, RedeVaziaENosNaBordaDoInteiroDe32Bits)
{
    MontaRedeExportada({}, {});
    auto es = EntidadesLidas(PlantaEscrita());
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0].Valor("999"), "Trechos");
    EXPECT_EQ(es[1].Valor("999"), "N\xF3s");

    MontaRedeExportada({{0, 0}, {0, 0}}, {{1, 2}});
    Nos[1].CoordE = INT32_MIN;
    Nos[1].CoordN = INT32_MIN;
    Nos[2].CoordE = INT32_MAX;
    Nos[2].CoordN = INT32_MIN;
    const std::string texto = PlantaEscrita();
    EXPECT_NE(texto.find("$EXTMIN\r\n 10\r\n-21474836.48\r\n 20\r\n-21474836.48\r\n"), std::string::npos);
    EXPECT_NE(texto.find("$EXTMAX\r\n 10\r\n21474836.47\r\n 20\r\n-21474836.48\r\n"), std::string::npos);
    es = EntidadesLidas(texto);
    const auto linha = Filtra(es, "LINE", "Rios").at(0);
    // The line starts 2 past -21474836.48 and ends 2 short of 21474836.47, at scale 1000.
    EXPECT_EQ(linha.Valor("10"), "-21474834.48");
    EXPECT_EQ(linha.Valor("11"), "21474834.47");
}

// ---- reach texts: angle, sides, offsets ----------------------------------

struct CasoLado {
    const char* nome;
    NoTeste a, c;
    const char* rotacao;
    // Group 72 is the horizontal alignment: 0 left, 1 centre, 2 right.
    const char* alinhaInicio;  // group 72 of rows 5 and 6
    const char* alinhaFim;     // rows 7 and 8
};

TEST_F(PlantaDXF, AnguloELadoDosTextosDoTrecho)
{
    // Texts stay readable: a reach pointing west or south is read backwards, keeping the angle but
    // swapping the start and end alignments; to the southeast -53.1301° becomes 306.8699 and is
    // kept, and a one-point reach takes -π/2 like north to south.
    const CasoLado casos[] = {
        {"oeste para leste", {0, 0}, {50, 0}, "0", "0", "2"},
        {"leste para oeste", {50, 0}, {0, 0}, "0", "2", "0"},
        {"sul para norte", {0, 0}, {0, 50}, "90", "0", "2"},
        {"norte para sul", {0, 50}, {0, 0}, "90", "2", "0"},
        {"mesmo ponto", {10, 10}, {10, 10}, "90", "2", "0"},
        {"para nordeste", {0, 0}, {30, 40}, "53.1301", "0", "2"},
        {"para sudeste", {0, 40}, {30, 0}, "306.8699", "0", "2"},
        {"para sudoeste, lido ao contrário", {30, 40}, {0, 0}, "53.1301", "2", "0"},
    };
    for (const CasoLado& c : casos) {
        SCOPED_TRACE(c.nome);
        ZeraPlantaExportada();
        // A reservoir start node gives the reach eight texts, so rows 5 to 8 are all present.
        MontaRedeExportada({c.a, {c.c.e, c.c.n, NoReservatorioInLine}}, {{1, 2}});
        Nos[1].TipoDoNo = NoReservatorioOffLine;
        const auto es = EntidadesLidas(PlantaEscrita());
        const auto textos = Filtra(es, "TEXT");
        ASSERT_EQ(textos.size(), 8u + 2u);
        // The first eight texts are the reach's; the last two are node labels.
        for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(textos[i].Valor("50"), c.rotacao) << i;
        for (const char* l : {"QMAXINI", "QSAIDA"}) EXPECT_EQ(TextoDoLayer(es, l).Valor("72"), c.alinhaInicio) << l;
        for (const char* l : {"QMAXFIM", "AACUM"}) EXPECT_EQ(TextoDoLayer(es, l).Valor("72"), c.alinhaFim) << l;
        // Name, area, length and slope are centred whatever the direction.
        for (const char* l : {"NOME", "AREABACIA", "COMPRIMENTO", "DECLIVIDADE"})
            EXPECT_EQ(TextoDoLayer(es, l).Valor("72"), "1") << l;
    }
}

TEST_F(PlantaDXF, TrechoEmUmSoPontoSeguePara0ComTextosNoMeio)
{
    MontaRedeExportada({{10, 10, NoReservatorioInLine}, {10, 10}}, {{1, 2}});
    const auto es = EntidadesLidas(PlantaEscrita());
    const auto linha = Filtra(es, "LINE", "Rios").at(0);
    // The line's ends are set back 2 along direction 0, so a zero-length reach is drawn from 12 to
    // 8 across its own node.
    EXPECT_DOUBLE_EQ(linha.Real("10"), 12);
    EXPECT_DOUBLE_EQ(linha.Real("11"), 8);
    EXPECT_DOUBLE_EQ(linha.Real("20"), 10);
    EXPECT_DOUBLE_EQ(linha.Real("21"), 10);
    // Along offset 0: only the offset across the (vertical) reading direction remains.
    const struct { const char* layer; double across; } casos[] = {
        {"QMAXINI", 0.5}, {"QSAIDA", -1.9}, {"QMAXFIM", 0.5}, {"AACUM", -1.9}};
    for (const auto& c : casos) {
        const EntidadeLida t = TextoDoLayer(es, c.layer);
        EXPECT_NEAR(t.XTexto(), 10 - c.across, 1e-6) << c.layer;
        EXPECT_NEAR(t.YTexto(), 10, 1e-6) << c.layer;
    }
}

TEST_F(PlantaDXF, TextosDasPontasRecuam4kDaMetadeDoComprimento)
{
    // x of rows 5 and 7 for a reach running east from x = 0 at the scale 1000:
    // 4 m inside each half; a reach shorter than 8 m turns the offsets over.
    const struct { double comprimento, x5, x7; } casos[] = {{50, 4, 46}, {6, 4, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comprimento);
        ZeraPlantaExportada();
        MontaRedeExportada({{0, 0}, {c.comprimento, 0}}, {{1, 2}});
        const auto es = EntidadesLidas(PlantaEscrita());
        EXPECT_NEAR(TextoDoLayer(es, "QMAXINI").XTexto(), c.x5, 1e-6);
        EXPECT_NEAR(TextoDoLayer(es, "QMAXINI").YTexto(), 0.5, 1e-6);
        EXPECT_NEAR(TextoDoLayer(es, "QMAXFIM").XTexto(), c.x7, 1e-6);
        EXPECT_NEAR(TextoDoLayer(es, "AACUM").YTexto(), -1.9, 1e-6);
        // The reach's name sits 3.6 above the line and the slope 5.1 below, both at the midpoint.
        EXPECT_NEAR(TextoDoLayer(es, "NOME").YTexto(), 3.6, 1e-6);
        EXPECT_NEAR(TextoDoLayer(es, "DECLIVIDADE").YTexto(), -5.1, 1e-6);
        EXPECT_NEAR(TextoDoLayer(es, "DECLIVIDADE").XTexto(), c.comprimento / 2, 1e-6);
    }
}

// ---- reach texts: values --------------------------------------------------

TEST_F(PlantaDXF, ValoresDosTextosPorTipoDoNoInicial)
{
    const struct { int16_t tipo; std::vector<std::string> textos; } casos[] = {
        {NoPassagem, {"R1", "1.250km2", "50.00m", "0.02000m/m", "1.500m3/s", "3.125m3/s", "2.500km2"}},
        {NoReservatorioInLine,
         {"R1", "1.250km2", "50.00m", "0.02000m/m", "2.250m3/s", "0.750m3/s", "3.125m3/s", "2.500km2"}},
        {NoReservatorioOffLine,
         {"R1", "1.250km2", "50.00m", "0.02000m/m", "2.250m3/s", "0.750m3/s", "3.125m3/s", "2.500km2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        ZeraPlantaExportada();
        MontaRedeExportada({{0, 0, c.tipo, 10}, {50, 0, NoPassagem, 9}}, {{1, 2}});
        TipoResultadoBacia& r = ResultadosBacias[1];
        r.QmaxInicial = 1.5f;
        r.QmaxAfluenteReserv = 2.25f;
        r.QsaidaMax = 0.75f;
        r.QmaxFinal = 3.125f;
        r.AreaTotal = 2.5e6f;
        auto textos = Textos(Filtra(EntidadesLidas(PlantaEscrita()), "TEXT"));
        // Two node labels follow the reach texts and are cut off before the comparison.
        ASSERT_EQ(textos.size(), c.textos.size() + 2);
        textos.resize(c.textos.size());
        EXPECT_EQ(textos, c.textos);
    }
}

TEST_F(PlantaDXF, DeclividadeSemComprimentoDeCalculoEhZero)
{
    // Zero and negative lengths both give a slope of 0 rather than a division by them.
    for (const float comprimento : {0.0f, -3.0f}) {
        ZeraPlantaExportada();
        MontaRedeExportada({{0, 0, NoPassagem, 10}, {50, 0, NoPassagem, 9}}, {{1, 2}});
        Bacias[1].ComprimentoCalculo = comprimento;
        EXPECT_EQ(TextoDoLayer(EntidadesLidas(PlantaEscrita()), "DECLIVIDADE").Valor("1"), "0.00000m/m");
    }
}

TEST_F(PlantaDXF, NumerosComOSeparadorDecimalDoSistema)
{
    SeparadorDecimal = ",";
    MontaRedeExportada({{0, 0, NoPassagem, 10}, {50, 0, NoPassagem, 9}}, {{1, 2}});
    const auto es = EntidadesLidas(PlantaEscrita());
    // The comma replaces the point only in the numbers written as text.
    EXPECT_EQ(TextoDoLayer(es, "AREABACIA").Valor("1"), "1,250km2");
    // Coordinates keep the point.
    EXPECT_EQ(Filtra(es, "VERTEX").at(0).Valor("10"), "26.1");
}

TEST_F(PlantaDXF, NomesSemBrancosNasPontasEVaziosAindaEscritos)
{
    MontaRedeExportada({{0, 0}, {50, 0}, {100, 0}}, {{1, 2}, {2, 3}});
    // Blanks at both ends are cut, inner ones kept; an all-blank name is still written, as an
    // empty text.
    Bacias[1].IdBacia = " R 1  ";
    Bacias[2].IdBacia = "      ";
    Nos[1].NomeNo = TextoCampo("  Foz do Ribeirão  ", LarguraNomeNo);
    Nos[2].NomeNo = std::string(LarguraNomeNo, ' ');
    const std::string texto = PlantaEscrita();
    const auto nomes = Filtra(EntidadesLidas(texto), "TEXT", "NOME");
    ASSERT_EQ(nomes.size(), 5u);
    EXPECT_EQ(Textos(nomes), (std::vector<std::string>{"R 1", "", "Foz do Ribeir\xE3o", "", "N3"}));
    // An empty text still writes its group 1 line, left blank before group 72.
    EXPECT_NE(texto.find("\r\n  1\r\n\r\n 72\r\n"), std::string::npos);
}

// ---- nodes ------------------------------------------------------------

TEST_F(PlantaDXF, SimboloDoNoPeloTipo)
{
    // Types 3 and -1 get no circle but still get a label.
    const struct { int16_t tipo; const char* layer; const char* cor; } casos[] = {
        {NoPassagem, "NoPas", "1"}, {NoReservatorioInLine, "ResIn", "5"}, {NoReservatorioOffLine, "ResOff", "3"},
        {3, nullptr, nullptr}, {-1, nullptr, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        ZeraPlantaExportada();
        MontaRedeExportada({{5, 5, c.tipo}}, {});
        const auto es = EntidadesLidas(PlantaEscrita());
        const auto circulos = Filtra(es, "CIRCLE");
        ASSERT_EQ(circulos.size(), c.layer ? 1u : 0u);
        if (c.layer) {
            EXPECT_EQ(circulos[0].Layer(), c.layer);
            EXPECT_EQ(SemBrancosDXF(circulos[0].Valor("62")), c.cor);
        }
        EXPECT_EQ(Textos(Filtra(es, "TEXT", "NOME")), std::vector<std::string>{"N1"});
    }
}

TEST_F(PlantaDXF, OrdemDasEntidades)
{
    // Three nodes and one outline of three vertices, to check the whole sequence of sections.
    MontaRedeExportada({{0, 0}, {50, 0}, {100, 0}}, {{1, 2}, {2, 3}});
    VerticesArea.Redimensiona(20);
    NumVerticesArea = 3;
    PoligonosArea.Redimensiona(20);
    NumPoligonosArea = 1;
    PoligonosArea[1].IndicesNosRio = {1, 2, 3};
    PoligonosArea[1].RioAtivo = -1;
    std::string ordem;
    for (const EntidadeLida& e : EntidadesLidas(PlantaEscrita())) {
        if (e.tipo == "999") ordem += "#";
        else if (e.tipo == "LINE") ordem += e.Layer() == "Rios" ? "L" : "B";
        else if (e.tipo == "POLYLINE") ordem += "P";
        else if (e.tipo == "TEXT") ordem += "T";
        else if (e.tipo == "CIRCLE") ordem += "C";
    }
    // A comment, two reach lines, each reach's arrow and seven texts, a second comment, each
    // node's circle and label, then three outline lines including the closing one.
    EXPECT_EQ(ordem, "#LLPTTTTTTTPTTTTTTT#CTCTCTBBB");
}

TEST_F(PlantaDXF, RotulosComOIndiceSaoOsDaComparacaoCompleta)
{
    // A crowded random tree: labels that must dodge reaches, circles and each other.
    std::vector<NoTeste> nos;
    std::vector<std::pair<int16_t, int16_t>> trechos;
    // A fixed seed makes the random tree the same on every run.
    uint32_t semente = 12345;
    // A linear congruential step; shifting by 8 drops the low bits, which repeat with short
    // periods.
    auto aleatorio = [&semente](int n) { semente = semente * 1103515245u + 12345u; return static_cast<int>((semente >> 8) % static_cast<uint32_t>(n)); };
    for (int i = 1; i <= 300; ++i) {
        nos.push_back({static_cast<double>(aleatorio(400)), static_cast<double>(aleatorio(300))});
        // Each node past the first gets a reach to an earlier node, so the network is a tree.
        if (i > 1) trechos.push_back({static_cast<int16_t>(i), static_cast<int16_t>(1 + aleatorio(i - 1))});
    }
    MontaRedeExportada(nos, trechos);
    PlantaEscrita();
    const std::vector<int16_t> exportados = QuadranteRotuloNo;
    std::vector<int16_t> lista(300);
    for (int i = 0; i < 300; ++i) lista[static_cast<std::size_t>(i)] = static_cast<int16_t>(i + 1);
    // Cleared so each call sees only the labels chosen before it, as the export must also have
    // done to give the same result.
    QuadranteRotuloNo.assign(300, 0);
    std::array<int, 5> porQuadrante{};
    for (const int16_t j : lista) {
        QuadranteRotuloNo[static_cast<std::size_t>(j - 1)] = EscolheQuadranteRotulo(j, lista, PosicionamentoRedeDXF{});
        ++porQuadrante[static_cast<std::size_t>(QuadranteRotuloNo[static_cast<std::size_t>(j - 1)])];
    }
    EXPECT_EQ(exportados, QuadranteRotuloNo);
    // A crowded tree should use all four quadrants; index 0 of the tally is left unused.
    for (int q = 1; q <= 4; ++q) EXPECT_GT(porQuadrante[static_cast<std::size_t>(q)], 0) << q;
}

// ---- basin outlines ---------------------------------------------------------

TEST_F(PlantaDXF, ContornosDeBacia)
{
    MontaRedeExportada({{0, 0}}, {});
    VerticesArea.Redimensiona(20);
    NumVerticesArea = 4;
    // In hundredths: a 100 by 50 rectangle.
    const int32_t pontos[][2] = {{0, 0}, {10000, 0}, {10000, 5000}, {0, 5000}};
    for (int i = 1; i <= 4; ++i) {
        VerticesArea[i].CoordE = pontos[i - 1][0];
        VerticesArea[i].CoordN = pontos[i - 1][1];
    }
    PoligonosArea.Redimensiona(20);
    NumPoligonosArea = 5;
    // A non-zero RioAtivo writes the outline; a bad index, 0 or past NumVerticasArea, stops it
    // without a closing edge.
    const struct { std::vector<int16_t> vertices; int16_t ativo; } poligonos[] = {
        {{1, 2, 3, 4}, -1},      // n edges, the last back to the first
        {{1, 2, 3}, 0},          // inactive: not written
        {{3}, 1},                // one vertex: one line from it to itself
        {{2, 4, 0, 1, 3}, -1},   // damaged: ends at the bad index
        {{4, 3, 7}, -1},         // damaged at the closing edge
    };
    for (int i = 1; i <= 5; ++i) {
        PoligonosArea[i].IndicesNosRio = poligonos[i - 1].vertices;
        PoligonosArea[i].NumNosRio = static_cast<int16_t>(poligonos[i - 1].vertices.size());
        PoligonosArea[i].RioAtivo = poligonos[i - 1].ativo;
    }
    const std::string texto = PlantaEscrita();
    // Damaged outlines do not stop the file from being finished.
    EXPECT_NE(texto.find("EOF\r\n"), std::string::npos);
    std::vector<std::string> lados;
    for (const EntidadeLida& l : Filtra(EntidadesLidas(texto), "LINE", "Bacia")) {
        EXPECT_EQ(SemBrancosDXF(l.Valor("62")), "3");
        lados.push_back(l.Valor("10") + "," + l.Valor("20") + "-" + l.Valor("11") + "," + l.Valor("21"));
    }
    // Outline 4 gives only its edge 2→4 before the index 0; outline 5 gives 4→3 and stops at 7.
    EXPECT_EQ(lados, (std::vector<std::string>{"0,0-100,0", "100,0-100,50", "100,50-0,50", "0,50-0,0",
                                                "100,50-100,50", "100,0-0,50", "0,50-100,50"}));
}

TEST_F(PlantaDXF, ContornosDesligadosNaoSaem)
{
    MontaRedeExportada({{0, 0}}, {});
    VerticesArea.Redimensiona(20);
    NumVerticesArea = 1;
    PoligonosArea.Redimensiona(20);
    NumPoligonosArea = 1;
    PoligonosArea[1].IndicesNosRio = {1};
    PoligonosArea[1].RioAtivo = -1;
    // Option 7 at 0 suppresses the outlines; at 2 they are written.
    OpcoesExportaDXF[7] = 0;
    EXPECT_TRUE(Filtra(EntidadesLidas(PlantaEscrita()), "LINE", "Bacia").empty());
    OpcoesExportaDXF[7] = 2;
    EXPECT_EQ(Filtra(EntidadesLidas(PlantaEscrita()), "LINE", "Bacia").size(), 1u);
}

// ---- the file ---------------------------------------------------------------

class ArquivoPlantaDXF : public PlantaDXF {
protected:
    // Every file test starts from a two-node network and a target inside a fresh temporary folder.
    void SetUp() override
    {
        PlantaDXF::SetUp();
        MontaRedeExportada({{0, 0}, {50, 0}}, {{1, 2}});
        destino = pasta.Arquivo("planta.dxf");
    }
    // Names in the folder other than the target: leftovers of an export.
    std::vector<std::string> Sobras() const
    {
        std::vector<std::string> s;
        for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho()))
            if (e.path().filename() != "planta.dxf") s.push_back(e.path().filename().string());
        return s;
    }
    PastaTemporaria pasta;
    std::string destino;
};

TEST_F(ArquivoPlantaDXF, ExportacaoSubstituiOArquivoEBipa)
{
    GravaArquivoInteiro(destino, "antigo");
    ExportaPlantaDXF(destino);
    const std::string escrito = LeArquivoInteiro(destino);
    EXPECT_EQ(escrito, PlantaEscrita());
    // The last 23 bytes are the closing ENDSEC and EOF, each with its group 0 line and CRLF.
    EXPECT_EQ(escrito.substr(escrito.size() - 23), "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    EXPECT_TRUE(Sobras().empty());
    // A successful export beeps once.
    EXPECT_EQ(dialogos.roteiro.bipes, 1);
}

enum class Falha { Nenhuma, Gravacao, Tabela, SemResultados };

// What the export of `destino` failed with: a write, a table index, or
// results that are not the network's.
Falha FalhaDaExportacao(const std::string& destino)
{
    // Handler order matters: results first, then write errors; an index error such as
    // std::out_of_range is a logic_error, not a runtime_error, so it reaches the last handler.
    try {
        ExportaPlantaDXF(destino);
    } catch (const ExportacaoSemResultados&) {
        return Falha::SemResultados;
    } catch (const std::runtime_error&) {
        return Falha::Gravacao;
    } catch (const std::exception&) {
        return Falha::Tabela;
    }
    return Falha::Nenhuma;
}

TEST_F(ArquivoPlantaDXF, FalhaDeixaOArquivoAntigoESemSobras)
{
    const struct {
        const char* nome;
        std::function<void(std::string&)> prepara;
        // Cases that name no failure expect a write error.
        Falha falha = Falha::Gravacao;
    } casos[] = {
        {"caminho vazio", [](std::string& d) { d.clear(); }},
        {"pasta inexistente", [&](std::string& d) { d = pasta.Arquivo("nao-existe/planta.dxf"); }},
        {"pasta que é um arquivo",
         [&](std::string& d) {
             GravaArquivoInteiro(pasta.Arquivo("arquivo"), "x");
             d = pasta.Arquivo("arquivo/planta.dxf");
         }},
        {"destino somente leitura", [&](std::string& d) { ::chmod(d.c_str(), 0444); }},
        {"destino é uma pasta",
         [&](std::string& d) {
             d = pasta.Arquivo("sub");
             std::filesystem::create_directory(d);
         }},
        {"rede com trecho para nó inexistente", [](std::string&) { Bacias[1].NoFinal = 99; }, Falha::Tabela},
        {"resultados mais curtos que os trechos", [](std::string&) { ResultadosBacias.Limpa(); },
         Falha::SemResultados},
        {"resultados descartados por uma edição", [](std::string&) { ResultadosCarregados = 0; },
         Falha::SemResultados},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string d = destino;
        // The old content is written again each round, before the case damages the path or the
        // network.
        GravaArquivoInteiro(destino, "antigo");
        c.prepara(d);
        EXPECT_EQ(FalhaDaExportacao(d), c.falha);
        EXPECT_EQ(LeArquivoInteiro(destino), "antigo");
        ::chmod(destino.c_str(), 0644);
        std::vector<std::string> sobras = Sobras();
        // Files the cases themselves made are not leftovers of the export.
        std::erase_if(sobras, [](const std::string& s) { return s == "arquivo" || s == "sub"; });
        EXPECT_TRUE(sobras.empty()) << sobras.front();
        // An export aimed at a folder must leave nothing inside it.
        if (std::filesystem::is_directory(pasta.Arquivo("sub"))) {
            EXPECT_TRUE(std::filesystem::is_empty(pasta.Arquivo("sub")));
        }
        // Rebuilt because some cases damaged the network or its results.
        MontaRedeExportada({{0, 0}, {50, 0}}, {{1, 2}});
    }
    // No failure beeps.
    EXPECT_EQ(dialogos.roteiro.bipes, 0);
}

// The drawing written with results that are not the network's: every
// text of the reach but those taken from the results.
TEST_F(PlantaDXF, VazoesSoComResultadosDaRede)
{
    // Texts taken from the results; area and slope come from the network and stay.
    const std::vector<std::string> dosResultados = {"QMAXINI", "QSAIDA", "QMAXFIM", "AACUM"};
    const struct {
        const char* nome;
        std::function<void()> prepara;
        bool comVazoes;
    } casos[] = {
        {"resultados da rede", [] {}, true},
        {"descartados por uma edição", [] { ResultadosCarregados = 0; }, false},
        {"um trecho a mais que os resultados", [] { ResultadosBacias.Redimensiona(1); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The reservoir start node makes QSAIDA one of the expected texts.
        MontaRedeExportada({{0, 0, NoReservatorioInLine}, {50, 0}, {90, 0}}, {{1, 2}, {2, 3}});
        c.prepara();
        const auto es = EntidadesLidas(PlantaEscrita());
        for (const std::string& layer : dosResultados)
            EXPECT_EQ(Filtra(es, "TEXT", layer).empty(), !c.comVazoes) << layer;
        EXPECT_EQ(Filtra(es, "TEXT", "AREABACIA").size(), 2u);
        EXPECT_EQ(Filtra(es, "TEXT", "DECLIVIDADE").size(), 2u);
    }
}

TEST_F(ArquivoPlantaDXF, DiscoCheioDeixaOArquivoAntigo)
{
    GravaArquivoInteiro(destino, "antigo");
    {
        // While limite lives, writes past 700 bytes fail; the scope ends before the file is read
        // back.
        LimiteTamanhoArquivo limite(700);
        EXPECT_THROW(ExportaPlantaDXF(destino), std::runtime_error);
    }
    EXPECT_EQ(LeArquivoInteiro(destino), "antigo");
    EXPECT_TRUE(Sobras().empty());
}

} // namespace
