// Where the export puts each node's name: the direction of a reach, the
// sectors a node's own reaches occupy, the cost of each quadrant, and the
// neighbours found through the grid index, which must be exactly those of
// measuring every pair.
#include "base/GlobaisDXF.h"
#include "dxf/ConflitosRotulo.h"
#include "dxf/IndiceRotulos.h"
#include "dxf/RotulosNosDXF.h"
#include "tests/model/RedeNasTabelas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double Pi = 3.141592654;

class RotulosNos : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraRede();
        EscalaExportaDXF = 1000;
        QuadranteRotuloNo.clear();
    }
    void TearDown() override
    {
        ZeraRede();
        EscalaExportaDXF = 1000;
        QuadranteRotuloNo.clear();
    }
};

struct Ponto {
    double x, y;  // metres
};

void PoeCoordenadas(int16_t no, int32_t leste, int32_t norte)
{
    Nos[no].CoordE = leste;
    Nos[no].CoordN = norte;
}

// Appends a reach and records it at both ends, as the network keeps it.
void LigaNos(int16_t a, int16_t b)
{
    const int16_t t = CriaTrecho(a, b);
    for (const int16_t n : {a, b}) Nos[n].TrechosNo[++Nos[n].NumTrechosNo] = t;
}

void MontaRede(const std::vector<Ponto>& nos, const std::vector<std::pair<int16_t, int16_t>>& trechos)
{
    CriaNos(static_cast<int>(nos.size()));
    for (std::size_t i = 0; i < nos.size(); ++i)
        PoeCoordenadas(static_cast<int16_t>(i + 1), static_cast<int32_t>(std::lround(nos[i].x * 100)),
                       static_cast<int32_t>(std::lround(nos[i].y * 100)));
    for (const auto& [a, b] : trechos) LigaNos(a, b);
}

std::vector<int16_t> TodosOsNos()
{
    std::vector<int16_t> lista;
    for (int i = 1; i <= NumNos; ++i) lista.push_back(static_cast<int16_t>(i));
    return lista;
}

// Labels every node in index order, as the node block of the export does.
std::vector<int16_t> RotulaTodos(const IndiceRotulosNos* indice, const PosicionamentoRedeDXF& p = {})
{
    const std::vector<int16_t> lista = TodosOsNos();
    QuadranteRotuloNo.assign(static_cast<std::size_t>(NumNos), 0);
    for (const int16_t no : lista)
        QuadranteRotuloNo[static_cast<std::size_t>(no - 1)] =
            indice ? EscolheQuadranteRotulo(no, *indice, p) : EscolheQuadranteRotulo(no, lista, p);
    return QuadranteRotuloNo;
}

void Ordena(VizinhosRotulo& v)
{
    std::sort(v.Nos.begin(), v.Nos.end());
    std::sort(v.TrechosLinha.begin(), v.TrechosLinha.end());
    std::sort(v.TrechosCaixa.begin(), v.TrechosCaixa.end());
}

// Every node's neighbours, through the index and by measuring every pair.
void ConfereVizinhos(const IndiceRotulosNos& indice)
{
    for (const int16_t no : indice.ListaNos()) {
        VizinhosRotulo a = indice.Vizinhos(no), b = VizinhosRotuloCompletos(no, indice.ListaNos());
        Ordena(a);
        Ordena(b);
        ASSERT_EQ(a.Nos, b.Nos) << "nó " << no;
        ASSERT_EQ(a.TrechosLinha, b.TrechosLinha) << "nó " << no;
        ASSERT_EQ(a.TrechosCaixa, b.TrechosCaixa) << "nó " << no;
    }
}

} // namespace

TEST(RotulosNosDXF, AzimuteSegmentoDeZeroADoisPi)
{
    const float quarto = static_cast<float>(std::atan(1.0));
    const struct {
        double dx, dy;
        float azimute;
    } casos[] = {
        {1, 0, 0.0f},
        {0, 1, static_cast<float>(Pi / 2)},
        {-1, 0, 3.1415927f},
        {0, -1, static_cast<float>(static_cast<float>(-Pi / 2) + 2 * Pi)},
        {1, 1, quarto},
        {-1, 1, static_cast<float>(-quarto + Pi)},
        {-1, -1, static_cast<float>(quarto + Pi)},
        {1, -1, static_cast<float>(-quarto + 2 * Pi)},
        {0, 0, 0.0f},
    };
    for (const auto& c : casos) EXPECT_EQ(AzimuteSegmento(3, 4, 3 + c.dx, 4 + c.dy), c.azimute) << c.dx << " " << c.dy;
    EXPECT_NEAR(AzimuteSegmento(0, 0, 0, -1), 3 * Pi / 2, 1e-6);
}

