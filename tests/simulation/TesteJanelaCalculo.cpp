// The run window driving whole runs on a small network: the results file
// written and read back, the runs that checks refuse, Cancel during a run's
// message box, and what closing the window leaves; and a long run that
// paints, blinks and stops at once on "&Cancelar".

#include "app/EstadosTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "model/ArquivoResultados.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "platform/gui/DialogosQt.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/gui/frControle.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// The scripted layer, with a hook that runs while a message box is "open".
class DialogosComClique final : public Dialogos {
public:
    DialogosComClique() { InstalaDialogos(this); }
    ~DialogosComClique() override { InstalaDialogos(nullptr); }
    DialogosRoteiro roteiro;
    std::function<void(const std::string& texto)> durante;

    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                      int padrao) override
    {
        if (durante) durante(texto);
        return roteiro.Mensagem(texto, botoes, icone, titulo, padrao);
    }
    std::optional<std::string> EntradaTexto(const std::string& p, const std::string& t, const std::string& d) override
    {
        return roteiro.EntradaTexto(p, t, d);
    }
    std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo& p) override { return roteiro.ArquivoParaAbrir(p); }
    std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo& p) override { return roteiro.ArquivoParaSalvar(p); }
    std::optional<std::string> EscolhePasta(const std::string& t, const std::string& i) override
    {
        return roteiro.EscolhePasta(t, i);
    }
    std::optional<uint32_t> EscolheCor(uint32_t c) override { return roteiro.EscolheCor(c); }
    void Bipe() override { roteiro.Bipe(); }
    bool AbreEndereco(const std::string& e) override { return roteiro.AbreEndereco(e); }
};

const std::string TextoOk = "O&k";
const std::string TextoCancelar = "&Cancelar";

std::string Legenda(QPushButton* b) { return b->text().toStdString(); }

std::vector<std::string> ArquivosRES(const std::string& pasta)
{
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        if (e.path().extension() == ".RES") nomes.push_back(e.path().filename().string());
    return nomes;
}

void EsperaIgual(const TabelaUm<float>& a, const TabelaUm<float>& b, int n, const char* nome)
{
    for (int j = 1; j <= n; ++j) ASSERT_EQ(a[j], b[j]) << nome << " [" << j << "]";
}

void EsperaIguais(const TipoResultadoBacia& a, const TipoResultadoBacia& b)
{
    EXPECT_EQ(a.NumPassosChuva, b.NumPassosChuva);
    EXPECT_EQ(a.NumPassosBacia, b.NumPassosBacia);
    EXPECT_EQ(a.NumPassosAmortecido, b.NumPassosAmortecido);
    EXPECT_EQ(a.NumPassosEfluente, b.NumPassosEfluente);
    EXPECT_EQ(a.NumPassosAfluente, b.NumPassosAfluente);
    EXPECT_EQ(a.Ramo, b.Ramo);
    EXPECT_EQ(a.PosicaoNoRamo, b.PosicaoNoRamo);
    EXPECT_EQ(a.PosicaoNaOrdem, b.PosicaoNaOrdem);
    EXPECT_EQ(a.AreaTotal, b.AreaTotal);
    EXPECT_EQ(a.AreaMontante, b.AreaMontante);
    EXPECT_EQ(a.QmaxFinal, b.QmaxFinal);
    EXPECT_EQ(a.QmaxInicial, b.QmaxInicial);
    EsperaIgual(a.ChuvaTotal, b.ChuvaTotal, a.NumPassosChuva, "ChuvaTotal");
    EsperaIgual(a.ChuvaExcedente, b.ChuvaExcedente, a.NumPassosChuva, "ChuvaExcedente");
    EsperaIgual(a.HidrogramaBacia, b.HidrogramaBacia, a.NumPassosBacia, "HidrogramaBacia");
    EsperaIgual(a.HidrogramaEfluente, b.HidrogramaEfluente, a.NumPassosEfluente, "HidrogramaEfluente");
    EsperaIgual(a.HidrogramaAfluente, b.HidrogramaAfluente, a.NumPassosAfluente, "HidrogramaAfluente");
}

