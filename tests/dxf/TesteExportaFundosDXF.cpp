// The background drawings and the spot heights in the plan export: which
// entities go out on which layer, their coordinates in metres, the extents
// they widen, the cut to a window, and a write that fails.

#include "dxf/ExportaFundosDXF.h"
#include "tests/dxf/EntidadesEscritas.h"
#include "tests/support/RealEmC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// Stored in cm and exported in metres, so {350, 400} is written as "3.5", "4".
struct Vertice {
    int32_t x, y;  // cm
};

// Appends one polyline to the drawing's shared vertex store. The record holds the 1-based index of
// its first vertex, its elevation and its vertex count, so successive polylines occupy consecutive
// runs of vertices. Like every helper here, it keeps Contagem equal to the sizes of the vectors.
void Polilinha(TipoArquivoDXF& a, const std::vector<Vertice>& vs, float elevacao)
{
    a.Polilinhas.push_back({static_cast<int32_t>(a.Vertices.size()) + 1, elevacao, static_cast<int32_t>(vs.size())});
    for (const Vertice& v : vs) a.Vertices.push_back({v.x, v.y});
    a.Contagem.NumPolilinhas = static_cast<int32_t>(a.Polilinhas.size());
    a.Contagem.NumVertices = static_cast<int32_t>(a.Vertices.size());
}

void Linha(TipoArquivoDXF& a, int32_t x1, int32_t y1, int32_t x2, int32_t y2, float z)
{
    a.Linhas.push_back({x1, y1, x2, y2, z});
    a.Contagem.NumLinhas = static_cast<int32_t>(a.Linhas.size());
}

void Circulo(TipoArquivoDXF& a, int32_t x, int32_t y, int32_t raio, float z)
{
    a.Circulos.push_back({x, y, z, raio});
    a.Contagem.NumCirculos = static_cast<int32_t>(a.Circulos.size());
}

// The elevation is fixed at 0. The angles are in radians, and ArcosEmGraus shows them written as
// degrees.
void Arco(TipoArquivoDXF& a, int32_t x, int32_t y, int32_t raio, float inicial, float final_)
{
    a.Arcos.push_back({x, y, 0, raio, inicial, final_});
    a.Contagem.NumArcos = static_cast<int32_t>(a.Arcos.size());
}

// `bytes` in Windows-1252.
void Texto(TipoArquivoDXF& a, int32_t x, int32_t y, int32_t altura, float rotacao, const std::string& bytes)
{
    // The first byte of Texto holds the length and the bytes follow it. A width factor of 1 keeps
    // the glyphs at their normal width.
    TipoTextoDXF t{};
    t.X = x;
    t.Y = y;
    t.Altura = altura;
    t.FatorLargura = 1;
    t.Rotacao = rotacao;
    t.Texto[0] = static_cast<uint8_t>(bytes.size());
    std::memcpy(t.Texto + 1, bytes.data(), bytes.size());
    a.Textos.push_back(t);
    a.Contagem.NumTextos = static_cast<int32_t>(a.Textos.size());
}

void Ponto(TipoArquivoDXF& a, int32_t x, int32_t y, float z)
{
    a.Pontos.push_back({x, y, z});
    a.Contagem.NumPontos = static_cast<int32_t>(a.Pontos.size());
}

// A VERTEX's or a POINT's position as texts: 10, 20.
Textos Posicao(const EntidadeEscrita& e) { return {e[" 10"], e[" 20"]}; }

// A default placement. PosicionamentoNeutroMantemAsCoordenadas shows it changes nothing beyond the
// cm-to-metre division.
const PosicionamentoFundoDXF kNeutro{};

// The neutral placement with a window of 0..10 m both ways.
PosicionamentoFundoDXF JanelaDe10()
{
    // The window is in metres, so it takes stored coordinates from 0 to 1000 cm.
    PosicionamentoFundoDXF p;
    p.JanelaXmin = p.JanelaYmin = 0;
    p.JanelaXmax = p.JanelaYmax = 10;
    return p;
}

// Every test starts with all three drawings visible and the spot-height drawing marked as loaded
// (-1). Without that, EscrevePontosCotadosDXF writes nothing.
class ExportaFundos : public EstadoExportaFundos {
protected:
    void SetUp() override
    {
        EstadoExportaFundos::SetUp();
        OcultaDXFRuas = OcultaDXFTopografia = OcultaDXFPontosCotados = 0;
        TemDXFPontosCotados = -1;
    }
    // Returns the extents in the order xmin, ymin, xmax, ymax, so that one comparison checks all
    // four.
    static std::vector<double> Extensoes() { return {XminExportaDXF, YminExportaDXF, XmaxExportaDXF, YmaxExportaDXF}; }
};

}  // namespace

