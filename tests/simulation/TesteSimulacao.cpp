// Whole runs on small networks: hand-checked flows, mass balances, and every
// check that stops a run.

#include "base/GlobaisApp.h"
#include "base/ResultadosBacias.h"
#include "simulation/AndamentoCalculo.h"
#include "base/Formatacao.h"
#include "platform/Win1252.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/HidrogramaUnitarioSCS.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/ChuvaBacias.h"
#include "simulation/ExcessoEHidrograma.h"
#include "simulation/ExecutaSimulacao.h"
#include "simulation/OrdemCalculo.h"
#include "simulation/MensagensCalculo.h"
#include "simulation/Muskingum.h"
#include "simulation/PropagacaoRede.h"
#include "simulation/Reservatorios.h"
#include "tests/simulation/ComparaPerto.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <span>

namespace {

constexpr DesfechoCalculo Concluido = DesfechoCalculo::Concluido;
constexpr DesfechoCalculo Falhou = DesfechoCalculo::Falhou;

std::span<const float> Serie(const TabelaUm<float>& t, int n) { return {t.Dados(), static_cast<std::size_t>(n)}; }

// Volume (m³) of a flow series at steps of dt hours, entry j at j·dt, starting from 0.
double Volume(std::span<const float> q, float dt) { return Soma(q) * dt * 3600.0; }

float Pico(const TipoResultadoBacia& r)
{
    float p = 0;
    for (int j = 1; j <= r.NumPassosEfluente; ++j) p = std::max(p, r.HidrogramaEfluente[j]);
    return p;
}

class SimulacaoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        rede.Serie("Precip", "CHUVA", {1, 2, 3, 4}, {10, 30, 15, 5});
        RedeAlterada = 0;
    }
    RedeComSeries rede;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(SimulacaoTeste, CadeiaDeDoisTrechosConservaOVolume)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
    // Reaches entered downstream first: the order still runs from upstream.
    const int16_t r2 = rede.Trecho("R2", n2, n3);
    const int16_t r1 = rede.Trecho("R1", n1, n2);
    rede.Chuva(r1, "CHUVA");
    rede.Chuva(r2, "CHUVA");
    Bacias[r1].CN = 80;
    Bacias[r2].Amortece = -1;
    Bacias[r2].ComprimentoCalculo = 5000;
    Bacias[r2].XMuskingum = 0.2f;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_EQ(-1, CalculoParado);
    EXPECT_EQ(r1, OrdemCalculo[1]);
    const TipoResultadoBacia& R1 = ResultadosBacias[r1];
    const TipoResultadoBacia& R2 = ResultadosBacias[r2];
    EXPECT_EQ(80.0f, R1.CNEquivalente);
    EXPECT_EQ(65.0f, R2.CNEquivalente);  // CN 0 takes the default
    // Headwater: no inflow; its outflow is its own runoff.
    EXPECT_EQ(0, R1.NumPassosAfluente);
    EXPECT_EQ(0.0f, R1.AreaMontante);
    EXPECT_EQ(R1.NumPassosBacia, R1.NumPassosEfluente);
    EXPECT_EQ(R1.NumPassosChuva + 5 - 1, R1.NumPassosBacia);  // Tp 2/3 h: L = 4.2 raised to 5
    // Routed reach: 20 steps longer than its inflow.
    EXPECT_EQ(R1.NumPassosEfluente, R2.NumPassosAfluente);
    EXPECT_EQ(R2.NumPassosAfluente + 20, R2.NumPassosAmortecido);
    EXPECT_EQ(2e6f, R2.AreaTotal);
    EXPECT_EQ(1e6f, R2.AreaMontante);
    const double dt = DadosGerais.IntervaloCalculo;
    const double entrou = Volume(Serie(R1.HidrogramaBacia, R1.NumPassosBacia), dt) +
                          Volume(Serie(R2.HidrogramaBacia, R2.NumPassosBacia), dt);
    EXPECT_TRUE(Perto(entrou, Volume(Serie(R2.HidrogramaEfluente, R2.NumPassosEfluente), dt), 1e-5));
    // Runoff volume is the excess over the area (the sampled curve gives 1.2 % more).
    double excesso = 0;
    for (int j = 1; j <= R1.NumPassosChuva; ++j) excesso += R1.ChuvaExcedente[j];
    EXPECT_TRUE(Perto(excesso * 1000 * 1.012, Volume(Serie(R1.HidrogramaBacia, R1.NumPassosBacia), dt), 2e-3));
    EXPECT_EQ(Pico(R1), R1.QmaxFinal);
}

TEST_F(SimulacaoTeste, JuncaoSomaVazoesEAreas)
{
    const int16_t a = rede.No("A"), b = rede.No("B"), j = rede.No("J"), f = rede.No("F");
    const int16_t ra = rede.Trecho("RA", a, j), rb = rede.Trecho("RB", b, j), rj = rede.Trecho("RJ", j, f);
    rede.Chuva(ra, "CHUVA");
    Bacias[rb].AreaCalculo = 3e6f;
    // RB has no rain; its node imports a hydrograph longer than RA's outflow.
    Nos[b].TabQimport = TextoCampo("QIMP", LarguraNomeTabela);
    std::vector<float> t, q;
    for (int k = 1; k <= 45; ++k) { t.push_back(float(k)); q.push_back(2.0f); }
    rede.Serie("Qimport", "QIMP", t, q);
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const TipoResultadoBacia& RA = ResultadosBacias[ra];
    const TipoResultadoBacia& RB = ResultadosBacias[rb];
    const TipoResultadoBacia& RJ = ResultadosBacias[rj];
    EXPECT_EQ(45, RB.NumPassosEfluente);
    EXPECT_EQ(45, RJ.NumPassosAfluente);
    EXPECT_EQ(5e6f, RJ.AreaTotal);
    EXPECT_EQ(4e6f, RJ.AreaMontante);
    for (int k = 1; k <= 45; ++k) {
        const float esperado = (k <= RA.NumPassosEfluente ? RA.HidrogramaEfluente[k] : 0.0f) + 2.0f;
        EXPECT_EQ(esperado, RJ.HidrogramaAfluente[k]) << k;
    }
    EXPECT_EQ(RJ.QmaxInicial, RJ.QmaxFinal);
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("Qimport"));
}

