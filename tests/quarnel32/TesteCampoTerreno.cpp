// The terrain grid through the library's exports: cell geometry, colours, the
// value of a cell from the points around it, progress and cancel, bad input,
// and the indexed search against a plain full scan written here.

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/quarnel32/FuncoesQuarnel.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <deque>
#include <random>
#include <vector>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

TEST(CampoTerreno, CelulaDeUmaCoordenada)
{
    struct Caso { int32_t coord, min, max; float celula; int32_t esperado; };
    // Coordinates are in centimetres and cells count from 1: over 0..1000 with 5 m cells there are
    // 1000 / 500 = 2 cells, so 499 is in cell 1, and both 500 and the upper bound 1000 are in cell
    // 2. Points outside the extent, a zero, negative, NaN or infinite cell, and an empty extent
    // give -1; the full 32-bit extent still gives cell 1 at its lower bound.
    const std::vector<Caso> casos = {
        {0, 0, 1000, 5, 1}, {499, 0, 1000, 5, 1}, {500, 0, 1000, 5, 2}, {1000, 0, 1000, 5, 2},
        {1001, 0, 1000, 5, -1}, {-1, 0, 1000, 5, -1},
        // 12.5 m at 5 m has two cells: the last 2.5 m belong to none.
        {1200, 0, 1250, 5, -1}, {1250, 0, 1250, 5, 2}, {999, 0, 1250, 5, 2},
        {10, 0, 1000, 0, -1}, {1000, 0, 1000, 0, -1}, {10, 0, 1000, -5, -1}, {10, 0, 1000, kNaN, -1},
        {10, 0, 1000, kInf, -1}, {0, 0, 0, 5, -1},
        {-2147483647 - 1, -2147483647 - 1, 2147483647, 5, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Q().CoordtoCel2(nullptr, c.coord, c.min, c.max, c.celula), c.esperado)
            << c.coord << " em " << c.min << ".." << c.max << " a " << c.celula << " m";

    // CelToCoord2 gives a cell's centre in centimetres from an origin in metres: cell 2 at 10 m
    // with 5 m cells is 10 + 5 + 2.5 = 17.5 m, so 1750; a NaN origin gives 0.
    EXPECT_EQ(Q().CelToCoord2(nullptr, 1, 0, 5), 250);
    EXPECT_EQ(Q().CelToCoord2(nullptr, 2, 10.0, 5), 1750);
    EXPECT_EQ(Q().CelToCoord2(nullptr, 1, 7500000.0, 0.125f), 750000006);  // 6.25 cm, half to even
    EXPECT_EQ(Q().CelToCoord2(nullptr, std::nan(""), 0, 5), 0);
}

TEST(CampoTerreno, CorDoValor)
{
    QuarnelCampo c = Q().cria_campo();
    std::vector<float> cotas(4);
    Q().Atribui_Campo(c, 0, 200, 0, 200, 0, 10, 1, 1, cotas.data());
    struct Caso { float valor; int32_t cor; };
    // Over the range 0..10 the expected colours fit the value scaled to 0..255 and shifted left 8
    // bits: 10 gives 255 << 8 = 65280, 5 gives 128 << 8, and -10 the negative of 10; NaN and 1e30
    // give 0.
    for (const Caso& k : std::vector<Caso>{{10, 65280}, {0, 0}, {5, 128 << 8}, {-10, -65280}, {kNaN, 0}, {1e30f, 0}})
        EXPECT_EQ(Q().cor_campo(c, k.valor), k.cor) << k.valor;
    // A range of zero width, 3..3, puts its only value in the middle, 128 << 8 = 32768.
    Q().Atribui_Campo(c, 0, 200, 0, 200, 3, 3, 1, 1, cotas.data());
    EXPECT_EQ(Q().cor_campo(c, 3), 32768);
    EXPECT_EQ(Q().cor_campo(nullptr, 3), 0);
    Q().destroi_campo(c);
    Q().destroi_campo(nullptr);
}

std::string Ponto(double x, double y, double z)
{
    // A POINT on layer 0 in metres; the scan below compares it in centimetres.
    return G(0, "POINT") + G(8, "0") + G(10, x) + G(20, y) + G(30, z);
}

std::string Polilinha(const std::vector<std::pair<double, double>>& v, double z)
{
    // Group 90 carries the vertex count, 70 = 0 leaves it open, and 38 gives every vertex the same
    // elevation z.
    std::string g = G(0, "LWPOLYLINE") + G(8, "0") + G(90, std::to_string(v.size())) + G(70, "0") + G(38, z);
    for (const auto& [x, y] : v) g += G(10, x) + G(20, y);
    return g;
}

struct Grade {
    TipoDescricaoCampo d{};
    std::vector<float> cotas;
    float progresso = -1;
};

Grade Calcula(QuarnelDXF h1, QuarnelDXF h2, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float celX,
              float celY)
{
    Grade g;
    QuarnelCampo c = Q().cria_campo();
    Q().CalculaGrid2(&g.d, &h1, &h2, c, &g.progresso, xmin, xmax, ymin, ymax, celX, celY);
    // Sized from the returned grid in 64 bits and never below one cell, so cotas[0] exists for an
    // empty grid; the -5 fill shows whether Le_Campo wrote anything.
    g.cotas.assign(static_cast<size_t>(std::max<int64_t>(int64_t{g.d.Colunas} * g.d.Linhas, 1)), -5);
    Q().Le_Campo(c, g.cotas.data());
    Q().destroi_campo(c);
    return g;
}

class GradeTerreno : public ::testing::Test {
protected:
    // Each drawing gets its own file and stays open until TearDown; the deque keeps returned
    // references valid as more are pushed.
    DesenhoLido& Le(const std::string& grupos)
    {
        desenhos_.push_back(LeDesenho(
            GravaDXF(pasta_.Caminho().string(), "g" + std::to_string(desenhos_.size()) + ".dxf", SoEntidades(grupos))));
        return desenhos_.back();
    }
    void TearDown() override
    {
        for (DesenhoLido& d : desenhos_) FechaDesenho(d);
    }
    PastaTemporaria pasta_;
    std::deque<DesenhoLido> desenhos_;
};

// One 10 m cell centred on (5 m, 5 m); points at 10 m in quadrant 1 and 20 m in quadrant 3.
const std::string kQ1a10 = Ponto(11, 13, 100);
const std::string kQ3a20 = Ponto(-7, -11, 200);

TEST_F(GradeTerreno, ValorDeUmaCelula)
{
    // The nearest two of one quadrant are kept: (8, 9) at 5 m with 10 and (8.6, 9.8) at 6 m with
    // 20 win over (9.2, 10.6) at 7 m, giving (10/25 + 20/36) / (1/25 + 1/36).
    const double cinco = 10.0 / 25 + 20.0 / 36, pesos = 1.0 / 25 + 1.0 / 36;
    struct Caso { const char* nome; std::string primeiro, segundo; float esperado; };
    // By 1/d², 100 at 10 m and 200 at 20 m give (100/100 + 200/400) / (1/100 + 1/400) = 120. Line
    // ends give 100 and polyline vertices 200, each at 10 m and at 20 m, so 150.
    const std::vector<Caso> casos = {
        {"quadrantes 1 e 3 a 10 e 20 m", kQ1a10 + kQ3a20, "", 120},
        {"no centro vale o ponto, mesmo com vizinhos no primeiro objeto",
         Ponto(6, 5, 10) + Ponto(4, 5, 10) + Ponto(5, 6, 10) + Ponto(5, 4, 10), Ponto(5, 5, 77), 77},
        {"o primeiro ponto no centro vence", Ponto(6, 5, 10) + Ponto(5, 5, 33) + Ponto(5, 5, 44), Ponto(5, 5, 77), 33},
        {"dois mais proximos de um quadrante", Ponto(9.2, 10.6, 1000) + Ponto(8.6, 9.8, 20) + Ponto(8, 9, 10), "",
         static_cast<float>(cinco / pesos)},
        {"cota negativa nao conta", Ponto(11, 13, -1) + kQ3a20, "", 200},
        {"pontas de linhas e vertices de polilinhas",
         Linha("0", 11, 13, -7, -11, 100) + Polilinha({{-1, 13}, {17, -11}}, 200), "", 150},
        {"so o segundo objeto", "", kQ1a10 + kQ3a20, 120},
        {"nenhum ponto", Linha("0", 11, 13, -7, -11, -3), "", -999},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QuarnelDXF h1 = c.primeiro.empty() ? nullptr : Le(c.primeiro).h;
        QuarnelDXF h2 = c.segundo.empty() ? nullptr : Le(c.segundo).h;
        // The extent 0..1000 cm with 10 m cells is one cell centred on (5 m, 5 m).
        const Grade g = Calcula(h1, h2, 0, 1000, 0, 1000, 10, 10);
        ASSERT_EQ(g.d.Colunas, 1);
        ASSERT_EQ(g.d.Linhas, 1);
        EXPECT_NEAR(g.cotas[0], c.esperado, 1e-4);
        EXPECT_EQ(g.d.Zmin, g.cotas[0]);
        EXPECT_EQ(g.d.Zmax, g.cotas[0]);
        EXPECT_EQ(g.progresso, 1.0f);
        EXPECT_EQ(g.d.Cancelado, 0);
    }
}

TEST_F(GradeTerreno, SemObjetosOuObjetoNuncaLidoTudoSemValor)
{
    // A handle to a file never read and a null handle both leave all six cells of the 3 by 2 grid
    // at -999, which also becomes Zmin and Zmax.
    QuarnelDXF nuncaLido = Quarnel().cria(pasta_.Caminho().string() + "/nao-existe.dxf");
    for (QuarnelDXF h : {static_cast<QuarnelDXF>(nullptr), nuncaLido}) {
        const Grade g = Calcula(h, h, 0, 3000, 0, 2000, 10, 10);
        ASSERT_EQ(g.d.Colunas, 3);
        ASSERT_EQ(g.d.Linhas, 2);
        EXPECT_EQ(g.cotas, std::vector<float>(6, -999));
        EXPECT_EQ(g.d.Zmin, -999);
        EXPECT_EQ(g.d.Zmax, -999);
    }
    Quarnel().Destroi(nuncaLido);
}

TEST_F(GradeTerreno, FaixaDeValoresELayoutDoChamador)
{
    // A slope rising 1 m per metre to the east, sampled by 1 m cells 3 wide and 2 high.
    std::string pontos;
    // Each point sits on the centre of a 1 m cell with z equal to its x, so every cell takes that
    // point's value exactly, row 1 first.
    for (int x = -2; x <= 6; ++x)
        for (int y = -2; y <= 4; ++y) pontos += Ponto(x + 0.5, y + 0.5, x + 0.5);
    const Grade g = Calcula(Le(pontos).h, nullptr, 0, 300, 0, 200, 1, 1);
    ASSERT_EQ(g.d.Colunas, 3);
    EXPECT_EQ(g.cotas, (std::vector<float>{0.5f, 1.5f, 2.5f, 0.5f, 1.5f, 2.5f}));
    EXPECT_EQ(g.d.Zmin, 0.5f);
    EXPECT_EQ(g.d.Zmax, 2.5f);
    EXPECT_EQ(g.d.Xmax, 300);
    EXPECT_EQ(g.d.TamanhoCelulaX, 1.0f);
}

TEST_F(GradeTerreno, CanceladoPeloHostNaoDeixaGrade)
{
    QuarnelDXF h = Le(kQ1a10 + kQ3a20).h;
    QuarnelCampo campo = Q().cria_campo();
    struct Estado { QuarnelCampo campo; int chamadas = 0; } estado{campo};
    // The callback cancels the field on its 7th call; the expected progress of 7/100 fits one call
    // per cell of the 10 by 10 grid.
    Quarnel().Define_Processa_Mensagens(
        [](void* ctx) {
            auto* e = static_cast<Estado*>(ctx);
            if (++e->chamadas == 7) Q().Cancela_Campo(e->campo);
        },
        &estado);
    TipoDescricaoCampo d{};
    float progresso = 0;
    QuarnelDXF nenhum = nullptr;
    Q().CalculaGrid2(&d, &h, &nenhum, campo, &progresso, 0, 1000, 0, 1000, 1, 1);
    Quarnel().Define_Processa_Mensagens(nullptr, nullptr);
    EXPECT_EQ(estado.chamadas, 7);
    EXPECT_EQ(d.Cancelado, 1);
    // A cancelled computation reports an empty grid with no cell size, and Le_Campo then leaves
    // the caller's buffer alone.
    EXPECT_EQ(d.Colunas, 0);
    EXPECT_EQ(d.Linhas, 0);
    EXPECT_EQ(d.TamanhoCelulaX, 0);
    EXPECT_FLOAT_EQ(progresso, 7.0f / 100);
    float sentinela = -5;
    Q().Le_Campo(campo, &sentinela);
    EXPECT_EQ(sentinela, -5);
    // The next computation starts afresh.
    Q().CalculaGrid2(&d, &h, &nenhum, campo, &progresso, 0, 1000, 0, 1000, 10, 10);
    EXPECT_EQ(d.Cancelado, 0);
    EXPECT_EQ(d.Colunas, 1);
    EXPECT_EQ(progresso, 1.0f);
    Q().destroi_campo(campo);
}

TEST_F(GradeTerreno, EntradaRuimNaoDaGrade)
{
    QuarnelDXF h = Le(kQ1a10 + kQ3a20).h;
    struct Caso { const char* nome; int32_t xmin, xmax, ymin, ymax; float celX, celY; };
    // A 1e-30 m cell, or a 40000 km extent at 1 m, gives more cells than 32-bit counts hold; every
    // case must still yield an empty grid and progress 1.
    const std::vector<Caso> casos = {
        {"celula zero", 0, 1000, 0, 1000, 0, 10},
        {"celula negativa", 0, 1000, 0, 1000, 10, -10},
        {"celula NaN", 0, 1000, 0, 1000, kNaN, 10},
        {"celula infinita", 0, 1000, 0, 1000, 10, kInf},
        {"extensao invertida", 1000, 0, 0, 1000, 10, 10},
        {"celula minuscula", 0, 1000, 0, 1000, 1e-30f, 10},
        {"celulas demais para numeros de 32 bits", -2000000000, 2000000000, -2000000000, 2000000000, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Grade g = Calcula(h, nullptr, c.xmin, c.xmax, c.ymin, c.ymax, c.celX, c.celY);
        EXPECT_TRUE(g.d.Colunas == 0 || g.d.Linhas == 0) << g.d.Colunas << " x " << g.d.Linhas;
        EXPECT_EQ(g.cotas[0], -5);
        EXPECT_EQ(g.progresso, 1.0f);
    }
    QuarnelCampo campo = Q().cria_campo();
    TipoDescricaoCampo d{};
    d.Colunas = 9;
    // Null handles, field and progress pointer still reset the description to no columns; the
    // calls after it, with null field or buffer, only need to return.
    Q().CalculaGrid2(&d, nullptr, nullptr, nullptr, nullptr, 0, 1000, 0, 1000, 10, 10);
    EXPECT_EQ(d.Colunas, 0);
    Q().Atribui_Campo(campo, 0, 1000, 0, 1000, 0, 1, kNaN, 10, nullptr);
    Q().Limpa_Campo(campo);
    Q().Le_Campo(campo, nullptr);
    Q().Limpa_Campo(nullptr);
    Q().Le_Campo(nullptr, nullptr);
    Q().Cancela_Campo(nullptr);
    Q().destroi_campo(campo);
}

// The grid as the search describes it: every point offered in order to the
// eight slots, inverse-distance-squared mean in singles.
float ValorPorVarredura(const std::vector<TipoPontoDXF>& pontos, int64_t cx, int64_t cy)
{
    // Two slots per quadrant, so at most the two nearest points of each quadrant are averaged.
    struct Vaga { float d, z; bool usada; } v[8] = {};
    for (const TipoPontoDXF& p : pontos) {
        if (p.Z < 0) continue;
        // A point exactly on the centre is returned at once, so the first one offered wins.
        if (p.X == cx && p.Y == cy) return p.Z;
        const int64_t dx = p.X - cx, dy = p.Y - cy;
        // Points on an axis go to the side of dx >= 0 or dy >= 0: dx = 0, dy > 0 is quadrant 1; dy
        // = 0, dx < 0 is quadrant 2.
        const int q = dy >= 0 ? (dx >= 0 ? 1 : 2) : (dx < 0 ? 3 : 4);
        const float d = static_cast<float>(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)) / 100.0);
        Vaga& a = v[2 * q - 2];
        Vaga& b = v[2 * q - 1];
        // A full quadrant replaces its farther slot only for a strictly nearer point, so on equal
        // distances the earlier point stays and the order of emOrdem matters.
        if (!a.usada) a = {d, p.Z, true};
        else if (!b.usada) b = {d, p.Z, true};
        else if (std::max(a.d, b.d) > d) (a.d > b.d ? a : b) = {d, p.Z, true};
    }
    float sw = 0, swz = 0;
    bool alguma = false;
    for (const Vaga& s : v) {
        if (!s.usada) continue;
        const float w = (1.0f / s.d) * (1.0f / s.d);
        sw += w;
        swz += w * s.z;
        alguma = true;
    }
    return alguma ? swz / sw : -999.0f;
}