// A single vertex writes nothing and widens nothing. Each case starts from empty extents, so the
// check after the loop sees only the closed square: 0..10 m both ways.
TEST_F(ExportaFundos, PolilinhaPeloNumeroDeVertices)
{
    const struct {
        const char* caso;
        std::vector<Vertice> vertices;
        Textos tipos;
        std::vector<Textos> posicoes;
    } casos[] = {
        {"um vértice", {{100, 200}}, {}, {}},
        {"dois vértices", {{100, 200}, {350, 400}}, {"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}, {{"1", "2"}, {"3.5", "4"}}},
        // A closed polyline goes out open, its last vertex repeating the first.
        {"fechada",
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}},
         {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "VERTEX", "SEQEND"},
         {{"0", "0"}, {"10", "0"}, {"10", "10"}, {"0", "0"}}},
    };
    for (const auto& c : casos) {
        ZeraEstadoDXF();
        OcultaDXFTopografia = 0;
        // Empty extents have min above max, so the first vertex sets both ends. The one-vertex
        // case must leave them this way.
        XminExportaDXF = YminExportaDXF = 1e13;
        XmaxExportaDXF = YmaxExportaDXF = -1e13;
        Polilinha(DXFTopografia, c.vertices, 12.5f);
        const auto es = Exportado([](std::ostream& s) { ExportaTopografiaDXF(s, kNeutro); });
        ASSERT_EQ(Tipos(es), c.tipos) << c.caso;
        for (std::size_t i = 0; i < c.posicoes.size(); ++i) {
            // es[0] is the POLYLINE, so vertex i is at i + 1.
            const EntidadeEscrita& v = es[i + 1];
            EXPECT_EQ(Posicao(v), c.posicoes[i]) << c.caso << " " << i;
            EXPECT_EQ(v[" 30"], "12.5");
            EXPECT_EQ(v.Layer(), "TOPOGR");
            EXPECT_EQ(v[" 62"], "     0");
        }
        if (c.vertices.size() < 2) {
            EXPECT_TRUE(ExtensaoVaziaDXF()) << c.caso;
        }
    }
    EXPECT_EQ(Extensoes(), (std::vector<double>{0, 0, 10, 10}));
}

// A polyline whose vertex run leaves the store, here vertices 2 to 6 of only 2, or whose first
// index is 0, is skipped whole. The valid one before them still goes out.
TEST_F(ExportaFundos, PolilinhaForaDoArranjoDeVerticesFicaDeFora)
{
    Polilinha(DXFRuas, {{0, 0}, {100, 100}}, 0);
    DXFRuas.Polilinhas.push_back({2, 0, 5});   // its last vertex past the store
    DXFRuas.Polilinhas.push_back({0, 0, 2});   // no first vertex
    DXFRuas.Contagem.NumPolilinhas = 3;
    const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, kNeutro); });
    EXPECT_EQ(Tipos(es), (Textos{"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}));
}

// The extreme int32 values are divided into metres without overflow: 2147483647 cm gives
// "21474836.47" and -2147483648 gives "-21474836.48". The LINE endpoints widen the extents like
// the vertices do.
TEST_F(ExportaFundos, PosicionamentoNeutroMantemAsCoordenadas)
{
    // Far north on the meridian: turning by angle and distance would move x off 0.
    Polilinha(DXFRuas, {{0, 750000000}, {-12345, 67}}, 0);
    Linha(DXFRuas, 0, 750000000, 2147483647, -2147483647 - 1, 3.25f);
    const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, kNeutro); });
    ASSERT_EQ(Tipos(es), (Textos{"POLYLINE", "VERTEX", "VERTEX", "SEQEND", "LINE"}));
    EXPECT_EQ(Posicao(es[1]), (Textos{"0", "7500000"}));
    EXPECT_EQ(Posicao(es[2]), (Textos{"-123.45", ".67"}));
    EXPECT_EQ((Textos{es[4][" 10"], es[4][" 20"], es[4][" 30"], es[4][" 11"], es[4][" 21"], es[4][" 31"]}),
              (Textos{"0", "7500000", "3.25", "21474836.47", "-21474836.48", "3.25"}));
    EXPECT_EQ(Extensoes(), (std::vector<double>{-123.45, -21474836.48, 21474836.47, 7500000}));
}