TEST_F(SimulacaoTeste, ReservatorioInLineConservaOVolume)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("Barragem", NoReservatorioInLine), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    rede.Chuva(r1, "CHUVA");
    Bacias[r1].AreaCalculo = 20e6f;
    Nos[n2].TabCotaVolInLine = TextoCampo("CV1", LarguraNomeTabela);
    Nos[n2].TabCotaDescInLine = TextoCampo("CD1", LarguraNomeTabela);
    Nos[n2].NivelInicialInLine = 100.0f;
    rede.Serie("CotaVol", "CV1", {100, 102, 106}, {0, 100000, 600000});
    rede.Serie("CotaDesc", "CD1", {100.5f, 103, 106}, {0.01f, 20, 60});
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const TipoResultadoBacia& R1 = ResultadosBacias[r1];
    const TipoResultadoBacia& R2 = ResultadosBacias[r2];
    ASSERT_EQ(R1.NumPassosEfluente + 20, R2.NumPassosAfluente);
    ASSERT_EQ(std::size_t(R2.NumPassosAfluente) + 1, R2.NivelReservIn.size());
    EXPECT_TRUE(Perto(Pico(R1), R2.QmaxAfluenteReserv, 0));
    EXPECT_LT(R2.QsaidaMax, R2.QmaxAfluenteReserv);
    EXPECT_EQ(R2.QsaidaMax, R2.QmaxInicial);
    // In = out + stored, both by the trapezoid rule of the routing.
    const double dt = 3600.0;
    double entrou = 0, saiu = 0, anterior = 0;
    for (int j = 1; j <= R2.NumPassosAfluente; ++j) {
        const double i = j <= R1.NumPassosEfluente ? R1.HidrogramaEfluente[j] : 0.0;
        entrou += (anterior + i) / 2 * dt;
        anterior = i;
    }
    const std::vector<float> saida(R2.HidrogramaAfluente.Dados(), R2.HidrogramaAfluente.Dados() + R2.NumPassosAfluente);
    double o0 = 0.0;  // outflow at time 0 (level 100 m is below the outlet)
    for (float o : saida) { saiu += (o0 + o) / 2 * dt; o0 = o; }
    const double guardado = double(R2.VolumeReservIn.back()) - R2.VolumeReservIn.front();
    EXPECT_TRUE(Perto(entrou, saiu + guardado, 3e-3)) << entrou << " " << saiu << " " << guardado;
}

TEST_F(SimulacaoTeste, ReservatorioOffLineDesviaOPico)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("Lagoa", NoReservatorioOffLine), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    rede.Chuva(r1, "CHUVA");
    Bacias[r1].AreaCalculo = 20e6f;
    Nos[n2].TabCotaVolOffLine = TextoCampo("CVO", LarguraNomeTabela);
    Nos[n2].TabCotaDescCaptacao = TextoCampo("CAP", LarguraNomeTabela);
    Nos[n2].TabCotaDescSoleira = TextoCampo("SOL", LarguraNomeTabela);
    rede.Serie("CotaVol", "CVO", {0, 2, 6}, {0, 5000000, 20000000});
    rede.Serie("CotaDesc", "CAP", {1, 2, 4}, {0.01f, 10, 40});
    rede.Serie("CotaDesc", "SOL", {0, 2, 4}, {0.01f, 30, 90});
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const TipoResultadoBacia& R1 = ResultadosBacias[r1];
    const TipoResultadoBacia& R2 = ResultadosBacias[r2];
    EXPECT_EQ(R1.NumPassosEfluente, R2.NumPassosAfluente);  // never lengthened
    EXPECT_LT(R2.QsaidaMax, R2.QmaxAfluenteReserv);
    EXPECT_GT(R2.VolumeMax, 0.0f);
    // River in = river out + diverted at every step; the reservoir stores
    // the diverted flow by the trapezoid rule, also over the step on which
    // the intake stops.
    const double dt = 3600.0;
    double entrou = 0, saiu = 0, armazenado = 0, anterior = 0;
    for (int j = 1; j <= R2.NumPassosAfluente; ++j) {
        entrou += R1.HidrogramaEfluente[j] * dt;
        saiu += R2.HidrogramaAfluente[j] * dt;
        const double desviada = double(R1.HidrogramaEfluente[j]) - R2.HidrogramaAfluente[j];
        armazenado += (desviada + anterior) / 2 * dt;
        anterior = desviada;
    }
    EXPECT_LT(R2.NivelMax, 1.0f);  // below the crest: never one pool with the river
    const double guardado = double(R2.VolumeReservOff.back()) - R2.VolumeReservOff.front();
    EXPECT_TRUE(Perto(armazenado, guardado, 1e-5));
    // Both series start and end at 0, so the sums are the trapezoid volumes;
    // what differs is single-precision rounding.
    EXPECT_TRUE(Perto(entrou, saiu + guardado, 1e-5)) << entrou << " " << saiu << " " << guardado;
}

TEST_F(SimulacaoTeste, DuracaoGeralEPorcentagem)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("B");
    const int16_t r1 = rede.Trecho("R1", n1, n2);
    rede.Chuva(r1, "CHUVA");
    Bacias[r1].PorcentagemChuva = 50;
    Bacias[r1].DuracaoChuva = 1;
    DadosGerais.AplicaDuracao = 1;
    DadosGerais.DuracaoChuvaGeral = 2;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    // The duration stays in the reach after the run, but the network does not
    // count as changed: the switch is applied again at every run.
    EXPECT_EQ(2.0f, Bacias[r1].DuracaoChuva);
    EXPECT_EQ(0, RedeAlterada);
    EXPECT_EQ(15.0f, ResultadosBacias[r1].ChuvaTotal[2]);
}

TEST_F(SimulacaoTeste, TabelaRuimNaTerceiraBaciaParaAntesDaPorcentagem)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C"), n4 = rede.No("D");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3), r3 = rede.Trecho("R3", n3, n4);
    rede.Chuva(r1, "CHUVA");
    rede.Chuva(r2, "CHUVA");
    rede.Chuva(r3, "NEG");
    for (int16_t b : {r1, r2, r3}) Bacias[b].PorcentagemChuva = 50;
    rede.Serie("Precip", "NEG", {1, 2}, {4, -1});
    EXPECT_EQ(Falhou, ExecutaSimulacao());
    EXPECT_EQ(30.0f, ResultadosBacias[r1].ChuvaTotal[2]);
    EXPECT_EQ(30.0f, ResultadosBacias[r2].ChuvaTotal[2]);
    EXPECT_EQ(0, ResultadosBacias[r3].NumPassosChuva);
    EXPECT_EQ(0, ResultadosBacias[r1].NumPassosBacia);
    EXPECT_EQ((std::vector<std::string>{"Os valores de tempo e/ou precipitação na bacia R3 não podem ser negativos. "
                                        "Para efetuar os cálculos é necessário corrigir."}),
              dialogos.roteiro.Textos());
}

