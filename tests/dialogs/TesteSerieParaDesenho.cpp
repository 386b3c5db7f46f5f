// Long series reduced to what a chart's pixel columns can show, checked
// against the whole series; the labels an axis can show whole.

#include "dialogs/ConteudoGrafico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

EixoEspec Eixo(double minimo, double maximo)
{
    EixoEspec e;
    e.Minimo = minimo;
    e.Maximo = maximo;
    e.Passo = (maximo - minimo) / 10;
    return e;
}

int Coluna(double x, const EixoEspec& e, int colunas)
{
    const double c = (x - e.Minimo) / ((e.Maximo - e.Minimo) / colunas);
    return c < 0 ? 0 : (c >= colunas ? colunas + 1 : static_cast<int>(c) + 1);
}

// The lowest and highest value of each pixel column (0 and colunas + 1 beside
// the axis); `desvio` moves the points into their column (a reduced bar
// starts on its column's edge).
std::map<int, std::pair<double, double>> Extremos(const SerieEspec& s, const EixoEspec& e, int colunas,
                                                  double desvio = 0)
{
    std::map<int, std::pair<double, double>> m;
    for (const auto& [x, y] : s.Pontos) {
        const int c = Coluna(x + desvio, e, colunas);
        auto [it, novo] = m.try_emplace(c, y, y);
        if (!novo) it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
    }
    return m;
}

// Rain or flow on every step, with a peak and a dip that fall inside columns.
SerieEspec Serie(TipoSerieEspec tipo, int passos, double dt)
{
    SerieEspec s;
    s.Tipo = tipo;
    s.LarguraBarra = tipo == TipoSerieEspec::Barras ? dt : 0;
    for (int i = 0; i < passos; ++i) {
        double y = 1 + (i * 7919) % 113 / 10.0;
        if (i == passos / 3) y = 99;
        if (i == 2 * passos / 3) y = 0.25;
        s.Pontos.emplace_back(i * dt, y);
    }
    return s;
}

// The reduced series draws, column by column, what the whole one would: a
// line keeps each column's lowest and highest value, in order; bars keep the
// tallest; and a series the columns can show point by point comes back whole.
TEST(SerieParaDesenho, ReducaoMostraOQueASerieInteiraMostra)
{
    const int colunas = 500;
    for (const int passos : {10, 500, 2000, 2400, 5000, 32767}) {
        for (const TipoSerieEspec tipo : {TipoSerieEspec::Linha, TipoSerieEspec::Barras}) {
            const bool barras = tipo == TipoSerieEspec::Barras;
            SCOPED_TRACE(testing::Message() << passos << (barras ? " barras" : " linha"));
            const double dt = 1.0 / 60;
            const SerieEspec s = Serie(tipo, passos, dt);
            const EixoEspec x = Eixo(0, passos * dt);
            const SerieEspec r = SerieParaDesenho(s, x, colunas);
            const std::size_t limite = static_cast<std::size_t>(colunas) * (barras ? 1 : 4);
            if (s.Pontos.size() <= limite) {
                EXPECT_EQ(r.Pontos, s.Pontos);
                continue;
            }
            EXPECT_LE(r.Pontos.size(), limite + 8);
            EXPECT_TRUE(std::is_sorted(r.Pontos.begin(), r.Pontos.end()));
            const auto inteira = Extremos(s, x, colunas);
            const auto reduzida = Extremos(r, x, colunas, barras ? (x.Maximo - x.Minimo) / colunas / 2 : 0);
            ASSERT_EQ(reduzida.size(), inteira.size());
            for (const auto& [c, mm] : inteira) {
                ASSERT_TRUE(reduzida.count(c)) << c;
                if (barras) EXPECT_EQ(reduzida.at(c).second, mm.second) << c;
                else EXPECT_EQ(reduzida.at(c), mm) << c;
            }
            if (!barras) {
                EXPECT_EQ(r.Pontos.front(), s.Pontos.front());
                EXPECT_EQ(r.Pontos.back(), s.Pontos.back());
            } else {
                EXPECT_GE(r.LarguraBarra, (x.Maximo - x.Minimo) / colunas);
            }
        }
    }
}

TEST(SerieParaDesenho, EscalaFixaNoMeioJuntaOsLadosForaDoEixo)
{
    SerieEspec s = Serie(TipoSerieEspec::Linha, 10000, 0.01);
    const SerieEspec r = SerieParaDesenho(s, Eixo(40, 60), 100);
    // 100 columns of at most 4 points, and at most 4 on either side.
    EXPECT_LE(r.Pontos.size(), 408u);
    EXPECT_EQ(r.Pontos.front(), s.Pontos.front());
    EXPECT_EQ(r.Pontos.back(), s.Pontos.back());
}

TEST(MarcasDoEixo, DecimaisMostramCadaMarcaComoEla)
{
    struct Caso {
        double minimo, maximo;
        int divisoes, decimais, esperado;
    } casos[] = {
        {0, 3.5, 10, 1, 2},    // 0.35, 0.70...: not "0.3"
        {0, 10, 10, 1, 1},     // 1.0, 2.0...
        {0, 2.5, 10, 1, 2},
        {0, 1.0 / 3, 10, 1, 6},  // no end: as many as any axis gets
        {0, 24, 5, 0, 1},      // 4.8, 9.6...
        {0, 100, 5, 0, 0},
        {0, 5, 5, -1, -1},     // up to 7 significant digits already
    };
    for (const Caso& c : casos) {
        EixoEspec e = Eixo(c.minimo, c.maximo);
        e.Passo = (c.maximo - c.minimo) / c.divisoes;
        e.Decimais = c.decimais;
        EXPECT_EQ(DecimaisDasMarcas(e), c.esperado) << c.maximo << " / " << c.divisoes;
    }
}

TEST(MarcasDoEixo, SoAsMarcasQueCabemLadoALado)
{
    struct Caso {
        int marcas;
        double rotulo, largura;
        int esperado;
    } casos[] = {
        {11, 30, 400, 11},  // 40 px for each label of 30
        {11, 50, 400, 6},   // every second line
        {11, 90, 400, 3},   // every fifth
        {11, 500, 400, 2},  // only the ends
        {7, 50, 200, 4},    // 6 intervals: every second
        {2, 500, 100, 2},
    };
    for (const Caso& c : casos) EXPECT_EQ(MarcasQueCabem(c.marcas, c.rotulo, c.largura), c.esperado) << c.marcas << " " << c.rotulo;
}

} // namespace
