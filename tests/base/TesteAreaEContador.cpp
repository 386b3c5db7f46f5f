// The work area fitted to the window and its grid step, and the run counter
// that numbers the results files.

#include "base/ContadorResultados.h"
#include "base/GlobaisApp.h"
#include "base/AreaDeTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "base/Mensagens.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/NumerosDoLocale.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test starts from a cleared work area and plant view with a 9000 by 5000 maximum window.
// Dialogs are scripted: Responde queues answers, and Registros lists what was shown.
class AreaDeTrabalho : public ::testing::Test {
protected:
    void SetUp() override
    {
        // AreaTrabalho and VistaPlanta are globals, so values left by a previous test would
        // otherwise carry into this one.
        AreaTrabalho = {};
        VistaPlanta = {};
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 5000;
    }
    DialogosRoteiroInstalado dialogos;
};

TEST_F(AreaDeTrabalho, AjustaDesenhoEPassoDoGrid)
{
    // A negative or zero length is replaced, going by the expectations, with 600 m east and 400 m
    // north.
    AreaTrabalho.ComprimentoE = -1;
    AreaTrabalho.ComprimentoN = 0;
    AjustaAreaDeTrabalho();
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 600.0f);
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 400.0f);
    // The area's 600:400 ratio is 1.5. Fitting the 9000 width would need a height of 6000, above
    // 5000, so the height sets the limit: 5000 by 1.5 gives a width of 7500. The step is 7500 × 50
    // m / 600 m = 625.
    EXPECT_EQ(VistaPlanta.LarguraDesenho, 7500.0f);
    EXPECT_EQ(VistaPlanta.AlturaDesenho, 5000.0f);
    EXPECT_EQ(AreaTrabalho.PassoGrid, 625.0f);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());  // 50 m is above the recommended 40 m
    // The transforms now follow the fitted drawing.
    EXPECT_EQ(ConverteXParaTela(60000), 7500.0f);
    // Screen Y grows downward, so Y 0 (the south edge) lands at the bottom, 5000.
    EXPECT_EQ(ConverteYParaTela(0), 5000.0f);
    // 3750 is half the 7500 width, so it maps back to half of 60000.
    EXPECT_EQ(ConverteTelaParaX(3750), 30000);
    EXPECT_EQ(ConverteTelaParaY(0), 40000);
    // Moving the origin near the bottom of the 32-bit range makes the distance to 2000000000 too
    // large to hold. The transform must throw ErroTransformacao rather than return a wrapped
    // value.
    AreaTrabalho.OrigemE = -2000000000;
    EXPECT_THROW(ConverteXParaTela(2000000000), ErroTransformacao);
}

TEST_F(AreaDeTrabalho, EspacamentoMenorQueORecomendadoPerguntaUmaVez)
{
    struct Caso { const char* resposta; int32_t esperado; };
    // Each answer gives exactly one dialog. An empty answer, or one above the int32 range, leaves
    // the spacing at 10. The answer "62,5" ends as 62.
    const Caso casos[] = {{"45", 45}, {"", 10}, {"3000000000", 10}, {"62,5", 62}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        dialogos.roteiro.Limpa();
        AreaTrabalho.EspacamentoGrid = 10;
        dialogos.roteiro.Responde(std::string(c.resposta));
        AjustaAreaDeTrabalho();
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
        const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
        EXPECT_EQ(r.titulo, "Espaçamento do Grid");
        EXPECT_EQ(r.texto, "O valor definido para espaçamento do grid (10 metros) é menor do que o valor mínimo "
                           "recomendado para esta área de trabalho.\r\n\r\nUsar valor recomendado (40 metros)?");
        EXPECT_EQ(AreaTrabalho.EspacamentoGrid, c.esperado);
    }
    // Cancel keeps the spacing too.
    dialogos.roteiro.Limpa();
    AreaTrabalho.EspacamentoGrid = 10;
    // A monostate answer is a cancel.
    dialogos.roteiro.Responde(std::monostate{});
    AjustaAreaDeTrabalho();
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 10);
    // The cancelled question leaves 10 m, so the step is 7500 × 10 / 600 = 125.
    EXPECT_EQ(AreaTrabalho.PassoGrid, 7500.0f * 10 / 600);
    // A text that is no number is refused by name, and the question asked again.
    dialogos.roteiro.Limpa();
    // The queued answers are used in order: "abc" for the question, Ok to close the refusal
    // message, then "45" for the question asked again. This gives three records.
    dialogos.roteiro.Responde(std::string("abc"));
    dialogos.roteiro.Responde(Resposta::Ok);
    dialogos.roteiro.Responde(std::string("45"));
    AjustaAreaDeTrabalho();
    const auto& r = dialogos.roteiro.Registros();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].id, static_cast<int>(Msg::NumeroNaoReconhecido));
    EXPECT_EQ(r[1].texto, TextoMensagem(Msg::NumeroNaoReconhecido, {"abc"}));
    EXPECT_EQ(r[2].titulo, "Espaçamento do Grid");
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 45);
}

