// The window shows one view at a time under that view's menus: after every
// command, from every view, succeeding or failing, one check of the real
// window holds (the view on show, its menu set, the sheet command, each menu
// entry with its toolbar button, the plan's export by the results, the reach
// commands by the marks).
#include "app/ArquivosRecentes.h"
#include "app/gui/Inicializacao.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "base/VistaJanela.h"
#include "dxf/CotasTerreno.h"
#include "dxf/EscolhaLayersDXF.h"
#include "editor/ControlePlanta.h"
#include "editor/DeslocaTrecho.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "mainwindow/gui/frpr.h"
#include "model/TabelasRede.h"
#include "platform/Registro.h"
#include "platform/Win1252.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/gui/PainelPlanilhasQt.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/HiveMaquinaDeTeste.h"
#include "tests/support/PastaTemporaria.h"

#include <QAction>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace {

// Menu entries and the toolbar button each shares its switch with.
struct EntradaEBotao {
    const char* menu;
    int botao;
};
constexpr EntradaEBotao Pares[] = {
    {"mnarqnovo", 1},     {"mnarqle", 2},       {"mnarqSalva", 3},   {"mnarqSalvaDXF", 6}, {"mnarqSalvaXLS", 7},
    {"mnarqImpimir", 9},  {"mnarqVisualizar", 10}, {"mnzoomjan", 13}, {"mnzoomredraw", 14}, {"mnzoompan", 15},
    {"mntracado", 17},    {"mnplan", 18},       {"mndimen", 19},     {"mnTreErase", 21},   {"mnTreMark", 22},
    {"mnTreOffset", 23},  {"mnTreDivide", 24},  {"mnTreProfile", 26}, {"mnopObs", 27}};

constexpr const char* CodigosAbas[6] = {"BC", "BR", "BP", "NC", "NR", "RT"};

// The layer choice confirmed as offered.
class EscolhaTodas final : public EscolhaLayersDXF {
public:
    EscolhaTodas() { InstalaEscolhaLayersDXF(this); }
    ~EscolhaTodas() override { InstalaEscolhaLayersDXF(nullptr); }
    bool Escolhe(PedidoLayers&) override { return true; }
};

