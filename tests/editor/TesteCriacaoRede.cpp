// Drawing rivers: nodes, reaches, joins, merges, continuation, and the
// clicks the editor refuses (loops, forks, full nodes, full tables).

#include "FixtureEditor.h"

#include "editor/CriacaoRede.h"
#include "model/ConteudoDaRede.h"
#include "model/TestesPlanta.h"

namespace {

// Fixture for drawing rivers by clicks. RioA builds the shared river A, and Copia takes a snapshot
// of the tables so that a refused click can be checked against it.
class CriacaoRede : public EditorTeste {
protected:
    // River A: N1 (1000, 1000) -> N2 (2000, 1000) -> N3 (3000, 1000), ended.
    void RioA() { DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}}); }
    // Its default member initialisers read the global node, reach and river tables and their
    // counts when a Copia is constructed. Construct it after any hand edits, so those edits count
    // as the state before the click.
    struct Copia {
        TabelaUm<TipoNo> nos = Nos;
        TabelaUm<TipoBacia> bacias = Bacias;
        TabelaUm<TipoRio> rios = RiosDaRede;
        // The counts are taken together with the tables, so ConfereIgual can compare exactly the
        // first n, b and r entries.
        int16_t n = NumNos, b = NumBacias, r = NumRios;
        void ConfereIgual() const
        {
            // An ASSERT inside this helper ends only the helper. On a count mismatch the element
            // loops below are skipped, and the test goes on.
            ASSERT_EQ(NumNos, n);
            ASSERT_EQ(NumBacias, b);
            ASSERT_EQ(NumRios, r);
            // The tables are indexed from 1, as every loop in these tests is.
            for (int i = 1; i <= n; ++i) EXPECT_EQ(Nos[i], nos[i]) << "nó " << i;
            for (int i = 1; i <= b; ++i) EXPECT_EQ(Bacias[i], bacias[i]) << "trecho " << i;
            for (int i = 1; i <= r; ++i) EXPECT_EQ(RiosDaRede[i], rios[i]) << "rio " << i;
        }
    };
};

// World coordinates must not depend on zoom. The click is scaled by the zoom, yet it lands on the
// same point: 1250 twips times 8 gives CoordE 10000 cm, and (400 − 2500·8/100) m gives CoordN
// 20000 cm.
TEST_F(CriacaoRede, PrimeiroESegundoCliquesDaoNosETrechoDoFixture)
{
    for (const float zoom : {1.0f, 2.0f}) {
        // SetUp runs again on each pass because both zooms share one test, so the second pass
        // starts from empty tables.
        SetUp();
        FatorZoom = zoom;
        // A right click with no key and no drawing under way starts a river. The first node is
        // class 1 with code TL, and no reach exists yet.
        Clique(Direito, SemTecla, 1250 * zoom, 2500 * zoom);
        ASSERT_EQ(NumNos, 1);
        EXPECT_EQ(NumRios, 1);
        EXPECT_EQ(Id(RiosDaRede[1].NomeRio), "1");
        EXPECT_EQ(Id(Nos[1].IdNo), "N1");
        EXPECT_EQ(Nos[1].CoordE, 10000);
        EXPECT_EQ(Nos[1].CoordN, 20000);
        EXPECT_EQ(Nos[1].ClasseNo, 1);
        EXPECT_EQ(Nos[1].NumTrechosNo, 1);
        EXPECT_EQ(Id(Nos[1].CodigoNo), "TL");
        EXPECT_EQ(NumBacias, 0);
        // -1 means the rubber band follows the mouse after the first node.
        EXPECT_EQ(ElasticoAtivo, -1);

        // The left click at x 5000 becomes 40000 cm. The reach spans 40000 − 10000 cm = 300 m, and
        // its label sits at (1250 + 5000) / 2 = 3125, in zoom-1 plan units, even at zoom 2.
        Clique(Esquerdo, SemTecla, 5000 * zoom, 2500 * zoom);
        ASSERT_EQ(NumNos, 2);
        EXPECT_EQ(Nos[2].CoordE, 40000);
        EXPECT_EQ(Id(Nos[2].CodigoNo), "NN");
        EXPECT_EQ(Nos[2].ClasseNo, 2);
        ASSERT_EQ(NumBacias, 1);
        const TipoBacia& r1 = Bacias[1];
        EXPECT_EQ(Id(r1.IdBacia), "R1");
        EXPECT_EQ(r1.NoInicial, 1);
        EXPECT_EQ(r1.NoFinal, 2);
        EXPECT_FLOAT_EQ(r1.ComprimentoPlanta, 300.0f);
        EXPECT_FLOAT_EQ(r1.ComprimentoCalculo, 300.0f);
        EXPECT_FLOAT_EQ(r1.XRotulo, 3125);
        EXPECT_FLOAT_EQ(r1.YRotulo, 2500);
        EXPECT_EQ(r1.MeioE, 25000);
        EXPECT_EQ(r1.MeioN, 20000);
        EXPECT_FLOAT_EQ(r1.PorcentagemChuva, 100);
        EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{1, 2}));
        EXPECT_EQ(RedeAlterada, -1);
    }
}

