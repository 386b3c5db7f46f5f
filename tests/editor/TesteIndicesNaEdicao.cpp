// The name indexes follow every edit: after creating, renaming, copying,
// dividing and erasing, and after whole tables put back, an index kept
// through the edits answers every key as one built afresh.

#include "FixtureEditor.h"

#include "editor/ApagaTrechos.h"
#include "editor/DivideTrecho.h"
#include "editor/MarcasTrechos.h"
#include "model/IndiceNomes.h"

#include <set>

namespace {

const TextoIndexado& IdDoNo(const TipoNo& n) { return n.IdNo; }
const TextoIndexado& NomeDoNo(const TipoNo& n) { return n.NomeNo; }
const TextoIndexado& IdDoTrecho(const TipoBacia& b) { return b.IdBacia; }

class IndicesNaEdicao : public EditorTeste {
protected:
    // Every id and name the tables hold, and a few they do not.
    static std::set<std::string> Chaves()
    {
        std::set<std::string> chaves{"", "NADA", "N999", "R999"};
        for (int i = 1; i <= Nos.Tamanho(); ++i) {
            chaves.insert(ChaveNome(Nos[i].IdNo.str()));
            chaves.insert(ChaveNome(Nos[i].NomeNo.str()));
        }
        for (int i = 1; i <= Bacias.Tamanho(); ++i) chaves.insert(ChaveNome(Bacias[i].IdBacia.str()));
        return chaves;
    }

    // The kept indexes (over the whole count and over all but the last
    // element, as the unique-id search asks) and the program's lookups
    // against indexes built now.
    void Confere(const std::string& passo)
    {
        for (const int16_t menos : {0, 1}) {
            const int nos = NumNos - menos, bacias = NumBacias - menos;
            IndiceNomes<TipoNo> idsNovo(IdDoNo), nomesNovo(NomeDoNo);
            IndiceNomes<TipoBacia> trechosNovo(IdDoTrecho);
            for (const std::string& c : Chaves()) {
                EXPECT_EQ(ids.Procura(Nos, nos, c), idsNovo.Procura(Nos, nos, c)) << passo << ": id " << c;
                EXPECT_EQ(nomes.Procura(Nos, nos, c), nomesNovo.Procura(Nos, nos, c)) << passo << ": nome " << c;
                EXPECT_EQ(trechos.Procura(Bacias, bacias, c), trechosNovo.Procura(Bacias, bacias, c))
                    << passo << ": trecho " << c;
                if (menos == 0) {
                    EXPECT_EQ(ProcuraElementoPorNome(c, ElementoNo), nomesNovo.Procura(Nos, nos, c)) << passo << c;
                    EXPECT_EQ(ProcuraElementoPorNome(c, ElementoTrecho), trechosNovo.Procura(Bacias, bacias, c))
                        << passo << c;
                }
            }
        }
    }

    IndiceNomes<TipoNo> ids{IdDoNo};
    IndiceNomes<TipoNo> nomes{NomeDoNo};
    IndiceNomes<TipoBacia> trechos{IdDoTrecho};
};

TEST_F(IndicesNaEdicao, SeguemCriacoesRenomeacoesDivisoesERemocoes)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}, {4000, 1000}});
    DesenhaRio({{2000, 3000}, {2500, 2000}, {3000, 1000}});
    Confere("rios desenhados");
    DesenhaRio({{5000, 3000}, {5000, 2000}, {4000, 1000}});
    Confere("mais um rio");

    Nos[2].NomeNo = TextoCampo("Ponte", LarguraNomeNo);
    Nos[5].NomeNo = TextoCampo("ponte ", LarguraNomeNo);
    Confere("nomes repetidos");
    Nos[2].NomeNo = TextoCampo("Outro", LarguraNomeNo);
    Bacias[3].IdBacia = TextoCampo("R1", LarguraId);
    Confere("renomeados");
    Nos[3] = Nos[5];
    Nos[5] = TipoNo{};
    Confere("registros copiados");

    MarcaTrecho(2);
    DivideTrechoMarcado();
    Confere("trecho dividido");
    MarcaTrecho(1);
    MarcaTrecho(4);
    ApagaTrechosMarcados();
    Confere("trechos apagados");

    const TabelaUm<TipoNo> nos = Nos;
    const TabelaUm<TipoBacia> bacias = Bacias;
    const int16_t numNos = NumNos, numBacias = NumBacias;
    DesenhaRio({{6000, 4000}, {6000, 3000}, {6500, 2000}});
    Confere("antes de repor");
    Nos = nos;
    Bacias = bacias;
    NumNos = numNos;
    NumBacias = numBacias;
    Confere("tabelas repostas");

    // More changes than the register holds.
    for (int k = 0; k < 5000; ++k) Nos[1 + k % NumNos].NomeNo = TextoCampo("M" + std::to_string(k % 97), LarguraNomeNo);
    Confere("muitas mudanças");

    ZeraRede();
    Confere("rede zerada");
    DesenhaRio({{1000, 1000}, {2000, 1000}});
    Nos.Limpa();
    Nos.Redimensiona(NumNos);
    Confere("tabela recriada sem atribuições");
}

} // namespace