TEST_F(SimulacaoTeste, BaciaComIDFNaoHerdaATormentaDaAnterior)
{
    PastaTemporaria pasta;
    DiretorioIDF = pasta.ComBarra();
    GravaArquivoInteiro(pasta.Arquivo("sp_a.idf"), "t,A,x,1,a,b,29.13,0.181,15,0.89");
    GravaArquivoInteiro(pasta.Arquivo("sp_6.idf"), "t,Seis,x,6");
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    for (int16_t b : {r1, r2}) {
        Bacias[b].FonteChuva = 1;
        Bacias[b].DuracaoChuva = 2;
    }
    Bacias[r1].NomeArquivoIDF = TextoCampo("sp_a.idf", LarguraArquivoIDF);
    DadosGerais.IntervaloCalculo = 0.25f;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_EQ(8, ResultadosBacias[r1].NumPassosChuva);
    EXPECT_EQ(0, ResultadosBacias[r2].NumPassosChuva);  // no file name: no rain

    struct Caso { std::string arquivo; std::string mensagem; };
    const Caso casos[] = {
        {"sp_6.idf", "Na bacia R2 a equação IDF do arquivo sp_6.idf é de um tipo não suportado."},
        {"falta.idf", "Erro:\nNão encontrado arquivo com curva IDF:\n\n" + pasta.ComBarra() +
                          "falta.idf\n\nSelecione um arquivo válido na opção de banco de dados."},
    };
    for (const Caso& c : casos) {
        dialogos.roteiro.Limpa();
        Bacias[r2].NomeArquivoIDF = TextoCampo(c.arquivo, LarguraArquivoIDF);
        EXPECT_EQ(Falhou, ExecutaSimulacao()) << c.arquivo;
        EXPECT_EQ(0, ResultadosBacias[r2].NumPassosChuva) << c.arquivo;
        EXPECT_EQ((std::vector<std::string>{c.mensagem}), dialogos.roteiro.Textos());
    }
    // A 3-minute block is below what a type-5 equation allows.
    GravaArquivoInteiro(pasta.Arquivo("sp_5.idf"), "t,Cinco,x,5,a,b,c,20,0.3,8,0.3,c,22,0.3,9,0.3,c,24,0.3,10,0.3,c,26,0.3,11,0.3");
    Bacias[r2].NomeArquivoIDF = TextoCampo("sp_5.idf", LarguraArquivoIDF);
    DadosGerais.IntervaloCalculo = 0.05f;
    dialogos.roteiro.Limpa();
    EXPECT_EQ(Falhou, ExecutaSimulacao());
    EXPECT_EQ((std::vector<std::string>{"Na bacia R2 a duração da chuva ou o intervalo de cálculo está fora dos limites da "
                                        "equação IDF do arquivo sp_5.idf."}),
              dialogos.roteiro.Textos());
}

// A storm that runs past the duration where its equation's depth peaks
// would rain negative blocks, or as a Huff storm less rain than a shorter
// one: the run stops and says up to when the depth grows. Curitiba's depth
// grows up to 2.89 h in steps of 0.01 h.
TEST_F(SimulacaoTeste, TormentaAlemDoPicoDaAlturaEhRecusada)
{
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    const int16_t n1 = rede.No("A"), n2 = rede.No("B");
    const int16_t r1 = rede.Trecho("R1", n1, n2);
    Bacias[r1].FonteChuva = 1;
    Bacias[r1].NomeArquivoIDF = TextoCampo("pr_curitiba.idf", LarguraArquivoIDF);
    DadosGerais.IntervaloCalculo = 0.01f;
    DadosGerais.PeriodoRetorno = 10;
    const std::string h = FormataComPreenchimento(2.89, "0.00");
    const std::string recusa = "Na bacia R1 a altura de chuva da equação IDF do arquivo pr_curitiba.idf só cresce até "
                               "a duração de " + h + " h: a chuva de projeto deve durar no máximo " + h + " h.";
    struct Caso { int16_t modelo; float duracao; bool recusada; };
    const Caso casos[] = {
        {0, 48.0f, true}, {0, 6.0f, true}, {1, 48.0f, true}, {1, 6.0f, true}, {1, 2.9f, true},
        {0, 2.5f, false}, {1, 2.5f, false}, {1, 2.89f, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.modelo ? "Huff D " : "blocos D ") + std::to_string(c.duracao));
        DadosGerais.ModeloDesagregacao = c.modelo;
        Bacias[r1].DuracaoChuva = c.duracao;
        dialogos.roteiro.Limpa();
        const DesfechoCalculo d = ExecutaSimulacao();
        const TipoResultadoBacia& r = ResultadosBacias[r1];
        if (c.recusada) {
            EXPECT_EQ(Falhou, d);
            EXPECT_EQ(dialogos.roteiro.Textos(), std::vector<std::string>{recusa});
            EXPECT_EQ(0, r.NumPassosEfluente);
            continue;
        }
        ASSERT_EQ(Concluido, d);
        ASSERT_GT(r.NumPassosChuva, 0);
        for (int k = 1; k <= r.NumPassosChuva; ++k) ASSERT_GE(r.ChuvaTotal[k], 0.0f) << k;
        EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    }
}

