/*
 * Checks HabilitaMenu and the menu sets applied at program transitions against a JanelaGravadora,
 * which records each menu and toolbar change as text such as "menu mnzoom=1" or "botao 12=1". The
 * fixture gives each test a fresh recording window and puts the global FatorZoom back to 1
 * afterwards, since some tests raise it to reach the pan branch. Name lookup ignores letter case,
 * rewrites the caller's string in upper case, and records nothing for an unknown name. The final
 * test scans the program's source folders for literal names passed to HabilitaMenu and fails on
 * each one that ChaveMenuConhecida rejects.
 */
#include "base/GlobaisApp.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "base/TransicoesMenus.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Chamadas = std::vector<std::string>;

class Menus : public ::testing::Test {
protected:
    // FatorZoom is a global that tests set to 2.0 or 1.5; putting it back to 1.0 keeps the pan
    // switches of the following tests in their factor-1 state.
    void TearDown() override { FatorZoom = 1.0f; }
    JanelaGravadora janela;
};

TEST_F(Menus, NomeEmQualquerCaixaAcionaAMesmaChaveEMudaAVariavel)
{
    // nome is a mutable copy because HabilitaMenu rewrites its argument. Every spelling ends in
    // upper case and yields the same two calls: the menu item under its table spelling, and
    // toolbar button 6.
    for (std::string nome : {"mnarqSalvaDXF", "MNARQSALVADXF", "MnArQsAlVaDxF"}) {
        janela.Limpa();
        HabilitaMenu(nome, true);
        EXPECT_EQ(nome, "MNARQSALVADXF");
        EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnarqSalvaDXF=1", "botao 6=1"}));
    }
}

TEST_F(Menus, NomeDesconhecidoNaoFazNada)
{
    // A transposed letter and an empty name both miss the key table, and neither produces any
    // call.
    HabilitaMenu("mnarqSalvaDFX", true);
    HabilitaMenu("", false);
    EXPECT_TRUE(janela.chamadas.empty());
}

TEST_F(Menus, LinhasComMaisDeUmControleOuBotao)
{
    struct Caso { const char* nome; bool ligado; Chamadas esperadas; };
    // One key can drive several items. "MNARQ" switches three sub-items and buttons 1-3. "mntre"
    // sets buttons 21-24 to the flag but turns button 26 off either way, and only "mnTreProfile"
    // turns it on. The last two cases change a menu item that has no button.
    const std::vector<Caso> casos = {
        {"MNARQ", false, {"menu mnarq=0", "menu mnarqnovo=0", "menu mnarqle=0", "menu mnarqSalva=0",
                          "botao 1=0", "botao 2=0", "botao 3=0"}},
        {"mntre", true, {"menu mntre=1", "botao 21=1", "botao 22=1", "botao 23=1", "botao 24=1", "botao 26=0"}},
        {"mntre", false, {"menu mntre=0", "botao 21=0", "botao 22=0", "botao 23=0", "botao 24=0", "botao 26=0"}},
        {"mnTreProfile", true, {"menu mnTreProfile=1", "botao 26=1"}},
        {"MNZOOMAJ", true, {"menu mnzoomaj=1", "botao 12=1"}},
        {"mnzoomsem", false, {"menu mnzoomsem=0", "botao 12=0"}},
        {"mnarqImpimir", true, {"menu mnarqImpimir=1", "botao 9=1"}},
        {"mnarqnovoimage", true, {"menu mnarqnovoimage=1"}},
        {"mnCred", false, {"menu mnCred=0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela.Limpa();
        HabilitaMenu(c.nome, c.ligado);
        EXPECT_EQ(janela.chamadas, c.esperadas);
    }
}

TEST_F(Menus, ZoomLigaPanSoComAPlantaAmpliadaQualquerQueSejaOFlag)
{
    // Pan (button 15 and mnzoompan) follows the zoom factor, not the flag. At factor 2 it turns on
    // although the zoom items go off, and at factor 1 it turns off although they go on.
    FatorZoom = 2.0f;
    HabilitaMenu("mnzoom", false);
    EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnzoom=0", "botao 12=0", "botao 13=0", "botao 14=0",
                                         "botao 15=1", "menu mnzoompan=1"}));
    janela.Limpa();
    FatorZoom = 1.0f;
    HabilitaMenu("mnzoom", true);
    EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnzoom=1", "botao 12=1", "botao 13=1", "botao 14=1",
                                         "botao 15=0", "menu mnzoompan=0"}));
}

