/*
 * Tests the menu layer in three parts. HabilitaMenu switches one entry by its name in any letter
 * case, and also the toolbar button of an entry that has one. MenusDoEstado is a pure rule that
 * maps a TipoEstadoJanela to the entries, mode bar, scroll bars, elevation panels and logo that
 * are on. AtualizaMenus reads the window's state through EstadoDaJanela and applies that rule. A
 * JanelaGravadora records every call as text such as "menu name=1" or "botao n=0" and keeps the
 * last value per menu, button and panel. Tests compare either the calls in order or that final
 * state.
 */
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/Menus.h"
#include "base/NomesMenus.h"
#include "base/RegraMenus.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Chamadas = std::vector<std::string>;

// HabilitaMenu by a name written in the test (the program passes typed ids).
void PorNome(std::string nome, bool ligado) { HabilitaMenu(nome, ligado); }

// Each TEST_F gets a fresh recorder, whose chamadas, menus, botoes and paineisHabilitados the
// tests read.
class Menus : public ::testing::Test {
protected:
    JanelaGravadora janela;
};

TEST_F(Menus, NomeEmQualquerCaixaAcionaAMesmaChaveEMudaAVariavel)
{
    // nome is a modifiable copy because HabilitaMenu upper-cases its argument in place, as the
    // check below shows. The recorder still sees the entry's own mixed-case name.
    for (std::string nome : {"mnarqSalvaDXF", "MNARQSALVADXF", "MnArQsAlVaDxF"}) {
        // Clears the calls left by the previous spelling, so each spelling is checked alone.
        janela.Limpa();
        HabilitaMenu(nome, true);
        EXPECT_EQ(nome, "MNARQSALVADXF");
        EXPECT_EQ(janela.chamadas, (Chamadas{"menu mnarqSalvaDXF=1", "botao 6=1"}));
    }
}

TEST_F(Menus, NomeDesconhecidoNaoFazNada)
{
    // A name with two letters swapped and an empty name match no key and produce no call at all.
    PorNome("mnarqSalvaDFX", true);
    PorNome("", false);
    EXPECT_TRUE(janela.chamadas.empty());
}

// A button goes with the entry it mirrors: a parent menu switches no
// entry's button, so that none is on while its entry is off.
TEST_F(Menus, CadaBotaoSegueSoASuaEntrada)
{
    struct Caso { const char* nome; bool ligado; Chamadas esperadas; };
    const std::vector<Caso> casos = {
        {"MNARQ", false, {"menu mnarq=0", "menu mnarqnovo=0", "menu mnarqle=0", "menu mnarqSalva=0",
                          "botao 1=0", "botao 2=0", "botao 3=0"}},
        {"mnzoom", true, {"menu mnzoom=1"}},
        {"mntre", true, {"menu mntre=1"}},
        {"mnTreProfile", true, {"menu mnTreProfile=1", "botao 26=1"}},
        {"MNZOOMAJ", true, {"menu mnzoomaj=1", "botao 12=1"}},
        {"mnzoomjan", false, {"menu mnzoomjan=0", "botao 13=0"}},
        {"mnarqImpimir", true, {"menu mnarqImpimir=1", "botao 9=1"}},
        {"mnarqnovoimage", true, {"menu mnarqnovoimage=1"}},
    };
    // Each case starts from an empty record, so the expected list is the whole, ordered output of
    // that one call. For example, switching off MNARQ yields four menu calls and then three button
    // calls.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        janela.Limpa();
        PorNome(c.nome, c.ligado);
        EXPECT_EQ(janela.chamadas, c.esperadas);
    }
}

TEST_F(Menus, TodoMenuDaRegraEUmaChave)
{
    // Every name the rule uses must be a key HabilitaMenu accepts; a made-up name must not be.
    for (const char* nome : NomesMenusUsados) EXPECT_TRUE(ChaveMenuConhecida(nome)) << nome;
    EXPECT_FALSE(ChaveMenuConhecida("mnnada"));
}