constexpr float Infinito = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Each check before a run: its message, nothing computed, no crash.
TEST_F(SimulacaoTeste, VerificacoesAntesDoCalculo)
{
    struct Caso {
        const char* nome;
        std::function<void(RedeComSeries&)> prepara;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"dt zero", [](RedeComSeries&) { DadosGerais.IntervaloCalculo = 0; },
         "O intervalo de discretização dos cálculos deve ser maior do que zero."},
        {"dt negativo", [](RedeComSeries&) { DadosGerais.IntervaloCalculo = -1; },
         "O intervalo de discretização dos cálculos deve ser maior do que zero."},
        // A default at fault is named as the general data's: the element's
        // own 0 stands for the default.
        {"CN padrão zero", [](RedeComSeries&) { DadosGerais.CNPadrao = 0; },
         "Nas definições gerais o valor de CN padrão está fora dos limites."},
        {"CN próprio negativo", [](RedeComSeries&) { Bacias[1].CN = -5; },
         "Na bacia R1 o CN deve ser maior do que zero e menor ou igual a 100."},
        {"Tc padrão zero", [](RedeComSeries&) { DadosGerais.TcPadrao = 0; },
         "Nas definições gerais o valor de tempo de concentração padrão está fora dos limites."},
        {"velocidade padrão zero", [](RedeComSeries&) { Bacias[2].Amortece = -1; DadosGerais.VelocidadePadrao = 0; },
         "Nas definições gerais o valor de velocidade padrão está fora dos limites."},
        {"percurso longo", [](RedeComSeries&) { Bacias[2].Amortece = -1; Bacias[2].ComprimentoCalculo = 1e9f; DadosGerais.IntervaloCalculo = 0.01f; },
         "No trecho R2 o tempo de percurso é longo demais para o intervalo de cálculo."},
        {"período de retorno", [](RedeComSeries&) { Bacias[1].FonteChuva = 1; Bacias[1].NomeArquivoIDF = TextoCampo("x.idf", 20); DadosGerais.PeriodoRetorno = 1; },
         "O período de retorno da precipitação deve ser maior ou igual a dois anos."},
        {"Huff sem duração", [](RedeComSeries&) { Bacias[1].FonteChuva = 1; Bacias[1].NomeArquivoIDF = TextoCampo("x.idf", 20); DadosGerais.ModeloDesagregacao = 1; },
         "Na bacia R1 a duração da chuva deve ser maior do que zero."},
        {"Huff com duração geral zero", [](RedeComSeries&) { Bacias[1].FonteChuva = 1; Bacias[1].NomeArquivoIDF = TextoCampo("x.idf", 20); Bacias[1].DuracaoChuva = 2; DadosGerais.ModeloDesagregacao = 1; DadosGerais.AplicaDuracao = 1; DadosGerais.DuracaoChuvaGeral = 0; },
         "Nas definições gerais o valor de duração da chuva está fora dos limites."},
        {"método", [](RedeComSeries&) { DadosGerais.MetodoChuvaExcedente = 1; }, "Método de chuva excedente não suportado."},
        {"curva de um ponto", [](RedeComSeries& r) {
             Nos[2].TipoDoNo = NoReservatorioInLine;
             Nos[2].TabCotaDescInLine = TextoCampo("UM", 8);
             r.Serie("CotaDesc", "UM", {100}, {1});
         }, "No nó B a tabela Cota x Descarga do Reservatório In Line precisa de pelo menos dois pontos."},
        // Values that overflowed their unit (stored as infinity) or a damaged
        // file's NaN, wherever the run reads them.
        {"área infinita", [](RedeComSeries&) { Bacias[1].AreaCalculo = Infinito; },
         "Na bacia R1 o valor de área está fora dos limites."},
        {"área sem chuva", [](RedeComSeries&) { Bacias[2].AreaCalculo = -Infinito; },
         "Na bacia R2 o valor de área está fora dos limites."},
        {"Tc", [](RedeComSeries&) { Bacias[1].Tc = Infinito; }, "Na bacia R1 o valor de TC está fora dos limites."},
        {"Aimp NaN", [](RedeComSeries&) { Bacias[1].Aimp = NaN; }, "Na bacia R1 o valor de Aimp está fora dos limites."},
        {"duração IDF", [](RedeComSeries&) { Bacias[1].FonteChuva = 1; Bacias[1].NomeArquivoIDF = TextoCampo("x.idf", 20); Bacias[1].DuracaoChuva = Infinito; },
         "Na bacia R1 o valor de duração da chuva está fora dos limites."},
        {"comprimento", [](RedeComSeries&) { Bacias[2].Amortece = -1; Bacias[2].ComprimentoCalculo = Infinito; },
         "No trecho R2 o valor de comprimento está fora dos limites."},
        {"velocidade", [](RedeComSeries&) { Bacias[2].Amortece = -1; Bacias[2].Velocidade = Infinito; },
         "No trecho R2 o valor de velocidade está fora dos limites."},
        {"nível inicial", [](RedeComSeries&) { Nos[2].TipoDoNo = NoReservatorioInLine; Nos[2].NivelInicialInLine = Infinito; },
         "No nó B o valor de nível inicial está fora dos limites."},
        // A node with no name is named as the plan shows it, never by an empty text.
        {"nível inicial, nó sem nome", [](RedeComSeries&) { Nos[2].NomeNo = TextoCampo("", LarguraNomeNo); Nos[2].TipoDoNo = NoReservatorioInLine; Nos[2].NivelInicialInLine = Infinito; },
         "No nó (sem nome) o valor de nível inicial está fora dos limites."},
        {"curva de um ponto, nó sem nome", [](RedeComSeries& r) {
             Nos[2].NomeNo = TextoCampo("", LarguraNomeNo);
             Nos[2].TipoDoNo = NoReservatorioInLine;
             Nos[2].TabCotaDescInLine = TextoCampo("UM", 8);
             r.Serie("CotaDesc", "UM", {100}, {1});
         }, "No nó (sem nome) a tabela Cota x Descarga do Reservatório In Line precisa de pelo menos dois pontos."},
        {"intervalo infinito", [](RedeComSeries&) { DadosGerais.IntervaloCalculo = Infinito; },
         "Nas definições gerais o valor de intervalo de cálculo está fora dos limites."},
        {"circuito", [](RedeComSeries&) { Bacias[2].NoFinal = 1; }, ""},
        {"nó isolado", [](RedeComSeries& r) { r.No("Solto"); }, ""},
    };
    for (const Caso& c : casos) {
        RedeComSeries rede;
        rede.Serie("Precip", "CHUVA", {1, 2}, {10, 30});
        const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
        rede.Chuva(rede.Trecho("R1", n1, n2), "CHUVA");
        rede.Trecho("R2", n2, n3);
        c.prepara(rede);
        dialogos.roteiro.Limpa();
        EXPECT_EQ(Falhou, ExecutaSimulacao()) << c.nome;
        EXPECT_EQ(-1, CalculoParado) << c.nome;
        ASSERT_EQ(1u, dialogos.roteiro.Registros().size()) << c.nome;
        const RegistroDialogo& m = dialogos.roteiro.Registros()[0];
        if (!c.mensagem.empty()) EXPECT_EQ(c.mensagem, m.texto) << c.nome;
        else EXPECT_NE(std::string::npos, m.texto.find("Rede inconsistente")) << c.nome << ": " << m.texto;
        EXPECT_EQ(Icone::Informacao, m.icone) << c.nome;
        EXPECT_EQ(0, ResultadosBacias[1].NumPassosChuva) << c.nome;
    }
    // What the run does not read is no fault: the velocity of a reach not
    // routed, the level a passage node keeps from an earlier type.
    RedeComSeries rede;
    rede.Serie("Precip", "CHUVA", {1, 2}, {10, 30});
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
    rede.Chuva(rede.Trecho("R1", n1, n2), "CHUVA");
    Bacias[rede.Trecho("R2", n2, n3)].Velocidade = Infinito;
    Nos[n2].NivelInicialInLine = Infinito;
    dialogos.roteiro.Limpa();
    EXPECT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

TEST_F(SimulacaoTeste, CabeceiraSemChuvaReservatorioSemTabelaEPercursoCurto)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("Represa", NoReservatorioInLine), n3 = rede.No("C"), n4 = rede.No("D");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3), r3 = rede.Trecho("R3", n3, n4);
    // R1: no rain, routed headwater. R2 starts at a reservoir without its
    // discharge table. R3: routed, but a travel time of 0.9 dt.
    Bacias[r1].Amortece = -1;
    Bacias[r1].ComprimentoCalculo = 7200;
    rede.Chuva(r2, "CHUVA");
    Nos[n2].TabCotaVolInLine = TextoCampo("CV", LarguraNomeTabela);
    rede.Serie("CotaVol", "CV", {0, 1}, {0, 1000});
    Bacias[r3].Amortece = -1;
    Bacias[r3].ComprimentoCalculo = 3240;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const TipoResultadoBacia& R1 = ResultadosBacias[r1];
    const TipoResultadoBacia& R2 = ResultadosBacias[r2];
    const TipoResultadoBacia& R3 = ResultadosBacias[r3];
    EXPECT_EQ(0, R1.NumPassosChuva);
    EXPECT_EQ(0.0f, R1.CNEquivalente);
    EXPECT_EQ(0, R1.NumPassosBacia);
    EXPECT_EQ(20, R1.NumPassosEfluente);
    EXPECT_EQ(0.0f, R1.QmaxFinal);
    EXPECT_EQ(20, R2.NumPassosAfluente);
    EXPECT_EQ(2, R2.NumCotaVolIn);
    EXPECT_TRUE(R2.NivelReservIn.empty());
    EXPECT_EQ(0.0f, R2.QsaidaMax);
    EXPECT_EQ(R2.NumPassosEfluente, R3.NumPassosAfluente);
    EXPECT_EQ(R3.NumPassosAfluente, R3.NumPassosAmortecido);
    for (int j = 1; j <= R3.NumPassosAfluente; ++j) EXPECT_EQ(R3.HidrogramaAfluente[j], R3.HidrogramaAmortecido[j]);
}