// The same test body runs once per locale name given at instantiation.
class EspacamentoNosLocales : public AreaDeTrabalho, public ::testing::WithParamInterface<const char*> {};

// The answer typed or pasted into the question, read as the locale reads a
// number ("5.000" under pt_BR is a 5000 m spacing, never 5 m) and rounded
// half to even; one no reading of the locale takes is refused by name and,
// the question cancelled then, keeps the old spacing.
TEST_P(EspacamentoNosLocales, RespostaLidaComoOLocaleLe)
{
    // The test stops here when the locale cannot be set on the machine.
    const SimbolosDoLocale locale(GetParam());
    ASSERT_TRUE(locale.Definido());
    for (const TextoDeNumero& t : TextosDeNumero) {
        SCOPED_TRACE(t.texto);
        dialogos.roteiro.Limpa();
        AreaTrabalho.EspacamentoGrid = 10;
        // A text the locale reads uses only the first answer, so one record results. A refused
        // text also uses the Ok and the cancel, so three records result and the spacing stays at
        // 10.
        dialogos.roteiro.Responde(std::string(t.texto));
        dialogos.roteiro.Responde(Resposta::Ok);
        dialogos.roteiro.Responde(std::monostate{});
        AjustaAreaDeTrabalho();
        const std::optional<double> lido = locale.Lido(t);
        const auto& r = dialogos.roteiro.Registros();
        ASSERT_EQ(r.size(), lido ? 1u : 3u);
        if (!lido) EXPECT_EQ(r[1].id, static_cast<int>(Msg::NumeroNaoReconhecido));
        // std::nearbyint rounds with the current mode, which by default takes halves to even, the
        // rounding expected from the code.
        EXPECT_EQ(AreaTrabalho.EspacamentoGrid, lido ? static_cast<int32_t>(std::nearbyint(*lido)) : 10);
    }
}

// Test names allow only letters, digits and underscores, so "pt_BR.UTF-8" is shortened. The first
// character tells the two parameters apart.
INSTANTIATE_TEST_SUITE_P(Locales, EspacamentoNosLocales, ::testing::Values("C", "pt_BR.UTF-8"),
                         [](const auto& info) { return std::string(info.param[0] == 'C' ? "C" : "pt_BR"); });

// At an 18000 width, a 100000 by 1 area would give a drawing only 0.18 high. The expectation is a
// height of 15, and the middle of that height must convert without throwing.
TEST_F(AreaDeTrabalho, AreaMuitoAlongadaOuMenorQueUmMetro)
{
    AreaTrabalho.ComprimentoE = 100000;
    AreaTrabalho.ComprimentoN = 1;
    VistaPlanta.LarguraMaxJanela = 18000;
    AjustaAreaDeTrabalho();
    EXPECT_EQ(VistaPlanta.AlturaDesenho, 15.0f);
    EXPECT_NO_THROW(ConverteTelaParaY(7.5f));
    AreaTrabalho.ComprimentoE = 0.5f;
    AreaTrabalho.ComprimentoN = 0.25f;
    // With spacing 0 there is nothing to compare against the recommendation. The step is expected
    // to be 0.01.
    AreaTrabalho.EspacamentoGrid = 0;
    AjustaAreaDeTrabalho();  // no spacing to recommend: nothing asked
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(AreaTrabalho.PassoGrid, 0.01f);
}

