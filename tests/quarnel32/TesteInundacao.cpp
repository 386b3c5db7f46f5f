// Flood mapping through the library's exports, on grids the caller supplies.

#include "tests/quarnel32/FuncoesQuarnel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// One network node: position in centimetres, and the maximum and initial water levels in metres.
struct No {
    int32_t x, y;  // cm
    float maximo, inicial;  // m
};

struct Resultado {
    std::vector<float> nivelMax, nivelIni;
    std::vector<int32_t> codMax, codIni;
    // The -1 starting values show whether Le_Inundacao and CalculaInundacao wrote the areas and
    // the progress.
    float areaMax = -1, areaIni = -1, progresso = -1;
};

// A grid of 1 m cells (or the given size) from (0, 0) with the ground given
// row after row, and the network as chains of nodes.
Resultado Inunda(int32_t colunas, int32_t linhas, const std::vector<float>& chao, const std::vector<std::vector<No>>& cadeias,
                 float celula = 1)
{
    QuarnelCampo campo = Q().cria_campo();
    // The cell size in metres becomes a centimetre step: 1 m gives 100, so 3 columns span x from 0
    // to 300 cm. A size of 0 gives step 0 and an empty extent.
    const int32_t passo = static_cast<int32_t>(celula * 100);
    // An empty ground vector is passed as nullptr, which the no-ground test relies on.
    Q().Atribui_Campo(campo, 0, colunas * passo, 0, linhas * passo, 0, 0, celula, celula, chao.empty() ? nullptr : chao.data());
    std::vector<float> maximos, iniciais;
    std::vector<int32_t> xs, ys, contagens;
    for (const auto& cadeia : cadeias) {
        // The chains are flattened into parallel arrays, with contagens holding each chain's node
        // count in chain order, which is how Atribui_Rede splits them back.
        contagens.push_back(static_cast<int32_t>(cadeia.size()));
        for (const No& n : cadeia) {
            xs.push_back(n.x);
            ys.push_back(n.y);
            maximos.push_back(n.maximo);
            iniciais.push_back(n.inicial);
        }
    }
    QuarnelRede rede = Q().cria_rede();
    Q().Atribui_Rede(rede, static_cast<int32_t>(cadeias.size()), maximos.data(), iniciais.data(), xs.data(), ys.data(),
                     contagens.data());
    Resultado r;
    Q().CalculaInundacao(campo, &r.progresso, &rede);
    const size_t n = static_cast<size_t>(colunas) * static_cast<size_t>(linhas);
    // The outputs are filled with -5 so that cells Le_Inundacao never writes stay recognisable.
    r.nivelMax.assign(n, -5);
    r.nivelIni.assign(n, -5);
    r.codMax.assign(n, -5);
    r.codIni.assign(n, -5);
    Q().Le_Inundacao(campo, r.nivelMax.data(), r.nivelIni.data(), r.codMax.data(), r.codIni.data(), &r.areaMax,
                     &r.areaIni);
    // The network is destroyed before the field, the reverse of creation.
    Q().destroi_rede(rede);
    Q().destroi_campo(campo);
    return r;
}

TEST(Inundacao, GradePlanaAbaixoDaAguaInundaTudo)
{
    // Ground 0 under a level of 1 m: every 1 m² cell is flooded, so the area is 9.
    const Resultado r = Inunda(3, 3, std::vector<float>(9, 0), {{{50, 150, 1, 1}, {250, 150, 1, 1}}});
    EXPECT_EQ(r.codMax, std::vector<int32_t>(9, 1));
    EXPECT_EQ(r.codIni, std::vector<int32_t>(9, 1));
    EXPECT_EQ(r.nivelMax, std::vector<float>(9, 1));
    EXPECT_EQ(r.areaMax, 9);
    EXPECT_EQ(r.areaIni, 9);
    EXPECT_EQ(r.progresso, 1.0f);
}

TEST(Inundacao, CelulaSementeAcimaDaAguaInundaEEspalha)
{
    std::vector<float> chao(9, 0);
    // The nodes lie inside the high middle cell, yet it is still flooded as the seed, and the
    // flood spreads to the lower cells around it.
    chao[4] = 5;  // cell (2, 2)
    const Resultado r = Inunda(3, 3, chao, {{{140, 140, 1, 1}, {160, 160, 1, 1}}});
    EXPECT_EQ(r.codIni, std::vector<int32_t>(9, 1));
}