// A network whose run takes a second or more: a chain of reaches, each
// under a week of rain at a five-minute step with a long unit hydrograph.
void MontaRedeLonga(RedeComSeries& rede, int16_t trechos)
{
    RedeComSeries::Esvazia();
    DadosGerais.IntervaloCalculo = 5.0f / 60.0f;
    std::vector<float> t, p;
    for (int j = 1; j <= 2000; ++j) {
        t.push_back(static_cast<float>(j) * DadosGerais.IntervaloCalculo);
        p.push_back(static_cast<float>(j % 7));
    }
    rede.Serie("Precip", "LONGA", t, p);
    int16_t acima = rede.No("N0");
    for (int16_t k = 1; k <= trechos; ++k) {
        const int16_t abaixo = rede.No("N" + std::to_string(k));
        const int16_t r = rede.Trecho("R" + std::to_string(k), acima, abaixo);
        rede.Chuva(r, "LONGA");
        Bacias[r].Tc = 10;
        acima = abaixo;
    }
}

// Pieces of work a run has done so far: rain, excess, runoff and outflow per reach.
int Progresso()
{
    int feitos = 0;
    for (int i = 1; i <= ResultadosBacias.Tamanho(); ++i) {
        const TipoResultadoBacia& r = ResultadosBacias[i];
        feitos += (r.NumPassosChuva > 0) + (r.ChuvaExcedente.Tamanho() > 0) + (r.NumPassosBacia > 0) +
                  (r.NumPassosEfluente > 0);
    }
    return feitos;
}

// Records, for each time a widget is painted, what the test says it shows.
class PinturasGravadas final : public QObject {
public:
    PinturasGravadas(QWidget* alvo, std::function<bool()> estado) : estado_(std::move(estado))
    {
        alvo->installEventFilter(this);
    }
    std::vector<bool> pinturas;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) pinturas.push_back(estado_());
        return false;
    }

private:
    std::function<bool()> estado_;
};

// A click of the window system at the centre of `botao`, as a user's click arrives.
void CliqueDoUsuario(QPushButton* botao)
{
    QWidget* janela = botao->window();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, botao->mapTo(janela, botao->rect().center()));
}

class JanelaCalculoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 6000;
        ASSERT_TRUE(ControlaBancoSeries(0));
        PrefixoResultados = "SIM";
        ArquivoRede.clear();
        RedeAlterada = 0;
        ResultadosCarregados = 0;
        EmCalculo = -1;
        janela.marcados["mnopgravares"] = true;
        MontaRede();
    }
    // Empty tables and defaults as a fresh RedeComSeries leaves them, then the network.
    void MontaRede()
    {
        RedeComSeries::Esvazia();
        // A chain of two basins under one rain table; the lower reach routed.
        rede.Serie("Precip", "CHUVA", {1, 2, 3, 4}, {10, 30, 15, 5});
        const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
        r1 = rede.Trecho("R1", n1, n2);
        r2 = rede.Trecho("R2", n2, n3);
        rede.Chuva(r1, "CHUVA");
        rede.Chuva(r2, "CHUVA");
        Bacias[r2].Amortece = -1;
        Bacias[r2].ComprimentoCalculo = 5000;
        Bacias[r2].XMuskingum = 0.2f;
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
    }

    // The failed state: "&Cancelar", green dark, "&Iniciar" off, nothing loaded.
    void EsperaFalha(const frControle& f)
    {
        EXPECT_EQ(TextoCancelar, Legenda(f.botcancela()));
        EXPECT_FALSE(f.VerdeAceso());
        EXPECT_FALSE(f.BotInicia()->isEnabled());
        EXPECT_EQ(-1, CalculoParado);
        EXPECT_EQ(0, ResultadosCarregados);
        EXPECT_TRUE(f.isVisible());
    }

    PastaTemporaria pasta;
    DialogosComClique dialogos;
    JanelaGravadora janela;
    RedeComSeries rede;
    int16_t r1 = 0, r2 = 0;
};

} // namespace