// Drawing a reach clears both result flags, so results loaded for the old network are no longer
// shown as current.
TEST_F(CriacaoRede, CriarInvalidaResultadosCarregados)
{
    ResultadosCarregados = -1;
    ExistemObservacoes = -1;
    // Passing false leaves the river open, without the closing right click.
    DesenhaRio({{1000, 1000}, {2000, 1000}}, false);
    EXPECT_EQ(ResultadosCarregados, 0);
    EXPECT_EQ(ExistemObservacoes, 0);
    EXPECT_EQ(RedeAlterada, -1);
}

// In RioA the right click ends the river. The last node becomes class 3 and the middle node class
// 2.
TEST_F(CriacaoRede, FimPeloBotaoDireitoFazDoUltimoNoOFimDoRio)
{
    RioA();
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_EQ(Nos[3].ClasseNo, 3);
    EXPECT_EQ(Nos[3].NumTrechosNo, 1);
    EXPECT_EQ(Nos[2].ClasseNo, 2);
    EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{1, 2, 3}));
}

// Joining a node of river A from a river B started at (2000, 3000).
struct CasoJuncao {
    // Prefixed to each expectation's message, so a failure names its case.
    const char* nome;
    float x, y;          // the node clicked
    int16_t classe;      // its class after the join
    int16_t numTrechos;  // and its reach count
    int slotDoRio;       // river-name slot that names river B
    bool continua;       // the drawing goes on
};

// Joining a pass node (class 2) turns it into class 4 with three reaches and ends B. Joining A's
// end node (class 3) keeps class 3 with two reaches, and B goes on. Either way there are three
// reaches: two from A and the joining one.
TEST_F(CriacaoRede, JuncoesComOutroRio)
{
    const CasoJuncao casos[] = {
        {"passagem", 2000, 1000, 4, 3, 2, false},
        {"fim de rio", 3000, 1000, 3, 2, 2, true},
    };
    for (const CasoJuncao& c : casos) {
        SetUp();
        RioA();
        DesenhaRio({{2000, 3000}}, false);
        // The target index is looked up before the click, while the node is still found at its
        // point.
        const int16_t alvo = ProcuraNoNoPonto(c.x, c.y, FatorZoom);
        Clique(Esquerdo, SemTecla, c.x, c.y);
        EXPECT_EQ(Nos[alvo].ClasseNo, c.classe) << c.nome;
        EXPECT_EQ(Nos[alvo].NumTrechosNo, c.numTrechos) << c.nome;
        EXPECT_EQ(Nos[alvo].RiosNo[c.slotDoRio], RiosDaRede[2].NomeRio.str()) << c.nome;
        EXPECT_EQ(ElasticoAtivo != 0, c.continua) << c.nome;
        EXPECT_EQ(NumBacias, 3) << c.nome;
    }
}

// A second river joining a class 4 node makes it class 6 with four reaches. Its name goes to slot
// 3, and the drawing ends.
TEST_F(CriacaoRede, JuncaoNumaJuncaoDaQuatroTrechosEFechaORio)
{
    RioA();
    DesenhaRio({{2000, 3000}, {2000, 1000}});  // B joins N2: class 4
    ASSERT_EQ(Nos[2].ClasseNo, 4);
    DesenhaRio({{1000, 3000}, {2000, 1000}});  // C joins N2 again
    EXPECT_EQ(Nos[2].ClasseNo, 6);
    EXPECT_EQ(Nos[2].NumTrechosNo, 4);
    EXPECT_EQ(Nos[2].RiosNo[3], RiosDaRede[3].NomeRio.str());
    EXPECT_EQ(ElasticoAtivo, 0);
}

