// How many labelled grid lines an axis of a given length shows: every label
// centred on its line, none running into its neighbour, with a made-up face
// of fixed-width digits so that the cases do not hang on a font.

#include "dialogs/RotulosQueCabem.h"

#include "base/GlobaisApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double LarguraCaractere = 6;  // px
constexpr double AlturaRotulo = 10;     // px
constexpr double FolgaLado = 8;         // px between labels side by side
constexpr double FolgaPilha = 2;        // px between labels one over the other

EixoEspec Eixo(double minimo, double maximo, double passo, bool fixo = false)
{
    EixoEspec e;
    e.Minimo = minimo;
    e.Maximo = maximo;
    e.Passo = passo;
    e.Fixo = fixo;
    return e;
}

double Largura(const std::string& texto) { return LarguraCaractere * static_cast<double>(texto.size()); }

// Each label's box along the axis, from the axis's drawn limits alone, put
// on a whole pixel as the chart puts it (the axis starting anywhere within a
// pixel), and the room left between neighbours.
void ConfereQueNaoSeJuntam(const std::vector<RotuloEixo>& r, const EixoEspec& e, double comprimento,
                           const ExtensaoRotulo& extensao, double folga)
{
    const MarcasEixo m = MarcasDoEixo(e.Minimo, e.Maximo, e.Passo);
    const auto centro = [&](double v) {
        const long double de = static_cast<long double>(v) - m.Minimo;
        const long double faixa = static_cast<long double>(m.Maximo) - m.Minimo;
        return static_cast<double>(de / faixa * comprimento);
    };
    for (const double inicioEixo : {0.0, 0.25, 0.5, 0.75}) {
        const auto inicio = [&](const RotuloEixo& x) {
            return std::round(inicioEixo + centro(x.Valor) - extensao(x.Texto) / 2);
        };
        for (std::size_t i = 1; i < r.size(); ++i) {
            const double fimAnterior = inicio(r[i - 1]) + extensao(r[i - 1].Texto);
            EXPECT_GE(inicio(r[i]) - fimAnterior, folga)
                << r[i - 1].Texto << " | " << r[i].Texto << " from " << inicioEixo;
        }
    }
}

// Over lengths and ranges, the 10,000-pair import among them: round lines
// that stop short of the axis's end (0 to 9000 on an axis to 9999, 25000 up
// on one from 5) stand closer than the length shared out, and the labels
// that fit are judged where the lines fall; a plot too short for two round
// lines shows the ends, or one label.
TEST(RotulosQueCabem, NenhumRotuloSeJuntaAoVizinho)
{
    struct Caso {
        const char* nome;
        EixoEspec eixo;
        bool deLado;  // labels side by side (an X axis), or stacked (Y)
        double comprimento;
        std::vector<std::string> esperados;  // empty: any, so long as none run together
        double altura = AlturaRotulo;        // of a stacked label, px
    };
    const EixoEspec dezMil = Eixo(0, 9999, 999.9);
    const EixoEspec limovol = Eixo(782, 789, 0.7);
    const EixoEspec digitada = Eixo(782, 789, 7.0 / 3, true);
    const EixoEspec volumes = Eixo(5, 350000, (350000 - 5) / 10.0);
    const EixoEspec chuva = Eixo(-4.78e-5, 2.0, (2.0 + 4.78e-5) / 10);
    const Caso casos[] = {
        {"10.000 pares em 1000 px", dezMil, true, 1000,
         {"0", "1000", "2000", "3000", "4000", "5000", "6000", "7000", "8000", "9000"}},
        {"10.000 pares em 300 px", dezMil, true, 300, {"0", "2000", "4000", "6000", "8000"}},
        {"10.000 pares em 150 px", dezMil, true, 150, {"0", "2500", "5000", "7500"}},
        {"10.000 pares em 120 px", dezMil, true, 120, {"0", "5000"}},
        {"10.000 pares em 40 px: as pontas", dezMil, true, 40, {"0", "9999"}},
        {"10.000 pares em 20 px: um rótulo", dezMil, true, 20, {"0"}},
        {"10.000 pares sem plot", dezMil, true, 0, {"0"}},
        {"cotas dos dados em 600 px", limovol, true, 600,
         {"782.0", "782.5", "783.0", "783.5", "784.0", "784.5", "785.0", "785.5", "786.0", "786.5", "787.0", "787.5",
          "788.0", "788.5", "789.0"}},
        {"cotas dos dados em 300 px", limovol, true, 300, {"782", "783", "784", "785", "786", "787", "788", "789"}},
        {"cotas digitadas em 3 em 200 px", digitada, true, 200, {"782.000", "784.333", "786.667", "789.000"}},
        {"cotas digitadas em 3 em 100 px", digitada, true, 100, {"782", "789"}},
        {"chuva em 200 px", chuva, true, 200, {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        {"volumes empilhados em 100 px", volumes, false, 100,
         {"50000", "100000", "150000", "200000", "250000", "300000", "350000"}},
        {"volumes empilhados em 400 px", volumes, false, 400, {}},
        // Lines 12.67 px apart leave room for labels 12.5 px tall with their
        // gap, but not once each stands on a whole pixel.
        {"chuva empilhada em 152 px", Eixo(0, 30, 3), false, 152, {"0", "5", "10", "15", "20", "25", "30"}, 10.5},
        {"volumes lado a lado em 250 px", volumes, true, 250, {}},
        {"limites que não são números", Eixo(std::nan(""), 1, 1), true, 200, {}},
        {"limites além de um double", Eixo(-1e308, 1e308, 1e307), true, 300, {}},
        {"limites além de um double empilhados", Eixo(-1e308, 1e308, 1e307, true), false, 50, {}},
    };
    SeparadorDecimal = ".";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ExtensaoRotulo extensao =
            c.deLado ? ExtensaoRotulo(Largura) : ExtensaoRotulo([&c](const std::string&) { return c.altura; });
        const double folga = c.deLado ? FolgaLado : FolgaPilha;
        const std::vector<RotuloEixo> r = RotulosQueCabem(c.eixo, c.comprimento, extensao, folga);
        std::vector<std::string> textos;
        for (const RotuloEixo& x : r) textos.push_back(x.Texto);
        if (!c.esperados.empty()) {
            EXPECT_EQ(textos, c.esperados);
        }
        ASSERT_FALSE(r.empty());
        for (std::size_t i = 1; i < r.size(); ++i) EXPECT_GT(r[i].Valor, r[i - 1].Valor);
        ConfereQueNaoSeJuntam(r, c.eixo, c.comprimento, extensao, folga);
        EXPECT_TRUE(RotulosCabem(r, c.eixo, c.comprimento, extensao, folga));
    }
}

} // namespace
