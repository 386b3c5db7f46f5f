// Long series reduced to what a chart's pixel columns can show, checked
// against the whole series; the labels an axis can show whole.

#include "dialogs/ConteudoGrafico.h"

#include "base/GlobaisApp.h"
#include "tests/support/LocaleDoProcesso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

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

// Every label reads the value of its line, which is a number: parsed with
// the decimal symbol of the labels, it is that value to a millionth of the
// axis's largest magnitude (of 1 when all are smaller); none reads "-0".
void ConfereQueCadaRotuloLeSuaLinha(const std::vector<RotuloEixo>& rotulos)
{
    double escala = 1;
    for (const RotuloEixo& r : rotulos) escala = std::max(escala, std::fabs(r.Valor));
    for (const RotuloEixo& r : rotulos) {
        SCOPED_TRACE(r.Texto);
        EXPECT_TRUE(std::isfinite(r.Valor)) << r.Valor;
        std::string texto = r.Texto.substr(0, r.Texto.find_last_not_of(' ') + 1);
        if (const std::size_t virgula = texto.find(SeparadorDecimal); virgula != std::string::npos)
            texto.replace(virgula, SeparadorDecimal.size(), ".");
        double lido = std::nan("");
        const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), lido);
        ASSERT_TRUE(erro == std::errc() && fim == texto.data() + texto.size()) << "not a number";
        EXPECT_LE(std::fabs(lido - r.Valor), 1e-6 * escala) << r.Valor;
        EXPECT_FALSE(texto.starts_with('-') && lido == 0);
    }
}

// The grid lines and labels of an axis: round steps between automatic
// limits, the typed lines of a fixed axis, each label reading its line's
// value with the decimals the values need, the locale's comma, and never
// "-0" (a storm's first bar starts a hair before time 0).
TEST(RotulosDoEixo, MarcasERotulosComoUmEngenheiroLe)
{
    struct Caso {
        const char* nome;
        double minimo, maximo, passo;
        bool fixo;
        int maximoMarcas;
        std::vector<std::string> esperados;
    };
    const std::vector<std::string> tempo = {"0,0", "0,2", "0,4", "0,6", "0,8", "1,0",
                                            "1,2", "1,4", "1,6", "1,8", "2,0"};
    const Caso casos[] = {
        {"chuva de 24 passos", -4.78e-5, 2.0, (2.0 + 4.78e-5) / 10, false, 101, tempo},
        {"fixo começando um fio abaixo de 0", -1e-9, 1, (1 + 1e-9) / 4, true, 101,
         {"0,00", "0,25", "0,50", "0,75", "1,00"}},
        {"fixo começando um décimo de milésimo abaixo de 0", -1e-4, 1, 1.0001 / 4, true, 101,
         {"-0,000100", "0,249925", "0,499950", "0,749975", "1,000000"}},
        {"escala digitada de 0 a 45 em 4", 0, 45, 45.0 / 4, true, 101, {"0,00", "11,25", "22,50", "33,75", "45,00"}},
        {"escala digitada em singles", 0.0f, 4.7f, 4.7f / 5, true, 101, {"0,00", "0,94", "1,88", "2,82", "3,76", "4,70"}},
        {"limites dos dados: 5 a 350000", 5, 350000, (350000 - 5) / 10.0, false, 101,
         {"25000", "50000", "75000", "100000", "125000", "150000", "175000", "200000", "225000", "250000", "275000",
          "300000", "325000", "350000"}},
        {"limites dos dados: 0 a 9999", 0, 9999, 999.9, false, 101,
         {"0", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"}},
        {"fixo que cruza o zero", -0.3, 0.3, 0.1, true, 101, {"-0,3", "-0,2", "-0,1", "0,0", "0,1", "0,2", "0,3"}},
        {"automático que cruza o zero", -1, 1, 0.2, false, 101,
         {"-1,0", "-0,8", "-0,6", "-0,4", "-0,2", "0,0", "0,2", "0,4", "0,6", "0,8", "1,0"}},
        {"vazões automáticas", 20.9792, 26.224, (26.224 - 20.9792) / 5, false, 101, {"21", "22", "23", "24", "25", "26"}},
        {"vazões digitadas", 20.9792, 26.224, (26.224 - 20.9792) / 5, true, 101,
         {"20,97920", "22,02816", "23,07712", "24,12608", "25,17504", "26,22400"}},
        {"tempo automático de passo 0,52", 0, 5.2, 0.52, false, 101,
         {"0,0", "0,5", "1,0", "1,5", "2,0", "2,5", "3,0", "3,5", "4,0", "4,5", "5,0"}},
        {"cotas digitadas", 700, 703, 1, true, 101, {"700", "701", "702", "703"}},
        {"passo digitado de 0,35", 0, 3.5, 0.35, true, 101,
         {"0,00", "0,35", "0,70", "1,05", "1,40", "1,75", "2,10", "2,45", "2,80", "3,15", "3,50"}},
        {"automático com lugar para 4", 0, 10, 1, false, 4, {"0", "5", "10"}},
        {"fixo com lugar para 4", 0, 10, 1, true, 4, {"0", "5", "10"}},
        {"fixo com lugar para 1", 0, 10, 1, true, 1, {"0", "10"}},
        {"limites que não são números", std::nan(""), 1, 1, false, 101,
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"passo nulo", 0, 1, 0, true, 101,
         {"0,0", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"}},
    };
    const LocaleDoProcesso ptBR("pt_BR.UTF-8");
    SeparadorDecimal = ",";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EixoEspec e;
        e.Minimo = c.minimo;
        e.Maximo = c.maximo;
        e.Passo = c.passo;
        e.Fixo = c.fixo;
        const std::vector<RotuloEixo> r = RotulosDoEixo(e, c.maximoMarcas);
        std::vector<std::string> textos;
        for (const RotuloEixo& x : r) textos.push_back(x.Texto);
        EXPECT_EQ(textos, c.esperados);
        for (std::size_t i = 1; i < r.size(); ++i) EXPECT_GT(r[i].Valor, r[i - 1].Valor);
        ConfereQueCadaRotuloLeSuaLinha(r);
    }
    SeparadorDecimal = ".";
}

// Hostile limits and steps never give more lines than the axis can draw,
// and each of them is a number its label reads.
TEST(RotulosDoEixo, NuncaMaisMarcasQueOLimite)
{
    const double casos[][3] = {{0, 1e30, 1e-30}, {1e20, 1e20 + 1e5, 1e3}, {0, 1e-300, 1e-301}, {-5, 5, 1e-9},
                              {-1e308, 1e308, 1e307}};
    for (const auto& c : casos)
        for (const bool fixo : {false, true}) {
            EixoEspec e;
            e.Minimo = c[0];
            e.Maximo = c[1];
            e.Passo = c[2];
            e.Fixo = fixo;
            const std::vector<RotuloEixo> r = RotulosDoEixo(e);
            EXPECT_GE(r.size(), 2u) << c[1];
            EXPECT_LE(r.size(), static_cast<std::size_t>(MaximoMarcasEixo)) << c[1];
            SCOPED_TRACE(std::to_string(c[1]) + (fixo ? " fixo" : ""));
            ConfereQueCadaRotuloLeSuaLinha(r);
        }
}

} // namespace