// An off-line reservoir that names none of its tables, or only some, is
// passed by the river unchanged and without a word, as a reservoir whose
// table is not found.
TEST_F(SimulacaoTeste, ReservatorioOffLineSemTabelasDeixaORioPassarCalado)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("Lagoa1", NoReservatorioOffLine),
                  n3 = rede.No("Lagoa2", NoReservatorioOffLine), n4 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3), r3 = rede.Trecho("R3", n3, n4);
    rede.Chuva(r1, "CHUVA");
    Nos[n3].TabCotaVolOffLine = TextoCampo("CVO", LarguraNomeTabela);
    rede.Serie("CotaVol", "CVO", {0, 2, 6}, {0, 5000000, 20000000});
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    for (const auto [acima, reservatorio] : {std::pair{r1, r2}, std::pair{r2, r3}}) {
        const TipoResultadoBacia& R1 = ResultadosBacias[acima];
        const TipoResultadoBacia& R2 = ResultadosBacias[reservatorio];
        ASSERT_EQ(R1.NumPassosEfluente, R2.NumPassosAfluente);
        for (int j = 1; j <= R2.NumPassosAfluente; ++j)
            EXPECT_EQ(R1.HidrogramaEfluente[j], R2.HidrogramaAfluente[j]) << reservatorio << " " << j;
        EXPECT_GT(R2.QmaxAfluenteReserv, 0.0f);
        EXPECT_EQ(0.0f, R2.QsaidaMax);
        EXPECT_TRUE(R2.VolumeReservOff.empty());
    }
}

TEST_F(SimulacaoTeste, SemMetodoDeHidrogramaSoAsVazoesImportadasCorrem)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("B");
    const int16_t r1 = rede.Trecho("R1", n1, n2);
    rede.Chuva(r1, "CHUVA");
    Nos[n1].TabQimport = TextoCampo("Q", LarguraNomeTabela);
    rede.Serie("Qimport", "Q", {0, 1, 2}, {0, 4, 1});
    DadosGerais.MetodoHidrograma = 1;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const TipoResultadoBacia& R1 = ResultadosBacias[r1];
    EXPECT_EQ(4, R1.NumPassosChuva);
    EXPECT_EQ(0, R1.NumPassosBacia);
    ASSERT_EQ(2, R1.NumPassosEfluente);
    EXPECT_EQ(4.0f, R1.HidrogramaEfluente[1]);
    EXPECT_EQ(1.0f, R1.HidrogramaEfluente[2]);
}

// A basin whose runoff would pass 32767 steps (a long Tc at a fine step)
// still runs: its series ends at the limit, and where that leaves out more
// than 1 % of its runoff (the excess through the whole unit hydrograph) the
// run says after it which basin and how much.
TEST_F(SimulacaoTeste, HidrogramaLongoDemaisTerminaNoLimiteEORodadaDiz)
{
    struct Caso {
        float dt_h, tc_h;
        bool diz;
    };
    const Caso casos[] = {
        {1.0f / 60.0f, 170, false},  // cut a few steps short of its end: 0.01 % left out
        {1.0f / 60.0f, 250, true},   // 2 % left out
        {1.0f, 20000, true},         // 5 Tp far beyond 32767 hours
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dt_h * 60) + " min, Tc " + std::to_string(c.tc_h) + " h");
        RedeComSeries::Esvazia();
        DadosGerais.IntervaloCalculo = c.dt_h;
        const int16_t n1 = rede.No("A"), n2 = rede.No("B");
        const int16_t r1 = rede.Trecho("R1", n1, n2);
        rede.Chuva(r1, "CHUVA");
        Bacias[r1].Tc = c.tc_h;
        dialogos.roteiro.Limpa();
        ASSERT_EQ(Concluido, ExecutaSimulacao());
        EXPECT_TRUE(dialogos.roteiro.Textos().empty());
        const TipoResultadoBacia& R = ResultadosBacias[r1];
        ASSERT_EQ(MaximoPassos, R.NumPassosBacia);

        // The whole runoff, uncut, by the same unit hydrograph.
        const float dt = DadosGerais.IntervaloCalculo;
        const float tp = CalculaTempoPico(c.tc_h, dt, DadosGerais.FormulaTempoPico);
        const std::vector<float> U = OrdenadasHUAte(Bacias[r1].AreaCalculo, tp, dt, DadosGerais.FormulaTempoPico,
                                                    std::numeric_limits<int32_t>::max());
        ASSERT_GT(R.NumPassosChuva + U.size() - 1, std::size_t(MaximoPassos));
        const std::vector<float> todo = ConvoluiHidrograma(Serie(R.ChuvaExcedente, R.NumPassosChuva), U);
        const std::span<const float> serie = Serie(R.HidrogramaBacia, R.NumPassosBacia);
        EXPECT_TRUE(std::equal(serie.begin(), serie.end(), todo.begin()));
        const double escoamento = Volume(todo, dt);
        const double fora = escoamento - Volume(serie, dt);
        EXPECT_EQ(c.diz, fora > 1e-2 * escoamento) << fora << " m³ de " << escoamento;
        if (!c.diz) {
            EXPECT_TRUE(AvisosDaRodada.empty());
            continue;
        }
        ASSERT_EQ(1u, AvisosDaRodada.size());
        EXPECT_EQ(static_cast<int>(Msg::SerieNoLimiteBacia), static_cast<int>(AvisosDaRodada[0].Id));
        const std::string texto = AvisosDaRodada[0].Texto();
        EXPECT_EQ(0u, texto.rfind("Na bacia R1 a série de vazões terminou no limite de 32767 passos com ", 0)) << texto;
        const std::string parcela = FormataComPreenchimento(100.0 * fora / escoamento, "0.0");
        EXPECT_NE(std::string::npos,
                  texto.find(" m³ de escoamento ainda retidos (" + SemBrancos(parcela) + "% do escoamento da bacia)."))
            << texto << " / " << parcela;
        const double dito = std::stod(texto.substr(texto.find(" com ") + 5));
        EXPECT_NEAR(fora, dito, 1e-4 * escoamento + 1.0) << texto;
    }
}