// RecortaSegmento clips the segment in place to the window and returns false when nothing is left.
// "passa perto do canto" lies on x + y = 21, which the window (at most 20) never reaches. "toca o
// canto" meets it only at (10, 10) and is kept as a zero-length segment. "vertical atravessa"
// keeps its direction: y 20 becomes 10 and y -20 becomes 0.
TEST(RecortaSegmento, CortaNaBordaDaJanela)
{
    const struct {
        const char* caso;
        double x1, y1, x2, y2;
        bool fica;
        double rx1, ry1, rx2, ry2;
    } casos[] = {
        {"dentro", 1, 2, 3, 4, true, 1, 2, 3, 4},
        {"nas bordas", 0, 0, 10, 10, true, 0, 0, 10, 10},
        {"fim fora", 5, 5, 15, 5, true, 5, 5, 10, 5},
        {"início fora", -5, 5, 5, 5, true, 0, 5, 5, 5},
        {"atravessa", -5, 5, 15, 5, true, 0, 5, 10, 5},
        {"diagonal", -5, -5, 15, 15, true, 0, 0, 10, 10},
        {"vertical atravessa", 3, 20, 3, -20, true, 3, 10, 3, 0},
        {"fora ao lado", 11, 0, 11, 10, false, 0, 0, 0, 0},
        {"passa perto do canto", 9, 12, 12, 9, false, 0, 0, 0, 0},
        {"toca o canto", 8, 12, 12, 8, true, 10, 10, 10, 10},
        {"ponto fora", -1, -1, -1, -1, false, 0, 0, 0, 0},
    };
    for (const auto& c : casos) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        const bool fica = RecortaSegmento(x1, y1, x2, y2, 0, 0, 10, 10);
        EXPECT_EQ(fica, c.fica) << c.caso;
        if (!c.fica) continue;
        EXPECT_DOUBLE_EQ(x1, c.rx1) << c.caso;
        EXPECT_DOUBLE_EQ(y1, c.ry1) << c.caso;
        EXPECT_DOUBLE_EQ(x2, c.rx2) << c.caso;
        EXPECT_DOUBLE_EQ(y2, c.ry2) << c.caso;
    }
}

// The first piece runs from (0, 5) through (5, 5) to the cut at (10, 5). The edge from (15, 5) to
// (15, 8) lies wholly outside, which ends that piece. The edge from (15, 8) to (5, 8) re-enters at
// (10, 8) and starts a new POLYLINE.
TEST_F(ExportaFundos, PolilinhaCortadaPelaJanelaEmTrechos)
{
    // In from the west, out to the east, outside along the east, back in.
    Polilinha(DXFRuas, {{-500, 500}, {500, 500}, {1500, 500}, {1500, 800}, {500, 800}}, 0);
    const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, JanelaDe10()); });
    ASSERT_EQ(Tipos(es), (Textos{"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND", "POLYLINE", "VERTEX", "VERTEX",
                                 "SEQEND"}));
    EXPECT_EQ(Posicao(es[1]), (Textos{"0", "5"}));
    EXPECT_EQ(Posicao(es[2]), (Textos{"5", "5"}));
    EXPECT_EQ(Posicao(es[3]), (Textos{"10", "5"}));
    EXPECT_EQ(Posicao(es[6]), (Textos{"10", "8"}));
    EXPECT_EQ(Posicao(es[7]), (Textos{"5", "8"}));
    // The extents take every vertex, cut or not.
    EXPECT_EQ(Extensoes(), (std::vector<double>{-5, 5, 15, 8}));
}

