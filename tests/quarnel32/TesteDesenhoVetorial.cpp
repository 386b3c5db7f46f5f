// Drawing on the host's canvas, the stroke font and the colour count, through
// the library's exports and a canvas that records what it is asked to draw.

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/quarnel32/FuncoesQuarnel.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

using Traco = std::array<int32_t, 4>;

// One entry per canvas call, in the order the library made them. limpezas counts clears, and each
// vector holds the raw arguments of one kind of call, so tests can compare exact pixel values.
struct Gravacao {
    int limpezas = 0;
    std::vector<Traco> linhas;
    std::vector<Traco> elipses;
    std::vector<std::array<int32_t, 8>> arcos;
};

// Builds a canvas whose four callbacks are captureless lambdas, so they convert to plain function
// pointers, and each one casts ctx back to the Gravacao. The Gravacao passed in must outlive every
// call the library makes through the returned canvas.
QuarnelCanvas CanvasDe(Gravacao& g, int32_t largura, int32_t altura)
{
    QuarnelCanvas c{};
    c.ctx = &g;
    c.largura = largura;
    c.altura = altura;
    c.limpa = [](void* ctx) { ++static_cast<Gravacao*>(ctx)->limpezas; };
    c.linha = [](void* ctx, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        static_cast<Gravacao*>(ctx)->linhas.push_back({x1, y1, x2, y2});
    };
    c.elipse = [](void* ctx, int32_t e, int32_t t, int32_t d, int32_t b) {
        static_cast<Gravacao*>(ctx)->elipses.push_back({e, t, d, b});
    };
    c.arco = [](void* ctx, int32_t e, int32_t t, int32_t d, int32_t b, int32_t sx, int32_t sy, int32_t ex, int32_t ey) {
        static_cast<Gravacao*>(ctx)->arcos.push_back({e, t, d, b, sx, sy, ex, ey});
    };
    return c;
}

// Pairs points k and k+1 as the two ends of one stroke. An odd trailing point is dropped: the
// space (NumPontos 1) yields no segments.
std::vector<std::array<int, 4>> Segmentos(const TipoLetraVetorial& l)
{
    std::vector<std::array<int, 4>> s;
    for (int k = 0; k + 1 < l.NumPontos; k += 2)
        s.push_back({l.Pontos[k][0], l.Pontos[k][1], l.Pontos[k + 1][0], l.Pontos[k + 1][1]});
    return s;
}

// The 0x5A fill comes before Letra_Coord so that any byte the call leaves unwritten shows up as
// nonzero. The check that unused points are zero relies on this.
TipoLetraVetorial Letra(int32_t codigo)
{
    TipoLetraVetorial l;
    std::memset(&l, 0x5A, sizeof l);
    Q().Letra_Coord(&l, codigo);
    return l;
}

