// Erasing reaches and the rebuild that follows, on the network tables.

#include "base/GlobaisApp.h"
#include "editor/ApagaTrechos.h"
#include "model/ApagaTrechosDasTabelas.h"
#include "base/GlobaisRede.h"
#include "model/TabelasRede.h"
#include "base/TextosRede.h"
#include "tests/support/DialogosRoteiro.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A network of `nos` nodes N1..Nn and the reaches given as (start, end).
void MontaRede(int nos, const std::vector<std::pair<int, int>>& trechos)
{
    // Resets the network, then sizes each table 20 entries past its count. Entries are used from
    // index 1.
    ZeraRede();
    Nos.Redimensiona(nos + 20);
    NumNos = static_cast<int16_t>(nos);
    for (int i = 1; i <= nos; ++i) {
        Nos[i].IdNo = TextoCampo("N" + std::to_string(i), LarguraId);
        Nos[i].CoordE = i * 1000;
    }
    Bacias.Redimensiona(static_cast<int>(trechos.size()) + 20);
    NumBacias = static_cast<int16_t>(trechos.size());
    for (std::size_t k = 0; k < trechos.size(); ++k) {
        TipoBacia& b = Bacias[static_cast<int>(k) + 1];
        b.IdBacia = TextoCampo("R" + std::to_string(k + 1), LarguraId);
        b.NoInicial = static_cast<int16_t>(trechos[k].first);
        b.NoFinal = static_cast<int16_t>(trechos[k].second);
        // Copies the node ids into the reach so that the ids and indices agree. The tests below
        // break that agreement on purpose.
        b.IdNoInicial = Nos[b.NoInicial].IdNo.str();
        b.IdNoFinal = Nos[b.NoFinal].IdNo.str();
    }
}

// Declared here because IdsDosNos uses it before its definition below.
std::string SemBrancosFinais(const std::string& t);

// Joins every node id, without its padding, each followed by a space, for example "N1 N2 N4 ".
std::string IdsDosNos()
{
    std::string ids;
    for (int i = 1; i <= NumNos; ++i) ids += SemBrancosFinais(Nos[i].IdNo.str()) + " ";
    return ids;
}

// Cuts the trailing spaces. A string of only spaces gives npos from find_last_not_of, and npos + 1
// wraps to 0, so the result is empty.
std::string SemBrancosFinais(const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); }

// On the chain N1-N2-N3-N4, erasing R2 moves R3 into slot 2 and resets slot 3 to its default. No
// node is dropped, since each one still has a reach, and the network splits into two rivers.
TEST(ApagaTrechos, TrechoDoMeioDeUmRioDeixaDoisRios)
{
    MontaRede(4, {{1, 2}, {2, 3}, {3, 4}});
    Bacias[2].Marcado = -1;
    NumTrechosMarcados = 1;
    // With true the marked reaches are erased. The false calls below only rebuild, and leave a
    // marked reach in place.
    EXPECT_TRUE(ApagaTrechosDasTabelas(true));
    EXPECT_EQ(NumNos, 4);
    ASSERT_EQ(NumBacias, 2);
    EXPECT_EQ(Bacias[2].IdBacia, TextoCampo("R3", LarguraId));
    EXPECT_EQ(Bacias[2].NoInicial, 3);
    EXPECT_EQ(Bacias[2].NoFinal, 4);
    EXPECT_EQ(Bacias[3], TipoBacia{});
    EXPECT_EQ(NumRios, 2);
    EXPECT_EQ(NumTrechosMarcados, 0);
}

// The first call, with false, only builds the single river. Erasing its only reach then leaves no
// reach on either node, so both nodes and the river go too.
TEST(ApagaTrechos, UnicoTrechoLevaOsNosEOsRios)
{
    MontaRede(2, {{1, 2}});
    EXPECT_TRUE(ApagaTrechosDasTabelas(false));
    EXPECT_EQ(NumRios, 1);
    Bacias[1].Marcado = -1;
    EXPECT_TRUE(ApagaTrechosDasTabelas(true));
    EXPECT_EQ(NumBacias, 0);
    EXPECT_EQ(NumNos, 0);
    EXPECT_EQ(NumRios, 0);
    EXPECT_EQ(Nos[1], TipoNo{});
}

