/*
 * Tests the program's work-state switches (entering tracing, starting a calculation, dimensioning,
 * redrawing the plan, changing mode) against a recording window whose call log, menu map and timer
 * map show what each switch did and in what order. The fixture puts the shared globals in a known
 * starting state and registers one recording layer per plan position, so a redraw's log names the
 * layers drawn in turn. TearDown unregisters the layers and restores the globals the tests change,
 * since every test in the process shares them.
 */
#include "app/EstadosTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/Redesenho.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/VistaJanela.h"
#include "editor/GlobaisEditor.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using Chamadas = std::vector<std::string>;

// A plan layer that writes its name into the window's log when drawn.
class CamadaGravadora final : public CamadaPlanta {
public:
    // Holds a reference, so the window must outlive the layer; the fixture declares janela before
    // camadas, so it is built first and destroyed last.
    CamadaGravadora(JanelaGravadora& janela, const char* nome) : janela_(janela), nome_(nome) {}
    void Desenha() override { janela_.chamadas.emplace_back(nome_); }
private:
    JanelaGravadora& janela_;
    // Points at the string literals in the fixture's initializer, which live for the whole
    // program.
    const char* nome_;
};

// Global state as the program starts; the plan layers record into the window's log.
class Estados : public ::testing::Test {
protected:
    void SetUp() override
    {
        NumNos = 0;
        NumBacias = 0;
        ResultadosCarregados = 0;
        EmCalculo = 0;
        RedesenhoSuspenso = 0;
        ModoTrabalho = ModoRios;
        ComandoPlanta = "BC";
        FatorZoom = 1.0f;
        // Array index i becomes layer position i, so the draw order RedesenhoNaOrdemDasCamadas
        // expects is the order of the names in camadas.
        for (std::size_t i = 0; i < camadas.size(); ++i)
            RegistraCamadaPlanta(static_cast<PosicaoCamada>(i), &camadas[i]);
    }
    void TearDown() override
    {
        // Unregistering with nullptr keeps later code from reaching layers that are destroyed
        // along with the fixture.
        for (std::size_t i = 0; i < camadas.size(); ++i) RegistraCamadaPlanta(static_cast<PosicaoCamada>(i), nullptr);
        ElasticoAtivo = 0;
        BaciaDaArea = 0;
        NumNos = 0;
        NumBacias = 0;
        ComandoPlanta = "  ";
        TemDXFTopografia = TemDXFRuas = TemDXFPontosCotados = 0;
        ExibeDXFTopografia = ExibeDXFRuas = ExibeDXFPontosCotados = -1;
        OpcoesTracado = {};
        NivelRedesenho = 1;
    }
    JanelaGravadora janela;
    // The array has no default-constructible element, so these seven initializers must match
    // NumCamadasPlanta exactly or the fixture does not compile.
    std::array<CamadaGravadora, NumCamadasPlanta> camadas = {
        CamadaGravadora{janela, "DesenhaGrade"}, CamadaGravadora{janela, "DesenhaDXFTopografia"},
        CamadaGravadora{janela, "DesenhaDXFRuas"}, CamadaGravadora{janela, "DesenhaDXFPontosCotados"},
        CamadaGravadora{janela, "RedesenhaAreas"}, CamadaGravadora{janela, "DesenhaRede"},
        CamadaGravadora{janela, "DesenhaPontosDeReferencia"}};
};