TEST_F(CriacaoRede, CliquesRecusadosNaoMudamNada)
{
    struct Caso {
        const char* nome;
        float x, y;
    };
    // River A, then B: N4 (2000, 3000) -> N5 (3000, 3000), still being drawn.
    const Caso casos[] = {
        {"último nó do rio", 3000, 3000},
        {"nó do rio em traçado", 2000, 3000},
        {"nó de classe 6", 1000, 1000},
        {"nó já ligado ao último", 2000, 1000},
    };
    for (const Caso& c : casos) {
        SetUp();
        RioA();
        DesenhaRio({{2000, 3000}, {3000, 3000}}, false);
        // This is set in every case, but only the "nó de classe 6" case clicks N1.
        Nos[1].ClasseNo = 6;
        // This hand-made reach runs from N2 to N5, B's last node, so clicking N2 would join two
        // nodes a reach already links.
        if (std::string(c.nome) == "nó já ligado ao último") {
            // N5 already leads to N2 through a reach drawn by hand.
            Bacias.GaranteIndice(NumBacias + 1);
            ++NumBacias;
            Bacias[NumBacias].NoInicial = 2;
            Bacias[NumBacias].NoFinal = 5;
        }
        // The snapshot comes after the hand edits, so they belong to the expected state.
        const Copia antes;
        Clique(Esquerdo, SemTecla, c.x, c.y);
        antes.ConfereIgual();
        // A refused click leaves the drawing active, with no dialog.
        EXPECT_EQ(ElasticoAtivo, -1) << c.nome;
        EXPECT_TRUE(dialogos.roteiro.Registros().empty()) << c.nome;
    }
}

TEST_F(CriacaoRede, NoSemClasseAvisaAntesDeMudarAsTabelas)
{
    RioA();
    DesenhaRio({{2000, 3000}}, false);
    Nos[2].ClasseNo = 0;
    const Copia antes;
    // A scripted OK answers the single message box the click raises.
    dialogos.roteiro.Responde(Resposta::Ok);
    Clique(Esquerdo, SemTecla, 2000, 1000);
    antes.ConfereIgual();
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Textos()[0], "Erro de consistência na rede.");
}

// B (N4, N5) ends on N1, the first node of A, so the rivers merge into one. The chain becomes 4,
// 5, 1, 2, 3. N1 turns from class 1 into a pass node with two reaches.
TEST_F(CriacaoRede, ChegarAoPrimeiroNoDeOutroRioFundeOsRios)
{
    RioA();
    DesenhaRio({{1000, 3000}, {2000, 3000}, {1000, 1000}});
    ASSERT_EQ(NumRios, 1);
    EXPECT_EQ(Cadeia(1), (std::vector<int16_t>{4, 5, 1, 2, 3}));
    EXPECT_EQ(Id(RiosDaRede[1].IdsNosRio), "N4    N5    N1    N2    N3");
    EXPECT_EQ(Nos[4].ClasseNo, 1);
    EXPECT_EQ(Id(Nos[4].CodigoNo), "TL");
    EXPECT_EQ(Nos[1].ClasseNo, 2);
    EXPECT_EQ(Nos[1].NumTrechosNo, 2);
    EXPECT_EQ(Nos[5].RiosNo[1], RiosDaRede[1].NomeRio.str());
    EXPECT_EQ(ElasticoAtivo, 0);
}

// B's reach N4 → N2 plus A's N2 → N3 means a reach N3 → N4 would close a loop, so it is refused.
TEST_F(CriacaoRede, LacoPelaContinuacaoERecusado)
{
    RioA();
    DesenhaRio({{2000, 3000}, {2000, 1000}});  // B: N4 -> N2
    // Shift with the left button on a river end resumes that river and reactivates the rubber
    // band.
    Clique(Esquerdo, Shift, 3000, 1000);        // continue A from N3
    ASSERT_EQ(ElasticoAtivo, -1);
    const Copia antes;
    Clique(Esquerdo, SemTecla, 2000, 3000);     // N3 -> N4 would close N2 -> N3 -> N4 -> N2
    antes.ConfereIgual();
    EXPECT_EQ(ElasticoAtivo, -1);
}

// B creates N3 at (2000, 3000), joins N2 and adds N4 at (3000, 1000). N2 is then class 3 with a
// reach leaving it, so continuing from it would fork.
TEST_F(CriacaoRede, BifurcacaoPelaContinuacaoERecusada)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});                  // A: N1 -> N2, N2 its end
    DesenhaRio({{2000, 3000}, {2000, 1000}, {3000, 1000}});    // B joins N2 and goes on to N4
    ASSERT_EQ(Nos[2].ClasseNo, 3);
    Clique(Esquerdo, Shift, 2000, 1000);                       // a reach already leaves N2
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_EQ(ContinuandoRio, 0);
    EXPECT_EQ(Nos[2].ClasseNo, 3);
}

TEST_F(CriacaoRede, FimDepoisDeCliqueRecusadoClassificaOUltimoNo)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});                        // A: N1 -> N2
    DesenhaRio({{1000, 3000}, {2000, 3000}, {2000, 1000}}, false);   // B: N3, N4, joins N2
    Clique(Esquerdo, SemTecla, 1000, 3000);                          // N3 of B: refused
    // The right click away from any node ends B. It classifies N4 as a pass node, even though a
    // refused click came just before.
    Clique(Direito, SemTecla, 10, 10);
    EXPECT_EQ(Nos[4].ClasseNo, 2);
    EXPECT_EQ(Nos[2].ClasseNo, 3);
    EXPECT_EQ(Nos[2].NumTrechosNo, 2);
    Clique(Esquerdo, Shift, 2000, 3000);  // N4 is no river end: no continuation
    EXPECT_EQ(ElasticoAtivo, 0);
}