TEST_F(JanelaCalculoTeste, RodadaGravaArquivoQueSeLeIgualAoCalculado)
{
    frControle f;
    f.show();
    EXPECT_EQ("Cálculo", f.windowTitle().toStdString());
    EXPECT_EQ("Ainda não definido", f.LabNomeRes()->text().toStdString());
    EXPECT_FALSE(f.VermelhoAceso());
    EXPECT_FALSE(f.VerdeAceso());
    f.BotInicia()->click();

    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    EXPECT_TRUE(f.VerdeAceso());
    EXPECT_FALSE(f.VermelhoAceso());
    EXPECT_FALSE(f.CalcTimer().isActive());
    EXPECT_TRUE(f.BotInicia()->isEnabled());
    EXPECT_EQ(-1, CalculoParado);
    EXPECT_EQ(-1, ResultadosCarregados);
    EXPECT_EQ("SIM001.RES", f.LabNomeRes()->text().toStdString());
    EXPECT_EQ(pasta.ComBarra() + "SIM001.RES", ArquivoResultados);
    EXPECT_EQ(StatusCompleto, StatusResultados);

    std::vector<TipoResultadoBacia> calculados;
    for (int i = 1; i <= NumBacias; ++i) calculados.push_back(ResultadosBacias[i]);
    ASSERT_GT(calculados[1].NumPassosEfluente, 0);
    ResultadosBacias.Limpa();
    ASSERT_EQ(LeituraResultados::Completa, LeArquivoResultados(ArquivoResultados).Leitura);
    ASSERT_EQ(2, NumBacias);
    for (int i = 1; i <= NumBacias; ++i) {
        SCOPED_TRACE(i);
        EsperaIguais(calculados[static_cast<std::size_t>(i - 1)], ResultadosBacias[i]);
    }

    f.botcancela()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(0, EmCalculo);
    EXPECT_EQ(-1, ResultadosCarregados);
    EXPECT_TRUE(janela.menus["mnarqSalvaDXF"]);
    EXPECT_TRUE(janela.menus["mndimen"]);
    EXPECT_FALSE(janela.menus["mntracado"]);
}

// A lake that cannot give back its flood within 32767 steps of one minute:
// the run completes (its series ends at the limit), and after it the window
// says which node still held how much water, in a box and in its message
// line. The next run, at steps of one hour, says nothing and clears the line.
TEST_F(JanelaCalculoTeste, RodadaComSerieNoLimiteTerminaEDizOQueFicou)
{
    const int16_t lago = 2;
    Nos[lago].TipoDoNo = NoReservatorioInLine;
    Nos[lago].NomeNo = TextoCampo("Lago", LarguraNomeNo);
    rede.Serie("CotaVol", "LAGO", {100, 101, 103}, {0, 1e7f, 2e7f});
    rede.Serie("CotaDesc", "SAIDA", {100, 103}, {0, 10});
    Nos[lago].TabCotaVolInLine = TextoCampo("LAGO", LarguraNomeTabela);
    Nos[lago].TabCotaDescInLine = TextoCampo("SAIDA", LarguraNomeTabela);
    Nos[lago].NivelInicialInLine = 100.0f;
    Bacias[r1].AreaCalculo = 5e6f;
    janela.marcados["mnopgravares"] = false;
    DadosGerais.IntervaloCalculo = 1.0f / 60.0f;
    frControle f;
    f.show();
    f.move(400, 300);
    const QPoint canto = f.frameGeometry().bottomRight();
    const int altura = f.height();
    f.BotInicia()->click();

    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    EXPECT_TRUE(f.VerdeAceso());
    EXPECT_EQ(-1, ResultadosCarregados);
    EXPECT_EQ(MaximoPassos, ResultadosBacias[r2].NumPassosAfluente);
    // Grown to show the note, its bottom right corner where it was (its buttons on the screen).
    EXPECT_GT(f.height(), altura);
    EXPECT_EQ(canto, f.frameGeometry().bottomRight());
    const auto& r = dialogos.roteiro.Registros();
    ASSERT_EQ(1u, r.size());
    EXPECT_EQ(Icone::Informacao, r[0].icone);
    EXPECT_EQ("Drox 2002", r[0].titulo);
    const std::string prefixo = "Cálculo concluído.\n\nNo nó Lago a série de vazões terminou no limite de 32767 passos com ";
    EXPECT_EQ(0u, r[0].texto.rfind(prefixo, 0)) << r[0].texto;
    const std::string linha = f.PanMsg()->text().toStdString();
    EXPECT_EQ(0u, linha.rfind("No nó Lago a série de vazões terminou no limite de 32767 passos com ", 0)) << linha;
    EXPECT_NE(std::string::npos, r[0].texto.find(linha)) << linha;

    dialogos.roteiro.Limpa();
    DadosGerais.IntervaloCalculo = 1.0f;
    f.BotInicia()->click();
    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_TRUE(f.PanMsg()->text().isEmpty());
    f.botcancela()->click();
}