TEST_F(Estados, EntraTracadoPorNumeroDeNos)
{
    struct Caso { int16_t nos; int16_t bacias; bool planilhas; bool imprime; };
    // Zero nodes leave the sheet menus off, one node turns them on, and two nodes with one basin
    // also enable printing.
    const Caso casos[] = {{0, 0, false, false}, {1, 0, true, false}, {2, 1, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nos);
        NumNos = c.nos;
        NumBacias = c.bacias;
        EmCalculo = -1;
        // Starting these two menus off makes the planilhas expectation a real switch, not a
        // leftover value.
        for (const char* m : {"mnplan", "mndimen"}) janela.menus[m] = false;
        janela.Limpa();
        EntraTracado();
        for (const char* m : {"mnoptr", "mnzoom", "mnzoomsem", "mnzoomjan", "mnzoomredraw"})
            EXPECT_TRUE(janela.menus[m]) << m;
        for (const char* m : {"mntracado", "mnarqSalvaDXF", "mnarqSalvaXLS", "mnarqVisualizar", "mnopLocprox"})
            EXPECT_FALSE(janela.menus[m]) << m;
        EXPECT_EQ(janela.menus["mnarqImpimir"], c.imprime);
        EXPECT_EQ(janela.menus["mnplan"], c.planilhas);
        EXPECT_EQ(janela.menus["mndimen"], c.planilhas);
        EXPECT_EQ(EmCalculo, 0);
        EXPECT_EQ(ComandoPlanta, "  ");
        EXPECT_EQ(VistaEmExibicao(), VistaJanela::Planta);
        // The sheets go out of sight before the plan comes in front.
        const auto pos = [&](const std::string& c) {
            // Yields the log size when the entry is missing, so the next check fails if
            // MostraPlanta was never logged and this one fails if the sheets were never hidden.
            return std::find(janela.chamadas.begin(), janela.chamadas.end(), c) - janela.chamadas.begin();
        };
        EXPECT_LT(pos("MostraPainelPlanilhas 0"), pos("MostraPlanta"));
        EXPECT_LT(pos("MostraPlanta"), static_cast<std::ptrdiff_t>(janela.chamadas.size()));
    }
}

TEST_F(Estados, CalculoComUmNoNaoMudaNada)
{
    // With one node the calculation never starts: no window call, and EmCalculo and ComandoPlanta
    // keep their values.
    NumNos = 1;
    IniciaCalculo();
    EXPECT_TRUE(janela.chamadas.empty());
    EXPECT_EQ(EmCalculo, 0);
    EXPECT_EQ(ComandoPlanta, "BC");
}

TEST_F(Estados, CalculoComDoisNosAbreAJanelaDeCalculo)
{
    NumNos = 2;
    ResultadosCarregados = -1;
    IniciaCalculo();
    for (const char* m : {"mntracado", "mnplan", "mndimen", "mnarqVisualizar", "mnarqSalvaDXF", "mnopObs",
                          "mnTreProfile"})
        EXPECT_FALSE(janela.menus[m]) << m;
    for (const char* m : {"mnoptr", "mnarqImpimir", "mnzoomredraw", "mnzoom", "mnzoomjan"})
        EXPECT_TRUE(janela.menus[m]) << m;
    // Besides the menu rule's switches (entries, buttons, the panels that run entries).
    const Chamadas outras = [&] {
        Chamadas s;
        for (const std::string& c : janela.chamadas)
            if (c.rfind("menu ", 0) != 0 && c.rfind("botao ", 0) != 0 && c.rfind("HabilitaPainelStatus ", 0) != 0)
                s.push_back(c);
        return s;
    }();
    EXPECT_EQ(outras, (Chamadas{"SaiDoTracado", "EscondeListaOpcoes", "MostraPainelPlanilhas 0",
                                "MostraGradePlanilha 0", "DefineTextoStatus 4 ''", "MostraJanelaCalculo"}));
    EXPECT_EQ(EmCalculo, -1);
    EXPECT_EQ(ComandoPlanta, "  ");
    EXPECT_EQ(VistaEmExibicao(), VistaJanela::Calculo);
    EXPECT_EQ(ResultadosCarregados, -1);  // left to the caller
    // Returns to the plan view so later tests do not start in the calculation view.
    MostraVista(VistaJanela::Planta);
}