// The rule: a state in, the entries out.
struct CasoRegra {
    const char* nome;
    std::function<void(TipoEstadoJanela&)> estado;
    std::vector<std::pair<Menu, bool>> entradas;
    // barraModos works as a three-way flag: 1 expects the mode bar on, 0 expects it off, and -1
    // skips the check.
    int barraModos = -1;  // -1: not checked
};

// A network of a few nodes and reaches on the plan, nothing under way.
TipoEstadoJanela RedeNaPlanta()
{
    // Four nodes, three basins and a saveable file; every other field keeps its default.
    TipoEstadoJanela e;
    e.NumNos = 4;
    e.NumBacias = 3;
    e.Salvavel = true;
    return e;
}

TEST(RegraMenus, CadaEstadoDaAsSuasEntradas)
{
    using V = VistaJanela;
    using M = Menu;
    const std::vector<CasoRegra> casos = {
        {"rede nova vazia", [](TipoEstadoJanela& e) { e = TipoEstadoJanela{}; },
         {{M::mnarqImpimir, false}, {M::mnplan, false}, {M::mndimen, false}, {M::mntracado, false},
          {M::mnarqSalva, false}, {M::mnarqSalvaDXF, false}, {M::mnzoom, true}, {M::mnzoomjan, true},
          {M::mnzoompan, false}, {M::mnarqle, true}, {M::mnarqdxf, true}, {M::mnarqVisualizar, false}},
         1},
        {"planta com resultados", [](TipoEstadoJanela& e) { e.Resultados = true; },
         {{M::mnarqImpimir, true}, {M::mnplan, true}, {M::mndimen, true}, {M::mnarqSalvaDXF, true},
          {M::mntracado, false}, {M::mnarqSalvaXLS, false}, {M::mnoptr, true}}},
        {"planta só com imagem", [](TipoEstadoJanela& e) {
             // Resetting drops RedeNaPlanta's nodes and basins, so the image alone is what makes
             // printing available.
             e = TipoEstadoJanela{};
             e.Imagem = true;
         }, {{M::mnarqImpimir, true}}},
        {"planta só com desenho", [](TipoEstadoJanela& e) {
             e = TipoEstadoJanela{};
             e.Ruas = true;
         }, {{M::mnarqImpimir, true}, {M::mnacrecalc, false}, {M::mnopinterp, false}}},
        {"topografia e pontos cotados", [](TipoEstadoJanela& e) {
             e.Topografia = true;
             e.PontosCotados = true;
         }, {{M::mnopinterp, true}, {M::mnoposnap, true}, {M::mnopnearest, true}, {M::mnacrecalc, true}}},
        {"planilha com resultados", [](TipoEstadoJanela& e) {
             // PlantaMaiorQueJanela is set so that the zoom and pan entries turning off here come
             // from the spreadsheet view, not from a plan that fits.
             e.Vista = V::Planilha;
             e.Resultados = true;
             e.PlantaMaiorQueJanela = true;
         },
         {{M::mntracado, true}, {M::mnarqSalvaXLS, true}, {M::mnarqVisualizar, true}, {M::mnarqImpimir, true},
          {M::mndimen, true}, {M::mnplan, false}, {M::mnoptr, false}, {M::mnzoom, false}, {M::mnzoomsem, false},
          {M::mnzoomjan, false}, {M::mnzoompan, false}, {M::mnzoomredraw, false}, {M::mnarqSalvaDXF, false}}},
        {"rodada", [](TipoEstadoJanela& e) { e.Vista = V::Calculo; },
         {{M::mntracado, false}, {M::mnplan, false}, {M::mndimen, false}, {M::mnarqVisualizar, false},
          {M::mnarqSalvaXLS, false}, {M::mnoptr, true}, {M::mnarqImpimir, true}, {M::mnzoom, true},
          {M::mnzoomjan, true}, {M::mnzoomredraw, true}}},
        // Pan has something to move only over a plan larger than its viewport,
        // whatever the zoom (a small picture fitted is zoomed in and still fits).
        {"planta maior que a janela", [](TipoEstadoJanela& e) { e.PlantaMaiorQueJanela = true; },
         {{M::mnzoompan, true}}},
        {"planta que cabe na janela", [](TipoEstadoJanela& e) { e.PlantaMaiorQueJanela = false; },
         {{M::mnzoompan, false}}},
        {"janela de zoom em curso", [](TipoEstadoJanela& e) {
             // The plan is larger than the window, so pan would be on without the zoom window; the
             // case shows the zoom window turning it off.
             e.PlantaMaiorQueJanela = true;
             e.JanelaZoom = true;
         },
         {{M::mnzoom, false}, {M::mnzoomsem, false}, {M::mnzoomjan, false}, {M::mnzoompan, false},
          {M::mnzoomredraw, false}, {M::mnarqImpimir, true}},
         0},
        {"pan em curso", [](TipoEstadoJanela& e) {
             e.PlantaMaiorQueJanela = true;
             e.Pan = true;
         }, {{M::mnzoom, false}, {M::mnzoomjan, false}, {M::mnzoompan, false}, {M::mnzoomaj, false}}, 0},
        {"rio em traçado", [](TipoEstadoJanela& e) { e.EdicaoBloqueada = true; },
         {{M::mnarq, false}, {M::mnarqle, false}, {M::mnarqSalva, false}, {M::mnop, false}, {M::mnzoom, false},
          {M::mnzoomjan, false}, {M::mnHelp, false}, {M::mntracado, false}, {M::mnplan, false},
          {M::mndimen, false}, {M::mnarqImpimir, false}, {M::mntre, true}},
         0},
        {"contorno em traçado ou nó arrastado", [](TipoEstadoJanela& e) {
             // One marked reach would switch the reach entries on, as in "um trecho marcado", so
             // their being off here comes from the lock.
             e.EdicaoBloqueada = true;
             e.TrechosBloqueados = true;
             e.Marcados = 1;
         },
         {{M::mnarq, false}, {M::mnzoom, false}, {M::mnacionar, false}, {M::mntre, false}, {M::mnTreErase, false},
          {M::mnTreDivide, false}, {M::mnTreOffset, false}},
         0},
        {"desloca trecho em curso", [](TipoEstadoJanela& e) {
             // Results and a marked reach would turn plan, dimensioning and the reach entries on,
             // so each one off is caused by the move under way.
             e.DeslocaTrecho = true;
             e.Marcados = 1;
             e.Resultados = true;
         },
         {{M::mnarq, false}, {M::mnop, false}, {M::mnzoom, false}, {M::mnacionar, false}, {M::mntre, false},
          {M::mnHelp, false}, {M::mnplan, false}, {M::mndimen, false}, {M::mnTreErase, false},
          {M::mnTreOffset, false}, {M::mnarqSalvaDXF, false}},
         0},
        {"imagem de rede nova à espera dos pontos", [](TipoEstadoJanela& e) {
             // Starting from an empty state makes this a new network built on the image. The next
             // case keeps the network and only waits on a background image, and there the zoom
             // window stays available.
             e = TipoEstadoJanela{};
             e.MarcandoPontos = true;
             e.Imagem = true;
         }, {{M::mnzoomjan, false}, {M::mnzoomsem, true}, {M::mnarqImpimir, true}, {M::mnarqdxfpto, true}}, 0},
        {"imagem de fundo à espera dos pontos", [](TipoEstadoJanela& e) {
             e.MarcandoPontos = true;
             e.SoImagem = true;
         }, {{M::mnzoomjan, true}}, 0},
        // The offset would wait for the clicks the picking takes.
        {"trecho marcado com a imagem de fundo à espera dos pontos", [](TipoEstadoJanela& e) {
             e.MarcandoPontos = true;
             e.SoImagem = true;
             e.Marcados = 1;
         }, {{M::mnTreOffset, false}, {M::mnTreDivide, true}, {M::mnTreErase, true}, {M::mnTreMark, true}}, 0},
        {"um trecho marcado", [](TipoEstadoJanela& e) { e.Marcados = 1; },
         {{M::mnTreErase, true}, {M::mnTreMark, true}, {M::mnTreOffset, true}, {M::mnTreDivide, true},
          {M::mnTreProfile, false}}},
        {"dois trechos marcados", [](TipoEstadoJanela& e) { e.Marcados = 2; },
         {{M::mnTreErase, true}, {M::mnTreMark, true}, {M::mnTreOffset, false}, {M::mnTreDivide, false}}},
        {"marcas fora da planta", [](TipoEstadoJanela& e) {
             // Marks act only on the plan, so in the spreadsheet view the entries for marked
             // reaches are off even with one mark.
             e.Marcados = 1;
             e.Vista = V::Planilha;
         }, {{M::mnTreErase, false}, {M::mnTreMark, false}, {M::mnTreOffset, false}}},
        {"rede sem arquivo a salvar", [](TipoEstadoJanela& e) { e.Salvavel = false; }, {{M::mnarqSalva, false}}},
        {"grava arquivo desmarcado", [](TipoEstadoJanela& e) { e.GravaArquivo = false; },
         {{M::mnopprefix, false}, {M::mnopgravares, true}}},
        {"localizar próxima", [](TipoEstadoJanela& e) {
             e.LocalizarProxima = true;
             e.Vista = V::Planilha;
         }, {{M::mnopLocprox, true}}},
        {"localizar próxima fora da planilha", [](TipoEstadoJanela& e) { e.LocalizarProxima = true; },
         {{M::mnopLocprox, false}}},
    };
    for (const CasoRegra& c : casos) {
        SCOPED_TRACE(c.nome);
        TipoEstadoJanela estado = RedeNaPlanta();
        c.estado(estado);
        const TipoMenusLigados menus = MenusDoEstado(estado);
        // Indexes the rule's answer by the Menu value, and NomeDoMenu names the entry in a
        // failure.
        for (const auto& [menu, ligado] : c.entradas) EXPECT_EQ(menus[menu], ligado) << NomeDoMenu(menu);
        if (c.barraModos >= 0) EXPECT_EQ(menus.BarraModos, c.barraModos == 1);
    }
}

