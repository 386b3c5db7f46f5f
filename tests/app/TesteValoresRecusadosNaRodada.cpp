// A network file can hold values the element dialogs, the sheets and the
// general data refuse (written by hand, by another tool, or before a rule
// existed). The run refuses each as the dialogs do, with a message naming
// the element, or the general data when a default is at fault, and computes
// nothing; what the dialogs accept at their limits runs, and the values the
// run reads as "not given" (a reach's own velocity or a basin's own Tc of 0
// or less) still run, on the defaults.

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "platform/Win1252.h"
#include "simulation/RodadaCalculo.h"
#include "tests/app/SaidaDoExemplo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Id(int16_t b) { return SemBrancos(Bacias[b].IdBacia); }

int16_t Primeiro(const std::function<bool(const TipoBacia&)>& condicao)
{
    for (int16_t i = 1; i <= NumBacias; ++i)
        if (condicao(Bacias[i])) return i;
    return 0;
}

bool Chove(const TipoBacia& b)
{
    return b.FonteChuva == 0 ? !SemBrancos(b.TabPrecip).empty() : !SemBrancos(b.NomeArquivoIDF).empty();
}

// The example network, opened from a copy; changed in memory by a case,
// saved to a file of its own and opened from that file, then run.
class ValoresRecusadosNaRodada : public ::testing::Test {
protected:
    void SetUp() override
    {
        exemplo_ = PreparaExemploParaRodada(pasta_);
        ASSERT_TRUE(ControlaBancoSeries(0));
    }
    void TearDown() override { ControlaBancoSeries(2); }

    // Opens the example, lets `altera` change it (it gives the message the
    // run must show), and opens the network again from the file it was saved to.
    std::optional<std::string> AbreComValor(const std::function<std::string()>& altera)
    {
        if (!LeDocumento(exemplo_)) return std::nullopt;
        const std::string mensagem = altera();
        const std::string alterado = pasta_.Arquivo("alterado.PRJ");
        int16_t status = 0;
        if (GravaArquivoRede(alterado, status) <= 0 || !LeDocumento(alterado)) return std::nullopt;
        return mensagem;
    }

    TipoRodada Roda()
    {
        dialogos_.roteiro.Limpa();
        CalculoParado = 0;
        return ExecutaRodada(false);
    }

    DialogosRoteiroInstalado dialogos_;
    PastaTemporaria pasta_;
    std::string exemplo_;
};

// A general-data message: the default at fault, not an element whose own
// value (0, "use the default") its dialog accepts.
std::string NasDefinicoesGerais(const std::string& campo)
{
    return "Nas definições gerais o valor de " + campo + " está fora dos limites.";
}