TEST(Inundacao, AnelAltoParaAInundacao)
{
    // 7 x 7 cells; a ring of high ground two cells from the middle one.
    std::vector<float> chao(49, 0);
    for (int32_t r = 1; r <= 7; ++r)
        for (int32_t c = 1; c <= 7; ++c)
            if (std::max(std::abs(c - 4), std::abs(r - 4)) == 2) chao[static_cast<size_t>((r - 1) * 7 + c - 1)] = 10;
    const Resultado res = Inunda(7, 7, chao, {{{340, 350, 1, 1}, {360, 350, 1, 1}}});
    for (int32_t r = 1; r <= 7; ++r)
        for (int32_t c = 1; c <= 7; ++c) {
            const size_t i = static_cast<size_t>((r - 1) * 7 + c - 1);
            const int anel = std::max(std::abs(c - 4), std::abs(r - 4));
            // Inside the ring the cells are flooded (1), the ring itself is reached but stays dry
            // (0), and cells outside are never reached (-1). The flooded area is therefore the
            // inner 3 x 3, that is 9.
            const int32_t esperado = anel < 2 ? 1 : anel == 2 ? 0 : -1;
            EXPECT_EQ(res.codIni[i], esperado) << c << "," << r;
            EXPECT_EQ(res.codMax[i], esperado) << c << "," << r;
            if (anel > 2) {
                EXPECT_EQ(res.nivelIni[i], 0) << c << "," << r;
            }
        }
    EXPECT_EQ(res.areaIni, 9);
}

TEST(Inundacao, NiveisAoLongoDoSegmentoOuDoNoMaisProximo)
{
    // Segment A (150, 50) -> B (250, 50) with levels 1 -> 3; single nodes C and D
    // lie 1 m from cell (1, 3), D listed later.
    const std::vector<std::vector<No>> rede = {
        {{150, 50, 1, 0.5f}, {350, 50, 3, 2.5f}}, {{50, 350, 7, 6}}, {{150, 250, 9, 8}}};
    const Resultado r = Inunda(5, 3, std::vector<float>(15, 0), rede);
    // Cell (c, l) sits at index (l-1)*5 + c-1 with its centre at ((c-0.5) m, (l-0.5) m). For
    // example, (3, 1) is at 250, 50 cm, midway along the 150–350 segment, which gives max 2 and
    // initial 1.5.
    auto nivel = [&](int32_t c, int32_t l) { return r.nivelMax[static_cast<size_t>((l - 1) * 5 + c - 1)]; };
    auto inicial = [&](int32_t c, int32_t l) { return r.nivelIni[static_cast<size_t>((l - 1) * 5 + c - 1)]; };
    EXPECT_FLOAT_EQ(nivel(2, 1), 1);    // foot on the first node
    EXPECT_FLOAT_EQ(nivel(3, 1), 2);    // halfway
    EXPECT_FLOAT_EQ(inicial(3, 1), 1.5f);
    EXPECT_FLOAT_EQ(nivel(3, 2), 2);    // beside the segment
    EXPECT_FLOAT_EQ(nivel(1, 1), 1);    // beyond the first end: node A
    EXPECT_FLOAT_EQ(nivel(5, 1), 3);    // beyond the second end: node B
    EXPECT_FLOAT_EQ(nivel(1, 3), 9);    // C and D equally near: the later one
    EXPECT_FLOAT_EQ(inicial(1, 3), 8);
}

