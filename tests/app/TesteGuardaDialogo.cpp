// A dialog handler that throws: the node dialog's Ok with an allocation
// failing at each power-of-two step. The event loop's guard interrupts it;
// the node is either as it was or wholly as typed, never half-written, and
// the message claims no restore. A read (start-up's, "Lê...") with an
// allocation failing at each step: nothing escapes, and the open network
// keeps its flags unless the new one was put in place. A run in the run
// window with an allocation failing at each step: the run ends as a failed
// one and one "Cancelar" closes the window.

#include "app/ComandosDocumento.h"
#include "app/GuardaComandos.h"
#include "app/InicializaGlobais.h"
#include "app/gui/AplicacaoDrox.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "dialogs/gui/PropNosSarj.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"
#include "simulation/gui/frControle.h"
#include "tests/model/RedeNasTabelas.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/FalhaDeAlocacao.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <new>
#include <string>

namespace {

TEST(GuardaDialogo, OkQueFalhaNaoDeixaONoPelaMetade)
{
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    dialogos.roteiro.esperaErroInesperado = true;
    JanelaGravadora janela;
    DiretorioDados = pasta.ComBarra();
    SeparadorDecimal = ".";
    ASSERT_TRUE(ControlaBancoSeries(0));
    AreaTrabalho = {};
    AreaTrabalho.ComprimentoE = 1000;
    AreaTrabalho.ComprimentoN = 1000;
    VistaPlanta.LarguraDesenho = 9000;
    VistaPlanta.AlturaDesenho = 9000;
    int falhas = 0;
    for (long n = 1;; n *= 2) {
        SCOPED_TRACE("alocação " + std::to_string(n));
        CriaRede(3, {{1, 2}, {2, 3}});
        Nos[2].CotaTerreno = 100;
        const TipoNo antes = Nos[2];
        RedeAlterada = 0;
        RedeIncerta = false;
        dialogos.roteiro.Limpa();
        PropNosSarj d(2);
        d.show();
        d.TextDad(0)->setText(QStringLiteral("NOVO"));
        d.TextDad(3)->setText(QStringLiteral("5"));
        QPushButton* ok = d.BtnOkCanc(0);
        AlocacoesAteFalhar = n;
        EntregaProtegida(ok, [&] {
            ok->click();
            return true;
        });
        const bool falhou = AlocacoesAteFalhar == 0;
        AlocacoesAteFalhar = 0;
        const TipoNo& depois = Nos[2];
        const bool comoAntes = depois.CotaTerreno == antes.CotaTerreno && depois.NomeNo == antes.NomeNo;
        const bool comoDigitado = depois.CotaTerreno == 5.0f && SemBrancos(depois.NomeNo.str()) == "NOVO";
        EXPECT_TRUE(comoAntes || comoDigitado) << depois.CotaTerreno << " " << depois.NomeNo.str();
        if (!falhou) {
            EXPECT_TRUE(comoDigitado);
            EXPECT_TRUE(dialogos.roteiro.Textos().empty());
            break;
        }
        ++falhas;
        for (const std::string& texto : dialogos.roteiro.Textos()) {
            EXPECT_EQ(texto.find("ficou como estava"), std::string::npos) << texto;
            EXPECT_NE(texto.find("O comando foi interrompido"), std::string::npos) << texto;
        }
        EXPECT_TRUE(RedeIncerta);
    }
    EXPECT_GT(falhas, 3);
    RedeIncerta = false;
    ControlaBancoSeries(2);
}

// A network read with an allocation failing at every step, by start-up (the
// file named on the command line) and by "Lê...": each run either reads B
// whole, or leaves A in place with its flags as they were and says so, or
// (past the swap) marks B uncertain; nothing escapes the command.
TEST(GuardaLeitura, MemoriaQueFaltaEmCadaPassoDaLeitura)
{
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    dialogos.roteiro.esperaErroInesperado = true;
    JanelaGravadora janela;
    DiretorioDados = pasta.ComBarra();
    ASSERT_TRUE(ControlaBancoSeries(0));
    const std::string a = pasta.Arquivo("a.PRJ");
    const std::string b = pasta.Arquivo("b.PRJ");
    for (const std::string& arquivo : {a, b})
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", arquivo);
    struct Caso {
        const char* nome;
        int16_t alterada;          // A's changed flag before the read
        bool escolhe;              // the open dialog is answered with B (and the save question No)
        std::function<bool()> le;  // false when interrupted
    };
    const Caso casos[] = {
        {"início", 0, false, [&] { return AbreArquivoDoInicio(b); }},
        {"Lê..., rede alterada", -1, true, [] { return ExecutaProtegido("Lê...", [] { SelecionaArquivoParaLer(); }); }},
    };
    for (const Caso& c : casos) {
        const int16_t alterada = c.alterada;
        int antesDaTroca = 0, depoisDaTroca = 0;
        for (long n = 1;; ++n) {
            SCOPED_TRACE(std::string(c.nome) + ", alocação " + std::to_string(n));
            ASSERT_TRUE(LeDocumento(a));
            RedeAlterada = alterada;
            RedeIncerta = false;
            dialogos.roteiro.Limpa();
            // The save question, when asked, is answered No.
            if (alterada && c.escolhe) dialogos.roteiro.Responde(Resposta::Nao);
            if (c.escolhe) dialogos.roteiro.Responde(ArquivoEscolhido{b, 1});
            AlocacoesAteFalhar = n;
            c.le();
            const bool falhou = AlocacoesAteFalhar == 0;
            AlocacoesAteFalhar = 0;
            // However the read ended, the status bar no longer says it is reading.
            EXPECT_EQ(janela.paineis[4], "");
            const std::vector<std::string> textos = dialogos.roteiro.Textos();
            if (!falhou) {
                EXPECT_EQ(ArquivoRede, b);
                EXPECT_FALSE(RedeIncerta);
                break;
            }
            if (textos.empty() || textos.back().rfind("Erro inesperado", 0) != 0) {
                // Handled below the guard (a caption given again, a database
                // that failed to reopen told by the read itself; the swap's
                // own tables check that state): nothing escaped, which is all
                // this table asks.
                EXPECT_EQ(ArquivoRede, b);
                continue;
            }
            if (ArquivoRede == a) {
                ++antesDaTroca;
                EXPECT_EQ(RedeAlterada, alterada);
                EXPECT_FALSE(RedeIncerta);
                EXPECT_NE(textos.back().find("a rede ficou como estava"), std::string::npos) << textos.back();
            } else {
                ++depoisDaTroca;
                EXPECT_EQ(ArquivoRede, b);
                EXPECT_TRUE(RedeIncerta);
                EXPECT_FALSE(SalvaNoProprioArquivo());
            }
            ASSERT_LT(n, 100000);
        }
        EXPECT_GT(antesDaTroca, 0);
        EXPECT_GT(depoisDaTroca, 0);
    }
    RedeIncerta = false;
    RedeAlterada = 0;
    ControlaBancoSeries(2);
}

// Memory that runs out at each step of a click on "&Iniciar" in the run
// window, the click delivered under the event loop's guard as the program
// delivers it. Whatever step failed, the run is over: "&Cancelar" on the
// button, the green light dark, "&Iniciar" off (a new run needs a new
// window), no results loaded, the stop flag set, the light's timer off at
// its next tick; the guard's message names memory and the button as the
// user reads it. One "&Cancelar" then closes the window and leaves the run
// state, with the plan's export still off.
TEST(GuardaRodada, MemoriaQueFaltaNaRodadaTerminaComoFalhaEUmCancelarFecha)
{
    DialogosRoteiroInstalado dialogos;
    dialogos.roteiro.esperaErroInesperado = true;
    JanelaGravadora janela;
    janela.marcados["mnopgravares"] = true;
    RedeComSeries rede;
    PrefixoResultados = AlinhaPrefixo("SIM");
    rede.Serie("Precip", "CHUVA", {1, 2, 3, 4}, {10, 30, 15, 5});
    const int16_t a = rede.No("A"), b = rede.No("B"), c = rede.No("C");
    rede.Chuva(rede.Trecho("R1", a, b), "CHUVA");
    const int16_t r2 = rede.Trecho("R2", b, c);
    rede.Chuva(r2, "CHUVA");
    Bacias[r2].Amortece = -1;
    Bacias[r2].XMuskingum = 0.2f;
    int interrompidas = 0;
    for (long n = 1;; n *= 2) {
        SCOPED_TRACE("alocação " + std::to_string(n));
        RedeAlterada = 0;
        RedeIncerta = false;
        ResultadosCarregados = 0;
        EmCalculo = -1;
        janela.menus.clear();
        dialogos.roteiro.Limpa();
        frControle f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        QApplication::processEvents();
        QPushButton* inicia = f.BotInicia();
        AlocacoesAteFalhar = n;
        EntregaProtegida(inicia, [&] {
            inicia->click();
            return true;
        });
        const bool falhou = AlocacoesAteFalhar == 0;
        AlocacoesAteFalhar = 0;
        const std::vector<std::string> textos = dialogos.roteiro.Textos();
        EXPECT_EQ(CalculoParado, -1);
        if (!falhou) {
            EXPECT_TRUE(textos.empty()) << ::testing::PrintToString(textos);
            EXPECT_EQ(f.Desfecho(), DesfechoCalculo::Concluido);
            EXPECT_EQ(f.botcancela()->text().toStdString(), "O&k");
            EXPECT_EQ(ResultadosCarregados, -1);
            f.botcancela()->click();
            EXPECT_FALSE(f.isVisible());
            break;
        }
        const bool interrompida = !textos.empty() && textos.back().rfind("Erro inesperado", 0) == 0;
        if (interrompida) {
            ++interrompidas;
            EXPECT_EQ(textos.back().rfind("Erro inesperado em \"Iniciar\": memória insuficiente.\n", 0), 0u)
                << textos.back();
        }
        if (f.Desfecho()) {
            // The run began: it ended as a failed one (a failure handled
            // below the guard, a results file that could not be written, ends
            // the same way and says so itself).
            EXPECT_NE(f.Desfecho(), DesfechoCalculo::Concluido);
            EXPECT_EQ(f.botcancela()->text().toStdString(), "&Cancelar");
            EXPECT_FALSE(f.VerdeAceso());
            EXPECT_FALSE(f.BotInicia()->isEnabled());
            EXPECT_EQ(ResultadosCarregados, 0);
        } else {
            // The click failed before the run began: the window is as it was.
            EXPECT_TRUE(f.BotInicia()->isEnabled());
        }
        EXPECT_TRUE(f.isVisible());
        // The light stops blinking at the timer's next tick.
        f.Pisca();
        EXPECT_FALSE(f.CalcTimer().isActive());
        // One "&Cancelar" closes the window.
        QPushButton* cancela = f.botcancela();
        EntregaProtegida(cancela, [&] {
            cancela->click();
            return true;
        });
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(EmCalculo, 0);
        EXPECT_EQ(ResultadosCarregados, 0);
        EXPECT_FALSE(janela.menus["mnarqSalvaDXF"]);
        EXPECT_TRUE(janela.menus["mnarq"]);
        ASSERT_LT(n, 1L << 30);
        if (HasFailure()) break;
    }
    EXPECT_GT(interrompidas, 3);
    RedeIncerta = false;
    RedeAlterada = 0;
    EmCalculo = 0;
}

} // namespace