TEST_F(JanelaCalculoTeste, SemGravaArquivoNenhumArquivoEOLabelFica)
{
    janela.marcados["mnopgravares"] = false;
    frControle f;
    f.show();
    EXPECT_EQ("Não será gravado.", f.LabNomeRes()->text().toStdString());
    f.BotInicia()->click();
    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    EXPECT_EQ(-1, ResultadosCarregados);
    EXPECT_EQ("Não será gravado.", f.LabNomeRes()->text().toStdString());
    EXPECT_TRUE(ArquivosRES(pasta.Caminho()).empty());
}

TEST_F(JanelaCalculoTeste, ChecagensQueRecusamARodada)
{
    struct Caso {
        const char* nome;
        std::function<void(RedeComSeries&)> estraga;
        std::string mensagem;
        Icone icone;
    };
    const std::vector<Caso> casos = {
        {"intervalo", [](RedeComSeries&) { DadosGerais.IntervaloCalculo = 0; },
         "O intervalo de discretização dos cálculos deve ser maior do que zero.", Icone::Informacao},
        {"no isolado", [](RedeComSeries& r) { r.No("D"); },
         "Rede inconsistente: o nó D não está ligado a nenhum trecho.", Icone::Informacao},
        {"CN", [](RedeComSeries&) { Bacias[1].CN = 101; },
         "Na bacia R1 o CN deve ser maior do que zero e menor ou igual a 100.", Icone::Informacao},
        {"velocidade padrão", [](RedeComSeries&) { DadosGerais.VelocidadePadrao = 0; },
         "Nas definições gerais o valor de velocidade padrão está fora dos limites.", Icone::Informacao},
        {"chuva negativa", [](RedeComSeries& r) { r.Serie("Precip", "CHUVA", {1, 2}, {10, -3}); },
         "Os valores de tempo e/ou precipitação na bacia R1 não podem ser negativos. "
         "Para efetuar os cálculos é necessário corrigir.",
         Icone::Informacao},
        {"prefixo", [](RedeComSeries&) { PrefixoResultados = "a/b"; },
         "Prefixo inválido. Não use os caracteres \\ / : * ? \" < > | nem caracteres de controle.", Icone::Exclamacao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        c.estraga(rede);
        dialogos.roteiro.Limpa();
        frControle f;
        f.show();
        f.BotInicia()->click();
        ASSERT_FALSE(dialogos.roteiro.Registros().empty());
        const RegistroDialogo& msg = dialogos.roteiro.Registros().front();
        EXPECT_EQ(c.mensagem, msg.texto);
        EXPECT_EQ(c.icone, msg.icone);
        EsperaFalha(f);
        EXPECT_TRUE(ArquivosRES(pasta.Caminho()).empty());
        // A failed run needs a new window: the button now closes this one.
        janela.menus.clear();
        f.botcancela()->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(0, ResultadosCarregados);
        EXPECT_EQ(0, EmCalculo);
        EXPECT_FALSE(janela.menus["mnarqSalvaDXF"]);
        TearDown();
    }
}

TEST_F(JanelaCalculoTeste, TerminadaEDepoisFalhaNaoDeixaResultadosCarregados)
{
    frControle f;
    f.show();
    f.BotInicia()->click();
    ASSERT_EQ(TextoOk, Legenda(f.botcancela()));
    Bacias[r1].CN = 101;
    f.BotInicia()->click();
    EsperaFalha(f);
    f.botcancela()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(0, ResultadosCarregados);
}

// The button says what it does: "&Cancelar" closes an idle window and stops
// a run under way (its save question included); "O&k" closes on a finished
// run's results, and comes back when a new start is refused before it runs.
TEST_F(JanelaCalculoTeste, LegendaDoBotaoSegueOQueEleFaz)
{
    frControle f;
    f.show();
    EXPECT_EQ(TextoCancelar, Legenda(f.botcancela()));
    f.BotInicia()->click();
    ASSERT_EQ(TextoOk, Legenda(f.botcancela()));
    ASSERT_EQ(-1, ResultadosCarregados);

    std::vector<std::string> naPergunta;
    dialogos.durante = [&](const std::string&) {
        EXPECT_EQ(0, CalculoParado);
        naPergunta.push_back(Legenda(f.botcancela()));
    };
    // A changed network, Cancel in the save question: no run.
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Cancela);
    f.BotInicia()->click();
    EXPECT_EQ(std::vector<std::string>{TextoCancelar}, naPergunta);
    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    EXPECT_EQ(-1, CalculoParado);
    EXPECT_EQ(-1, ResultadosCarregados);

    // No: the run goes on and finishes.
    naPergunta.clear();
    dialogos.roteiro.Responde(Resposta::Nao);
    f.BotInicia()->click();
    EXPECT_EQ(std::vector<std::string>{TextoCancelar}, naPergunta);
    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    f.botcancela()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(-1, ResultadosCarregados);
}