// Each row gives the message the run must show, or none: a value at the
// limit a dialog accepts, or a bad default no element takes, runs.
TEST_F(ValoresRecusadosNaRodada, ValorQueODialogoRecusaParaARodadaEOQueEleAceitaRoda)
{
    const auto roteado = [](const TipoBacia& b) { return b.Amortece != 0; };
    const auto roteadoNoPadrao = [](const TipoBacia& b) { return b.Amortece != 0 && !(b.Velocidade > 0); };
    // A routed reach of its own velocity: the default's check applies to the others.
    const auto trechoComPadrao = [&]() {
        int16_t r = Primeiro(roteadoNoPadrao);
        if (r == 0) {
            r = Primeiro(roteado);
            if (r > 0) Bacias[r].Velocidade = 0;
        }
        return r;
    };
    const auto bacia = [&]() { return Primeiro(Chove); };
    const auto todas = [](const std::function<void(TipoBacia&)>& poe) {
        for (int16_t i = 1; i <= NumBacias; ++i) poe(Bacias[i]);
    };
    const auto reservatorio = [](float nivel) {
        TipoNo& no = Nos[Bacias[1].NoInicial];
        no.TipoDoNo = NoReservatorioInLine;
        no.NivelInicialInLine = nivel;
        return SemBrancos(no.NomeNo.str());
    };
    const std::string aceito;
    struct Caso {
        const char* nome;
        std::function<std::string()> altera;
    };
    const std::vector<Caso> casos = {
        {"velocidade padrão negativa", [&] {
             DadosGerais.VelocidadePadrao = -1;
             trechoComPadrao();
             return NasDefinicoesGerais("velocidade padrão");
         }},
        {"velocidade padrão zero", [&] {
             DadosGerais.VelocidadePadrao = 0;
             trechoComPadrao();
             return NasDefinicoesGerais("velocidade padrão");
         }},
        {"velocidade padrão zero, todo trecho com a sua", [&] {
             DadosGerais.VelocidadePadrao = 0;
             todas([](TipoBacia& b) { b.Velocidade = 1.5f; });
             return aceito;
         }},
        {"Tc padrão negativo, tempo de pico positivo", [&] {
             Bacias[bacia()].Tc = 0;
             DadosGerais.FormulaTempoPico = 1;
             DadosGerais.TcPadrao = -DadosGerais.IntervaloCalculo / 4;  // Tp = 0.35 dt
             return NasDefinicoesGerais("tempo de concentração padrão");
         }},
        {"Tc padrão zero, primeira fórmula", [&] {
             Bacias[bacia()].Tc = 0;
             DadosGerais.FormulaTempoPico = 0;
             DadosGerais.TcPadrao = 0;
             return NasDefinicoesGerais("tempo de concentração padrão");
         }},
        {"Tc padrão zero, toda bacia com o seu", [&] {
             DadosGerais.TcPadrao = 0;
             todas([](TipoBacia& b) { b.Tc = 0.5f; });
             return aceito;
         }},
        {"CN padrão zero", [&] {
             Bacias[bacia()].CN = 0;
             DadosGerais.CNPadrao = 0;
             return NasDefinicoesGerais("CN padrão");
         }},
        {"CN padrão zero, toda bacia com o seu", [&] {
             DadosGerais.CNPadrao = 0;
             todas([](TipoBacia& b) { b.CN = 80; });
             return aceito;
         }},
        {"CN padrão 1", [&] {
             Bacias[bacia()].CN = 0;
             DadosGerais.CNPadrao = 1;
             return aceito;
         }},
        {"CN padrão 99", [&] {
             Bacias[bacia()].CN = 0;
             DadosGerais.CNPadrao = 99;
             return aceito;
         }},
        {"CN próprio 1", [&] {
             Bacias[bacia()].CN = 1;
             return aceito;
         }},
        {"CN próprio 99", [&] {
             Bacias[bacia()].CN = 99;
             return aceito;
         }},
        {"CN próprio acima de 100", [&] {
             const int16_t b = bacia();
             Bacias[b].CN = 101;
             return "Na bacia " + Id(b) + " o CN deve ser maior do que zero e menor ou igual a 100.";
         }},
        {"área negativa", [&] {
             Bacias[1].AreaCalculo = -1e6f;
             return "Na bacia " + Id(1) + " o valor de área está fora dos limites.";
         }},
        {"Adir negativa", [&] {
             const int16_t b = bacia();
             Bacias[b].Adir = -1;
             return "Na bacia " + Id(b) + " o valor de Adir está fora dos limites.";
         }},
        {"Adir acima de Aimp", [&] {
             const int16_t b = bacia();
             Bacias[b].Aimp = 10;
             Bacias[b].Adir = 20;
             return "Na bacia " + Id(b) + " o valor de Adir está fora dos limites.";
         }},
        {"Adir igual a Aimp", [&] {
             const int16_t b = bacia();
             Bacias[b].Aimp = 30;
             Bacias[b].Adir = 30;
             return aceito;
         }},
        {"Aimp acima de 100", [&] {
             const int16_t b = bacia();
             Bacias[b].Adir = 0;
             Bacias[b].Aimp = 101;
             return "Na bacia " + Id(b) + " o valor de Aimp está fora dos limites.";
         }},
        {"Aimp 100", [&] {
             const int16_t b = bacia();
             Bacias[b].Adir = 0;
             Bacias[b].Aimp = 100;
             return aceito;
         }},
        {"porcentagem da chuva negativa", [&] {
             const int16_t b = bacia();
             Bacias[b].PorcentagemChuva = -1;
             return "Na bacia " + Id(b) + " o valor de porcentagem da chuva está fora dos limites.";
         }},
        {"porcentagem da chuva acima de 100", [&] {
             const int16_t b = bacia();
             Bacias[b].PorcentagemChuva = 150;
             return "Na bacia " + Id(b) + " o valor de porcentagem da chuva está fora dos limites.";
         }},
        {"porcentagem da chuva 0", [&] {
             Bacias[bacia()].PorcentagemChuva = 0;
             return aceito;
         }},
        {"porcentagem da chuva 100", [&] {
             Bacias[bacia()].PorcentagemChuva = 100;
             return aceito;
         }},
        {"duração da chuva IDF negativa", [&] {
             const int16_t b = bacia();
             Bacias[b].FonteChuva = 1;
             Bacias[b].NomeArquivoIDF = TextoCampo("pr_curitiba.idf", 20);
             Bacias[b].DuracaoChuva = -2;
             return "Na bacia " + Id(b) + " o valor de duração da chuva está fora dos limites.";
         }},
        {"comprimento negativo", [&] {
             const int16_t r = Primeiro(roteado);
             Bacias[r].ComprimentoCalculo = -5000;
             return "No trecho " + Id(r) + " o valor de comprimento está fora dos limites.";
         }},
        {"X negativo", [&] {
             const int16_t r = Primeiro(roteado);
             Bacias[r].XMuskingum = -0.1f;
             return "No trecho " + Id(r) + " o valor de coeficiente X está fora dos limites.";
         }},
        {"X acima de 0,5", [&] {
             const int16_t r = Primeiro(roteado);
             Bacias[r].XMuskingum = 0.6f;
             return "No trecho " + Id(r) + " o valor de coeficiente X está fora dos limites.";
         }},
        {"X 0,5", [&] {
             Bacias[Primeiro(roteado)].XMuskingum = 0.5f;
             return aceito;
         }},
        {"nível inicial negativo", [&] {
             return "No nó " + reservatorio(-1) + " o valor de nível inicial está fora dos limites.";
         }},
        {"nível inicial 0", [&] {
             reservatorio(0);
             return aceito;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::optional<std::string> mensagem = AbreComValor(c.altera);
        ASSERT_TRUE(mensagem) << ::testing::PrintToString(dialogos_.roteiro.Textos());
        const TipoRodada rodada = Roda();
        if (mensagem->empty()) {
            EXPECT_EQ(rodada.Desfecho, DesfechoCalculo::Concluido);
            EXPECT_EQ(dialogos_.roteiro.Textos(), std::vector<std::string>{});
            EXPECT_FALSE(HidrogramaEfluente(TrechoDoExutorio()).empty());
            continue;
        }
        EXPECT_EQ(rodada.Desfecho, DesfechoCalculo::Falhou);
        EXPECT_EQ(dialogos_.roteiro.Textos(), std::vector<std::string>{*mensagem});
        EXPECT_EQ(ResultadosCarregados, 0);
        for (int16_t i = 1; i <= ResultadosBacias.Tamanho(); ++i)
            EXPECT_EQ(ResultadosBacias[i].NumPassosEfluente, 0) << Id(i);
    }
}

// What the run reads as "not given": a reach's own velocity below 0 runs
// on the default, as 0 does; so does a basin's own Tc below 0.
TEST_F(ValoresRecusadosNaRodada, ProprioAbaixoDeZeroValeOPadrao)
{
    struct Caso {
        const char* nome;
        std::function<void(float)> poe;
    };
    const std::vector<Caso> casos = {
        {"velocidade", [](float v) {
             for (int16_t i = 1; i <= NumBacias; ++i) Bacias[i].Velocidade = v;
         }},
        {"Tc", [](float v) {
             for (int16_t i = 1; i <= NumBacias; ++i) Bacias[i].Tc = v;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<float> comZero;
        ASSERT_TRUE(AbreComValor([&] { c.poe(0); return std::string(); }));
        ASSERT_EQ(Roda().Desfecho, DesfechoCalculo::Concluido) << ::testing::PrintToString(dialogos_.roteiro.Textos());
        comZero = HidrogramaEfluente(TrechoDoExutorio());
        ASSERT_TRUE(AbreComValor([&] { c.poe(-3); return std::string(); }));
        ASSERT_EQ(Roda().Desfecho, DesfechoCalculo::Concluido) << ::testing::PrintToString(dialogos_.roteiro.Textos());
        EXPECT_EQ(HidrogramaEfluente(TrechoDoExutorio()), comZero);
        EXPECT_FALSE(comZero.empty());
    }
}

} // namespace