class VistaJanelaTeste : public ::testing::Test {
public:
    void SetUp() override
    {
        std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
        ASSERT_TRUE(GravaHiveMaquinaDeTeste(pasta.ComBarra()));
        EmCalculo = 0;
        ResultadosCarregados = 0;
        FatorZoom = 1;
        programa = std::make_unique<Programa>();
        programa->EsperaSplash = 0;
        ASSERT_EQ(programa->Inicia({QStringLiteral("drox2002")}), 0);
        // Over the window's own layer dialog, which the start-up installs.
        InstalaEscolhaLayersDXF(&camadas);
        Janela().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Janela()));
        rede = pasta.Arquivo("rede.PRJ");
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
        // A copy cut short: the read fails with its message.
        danificada = pasta.Arquivo("danificada.PRJ");
        const auto tamanho = std::filesystem::file_size(rede);
        std::filesystem::copy_file(rede, danificada);
        std::filesystem::resize_file(danificada, tamanho / 2);
        DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
        PrefixoResultados = AlinhaPrefixo("SIM");
    }
    void TearDown() override
    {
        FechaJanela();
        programa.reset();
        ZeraRede();
        ResultadosCarregados = 0;
        RedeAlterada = 0;
        ArquivoRede.clear();
    }
    void FechaJanela()
    {
        if (programa && Janela().isVisible()) {
            Janela().SaidaAutorizada = true;
            Janela().close();
        }
    }
    frpr& Janela() { return *programa->Janela(); }
    bool Habilitado(const char* menu) { return Janela().MenuHabilitado(menu); }
    // A click on the entry: nothing when it is off, as for the user.
    void Clica(const char* menu) { Janela().Acao(QString::fromUtf8(menu))->trigger(); }

    // The network read from its file, in the plan view.
    void LeRede()
    {
        RedeAlterada = 0;
        dialogos.roteiro.Responde(ArquivoEscolhido{rede, 1});
        Clica("mnarqle");
        ASSERT_EQ(ArquivoRede, rede);
        dialogos.roteiro.Limpa();
    }
    void Calcula()
    {
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido);
        FechaJanelaCalculo();
        ASSERT_NE(ResultadosCarregados, 0);
    }
    void MostraAba(int aba)
    {
        AbaAtual = static_cast<int16_t>(aba);
        Clica("mnplan");
        ASSERT_EQ(SemBrancos(ComandoPlanta), CodigosAbas[aba]);
    }
    // Reach 1 marked and "Desloca trecho" started.
    void IniciaDesloca()
    {
        MarcaTrecho(1);
        dialogos.roteiro.Responde(Resposta::Ok);
        Clica("mnTreOffset");
        ASSERT_NE(ModoDeslocaTrecho, 0);
    }
    // The offset's two clicks beside reach 1 and its distance.
    void ConcluiDesloca()
    {
        const TipoNo& no = Nos[Bacias[1].NoInicial];
        dialogos.roteiro.Responde(Resposta::Ok);
        dialogos.roteiro.Responde(std::string("10"));
        for (const float dy : {0.0f, 300.0f}) {
            TrataMouseDownPlanta(1, 0, no.XPlanta + 1, no.YPlanta + dy + 1);
            TrataMouseUpPlanta(1, 0, no.XPlanta + 1, no.YPlanta + dy + 1);
        }
    }

    // The one check of the window against the view it shows.
    void ConfereJanela()
    {
        frpr& j = Janela();
        const VistaJanela vista = VistaEmExibicao();
        const std::string codigo = SemBrancos(ComandoPlanta);
        const bool painel = PainelDasPlanilhas()->Abas()->isVisible();
        EXPECT_EQ(EmCalculo != 0, vista == VistaJanela::Calculo);
        if (vista == VistaJanela::Planilha) {
            EXPECT_TRUE(painel);
            ASSERT_TRUE(AbaAtual >= 0 && AbaAtual <= 5);
            EXPECT_EQ(codigo, CodigosAbas[AbaAtual]);
            EXPECT_EQ(PlanTrechoNo.Codigo, codigo);
            for (const char* m : {"mntracado", "mnarqSalvaXLS", "mnarqVisualizar"}) EXPECT_TRUE(Habilitado(m)) << m;
            for (const char* m : {"mnoptr", "mnzoomsem", "mnzoomredraw", "mnplan"}) EXPECT_FALSE(Habilitado(m)) << m;
        } else {
            EXPECT_FALSE(painel);
            EXPECT_EQ(codigo, "");
            for (const char* m : {"mntracado", "mnarqSalvaXLS", "mnarqVisualizar"}) EXPECT_FALSE(Habilitado(m)) << m;
        }
        if (ModoDeslocaTrecho != 0) return;  // the command holds its menus until it ends
        if (vista == VistaJanela::Planta) {
            for (const char* m : {"mnoptr", "mnzoomsem", "mnzoomredraw"}) EXPECT_TRUE(Habilitado(m)) << m;
        }
        EXPECT_EQ(Habilitado("mnarqSalvaDXF"), vista == VistaJanela::Planta && ResultadosCarregados != 0);
        for (const EntradaEBotao& p : Pares) EXPECT_EQ(Habilitado(p.menu), j.BotaoHabilitado(p.botao)) << p.menu;
        int marcados = 0;
        for (int i = 1; i <= NumBacias; ++i)
            if (Bacias[i].Marcado) ++marcados;
        EXPECT_EQ(NumTrechosMarcados, marcados);
        for (const char* m : {"mnTreErase", "mnTreMark"})
            if (Habilitado(m)) {
                EXPECT_GT(marcados, 0) << m;
            }
        for (const char* m : {"mnTreOffset", "mnTreDivide"})
            if (Habilitado(m)) {
                EXPECT_EQ(marcados, 1) << m;
            }
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    EscolhaTodas camadas;
    std::unique_ptr<Programa> programa;
    std::string rede, danificada;
};

struct Linha {
    const char* nome;
    std::function<void(VistaJanelaTeste&)> prepara;  // after the network is read, in the plan view
};

struct Coluna {
    const char* nome;
    std::function<void(VistaJanelaTeste&)> comando;
    bool mudaVista;  // false: the view on show stays (a failed command, one the view does not offer)
};