TEST_F(JanelaCalculoTeste, PerguntaDeSalvarCanceladaOuSalvamentoFalhoNaoCalculam)
{
    RedeAlterada = -1;
    {
        frControle f;
        f.show();
        dialogos.roteiro.Responde(Resposta::Cancela);
        f.BotInicia()->click();
        ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
        const RegistroDialogo& q = dialogos.roteiro.Registros()[0];
        EXPECT_EQ("O arquivo de rede não está salvo.\nSalva a rede antes de iniciar a simulação?", q.texto);
        EXPECT_EQ("Aviso", q.titulo);
        EXPECT_EQ(Botoes::SimNaoCancela, q.botoes);
        EXPECT_EQ(0, ResultadosBacias.Tamanho());
        EXPECT_TRUE(f.VermelhoAceso());
        EXPECT_TRUE(f.BotInicia()->isEnabled());
        EXPECT_EQ(-1, CalculoParado);
        EXPECT_EQ(TextoCancelar, Legenda(f.botcancela()));
        // Idle again: the button closes the window.
        f.botcancela()->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(0, EmCalculo);
    }
    // Yes, but the save fails (its folder does not exist): never taken as saved.
    dialogos.roteiro.Limpa();
    ArquivoRede = pasta.ComBarra() + "falta/rede.PRJ";
    janela.menus["mnarqSalva"] = true;
    frControle f;
    f.show();
    dialogos.roteiro.Responde(Resposta::Sim);
    f.BotInicia()->click();
    EXPECT_GE(dialogos.roteiro.Registros().size(), 2u);
    EXPECT_EQ(0, ResultadosBacias.Tamanho());
    EXPECT_EQ(-1, RedeAlterada);
    EXPECT_EQ(0, ResultadosCarregados);
    EXPECT_TRUE(f.BotInicia()->isEnabled());
    EXPECT_TRUE(ArquivosRES(pasta.Caminho()).empty());
}