// Streets write no POINT. TextosDXFRuas = 0 drops only the TEXT, while OcultaDXFRuas = -1 drops
// everything. Geometry goes on "Ruas" and texts on "TXT-RUAS", all with colour 0.
TEST_F(ExportaFundos, RuasPorTipoDeEntidade)
{
    Polilinha(DXFRuas, {{0, 0}, {100, 0}}, 0);
    Linha(DXFRuas, 0, 0, 100, 100, 0);
    Linha(DXFRuas, 0, 100, 100, 0, 0);
    Circulo(DXFRuas, 500, 500, 100, 0);
    Arco(DXFRuas, 500, 500, 200, 0, 1);
    Texto(DXFRuas, 100, 100, 150, 0, "Rua A");
    Ponto(DXFRuas, 100, 100, 0);
    const Textos todos{"POLYLINE", "VERTEX", "VERTEX", "SEQEND", "LINE", "LINE", "CIRCLE", "ARC", "TEXT"};
    const struct {
        int16_t oculta, textos;
        Textos tipos;
    } casos[] = {
        {0, -1, todos},
        {0, 0, Textos(todos.begin(), todos.end() - 1)},   // texts switched off
        {-1, -1, {}},                                      // hidden drawing
    };
    for (const auto& c : casos) {
        OcultaDXFRuas = c.oculta;
        TextosDXFRuas = c.textos;
        const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, kNeutro); });
        ASSERT_EQ(Tipos(es), c.tipos) << c.oculta << " " << c.textos;
        for (const auto& e : es) {
            if (e.tipo == "SEQEND") continue;
            EXPECT_EQ(e.Layer(), e.tipo == "TEXT" ? "TXT-RUAS" : "Ruas");
            EXPECT_EQ(e[" 62"], "     0");
        }
    }
}

// Only the polyline (four entities), the LINE and, when texts are on, the TEXT are written: 5 or 6
// entities. The extents come from those alone. The circle, reaching x 6, would have widened them.
TEST_F(ExportaFundos, TopografiaSemCirculosArcosNemPontos)
{
    Polilinha(DXFTopografia, {{0, 0}, {100, 0}}, 700);
    Linha(DXFTopografia, 0, 0, 100, 100, 705);
    Circulo(DXFTopografia, 500, 500, 100, 0);
    Arco(DXFTopografia, 500, 500, 200, 0, 1);
    Ponto(DXFTopografia, 100, 100, 0);
    Texto(DXFTopografia, 100, 100, 150, 0, "710");
    for (const int16_t textos : {0, -1}) {
        TextosDXFTopografia = textos;
        const auto es = Exportado([](std::ostream& s) { ExportaTopografiaDXF(s, kNeutro); });
        EXPECT_EQ(Conta(es, "POLYLINE", "TOPOGR"), 1u);
        EXPECT_EQ(Conta(es, "LINE", "TOPOGR"), 1u);
        EXPECT_EQ(Conta(es, "TEXT", "TXT-TOPOGR"), textos ? 1u : 0u);
        EXPECT_EQ(es.size(), textos ? 6u : 5u);
    }
    // The circle and the arc widen nothing either.
    EXPECT_EQ(Extensoes(), (std::vector<double>{0, 0, 1, 1}));
}

// The first text sits exactly on the window's corner (10, 8) and is kept, while (50, 50) is left
// out. The height of 150 cm is written as "1.5", and the rotation in radians becomes degrees.
TEST_F(ExportaFundos, Textos)
{
    Texto(DXFRuas, 1000, 800, 150, 1.5707964f, "Rua S\xE3o Jo\xE3o");
    Texto(DXFRuas, 5000, 5000, 250, 0, "fora");
    const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, JanelaDe10()); });
    ASSERT_EQ(Tipos(es), (Textos{"TEXT"}));   // only the one in the window
    const EntidadeEscrita& t = es[0];
    EXPECT_EQ(Posicao(t), (Textos{"10", "8"}));
    EXPECT_EQ(t[" 40"], "1.5");
    EXPECT_EQ(t[" 50"], "90");   // π/2 radians
    EXPECT_EQ(t["  1"], "Rua S\xE3o Jo\xE3o");
    EXPECT_EQ(t[" 72"], "0");    // aligned left
    EXPECT_EQ(t[" 11"], "0.0");
    // Texts widen no extents.
    EXPECT_TRUE(ExtensaoVaziaDXF());
}

// A circle is written only when its whole disc fits. The second one's centre at x 9 plus a radius
// of 2.5 reaches 11.5, beyond 10. Its extents, 9 ± 2.5, still count.
TEST_F(ExportaFundos, CirculosSoInteirosNaJanela)
{
    Circulo(DXFRuas, 500, 500, 250, 2.5f);    // (5, 5), r 2.5: inside
    Circulo(DXFRuas, 900, 500, 250, 0);       // reaches x 11.5: left out
    const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, JanelaDe10()); });
    ASSERT_EQ(Tipos(es), (Textos{"CIRCLE"}));
    EXPECT_EQ((Textos{es[0][" 10"], es[0][" 20"], es[0][" 30"], es[0][" 40"]}), (Textos{"5", "5", "2.5", "2.5"}));
    // Both widen the extents by their radius.
    EXPECT_EQ(Extensoes(), (std::vector<double>{2.5, 2.5, 11.5, 7.5}));
}