// A series that reaches the 32767-step limit ends there and the run
// completes; where the reservoir or the reach still holds more than a small
// share of what came in, the run says so after it (AvisosDaRodada), with the
// figures its routing gave.
TEST_F(SimulacaoTeste, SeriesQueChegamAoLimiteTerminamNeleEORodadaDiz)
{
    for (const int passos : {32767, 32740}) {
        std::vector<float> t, q;
        for (int k = 1; k <= passos; ++k) { t.push_back(float(k)); q.push_back(1.0f); }
        rede.Serie("Qimport", "Q" + std::to_string(passos), t, q);
    }
    rede.Serie("CotaVol", "CV", {0, 10}, {0, 1e6f});
    rede.Serie("CotaDesc", "CD", {0, 10}, {0, 100});
    struct Caso { int16_t tipoNo; bool amortece; const char* importado; float comprimento; };
    const Caso casos[] = {
        {NoPassagem, true, "Q32767", 7200},
        {NoReservatorioInLine, false, "Q32767", 7200},
        // The inflow and 20 steps fit; a reach of 20 hours holds 0.06 % of it at the limit.
        {NoPassagem, true, "Q32740", 72000},
        // A reach of 2,000 hours still holds 6 % of it.
        {NoPassagem, true, "Q32740", 7.2e6f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.importado) + " " + std::to_string(c.comprimento) + " m, node kind " +
                     std::to_string(c.tipoNo));
        RedeComSeries::Esvazia();
        const int16_t n1 = rede.No("A", c.tipoNo), n2 = rede.No("B");
        const int16_t r1 = rede.Trecho("R1", n1, n2);
        Nos[n1].TabQimport = TextoCampo(c.importado, LarguraNomeTabela);
        Nos[n1].TabCotaVolInLine = TextoCampo("CV", LarguraNomeTabela);
        Nos[n1].TabCotaDescInLine = TextoCampo("CD", LarguraNomeTabela);
        Bacias[r1].Amortece = c.amortece ? -1 : 0;
        Bacias[r1].ComprimentoCalculo = c.comprimento;
        dialogos.roteiro.Limpa();
        ASSERT_EQ(Concluido, ExecutaSimulacao());
        EXPECT_TRUE(dialogos.roteiro.Textos().empty());
        const TipoResultadoBacia& R = ResultadosBacias[r1];
        // The note the routing's own figures give, if any.
        const std::vector<float> entrada(static_cast<std::size_t>(c.importado == std::string("Q32767") ? 32767 : 32740), 1.0f);
        std::vector<std::string> esperado;
        if (c.tipoNo == NoReservatorioInLine) {
            const TipoResultadoInLine res = PropagaReservatorioInLine(entrada, {{0, 10}, {0, 1e6f}}, {{0, 10}, {0, 100}}, 0, 1);
            if (!res.AguaSaiu) esperado.push_back(MensagemSerieNoLimiteNo("A", res.VolumeRetido, res.VolumeEntrada).Texto());
            EXPECT_EQ(MaximoPassos, R.NumPassosAfluente);
        } else {
            const auto res = PropagaMuskingum(entrada, CoeficientesMuskingum(TempoPercurso(c.comprimento, 1), 0, 1), MaximoPassos);
            if (!res.AguaSaiu) esperado.push_back(MensagemSerieNoLimiteTrecho("R1", res.VolumeRetido, res.VolumeEntrada).Texto());
            EXPECT_EQ(c.comprimento > 1e6f, !res.AguaSaiu);
            // Each of these reaches its flow's end only past the limit.
            EXPECT_EQ(std::size_t(MaximoPassos), res.Saida.size());
            EXPECT_EQ(res.Saida, std::vector<float>(Serie(R.HidrogramaAmortecido, R.NumPassosAmortecido).begin(),
                                                    Serie(R.HidrogramaAmortecido, R.NumPassosAmortecido).end()));
        }
        std::vector<std::string> dito;
        for (const MensagemCatalogo& m : AvisosDaRodada) dito.push_back(m.Texto());
        EXPECT_EQ(esperado, dito);
    }
    // What the long reach still held, as the run says it.
    ASSERT_EQ(1u, AvisosDaRodada.size());
    EXPECT_EQ(static_cast<int>(Msg::SerieNoLimiteTrecho), static_cast<int>(AvisosDaRodada[0].Id));
    const std::string texto = AvisosDaRodada[0].Texto();
    EXPECT_EQ(0u, texto.rfind("No trecho R1 a série de vazões terminou no limite de 32767 passos com ", 0)) << texto;
    EXPECT_NE(std::string::npos, texto.find("m³ ainda retidos (6.")) << texto;
    EXPECT_NE(std::string::npos, texto.find("% da água que entrou).")) << texto;
    // A new run starts with none.
    Bacias[1].ComprimentoCalculo = 7200;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_TRUE(AvisosDaRodada.empty());
}

// A reservoir that ends keeping water it has no way to release (below its
// outlet's zero, or below the intake's crest of an off-line one) says how
// much after the run, where it is more than a small share of what came in;
// a pool that lets everything go says nothing.
TEST_F(SimulacaoTeste, ReservatorioQueGuardaAguaSemSaidaODiz)
{
    rede.Serie("Qimport", "ONDA", {1, 2, 3, 4, 5}, {5, 10, 10, 5, 0});
    rede.Serie("CotaVol", "CV", {0, 10}, {0, 1e4f});
    rede.Serie("CotaDesc", "LIVRE", {0, 10}, {0, 10});
    rede.Serie("CotaDesc", "MORTO", {2, 10}, {0, 8});  // 2,000 m³ below its outlet
    rede.Serie("CotaDesc", "CAPT", {2, 10}, {0, 50});           // the intake's crest at 2 m
    rede.Serie("CotaDesc", "SOL", {0, 10}, {0, 20});
    const TipoCurvaReservatorio volume{{0, 10}, {0, 1e4f}};
    const TipoCurvaReservatorio livre{{0, 10}, {0, 10}}, morto{{2, 10}, {0, 8}};
    const TipoCurvaReservatorio captacao{{2, 10}, {0, 50}}, soleira{{0, 10}, {0, 20}};
    const std::vector<float> entrada{5, 10, 10, 5, 0};
    struct Caso { int16_t tipoNo; const char* descarga; bool dito; };
    for (const Caso& c : {Caso{NoReservatorioInLine, "LIVRE", false}, Caso{NoReservatorioInLine, "MORTO", true},
                          Caso{NoReservatorioOffLine, "", true}}) {
        SCOPED_TRACE(std::string("node kind ") + std::to_string(c.tipoNo) + " " + c.descarga);
        RedeComSeries::Esvazia();
        const int16_t n1 = rede.No("A", c.tipoNo), n2 = rede.No("B");
        rede.Trecho("R1", n1, n2);
        Nos[n1].TabQimport = TextoCampo("ONDA", LarguraNomeTabela);
        Nos[n1].TabCotaVolInLine = TextoCampo("CV", LarguraNomeTabela);
        Nos[n1].TabCotaDescInLine = TextoCampo(c.descarga, LarguraNomeTabela);
        Nos[n1].TabCotaVolOffLine = TextoCampo("CV", LarguraNomeTabela);
        Nos[n1].TabCotaDescCaptacao = TextoCampo("CAPT", LarguraNomeTabela);
        Nos[n1].TabCotaDescSoleira = TextoCampo("SOL", LarguraNomeTabela);
        ASSERT_EQ(Concluido, ExecutaSimulacao());
        // What the routing kept, from its own rows.
        std::vector<float> v;
        double entrou = 0;
        if (c.tipoNo == NoReservatorioInLine) {
            const auto res = PropagaReservatorioInLine(entrada, volume, c.descarga == std::string("MORTO") ? morto : livre, 0, 1);
            v = res.Volume;
            entrou = res.VolumeEntrada;
        } else {
            const auto res = PropagaReservatorioOffLine(entrada, volume, captacao, soleira, 0, 1);
            v = res.Volume;
            entrou = res.VolumeEntrada;
        }
        const double guardado = double(v.back()) - v.front();
        std::vector<std::string> dito;
        for (const MensagemCatalogo& m : AvisosDaRodada) dito.push_back(m.Texto());
        if (!c.dito) {
            EXPECT_LT(guardado, 1.0);
            EXPECT_TRUE(dito.empty());
            continue;
        }
        EXPECT_GT(guardado, 0.01 * entrou);
        ASSERT_EQ(1u, dito.size());
        EXPECT_EQ(MensagemAguaGuardadaNo("A", guardado, entrou).Texto(), dito[0]);
        EXPECT_EQ(0u, dito[0].rfind("No nó A o reservatório termina guardando ", 0)) << dito[0];
        // Nothing was cut at the step limit: the box says no more than that.
        EXPECT_EQ(static_cast<int>(Msg::AvisosDaRodadaSemLimite), static_cast<int>(MensagemAvisosDaRodada(AvisosDaRodada).Id));
    }
}