TEST_F(JanelaCalculoTeste, CancelarComCaixaDeMensagemAbertaParaSemFecharAJanela)
{
    frControle f;
    f.show();
    // During the loader's message the run is still going on: Cancel stops it.
    rede.Serie("Precip", "CHUVA", {1, 2}, {10, -3});
    bool fechouDurante = true;
    dialogos.durante = [&](const std::string&) {
        f.botcancela()->click();
        fechouDurante = !f.isVisible();
    };
    f.BotInicia()->click();
    EXPECT_FALSE(fechouDurante);
    EsperaFalha(f);
    EXPECT_TRUE(ArquivosRES(pasta.Caminho()).empty());

    // Cancel during the save question: the run does not go on after the answer.
    dialogos.roteiro.Limpa();
    rede.Serie("Precip", "CHUVA", {1, 2, 3, 4}, {10, 30, 15, 5});
    RedeAlterada = -1;
    ResultadosBacias.Limpa();
    frControle g;
    g.show();
    dialogos.durante = [&](const std::string&) { g.botcancela()->click(); };
    dialogos.roteiro.Responde(Resposta::Nao);
    g.BotInicia()->click();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(1u, dialogos.roteiro.Registros().size());
    EXPECT_EQ(0, ResultadosBacias.Tamanho());
    EsperaFalha(g);
}

TEST_F(JanelaCalculoTeste, LuzVermelhaPiscaNoTimerEnquantoARodadaAnda)
{
    frControle f;
    f.show();
    EXPECT_EQ(200, f.CalcTimer().interval());
    // A tick while the run goes on (as inside a step's message box).
    dialogos.durante = [&](const std::string&) {
        EXPECT_TRUE(f.CalcTimer().isActive());
        const bool antes = f.VermelhoAceso();
        f.Pisca();
        EXPECT_TRUE(f.VermelhoAceso()) << antes;  // the first tick keeps it lit
        f.Pisca();
        EXPECT_FALSE(f.VermelhoAceso());
        f.Pisca();
        EXPECT_TRUE(f.VermelhoAceso());
    };
    Bacias[r1].CN = 101;
    f.BotInicia()->click();
    EsperaFalha(f);
    // After a failed run the next tick switches the timer off.
    f.Pisca();
    EXPECT_FALSE(f.CalcTimer().isActive());
}

TEST_F(JanelaCalculoTeste, CaixaDeFecharQuandoParadaReabreMenusELimpaEmCalculo)
{
    frControle f;
    f.show();
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(0, EmCalculo);
    EXPECT_TRUE(janela.menus["mnarq"]);
    EXPECT_TRUE(janela.menus["mnopgravares"]);
    EXPECT_TRUE(janela.menus["mnplan"]);
    EXPECT_FALSE(janela.menus["mntracado"]);
    // No run finished: the plan's export stays off, entry and button.
    EXPECT_FALSE(janela.menus["mnarqSalvaDXF"]);
    EXPECT_FALSE(janela.botoes[6]);
    EXPECT_EQ(std::string(2, ' '), ComandoPlanta);
}

// The calculation command of the real main window: EmCalculo held while the
// run window is open, the results file named by the ticked "&Grava arquivo".
TEST_F(JanelaCalculoTeste, ComandoDaJanelaPrincipalAbreAJanelaModal)
{
    frpr principal;
    InstalaJanelaPrincipal(&principal);
    EmCalculo = 0;
    ASSERT_TRUE(principal.MenuMarcado("mnopgravares"));
    bool viu = false;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<frControle*>(QApplication::activeModalWidget());
        if (!f) {
            // Never leave a modal window waiting for a click.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
            FAIL() << "no run window";
        }
        viu = true;
        EXPECT_EQ(-1, EmCalculo);
        EXPECT_EQ("Ainda não definido", f->LabNomeRes()->text().toStdString());
        f->BotInicia()->click();
        EXPECT_EQ(TextoOk, Legenda(f->botcancela()));
        f->botcancela()->click();
    });
    ExecutaCalculo();
    InstalaJanelaPrincipal(&janela);
    EXPECT_TRUE(viu);
    EXPECT_EQ(0, EmCalculo);
    EXPECT_EQ(-1, ResultadosCarregados);
    EXPECT_EQ((std::vector<std::string>{"SIM001.RES"}), ArquivosRES(pasta.Caminho()));
    EXPECT_TRUE(principal.Acao(QStringLiteral("mnarqSalvaDXF"))->isEnabled());
}