// The first arc gives 0.5 rad → 28.6478897528005° and 1 rad → 57.295779505601°. The second's start
// of -π/2 becomes 270°, and its end of 0.25 rad (about 14.3°) is raised by 360 to about 374.3°.
TEST_F(ExportaFundos, ArcosEmGraus)
{
    Arco(DXFRuas, 500, 500, 100, 0.5f, 1.0f);
    // A start below 0 turns both angles by a full circle.
    Arco(DXFRuas, 500, 500, 100, -1.5707963f, 0.25f);
    // Centre outside, start point's box across the border: written.
    Arco(DXFRuas, 1100, 500, 200, 0, 1);
    // The box of its start point misses the window: left out.
    Arco(DXFRuas, 2000, 500, 100, 0, 1);
    const auto es = Exportado([](std::ostream& s) { ExportaRuasDXF(s, JanelaDe10()); });
    ASSERT_EQ(Tipos(es), (Textos{"ARC", "ARC", "ARC"}));
    EXPECT_EQ((Textos{es[0][" 10"], es[0][" 30"], es[0][" 40"], es[0][" 50"], es[0][" 51"]}),
              (Textos{"5", "0", "1", "28.6478897528005", "57.295779505601"}));
    EXPECT_EQ((Textos{es[1][" 50"], es[1][" 51"]}), (Textos{"270.000004337463", "374.3239448764"}));
    EXPECT_EQ(es[2][" 10"], "11");
}

// A quarter turn clockwise maps (x, y) to (y, -x), then the size is halved and the offset added.
// So (10, 0) m → (0, -10) → (0, -5) → (100, 45), and (0, 10) → (105, 50). The circle's 4 m radius
// becomes 2, and the arc's start angle of 0 turns to -90, written as 270.
TEST_F(ExportaFundos, PosicionamentoGiraReduzEDesloca)
{
    // A quarter turn clockwise about the origin, half size, moved by (100, 50).
    PosicionamentoFundoDXF p;
    p.Rotacao = 1.5707964f;
    p.Escala = 2;
    p.DeslocX = 100;
    p.DeslocY = 50;
    Linha(DXFRuas, 0, 1000, 1000, 0, 0);
    Circulo(DXFRuas, 1000, 0, 400, 0);
    Arco(DXFRuas, 0, 1000, 200, 0, 1);
    Texto(DXFRuas, 1000, 0, 300, 0, "T");
    const auto es = Exportado([&](std::ostream& s) { ExportaRuasDXF(s, p); });
    ASSERT_EQ(Tipos(es), (Textos{"LINE", "CIRCLE", "ARC", "TEXT"}));
    // LeRealEmC reads the text in the C library's number format. The tolerance absorbs the float
    // angle's residue, since cos of 1.5707964f is not exactly 0.
    const auto perto = [](const std::string& texto, double esperado) {
        const auto valor = LeRealEmC(texto);
        ASSERT_TRUE(valor) << texto;
        EXPECT_NEAR(*valor, esperado, 1e-5) << texto;
    };
    perto(es[0][" 10"], 105);
    perto(es[0][" 20"], 50);
    perto(es[0][" 11"], 100);
    perto(es[0][" 21"], 45);
    perto(es[1][" 10"], 100);
    perto(es[1][" 20"], 45);
    EXPECT_EQ(es[1][" 40"], "2");
    perto(es[2][" 10"], 105);
    EXPECT_EQ(es[2][" 40"], "1");
    // The angles turn with the drawing and stay positive.
    perto(es[2][" 50"], 270);
    perto(es[2][" 51"], 270 + 180 / 3.141592654);
    perto(es[3][" 10"], 100);
    EXPECT_EQ(es[3][" 40"], "1.5");
    // The extents take the drawing as stored, radii at the placed size.
    EXPECT_EQ(Extensoes(), (std::vector<double>{-1, -2, 12, 11}));
}