TEST(RotulosNosDXF, SetoresDeixamCincoGrausEmCadaEixo)
{
    const struct {
        double graus;
        int16_t quadrante;
    } casos[] = {
        {0, 0},    {4.9, 0},   {5.1, 1},   {45, 1},    {84.9, 1},  {85.1, 0},  {90, 0},    {94.9, 0},  {95.1, 3},
        {174.9, 3}, {175.1, 0}, {180, 0},  {184.9, 0}, {185.1, 4}, {264.9, 4}, {265.1, 0}, {270, 0},   {274.9, 0},
        {275.1, 2}, {354.9, 2}, {355.1, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(QuadranteDoSetor(static_cast<float>(c.graus * Pi / 180)), c.quadrante) << c.graus << "°";
}

TEST(RotulosNosDXF, PrimeiroQuadranteLivreOuOMaisBarato)
{
    const struct {
        std::array<int16_t, 4> custos;
        int16_t quadrante;
    } casos[] = {
        {{0, 0, 0, 0}, 1}, {{1, 0, 0, 0}, 2}, {{1, 1, 0, 5}, 3}, {{3, 2, 2, 5}, 2},
        {{3, 3, 3, 3}, 1}, {{5, 4, 4, 3}, 4}, {{13, 13, 13, 1}, 4},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EscolheQuadranteMenorCusto(c.custos), c.quadrante)
            << c.custos[0] << " " << c.custos[1] << " " << c.custos[2] << " " << c.custos[3];
}

// Node 1 at the origin; everything else placed around it.
TEST_F(RotulosNos, QuadranteDoNoPelosTrechosEVizinhos)
{
    const double t51 = 100 * std::tan(5.1 * Pi / 180), t49 = 100 * std::tan(4.9 * Pi / 180);
    const struct {
        const char* caso;
        int32_t escala;
        std::vector<Ponto> nos;
        std::vector<std::pair<int16_t, int16_t>> trechos;
        int16_t quadrante;
    } casos[] = {
        {"isolado", 1000, {{0, 0}, {100, 100}}, {}, 1},
        {"um trecho a nordeste", 1000, {{0, 0}, {100, 100}}, {{1, 2}}, 2},
        {"chegando de nordeste", 1000, {{0, 0}, {100, 100}}, {{2, 1}}, 2},
        {"nordeste e sudeste", 1000, {{0, 0}, {100, 100}, {100, -100}}, {{1, 2}, {1, 3}}, 3},
        {"nos quatro eixos", 1000, {{0, 0}, {100, 0}, {0, 100}, {-100, 0}, {0, -100}}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, 1},
        {"a 3 e 87 graus", 1000, {{0, 0}, {100, 5.24}, {5.24, 100}}, {{1, 2}, {1, 3}}, 1},
        {"a 4,9 graus", 1000, {{0, 0}, {100, t49}}, {{1, 2}}, 1},
        {"a 5,1 graus", 1000, {{0, 0}, {100, t51}}, {{1, 2}}, 2},
        // A reach 25 m east crosses both right-hand boxes (28k wide); one 40 m
        // east is out of the box's 30 m reach even at 1:2000, where the box
        // is 56 m wide.
        {"trecho a 25 m, 1:1000", 1000, {{0, 0}, {25, -500}, {25, 500}}, {{2, 3}}, 3},
        {"trecho a 25 m, 1:2000", 2000, {{0, 0}, {25, -500}, {25, 500}}, {{2, 3}}, 3},
        {"trecho a 40 m, 1:2000", 2000, {{0, 0}, {40, -500}, {40, 500}}, {{2, 3}}, 1},
        // A circle reaching the far side of the box from just inside or just
        // outside the 30k neighbourhood.
        {"nó a 29,8 m, 1:1000", 1000, {{0, 0}, {29, 7}}, {}, 2},
        {"nó a 30,2 m, 1:1000", 1000, {{0, 0}, {29.3, 7.4}}, {}, 1},
        {"nó a 59,7 m, 1:2000", 2000, {{0, 0}, {58, 14}}, {}, 2},
        {"nó a 60,4 m, 1:2000", 2000, {{0, 0}, {58.6, 14.8}}, {}, 1},
    };
    for (const auto& c : casos) {
        ZeraRede();
        EscalaExportaDXF = c.escala;
        MontaRede(c.nos, c.trechos);
        QuadranteRotuloNo.assign(static_cast<std::size_t>(NumNos), 0);
        const IndiceRotulosNos indice(TodosOsNos());
        EXPECT_EQ(EscolheQuadranteRotulo(1, TodosOsNos(), {}), c.quadrante) << c.caso;
        EXPECT_EQ(EscolheQuadranteRotulo(1, indice, {}), c.quadrante) << c.caso << " (índice)";
    }
}

TEST_F(RotulosNos, VizinhancaDe30kExcetoCaixaContraTrechosSempre30m)
{
    // Node 2 and the reach 3-4 both 45 m from node 1.
    MontaRede({{0, 0}, {45, 0}, {-45, -100}, {-45, 100}}, {{3, 4}});
    for (const int32_t escala : {1000, 2000}) {
        EscalaExportaDXF = escala;
        const IndiceRotulosNos indice(TodosOsNos());
        for (VizinhosRotulo v : {VizinhosRotuloCompletos(1, TodosOsNos()), indice.Vizinhos(1)}) {
            Ordena(v);
            EXPECT_EQ(v.Nos, (escala == 2000 ? std::vector<int16_t>{1, 2} : std::vector<int16_t>{1})) << escala;
            EXPECT_EQ(v.TrechosLinha, (escala == 2000 ? std::vector<int16_t>{1} : std::vector<int16_t>{})) << escala;
            EXPECT_TRUE(v.TrechosCaixa.empty()) << escala;
        }
    }
}

TEST_F(RotulosNos, CirculoQueSoTocaOLadoVerticalDaCaixaEConflito)
{
    // The upper-right box of node 1 ends at x = 27.414; node 2's circle
    // (radius 2) reaches past it by 1.4 m but stays clear of the box's top
    // and bottom within the box.
    MontaRede({{0, 0}, {28, 5.41}}, {});
    const Quadrilatero caixa = CaixaRotulo(1, 1, 22, {});
    EXPECT_TRUE(SegmentoCruzaCirculo(caixa.q[2].x, caixa.q[2].y, caixa.q[3].x, caixa.q[3].y, 28, 5.41, 2));
    EXPECT_FALSE(SegmentoCruzaCirculo(caixa.q[1].x, caixa.q[1].y, caixa.q[2].x, caixa.q[2].y, 28, 5.41, 2));
    EXPECT_FALSE(SegmentoCruzaCirculo(caixa.q[3].x, caixa.q[3].y, caixa.q[0].x, caixa.q[0].y, 28, 5.41, 2));
    QuadranteRotuloNo.assign(2, 0);
    const VizinhosRotulo v = VizinhosRotuloCompletos(1, TodosOsNos());
    EXPECT_TRUE(ConflitoCaixaRotuloComNos(1, 1, v, {}));
    EXPECT_EQ(EscolheQuadranteRotulo(1, TodosOsNos(), {}), 2);
}

TEST_F(RotulosNos, SoRotulosJaColocadosContamENenhumSeMove)
{
    // Upper-right labels of nodes 1 and 2 would overlap.
    MontaRede({{0, 0}, {10, -2}}, {});
    QuadranteRotuloNo = {0, 1};
    EXPECT_EQ(EscolheQuadranteRotulo(1, TodosOsNos(), {}), 1) << "o primeiro nó não vê rótulos";
    QuadranteRotuloNo = {1, 0};
    EXPECT_EQ(EscolheQuadranteRotulo(2, TodosOsNos(), {}), 2);
    EXPECT_EQ(QuadranteRotuloNo, (std::vector<int16_t>{1, 0})) << "a escolha não grava nem move rótulos";
    // A node of lower index left without a quadrant has no label to avoid.
    QuadranteRotuloNo = {0, 0};
    EXPECT_EQ(EscolheQuadranteRotulo(2, TodosOsNos(), {}), 1);
    QuadranteRotuloNo.clear();
    EXPECT_EQ(EscolheQuadranteRotulo(2, TodosOsNos(), {}), 1);
}

TEST_F(RotulosNos, ComOsRotulosCustosSeSomamEOMaisBaratoVence)
{
    // Node 1 between four close nodes, one in each quadrant's line of fire:
    // every quadrant is taken, the north-east one also by a reach's sector.
    MontaRede({{0, 0}, {4, 4}, {4, -4}, {-4, 4}, {-4, -4}, {100, 100}}, {{1, 6}});
    QuadranteRotuloNo.assign(6, 0);
    const int16_t q = EscolheQuadranteRotulo(1, TodosOsNos(), {});
    EXPECT_EQ(q, 2) << "quadrante 1 custa mais pelo setor; o 2 é o primeiro dos mais baratos";
}

// A dense random network: thousands of nodes in a few hundred metres, some
// on top of others, short reaches between near nodes and long ones crossing
// many cells, a few nodes at the far ends of the coordinate range.
TEST_F(RotulosNos, IndiceDaAsMesmasEscolhasQueAComparacaoCompleta)
{
    std::mt19937 sorteio(22);
    const int numNos = 2000;
    std::uniform_int_distribution<int32_t> lado(0, 52000);  // cm: 520 m
    CriaNos(numNos);
    for (int i = 1; i <= numNos; ++i) {
        if (i > 1 && i % 25 == 0) {
            const int16_t outro = static_cast<int16_t>(std::uniform_int_distribution<int>(1, i - 1)(sorteio));
            PoeCoordenadas(static_cast<int16_t>(i), Nos[outro].CoordE, Nos[outro].CoordN);
        } else {
            PoeCoordenadas(static_cast<int16_t>(i), lado(sorteio), lado(sorteio));
        }
    }
    PoeCoordenadas(static_cast<int16_t>(numNos - 1), INT32_MAX, INT32_MIN);
    PoeCoordenadas(static_cast<int16_t>(numNos), INT32_MIN, 1000);
    std::uniform_int_distribution<int> qualquer(1, numNos);
    const auto liga = [](int a, int b) {
        if (a != b && Nos[a].NumTrechosNo < 4 && Nos[b].NumTrechosNo < 4)
            LigaNos(static_cast<int16_t>(a), static_cast<int16_t>(b));
    };
    for (int i = 2; i <= numNos; ++i) liga(i, std::max(1, i - 1 - static_cast<int>(sorteio() % 5)));
    for (int k = 0; k < 60; ++k) liga(qualquer(sorteio), qualquer(sorteio));
    liga(numNos - 1, 1);
    liga(numNos, 2);

    PosicionamentoRedeDXF girado;
    girado.CentroX = 260;
    girado.CentroY = 260;
    girado.Rho = 0.3f;
    girado.DeslocX = 12.5;
    for (const int32_t escala : {500, 1000, 2000}) {
        EscalaExportaDXF = escala;
        const IndiceRotulosNos indice(TodosOsNos());
        ConfereVizinhos(indice);
        for (const PosicionamentoRedeDXF& p : {PosicionamentoRedeDXF{}, girado}) {
            if (escala != 1000 && !p.Neutro()) continue;
            const std::vector<int16_t> completa = RotulaTodos(nullptr, p);
            const std::vector<int16_t> indexada = RotulaTodos(&indice, p);
            EXPECT_EQ(indexada, completa) << "escala " << escala;
            EXPECT_GT(std::count(completa.begin(), completa.end(), 1), 0);
            EXPECT_GT(std::count(completa.begin(), completa.end(), 4), 0) << "rede densa: há escolhas difíceis";
        }
    }
    // The scale grown after the index was built: its cells are too small, and
    // it falls back to measuring every pair.
    EscalaExportaDXF = 1000;
    const IndiceRotulosNos pequeno(TodosOsNos());
    EscalaExportaDXF = 3000;
    ConfereVizinhos(pequeno);
}