TEST_F(Menus, GuardaERestauraOs27Botoes)
{
    // Every third button starts on, which gives a known mix. Buttons are indexed from 1, matching
    // the button numbers recorded elsewhere.
    for (int i = 1; i <= NumBotoesBarra; ++i) janela.botoes[i] = i % 3 == 0;
    const auto antes = janela.botoes;
    GuardaEstadoBotoes();
    HabilitaMenu("mnarqSalvaXLS", true);  // button 7, off before
    HabilitaMenu("MNARQ", false);         // button 3, on before
    HabilitaMenu("mntre", true);
    // This first proves the calls really changed a button that started off (7 is not a multiple of
    // 3). The final equality therefore shows a genuine restore and not an unchanged array.
    ASSERT_TRUE(janela.botoes[7]);
    RestauraEstadoBotoes();
    EXPECT_EQ(janela.botoes, antes);
}

TEST_F(Menus, TodoNomeQueOProgramaPassaEUmaChave)
{
    // A name missing from the key table would be silently ignored by HabilitaMenu, as the
    // unknown-name test shows; this turns such a gap into a failure.
    for (const char* nome : NomesMenusUsados) EXPECT_TRUE(ChaveMenuConhecida(nome)) << nome;
    EXPECT_FALSE(ChaveMenuConhecida("mnnada"));
}

TEST_F(Menus, TransicoesSoPassamNomesConhecidos)
{
    // A capture-less lambda can reach a static local. The list is cleared first so that a repeated
    // run in the same process starts empty.
    static std::vector<std::string> desconhecidos;
    desconhecidos.clear();
    GanchoMenuDesconhecido = [](std::string_view nome) { desconhecidos.emplace_back(nome); };
    AplicaMenusNovaRede();
    AplicaMenusAntesDeAbrir();
    AplicaMenusResultadosLidos(true);
    AplicaMenusAposAbrir();
    AplicaMenusRedeSalvaComo();
    AplicaMenusFechaCalculo(true);
    // The hook is removed before the check, so a failing expectation cannot leave it installed for
    // later tests.
    GanchoMenuDesconhecido = nullptr;
    // gtest streams the message only on failure, so front() is read only when the list is not
    // empty.
    EXPECT_TRUE(desconhecidos.empty()) << desconhecidos.front();
}

TEST_F(Menus, ConjuntoDaRedeNova)
{
    AplicaMenusNovaRede();
    // ChamadasMenu keeps only the menu calls, without the "menu " prefix and without buttons, in
    // the order they were made.
    const Chamadas esperadas = {
        "mnarqdxf=1", "mnarqdxfpto=1", "mnarqDXFruas=1", "mnarqImpimir=0", "mnarqle=1",
        "mnarqSalva=0", "mnarqSalvaDXF=0", "mnarqSalvaXLS=0", "mnarqVisualizar=0", "mndimen=0",
        "mnopObs=0", "mnplan=0", "mntracado=0", "mnTreDivide=0", "mnTreErase=0", "mnTreMark=0",
        "mnTreOffset=0", "mnTreProfile=0", "mnzoom=1", "mnzoompan=0",  // row 27's own pan switch
        "mnzoomjan=1", "mnzoompan=0", "mnzoomredraw=1", "mnzoomsem=1",
        "mnoposnap=0", "mnopnearest=0", "mnopinterp=0", "mntreselectodos=0", "mnacrecalc=0"};
    EXPECT_EQ(janela.ChamadasMenu(), esperadas);
}

TEST_F(Menus, ConjuntosDeAberturaESalvamento)
{
    AplicaMenusAntesDeAbrir();
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mnopinterp=0", "mnoposnap=0", "mnopnearest=0"}));

    janela.Limpa();
    FatorZoom = 1.5f;
    AplicaMenusResultadosLidos(false);
    // Factor 1.5 is above 1, so this set switches pan on.
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mntracado=0", "mnzoomredraw=1", "mnarqImpimir=1",
                                               "mnarqVisualizar=0", "mnarqSalvaDXF=1", "mnzoompan=1", "mnopObs=0"}));

    janela.Limpa();
    // -1 marks the topography as loaded and 0 means no spot-height drawing. With these values
    // interpolation is enabled, while snap and nearest stay off.
    TemDXFTopografia = -1;
    TemDXFPontosCotados = 0;
    ResultadosCarregados = -1;
    AplicaMenusAposAbrir();
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mnopinterp=1", "mnoposnap=0", "mnopnearest=0",
                                               "mnarqSalvaDXF=1", "mntreselectodos=1"}));
    // These globals are read by the menu sets of other tests, so they are zeroed here.
    TemDXFTopografia = 0;
    ResultadosCarregados = 0;

    janela.Limpa();
    AplicaMenusRedeSalvaComo();
    EXPECT_EQ(janela.ChamadasMenu(), (Chamadas{"mnarqSalva=1"}));
}