// Each case gives a code, its point count, its width in grid units and its strokes. 65 + 256 must
// give the same glyph as 65, 0xFF the same strokes as 127, and the control code 10 nothing at all.
TEST(FonteVetorial, LinhasQueDefinemAFonte)
{
    struct Caso { int32_t codigo; int pontos, largura; std::vector<std::array<int, 4>> segmentos; };
    const std::vector<Caso> casos = {
        {32, 1, 2, {}},
        {49, 6, 2, {{0, 0, 2, 0}, {1, 0, 1, 6}, {1, 6, 0, 5}}},
        {65, 12, 4, {{0, 0, 0, 5}, {0, 5, 1, 6}, {1, 6, 3, 6}, {3, 6, 4, 5}, {4, 5, 4, 0}, {0, 3, 4, 3}}},
        {65 + 256, 12, 4, {{0, 0, 0, 5}, {0, 5, 1, 6}, {1, 6, 3, 6}, {3, 6, 4, 5}, {4, 5, 4, 0}, {0, 3, 4, 3}}},
        {48, 16, 3, {{0, 1, 0, 5}, {0, 5, 1, 6}, {1, 6, 2, 6}, {2, 6, 3, 5}, {3, 5, 3, 1}, {3, 1, 2, 0},
                     {2, 0, 1, 0}, {1, 0, 0, 1}}},
        {10, 0, 0, {}},
        {127, 8, 3, {{0, 0, 3, 0}, {0, 2, 3, 2}, {0, 4, 3, 4}, {0, 6, 3, 6}}},
        {0xFF, 8, 3, {{0, 0, 3, 0}, {0, 2, 3, 2}, {0, 4, 3, 4}, {0, 6, 3, 6}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const TipoLetraVetorial l = Letra(c.codigo);
        EXPECT_EQ(l.NumPontos, c.pontos);
        EXPECT_EQ(l.Largura, c.largura);
        EXPECT_EQ(Segmentos(l), c.segmentos);
    }
}

// Every byte value is checked. Codes below 19 are empty, all points stay within the glyph's width
// and a height of 6, and unused slots up to 30 are zero. Only the space may have an odd point
// count. Exactly 78 codes match glyph 127 byte for byte.
TEST(FonteVetorial, TodosOsCaracteresNaGradeESoOsSemDesenhoComASubstituta)
{
    const TipoLetraVetorial substituta = Letra(127);
    int substitutas = 0;
    for (int32_t codigo = 0; codigo < 256; ++codigo) {
        SCOPED_TRACE(codigo);
        const TipoLetraVetorial l = Letra(codigo);
        if (codigo < 19) {
            EXPECT_EQ(l.NumPontos, 0);
            EXPECT_EQ(l.Largura, 0);
        }
        EXPECT_LE(l.NumPontos, 30);
        EXPECT_LE(l.Largura, 4);
        for (int k = 0; k < 30; ++k) {
            if (k < l.NumPontos) {
                EXPECT_LE(l.Pontos[k][0], l.Largura);
                EXPECT_LE(l.Pontos[k][1], 6);
            } else {
                EXPECT_EQ(l.Pontos[k][0], 0);
                EXPECT_EQ(l.Pontos[k][1], 0);
            }
        }
        if (codigo != 32) {
            EXPECT_EQ(l.NumPontos % 2, 0);
        }
        if (std::memcmp(&l, &substituta, sizeof l) == 0) {
            ++substitutas;
        }
    }
    EXPECT_EQ(substitutas, 78);
    // The Portuguese letters have glyphs of their own.
    for (const int32_t codigo : {0xC7, 0xE7, 0xE3, 0xF5, 0xC9, 0xEA, 0xB2}) {
        const TipoLetraVetorial l = Letra(codigo);
        EXPECT_NE(std::memcmp(&substituta, &l, sizeof substituta), 0) << codigo;
    }
}

// Writes the text through Escreve2 on a 200-pixel-high canvas.
Gravacao Escreve(const std::string& texto, int32_t x, int32_t y, double altura, double angulo, double fator)
{
    Gravacao g;
    const QuarnelCanvas c = CanvasDe(g, 300, 200);
    // Escreve2 takes a length-prefixed string: byte 0 holds the length and the characters follow.
    // A text over 255 bytes would wrap when cast.
    std::vector<uint8_t> t(1, static_cast<uint8_t>(texto.size()));
    t.insert(t.end(), texto.begin(), texto.end());
    Q().Escreve2(nullptr, &c, t.data(), x, y, altura, angulo, fator);
    return g;
}

TEST(FonteVetorial, TextoEmLetrasDeTraco)
{
    // Height 60 over the 6-unit grid gives 10 px per unit, and y is flipped on the 200-pixel
    // canvas. Glyph point (0,0) lands at (10, 200 - 20) = (10,180), and (0,5) at (10,130).
    const std::vector<Traco> letraA = {{10, 180, 10, 130}, {10, 130, 20, 120}, {20, 120, 40, 120},
                                       {40, 120, 50, 130}, {50, 130, 50, 180}, {10, 150, 50, 150}};
    EXPECT_EQ(Escreve("A", 10, 20, 60, 0, 1).linhas, letraA);

    const Gravacao duas = Escreve("AA", 10, 20, 60, 0, 1);
    ASSERT_EQ(duas.linhas.size(), 12u);
    EXPECT_EQ(duas.linhas[6], (Traco{70, 180, 70, 130}));  // advance (4 + 2) units of 10 px

    // The width factor stretches x and the advance, not the vertical strokes.
    const Gravacao larga = Escreve("AA", 10, 20, 60, 0, 2);
    // With factor 2, x moves 20 px per unit. The crossbar (0,3)-(4,3) spans x 10..90, and the
    // second A starts at 10 + 6 x 20 = 130.
    EXPECT_EQ(larga.linhas[0], (Traco{10, 180, 10, 130}));
    EXPECT_EQ(larga.linhas[5], (Traco{10, 150, 90, 150}));
    EXPECT_EQ(larga.linhas[6], (Traco{130, 180, 130, 130}));

    // At pi/2 the glyph's up direction becomes leftward on screen. (0,5) goes to (10 - 50, 180) =
    // (-40,180).
    EXPECT_EQ(Escreve("A", 10, 20, 60, std::numbers::pi / 2, 1).linhas[0], (Traco{10, 180, -40, 180}));

    // A code below 19 draws nothing but advances two units.
    const Gravacao controle = Escreve(std::string("\x05", 1) + "A", 10, 20, 60, 0, 1);
    ASSERT_EQ(controle.linhas.size(), 6u);
    // The control code advances 2 units of 10 px, so the A starts at x 30.
    EXPECT_EQ(controle.linhas[0], (Traco{30, 180, 30, 130}));

    EXPECT_TRUE(Escreve(" ", 10, 20, 60, 0, 1).linhas.empty());
    // Heights and angles that are not numbers draw nothing and do not fail.
    EXPECT_TRUE(Escreve("A", 10, 20, std::nan(""), 0, 1).linhas.empty());
    EXPECT_TRUE(Escreve("A", 10, 20, 60, std::numeric_limits<double>::infinity(), 1).linhas.empty());
    Gravacao g;
    const QuarnelCanvas c = CanvasDe(g, 10, 10);
    // A null text with a valid canvas must record nothing.
    Q().Escreve2(nullptr, &c, nullptr, 0, 0, 10, 0, 1);
    // A null canvas leaves nothing to draw on; the call must simply return.
    Q().Escreve2(nullptr, nullptr, reinterpret_cast<const uint8_t*>("\x01" "A"), 0, 0, 10, 0, 1);
    EXPECT_TRUE(g.linhas.empty());
}

// The table expects 2 to the power of bits for 1, 8, 16 and 24 bits, and 1 for 32 bits.
TEST(FonteVetorial, NumeroDeCoresDaTela)
{
    struct Caso { int32_t bits, cores; };
    for (const Caso& c : std::vector<Caso>{{8, 256}, {16, 65536}, {24, 16777216}, {32, 1}, {1, 2}})
    {
        Q().Define_Bits_Tela(c.bits);
        EXPECT_EQ(Q().GetColorsCount(), c.cores) << c.bits;
    }
    // The bit depth is library-wide state, so it is set back to 24 for the tests that run after
    // this one.
    Q().Define_Bits_Tela(24);
}

// A drawing parsed into the reader's own arrays (no Limpa), in metres.
class DesenhoNoCanvas : public ::testing::Test {
protected:
    // Writes the entities into a temporary DXF file and opens a handle on it. It counts the
    // layers, then calls Le_DXF3 with every output array null. The handle is kept in h_ so
    // TearDown destroys it.
    QuarnelDXF Le(const std::string& grupos)
    {
        const std::string caminho = GravaDXF(pasta_.Caminho().string(), "d.dxf", SoEntidades(grupos));
        InterfaceQuarnel& q = Quarnel();
        h_ = q.cria(caminho);
        q.Conta_Layers(h_);
        TipoContagemDXF c{};
        q.Le_DXF3(&c, h_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return h_;
    }
    // Window 0..100 m by 0..50 m on a 200 x 200 canvas.
    Gravacao Desenha(const std::string& grupos, int32_t xmax = 10000, int32_t ymax = 5000)
    {
        Gravacao g;
        const QuarnelCanvas c = CanvasDe(g, 200, 200);
        // The window is passed in hundredths of a metre, so 10000 is 100 m, in the order xmin,
        // xmax, ymin, ymax.
        Q().Desenha2(Le(grupos), &c, 0, xmax, 0, ymax);
        return g;
    }
    // Destroys the last handle opened. Tests that read several drawings destroy each one before
    // reading the next.
    void TearDown() override { Quarnel().Destroi(h_); }

    PastaTemporaria pasta_;
    QuarnelDXF h_ = nullptr;
};

std::string Circulo(double x, double y, double r)
{
    // DXF group codes: 0 is the entity type, 8 the layer, 10/20/30 the centre and 40 the radius.
    return G(0, "CIRCLE") + G(8, "0") + G(10, x) + G(20, y) + G(30, 0.0) + G(40, r);
}

std::string Arco(double x, double y, double r, double de, double ate)
{
    // Reuses the circle's groups, swapping its leading type group for ARC and appending 50/51 as
    // the start and end angles in degrees.
    return Circulo(x, y, r).replace(0, G(0, "CIRCLE").size(), G(0, "ARC")) + G(50, de) + G(51, ate);
}

std::string Texto(double x, double y, double h, const std::string& t)
{
    return G(0, "TEXT") + G(8, "0") + G(10, x) + G(20, y) + G(30, 0.0) + G(40, h) + G(1, t);
}

TEST_F(DesenhoNoCanvas, JanelaIgualAExtensaoLevaOCantoInferiorEsquerdoAoFundo)
{
    const Gravacao g = Desenha(Linha("0", 0, 0, 100, 50, 0));
    EXPECT_EQ(g.limpezas, 1);
    ASSERT_EQ(g.linhas.size(), 1u);
    // x is 100 m x 2 px/m x 0.995 = 199. y is flipped, so y 0 maps to row 199 and 50 m to row 0.
    EXPECT_EQ(g.linhas[0], (Traco{0, 199, 199, 0}));  // round(0.995 x 200) = 199
}

// For each entity the case gives the expected number of line, ellipse and arc calls. An arc
// confined to one pixel is drawn or skipped depending on its angle range.
TEST_F(DesenhoNoCanvas, VisibilidadeDeSegmentosCirculosEArcos)
{
    struct Caso { const char* nome; std::string grupos; size_t linhas, elipses, arcos; };
    const std::vector<Caso> casos = {
        {"ambas as pontas fora, atravessa", Linha("0", -10, 25, 110, 25, 0), 1, 0, 0},
        {"ambas as pontas fora, ao lado", Linha("0", -10, 60, 110, 60, 0), 0, 0, 0},
        {"vertical que atravessa", Linha("0", 50, -10, 50, 60, 0), 1, 0, 0},
        {"uma ponta dentro", Linha("0", 50, 25, 500, 500, 0), 1, 0, 0},
        {"circulo que envolve a janela", Circulo(50, 25, 200), 0, 1, 0},
        {"circulo longe", Circulo(500, 500, 1), 0, 0, 0},
        {"circulo com o ponto de baixo dentro", Circulo(50, 60, 20), 0, 1, 0},
        {"arco de 350 a 10 graus num so pixel", Arco(50, 25, 0.01, 350, 10), 0, 0, 0},
        {"arco de 10 a 350 graus num so pixel", Arco(50, 25, 0.01, 10, 350), 0, 0, 1},
        {"arco visivel", Arco(50, 25, 10, 0, 90), 0, 0, 1},
        {"texto dentro", Texto(10, 10, 5, "A"), 6, 0, 0},
        {"texto longe", Texto(500, 500, 5, "A"), 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Gravacao g = Desenha(c.grupos);
        EXPECT_EQ(g.linhas.size(), c.linhas);
        EXPECT_EQ(g.elipses.size(), c.elipses);
        EXPECT_EQ(g.arcos.size(), c.arcos);
        // The handle is freed and nulled so each case reads a fresh drawing and TearDown does not
        // destroy the same handle twice.
        Quarnel().Destroi(h_);
        h_ = nullptr;
    }
}

TEST_F(DesenhoNoCanvas, ArcoNoRetanguloDoCirculo)
{
    // Centre (50 m, 25 m), radius 10 m: 0.02 px/cm across and 0.04 px/cm down, 0.995 applied.
    const Gravacao g = Desenha(Arco(50, 25, 10, 0, 90));
    ASSERT_EQ(g.arcos.size(), 1u);
    // x: 5000 cm x 0.02 x 0.995 = 99.5, which rounds to 100. The box edges are 79.6 → 80 and 119.4
    // → 119. y: (5000 - 3500) x 0.04 x 0.995 = 59.7 → 60 at the top and 139.3 → 139 at the bottom.
    // The start point at 0° is (119,100) and the end point at 90° is (100,60).
    EXPECT_EQ(g.arcos[0], (std::array<int32_t, 8>{80, 60, 119, 139, 119, 100, 100, 60}));
}

TEST_F(DesenhoNoCanvas, EntradaRuimNaoDesenhaNada)
{
    // With xmax 0 the window has zero width, so not even the clear is issued.
    EXPECT_EQ(Desenha(Linha("0", 0, 0, 100, 50, 0), 0).limpezas, 0);  // window of zero width
    Quarnel().Destroi(h_);
    // A window with xmax below xmin is refused in the same way: no clear and no lines.
    const Gravacao reversa = Desenha(Linha("0", 0, 0, 100, 50, 0), -10000);
    EXPECT_EQ(reversa.limpezas, 0);
    EXPECT_TRUE(reversa.linhas.empty());
    // A segment that crosses a 1 m window from 10,000 km away is cut, along
    // itself, to pixels that fit in 32 bits.
    Quarnel().Destroi(h_);
    // The window is 0..1 m by 0..2 m. The ends are clipped to x = ±2^30. The line y = x passes
    // through the origin, which maps to pixel (0,199), and the cut ends sit symmetrically about
    // it, so their y values sum to about 398.
    const Gravacao longe = Desenha(Linha("0", -1.0e7, -1.0e7, 1.0e7, 1.0e7, 0), 100, 200);
    ASSERT_EQ(longe.linhas.size(), 1u);
    EXPECT_EQ(longe.linhas[0][0], -1073741824);
    EXPECT_EQ(longe.linhas[0][2], 1073741824);
    EXPECT_NEAR(longe.linhas[0][1] + longe.linhas[0][3], 2 * 199, 1);
    Gravacao g;
    const QuarnelCanvas c = CanvasDe(g, 200, 200);
    // A null handle and a null canvas must each return without clearing or drawing.
    Q().Desenha2(nullptr, &c, 0, 10, 0, 10);
    Q().Desenha2(h_, nullptr, 0, 10, 0, 10);
    EXPECT_EQ(g.limpezas, 0);
}

} // namespace