TEST_F(VistaJanelaTeste, CadaComandoDeCadaVistaDeixaAJanelaCoerente)
{
    const Linha linhas[] = {
        {"planta", [](VistaJanelaTeste&) {}},
        {"Bacias: características", [](VistaJanelaTeste& t) { t.MostraAba(0); }},
        {"Nós: características", [](VistaJanelaTeste& t) { t.MostraAba(3); }},
        {"planta com resultados", [](VistaJanelaTeste& t) { t.Calcula(); }},
        {"Resultados", [](VistaJanelaTeste& t) {
             t.Calcula();
             t.MostraAba(5);
         }},
        {"Desloca trecho em curso após a rodada", [](VistaJanelaTeste& t) {
             t.Calcula();
             t.IniciaDesloca();
         }},
    };
    const Coluna colunas[] = {
        {"Lê… arquivo danificado", [](VistaJanelaTeste& t) {
             t.dialogos.roteiro.Responde(ArquivoEscolhido{t.danificada, 1});
             t.Clica("mnarqle");
         }, false},
        {"arquivo recente danificado", [](VistaJanelaTeste& t) {
             IncluiArquivoRecente(t.danificada);
             ExecutaComando(Comando::mnarqlast1);
         }, false},
        {"Lê… a rede", [](VistaJanelaTeste& t) {
             t.dialogos.roteiro.Responde(ArquivoEscolhido{t.rede, 1});
             t.Clica("mnarqle");
         }, true},
        {"Novo", [](VistaJanelaTeste& t) { t.Clica("mnarqnovo"); }, true},
        {"Traçado", [](VistaJanelaTeste& t) { t.Clica("mntracado"); }, true},
        {"Planilhas", [](VistaJanelaTeste& t) { t.Clica("mnplan"); }, true},
        {"Lê DXF de ruas", [](VistaJanelaTeste& t) {
             t.dialogos.roteiro.Responde(ArquivoEscolhido{std::string(DROX_DADOS_TESTE) + "/dxf/r12.dxf", 1});
             t.Clica("mnarqDXFruas");
         }, true},
        {"Recalcular Cotas que muda uma cota", [](VistaJanelaTeste&) {
             Nos[1].CotaConfirmada = -1;
             RecalculaCotasDosNos(true, CriterioCurvas);
         }, true},
        {"Desloca trecho", [](VistaJanelaTeste& t) {
             if (ModoDeslocaTrecho == 0) {
                 if (VistaEmExibicao() != VistaJanela::Planta) return;
                 t.IniciaDesloca();
             }
             t.ConcluiDesloca();
         }, true},
    };
    for (const Linha& l : linhas) {
        for (const Coluna& c : colunas) {
            SCOPED_TRACE(std::string(l.nome) + " / " + c.nome);
            // Each cell from a window fresh from a read; a command still open is ended first.
            if (ModoDeslocaTrecho != 0) EncerraDeslocaTrechoAposFalha();
            Clica("mntracado");
            LeRede();
            ASSERT_FALSE(HasFatalFailure());
            l.prepara(*this);
            ASSERT_FALSE(HasFatalFailure());
            ConfereJanela();
            const VistaJanela antes = VistaEmExibicao();
            const std::string codigoAntes = ComandoPlanta;
            dialogos.roteiro.Limpa();
            c.comando(*this);
            ConfereJanela();
            if (!c.mudaVista) {
                EXPECT_EQ(VistaEmExibicao(), antes);
                EXPECT_EQ(ComandoPlanta, codigoAntes);
            }
            dialogos.roteiro.Limpa();
            if (HasFailure()) return;
        }
    }
}

// A read that fails while a sheet is shown leaves the sheet live: a CN typed
// afterwards reaches the network and stays there on the way back.
TEST_F(VistaJanelaTeste, PlanilhaContinuaVivaAposLeituraQueFalha)
{
    LeRede();
    MostraAba(0);
    dialogos.roteiro.Responde(ArquivoEscolhido{danificada, 1});
    Clica("mnarqle");
    ASSERT_EQ(ArquivoRede, rede);
    ASSERT_FALSE(dialogos.roteiro.Textos().empty());  // the read error, told
    int linha = 0;
    for (int k = 1; k <= LinhasTrechos.Tamanho(); ++k)
        if (LinhasTrechos[k] == 1) linha = k;
    ASSERT_NE(linha, 0);
    const int16_t cn = Bacias[1].CN == 76 ? int16_t{77} : int16_t{76};
    EXPECT_TRUE(ConfirmaTextoDaCelula(8, linha, std::to_string(cn)));
    EXPECT_EQ(Bacias[1].CN, cn);
    EXPECT_NE(RedeAlterada, 0);
    Clica("mntracado");
    MostraAba(0);
    EXPECT_EQ(PlanTrechoNo.Texto(8, linha), std::to_string(cn));
    EXPECT_EQ(Bacias[1].CN, cn);
}

} // namespace
