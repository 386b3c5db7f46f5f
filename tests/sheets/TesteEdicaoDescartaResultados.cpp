// Results belong to the data that made them: after a run, every kind of sheet
// edit that changes a value the run reads discards them (the plan's export
// off, the results tab off, the network changed); an edit that stores what
// was there leaves the run's results on offer.

#include "tests/sheets/RedePlanilhas.h"

#include "base/GlobaisRede.h"
#include "base/Menus.h"
#include "sheets/ColagemPlanilha.h"
#include "sheets/LinhasNos.h"
#include "sheets/ListasOpcoes.h"

#include <functional>
#include <string>

namespace {

struct CasoEdicao {
    const char* nome;
    int aba;
    std::function<void(int linhaR1, int linhaN2)> edita;
    bool mudou;
};

// The first row of node N2 on a node sheet.
int PrimeiraLinhaDoNo(int16_t no)
{
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l)
        if (NoDaLinha(l) == no) return l;
    return 0;
}

} // namespace

TEST_F(TestePlanilhas, EdicaoQueMudaValorDaRodadaDescartaResultados)
{
    const auto texto = [](int c, int l) { return PlanTrechoNo.Texto(c, l); };
    const CasoEdicao casos[] = {
        {"digitado", 0, [](int l, int) { ConfirmaTextoDaCelula(4, l, "2.5"); }, true},
        {"digitado, o número guardado", 0, [](int l, int) { ConfirmaTextoDaCelula(4, l, "4"); }, false},
        {"digitado, o texto da célula", 0, [&](int l, int) { ConfirmaTextoDaCelula(9, l, texto(9, l)); }, false},
        {"digitado no nó", 3, [](int, int n) { ConfirmaTextoDaCelula(4, n, "99.5"); }, true},
        {"digitado no nó, a cota guardada", 3, [](int, int n) { ConfirmaTextoDaCelula(4, n, "100.0"); }, false},
        {"nome de tabela que não existe", 2, [](int l, int) { ConfirmaTextoDaCelula(5, l, "XX"); }, false},
        {"colado", 1, [](int l, int) { ColaNaPlanilha({6, l, 6, l}, "2\r\n"); }, true},
        {"colado sobre si mesmo", 1, [](int l, int) { ColaNaPlanilha({6, l, 6, l}, TextoDoBloco({6, l, 6, l})); },
         false},
        {"caixa desmarcada", 1, [](int l, int) { ConfirmaCaixaDaCelula(10, l, false); }, true},
        {"caixa marcada de novo", 1, [](int l, int) { ConfirmaCaixaDaCelula(10, l, true); }, false},
        {"escolhido na lista", 4, [](int, int n) { GravaOpcaoDaLista("Res Off Line", 2, {2, n, 2, n}); }, true},
        {"escolhido na lista, o tipo que o nó tem", 4,
         [](int, int n) { GravaOpcaoDaLista("Res In Line", 2, {2, n, 2, n}); }, false},
        {"apagado", 2, [](int l, int) { ApagaBloco({5, l, 5, l}); }, true},
        {"apagado, já vazio", 2, [](int l, int) { ApagaBloco({6, l, 6, l}); }, false},
    };
    for (const CasoEdicao& c : casos) {
        SCOPED_TRACE(c.nome);
        CriaRedePlanilhas();
        const TipoBacia r1 = Bacias[1];
        const TipoNo n2 = Nos[2];
        Monta(c.aba);
        // As a finished run leaves them.
        ResultadosCarregados = -1;
        RedeAlterada = 0;
        HabilitaMenu(Menu::mnarqSalvaDXF, true);
        visao.abas[5] = true;
        c.edita(LinhaDoTrecho(1), PrimeiraLinhaDoNo(2));
        EXPECT_EQ(!(Bacias[1] == r1) || !(Nos[2] == n2), c.mudou);
        EXPECT_EQ(janela.menus.at("mnarqSalvaDXF"), !c.mudou);
        EXPECT_EQ(ResultadosCarregados, c.mudou ? 0 : -1);
        EXPECT_EQ(RedeAlterada, c.mudou ? -1 : 0);
        EXPECT_EQ(visao.abas[5], !c.mudou);
    }
    EXPECT_TRUE(Mensagens().empty());
}
