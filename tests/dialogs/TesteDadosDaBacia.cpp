// The basin dialog without its window: texts at load and "O&k"'s ten checks
// in their order, with the conversions inside them.

#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "dialogs/DadosDaBacia.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

namespace {

class DadosDaBacia : public ::testing::Test {
protected:
    void SetUp() override
    {
        CriaRede(3, {{1, 2}, {2, 3}});
        Bacias[2].IdBacia = TextoCampo("ABCDEF", LarguraId);
        Nos[1].CotaTerreno = 812.5f;
        Nos[2].CotaTerreno = 800.25f;
        Bacias[1].AreaCalculo = 1500000;
        Bacias[1].AreaPoligono = 45612;
        Bacias[1].ComprimentoCalculo = 2250;
        Bacias[1].CN = 80;
        Bacias[1].PorcentagemChuva = 100;
        Bacias[1].TabPrecip = "CHUVA1  ";
        SeparadorDecimal = ".";
        RedeAlterada = 0;
        NivelRedesenho = 1;
        OpcoesTracado = {};
        ASSERT_TRUE(CarregaDadosDaBacia(1));
        textos = TextosDaBacia(BaciaAtual);
    }
    void TearDown() override { OpcoesTracado = {}; }

    JanelaGravadora janela;
    TextosBacia textos;
};

TEST_F(DadosDaBacia, TextosDeCarga)
{
    EXPECT_EQ(BaciaAtual.CotaNoInicial, 812.5f);  // the nodes' present elevations
    EXPECT_EQ(textos.Caixas[0], "R1");
    EXPECT_EQ(textos.Caixas[1], "1.500");
    EXPECT_EQ(textos.Rotulos[2], "0.046");
    EXPECT_EQ(textos.Caixas[4], "80");
    EXPECT_EQ(textos.Caixas[6], "2.250");
    EXPECT_EQ(textos.Caixas[9], "100.0");
    EXPECT_EQ(textos.Rotulos[0], "N1");
    EXPECT_EQ(textos.Rotulos[6], "12.250");
    EXPECT_EQ(textos.Rotulos[7], "CHUVA1  ");  // untrimmed, as stored
}

// One row per case, in the order of the checks: the boxes typed, the
// message (Nenhuma: stored) and the box that takes the focus.
TEST_F(DadosDaBacia, ChecagensNaOrdem)
{
    struct Caso {
        std::vector<std::pair<int, const char*>> caixas;
        bool amortece;
        Msg mensagem;
        int foco;
        const char* parte;
    } casos[] = {
        {{{0, "abcdef"}}, false, Msg::BaciaJaExisteDialogo, 0, "abcdef"},
        {{{0, " ABCDEF "}}, false, Msg::BaciaJaExisteDialogo, 0, " ABCDEF "},
        {{{0, "ABCDEFG"}}, false, Msg::BaciaJaExisteDialogo, 0, "ABCDEFG"},
        {{{0, "r1"}}, false, Msg::Nenhuma, -1, ""},
        {{{1, "-0.001"}}, false, Msg::AreaBaciaNegativa, 1, ""},
        {{{1, "0"}}, false, Msg::Nenhuma, -1, ""},
        {{{3, "-0.01"}}, false, Msg::AreaConectadaNegativa, 3, ""},
        {{{2, "30"}, {3, "30"}}, false, Msg::Nenhuma, -1, ""},
        {{{2, "30"}, {3, "30.01"}}, false, Msg::AimpForaDosLimites, 2, ""},
        {{{2, "100"}}, false, Msg::Nenhuma, -1, ""},
        {{{2, "100.01"}}, false, Msg::AimpForaDosLimites, 2, ""},
        {{{4, "99.5"}}, false, Msg::CNForaDosLimites, 4, ""},
        {{{4, "-0.6"}}, false, Msg::CNForaDosLimites, 4, ""},
        {{{4, "40000"}}, false, Msg::ConversaoInvalida, 4, "Estouro"},
        {{{5, "-0.001"}}, false, Msg::TcNegativo, 5, ""},
        {{{6, "-1"}}, false, Msg::ComprimentoNegativo, 6, ""},
        {{{7, "-0.01"}}, false, Msg::VelocidadeNegativa, 7, ""},
        {{{8, "0.5"}}, true, Msg::Nenhuma, -1, ""},
        {{{8, "0.51"}}, true, Msg::XMuskingumForaDosLimites, 8, ""},
        {{{8, "-0.01"}}, true, Msg::XMuskingumForaDosLimites, 8, ""},
        {{{8, "abc"}}, false, Msg::Nenhuma, -1, ""},
        {{{9, "0"}}, false, Msg::Nenhuma, -1, ""},
        {{{9, "100.1"}}, false, Msg::PorcentagemChuvaForaDosLimites, 9, ""},
        {{{1, "-1"}, {5, "abc"}}, false, Msg::AreaBaciaNegativa, 1, ""},
        {{{7, ""}}, false, Msg::ConversaoInvalida, 7, "Tipos incompatíveis"},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(CarregaDadosDaBacia(1));
        TextosBacia t = textos;
        for (const auto& [caixa, texto] : c.caixas) t.Caixas[static_cast<std::size_t>(caixa)] = texto;
        t.Amortece = c.amortece;
        const TipoBacia antes = Bacias[1];
        const ResultadoOkBacia r = AplicaTextosBacia(t, ".");
        const std::string rotulo = c.caixas.front().second;
        EXPECT_EQ(r.mensagem, c.mensagem) << rotulo;
        EXPECT_EQ(r.caixa, c.foco) << rotulo;
        EXPECT_EQ(r.parte, c.parte) << rotulo;
        if (!r.Guardado()) {
            EXPECT_EQ(Bacias[1], antes) << rotulo;
        }
    }
    EXPECT_EQ(TextoMensagem(Msg::BaciaJaExisteDialogo, {" ABC "}), "A bacia  ABC  já existe.");
    EXPECT_EQ(TextoMensagem(Msg::AimpForaDosLimites),
              "A área total impermeável não pode ser menor do que a área diretamente conectada e nem maior do que 100%.");
}

TEST_F(DadosDaBacia, GuardaNasUnidadesDoRegistro)
{
    struct Caso {
        int caixa;
        const char* texto;
        bool georreferenciado;
        int16_t cn;
    } casos[] = {{4, "99.4", false, 99}, {4, "98.5", false, 98}, {4, "-0.5", false, 0}, {6, "3.5", true, 80}};
    for (const Caso& c : casos) {
        OpcoesTracado.TracadoGeorreferenciado = c.georreferenciado ? -1 : 0;
        ASSERT_TRUE(CarregaDadosDaBacia(1));
        TextosBacia t = textos;
        t.Caixas[static_cast<std::size_t>(c.caixa)] = c.texto;
        t.Caixas[0] = "Nome longo";
        t.Caixas[8] = "0.9";  // damping off: X goes as 0
        ASSERT_TRUE(AplicaTextosBacia(t, ".").Guardado()) << c.texto;
        EXPECT_EQ(Bacias[1].CN, c.cn) << c.texto;  // halves to even
    }
    EXPECT_EQ(Bacias[1].IdBacia.str(), "Nome l");      // cut to six characters
    EXPECT_EQ(Bacias[1].ComprimentoCalculo, 2250.0f);  // georeferenced: kept
    EXPECT_EQ(Bacias[1].AreaCalculo, 1500000.0f);
    EXPECT_EQ(Bacias[1].XMuskingum, 0.0f);
    EXPECT_EQ(NivelRedesenho, 2);                      // renamed
    EXPECT_EQ(RedeAlterada, -1);
}

TEST_F(DadosDaBacia, SoONomeDaFonteEscolhidaEhGuardado)
{
    Bacias[1].NomeArquivoIDF = TextoCampo("SP.IDF", LarguraArquivoIDF);
    ASSERT_TRUE(CarregaDadosDaBacia(1));
    TextosBacia t = TextosDaBacia(BaciaAtual);
    t.FonteChuva = 1;
    t.Rotulos[7] = "OUTRA";
    t.Rotulos[8] = "";  // IDF chosen, no file named: stored as it is
    ASSERT_TRUE(AplicaTextosBacia(t, ".").Guardado());
    EXPECT_EQ(Bacias[1].FonteChuva, 1);
    EXPECT_EQ(Bacias[1].TabPrecip, "CHUVA1  ");
    EXPECT_EQ(Bacias[1].NomeArquivoIDF, std::string(LarguraArquivoIDF, ' '));
}

// A box left as shown keeps the value it stands for, not its rounded text; a
// number typed is stored as typed.
TEST_F(DadosDaBacia, AreaFinaGuardadaComoEstavaOuComoDigitada)
{
    Bacias[1].AreaCalculo = 45612;
    ASSERT_TRUE(CarregaDadosDaBacia(1));
    TextosBacia t = TextosDaBacia(BaciaAtual);
    EXPECT_EQ(t.Caixas[1], "0.046");
    t.Caixas[4] = "81";
    ASSERT_TRUE(AplicaTextosBacia(t, ".").Guardado());
    EXPECT_EQ(Bacias[1].AreaCalculo, 45612.0f);
    EXPECT_EQ(Bacias[1].CN, 81);
    ASSERT_TRUE(CarregaDadosDaBacia(1));
    t = TextosDaBacia(BaciaAtual);
    t.Caixas[1] = "0.0456";
    ASSERT_TRUE(AplicaTextosBacia(t, ".").Guardado());
    EXPECT_EQ(Bacias[1].AreaCalculo, 45600.0f);
}

// Texts that give the reach as it is stored store nothing: the network is not
// marked changed, even when the nodes' elevations the load copied differ.
TEST_F(DadosDaBacia, NadaMudadoNadaGuarda)
{
    const TipoBacia antes = Bacias[1];
    Nos[1].CotaTerreno = 900;
    ASSERT_TRUE(CarregaDadosDaBacia(1));
    ASSERT_TRUE(AplicaTextosBacia(TextosDaBacia(BaciaAtual), ".").Guardado());
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(Bacias[1], antes);
}

} // namespace

// The Tc formulas get the area and length held behind an untouched box, not
// its rounded text (a 400 m² basin shows "0,000" km²); a typed box as typed.
TEST_F(DadosDaBacia, FormulasDeTcRecebemOValorGuardadoDaCaixaIntocada)
{
    struct Caso {
        float area_m2, comprimento_m;
        const char* areaDigitada;  // nullptr: box left as shown
        const char* areaEsperada;
        const char* comprimentoEsperado;
    };
    const Caso casos[] = {
        {400, 1234.5f, nullptr, "0,0004", "1,2345"},
        {420400, 2250, nullptr, "0,4204", "2,25"},
        {400, 2250, "0,5", "0,5", "2,25"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.area_m2);
        BaciaAtual.AreaCalculo = c.area_m2;
        BaciaAtual.ComprimentoCalculo = c.comprimento_m;
        TextosBacia t = TextosDaBacia(BaciaAtual);
        if (c.areaDigitada) t.Caixas[1] = c.areaDigitada;
        const TextosFormulasTc f = TextosParaFormulasTc(t, ",");
        EXPECT_EQ(f.area_km2, c.areaEsperada);
        EXPECT_EQ(f.comprimento_km, c.comprimentoEsperado);
    }
}