TEST(Inundacao, NiveisDiferentesDaoAreasDiferentes)
{
    // The maximum level of 2 covers the 1.5 m middle cell and floods all three cells. The initial
    // level of 1 stops there (0), so the third cell is never reached (-1).
    const Resultado r = Inunda(3, 1, {0, 1.5f, 0}, {{{40, 50, 2, 1}, {60, 50, 2, 1}}});
    EXPECT_EQ(r.codIni, (std::vector<int32_t>{1, 0, -1}));
    EXPECT_EQ(r.codMax, (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(r.areaMax, 3);
    EXPECT_EQ(r.areaIni, 1);
}

TEST(Inundacao, CasosSemSementeOuSemEspalhar)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso { const char* nome; std::vector<float> chao; std::vector<std::vector<No>> rede; std::vector<int32_t> codIni; };
    // Expected outcomes: a one-node chain has no segment and a segment beyond the 3 m grid seeds
    // nothing; a zero-length segment still seeds its node's cell despite ground 9; ground -999 or
    // NaN levels flood only the seed; a segment spanning about ±2e9 cm crosses every cell.
    const std::vector<Caso> casos = {
        {"cadeia de um no", {0, 0, 0}, {{{150, 50, 1, 1}}}, {-1, -1, -1}},
        {"sem rede", {0, 0, 0}, {}, {-1, -1, -1}},
        {"segmento fora da grade", {0, 0, 0}, {{{1000, 50, 1, 1}, {2000, 50, 1, 1}}}, {-1, -1, -1}},
        {"segmento sem comprimento semeia seu no", {9, 9, 9}, {{{150, 50, 1, 1}, {150, 50, 1, 1}}}, {0, 1, 0}},
        {"chao sem cota so inunda a semente", {-999, -999, -999}, {{{140, 50, 1, 1}, {160, 50, 1, 1}}}, {0, 1, 0}},
        {"niveis que nao sao numeros", {0, 0, 0}, {{{140, 50, nan, nan}, {160, 50, nan, nan}}}, {0, 1, 0}},
        {"segmento de muito longe", {0, 0, 0}, {{{-2000000000, 50, 1, 1}, {2000000000, 50, 1, 1}}}, {1, 1, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado r = Inunda(3, 1, c.chao, c.rede);
        EXPECT_EQ(r.codIni, c.codIni);
    }
}

TEST(Inundacao, SemCelulasOuSemChaoNadaECalculado)
{
    // With cell size 0 nothing is computed: the codes stay -5 and the area reads 0, yet the
    // progress still reaches 1.
    const Resultado semCelula = Inunda(3, 3, std::vector<float>(9, 0), {{{50, 150, 1, 1}, {250, 150, 1, 1}}}, 0);
    EXPECT_EQ(semCelula.codIni, std::vector<int32_t>(9, -5));
    EXPECT_EQ(semCelula.areaMax, 0);
    EXPECT_EQ(semCelula.progresso, 1.0f);
    const Resultado semChao = Inunda(3, 3, {}, {{{50, 150, 1, 1}, {250, 150, 1, 1}}});
    EXPECT_EQ(semChao.codIni, std::vector<int32_t>(9, -5));
    EXPECT_EQ(semChao.areaIni, 0);

    // Null handles, null pointers and a network with count 5 but no arrays are all expected to
    // return without effect. The test only checks that these calls come back.
    QuarnelCampo campo = Q().cria_campo();
    Q().CalculaInundacao(campo, nullptr, nullptr);
    Q().CalculaInundacao(nullptr, nullptr, nullptr);
    Q().Le_Inundacao(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    Q().Limpa_Inundacao(campo);
    Q().Atribui_Rede(nullptr, 3, nullptr, nullptr, nullptr, nullptr, nullptr);
    QuarnelRede rede = Q().cria_rede();
    std::vector<float> chao(4, 0);
    Q().Atribui_Campo(campo, 0, 200, 0, 200, 0, 0, 1, 1, chao.data());
    Q().Atribui_Rede(rede, 5, nullptr, nullptr, nullptr, nullptr, nullptr);
    Q().CalculaInundacao(campo, nullptr, &rede);
    Q().destroi_rede(rede);
    Q().destroi_rede(nullptr);
    Q().destroi_campo(campo);
}

TEST(Inundacao, MilPorMilPlanaTermina)
{
    // 1000 x 1000 flat cells under a 2 m level flood all one million cells, which checks that the
    // spread finishes on a large grid.
    const Resultado r = Inunda(1000, 1000, std::vector<float>(1000000, 0), {{{49950, 50050, 2, 1}, {50050, 50050, 2, 1}}});
    EXPECT_EQ(r.areaMax, 1000000);
    EXPECT_EQ(r.areaIni, 1000000);
    EXPECT_EQ(r.codIni.front(), 1);
    EXPECT_EQ(r.codIni.back(), 1);
}

} // namespace