TEST_F(GradeTerreno, IndiceDaOMesmoResultadoQueVarreduraCompleta)
{
    std::mt19937 gerador(23);
    for (int rodada = 0; rodada < 4; ++rodada) {
        SCOPED_TRACE(rodada);
        // Whole metres and few elevations: many points at equal distances.
        std::uniform_int_distribution<int> coord(0, 40), cota(-1, 3);
        std::string primeiro, segundo;
        std::vector<TipoPontoDXF> emOrdem;
        std::vector<TipoPontoDXF> linhas;
        for (int i = 0; i < 150; ++i) {
            const int x = coord(gerador), y = coord(gerador), z = cota(gerador);
            primeiro += Ponto(x, y, z);
            emOrdem.push_back({x * 100, y * 100, float(z)});
        }
        for (int i = 0; i < 60; ++i) {
            const int x1 = coord(gerador), y1 = coord(gerador), x2 = coord(gerador), y2 = coord(gerador);
            const int z = cota(gerador);
            primeiro += Linha("0", x1, y1, x2, y2, z);
            linhas.push_back({x1 * 100, y1 * 100, float(z)});
            linhas.push_back({x2 * 100, y2 * 100, float(z)});
        }
        // Points of the first drawing come first, then its line ends, then the points of the
        // second drawing.
        emOrdem.insert(emOrdem.end(), linhas.begin(), linhas.end());
        for (int i = 0; i < 100; ++i) {
            const int x = coord(gerador), y = coord(gerador), z = cota(gerador);
            segundo += Ponto(x + 0.5, y + 0.5, z);
            emOrdem.push_back({x * 100 + 50, y * 100 + 50, float(z)});
        }
        // Cells of 1 m and 2 m, over the data and beyond it.
        const float celula = rodada % 2 ? 2.0f : 1.0f;
        const Grade g = Calcula(Le(primeiro).h, Le(segundo).h, -1000, 5000, -500, 4500, celula, celula);
        ASSERT_GT(g.d.Colunas, 0);
        int diferentes = 0;
        for (int32_t c = 1; c <= g.d.Colunas; ++c)
            for (int32_t r = 1; r <= g.d.Linhas; ++r) {
                // Centres use origins -10 m and -5 m, matching the extents -1000 and -500 cm.
                const int64_t cx = Q().CelToCoord2(nullptr, c, -10.0, celula);
                const int64_t cy = Q().CelToCoord2(nullptr, r, -5.0, celula);
                const float esperado = ValorPorVarredura(emOrdem, cx, cy);
                const float obtido = g.cotas[static_cast<size_t>((r - 1) * g.d.Colunas + (c - 1))];
                // Relative tolerance for float sums; only the first four differences are reported,
                // the total is checked after.
                if (std::fabs(obtido - esperado) > 1e-5f * std::max(1.0f, std::fabs(esperado))) {
                    if (++diferentes < 5)
                        ADD_FAILURE() << "celula " << c << "," << r << ": esperado " << esperado << ", obtido "
                                      << obtido;
                }
            }
        EXPECT_EQ(diferentes, 0);
    }
}

} // namespace