// DiretorioDados points at a fresh temporary folder with a trailing slash for each test. It is
// cleared afterwards so no later test writes there.
class Contador : public ::testing::Test {
protected:
    void SetUp() override { DiretorioDados = pasta.ComBarra(); }
    void TearDown() override { DiretorioDados.clear(); }
    // Drox.CNT is the counter file both "Drox 2002" and "Droxxx" map to, going by the
    // four-character rule tested below.
    std::string Arquivo() const { return pasta.Arquivo("Drox.CNT"); }
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(Contador, AvancaReajustaENaoSobrescreve)
{
    struct Caso { std::string antes; std::string resultado; std::string depois; bool reajuste; };
    // The counter is stored in two bytes, low byte first; the 5 → "006" case shows this. A missing
    // or one-byte file starts silently at 001. The three stored values marked reajuste go back to
    // 001 with a message.
    const Caso casos[] = {
        {"", "001", std::string("\x01\x00", 2), false},
        {std::string("\x05\x00", 2), "006", std::string("\x06\x00", 2), false},
        {std::string("\xE7\x03", 2), "001", std::string("\x01\x00", 2), true},
        {std::string("\xFF\x7F", 2), "001", std::string("\x01\x00", 2), true},
        {std::string("\xFF\xFF", 2), "001", std::string("\x01\x00", 2), true},
        {std::string("\x07", 1), "001", std::string("\x01\x00", 2), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resultado + " from " + std::to_string(c.antes.size()) + " bytes");
        dialogos.roteiro.Limpa();
        std::filesystem::remove(Arquivo());
        if (!c.antes.empty()) GravaArquivoInteiro(Arquivo(), c.antes);
        EXPECT_EQ(IncrementaContadorResultados("Drox 2002"), c.resultado);
        EXPECT_EQ(LeArquivoInteiro(Arquivo()), c.depois);
        const std::vector<std::string> esperado =
            c.reajuste ? std::vector<std::string>{"Contador Drox 2002 reajustado para 001"} : std::vector<std::string>{};
        EXPECT_EQ(dialogos.roteiro.Textos(), esperado);
    }
    // Names sharing their first four characters share one file.
    EXPECT_EQ(IncrementaContadorResultados("Droxxx"), "002");
    EXPECT_EQ(ArquivoContador("/d/", "AB"), "/d/AB.CNT");

    // Numbers whose results file exists are passed over.
    GravaArquivoInteiro(Arquivo(), std::string("\x05\x00", 2));
    // SIM006.RES and SIM007.RES exist, so 006 and 007 are skipped; 008 is returned and stored.
    for (const char* n : {"006", "007"}) GravaArquivoInteiro(pasta.Arquivo(std::string("SIM") + n + ".RES"), "");
    EXPECT_EQ(IncrementaContadorResultados("Drox", pasta.Arquivo("SIM")), "008");
    EXPECT_EQ(LeArquivoInteiro(Arquivo()), std::string("\x08\x00", 2));
    dialogos.roteiro.Limpa();
    // Every number from 001 to 999 is taken. The search reports its wrap to 001, then reports that
    // no number is free and returns "". The stored counter stays at 8.
    for (int n = 1; n <= 999; ++n) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%03d", n);
        GravaArquivoInteiro(pasta.Arquivo(std::string("CHEIO") + numero + ".RES"), "");
    }
    EXPECT_EQ(IncrementaContadorResultados("Drox", pasta.Arquivo("CHEIO")), "");
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{
        "Contador Drox reajustado para 001", "Não há número livre para o arquivo de resultados."}));
    EXPECT_EQ(LeArquivoInteiro(Arquivo()), std::string("\x08\x00", 2));
}

TEST_F(Contador, PastaInexistenteDaErro)
{
    DiretorioDados = pasta.ComBarra() + "nao/existe/";
    EXPECT_EQ(IncrementaContadorResultados("Drox"), "");
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    // rfind with position 0 can only match at the start, so a result of 0 means the text begins
    // with "Erro: ".
    EXPECT_EQ(dialogos.roteiro.Textos()[0].rfind("Erro: ", 0), 0u);
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("\nCriação do arquivo de resultados."), std::string::npos);
}

} // namespace
