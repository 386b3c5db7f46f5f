// The sheet frame and the coordinate grid of the plan export: the rounded
// extents, the paper scale and the paper's name, the written lines and texts.

#include "dxf/EscritorDXF.h"
#include "dxf/ExportaFundosDXF.h"
#include "tests/dxf/EntidadesEscritas.h"
#include "tests/support/RealEmC.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// A LINE's two ends as texts: 10, 20, 11, 21.
Textos Extremos(const EntidadeEscrita& e) { return {e[" 10"], e[" 20"], e[" 11"], e[" 21"]}; }

using MargemMalha = EstadoExportaFundos;

}  // namespace

TEST(MargemMalhaDXF, ValorRedondoSobeNaSerieUmDoisCinco)
{
    const struct {
        double valor, redondo;
    } casos[] = {
        {-3, 1},   {0.5, 1},   {1, 1},        {1.5, 2},      {2, 2},          {3, 5},       {5, 5},
        {6, 10},   {842, 1000}, {952, 1000},  {1178, 2000},  {1190, 2000},    {5387, 10000}, {50000, 50000},
        // Past 5 × 10^4 the series goes on (a drawing wider than about 42 km).
        {50001, 100000},        {59762, 100000},             {2.1e9, 5e9},
    };
    for (const auto& c : casos) EXPECT_EQ(ValorRedondo(c.valor), c.redondo) << c.valor;
}