// An imported wave of one hour (36,000 m³) through a reach of 2 hours: at a
// step of 1 or 5 minutes the node takes the table's flows and the whole wave
// reaches the end of the reach.
TEST_F(SimulacaoTeste, OndaImportadaPassaInteiraPorTrechoLento)
{
    rede.Serie("Qimport", "ONDA", {0, 0.5f, 1}, {0, 20, 0});
    for (const float dtMin : {1.0f, 5.0f}) {
        SCOPED_TRACE(std::to_string(dtMin) + " min");
        RedeComSeries::Esvazia();
        DadosGerais.IntervaloCalculo = dtMin / 60.0f;
        const int16_t n1 = rede.No("A"), n2 = rede.No("B");
        const int16_t r1 = rede.Trecho("R1", n1, n2);
        Nos[n1].TabQimport = TextoCampo("ONDA", LarguraNomeTabela);
        Bacias[r1].Amortece = -1;
        Bacias[r1].ComprimentoCalculo = 7200;  // K 2 h at the default 1 m/s
        Bacias[r1].XMuskingum = 0.2f;
        ASSERT_EQ(Concluido, ExecutaSimulacao());
        const TipoResultadoBacia& R = ResultadosBacias[r1];
        const float dt = DadosGerais.IntervaloCalculo;
        EXPECT_EQ(20.0f, R.QmaxInicial);
        EXPECT_TRUE(Perto(36000.0, Volume(Serie(R.HidrogramaAfluente, R.NumPassosAfluente), dt), 1e-5));
        EXPECT_TRUE(Perto(36000.0, Volume(Serie(R.HidrogramaEfluente, R.NumPassosEfluente), dt), 1e-3));
        EXPECT_LE(R.HidrogramaEfluente[R.NumPassosEfluente], 1e-3f * R.QmaxFinal);
        EXPECT_GT(R.QmaxFinal, 5.0f);
    }
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_TRUE(AvisosDaRodada.empty());
}

// A pond of 1 ha behind a pipe and a spillway, fed by 60 km² (a peak near
// 50 m³/s), drains in minutes over its spillway: at steps of 30 min and 1 h
// it is routed in shorter steps, and the rows it hands to the reach below
// carry the water that left within them. The reach's outflow holds the
// basin's runoff less what the pond still holds, and no row of the pond
// passes the peak that came in.
TEST_F(SimulacaoTeste, LagoaPequenaEntregaAbaixoAAguaQueSaiu)
{
    rede.Serie("CotaVol", "LAGOA", {782, 783, 784, 785, 786, 787, 788, 789},
               {0, 10000, 20000, 30000, 40000, 50000, 60000, 70000});
    rede.Serie("CotaDesc", "TUBO", {782, 783, 784, 785, 786, 787, 788, 789}, {0, 2.5f, 4.5f, 6, 7, 8, 30, 70});
    for (const float dt : {0.5f, 1.0f}) {
        SCOPED_TRACE(std::to_string(dt) + " h");
        RedeComSeries::Esvazia();
        DadosGerais.IntervaloCalculo = dt;
        const int16_t n1 = rede.No("A"), n2 = rede.No("Lagoa", NoReservatorioInLine), n3 = rede.No("C");
        const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
        rede.Chuva(r1, "CHUVA");
        Bacias[r1].AreaCalculo = 6e7f;
        Nos[n2].TabCotaVolInLine = TextoCampo("LAGOA", LarguraNomeTabela);
        Nos[n2].TabCotaDescInLine = TextoCampo("TUBO", LarguraNomeTabela);
        Nos[n2].NivelInicialInLine = 782.0f;
        Bacias[r2].Amortece = -1;
        Bacias[r2].ComprimentoCalculo = 7200;  // K 2 h at the default 1 m/s
        ASSERT_EQ(Concluido, ExecutaSimulacao());
        const TipoResultadoBacia &R1 = ResultadosBacias[r1], &R2 = ResultadosBacias[r2];
        const double entrou = Volume(Serie(R1.HidrogramaEfluente, R1.NumPassosEfluente), dt);
        const double ficou = double(R2.VolumeReservIn.back()) - R2.VolumeReservIn.front();
        const double saiu = Volume(Serie(R2.HidrogramaEfluente, R2.NumPassosEfluente), dt);
        EXPECT_NEAR(entrou - ficou, saiu, 5e-3 * entrou);
        EXPECT_LE(R2.QsaidaMax, R2.QmaxAfluenteReserv);
    }
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

// A lake of 10 million m³ per metre above an outlet of 10 m³/s at 3 m cannot
// give back a flood within 32767 steps of 1 min: its series ends at the
// limit, the run completes and says how much the lake still held, with the
// figures of its routing. At steps of 1 h it can: the series goes on past
// the inflow's 20 steps until the water has left, and nothing is said.
TEST_F(SimulacaoTeste, ReservatorioQueNaoDevolveAAguaNoLimiteTerminaNeleEDiz)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("Lago", NoReservatorioInLine), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    rede.Chuva(r1, "CHUVA");
    Bacias[r1].AreaCalculo = 5e6f;
    rede.Serie("CotaVol", "LAGO", {100, 101, 103}, {0, 1e7f, 2e7f});
    rede.Serie("CotaDesc", "SAIDA", {100, 103}, {0, 10});
    Nos[n2].TabCotaVolInLine = TextoCampo("LAGO", LarguraNomeTabela);
    Nos[n2].TabCotaDescInLine = TextoCampo("SAIDA", LarguraNomeTabela);
    Nos[n2].NivelInicialInLine = 100.0f;
    DadosGerais.IntervaloCalculo = 1.0f / 60.0f;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    const TipoResultadoBacia& R2 = ResultadosBacias[r2];
    EXPECT_EQ(MaximoPassos, R2.NumPassosAfluente);
    const std::vector<float> entrada(Serie(ResultadosBacias[r1].HidrogramaEfluente, ResultadosBacias[r1].NumPassosEfluente).begin(),
                                     Serie(ResultadosBacias[r1].HidrogramaEfluente, ResultadosBacias[r1].NumPassosEfluente).end());
    const TipoResultadoInLine lago = PropagaReservatorioInLine(entrada, {{100, 101, 103}, {0, 1e7f, 2e7f}},
                                                               {{100, 103}, {0, 10}}, 100, 1.0f / 60.0f);
    ASSERT_FALSE(lago.AguaSaiu);
    ASSERT_EQ(1u, AvisosDaRodada.size());
    EXPECT_EQ(MensagemSerieNoLimiteNo("Lago", lago.VolumeRetido, lago.VolumeEntrada).Texto(), AvisosDaRodada[0].Texto());

    DadosGerais.IntervaloCalculo = 1.0f;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_TRUE(AvisosDaRodada.empty());
    EXPECT_GT(R2.NumPassosAfluente, ResultadosBacias[r1].NumPassosEfluente + 20);
    // What it still holds: within 0.1 % of what came in, and of the volume of
    // the level's last bit (7.6e-6 m at 100 m, 76 m³ here).
    const double entrou = Volume(Serie(ResultadosBacias[r1].HidrogramaEfluente, ResultadosBacias[r1].NumPassosEfluente), 1);
    EXPECT_LE(R2.VolumeReservIn.back(), 1e-3 * entrou + 76.0);
}

