// The commit path of a typed or pasted cell on what once went wrong: rows
// past 32,767 on the node sheets, a node position the plan cannot hold, and
// a cell given back its own text.

#include "tests/sheets/RedePlanilhas.h"

#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "platform/Win1252.h"
#include "sheets/ColagemPlanilha.h"
#include "sheets/LinhasNos.h"

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// A chain of `trechos` reaches N1 -> N2 -> ... with every node at 10 m.
void CriaCadeia(int trechos)
{
    std::vector<std::pair<int16_t, int16_t>> pares;
    for (int k = 1; k <= trechos; ++k) pares.emplace_back(static_cast<int16_t>(k), static_cast<int16_t>(k + 1));
    CriaRede(trechos + 1, pares);
    for (int i = 1; i <= NumNos; ++i) Nos[i].CotaTerreno = 10;
}

} // namespace

// 16,400 reaches give the node sheets 32,800 rows: an edit on the last rows
// reaches its node like one on the first.
TEST_F(TestePlanilhas, NosPassadaALinha32767)
{
    CriaCadeia(16400);
    struct Caso {
        int aba;
        int coluna;
        const char* digitado;
        bool (*guardado)(const TipoNo&);  // the node holds what was typed
    };
    const Caso casos[] = {
        {3, 4, "123.5", [](const TipoNo& n) { return n.CotaTerreno == 123.5f; }},
        {4, 1, "NOVO", [](const TipoNo& n) { return SemBrancos(n.NomeNo.str()) == "NOVO"; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aba);
        Monta(c.aba);
        ASSERT_EQ(PlanTrechoNo.Linhas(), 32800);
        for (const int linha : {32768, 32800}) {
            const int16_t no = NoDaLinha(linha);
            ASSERT_NE(no, 0);
            RedeAlterada = 0;
            EXPECT_TRUE(ConfirmaTextoDaCelula(c.coluna, linha, c.digitado)) << linha;
            EXPECT_TRUE(c.guardado(Nos[no])) << linha;
            EXPECT_NE(RedeAlterada, 0);
        }
    }
}

// A north coordinate 15,000 km south of a work area in the south of Brazil
// does not fit the plan: typed or pasted, the node dialog's message, the
// old value back, the node and the changed flag as they were.
TEST_F(TestePlanilhas, CoordenadaForaDaPlantaEhRecusada)
{
    AreaTrabalho.OrigemN = 750000000;  // 7,500 km north, cm
    AreaTrabalho.OrigemE = 30000000;
    struct Caso {
        const char* nome;
        bool (*confirma)(int coluna, int linha, const std::string& texto);
        const char* mensagem;
    };
    // A paste tells its refusals in one box, the first one's text in it.
    const Caso casos[] = {
        {"digitada", [](int c, int l, const std::string& t) { return ConfirmaTextoDaCelula(c, l, t); },
         "Estouro de capacidade. Verifique erros de digitação e valores fora dos limites."},
        {"colada", [](int c, int l, const std::string& t) { return ColaNaPlanilha({c, l, c, l}, t + "\r\n"); },
         "Valores recusados: 1.\nO primeiro, na linha 1, coluna \"Coordenada N (m)\":\n\n"
         "Estouro de capacidade. Verifique erros de digitação e valores fora dos limites."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        Monta(3);
        const int linha = 1;
        const int16_t no = NoDaLinha(linha);
        const TipoNo antes = Nos[no];
        const std::string celula = Celula(2, linha);
        RedeAlterada = 0;
        c.confirma(2, linha, "-15000000");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(Celula(2, linha), celula);
        EXPECT_EQ(Nos[no].CoordN, antes.CoordN);
        EXPECT_EQ(Nos[no].YPlanta, antes.YPlanta);
        EXPECT_EQ(RedeAlterada, 0);
    }
    AreaTrabalho = {};
}

// A cell given back the text it shows (typed over itself, or pasted) stands
// for the value it shows rounded: the value stays bit for bit, and nothing is
// marked changed or discarded.
TEST_F(TestePlanilhas, CelulaComOProprioTextoGuardaOValorInteiro)
{
    struct Caso {
        const char* nome;
        int aba;
        int coluna;
        float& campo;   // the stored value the cell shows
        float valor;    // one its text rounds
        int16_t no;     // node of the row on a node sheet; 0: the row of reach R1
    };
    const Caso casos[] = {
        {"área", 0, 4, Bacias[1].AreaCalculo, 4000123.5f, 0},
        {"Tc", 0, 9, Bacias[1].Tc, 1.23456f, 0},
        {"velocidade", 1, 6, Bacias[1].Velocidade, 1.23456f, 0},
        {"X", 1, 11, Bacias[1].XMuskingum, 0.23456f, 0},
        {"cota do nó", 3, 4, Nos[2].CotaTerreno, 100.12345f, 2},
    };
    for (const Caso& c : casos) {
        for (const bool colada : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (colada ? " colada" : " digitada"));
            c.campo = c.valor;
            Monta(c.aba);
            int linha = LinhaDoTrecho(1);
            if (c.no != 0)
                for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l)
                    if (NoDaLinha(l) == c.no) linha = l;
            const std::string mostrado = Celula(c.coluna, linha);
            RedeAlterada = 0;
            ResultadosCarregados = -1;
            if (colada) ColaNaPlanilha({c.coluna, linha, c.coluna, linha}, mostrado + "\r\n");
            else EXPECT_TRUE(ConfirmaTextoDaCelula(c.coluna, linha, mostrado));
            EXPECT_EQ(std::bit_cast<uint32_t>(c.valor), std::bit_cast<uint32_t>(c.campo));
            EXPECT_EQ(Celula(c.coluna, linha), mostrado);
            EXPECT_EQ(RedeAlterada, 0);
            EXPECT_EQ(ResultadosCarregados, -1);
            EXPECT_TRUE(Mensagens().empty());
        }
    }
    ResultadosCarregados = 0;
}
