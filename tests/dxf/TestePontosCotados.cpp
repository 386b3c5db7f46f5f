// Spot heights: elevations from the drawing's texts, in any locale, and the
// search for the nearest one with its radius, its 1000 m bound and its ties.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "tests/dxf/SuperficieGravadora.h"
#include "dxf/PontosCotados.h"
#include "dxf/TextosCotados.h"
#include "dxf/TextosDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <random>

namespace {

// The store as a load leaves it: counts, and each array with its spare element.
void DefineLoja(std::vector<TipoPontoDXF> pontos, std::vector<TipoTextoDXF> textos)
{
    TipoArquivoDXF& a = DXFPontosCotados;
    a.Contagem = TipoContagemDXF{};
    a.Contagem.NumPontos = static_cast<int32_t>(pontos.size());
    a.Contagem.NumTextos = static_cast<int32_t>(textos.size());
    pontos.push_back({});
    textos.push_back({});
    a.Pontos = std::move(pontos);
    a.Textos = std::move(textos);
    a.Zmin = 50;
    a.Zmax = 60;
    TemDXFPontosCotados = -1;
    InvalidaIndicePontosCotados();  // a load starts the store without a grid
}

class PontosCotados : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        // The program reads its separators from the locale at start-up; the C
        // library's locale is set too (scripts/setup.sh generates pt_BR).
        localeAnterior = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam() << " ausente: rode scripts/setup.sh";
        separadorAnterior = SeparadorDecimal;
        SeparadorDecimal = std::string(GetParam()) == "C" ? "." : ",";
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, localeAnterior.c_str());
        SeparadorDecimal = separadorAnterior;
        ZeraEstadoDXF();
    }
    std::string localeAnterior, separadorAnterior = ".";
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_P(PontosCotados, SemPontosCadaTextoNumericoViraUmPonto)
{
    DefineLoja({}, {Texto(100, 200, "101,5"), Texto(300, 400, "102.25"), Texto(500, 600, "99"),
                    Texto(700, 800, "1.234,5")});
    AtribuiCotasPontosCotados();
    const TipoArquivoDXF& a = DXFPontosCotados;
    ASSERT_EQ(a.Contagem.NumPontos, 3);
    EXPECT_EQ(a.Pontos[0].Z, 101.5f);
    EXPECT_EQ(a.Pontos[1].Z, 102.25f);
    EXPECT_EQ(a.Pontos[2].Z, 99.0f);
    EXPECT_EQ(a.Pontos[1].X, 300);
    EXPECT_EQ(a.Pontos[1].Y, 400);
    EXPECT_GE(a.Zmax, 102.25f);
    EXPECT_LE(a.Zmin, 99.0f);
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{"Textos não numéricos ignorados nos pontos cotados: 1"}));
    EXPECT_EQ(janela.paineis[4], "");
}

TEST_P(PontosCotados, PontoEmZeroTomaOTextoNumericoMaisProximo)
{
    // cm: point at the origin; texts at 5 m ("30"), 3 m ("31"), 1 m ("PT12").
    DefineLoja({{0, 0, 0.0f}, {0, 0, 12.0f}, {2000000, 0, 0.0f}},
               {Texto(500, 0, "30"), Texto(0, 300, "31"), Texto(100, 0, "PT12")});
    AtribuiCotasPontosCotados();
    const TipoArquivoDXF& a = DXFPontosCotados;
    EXPECT_EQ(a.Pontos[0].Z, 31.0f);
    EXPECT_EQ(a.Pontos[1].Z, 12.0f);   // not 0: kept
    EXPECT_EQ(a.Pontos[2].Z, 0.0f);    // 20 km from every text
    EXPECT_LE(a.Zmin, 30.0f);          // every text nearest so far widened the extents
    EXPECT_EQ(dialogos.roteiro.Textos().size(), 1u);
}