// A long run, second in its window: red lit and painted, green dark and
// "&Cancelar" from its start; the light blinks on CalcTimer while it works; a
// click on another button is dropped; "&Cancelar" (Esc, the close box) stops it at once,
// with the cancel outcome and the failed window.
TEST_F(JanelaCalculoTeste, RodadaLongaPintaPiscaEParaNoCancelar)
{
    struct Caso {
        const char* nome;
        bool esperaPiscar;
        std::function<void(frControle&)> cancela;
    };
    const std::vector<Caso> casos = {
        {"botão", true, [](frControle& f) { CliqueDoUsuario(f.botcancela()); }},
        {"Esc", false, [](frControle& f) { QTest::keyClick(f.windowHandle(), Qt::Key_Escape); }},
        {"caixa de fechar", false, [](frControle& f) { f.close(); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        frControle f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        f.BotInicia()->click();
        ASSERT_EQ(TextoOk, Legenda(f.botcancela()));
        ASSERT_TRUE(f.VerdeAceso());
        const std::size_t arquivos = ArquivosRES(pasta.Caminho()).size();
        janela.Limpa();

        MontaRedeLonga(rede, 1000);
        PinturasGravadas vermelho(f.findChild<QLabel*>(QStringLiteral("farol0")), [&f] { return f.VermelhoAceso(); });
        int vezes = 0, progressoNoCancelar = -1;
        std::size_t pinturasAntes = 0;
        // Paints of the light dark since the run's first turn: the blink, painted as the run works.
        const auto Apagadas = [&] {
            return std::count(vermelho.pinturas.begin() + static_cast<std::ptrdiff_t>(pinturasAntes),
                              vermelho.pinturas.end(), false);
        };
        QTimer vigia;  // fires at the run's first turn
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            vigia.stop();
            ++vezes;
            EXPECT_TRUE(f.VermelhoAceso());
            EXPECT_FALSE(f.VerdeAceso());
            EXPECT_EQ(TextoCancelar, Legenda(f.botcancela()));
            EXPECT_FALSE(f.BotInicia()->isEnabled());
            EXPECT_TRUE(f.CalcTimer().isActive());
            // Painted lit as the run started.
            ASSERT_FALSE(vermelho.pinturas.empty());
            EXPECT_TRUE(vermelho.pinturas.back());
            pinturasAntes = vermelho.pinturas.size();
            CliqueDoUsuario(f.BtnDefGerais());
            // The run waits here, inside its turn, however fast the build:
            // the window's own events go on until the light has blinked.
            if (c.esperaPiscar) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return Apagadas() > 0; }, 60000));
            }
            progressoNoCancelar = Progresso();
            c.cancela(f);
        });
        vigia.start();
        f.BotInicia()->click();
        vigia.stop();

        ASSERT_GE(vezes, 1) << "the run gave the window no turn";
        ASSERT_TRUE(f.Desfecho().has_value());
        EXPECT_EQ(DesfechoCalculo::Cancelado, *f.Desfecho());
        // Stopped at its next test: no piece of work after the click, far from the end.
        EXPECT_EQ(progressoNoCancelar, Progresso());
        EXPECT_EQ(0, ResultadosBacias[NumBacias].NumPassosEfluente);
        EXPECT_TRUE(dialogos.roteiro.Registros().empty());
        EXPECT_EQ(0u, std::count(janela.chamadas.begin(), janela.chamadas.end(), "MostraDialogoDefinicoesGerais"));
        if (c.esperaPiscar) {
            EXPECT_GT(Apagadas(), 0);
        }
        EsperaFalha(f);
        EXPECT_EQ(arquivos, ArquivosRES(pasta.Caminho()).size());
        // The click was taken during the run, not kept for after it: the window stays.
        QApplication::processEvents();
        EXPECT_TRUE(f.isVisible());
        f.botcancela()->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(0, ResultadosCarregados);
        TearDown();
    }
}

