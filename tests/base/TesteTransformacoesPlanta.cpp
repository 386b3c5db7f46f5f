#include "base/TransformacoesPlanta.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TransformacoesPlanta, BordasDaAreaDeTrabalho)
{
    // 8000 m east over 8000 twips; 5000 m north over 5000 twips.
    const int32_t oe = 49900000, on = 735000000;
    EXPECT_EQ(*CalculaXParaTela(oe, oe, 8000, 8000), 0.0f);
    EXPECT_EQ(*CalculaXParaTela(50300000, oe, 8000, 8000), 4000.0f);
    EXPECT_EQ(*CalculaTelaParaX(4000, oe, 8000, 8000), 50300000);
    EXPECT_EQ(*CalculaYParaTela(on, on, 5000, 5000), 5000.0f);
    EXPECT_EQ(*CalculaYParaTela(on + 100 * 5000, on, 5000, 5000), 0.0f);
    EXPECT_EQ(*CalculaTelaParaY(5000, on, 5000, 5000), on);
    EXPECT_EQ(*CalculaTelaParaY(0, on, 5000, 5000), on + 500000);
}

TEST(TransformacoesPlanta, IdaEVoltaEmVariasEscalas)
{
    // Work areas from under 1 m to 100 km, square and very elongated, over
    // drawing sizes from the smallest to a large zoomed picture: world -> plan
    // -> world returns the point to within 1 cm.
    struct Area { int32_t oe, on; float ce, cn; };
    const Area areas[] = {
        {0, 0, 600, 400},
        {-150000, 200000, 0.5f, 0.8f},
        {33000000, 740000000, 100000, 100000},
        {1000, 2000, 100000, 1},
        {-2000000000, -2000000000, 3000, 2000},
    };
    const float tamanhos[] = {15, 5000, 9000, 45000};
    for (const auto& a : areas)
        for (float ld : tamanhos)
            for (float ad : tamanhos)
                for (int k = 0; k <= 10; ++k) {
                    const auto x = static_cast<int32_t>(a.oe + std::llround(a.ce * 100.0 * k / 10));
                    const auto y = static_cast<int32_t>(a.on + std::llround(a.cn * 100.0 * k / 10));
                    const auto sx = CalculaXParaTela(x, a.oe, a.ce, ld);
                    const auto sy = CalculaYParaTela(y, a.on, a.cn, ad);
                    ASSERT_TRUE(sx && sy);
                    const auto x2 = CalculaTelaParaX(*sx, a.oe, a.ce, ld);
                    const auto y2 = CalculaTelaParaY(*sy, a.on, a.cn, ad);
                    ASSERT_TRUE(x2 && y2);
                    // One twip of the smallest drawing spans a whole extent: allow
                    // the float step of the drawing value in world cm, at least 1 cm.
                    const double tolX = std::max(1.0, a.ce * 100.0 / ld * std::ldexp(std::fabs(*sx) + 1, -23));
                    const double tolY = std::max(1.0, a.cn * 100.0 / ad * std::ldexp(std::fabs(*sy) + 1, -23));
                    EXPECT_LE(std::fabs(static_cast<double>(*x2) - x), tolX)
                        << "x " << x << " got " << *x2 << " ce " << a.ce << " ld " << ld;
                    EXPECT_LE(std::fabs(static_cast<double>(*y2) - y), tolY)
                        << "y " << y << " got " << *y2 << " cn " << a.cn << " ad " << ad;
                }
}

TEST(TransformacoesPlanta, EstouroEDivisaoPorZeroDaoErro)
{
    EXPECT_FALSE(CalculaXParaTela(2000000000, -2000000000, 600, 9000));
    EXPECT_FALSE(CalculaYParaTela(-2000000000, 2000000000, 400, 5000));
    EXPECT_FALSE(CalculaXParaTela(0, 0, 0, 9000));
    EXPECT_FALSE(CalculaYParaTela(0, 0, 0, 5000));
    EXPECT_FALSE(CalculaTelaParaX(10, 0, 600, 0));
    EXPECT_FALSE(CalculaTelaParaY(10, 0, 400, 0));
    // A drawing value whose world value leaves 32 bits.
    EXPECT_FALSE(CalculaTelaParaX(1e9f, 0, 600, 15));
}