// The scroll bars, the elevation panels and the logo, beside the entries:
// the bars are held only while pan's clicks place the plan; a panel, and the
// logo, are on exactly when the entry they run is, its menu included.
TEST(RegraMenus, BarrasEPaineisDoEstado)
{
    struct Caso {
        const char* nome;
        std::function<void(TipoEstadoJanela&)> estado;
        bool barras;
        // Order of the three panels as PaineisCota holds them: C+C, PRX, INT.
        std::array<bool, 3> paineis;  // C+C, PRX, INT
        bool logo;
    };
    // Turns on both kinds of drawing, so every panel would be on unless something else turns it
    // off.
    const auto desenhos = [](TipoEstadoJanela& e) {
        e.PontosCotados = true;
        e.Topografia = true;
    };
    const std::vector<Caso> casos = {
        {"sem desenhos", [](TipoEstadoJanela&) {}, true, {false, false, false}, true},
        {"pontos cotados e curvas", desenhos, true, {true, true, true}, true},
        {"só curvas", [](TipoEstadoJanela& e) { e.Topografia = true; }, true, {false, false, true}, true},
        {"só pontos cotados", [](TipoEstadoJanela& e) { e.PontosCotados = true; }, true, {true, true, false}, true},
        {"rio em traçado", [&](TipoEstadoJanela& e) {
             // The drawings are present, so panels going off here are due to the lock and not to
             // missing drawings.
             desenhos(e);
             e.EdicaoBloqueada = true;
         }, true, {false, false, false}, false},
        {"contorno ou nó arrastado", [&](TipoEstadoJanela& e) {
             desenhos(e);
             e.EdicaoBloqueada = e.TrechosBloqueados = true;
         }, true, {false, false, false}, false},
        {"desloca trecho", [&](TipoEstadoJanela& e) {
             desenhos(e);
             e.DeslocaTrecho = true;
             e.Marcados = 1;
         }, true, {false, false, false}, false},
        {"pan", [&](TipoEstadoJanela& e) {
             desenhos(e);
             // Pan holds the scroll bars, but the panels and logo stay on.
             e.PlantaMaiorQueJanela = e.Pan = true;
         }, false, {true, true, true}, true},
        {"janela de zoom", [&](TipoEstadoJanela& e) {
             desenhos(e);
             e.PlantaMaiorQueJanela = e.JanelaZoom = true;
         }, true, {true, true, true}, true},
        {"imagem à espera dos pontos", [&](TipoEstadoJanela& e) {
             desenhos(e);
             e.MarcandoPontos = e.SoImagem = true;
         }, true, {true, true, true}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TipoEstadoJanela estado = RedeNaPlanta();
        c.estado(estado);
        const TipoMenusLigados menus = MenusDoEstado(estado);
        EXPECT_EQ(menus.BarrasRolagem, c.barras);
        EXPECT_EQ(menus.PaineisCota, c.paineis);
        EXPECT_EQ(menus.Logo, c.logo);
    }
}

// The window takes the rule's answer for every entry with its button, the
// mode toolbar, the scroll bars, the elevation panels and the logo; an entry is
// switched again even when a command left it wrong.
TEST_F(Menus, AtualizaMenusAplicaARegraATodasAsEntradas)
{
    // VistaPlanta is global; saving it and restoring it at the end keeps these sizes from reaching
    // other tests.
    const TipoVistaPlanta vista = VistaPlanta;
    // The background equals the largest viewport in both directions, so the plan fits and the rule
    // turns pan off.
    VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraMaxJanela = 9000;
    VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaMaxJanela = 5000;
    // Switches pan on directly, so AtualizaMenus must actively switch it back off rather than
    // leave it alone.
    PorNome("mnzoompan", true);  // left on by some earlier path
    AtualizaMenus();
    // The expected values come from the same rule applied to the window's current state, so this
    // checks that the rule is applied, not the rule itself.
    const TipoMenusLigados esperados = MenusDoEstado(EstadoDaJanela());
    // esperados.Ligado is indexed in the same order as NomesMenusUsados, so entry i of one matches
    // name i of the other.
    for (std::size_t i = 0; i < NumMenus; ++i) {
        const char* nome = NomesMenusUsados[i];
        ASSERT_TRUE(janela.menus.count(nome)) << nome;
        EXPECT_EQ(janela.menus[nome], esperados.Ligado[i]) << nome;
    }
    EXPECT_FALSE(janela.menus["mnzoompan"]);
    EXPECT_FALSE(janela.botoes[15]);
    EXPECT_EQ(janela.menus["ToolbarPylse"], esperados.BarraModos);
    EXPECT_EQ(janela.menus["hscrolljan"], esperados.BarrasRolagem);
    EXPECT_EQ(janela.menus["vscrolljan"], esperados.BarrasRolagem);
    EXPECT_EQ(janela.menus["Picture1"], esperados.Logo);
    // The recorder numbers panels from 1 to 3, while PaineisCota counts from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(janela.paineisHabilitados.count(i)) << i;
        EXPECT_EQ(janela.paineisHabilitados[i], esperados.PaineisCota[static_cast<std::size_t>(i - 1)]) << i;
    }
    // One twip beyond the viewport is clipped, two are scrolled: pan follows the bars.
    VistaPlanta.LarguraImagemFundo = 9001;
    EXPECT_FALSE(EstadoDaJanela().PlantaMaiorQueJanela);
    VistaPlanta.LarguraImagemFundo = 9002;
    EXPECT_TRUE(EstadoDaJanela().PlantaMaiorQueJanela);
    // Restores the saved view even though the sizes above were changed twice.
    VistaPlanta = vista;
}

} // namespace