TEST_P(PontosCotados, SemPontosNemTextosNadaMuda)
{
    DefineLoja({}, {});
    AtribuiCotasPontosCotados();
    EXPECT_EQ(DXFPontosCotados.Contagem.NumPontos, 0);
    EXPECT_EQ(janela.paineis[4], "");
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

// Random drawings of each kind the scan meets: exact ties on a coarse
// lattice, texts on the same spot, texts in survey order, points beyond
// 10 km, points that keep their Z, texts that are not numbers. The grids
// must leave every point and the extents as the scan over all texts does.
TEST_P(PontosCotados, CotasDosTextosComoAVarreduraDeTodosOsTextos)
{
    struct Caso {
        const char* nome;
        int32_t lado;        // cm, the drawing's side
        int32_t passo;       // cm, the coordinates' lattice
        bool ordemDeLevantamento;
        int pontos, textos;
    } casos[] = {
        {"reticulado com empates", 20000, 1000, false, 400, 500},
        {"levantamento em linhas", 300000, 1, true, 500, 500},
        {"alem de 10 km", 2500000, 1, false, 300, 200},
        {"poucos textos", 100000, 1, false, 300, 30},
    };
    for (const Caso& c : casos) {
        for (uint32_t semente = 1; semente <= 4; ++semente) {
            std::mt19937 g(semente);
            std::uniform_int_distribution<int32_t> coord(0, c.lado / c.passo);
            std::uniform_int_distribution<int> valor(0, 200), sorteio(0, 19);
            std::vector<TipoPontoDXF> pontos;
            for (int i = 0; i < c.pontos; ++i)
                pontos.push_back({coord(g) * c.passo, coord(g) * c.passo, sorteio(g) == 0 ? 7.5f : 0.0f});
            std::vector<TipoTextoDXF> textos;
            for (int j = 0; j < c.textos; ++j) {
                int32_t x = coord(g) * c.passo, y = coord(g) * c.passo;
                if (c.ordemDeLevantamento) {
                    const int porLinha = 23;
                    x = (j % porLinha) * (c.lado / porLinha) + coord(g) % 500;
                    y = (j / porLinha) * (c.lado / porLinha);
                }
                if (j > 0 && sorteio(g) == 0) {  // on the spot of an earlier text
                    x = textos[static_cast<std::size_t>(j - 1)].X;
                    y = textos[static_cast<std::size_t>(j - 1)].Y;
                }
                const int v = valor(g);
                textos.push_back(Texto(x, y, sorteio(g) == 0 ? "PT" : std::to_string(v) + "," + std::to_string(j % 10)));
            }
            DefineLoja(pontos, textos);
            std::vector<TextoCotado> numericos;
            for (const TipoTextoDXF& t : textos)
                if (const auto v = LeCotaDoTexto(ShortStringParaTexto(t.Texto))) numericos.push_back({t.X, t.Y, *v});
            std::vector<TipoPontoDXF> esperado = DXFPontosCotados.Pontos;
            float zmin = DXFPontosCotados.Zmin, zmax = DXFPontosCotados.Zmax;
            CotasPorVarredura(esperado, c.pontos, numericos, zmin, zmax);
            AtribuiCotasPontosCotados();
            const TipoArquivoDXF& a = DXFPontosCotados;
            for (int i = 0; i < c.pontos; ++i)
                ASSERT_EQ(a.Pontos[static_cast<std::size_t>(i)].Z, esperado[static_cast<std::size_t>(i)].Z)
                    << c.nome << " semente " << semente << " ponto " << i;
            EXPECT_EQ(a.Zmin, zmin) << c.nome << " semente " << semente;
            EXPECT_EQ(a.Zmax, zmax) << c.nome << " semente " << semente;
        }
    }
    EXPECT_EQ(janela.paineis[4], "");
}

INSTANTIATE_TEST_SUITE_P(Locales, PontosCotados, ::testing::Values("C", "pt_BR.UTF-8"));

class BuscaPontoCotado : public ::testing::Test {
protected:
    void SetUp() override { ZeraEstadoDXF(); }
    void TearDown() override { ZeraEstadoDXF(); }
    JanelaGravadora janela;
};

TEST_F(BuscaPontoCotado, RaioEstritoLimiteDeMilMetrosEEmpatePeloMenorIndice)
{
    // Points at 4.99 m, 5 m (twice, as 3 and 4) and 999.99 m east of the origin.
    DefineLoja({{499, 0, 1}, {500, 0, 2}, {0, 500, 3}, {-500, 0, 4}, {99999, 0, 5}}, {});
    struct Caso { double leste; float raio; bool usaRaio; int32_t esperado; } casos[] = {
        {0, 5, true, 1},          // 4.99 m inside 5
        {0, 4.99f, true, -1},     // none strictly inside
        {0, 0, true, -1},         // radius 0 finds nothing
        {0.01, 0, false, 1},      // nearest
        {1000, 0, false, 5},      // 0.01 m from point 5
        {-1005, 0, false, -1},    // everything 1000 m or more
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PontoCotadoMaisProximo(0, c.leste, c.raio, c.usaRaio), c.esperado) << c.leste << " " << c.raio;
    // Three points at exactly 5 m from the origin: the lowest index.
    DefineLoja({{500, 0, 2}, {0, 500, 3}, {-500, 0, 4}}, {});
    EXPECT_EQ(PontoCotadoMaisProximo(0, 0, 0, false), 1);
}

TEST_F(BuscaPontoCotado, IndiceDaMesmaRespostaQueAVarreduraCompleta)
{
    std::mt19937 gerador(7);
    std::uniform_int_distribution<int32_t> coord(0, 300000);  // 3 km, cm
    std::vector<TipoPontoDXF> pontos;
    for (int i = 0; i < 5000; ++i) pontos.push_back({coord(gerador), coord(gerador), float(i)});
    pontos.push_back(pontos[10]);  // a duplicate: the lower index must win
    DefineLoja(pontos, {});
    auto varredura = [&](double norte, double leste) {
        float melhor = 1000;
        int32_t r = -1;
        for (std::size_t i = 0; i < pontos.size(); ++i) {
            const float d = static_cast<float>(std::hypot(pontos[i].X / 100.0 - leste, pontos[i].Y / 100.0 - norte));
            if (d < melhor) { melhor = d; r = static_cast<int32_t>(i) + 1; }
        }
        return r;
    };
    std::uniform_real_distribution<double> consulta(-1500, 4500);  // m, also outside the points
    for (int i = 0; i < 2000; ++i) {
        const double n = consulta(gerador), e = consulta(gerador);
        ASSERT_EQ(PontoCotadoMaisProximo(n, e, 0, false), varredura(n, e)) << n << " " << e;
    }
    EXPECT_EQ(PontoCotadoMaisProximo(pontos[10].Y / 100.0, pontos[10].X / 100.0, 0, false), 11);
}

// The grid belongs to the points a load put in the store: another drawing
// with as many points, copied into the same arrays as a load copies its
// staging record, is searched afresh. A grid kept by the arrays' address and
// the count would look in the old drawing's cells and miss the point 10 m off.
TEST_F(BuscaPontoCotado, OutroDesenhoComAsMesmasContagensEhBuscadoDeNovo)
{
    DefineLoja({{0, 0, 1}, {100000, 0, 2}}, {});  // at 0 and 1000 m east
    ASSERT_EQ(PontoCotadoMaisProximo(0, 990, 50, true), 2);
    const TipoPontoDXF* arranjo = DXFPontosCotados.Pontos.data();
    TipoArquivoDXF carga;
    carga.Contagem.NumPontos = 2;
    carga.Pontos = {{100000, 0, 3}, {0, 0, 4}, {}};
    DXFPontosCotados = carga;
    ASSERT_EQ(DXFPontosCotados.Pontos.data(), arranjo);  // the same arrays, the same count
    EXPECT_EQ(PontoCotadoMaisProximo(0, 990, 50, true), 1);
}

// Every position on one spot makes the grids' cells tiny; a place far from
// it still finds its cell in the grid (the cell number used to leave the
// integer range), and the answers are the scan's.
TEST_F(BuscaPontoCotado, TodosNoMesmoLugar)
{
    std::vector<TipoPontoDXF> pontos(60, TipoPontoDXF{0, 0, 0});
    pontos.push_back({900000, 0, 0});  // 9 km east: still within the texts' 10 km
    std::vector<TipoTextoDXF> textos;
    for (int j = 0; j < 60; ++j) textos.push_back(Texto(0, 0, std::to_string(100 + j)));
    DefineLoja(pontos, textos);
    AtribuiCotasPontosCotados();
    for (std::size_t i = 0; i < pontos.size(); ++i) EXPECT_EQ(DXFPontosCotados.Pontos[i].Z, 100.0f) << i;

    DefineLoja(std::vector<TipoPontoDXF>(60, TipoPontoDXF{0, 0, 5}), {});
    EXPECT_EQ(PontoCotadoMaisProximo(0, 500, 0, false), 1);
    EXPECT_EQ(PontoCotadoMaisProximo(-300, -400, 0, false), 1);
    EXPECT_EQ(PontoCotadoMaisProximo(0, 5000, 0, false), -1);
}

TEST_F(BuscaPontoCotado, DestaqueNovoApagaOAnteriorPeloXor)
{
    SuperficieGravadora s;
    DefineLoja({{0, 0, 1}, {100000, 0, 2}}, {});
    PontoCotadoMarcado = -1;  // a new network: nothing to erase
    MarcaPontoCotadoProximo(0, 0, 0, false);
    MarcaPontoCotadoProximo(0, 0, 0, false);      // the same point: drawn again, nothing erased
    MarcaPontoCotadoProximo(0, 100000, 0, false);
    EXPECT_EQ(s.circulos, (std::vector<std::string>{"13 128 60", "13 128 60", "13 128 60", "7 16777087 60"}));
    EXPECT_EQ(PontoCotadoMarcado, 2);
    EXPECT_EQ(s.Caneta.ModoDesenho, ModoCopiaCaneta);
}

TEST_F(BuscaPontoCotado, MarcaMostraACotaENadaMudaQuandoNaoAcha)
{
    DefineLoja({{0, 0, 712.346f}}, {});
    EXPECT_EQ(MarcaPontoCotadoProximo(100, 100, 0, false), 1);
    EXPECT_EQ(janela.paineis[7], "Z: 712.35");
    EXPECT_EQ(PontoCotadoMarcado, 1);
    janela.paineis[7] = "x";
    EXPECT_EQ(MarcaPontoCotadoProximo(0, 200000, 0, false), -1);
    EXPECT_EQ(janela.paineis[7], "x");
    EXPECT_EQ(PontoCotadoMarcado, 1);
}

} // namespace