// A polygon tied to the erased reach through PoligonoBacia is switched off (RioAtivo 0) but stays
// in the polygon table.
TEST(ApagaTrechos, ContornoDoTrechoApagadoDeixaDeSerPreenchido)
{
    MontaRede(3, {{1, 2}, {2, 3}});
    PoligonosArea.Redimensiona(1);
    NumPoligonosArea = 1;
    PoligonosArea[1].RioAtivo = -1;
    Bacias[2].PoligonoBacia = 1;
    Bacias[2].Marcado = -1;
    EXPECT_TRUE(ApagaTrechosDasTabelas(true));
    EXPECT_EQ(PoligonosArea[1].RioAtivo, 0);
    EXPECT_EQ(NumPoligonosArea, 1);
}

TEST(ApagaTrechos, LimpezaMantemTrechosEDescartaNosSoltos)
{
    // N3 has no reach; a mark left on R2 must not erase it.
    MontaRede(4, {{1, 2}, {2, 4}});
    Bacias[2].Marcado = -1;
    NumTrechosMarcados = 1;
    EXPECT_TRUE(ApagaTrechosDasTabelas(false));
    // Dropping N3 moves N4 into index 3, which is why R2 now ends at node 3.
    EXPECT_EQ(IdsDosNos(), "N1 N2 N4 ");
    ASSERT_EQ(NumBacias, 2);
    EXPECT_EQ(Bacias[2].NoFinal, 3);
    EXPECT_EQ(Bacias[2].Marcado, 0);
    EXPECT_EQ(NumTrechosMarcados, 0);
    EXPECT_EQ(Nos[3].NumTrechosNo, 1);
    EXPECT_EQ(Nos[3].ClasseNo, 3);
}

// N9 matches no node, so the call fails. The copies taken before the call show that every node and
// reach is left as it was.
TEST(ApagaTrechos, IdsQueNaoConferemDeixamAsTabelas)
{
    MontaRede(4, {{1, 2}, {2, 4}});
    Bacias[2].IdNoFinal = TextoCampo("N9", LarguraId);
    const TabelaUm<TipoNo> nos = Nos;
    const TabelaUm<TipoBacia> bacias = Bacias;
    EXPECT_FALSE(ApagaTrechosDasTabelas(false));
    EXPECT_EQ(NumNos, 4);
    EXPECT_EQ(NumBacias, 2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Nos[i], nos[i]);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(Bacias[i], bacias[i]);
}

// Node index 7 lies past the 3-node table. The command then shows the consistency message and sets
// RedeAlterada to -1, with both reaches still in place. The second half runs the command on a
// consistent network and expects no message at all.
TEST(ApagaTrechos, ComandoAvisaDaInconsistenciaEMarcaARedeAlterada)
{
    DialogosRoteiroInstalado dialogos;
    MontaRede(3, {{1, 2}, {2, 3}});
    Bacias[1].NoFinal = 7;  // out of the table
    RedeAlterada = 0;
    ApagaTrechos();
    EXPECT_EQ(dialogos.roteiro.Textos(), std::vector<std::string>{"ApagaTrechos:  Erro de consistência na Rede."});
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(NumBacias, 2);

    dialogos.roteiro.Limpa();
    MontaRede(3, {{1, 2}, {2, 3}});
    ApagaTrechos();
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

// R1's end is found again by its id, which moves its index from 2 to 3. R2's N9 has no node, so
// the call returns false.
TEST(ApagaTrechos, ResolveParaNoPrimeiroIdSemNo)
{
    MontaRede(4, {{1, 2}, {2, 3}, {3, 4}});
    Bacias[1].IdNoFinal = TextoCampo("N3", LarguraId);  // found again by its id
    Bacias[2].IdNoFinal = TextoCampo("N9", LarguraId);
    Bacias[3].NoInicial = 1;
    EXPECT_FALSE(ResolveNosDosTrechos());
    EXPECT_EQ(Bacias[1].NoFinal, 3);
    EXPECT_EQ(Bacias[3].NoInicial, 1);  // after the missing id: untouched
}

} // namespace