TEST_F(Menus, ConjuntoDoFechamentoDaJanelaDeCalculo)
{
    const Chamadas base = {"mnarq=1", "mnarqnovo=1", "mnarqle=1", "mnarqSalva=1", "mnopgravares=1",
                           "mnopprefix=1", "mntracado=0", "mnplan=1", "mndimen=1"};
    // Closing the calculation window always applies the same nine items; passing true adds only
    // the DXF save item.
    AplicaMenusFechaCalculo(false);
    EXPECT_EQ(janela.ChamadasMenu(), base);
    janela.Limpa();
    AplicaMenusFechaCalculo(true);
    Chamadas concluido = base;
    concluido.push_back("mnarqSalvaDXF=1");
    EXPECT_EQ(janela.ChamadasMenu(), concluido);
}

// The string literals of a line that look like menu names: "mn..." or "MN...".
std::vector<std::string> LiteraisDeMenu(const std::string& linha)
{
    std::vector<std::string> nomes;
    // Each pass starts at an opening quote and finds its closing quote, and aspas is then moved
    // onto that closing quote so the loop step searches past it. Without that move, the closing
    // quote would be read as the opening of the next literal. An unclosed quote ends the scan.
    // Example: in HabilitaMenu("mnzoom", x ? "mn x" : "mnX") the results are "mnzoom" and "mnX".
    for (std::size_t aspas = linha.find('"'); aspas != std::string::npos; aspas = linha.find('"', aspas + 1)) {
        const std::size_t fim = linha.find('"', aspas + 1);
        if (fim == std::string::npos) break;
        const std::string texto = linha.substr(aspas + 1, fim - aspas - 1);
        // Only letters, digits and underscore are allowed, so messages or format strings that
        // happen to start with "mn" are not taken as names. An empty literal passes this check but
        // fails the prefix test.
        const bool nomeValido = texto.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
        // rfind(prefix, 0) compares only at position 0, which makes it a starts-with test.
        if (nomeValido && (texto.rfind("mn", 0) == 0 || texto.rfind("MN", 0) == 0)) nomes.push_back(texto);
        aspas = fim;
    }
    return nomes;
}

// Names written as literals at a call of HabilitaMenu (in the call or in the
// list it walks, up to two lines above) anywhere in the program's sources.
TEST(MenusNoCodigo, TodoNomeLiteralPassadoAHabilitaMenuEUmaChave)
{
    // The parent of the examples folder is taken as the source root. Folders that do not exist
    // under it are skipped.
    const std::filesystem::path raiz = std::filesystem::path(DROX_EXEMPLOS).parent_path();
    std::vector<std::string> desconhecidos;
    int nomesVistos = 0;
    for (const char* pasta : {"app", "model", "simulation", "mainwindow", "editor", "sheets", "dialogs", "dxf"}) {
        if (!std::filesystem::exists(raiz / pasta)) continue;
        for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz / pasta)) {
            const auto ext = entrada.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            if (entrada.path().filename() == "Menus.cpp") continue;  // the key table itself
            std::ifstream arquivo(entrada.path());
            std::vector<std::string> linhas;
            for (std::string l; std::getline(arquivo, l);) linhas.push_back(l);
            for (std::size_t i = 0; i < linhas.size(); ++i) {
                if (linhas[i].find("HabilitaMenu(") == std::string::npos) continue;
                // The window is the call line plus up to two lines above it, clamped at the start
                // of the file. A literal therefore counts once for each HabilitaMenu line whose
                // window covers it.
                for (std::size_t k = i >= 2 ? i - 2 : 0; k <= i; ++k) {
                    for (const std::string& nome : LiteraisDeMenu(linhas[k])) {
                        ++nomesVistos;
                        if (!ChaveMenuConhecida(nome))
                            desconhecidos.push_back(entrada.path().string() + ":" + std::to_string(k + 1) + " " + nome);
                    }
                }
            }
        }
    }
    // This guards against a scan that finds nothing, for example under a wrong root path, which
    // would otherwise pass without checking anything.
    EXPECT_GT(nomesVistos, 0);
    // Each reported name carries its file and 1-based line number (k + 1).
    for (const std::string& d : desconhecidos) ADD_FAILURE() << "not a key of HabilitaMenu: " << d;
}

} // namespace
