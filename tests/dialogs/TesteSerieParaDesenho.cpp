// Long series reduced to what a chart's pixel columns can show.

#include "dialogs/ConteudoGrafico.h"

#include <gtest/gtest.h>

namespace {

EixoEspec Eixo(double minimo, double maximo)
{
    EixoEspec e;
    e.Minimo = minimo;
    e.Maximo = maximo;
    e.Passo = (maximo - minimo) / 10;
    return e;
}

TEST(SerieParaDesenho, LinhaGuardaPicosEOrdem)
{
    SerieEspec s;
    for (int i = 0; i < 10000; ++i) s.Pontos.emplace_back(i * 0.01, i == 5003 ? 99.0 : (i == 7001 ? -5.0 : 1.0));
    const SerieEspec r = SerieParaDesenho(s, Eixo(0, 100), 100);
    EXPECT_LE(r.Pontos.size(), 400u);
    EXPECT_EQ(r.Pontos.front(), s.Pontos.front());
    EXPECT_EQ(r.Pontos.back(), s.Pontos.back());
    EXPECT_NE(std::find(r.Pontos.begin(), r.Pontos.end(), s.Pontos[5003]), r.Pontos.end());
    EXPECT_NE(std::find(r.Pontos.begin(), r.Pontos.end(), s.Pontos[7001]), r.Pontos.end());
    EXPECT_TRUE(std::is_sorted(r.Pontos.begin(), r.Pontos.end()));
}

TEST(SerieParaDesenho, CurtaOuForaDoEixo)
{
    struct Caso {
        const char* nome;
        int pontos;
        double xmin, xmax;
        std::size_t maximo;
    } casos[] = {
        {"curta fica inteira", 400, 0, 4, 400},
        {"longa", 10000, 0, 100, 400},
        // A fixed X scale over part of the run: the points beyond it
        // collapse into the two columns beside the axis.
        {"escala fixa no meio", 10000, 40, 60, 408},
    };
    for (const Caso& c : casos) {
        SerieEspec s;
        for (int i = 0; i < c.pontos; ++i) s.Pontos.emplace_back(i * 0.01, (i * 7919) % 113);
        EXPECT_LE(SerieParaDesenho(s, Eixo(c.xmin, c.xmax), 100).Pontos.size(), c.maximo) << c.nome;
    }
}

TEST(SerieParaDesenho, BarrasPelaMaisAltaDaColuna)
{
    SerieEspec s;
    s.Tipo = TipoSerieEspec::Barras;
    s.LarguraBarra = 0.01;
    for (int i = 0; i < 1000; ++i) s.Pontos.emplace_back(i * 0.01, i == 505 ? 30.0 : 2.0);
    const SerieEspec r = SerieParaDesenho(s, Eixo(0, 10), 100);
    ASSERT_EQ(r.Pontos.size(), 100u);
    EXPECT_DOUBLE_EQ(r.LarguraBarra, 0.1);
    EXPECT_EQ(r.Pontos[50].second, 30.0);
    EXPECT_EQ(r.Pontos[49].second, 2.0);
}

} // namespace
