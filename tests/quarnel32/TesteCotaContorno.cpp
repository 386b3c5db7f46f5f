// Elevation search on contour drawings with known answers, through ChecaCotaD3
// on the caller's arrays as the program uses it.

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Contours in cm, written in metres.
std::string LinhaCm(double x1, double y1, double x2, double y2, double z)
{
    return Linha("CURVAS", x1 / 100, y1 / 100, x2 / 100, y2 / 100, z);
}

std::string PolilinhaFechadaCm(const std::vector<std::pair<double, double>>& pontos, double z)
{
    std::string g = G(0, "LWPOLYLINE") + G(8, "CURVAS") + G(90, std::to_string(pontos.size())) + G(70, "1") +
                    G(38, z);
    for (const auto& [x, y] : pontos) g += G(10, x / 100) + G(20, y / 100);
    return g;
}

class CotaContorno : public ::testing::Test {
protected:
    DesenhoLido Le(const std::string& grupos)
    {
        return LeDesenho(GravaDXF(pasta_.Caminho().string(), "c" + std::to_string(n_++) + ".dxf",
                                  SoEntidades(grupos)));
    }
    PastaTemporaria pasta_;
    int n_ = 0;
};

struct Consulta {
    const char* nome;
    std::string grupos;
    int32_t x, y;       // cm
    float raio;         // m
    int32_t direcoes;
    bool achou;
    double cota;
};

const std::string kDuasParalelas = LinhaCm(-5000, 0, 5000, 0, 100) + LinhaCm(-5000, 1000, 5000, 1000, 101);
const double kNorte = 750000000;  // cm: a northing of 7500 km

TEST_F(CotaContorno, CasosConhecidos)
{
    const std::vector<Consulta> casos = {
        {"meio de duas paralelas", kDuasParalelas, 0, 500, 100, 1, true, 100.5},
        // The crossing list is emptied per direction: the second direction
        // (almost horizontal) sees only the lines at x -100 and 100. Carried
        // over, the first direction's crossings would make it give 100.5.
        {"cruzadas: a direcao mais curta vence",
         kDuasParalelas + LinhaCm(-100, -5000, -100, 5000, 200) + LinhaCm(100, -5000, 100, 5000, 202), 0, 500, 100,
         2, true, 201},
        // A search line through a vertex meets both of its segments: counted
        // once. Counted twice, A and B coincide, the fit has a zero pivot and
        // the whole search gives nothing (0).
        {"topo de morro: parabola, vertice contado uma vez",
         PolilinhaFechadaCm({{-5000, 0}, {5000, 0}, {5000, 1000}, {5, 1000}, {-5000, 1000}}, 101) +
             LinhaCm(-5000, 2000, 5000, 2000, 100),
         0, 500, 100, 1, true, 101.125},
        {"topo de morro: vertice de fechamento contado uma vez",
         PolilinhaFechadaCm({{5, 1000}, {-5000, 1000}, {-5000, 0}, {5000, 0}, {5000, 1000}}, 101) +
             LinhaCm(-5000, 2000, 5000, 2000, 100),
         0, 500, 100, 1, true, 101.125},
        // Crossings at X -10 (Z 100) and, twice, at X 10 (Z 101, then 103): the
        // exchange sort leaves the later of the two at X 10 first.
        {"empate em X: a ordem da troca decide",
         LinhaCm(-5000, 1000, 5000, 1000, 101) + LinhaCm(-5000, 1000, 5000, 1000, 103) +
             LinhaCm(-5000, -1000, 5000, -1000, 100),
         0, 0, 100, 1, true, 101.5},
        // Distances from the exact coordinates: as singles, northings of 7500 km
        // are held to 64 cm and the spans would come out wrong.
        {"longe ao norte", LinhaCm(-5000, kNorte, 5000, kNorte, 100) + LinhaCm(-5000, kNorte + 1000, 5000, kNorte + 1000, 101),
         0, static_cast<int32_t>(kNorte + 500), 100, 1, true, 100.5},
        {"alem da ultima curva", kDuasParalelas, 0, 3000, 100, 4, false, 0},
        {"nenhuma direcao", kDuasParalelas, 0, 500, 100, 0, false, 0},
        {"primeiro vertice fora do raio", kDuasParalelas, 0, 500, 40, 1, false, 0},
        // d = 50000 cm from A: d * d no longer fits in 32 bits, and kept there
        // it would wrap and give a meaningless estimate.
        {"distancias grandes sem estouro",
         LinhaCm(-5000, 0, 5000, 0, 100) + LinhaCm(-5000, 100000, 5000, 100000, 100) +
             LinhaCm(-5000, 200000, 5000, 200000, 90),
         0, 50000, 3000, 1, true, 101.25},
        {"muitas direcoes", kDuasParalelas, 0, 500, 100, 500, true, 100.5},
    };
    for (const Consulta& c : casos) {
        SCOPED_TRACE(c.nome);
        DesenhoLido d = Le(c.grupos);
        float cota = -1;
        const int32_t r = Quarnel().ChecaCotaD3(d.h, c.x, c.y, c.raio, c.direcoes, &cota);
        EXPECT_EQ(r, c.achou ? -1 : 0);
        EXPECT_NEAR(cota, c.cota, 1e-3) << "esperado " << c.cota << ", obtido " << cota;
        FechaDesenho(d);
    }
}

