// The "&Trechos" commands met in the middle of a river: they end the river
// first, as Esc does, so the drawing never goes on into a river the rebuild
// renumbered; and what a right click near a reach's line does.

#include "FixtureEditor.h"

#include "app/ComandosDocumento.h"
#include "editor/ComandosEditor.h"
#include "editor/DeslocaTrecho.h"
#include "editor/DivideTrecho.h"
#include "model/GravaArquivoRede.h"
#include "model/TabelasRede.h"
#include "tests/support/PastaTemporaria.h"

#include <functional>
#include <string>

namespace {

class ComandosNoTracado : public EditorTeste {
protected:
    // Every river's chain: each node next to the one before it through a reach.
    static void ConfereRios(const std::string& caso)
    {
        for (int r = 1; r <= NumRios; ++r) {
            const auto cadeia = Cadeia(r);
            ASSERT_EQ(static_cast<std::size_t>(RiosDaRede[r].NumNosRio), cadeia.size()) << caso << " rio " << r;
            for (std::size_t j = 0; j + 1 < cadeia.size(); ++j)
                EXPECT_TRUE(ExisteTrechoEntreNos(cadeia[j], cadeia[j + 1]))
                    << caso << ": rio " << r << " junta N" << cadeia[j] << " e N" << cadeia[j + 1] << " sem trecho";
        }
    }
};

TEST_F(ComandosNoTracado, ComandoDeTrechosTerminaORioAntesDeRefazerOsRios)
{
    const struct {
        const char* nome;
        std::function<void(DialogosRoteiro&)> comando;
        int trechosDepois;  // reaches once the command and the next river are done
    } casos[] = {
        {"apaga marcados",
         [](DialogosRoteiro& d) {
             d.Responde(Resposta::Sim);
             ComandoApagaMarcados();
         },
         // Rivers A and B lose R2 (A: R1, R2; B: R3, R4), the new river adds 2.
         3 + 2},
        {"divide", [](DialogosRoteiro&) { DivideTrechoMarcado(); }, 4 + 1 + 2},
        {"desloca",
         [](DialogosRoteiro& d) {
             d.Responde(Resposta::Ok);
             IniciaDeslocaTrecho();
             d.Responde(Resposta::Ok);
             TrataMouseDownPlanta(Esquerdo, SemTecla, 2500, 900);
             d.Responde(std::string("10"));
             TrataMouseDownPlanta(Esquerdo, SemTecla, 2500, 800);
         },
         4 + 2},
    };
    for (const auto& c : casos) {
        SetUp();
        PastaTemporaria pasta;
        DiretorioDados = pasta.ComBarra();
        // River A: N1-N2-N3 with R2 labelled at (2500, 1000); river B being drawn.
        DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}});
        DesenhaRio({{1000, 3000}, {2000, 3000}, {3000, 3000}}, false);
        ASSERT_EQ(ElasticoAtivo, -1);
        // A Ctrl-click marks R2 while B is drawn.
        Clique(Esquerdo, Ctrl, 2500, 1000);
        ASSERT_EQ(NumTrechosMarcados, 1) << c.nome;
        c.comando(dialogos.roteiro);
        EXPECT_EQ(ElasticoAtivo, 0) << c.nome << ": o rio terminou";
        EXPECT_FALSE(EdicaoBloqueada) << c.nome;
        // Clicks that would have gone on with B add nothing now...
        Clique(Esquerdo, SemTecla, 4000, 3500);
        Clique(Esquerdo, SemTecla, 5000, 3500);
        // ...and the next ones draw a river of their own.
        DesenhaRio({{1000, 4500}, {2000, 4500}, {3000, 4500}});
        EXPECT_EQ(NumBacias, c.trechosDepois) << c.nome;
        ConfereRios(c.nome);

        const std::string arquivo = pasta.Arquivo("rede.PRJ");
        int16_t status = 0;
        GravaArquivoRede(arquivo, status);
        ASSERT_EQ(status, 6) << c.nome;
        ASSERT_TRUE(LeDocumento(arquivo)) << c.nome;
        ConfereRios(std::string(c.nome) + ", relida");
    }
}

// A command that ends the river being drawn leaves no rubber line on the
// plan: the overlay has none to paint and the plan is asked to repaint, so
// the last one drawn goes at once, not at the next move of the pointer.
TEST_F(ComandosNoTracado, ComandoQueTerminaORioApagaALinhaElastica)
{
    const struct {
        const char* nome;
        std::function<void(DialogosRoteiro&)> comando;
    } casos[] = {
        {"apaga marcados",
         [](DialogosRoteiro& d) {
             d.Responde(Resposta::Sim);
             ComandoApagaMarcados();
         }},
        {"divide", [](DialogosRoteiro&) { DivideTrechoMarcado(); }},
        {"desloca",
         [](DialogosRoteiro& d) {
             d.Responde(Resposta::Ok);
             IniciaDeslocaTrecho();
         }},
        {"Esc", [](DialogosRoteiro&) { TrataEscPlanta(); }},
    };
    const auto linhas = [] {
        int n = 0;
        for (const ItemSobreposicao& i : ItensSobreposicao()) n += i.forma == FormaSobreposicao::Linha;
        return n;
    };
    for (const auto& c : casos) {
        SetUp();
        DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}});
        DesenhaRio({{1000, 3000}, {2000, 3000}}, false);
        Clique(Esquerdo, Ctrl, 2500, 1000);
        ASSERT_EQ(NumTrechosMarcados, 1) << c.nome;
        Move(4000, 3500);
        ASSERT_EQ(linhas(), 1) << c.nome;
        const int antes = janela.atualizacoes;
        c.comando(dialogos.roteiro);
        EXPECT_EQ(ElasticoAtivo, 0) << c.nome;
        EXPECT_EQ(linhas(), 0) << c.nome;
        EXPECT_GT(janela.atualizacoes, antes) << c.nome << ": a planta não foi repintada";
    }
}

// The reach hit test takes a reach's label only: a right click a few pixels
// off its line, away from the label, is a click on empty plan and starts a
// river; on the label it opens the basin dialog.
TEST_F(ComandosNoTracado, DireitoPertoDaLinhaComecaRioNoRotuloAbreABacia)
{
    DesenhaRio({{1000, 1000}, {3000, 1000}});
    const RespostaMouse noRotulo = Clique(Direito, SemTecla, 2000, 1000);
    EXPECT_EQ(noRotulo.seguimento, Seguimento::DialogoBacia);
    EXPECT_EQ(ElasticoAtivo, 0);
    Clique(Direito, SemTecla, 1500, 1045);  // 3 pixels below the line
    EXPECT_EQ(ElasticoAtivo, -1);
    EXPECT_EQ(NumRios, 2);
    EXPECT_EQ(NumNos, 3);
}

} // namespace