TEST_F(Estados, DimensionamentoSoComCurvasQuandoAmbasAsCotasEstaoLigadas)
{
    // Contour lines and spot heights both on: the run sees the spot heights
    // off, and finds them on again afterwards; any other pair is left alone.
    struct Caso { int16_t curvas, pontos, duranteOCalculo; };
    // Only both on (-1, -1) shows spot heights off (0) during the run; in every other pair the run
    // sees UsaPontosCotados unchanged, e.g. (0, -1) sees -1.
    const Caso casos[] = {{-1, -1, 0}, {-1, 1, 0}, {0, -1, -1}, {-1, 0, 0}, {0, 0, 0}};
    NumNos = 2;
    for (const Caso& c : casos) {
        UsaCurvasDeNivel = c.curvas;
        UsaPontosCotados = c.pontos;
        // 99 is never a flag value, so the check fails if MostraJanelaCalculo never ran the
        // callback.
        int16_t visto = 99;
        janela.aoMostrarCalculo = [&] { visto = UsaPontosCotados; };
        ComandoDimensionamento();
        EXPECT_EQ(visto, c.duranteOCalculo) << c.curvas << "," << c.pontos;
        EXPECT_EQ(UsaPontosCotados, c.pontos) << c.curvas << "," << c.pontos;
        EXPECT_EQ(UsaCurvasDeNivel, c.curvas);
    }
    UsaCurvasDeNivel = UsaPontosCotados = 0;
    janela.aoMostrarCalculo = nullptr;
}

TEST_F(Estados, RedesenhoNaOrdemDasCamadas)
{
    // marcas defaults to 0, so only the last case has reference points being picked.
    struct Caso { const char* nome; int16_t nivel; int16_t exibeRuas; bool comDXF; Chamadas desenhos; int16_t marcas = 0; };
    const std::vector<Caso> casos = {
        {"nivel 2, tudo", 2, -1, true, {"LimpaPlanta", "DesenhaGrade", "DesenhaDXFTopografia", "DesenhaDXFRuas",
                                        "DesenhaDXFPontosCotados", "RedesenhaAreas", "DesenhaRede"}},
        {"nivel 1, tudo", 1, -1, true, {"DesenhaGrade", "DesenhaDXFTopografia", "DesenhaDXFRuas",
                                        "DesenhaDXFPontosCotados", "RedesenhaAreas", "DesenhaRede"}},
        {"nivel 4", 4, -1, true, {"RedesenhaAreas", "DesenhaRede"}},
        {"ruas desligadas", 3, 0, true, {"DesenhaGrade", "DesenhaDXFTopografia", "DesenhaDXFPontosCotados",
                                         "RedesenhaAreas", "DesenhaRede"}},
        {"sem DXF carregado", 1, -1, false, {"DesenhaGrade", "RedesenhaAreas", "DesenhaRede"}},
        // While reference points are picked, their marks come last, at every level.
        {"marcas P1 P2", 4, -1, false, {"RedesenhaAreas", "DesenhaRede", "DesenhaPontosDeReferencia"}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NivelRedesenho = c.nivel;
        TemDXFTopografia = TemDXFRuas = TemDXFPontosCotados = c.comDXF ? -1 : 0;
        ExibeDXFRuas = c.exibeRuas;
        TimerP1P2 = c.marcas;
        janela.timers.clear();
        janela.Limpa();
        RedesenhaPlanta();
        // Every pass stops DrawTimer and saves the cursor first, then restarts Timerd and restores
        // the cursor; the cases vary only what is drawn between: level 2 adds LimpaPlanta, level 4
        // draws only areas and network, and streets off drops DesenhaDXFRuas.
        Chamadas esperadas = {"ParaTimer DrawTimer", "GuardaCursor"};
        esperadas.insert(esperadas.end(), c.desenhos.begin(), c.desenhos.end());
        esperadas.insert(esperadas.end(), {"IniciaTimer Timerd", "RestauraCursor"});
        EXPECT_EQ(janela.chamadas, esperadas);
    }
    TimerP1P2 = 0;
}

TEST_F(Estados, RedesenhoSemCamadasVisiveisENemTimerdComTimergAtivo)
{
    OpcoesTracado.CamadaBacias = 0;
    OpcoesTracado.CamadaHidrografia = 0;
    NivelRedesenho = 4;
    // With Timerg running the pass does not start Timerd, and with both area layers off level 4
    // draws nothing at all.
    janela.timers[TimerJanela::Timerg] = true;
    RedesenhaPlanta();
    EXPECT_EQ(janela.chamadas, (Chamadas{"ParaTimer DrawTimer", "GuardaCursor", "RestauraCursor"}));
}

TEST_F(Estados, RedesenhoSuspensoEsperaOTimerSemPerderOPedido)
{
    RedesenhoSuspenso = -1;
    SolicitaRedesenho(2);
    SolicitaRedesenho(2);
    SolicitaRedesenho(1);
    // While suspended, three requests start the draw timer once and keep the strongest level, 2.
    EXPECT_EQ(janela.chamadas, (Chamadas{"IniciaTimer DrawTimer"}));  // one pass asked for
    EXPECT_EQ(NivelRedesenho, 2) << "o pedido mais fraco não apaga o mais forte";
    // Ticks while suspended neither draw nor stop the timer, so the request survives until the
    // suspension ends.
    for (int tique = 0; tique < 3; ++tique) RedesenhaPlanta();
    EXPECT_EQ(janela.chamadas.size(), 1u);
    EXPECT_TRUE(janela.TimerAtivo(TimerJanela::DrawTimer));

    RedesenhoSuspenso = 0;
    RedesenhaPlanta();
    EXPECT_FALSE(janela.TimerAtivo(TimerJanela::DrawTimer));
    // Entry 0 is the earlier IniciaTimer, so the pass's own log starts at index 1.
    EXPECT_EQ(janela.chamadas.at(1), "ParaTimer DrawTimer");
    EXPECT_EQ(janela.chamadas.back(), "RestauraCursor");
}

// Two requests before one pass: the pass draws what both asked for.
TEST_F(Estados, PedidoPendenteNuncaBaixaONivel)
{
    struct Caso {
        int16_t primeiro, segundo, esperado;
    };
    // After timers.clear() nothing is pending, so the first request sets the level outright and
    // the second meets it: 2 beats any level, two different levels among 1, 3 and 4 give 1, equal
    // levels stay, and 0 changes nothing, e.g. 0 then 3 gives 3.
    const Caso casos[] = {
        {2, 1, 2}, {1, 2, 2}, {2, 4, 2}, {3, 2, 2}, {4, 1, 1}, {1, 3, 1},
        {3, 4, 1}, {4, 3, 1}, {4, 4, 4}, {0, 3, 3}, {3, 0, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.primeiro) + " e " + std::to_string(c.segundo));
        janela.timers.clear();
        NivelRedesenho = 1;
        SolicitaRedesenho(c.primeiro);
        SolicitaRedesenho(c.segundo);
        EXPECT_EQ(NivelRedesenho, c.esperado);
        // Putting the level back (opening the View menu, a new plan) lowers nothing either.
        VoltaNivelRedesenhoNormal();
        // Restoring the normal level keeps a pending 2 and otherwise sets 1.
        EXPECT_EQ(NivelRedesenho, c.esperado == 2 ? 2 : 1);
    }
}

