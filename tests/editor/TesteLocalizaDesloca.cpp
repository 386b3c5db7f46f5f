// Finding an element by name over the plan; the elevation search's circle;
// the reach offset command.

#include "FixtureEditor.h"

#include "editor/DeslocaTrecho.h"
#include "editor/LocalizaElemento.h"
#include "editor/MarcasTrechos.h"
#include "tests/support/NumerosDoLocale.h"

#include <algorithm>
#include <limits>

namespace {

class Localiza : public EditorTeste {};

TEST_F(Localiza, NaPlantaTrechoAntesDeNo)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});
    struct Caso {
        const char* texto;
        float x, y;
    };
    Nos[2].NomeNo = TextoCampo("R1", LarguraNomeNo);
    const Caso casos[] = {{"r1", 1500, 1000}, {" r1 ", 1500, 1000}, {"n1", 1000, 1000}};
    for (const Caso& c : casos) {
        LimpaMarcas();
        EXPECT_TRUE(LocalizaNaPlanta(c.texto)) << c.texto;
        ASSERT_EQ(Marcas().size(), 1u) << c.texto;
        EXPECT_EQ(Marcas()[0], (ItemSobreposicao{FormaSobreposicao::Circulo, c.x, c.y, 600, 0, CorBasica(13), 3}));
    }
    LimpaMarcas();
    dialogos.roteiro.Responde(Resposta::Ok);
    EXPECT_FALSE(LocalizaNaPlanta("xyz"));
    EXPECT_TRUE(Marcas().empty());
    EXPECT_EQ(dialogos.roteiro.Textos().back(), "Elemento não existe.");
}

// The elevation search's circle ("Rastro"): the search radius to scale (12.5
// twips a metre here). The radius box takes any number: a radius whose east
// side would leave the plan's 32-bit centimetres ends it at their edge.
TEST_F(Localiza, RastroDaBuscaAteABordaDaPlanta)
{
    const float borda = 2147483647 / 100.0f * 12.5f - 12500000;  // from east 1,000 km to the edge
    struct Caso { float raio; int32_t leste; float esperado; };
    const Caso casos[] = {
        {100, 0, 1250},
        {21000000, 100000000, borda},  // 21,000 km
        {3e30f, 100000000, borda},
        {std::numeric_limits<float>::infinity(), 100000000, borda},
        {std::numeric_limits<float>::quiet_NaN(), 100000000, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.raio);
        LimpaMarcas();
        RaioBuscaCota = c.raio;
        MarcaRastroBusca(c.leste, 10, 20);
        ASSERT_EQ(Marcas().size(), 1u);
        EXPECT_EQ(Marcas()[0].forma, FormaSobreposicao::Circulo);
        EXPECT_NEAR(Marcas()[0].x2, c.esperado, 64);
    }
    RaioBuscaCota = 100;
    LimpaMarcas();
}

class Desloca : public EditorTeste {
protected:
    static float X(double e_m) { return static_cast<float>(e_m * 100 / 8); }
    static float Y(double n_m) { return static_cast<float>((400 - n_m) * 100 / 8); }
    // A reach between two world points (m), marked, and the command started.
    void Trecho(double e1, double n1, double e2, double n2)
    {
        DesenhaRio({{X(e1), Y(n1)}, {X(e2), Y(n2)}});
        MarcaTrecho(1);
        dialogos.roteiro.Responde(Resposta::Ok);
        IniciaDeslocaTrecho();
        ASSERT_EQ(ModoDeslocaTrecho, -1);
    }
    void Cliques(double eb, double nb, double es, double ns, const std::string& distancia)
    {
        dialogos.roteiro.Responde(Resposta::Ok);
        TrataMouseDownPlanta(Esquerdo, SemTecla, X(eb), Y(nb));
        dialogos.roteiro.Responde(distancia);
        TrataMouseDownPlanta(Esquerdo, SemTecla, X(es), Y(ns));
    }
};

TEST_F(Desloca, TrechoParaleloDoLadoClicado)
{
    struct Caso {
        double e1, n1, e2, n2, eb, nb, es, ns;
        const char* d;
        int32_t e1Esperado, n1Esperado, e2Esperado, n2Esperado;
    };
    const Caso casos[] = {
        {100, 100, 300, 100, 200, 150, 200, 200, "10", 10000, 16000, 30000, 16000},
        {100, 100, 300, 100, 200, 150, 200, 100, "10", 10000, 14000, 30000, 14000},
        {100, 100, 100, 300, 100, 200, 150, 200, "5", 10500, 10000, 10500, 30000},
        {10, 10, 110, 110, 10, 10, 10, 110, "1.41421356", 900, 1100, 10900, 11100},
        {100, 100, 300, 100, 200, 150, 200, 200, "0", 10000, 15000, 30000, 15000},
    };
    for (const Caso& c : casos) {
        SetUp();
        Trecho(c.e1, c.n1, c.e2, c.n2);
        Cliques(c.eb, c.nb, c.es, c.ns, c.d);
        EXPECT_NEAR(Nos[1].CoordE, c.e1Esperado, 1);
        EXPECT_NEAR(Nos[1].CoordN, c.n1Esperado, 1);
        EXPECT_NEAR(Nos[2].CoordE, c.e2Esperado, 1);
        EXPECT_NEAR(Nos[2].CoordN, c.n2Esperado, 1);
        EXPECT_EQ(Bacias[1].MeioN, (Nos[1].CoordN + Nos[2].CoordN) / 2);
        EXPECT_FLOAT_EQ(Bacias[1].XRotulo, (Nos[1].XPlanta + Nos[2].XPlanta) / 2);
        EXPECT_EQ(ModoDeslocaTrecho, 0);
        EXPECT_EQ(NumTrechosMarcados, 0);
        EXPECT_EQ(RedeAlterada, -1);
    }
}