// A cone of circular contours, one metre apart every 10 m of radius: between
// two rings the estimate lies between their elevations, nearer the closer one.
TEST_F(CotaContorno, ConeDeCurvasCirculares)
{
    std::string grupos;
    for (int anel = 1; anel <= 10; ++anel) {
        std::vector<std::pair<double, double>> pontos;
        const double raio = anel * 1000.0;  // cm
        for (int k = 0; k < 72; ++k) {
            const double a = k * 2 * 3.14159265358979323846 / 72;
            pontos.push_back({raio * std::cos(a), raio * std::sin(a)});
        }
        grupos += PolilinhaFechadaCm(pontos, 110 - anel);
    }
    DesenhoLido d = Le(grupos);
    ASSERT_EQ(d.contagem.NumPolilinhas, 10);
    for (int32_t x : {2500, 4200, 6700}) {
        float cota = 0;
        ASSERT_EQ(Quarnel().ChecaCotaD3(d.h, x, 0, 200, 4, &cota), -1) << x;
        const double esperado = 110 - x / 1000.0;
        EXPECT_NEAR(cota, esperado, 0.05) << "x " << x << ": esperado " << esperado << ", obtido " << cota;
    }
    FechaDesenho(d);
}

// The caller's records are trusted only as far as its vertex array goes: a
// polyline whose vertices would lie past its end is passed over, never read.
TEST_F(CotaContorno, PolilinhaAlemDoArranjoDeVerticesEhPassada)
{
    auto aberta = [](double y, double z) {
        return G(0, "LWPOLYLINE") + G(8, "CURVAS") + G(90, "2") + G(38, z) + G(10, -50.0) + G(20, y / 100) +
               G(10, 50.0) + G(20, y / 100);
    };
    struct Caso { const char* nome; int32_t primeiro, num; };
    for (const Caso& c : {Caso{"conta alem do fim", 5, 1000000}, Caso{"comeca alem do fim", 1000000, 2},
                          Caso{"primeiro zero", 0, 2}}) {
        SCOPED_TRACE(c.nome);
        DesenhoLido d = Le(aberta(0, 100) + aberta(1000, 101) + aberta(500, 700));
        ASSERT_EQ(d.contagem.NumPolilinhas, 3);
        // The caller's array, which the handle reads, is changed before any query.
        d.polilinhas[2].PrimeiroVertice = c.primeiro;
        d.polilinhas[2].NumVertices = c.num;
        float cota = 0;
        EXPECT_EQ(Quarnel().ChecaCotaD3(d.h, 0, 500, 100, 1, &cota), -1);
        EXPECT_FLOAT_EQ(cota, 100.5f);
        FechaDesenho(d);
    }
}

TEST_F(CotaContorno, ArraysDoChamadorDepoisDeLimpaENovaLeitura)
{
    DesenhoLido d = Le(kDuasParalelas);
    float cota = 0;
    // LeDesenho ran Limpa: the caller's arrays still answer, the object's own do not.
    EXPECT_EQ(Quarnel().ChecaCotaD3(d.h, 0, 500, 100, 1, &cota), -1);
    EXPECT_FLOAT_EQ(cota, 100.5f);
    EXPECT_EQ(Quarnel().ChecaCotaD2(d.h, 0, 500, 100, 1, &cota), 0);
    // A new parse forgets the caller's arrays until Le_Entidades runs again.
    TipoContagemDXF c{};
    Quarnel().Le_DXF3(&c, d.h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(Quarnel().ChecaCotaD2(d.h, 0, 500, 100, 1, &cota), 1);
    EXPECT_FLOAT_EQ(cota, 100.5f);
    EXPECT_EQ(Quarnel().ChecaCotaD3(d.h, 0, 500, 100, 1, &cota), 0);
    FechaDesenho(d);
}

} // namespace