TEST_F(Estados, NivelDoisPostoSemTimerEsperaOPasse)
{
    // A DXF load sets the level alone, then asks for its own pass.
    janela.timers.clear();
    // Level 2 set directly, with no timer running, still holds against a request for 1.
    NivelRedesenho = 2;
    SolicitaRedesenho(1);
    EXPECT_EQ(NivelRedesenho, 2);
    RedesenhaPlanta();
    EXPECT_NE(std::find(janela.chamadas.begin(), janela.chamadas.end(), "LimpaPlanta"), janela.chamadas.end());
    // After the pass a light request is taken as it is.
    EXPECT_EQ(NivelRedesenho, 1);
    SolicitaRedesenho(4);
    EXPECT_EQ(NivelRedesenho, 4);
    // A hidden plan drew nothing: the clear still waits.
    janela.timers.clear();
    // With the plan hidden the pass draws nothing and level 2 stays, so the later request for 4
    // cannot lower it.
    janela.plantaVisivel = false;
    NivelRedesenho = 2;
    RedesenhaPlanta();
    SolicitaRedesenho(4);
    EXPECT_EQ(NivelRedesenho, 2);
    janela.plantaVisivel = true;
}

TEST_F(Estados, TrocaModo)
{
    // Two marked reaches: every click of the mode toolbar clears the marks first.
    const auto marca = [] {
        // Bacias is indexed from 1, so resizing to 2 gives entries 1 and 2; each is marked with -1
        // and counted in NumTrechosMarcados.
        NumBacias = 2;
        Bacias.Redimensiona(2);
        Bacias[1].Marcado = -1;
        Bacias[2].Marcado = -1;
        NumTrechosMarcados = 2;
    };
    const auto marcasLimpas = [] { return NumTrechosMarcados == 0 && Bacias[1].Marcado == 0 && Bacias[2].Marcado == 0; };
    marca();
    BaciaDaArea = 2;
    TrocaModo("ID_BACIAS", true);
    EXPECT_EQ(ModoTrabalho, ModoBacias);
    EXPECT_TRUE(marcasLimpas());
    EXPECT_EQ(BaciaDaArea, 0);

    marca();
    BaciaDaArea = 2;
    // An unpressed button only clears the marks: the mode and BaciaDaArea stay, whereas pressing
    // ID_BACIAS also zeroed BaciaDaArea.
    TrocaModo("ID_RIOS", false);  // ends up not pressed: only the marks
    EXPECT_EQ(ModoTrabalho, ModoBacias);
    EXPECT_TRUE(marcasLimpas());
    EXPECT_EQ(BaciaDaArea, 2);

    TrocaModo("ID_RIOS", true);
    EXPECT_EQ(ModoTrabalho, ModoRios);

    janela.Limpa();
    TrocaModo("ID_DG", false);
    // ID_DG opens the general-settings dialog and logs nothing else, even when the button ends up
    // unpressed.
    EXPECT_EQ(janela.chamadas, (Chamadas{"MostraDialogoDefinicoesGerais"}));
}