// The side click ends the picking of points: a background image's
// reference picking left on does not outlive the command's second mark.
TEST_F(Desloca, SegundoCliqueEncerraAMarcacaoDePontos)
{
    Trecho(100, 100, 300, 100);
    MarcandoPontos = -1;
    dialogos.roteiro.Responde(Resposta::Ok);
    TrataMouseDownPlanta(Esquerdo, SemTecla, X(200), Y(150));
    EXPECT_EQ(MarcandoPontos, -1);
    dialogos.roteiro.Responde(std::string("10"));
    TrataMouseDownPlanta(Esquerdo, SemTecla, X(200), Y(200));
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(Nos[1].CoordN, 16000);
}

TEST_F(Desloca, CancelarNegativoEPontoInvalido)
{
    Trecho(100, 100, 300, 100);
    const TipoNo antes = Nos[1];
    dialogos.roteiro.Responde(Resposta::Ok);
    TrataMouseDownPlanta(Esquerdo, SemTecla, 0, Y(150));
    EXPECT_EQ(dialogos.roteiro.Textos().back(), "Ponto inválido. Escolha pontos internos à janela.");
    EXPECT_EQ(NumPontosDesloca, 0);
    dialogos.roteiro.Responde(Resposta::Ok);
    TrataMouseDownPlanta(Esquerdo, SemTecla, X(200), Y(150));
    dialogos.roteiro.Responde(std::string("-3"));
    dialogos.roteiro.Responde(std::monostate{});
    TrataMouseDownPlanta(Esquerdo, SemTecla, X(200), Y(200));
    EXPECT_EQ(Nos[1], antes);
    EXPECT_EQ(ModoDeslocaTrecho, 0);
    EXPECT_EQ(NumTrechosMarcados, 0);

    Clique(Esquerdo, Ctrl, X(200), Y(100));
    dialogos.roteiro.Responde(Resposta::Ok);
    IniciaDeslocaTrecho();
    // The passes asked for so far are drawn: what the error asks is seen alone.
    janela.ParaTimer(TimerJanela::DrawTimer);
    NivelRedesenho = 1;
    Cliques(200, 150, 200, 200, "abc");
    EXPECT_EQ(dialogos.roteiro.Textos().back(),
              "Erro nos dados. Pode ter sido erro de digitação ou valores fora dos limites. Tente outra vez.");
    EXPECT_EQ(Nos[1], antes);
    EXPECT_EQ(ModoDeslocaTrecho, 0);
    EXPECT_EQ(NivelRedesenho, 2) << "the plan is cleared of the two points' marks";
}

class DeslocaNosLocales : public Desloca, public ::testing::WithParamInterface<const char*> {};

// The distance typed or pasted into the input box, read as the locale reads
// a number: "5.000" under pt_BR moves the reach 5 km, never 5 m; a text no
// reading of the locale takes is the command's data error, nothing moved.
TEST_P(DeslocaNosLocales, DistanciaLidaComoOLocaleLe)
{
    const SimbolosDoLocale locale(GetParam());
    ASSERT_TRUE(locale.Definido());
    for (const TextoDeNumero& t : TextosDeNumero) {
        SCOPED_TRACE(t.texto);
        SetUp();
        dialogos.roteiro.Limpa();
        Trecho(100, 100, 300, 100);
        RedeAlterada = 0;
        Cliques(200, 150, 200, 200, t.texto);
        const std::optional<double> d = locale.Lido(t);
        const std::string erro =
            "Erro nos dados. Pode ter sido erro de digitação ou valores fora dos limites. Tente outra vez.";
        const std::vector<std::string> textos = dialogos.roteiro.Textos();
        if (d) {
            EXPECT_NEAR(Nos[1].CoordN, (150 + *d) * 100, 1);
            EXPECT_NEAR(Nos[2].CoordN, (150 + *d) * 100, 1);
            EXPECT_EQ(RedeAlterada, -1);
            EXPECT_EQ(std::count(textos.begin(), textos.end(), erro), 0);
        } else {
            EXPECT_EQ(textos.back(), erro);
            EXPECT_EQ(Nos[1].CoordN, 10000);
            EXPECT_EQ(RedeAlterada, 0);
        }
        EXPECT_EQ(ModoDeslocaTrecho, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, DeslocaNosLocales, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "C" : "pt_BR"); });

} // namespace