TEST(MargemMalhaDXF, FormatoPapelPeloMaiorLado)
{
    const struct {
        int32_t a, b;
        const char* papel;
    } casos[] = {
        {210, 148, "A5"},    {297, 210, "A4"},   {420, 297, "A3"},      {594, 420, "A2"},
        {840, 594, "A1"},    {1188, 840, "A0"},  {1680, 1188, "2A0"},   {2376, 1680, "4A0"},
        {594, 840, "A1"},    {8400, 5940, ""},   {84000, 59400, ""},    {0, 0, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(FormatoPapel(c.a, c.b), c.papel) << c.a << " x " << c.b;
}

TEST_F(MargemMalha, ExtensaoArredondadaCortaParaZeroEAcrescentaUmEspacamento)
{
    Extensao(-150, -50, 150, 990);
    const ExtensaoArredondadaDXF r = ArredondaExtensaoDXF(100);
    EXPECT_EQ(r.X0, -200);
    EXPECT_EQ(r.Y0, -100);
    EXPECT_EQ(r.X1, 200);
    EXPECT_EQ(r.Y1, 1000);
}

TEST_F(MargemMalha, MargemETitulo)
{
    const struct {
        double xmin, ymin, xmax, ymax;
        double escalaPapel;
        Textos externa;   // fx0, fy0, fx1, fy1
        const char* papel;
        Textos interna;   // the border: fx0, fy0, fx1, fy1 with the paper's margin factor
    } casos[] = {
        // Rounded to 0..1000 x 0..700: a 1190, b 1178; a 1680 x 1188 frame on (500, 350); factor 0.015.
        {110, 120, 990, 690, 2000, {"-340", "-244", "1340", "944"}, "2A0",
         {"-290", "-214.000000670552", "1310.00000067055", "914.000000670552"}},
        // Rounded to 0..800 x 0..500: a 952, b 842; 840 x 594 on (400, 250); factor 0.01.
        {100, 100, 700, 400, 1000, {"-20", "-47", "820", "547"}, "A1",
         {"5", "-37.0000002235174", "810.000000223517", "537.000000223517"}},
        // A paper scale of 10000 names no paper; factor 0.005.
        {0, 0, 5000, 3000, 10000, {"-1700", "-1470", "6700", "4470"}, "",
         {"-1450", "-1420.00000111759", "6650.00000111759", "4420.00000111759"}},
    };
    AreaTrabalho.EspacamentoGrid = 100;
    for (const auto& c : casos) {
        Extensao(c.xmin, c.ymin, c.xmax, c.ymax);
        const auto es = Exportado([](std::ostream& s) { EscreveMargemDXF(s); });
        ASSERT_EQ(Tipos(es), (Textos{"999", "LINE", "LINE", "LINE", "LINE", "TEXT", "TEXT", "LINE", "LINE", "LINE",
                                     "LINE"}));
        EXPECT_EQ(es[0]["999"], "MARGEM");
        EXPECT_EQ(EscalaPapelDXF, c.escalaPapel);
        const Textos& f = c.externa;
        EXPECT_EQ(Extremos(es[1]), (Textos{f[0], f[1], f[2], f[1]}));
        EXPECT_EQ(Extremos(es[2]), (Textos{f[2], f[1], f[2], f[3]}));
        EXPECT_EQ(Extremos(es[3]), (Textos{f[2], f[3], f[0], f[3]}));
        EXPECT_EQ(Extremos(es[4]), (Textos{f[0], f[3], f[0], f[1]}));
        const Textos& m = c.interna;
        EXPECT_EQ(Extremos(es[7]), (Textos{m[0], m[1], m[2], m[1]})) << c.escalaPapel;
        EXPECT_EQ(Extremos(es[9]), (Textos{m[2], m[3], m[0], m[3]})) << c.escalaPapel;
        for (int i : {1, 2, 3, 4}) {
            EXPECT_EQ(es[i].Layer(), "MARGEM");
            EXPECT_EQ(es[i][" 62"], "     1");
            EXPECT_EQ(es[i][" 30"], "0");
            EXPECT_EQ(es[i + 6][" 62"], "     3");
        }
        // The export scale (1:1000, text height 1 m) right of the lower right corner, the paper one line up.
        const double fx1 = LeRealEmC(f[2]).value(), fy0 = LeRealEmC(f[1]).value();
        EXPECT_EQ(es[5]["  1"], "Escala: 1:1000");
        EXPECT_EQ(es[5][" 10"], TextoRealDXF(fx1 + 1));
        EXPECT_EQ(es[5][" 20"], TextoRealDXF(fy0));
        EXPECT_EQ(es[6]["  1"], std::string("Papel: ") + c.papel);
        EXPECT_EQ(es[6][" 20"], TextoRealDXF(fy0 + 1));
        for (int i : {5, 6}) {
            EXPECT_EQ(es[i].Layer(), "MARGEM");
            EXPECT_EQ(es[i][" 40"], "1");
            EXPECT_EQ(es[i][" 50"], "0");
        }
    }
}

TEST_F(MargemMalha, TituloMostraAEscalaDaExportacao)
{
    AreaTrabalho.EspacamentoGrid = 100;
    EscalaExportaDXF = 2500;
    Extensao(110, 120, 990, 690);
    const auto es = Exportado([](std::ostream& s) { EscreveMargemDXF(s); });
    ASSERT_EQ(es.size(), 11u);
    EXPECT_EQ(es[5]["  1"], "Escala: 1:2500");
    EXPECT_EQ(es[5][" 10"], "1342.5");
    EXPECT_EQ(es[6][" 20"], "-241.5");
    EXPECT_EQ(es[6][" 40"], "2.5");
    EXPECT_EQ(EscalaPapelDXF, 2000);  // the frame follows the drawing, not the export scale
}

TEST_F(MargemMalha, MalhaComRotulos)
{
    AreaTrabalho.EspacamentoGrid = 100;
    Extensao(110, 120, 990, 690);
    // No frame written before, or a stale scale from an earlier export: the
    // labels take the paper scale of this drawing all the same.
    for (const double anterior : {0.0, 500.0}) {
        EscalaPapelDXF = anterior;
        const auto es = Exportado([](std::ostream& s) { EscreveMalhaDXF(s); });
        EXPECT_EQ(EscalaPapelDXF, 2000);
        ASSERT_EQ(es.size(), 1u + 2 * (11 + 8));
        EXPECT_EQ(es[0]["999"], "Malha");
        EXPECT_EQ(Conta(es, "LINE", "MALHA"), 19u);
        EXPECT_EQ(Conta(es, "TEXT", "MALHA"), 19u);
        // East lines from 0 to 1000, each followed by its label turned 90°.
        EXPECT_EQ(Extremos(es[1]), (Textos{"0", "0", "0", "700"}));
        EXPECT_EQ(es[2]["  1"], "0");
        EXPECT_EQ(es[2][" 10"], "-1");
        EXPECT_EQ(es[2][" 20"], "1");
        EXPECT_EQ(es[2][" 50"], "90");
        EXPECT_EQ(es[2][" 40"], "4");
        EXPECT_EQ(Extremos(es[21]), (Textos{"1000", "0", "1000", "700"}));
        EXPECT_EQ(es[22]["  1"], "1000");
        // North lines from 0 to 700, labels level.
        EXPECT_EQ(Extremos(es[23]), (Textos{"0", "0", "1000", "0"}));
        EXPECT_EQ(Extremos(es[37]), (Textos{"0", "700", "1000", "700"}));
        EXPECT_EQ(es[38]["  1"], "700");
        EXPECT_EQ(es[38][" 10"], "1");
        EXPECT_EQ(es[38][" 20"], "701");
        EXPECT_EQ(es[38][" 50"], "0");
        EXPECT_EQ(es[38][" 40"], "4");
        EXPECT_EQ(es[38][" 62"], "     1");
    }
}

TEST_F(MargemMalha, ExtensaoNegativaNaMalha)
{
    AreaTrabalho.EspacamentoGrid = 100;
    Extensao(-150, 20, -20, 80);
    const auto es = Exportado([](std::ostream& s) { EscreveMalhaDXF(s); });
    // East from -200 to 100, north from -100 to 100.
    ASSERT_EQ(es.size(), 1u + 2 * (4 + 3));
    EXPECT_EQ(Extremos(es[1]), (Textos{"-200", "-100", "-200", "100"}));
    EXPECT_EQ(es[2]["  1"], "-200");
    EXPECT_EQ(Extremos(es[7]), (Textos{"100", "-100", "100", "100"}));
}

TEST_F(MargemMalha, DesenhoDeCinquentaQuilometros)
{
    AreaTrabalho.EspacamentoGrid = 1000;
    Extensao(0, 0, 50000, 30000);
    const auto margem = Exportado([](std::ostream& s) { EscreveMargemDXF(s); });
    EXPECT_EQ(EscalaPapelDXF, 100000);
    ASSERT_EQ(margem.size(), 11u);
    // A frame of 84 km by 59.4 km, not collapsed to a point.
    EXPECT_EQ(Extremos(margem[1]), (Textos{"-17000", "-14700", "67000", "-14700"}));
    EXPECT_EQ(margem[6]["  1"], "Papel: ");
    const auto malha = Exportado([](std::ostream& s) { EscreveMalhaDXF(s); });
    ASSERT_GT(malha.size(), 2u);
    EXPECT_EQ(malha[2][" 40"], "200");
}

TEST_F(MargemMalha, ExtensaoVaziaNaoEscreveNemMargemNemMalha)
{
    // Nothing placed in the export: the extents are as the export started them.
    AreaTrabalho.EspacamentoGrid = 100;
    for (const auto escreve : {&EscreveMargemDXF, &EscreveMalhaDXF}) {
        std::ostringstream s(std::ios::binary);
        EXPECT_NO_THROW(escreve(s));
        EXPECT_EQ(s.str(), "");
        EXPECT_TRUE(s.good());
    }
    EXPECT_EQ(EscalaPapelDXF, 0);
}

TEST_F(MargemMalha, EspacamentoNaoPositivoFalhaAExportacao)
{
    Extensao(110, 120, 990, 690);
    for (const int32_t g : {0, -100}) {
        AreaTrabalho.EspacamentoGrid = g;
        for (const auto escreve : {&EscreveMargemDXF, &EscreveMalhaDXF}) {
            std::ostringstream s(std::ios::binary);
            EXPECT_THROW(escreve(s), std::runtime_error) << g;
            EXPECT_EQ(s.str(), "");
        }
    }
}

TEST_F(MargemMalha, GravacaoQueFalhaFalhaAExportacao)
{
    AreaTrabalho.EspacamentoGrid = 100;
    Extensao(110, 120, 990, 690);
    for (const auto escreve : {&EscreveMargemDXF, &EscreveMalhaDXF}) {
        for (const std::streamsize limite : {0, 100, 1000}) {
            BufferQueEnche buffer(limite);
            std::ostream s(&buffer);
            EXPECT_THROW(escreve(s), std::runtime_error) << limite;
        }
    }
}