TEST_F(Estados, RioEmAndamentoSoSemPlanilhaEComElastico)
{
    ElasticoAtivo = -1;
    ComandoPlanta = "BC";
    // A river is in progress only with the rubber band on and ComandoPlanta equal to "  "; "BC"
    // rules it out.
    EXPECT_FALSE(RioEmAndamento());
    ComandoPlanta = "  ";
    EXPECT_TRUE(RioEmAndamento());
    ElasticoAtivo = 0;
    EXPECT_FALSE(RioEmAndamento());
}

TEST_F(Estados, AbasDasPlanilhas)
{
    DefineAbasPlanilhas();
    // The tab titles reach the window as one '|'-joined log entry in this fixed order.
    EXPECT_EQ(janela.chamadas, (Chamadas{"DefineAbasPlanilhas|Bacias: características|Bacias: rio principal|"
                                         "Bacias: precipitação|Nós: características|Nós: reservatórios|Resultados"}));
}

// Before the main window exists and after it is gone, the state's calls reach
// the silent stand-in: never a window that is not installed.
TEST(EstadosSemJanela, JanelaRetiradaNaoRecebeMaisNada)
{
    // This window is never installed, so its log shows whether any call still reaches it.
    JanelaGravadora retirada;
    InstalaJanelaPrincipal(nullptr);
    NumNos = 3;
    NumBacias = 1;
    IniciaCalculo();
    // Without a window the global state still changes: the run is entered here and left again by
    // EntraTracado.
    EXPECT_EQ(EmCalculo, -1);  // the run state is entered all the same
    EntraTracado();
    EXPECT_EQ(EmCalculo, 0);
    SolicitaRedesenho(2);
    RedesenhaPlanta();
    DefineAbasPlanilhas();
    TrocaModo("ID_DG", true);
    EXPECT_TRUE(retirada.chamadas.empty());
    // The stand-in's answers: nothing enabled, the plan visible, no timer running.
    EXPECT_FALSE(Janela().BotaoHabilitado(1));
    EXPECT_FALSE(Janela().MenuHabilitado("mnarqnovo"));
    EXPECT_TRUE(Janela().PlantaVisivel());
    for (const TimerJanela t : {TimerJanela::DrawTimer, TimerJanela::Timerd, TimerJanela::Timerg})
        EXPECT_FALSE(Janela().TimerAtivo(t));
    // This test has no fixture, so it restores the globals it changed itself.
    NumNos = 0;
    NumBacias = 0;
    NivelRedesenho = 1;
}

} // namespace