TEST_F(CriacaoRede, NoSemSlotLivreERecusado)
{
    RioA();
    DesenhaRio({{2000, 3000}}, false);
    // Only empty slots get filled, so N2's real reach entries stay and all four slots end up
    // nonzero.
    for (int s = 1; s <= 4; ++s)
        if (Nos[2].TrechosNo[s] == 0) Nos[2].TrechosNo[s] = 1;  // every slot taken
    const Copia antes;
    Clique(Esquerdo, SemTecla, 2000, 1000);
    antes.ConfereIgual();
}

// "99" names no river, since the only river is "1". The continuation therefore raises a message
// and leaves N3 and the drawing untouched.
TEST_F(CriacaoRede, ContinuacaoSemRioNaoMudaONo)
{
    RioA();
    Nos[3].RiosNo[1] = TextoCampo("99", LarguraId);
    dialogos.roteiro.Responde(Resposta::Ok);
    Clique(Esquerdo, Shift, 3000, 1000);
    EXPECT_EQ(Nos[3].ClasseNo, 3);
    EXPECT_EQ(Nos[3].NumTrechosNo, 1);
    EXPECT_EQ(ElasticoAtivo, 0);
}

// B joins N2 and then ends on N3, C's first node, so B merges into C. Slot 2 of N2 and slot 1 of
// N5, which held B's name, now hold C's name.
TEST_F(CriacaoRede, FusaoReescreveOSlotQueNomeiaORioDesenhado)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});                     // A: N1 -> N2, N2 its end
    DesenhaRio({{1000, 2000}, {2000, 2000}});                     // C: N3 -> N4
    DesenhaRio({{3000, 3000}, {2000, 1000}, {1000, 2000}});       // B: N5, joins N2 (end of A), merges into C
    ASSERT_EQ(NumRios, 2);
    const std::string a = RiosDaRede[1].NomeRio.str();
    const std::string c = RiosDaRede[2].NomeRio.str();
    EXPECT_EQ(Nos[2].RiosNo[1], a) << "o rio que o nó já tinha fica";
    EXPECT_EQ(Nos[2].RiosNo[2], c);
    EXPECT_EQ(Nos[5].RiosNo[1], c);
}

// In mode 1 with no marked elevation point, the node goes where clicked, with elevation 0 and
// unconfirmed.
TEST_F(CriacaoRede, Modo1SemPontoCotadoCriaNoClique)
{
    TemDXFPontosCotados = -1;
    ModoCotaAutomatica = 1;
    PontoCotadoMarcado = -1;
    Clique(Direito, SemTecla, 1250, 2500);
    ASSERT_EQ(NumNos, 1);
    EXPECT_EQ(Nos[1].CoordE, 10000);
    EXPECT_EQ(Nos[1].CotaConfirmada, 0);
    EXPECT_EQ(Nos[1].CotaTerreno, 0);
}

TEST_F(CriacaoRede, TabelaCheiaRecusaONo)
{
    // The table is sized to the full count, so every index up to INT16_MAX exists.
    Nos.Redimensiona(INT16_MAX);
    NumNos = INT16_MAX;
    Clique(Direito, SemTecla, 1000, 1000);
    EXPECT_EQ(NumNos, INT16_MAX);
    EXPECT_EQ(ElasticoAtivo, 0);
}

// A river ended after one node is removed with its node.
TEST_F(CriacaoRede, RioDeUmSoNoSomeAoTerminar)
{
    DesenhaRio({{1000, 1000}});
    EXPECT_EQ(NumNos, 0);
    EXPECT_EQ(NumRios, 0);
}

// A drawing resized: the plan positions follow the world positions drawn.
TEST_F(CriacaoRede, PosicoesNaPlantaRefeitasPelaPosicaoNoMundo)
{
    // These are the same points as in the first test: world (10000, 20000) and (40000, 20000) cm.
    DesenhaRio({{1250, 2500}, {5000, 2500}});
    VistaPlanta.LarguraDesenho = 15000;
    VistaPlanta.AlturaDesenho = 10000;
    // After the resize, plan positions are rebuilt from world positions: 1250 becomes 2500, 2500
    // becomes 5000, and the label midpoint is (2500 + 10000) / 2 = 6250.
    ASSERT_TRUE(RecalculaPosicoesPlanta());
    EXPECT_FLOAT_EQ(Nos[1].XPlanta, 2500);
    EXPECT_FLOAT_EQ(Nos[1].YPlanta, 5000);
    EXPECT_FLOAT_EQ(Bacias[1].XRotulo, 6250);
}

} // namespace