// A window that takes its turns while the run works: counts them, and sets
// the cancel flag at the turn it is told to.
class AndamentoTeste final : public AndamentoCalculo {
public:
    explicit AndamentoTeste(int cancelaNaVez = 0) : cancelaNaVez_(cancelaNaVez) { InstalaAndamentoCalculo(this); }
    ~AndamentoTeste() override { InstalaAndamentoCalculo(nullptr); }
    void Cede() override
    {
        if (++vezes == cancelaNaVez_) CalculoParado = -1;
    }
    int vezes = 0;

private:
    int cancelaNaVez_;
};

TEST_F(SimulacaoTeste, JanelaTemSuaVezECancelaSemMensagem)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    rede.Chuva(r1, "CHUVA");
    rede.Chuva(r2, "CHUVA");
    {
        AndamentoTeste andamento;
        EXPECT_EQ(Concluido, ExecutaSimulacao());
        EXPECT_GE(andamento.vezes, 1);  // the first turn comes as the work starts
    }
    {
        AndamentoTeste andamento(1);
        EXPECT_EQ(DesfechoCalculo::Cancelado, ExecutaSimulacao());
        EXPECT_EQ(1, andamento.vezes);
    }
    EXPECT_EQ(-1, CalculoParado);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    // Stopped before the first basin's rain: nothing computed.
    for (int16_t b : {r1, r2}) EXPECT_EQ(0, ResultadosBacias[b].NumPassosChuva);
    // Without a window the run takes no turns and cannot be cancelled.
    EXPECT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_GT(ResultadosBacias[r2].NumPassosEfluente, 0);
}

// Each step, asked to stop, returns at once without touching its output;
// not asked, it fills that output.
TEST_F(SimulacaoTeste, CadaEtapaHonraOCancelamento)
{
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    rede.Chuva(r1, "CHUVA");
    rede.Chuva(r2, "CHUVA");
    Bacias[r1].PorcentagemChuva = 50;
    Bacias[r2].Amortece = -1;
    Bacias[r2].ComprimentoCalculo = 5000;
    struct Etapa {
        const char* nome;
        DesfechoCalculo (*executa)();
        std::function<float(const TipoResultadoBacia&)> saida;
    };
    const Etapa etapas[] = {
        {"chuva", MontaChuvaBacias, [](const TipoResultadoBacia& r) { return float(r.NumPassosChuva); }},
        {"porcentagem", AplicaPorcentagemChuva, [](const TipoResultadoBacia& r) { return r.ChuvaTotal[2]; }},
        {"excesso", CalculaChuvaExcedente, [](const TipoResultadoBacia& r) { return r.CNEquivalente; }},
        {"hidrograma", CalculaHidrogramaSCS, [](const TipoResultadoBacia& r) { return float(r.NumPassosBacia); }},
        {"propagação", PropagaHidrogramas, [](const TipoResultadoBacia& r) { return float(r.NumPassosEfluente); }},
    };
    RedimensionaResultadosBacias(NumBacias);
    DefineOrdemCalculo();
    const auto saidas = [&](const Etapa& e) { return std::vector<float>{e.saida(ResultadosBacias[r1]), e.saida(ResultadosBacias[r2])}; };
    for (const Etapa& e : etapas) {
        SCOPED_TRACE(e.nome);
        const std::vector<float> antes = saidas(e);
        CalculoParado = -1;
        EXPECT_EQ(DesfechoCalculo::Cancelado, e.executa());
        EXPECT_EQ(antes, saidas(e));
        CalculoParado = 0;
        EXPECT_EQ(Concluido, e.executa());
        EXPECT_NE(antes, saidas(e));
    }
    CalculoParado = -1;
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(SimulacaoTeste, RedeVaziaTermina)
{
    EXPECT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

} // namespace

#include "model/BancoSeries.h"

namespace {

TEST(SimulacaoComBanco, LeAsSeriesDoBancoAbertoECriaAsTabelasQueFaltam)
{
    RedeComSeries rede;
    DialogosRoteiroInstalado dialogos;
    std::string erro;
    const int16_t n1 = rede.No("A"), n2 = rede.No("B");
    const int16_t r1 = rede.Trecho("R1", n1, n2);
    rede.Chuva(r1, "CHUVA");
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    EXPECT_EQ(0, ResultadosBacias[r1].NumPassosChuva);  // table created empty, no rain
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("Precip"));
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("Qimport"));

    TipoSerieBanco serie;
    serie.Nome = "chuva";
    serie.NumPontos = 3;
    serie.X = {0, 1, 2};
    serie.Y = {0, 7, 3};
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", serie, erro)) << erro;
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    ASSERT_EQ(2, ResultadosBacias[r1].NumPassosChuva);
    EXPECT_EQ(7.0f, ResultadosBacias[r1].ChuvaTotal[1]);

    // With no database open the run stops instead of going on without the table.
    BancoSeriesAberto.reset();
    EXPECT_EQ(Falhou, ExecutaSimulacao());
    ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
    EXPECT_EQ("Aviso", dialogos.roteiro.Registros()[0].titulo);
    EXPECT_NE(std::string::npos, dialogos.roteiro.Registros()[0].texto.find("Abertura da tabela de dados do banco de dados "));
}

} // namespace

namespace {

// A reservoir that names its curves in a database that has no curve tables
// yet: the check before the run finds no table, the routing makes them, and
// the first run goes as the second (the reservoir lets the river pass).
TEST(SimulacaoComBanco, PrimeiraRodadaSemTabelasDeCurvasCorreComoASegunda)
{
    RedeComSeries rede;
    DialogosRoteiroInstalado dialogos;
    rede.Serie("Precip", "CHUVA", {1, 2, 3, 4}, {10, 30, 15, 5});
    ASSERT_FALSE(BancoSeriesAberto->ExisteTabela("CotaVol"));
    ASSERT_FALSE(BancoSeriesAberto->ExisteTabela("CotaDesc"));
    const int16_t n1 = rede.No("A"), n2 = rede.No("Represa", NoReservatorioInLine), n3 = rede.No("C");
    const int16_t r1 = rede.Trecho("R1", n1, n2), r2 = rede.Trecho("R2", n2, n3);
    rede.Chuva(r1, "CHUVA");
    Nos[n2].TabCotaVolInLine = TextoCampo("CV", LarguraNomeTabela);
    Nos[n2].TabCotaDescInLine = TextoCampo("CD", LarguraNomeTabela);
    std::vector<float> picos;
    for (int rodada = 1; rodada <= 2; ++rodada) {
        ASSERT_EQ(Concluido, ExecutaSimulacao()) << rodada;
        EXPECT_TRUE(dialogos.roteiro.Textos().empty()) << rodada;
        picos.push_back(ResultadosBacias[r2].QmaxFinal);
    }
    EXPECT_GT(picos[0], 0.0f);
    EXPECT_EQ(picos[0], picos[1]);
    EXPECT_EQ(ResultadosBacias[r1].QmaxFinal, ResultadosBacias[r2].QmaxInicial);
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("CotaVol"));
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("CotaDesc"));
}

} // namespace