// A click on "&Cancelar" that comes after the run's last turn (while the
// results file is written) is too late to stop it: it is dropped, never
// taken as "O&k" once the run has finished.
TEST_F(JanelaCalculoTeste, CliqueQueChegaDepoisDaUltimaVezNaoFechaAJanela)
{
    frControle f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The last table the run reads: the last reach's imported flow.
    Nos[Bacias[r2].NoInicial].TabQimport = TextoCampo("ULTIMA", LarguraNomeTabela);
    // The click is posted while the database reads that table (the name is
    // bound as a blob: x'554C54494D41' is "ULTIMA").
    struct Clique {
        QPushButton* botao;
        int vezes = 0;
        static int AoLer(unsigned, void* contexto, void* comando, void*)
        {
            char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(comando));
            const QByteArray texto = QByteArray(sql ? sql : "").toUpper();
            if (texto.contains("X'554C54494D41'")) {
                Clique* c = static_cast<Clique*>(contexto);
                ++c->vezes;
                QPushButton* b = c->botao;
                const QPointF centro = QRectF(b->rect()).center();
                for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                    QCoreApplication::postEvent(b, new QMouseEvent(tipo, centro, b->mapToGlobal(centro), Qt::LeftButton,
                                                                   tipo == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                    : Qt::NoButton,
                                                                   Qt::NoModifier));
            }
            sqlite3_free(sql);
            return 0;
        }
    } clique{f.botcancela()};
    sqlite3_trace_v2(BancoSeriesAberto->Banco(), SQLITE_TRACE_STMT, &Clique::AoLer, &clique);
    f.BotInicia()->click();
    QApplication::processEvents();
    EXPECT_EQ(DesfechoCalculo::Concluido, f.Desfecho());
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(TextoOk, Legenda(f.botcancela()));
    EXPECT_EQ(-1, ResultadosCarregados);
    sqlite3_trace_v2(BancoSeriesAberto->Banco(), 0, nullptr, nullptr);
    EXPECT_EQ(1, clique.vezes);
    f.botcancela()->click();
    EXPECT_FALSE(f.isVisible());
}

// A real message box opened inside a run's turn (as the guard tells of an
// event that failed there) takes the user's click, though the run drops
// every other input but what stops it; the run is stopped after the answer.
TEST_F(JanelaCalculoTeste, CaixaAbertaDuranteARodadaRecebeOCliqueDoUsuario)
{
    frControle f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    MontaRedeLonga(rede, 1000);
    DialogosQt qt;
    bool clicada = false, aberta = false;
    // The user: a click of the window system on the box's button, as soon
    // as the box is up. A box that did not take it is closed by hand, so
    // that the test ends either way.
    QTimer usuario;
    usuario.setInterval(5);
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa || aberta) return;
        aberta = true;
        QAbstractButton* ok = caixa->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(caixa->windowHandle(), Qt::LeftButton, {}, ok->mapTo(caixa, ok->rect().center()));
        clicada = !caixa->isVisible();
        if (!clicada) caixa->done(QMessageBox::Ok);
    });
    Resposta resposta = Resposta::Cancela;
    int vezes = 0;
    QTimer vigia;  // fires at the run's first turn
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        vigia.stop();
        ++vezes;
        Dialogos& anterior = Dialogo();
        InstalaDialogos(&qt);
        usuario.start();
        resposta = Dialogo().Mensagem("Erro inesperado em \"Def. gerais\": teste.", Botoes::Ok, Icone::Critico,
                                      "Drox 2002", 1);
        usuario.stop();
        InstalaDialogos(&anterior);
        CliqueDoUsuario(f.botcancela());
    });
    vigia.start();
    f.BotInicia()->click();
    vigia.stop();
    ASSERT_EQ(vezes, 1) << "the run gave the window no turn";
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(clicada) << "the box did not take the user's click";
    EXPECT_EQ(resposta, Resposta::Ok);
    ASSERT_TRUE(f.Desfecho().has_value());
    EXPECT_EQ(DesfechoCalculo::Cancelado, *f.Desfecho());
    EsperaFalha(f);
}