// Each spot height gives a POINT at elevation 0 and a TEXT at the same place. The label shows the
// elevation with two decimals and SeparadorDecimal. The text height is 1.5 per 1000 of
// EscalaExportaDXF, so a scale of 2000 gives 3.
TEST_F(ExportaFundos, PontosCotados)
{
    Ponto(DXFPontosCotados, 12345, -600, 732.5f);
    Ponto(DXFPontosCotados, 0, 0, -3);
    const struct {
        const char* separador;
        int32_t escala;
        Textos rotulos;
        const char* altura;
    } casos[] = {
        {".", 1000, {"732.50", "-3.00"}, "1.5"},
        {",", 1000, {"732,50", "-3,00"}, "1.5"},
        {",", 2000, {"732,50", "-3,00"}, "3"},
    };
    for (const auto& c : casos) {
        SeparadorDecimal = c.separador;
        EscalaExportaDXF = c.escala;
        const auto es = Exportado([](std::ostream& s) { EscrevePontosCotadosDXF(s); });
        ASSERT_EQ(Tipos(es), (Textos{"POINT", "TEXT", "POINT", "TEXT"}));
        EXPECT_EQ((Textos{es[0][" 10"], es[0][" 20"], es[0][" 30"]}), (Textos{"123.45", "-6", "0"}));
        EXPECT_EQ(Posicao(es[1]), (Textos{"123.45", "-6"}));
        EXPECT_EQ((Textos{es[1]["  1"], es[3]["  1"]}), c.rotulos) << c.separador;
        for (const auto& e : es) {
            EXPECT_EQ(e.Layer(), "PONTOS_COTADOS");
            EXPECT_EQ(e[" 62"], "     1");
        }
        EXPECT_EQ(es[1][" 40"], c.altura);
        EXPECT_EQ(es[1][" 50"], "0");
        EXPECT_EQ(es[1][" 72"], "0");
    }
    EXPECT_TRUE(ExtensaoVaziaDXF());
}

// A store whose drawing is not loaded (an earlier one's points left behind)
// or is hidden goes out no more than the streets and topography would.
TEST_F(ExportaFundos, PontosCotadosSoDoDesenhoCarregadoEVisivel)
{
    Ponto(DXFPontosCotados, 12345, -600, 732.5f);
    const struct {
        int16_t tem, oculta;
        std::size_t entidades;
    } casos[] = {{-1, 0, 2}, {0, 0, 0}, {-1, -1, 0}, {0, -1, 0}};
    for (const auto& c : casos) {
        TemDXFPontosCotados = c.tem;
        OcultaDXFPontosCotados = c.oculta;
        const auto es = Exportado([](std::ostream& s) { EscrevePontosCotadosDXF(s); });
        EXPECT_EQ(es.size(), c.entidades) << c.tem << " " << c.oculta;
    }
}

// BufferQueEnche accepts only its limit of bytes. Limits of 0, 1000 and 5000 make the stream fail
// at the first write and part-way through, and each writer must then throw runtime_error rather
// than return silently.
TEST_F(ExportaFundos, GravacaoQueFalhaFalhaAExportacao)
{
    for (int i = 0; i < 50; ++i) Polilinha(DXFRuas, {{0, 0}, {100 * i, 100}, {0, 100 * i}}, 0);
    for (int i = 0; i < 50; ++i) Polilinha(DXFTopografia, {{0, 0}, {100 * i, 100}}, 700);
    for (int i = 0; i < 50; ++i) Ponto(DXFPontosCotados, 100 * i, 0, 700);
    const struct {
        const char* caso;
        void (*escreve)(std::ostream&);
    } casos[] = {
        {"ruas", [](std::ostream& s) { ExportaRuasDXF(s, kNeutro); }},
        {"topografia", [](std::ostream& s) { ExportaTopografiaDXF(s, kNeutro); }},
        {"pontos cotados", [](std::ostream& s) { EscrevePontosCotadosDXF(s); }},
    };
    for (const auto& c : casos) {
        for (const std::streamsize limite : {0, 1000, 5000}) {
            BufferQueEnche buffer(limite);
            std::ostream s(&buffer);
            EXPECT_THROW(c.escreve(s), std::runtime_error) << c.caso << " " << limite;
        }
        // With room enough the same export succeeds.
        BufferQueEnche folga(10'000'000);
        std::ostream s(&folga);
        EXPECT_NO_THROW(c.escreve(s)) << c.caso;
    }
}