TEST(TransformacoesPlanta, TamanhoDoDesenho)
{
    struct Caso { float ce, cn; int32_t lmax, amax; float ld, ad; };
    const Caso casos[] = {
        {600, 400, 9000, 5000, 7500, 5000},     // the height limits
        {2000, 335, 9000, 5000, 9000, 1515},    // the width limits; 100.5 rounds up
        {900, 500, 9000, 5000, 9000, 5000},     // equal ratios: the height limits
        {0, -3, 9000, 5000, 7500, 5000},        // extents repaired to 600 x 400
        {100000, 1, 18000, 5000, 18000, 15},    // would round to 0 twips
        {1, 100000, 9000, 18000, 15, 18000},
    };
    for (const auto& c : casos) {
        const auto t = CalculaTamanhoDesenho(c.ce, c.cn, c.lmax, c.amax);
        EXPECT_EQ(t.largura, c.ld) << c.ce << " x " << c.cn;
        EXPECT_EQ(t.altura, c.ad) << c.ce << " x " << c.cn;
    }
}

TEST(TransformacoesPlanta, EspacamentoRecomendado)
{
    struct Caso { float ce, cn; int esperado; };
    const Caso casos[] = {
        {600, 400, 40}, {600, 600, 60}, {1234, 5000, 100}, {85, 90, 8},
        {1000, 1000, 100}, {6, 9, 1}, {5, 9, 0}, {15, 20, 1},
    };
    for (const auto& c : casos) {
        const auto r = EspacamentoRecomendado(c.ce, c.cn);
        ASSERT_TRUE(r) << c.ce << " x " << c.cn;
        EXPECT_EQ(*r, c.esperado) << c.ce << " x " << c.cn;
    }
    EXPECT_FALSE(EspacamentoRecomendado(0.5f, 3));
    EXPECT_FALSE(EspacamentoRecomendado(3, 0.99f));
}

TEST(TransformacoesPlanta, PassoDoGrid)
{
    EXPECT_EQ(CalculaPassoGrid(7500, 50, 600), 625.0f);
    EXPECT_EQ(CalculaPassoGrid(7500, 0, 600), 0.01f);
    EXPECT_EQ(CalculaPassoGrid(15, 1, 100000), 0.01f);
}

TEST(TransformacoesPlanta, GeometriaDaPlantaNaJanela)
{
    EntradaGeometriaPlanta e;
    e.larguraImagem = 20000;
    e.alturaImagem = 5001;
    e.alturaImagemBase = 5000;
    e.larguraMax = 9000;
    e.alturaMax = 5000;
    e.valorBarraH = 50;
    e.valorBarraV = 100;
    auto g = CalculaGeometriaPlanta(e);
    EXPECT_EQ(g.esquerda, -5500);
    EXPECT_TRUE(g.barraHVisivel);
    EXPECT_FALSE(g.barraVVisivel);   // one twip too tall: clipped, no bar
    EXPECT_EQ(g.topo, 0);
    EXPECT_EQ(g.alturaJanela, 5000);
    EXPECT_EQ(g.larguraJanela, 9000);
    EXPECT_FLOAT_EQ(g.fatorZoom, 5001.0f / 5000.0f);

    e.alturaImagem = 5002;
    g = CalculaGeometriaPlanta(e);
    EXPECT_TRUE(g.barraVVisivel);
    EXPECT_EQ(g.topo, -2);

    e.alturaImagemBase = 0;          // no base size: the zoom stays as it was
    e.fatorZoomAtual = 2;
    g = CalculaGeometriaPlanta(e);
    EXPECT_EQ(g.fatorZoom, 2.0f);
}
