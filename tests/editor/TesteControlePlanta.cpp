// The plan's mouse controller: what a press does by layer, state, button,
// key mask and what lies under the point; moves, rubber figures, status
// texts, the zoom rectangle; the node drag and its drop.

#include "FixtureEditor.h"

#include "base/AreaDeTrabalho.h"
#include "base/TransformacoesPlanta.h"
#include "dxf/ModosCota.h"
#include "dxf/PontosCotados.h"
#include "tests/dxf/BibliotecaFalsa.h"
#include "editor/DeslocaTrecho.h"
#include "editor/TextosStatus.h"
#include "mainwindow/ZoomPlanta.h"

#include <functional>

namespace {

class ControlePlanta : public EditorTeste {
protected:
    // River A: N1 (1000, 1000) -> N2 (2000, 1000) -> N3 (3000, 1000), ended;
    // R1's label at (1500, 1000), R2's at (2500, 1000).
    void RioA() { DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}}); }
};

enum class Estado { Parado, Desenhando, EmCalculo, UmMarcado, BaciasNada, ContornoDeUmVertice };

struct Caso {
    const char* nome;
    Estado estado;
    int16_t botao, shift;
    float x, y;
    std::function<void(const RespostaMouse&, const JanelaGravadora&)> confere;
};

TEST_F(ControlePlanta, CliquePorCamadaEstadoBotaoETeclas)
{
    static constexpr int16_t nos = 3, trechos = 2;
    const Caso casos[] = {
        {"rios, parado, direito no vazio: rio novo", Estado::Parado, Direito, SemTecla, 5000, 4000,
         [](const RespostaMouse&, const JanelaGravadora& j) {
             EXPECT_EQ(NumNos, nos + 1);
             EXPECT_EQ(ElasticoAtivo, -1);
             EXPECT_TRUE(EdicaoBloqueada);
             EXPECT_FALSE(j.menus.at("mnarq"));
             EXPECT_EQ(PonteiroDaPlanta, PonteiroPlanta::Cruz);
         }},
        {"rios, parado, esquerdo no vazio: nada", Estado::Parado, Esquerdo, SemTecla, 5000, 4000,
         [](const RespostaMouse& r, const JanelaGravadora&) {
             EXPECT_EQ(NumNos, nos);
             EXPECT_EQ(r.seguimento, Seguimento::Nenhum);
         }},
        {"rios, parado, meio no vazio: nada", Estado::Parado, Meio, SemTecla, 5000, 4000,
         [](const RespostaMouse&, const JanelaGravadora&) { EXPECT_EQ(NumNos, nos); }},
        {"rios, parado, esquerdo num nó: arraste", Estado::Parado, Esquerdo, SemTecla, 2000, 1000,
         [](const RespostaMouse&, const JanelaGravadora&) {
             EXPECT_EQ(NoEmArraste, 2);
             EXPECT_EQ(NumLinhasElastico, 2);
         }},
        {"rios, parado, direito num rótulo: diálogo da bacia", Estado::Parado, Direito, SemTecla, 1500, 1000,
         [](const RespostaMouse& r, const JanelaGravadora&) {
             EXPECT_EQ(r.seguimento, Seguimento::DialogoBacia);
             EXPECT_EQ(TrechoClicado, 1);
         }},
        {"rios, parado, direito num nó: diálogo do nó", Estado::Parado, Direito, SemTecla, 3000, 1000,
         [](const RespostaMouse& r, const JanelaGravadora&) {
             EXPECT_EQ(r.seguimento, Seguimento::DialogoNo);
             EXPECT_EQ(NoClicado, 3);
         }},
        {"rios, em cálculo, direito num nó: recusa", Estado::EmCalculo, Direito, SemTecla, 3000, 1000,
         [](const RespostaMouse& r, const JanelaGravadora& j) {
             EXPECT_EQ(r.seguimento, Seguimento::Nenhum);
             EXPECT_EQ(j.paineis.at(4), "Impossível editar fora do modo de edição.");
         }},
        {"rios, desenhando, direito num nó de classe 5: ignorado", Estado::Desenhando, Direito, SemTecla, 2000, 1000,
         [](const RespostaMouse&, const JanelaGravadora&) { EXPECT_EQ(ElasticoAtivo, -1); }},
        {"rios, desenhando, esquerdo num rótulo: ignorado", Estado::Desenhando, Esquerdo, SemTecla, 1500, 1000,
         [](const RespostaMouse&, const JanelaGravadora&) {
             EXPECT_EQ(NoDoClique, 0);
             EXPECT_EQ(NumBacias, trechos);
         }},
        {"rios, parado, Ctrl+direito num trecho: realce", Estado::Parado, Direito, Ctrl, 1500, 1000,
         [](const RespostaMouse&, const JanelaGravadora& j) {
             EXPECT_EQ(j.paineis.at(4), "Rio 1");
             EXPECT_EQ(RioRealcado, 1);
             EXPECT_EQ(Marcas().size(), 2u);
         }},
        {"rios, parado, Shift+Ctrl+direito num trecho: diálogo", Estado::Parado, Direito, Shift + Ctrl, 1500, 1000,
         [](const RespostaMouse& r, const JanelaGravadora&) {
             EXPECT_EQ(r.seguimento, Seguimento::DialogoBacia);
             EXPECT_EQ(RioRealcado, 0);
         }},
        {"rios, parado, Shift+esquerdo no fim do rio: continua", Estado::Parado, Esquerdo, Shift, 3000, 1000,
         [](const RespostaMouse&, const JanelaGravadora&) {
             EXPECT_EQ(ElasticoAtivo, -1);
             EXPECT_EQ(ContinuandoRio, -1);
             EXPECT_EQ(PonteiroDaPlanta, PonteiroPlanta::Cruz);
             EXPECT_TRUE(EdicaoBloqueada);
         }},
        {"rios, parado, Ctrl+esquerdo num trecho: marcado", Estado::Parado, Esquerdo, Ctrl, 1500, 1000,
         [](const RespostaMouse&, const JanelaGravadora& j) {
             EXPECT_EQ(Bacias[1].Marcado, -1);
             EXPECT_EQ(NumTrechosMarcados, 1);
             EXPECT_TRUE(j.menus.at("mnTreDivide"));
         }},
        {"rios, um marcado, direito no vazio: nada", Estado::UmMarcado, Direito, SemTecla, 5000, 4000,
         [](const RespostaMouse&, const JanelaGravadora&) {
             EXPECT_EQ(NumNos, nos);
             EXPECT_EQ(ElasticoAtivo, 0);
         }},
        {"bacias, nada escolhido, esquerdo: aviso", Estado::BaciasNada, Esquerdo, SemTecla, 5000, 4000,
         [](const RespostaMouse&, const JanelaGravadora&) { EXPECT_EQ(NumVerticesArea, 0); }},
        {"bacias, contorno de um vértice, direito: nada", Estado::ContornoDeUmVertice, Direito, SemTecla, 6000, 4000,
         [](const RespostaMouse&, const JanelaGravadora&) {
             EXPECT_EQ(NumVerticesArea, 1);
             EXPECT_EQ(AreaAberta, -1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        RioA();
        switch (c.estado) {
        case Estado::Parado: break;
        case Estado::EmCalculo: EmCalculo = -1; break;
        case Estado::Desenhando:
            DesenhaRio({{2000, 3000}}, false);
            Nos[2].ClasseNo = 5;
            break;
        case Estado::UmMarcado: Clique(Esquerdo, Ctrl, 1500, 1000); break;
        case Estado::BaciasNada: ModoTrabalho = ModoBacias; break;
        case Estado::ContornoDeUmVertice:
            ModoTrabalho = ModoBacias;
            Clique(Esquerdo, Ctrl, 1500, 1000);
            Clique(Direito, SemTecla, 5000, 4000);
            break;
        }
        if (c.estado == Estado::BaciasNada) dialogos.roteiro.Responde(Resposta::Ok);
        janela.Limpa();
        const RespostaMouse r = TrataMouseDownPlanta(c.botao, c.shift, c.x, c.y);
        c.confere(r, janela);
        if (c.estado == Estado::BaciasNada) {
            ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
            EXPECT_EQ(dialogos.roteiro.Textos()[0], "Não há trecho de rio marcado.");
        }
        TrataMouseUpPlanta(c.botao, c.shift, c.x, c.y);
        EXPECT_EQ(RioRealcado, 0) << "o realce sai na soltura";
        dialogos.roteiro.Limpa();
    }
}

TEST_F(ControlePlanta, MoverDesenhandoMostraPosicaoEDistancia)
{
    Clique(Direito, SemTecla, 1250, 2500);
    Move(5000, 2500);
    EXPECT_EQ(janela.paineis[5], "N: 200.00");
    EXPECT_EQ(janela.paineis[6], "E: 400.00");
    EXPECT_EQ(janela.paineis[8], "Dist: 300.00");
    EXPECT_EQ(RedeAlterada, -1);
    const auto itens = ItensSobreposicao();
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0], (ItemSobreposicao{FormaSobreposicao::Linha, 1250, 2500, 5000, 2500, CorBasica(8), 1}));
}

TEST_F(ControlePlanta, MoverForaDaVistaCongelaOElastico)
{
    Clique(Direito, SemTecla, 1250, 2500);
    Move(4000, 2500);
    const AreaVisivel visivel{3000, 12000, 0, 5000};
    TrataMouseMovePlanta(0, 0, 2000, 2500, visivel);
    EXPECT_EQ(PonteiroAtual(), PonteiroPlanta::Proibido);
    EXPECT_FLOAT_EQ(ElasticoXAtual, 4000);
    TrataMouseMovePlanta(0, 0, 5000, 2500, visivel);
    EXPECT_EQ(PonteiroAtual(), PonteiroPlanta::Cruz);
    EXPECT_FLOAT_EQ(ElasticoXAtual, 5000);
}

// The release takes away a river highlight that is there; a status text that
// merely names a river (left by the basins layer) stays.
TEST_F(ControlePlanta, SolturaSoTiraORealceQueHa)
{
    janela.paineis[4] = "Marcando área para o rio R1";
    TrataMouseUpPlanta(Esquerdo, SemTecla, 0, 0);
    EXPECT_EQ(janela.paineis[4], "Marcando área para o rio R1");
    EXPECT_EQ(RioRealcado, 0);
}

// While the background image's reference points are picked, the plan shows
// the cross-hair; afterwards the arrow again.
TEST_F(ControlePlanta, PontosDaImagemSobACruz)
{
    MarcandoPontos = -1;
    TrataMouseMovePlanta(0, 0, 5000, 2500);
    EXPECT_EQ(PonteiroAtual(), PonteiroPlanta::Cruz);
    MarcandoPontos = 0;
    TrataMouseMovePlanta(0, 0, 5000, 2500);
    EXPECT_EQ(PonteiroAtual(), PonteiroPlanta::Seta);
}

TEST_F(ControlePlanta, ParadoNaoHaDistanciaEHaRealceSobOCursor)
{
    const RespostaMouse r = TrataMouseMovePlanta(0, 0, 5000, 2500);
    EXPECT_EQ(janela.paineis[8], "Dist: ");
    EXPECT_EQ(r.seguimento, Seguimento::RealcaSobCursor);
}

TEST_F(ControlePlanta, TextosDoStatusAgrupamMilharesMenosADistancia)
{
    SeparadorMilhar = ",";
    SeparadorDecimal = ".";
    EXPECT_EQ(FormataAgrupado(7500000.0), "7,500,000.00");
    EXPECT_EQ(FormataAgrupado(1234.5, false), "1234.50");
    SeparadorMilhar = ".";
    SeparadorDecimal = ",";
    EXPECT_EQ(FormataAgrupado(7500000.0), "7.500.000,00");
    EXPECT_EQ(FormataAgrupado(-0.004), "0,00");
    SeparadorMilhar = ",";
    SeparadorDecimal = ".";
}

TEST_F(ControlePlanta, SoltarONoRecalculaPosicaoETrechos)
{
    for (const bool georreferenciado : {true, false}) {
        SetUp();
        OpcoesTracado.TracadoGeorreferenciado = georreferenciado ? -1 : 0;
        DesenhaRio({{1250, 2500}, {5000, 2500}});
        TrataMouseDownPlanta(Esquerdo, SemTecla, 5000, 2500);
        ASSERT_EQ(NoEmArraste, 2);
        EXPECT_EQ(janela.paineis[8], "Dist: ") << "o fim do rio não deixa distância";
        Move(5000, 2500);
        EXPECT_EQ(janela.paineis[8], "Dist: 300.00") << "um trecho: a distância do outro nó";
        Move(5000, 1250);
        EXPECT_EQ(janela.paineis[8], "Dist: 316.23");
        TrataMouseUpPlanta(Esquerdo, SemTecla, 0, 0);
        EXPECT_EQ(NoEmArraste, 0);
        EXPECT_EQ(ElasticoAtivo, 0);
        EXPECT_EQ(Nos[2].CoordN, 30000);
        EXPECT_NEAR(Bacias[1].ComprimentoPlanta, 316.23, 0.01);
        EXPECT_EQ(Bacias[1].MeioE, 25000);
        EXPECT_EQ(Bacias[1].MeioN, 25000);
        EXPECT_NEAR(Bacias[1].ComprimentoCalculo, georreferenciado ? 316.2278 : 300.0, 0.001);
        EXPECT_EQ(NivelRedesenho, 2);
        EXPECT_EQ(RedeAlterada, -1);
        EXPECT_TRUE(ItensSobreposicao().empty());
    }
}

TEST_F(ControlePlanta, ArrasteSemPontoCotadoNaoFicaPreso)
{
    DesenhaRio({{1250, 2500}, {5000, 2500}});
    TemDXFPontosCotados = -1;
    ModoCotaAutomatica = 1;
    PontoCotadoMarcado = -1;
    TrataMouseDownPlanta(Esquerdo, SemTecla, 5000, 2500);
    Move(5000, 1250);
    TrataMouseUpPlanta(Esquerdo, SemTecla, 0, 0);
    EXPECT_EQ(NoEmArraste, 0);
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_EQ(Nos[2].CoordN, 30000);
    Move(6000, 1000);
    EXPECT_TRUE(ItensSobreposicao().empty());
}

// Elevation modes 1 and 2 with one spot height, 50 m or 1,534 m from where
// the node is made or dropped. The pointer passes over the spot height
// first, so it stays highlighted on the plan; the node takes it only when
// the search at its own place found it. One rule for the three paths that
// place a node: a node made by a click, a node dropped (which held 805.25 m,
// confirmed), and a click that lands on a node already there (the river
// joins it only if the rule puts the click where that node is).
TEST_F(ControlePlanta, NoSoTomaOPontoCotadoQueABuscaAliAchou)
{
    const struct {
        int16_t modo;
        int32_t lesteDoPonto;  // cm; north 200 m, as the node's place
        int32_t leste;         // the node's place, cm
        bool achou;            // the node takes the spot height (55 m, confirmed)
    } casos[] = {
        {1, 15000, 15000, true},  // moved onto the spot height
        {2, 15000, 10000, true},  // at the click, with its elevation
        {1, 163400, 10000, false},
        {2, 163400, 10000, false},
    };
    enum class Caminho { Clique, Arraste, Juncao };
    for (const Caminho caminho : {Caminho::Clique, Caminho::Arraste, Caminho::Juncao}) {
        for (const auto& c : casos) {
            SetUp();
            DXFPontosCotados = TipoArquivoDXF{};
            DXFPontosCotados.Pontos.push_back({c.lesteDoPonto, 20000, 55});
            DXFPontosCotados.Contagem.NumPontos = 1;
            InvalidaIndicePontosCotados();
            const char* nomes[] = {"clique", "arraste", "junção"};
            const std::string caso = std::string(nomes[static_cast<int>(caminho)]) + " modo " +
                std::to_string(c.modo) + " ponto a " + std::to_string(c.lesteDoPonto / 100) + " m";
            int16_t no = 1;
            float cotaAntes = 0;
            if (caminho == Caminho::Arraste) {
                DesenhaRio({{300, 300}, {600, 300}});
                no = 2;
                cotaAntes = Nos[2].CotaTerreno = 805.25f;
                Nos[2].CotaConfirmada = -1;
                TrataMouseDownPlanta(Esquerdo, SemTecla, 600, 300);
                ASSERT_EQ(NoEmArraste, 2) << caso;
            } else if (caminho == Caminho::Juncao) {
                // River A ends where the rule puts the node; river B starts far from it.
                DesenhaRio({{c.leste / 8.0f, 4000}, {c.leste / 8.0f, 2500}});
                DesenhaRio({{300, 300}}, false);
                ASSERT_EQ(NumNos, 3) << caso;
                no = 2;
            }
            TemDXFPontosCotados = -1;
            ModoCotaAutomatica = c.modo;
            Move(c.lesteDoPonto / 8.0f, 2500);
            ASSERT_EQ(PontoCotadoMarcado, 1) << caso;
            Move(1250, 2500);  // east 100 m, north 200 m
            RedeAlterada = 0;
            ResultadosCarregados = -1;
            switch (caminho) {
            case Caminho::Clique: Clique(Direito, SemTecla, 1250, 2500); break;
            case Caminho::Arraste: TrataMouseUpPlanta(Esquerdo, SemTecla, 1250, 2500); break;
            case Caminho::Juncao: Clique(Esquerdo, SemTecla, 1250, 2500); break;
            }
            EXPECT_EQ(RedeAlterada, -1) << caso;
            EXPECT_EQ(ResultadosCarregados, 0) << caso;
            if (caminho == Caminho::Juncao) {
                // Joined, not a node of its own beside the one there.
                EXPECT_EQ(NumNos, 3) << caso;
                ASSERT_EQ(NumBacias, 2) << caso;
                EXPECT_EQ(Bacias[2].NoFinal, 2) << caso;
            }
            ASSERT_GE(NumNos, no) << caso;
            EXPECT_EQ(Nos[no].CoordE, c.leste) << caso;
            EXPECT_EQ(Nos[no].CoordN, 20000) << caso;
            if (caminho == Caminho::Juncao) continue;
            // Not found: the elevation it held stays, no longer confirmed.
            EXPECT_EQ(Nos[no].CotaTerreno, c.achou ? 55 : cotaAntes) << caso;
            EXPECT_EQ(Nos[no].CotaConfirmada, c.achou ? -1 : 0) << caso;
        }
    }
    DXFPontosCotados = TipoArquivoDXF{};
    InvalidaIndicePontosCotados();
}

TEST_F(ControlePlanta, ClicarESoltarSemMoverMantemONo)
{
    DesenhaRio({{1250, 2500}, {5000, 2500}});
    const TipoBacia antes = Bacias[1];
    Clique(Esquerdo, SemTecla, 5000, 2500);
    EXPECT_EQ(Nos[2].CoordE, 40000);
    EXPECT_EQ(Bacias[1].ComprimentoPlanta, antes.ComprimentoPlanta);
}

// A node released where it was pressed takes its elevation as a drop does,
// without moving: it keeps its stored position (no round trip through the
// transforms), except in mode C+C, which puts it on the spot height. N2
// stands at E 400 m, N 200 m, 808 m, not confirmed; the spot height 812.34 m
// lies 3.60 m east of it; the contour search answers 833.06 m. The network
// is marked changed and the results dropped only when the node changed.
// A click is a click however the mode came on (before the pointer came over
// the node, or with the pointer already there, by the mode's command, which
// F6, F7, their menu entries and panels run, or by the elevation dialog) and
// whatever tremor of a pixel or two the hand gave it; a drag begins past that.
TEST_F(ControlePlanta, CliqueNoNoDaACotaDoModoComoOArraste)
{
    enum class Modo { Nenhum, CmaisC, PRX, Curvas };
    enum class Porta { Antes, Comando, Dialogo };
    enum class Gesto {
        Clique,      // pressed and released on the node's centre
        Tremor,      // pressed 2 px off the centre, moved a pixel and back, released there
        DoisPixels,  // pressed on the centre, released 2 px away in x and in y
        TresPixels,  // pressed on the centre, released 3 px below it
        Arraste,     // moved to (5000, 1250) before the release
    };
    const struct {
        const char* nome;
        Modo modo;
        Porta porta;
        Gesto gesto;
        float cotaAntes;       // the node's elevation before, confirmed when it is 812.34
        float cota;            // after
        int32_t leste, norte;  // after, cm
        bool muda;             // the network changed, results dropped
    } casos[] = {
        {"sem modo, clique", Modo::Nenhum, Porta::Antes, Gesto::Clique, 808, 808, 40000, 20000, false},
        {"sem modo, tremor de um pixel", Modo::Nenhum, Porta::Antes, Gesto::Tremor, 808, 808, 40000, 20000, false},
        {"sem modo, solto a dois pixels", Modo::Nenhum, Porta::Antes, Gesto::DoisPixels, 808, 808, 40000, 20000,
         false},
        {"sem modo, solto a três pixels", Modo::Nenhum, Porta::Antes, Gesto::TresPixels, 808, 808, 40000, 19640,
         true},
        {"sem modo, arraste", Modo::Nenhum, Porta::Antes, Gesto::Arraste, 808, 808, 40000, 30000, true},
        {"C+C, clique", Modo::CmaisC, Porta::Antes, Gesto::Clique, 808, 812.34f, 40360, 20000, true},
        {"C+C pelo comando, clique sem mover", Modo::CmaisC, Porta::Comando, Gesto::Clique, 808, 812.34f, 40360,
         20000, true},
        {"C+C pelo diálogo, clique sem mover", Modo::CmaisC, Porta::Dialogo, Gesto::Clique, 808, 812.34f, 40360,
         20000, true},
        {"C+C, tremor de um pixel", Modo::CmaisC, Porta::Antes, Gesto::Tremor, 808, 812.34f, 40360, 20000, true},
        {"C+C, arraste", Modo::CmaisC, Porta::Antes, Gesto::Arraste, 808, 812.34f, 40360, 20000, true},
        {"C+C, clique no nó já sobre o ponto", Modo::CmaisC, Porta::Antes, Gesto::Clique, 812.34f, 812.34f, 40360,
         20000, false},
        {"PRX, clique", Modo::PRX, Porta::Antes, Gesto::Clique, 808, 812.34f, 40000, 20000, true},
        {"PRX pelo comando, clique sem mover", Modo::PRX, Porta::Comando, Gesto::Clique, 808, 812.34f, 40000,
         20000, true},
        {"PRX pelo diálogo, clique sem mover", Modo::PRX, Porta::Dialogo, Gesto::Clique, 808, 812.34f, 40000,
         20000, true},
        {"PRX, tremor de um pixel", Modo::PRX, Porta::Antes, Gesto::Tremor, 808, 812.34f, 40000, 20000, true},
        {"PRX, arraste", Modo::PRX, Porta::Antes, Gesto::Arraste, 808, 812.34f, 40000, 30000, true},
        {"PRX, clique com a cota já dada", Modo::PRX, Porta::Antes, Gesto::Clique, 812.34f, 812.34f, 40000, 20000,
         false},
        {"curvas, clique", Modo::Curvas, Porta::Antes, Gesto::Clique, 808, 833.06f, 40000, 20000, true},
        {"curvas, arraste", Modo::Curvas, Porta::Antes, Gesto::Arraste, 808, 833.06f, 40000, 30000, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        BibliotecaFalsa lib;
        lib.cota = [](int32_t, int32_t, float& z) {
            z = 833.06f;
            return true;
        };
        DesenhaRio({{1250, 2500}, {5000, 2500}});
        DXFPontosCotados = TipoArquivoDXF{};
        DXFPontosCotados.Pontos.push_back({40360, 20000, 812.34f});
        DXFPontosCotados.Contagem.NumPontos = 1;
        InvalidaIndicePontosCotados();
        TemDXFPontosCotados = -1;
        TemDXFTopografia = -1;
        DXFTopografia.Leitor = reinterpret_cast<QuarnelDXF>(0x10);
        const int16_t modo = c.modo == Modo::CmaisC ? 1 : c.modo == Modo::PRX ? 2 : c.modo == Modo::Curvas ? 3 : 0;
        const bool antes = c.porta == Porta::Antes;
        ModoCotaAutomatica = antes ? modo : int16_t{0};
        UsaCurvasDeNivel = c.modo == Modo::Curvas ? -1 : 0;
        const bool jaNoPonto = c.modo == Modo::CmaisC && c.cotaAntes != 808;
        if (jaNoPonto) {
            // Put there by an earlier C+C drop.
            Nos[2].XPlanta = ConverteXParaTela(40360);
            Nos[2].CoordE = ConverteTelaParaX(Nos[2].XPlanta);
        }
        Nos[2].CotaTerreno = c.cotaAntes;
        Nos[2].CotaConfirmada = c.cotaAntes == 808 ? 0 : -1;
        const TipoNo no = Nos[2];
        const TipoBacia trecho = Bacias[1];
        RedeAlterada = 0;
        ResultadosCarregados = -1;
        const float px = TwipsPorPixel;
        const float x0 = no.XPlanta + (c.gesto == Gesto::Tremor ? 2 * px : 0);
        const float y0 = no.YPlanta + (c.gesto == Gesto::Tremor ? px : 0);
        Move(x0, y0);  // the pointer comes over the node
        if (c.porta == Porta::Comando) {
            if (modo == 1) ComandoFixaCoordenadasECotas();
            else ComandoCotaDoPontoMaisProximo();
            ASSERT_EQ(ModoCotaAutomatica, modo);
        } else if (c.porta == Porta::Dialogo) {
            AplicaModoEscolhido(modo);
        }
        TrataMouseDownPlanta(Esquerdo, SemTecla, x0, y0);
        ASSERT_EQ(NoEmArraste, 2);
        float x = x0, y = y0;
        switch (c.gesto) {
        case Gesto::Clique: break;
        case Gesto::Tremor:
            Move(x0 + px, y0);
            Move(x0, y0);
            break;
        case Gesto::DoisPixels:
            x = x0 + 2 * px;
            y = y0 - 2 * px;
            break;
        case Gesto::TresPixels: y = y0 + 3 * px; break;
        case Gesto::Arraste:
            x = 5000;
            y = 1250;
            break;
        }
        if (x != x0 || y != y0) Move(x, y);
        TrataMouseUpPlanta(Esquerdo, SemTecla, x, y);
        EXPECT_EQ(NoEmArraste, 0);
        EXPECT_FLOAT_EQ(Nos[2].CotaTerreno, c.cota);
        EXPECT_EQ(Nos[2].CotaConfirmada, c.cota == 808 ? 0 : -1);
        EXPECT_EQ(Nos[2].CoordE, c.leste);
        EXPECT_EQ(Nos[2].CoordN, c.norte);
        EXPECT_EQ(RedeAlterada, c.muda ? -1 : 0);
        EXPECT_EQ(ResultadosCarregados, c.muda ? 0 : -1);
        if (!c.muda) {
            EXPECT_EQ(Nos[2], no);
            EXPECT_EQ(Bacias[1], trecho);
        }
        if (c.leste == 40000 && c.norte == 20000) {
            // Not moved: the position as stored, the reach untouched.
            EXPECT_EQ(Nos[2].XPlanta, no.XPlanta);
            EXPECT_EQ(Nos[2].YPlanta, no.YPlanta);
            EXPECT_EQ(Bacias[1].ComprimentoPlanta, trecho.ComprimentoPlanta);
        }
        DXFTopografia.Leitor = nullptr;
    }
    DXFPontosCotados = TipoArquivoDXF{};
    InvalidaIndicePontosCotados();
    TemDXFPontosCotados = TemDXFTopografia = 0;
    UsaCurvasDeNivel = UsaPontosCotados = 0;
    ModoCotaAutomatica = 0;
}

TEST_F(ControlePlanta, MeioDoTrechoArredondaParaZeroNaSoltura)
{
    // World 8 cm per twip: node 1 dropped at E 10003 beside node 2 at 20000 gives the midpoint 15001.
    DesenhaRio({{1000, 2500}, {2500, 2500}});
    AreaTrabalho.OrigemE = 3;
    TrataMouseDownPlanta(Esquerdo, SemTecla, 1000, 2500);
    TrataMouseMovePlanta(Esquerdo, SemTecla, 1250, 2500);
    TrataMouseUpPlanta(Esquerdo, SemTecla, 1250, 2500);
    ASSERT_EQ(Nos[1].CoordE, 10003);
    EXPECT_EQ(Bacias[1].MeioE, (10003 + Nos[2].CoordE) / 2);
}

TEST_F(ControlePlanta, CtrlDireitoNumTrechoSemRioNaoFazNada)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}});
    NumRios = 0;
    const RespostaMouse r = Clique(Direito, Ctrl, 1500, 1000);
    EXPECT_EQ(r.seguimento, Seguimento::Nenhum);
    EXPECT_EQ(RioRealcado, 0);
    EXPECT_TRUE(Marcas().empty());
}

TEST_F(ControlePlanta, EscTerminaORioMesmoComNoDeClasse5NaOrigem)
{
    DesenhaRio({{1000, 1000}, {2000, 1000}, {3000, 1000}});
    DesenhaRio({{50, 50}, {500, 50}});
    Nos[4].ClasseNo = 5;
    DesenhaRio({{3000, 3000}}, false);
    ASSERT_EQ(ElasticoAtivo, -1);
    TrataEscPlanta();
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_FALSE(EdicaoBloqueada);
}

// A river left with Esc leaves no distance behind in the status bar, even
// when the pointer does not come back over the plan.
TEST_F(ControlePlanta, EscApagaADistancia)
{
    Clique(Direito, SemTecla, 1250, 2500);
    Move(5000, 2500);
    ASSERT_EQ(janela.paineis[8], "Dist: 300.00");
    TrataEscPlanta();
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_EQ(janela.paineis[8], "Dist: ");
}

// A command that waits for the plan's clicks gets every one of them, of
// either button, in either layer, wherever it lands: no element dialog, no
// river, no outline starts under it.
TEST_F(ControlePlanta, CliqueVaiAoComandoQueOEspera)
{
    enum class Comando { DeslocaTrecho, Imagem };
    const std::pair<float, float> pontos[] = {{3000, 1000}, {1500, 1000}, {5000, 4000}};  // node, reach label, empty
    for (const Comando comando : {Comando::DeslocaTrecho, Comando::Imagem})
        for (const int16_t modo : {ModoRios, ModoBacias})
            for (const int16_t botao : {Esquerdo, Direito})
                for (const auto& [x, y] : pontos) {
                    SCOPED_TRACE(std::string(comando == Comando::Imagem ? "imagem" : "desloca") + " modo " +
                                 std::to_string(modo) + " botão " + std::to_string(botao) + " em " +
                                 std::to_string(x));
                    SetUp();
                    RioA();
                    ModoTrabalho = modo;
                    if (comando == Comando::DeslocaTrecho) {
                        Bacias[1].Marcado = -1;
                        NumTrechosMarcados = 1;
                        dialogos.roteiro.Responde(Resposta::Ok);
                        IniciaDeslocaTrecho();
                        dialogos.roteiro.Responde(Resposta::Ok);  // "the side to move to"
                    } else {
                        MarcandoPontos = -1;
                    }
                    const RespostaMouse r = Clique(botao, SemTecla, x, y);
                    EXPECT_EQ(NumNos, 3);
                    EXPECT_EQ(NumVerticesArea, 0);
                    EXPECT_FALSE(EdicaoBloqueada);
                    if (comando == Comando::DeslocaTrecho) {
                        EXPECT_EQ(r.seguimento, Seguimento::Nenhum);
                        EXPECT_EQ(NumPontosDesloca, 1);
                        EXPECT_EQ(Bacias[1].Marcado, -1);
                        EncerraDeslocaTrechoAposFalha();
                    } else {
                        EXPECT_EQ(r.seguimento, Seguimento::GeorreferenciaImagem);
                        EXPECT_EQ(r.x, x);
                        EXPECT_EQ(r.y, y);
                    }
                    dialogos.roteiro.Limpa();
                }
}

// A node drag is a command under way: it holds the menus, the mode toolbar
// and the reach commands from the press to the release, and takes no other
// click meanwhile.
TEST_F(ControlePlanta, ArrasteSeguraAPlantaAteASoltura)
{
    RioA();
    Clique(Esquerdo, Ctrl, 1500, 1000);  // R1 marked: its commands would be on
    TrataMouseDownPlanta(Esquerdo, SemTecla, 2000, 1000);
    ASSERT_EQ(NoEmArraste, 2);
    EXPECT_TRUE(EdicaoBloqueada);
    for (const char* m : {"mnarq", "mnop", "mnzoom", "mnacionar", "mntre", "mnTreErase", "ToolbarPylse"})
        EXPECT_FALSE(janela.menus.at(m)) << m;
    Move(2000, 2000);
    const RespostaMouse r = TrataMouseDownPlanta(Direito, SemTecla, 3000, 1000);  // another button on a node
    EXPECT_EQ(r.seguimento, Seguimento::Nenhum);
    EXPECT_EQ(NoEmArraste, 2);
    EXPECT_TRUE(EdicaoBloqueada);
    TrataMouseUpPlanta(Esquerdo, SemTecla, 2000, 2000);
    EXPECT_EQ(NoEmArraste, 0);
    EXPECT_FALSE(EdicaoBloqueada);
    EXPECT_FALSE(TrechosBloqueados);
            EXPECT_EQ(Nos[2].CoordN, 24000);
    EXPECT_TRUE(janela.menus.at("mnarq"));
    EXPECT_TRUE(janela.menus.at("mnTreErase"));
}

// A gesture that lasts from a press to its release ends only at the release
// of the button that started it: a node drag (by the left or the middle
// button), a river's highlight (Ctrl+right), the zoom window's rectangle.
// Another button's press and release meanwhile go nowhere, and a release
// whose press the plan never took starts or ends nothing.
TEST_F(ControlePlanta, SoOBotaoQueComecouOGestoOTermina)
{
    enum class Gesto { Arraste, Realce, JanelaZoom };
    const struct {
        const char* nome;
        Gesto gesto;
        int16_t botao, shift;
        float x, y;  // the press
    } casos[] = {
        {"arraste pelo esquerdo", Gesto::Arraste, Esquerdo, SemTecla, 2000, 1000},
        {"arraste pelo do meio", Gesto::Arraste, Meio, SemTecla, 2000, 1000},
        {"realce do rio", Gesto::Realce, Direito, Ctrl, 1500, 1000},
        {"janela de zoom pelo esquerdo", Gesto::JanelaZoom, Esquerdo, SemTecla, 1000, 1000},
        {"janela de zoom pelo direito", Gesto::JanelaZoom, Direito, SemTecla, 1000, 1000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        RioA();
        const TipoNo no2 = Nos[2];
        const auto emCurso = [&] {
            switch (c.gesto) {
            case Gesto::Arraste: return NoEmArraste == 2;
            case Gesto::Realce: return RioRealcado != 0;
            case Gesto::JanelaZoom: return VistaPlanta.ModoJanelaZoom != 0;
            }
            return false;
        };
        if (c.gesto == Gesto::JanelaZoom) {
            ComandoJanelaZoom();
            // A release with no press on the plan: the zoom window keeps waiting for its corner.
            for (const int16_t b : {Esquerdo, Direito, Meio}) EXPECT_FALSE(SolturaNaPlanta(b, SemTecla, 3000, 2500));
            EXPECT_NE(VistaPlanta.ModoJanelaZoom, 0);
            EXPECT_LT(VistaPlanta.CantosJanelaZoom[0], 0);
        }
        PressaoNaPlanta(c.botao, c.shift, c.x, c.y);
        ASSERT_TRUE(emCurso());
        EXPECT_EQ(BotaoQueSeguraAPlanta(), c.botao);
        TrataMouseMovePlanta(c.botao, SemTecla, 2000, 2000);
        if (c.gesto == Gesto::JanelaZoom) MouseMoveVista(3000, 2500);
        for (const int16_t outro : {Esquerdo, Direito, Meio}) {
            if (outro == c.botao) continue;
            for (const auto& [x, y] : {std::pair{3000.0f, 1000.0f}, std::pair{5000.0f, 4000.0f}}) {
                const auto r = PressaoNaPlanta(outro, SemTecla, x, y);
                EXPECT_TRUE(!r || r->seguimento == Seguimento::Nenhum) << outro;
                SolturaNaPlanta(outro, SemTecla, x, y);
                EXPECT_TRUE(emCurso()) << outro;
            }
        }
        EXPECT_EQ(NumNos, 3);
        EXPECT_EQ(NumBacias, 2);
        EXPECT_EQ(Nos[2], no2);
        if (c.gesto == Gesto::JanelaZoom) {
            EXPECT_EQ(VistaPlanta.CantosJanelaZoom[0], 1000);
        }
        SolturaNaPlanta(c.botao, SemTecla, 2000, 2000);
        EXPECT_FALSE(emCurso());
        EXPECT_EQ(BotaoQueSeguraAPlanta(), 0);
        if (c.gesto == Gesto::Arraste) {
            EXPECT_EQ(Nos[2].CoordN, 24000) << "dropped where its own button let go";
        }
        if (c.gesto == Gesto::JanelaZoom) {
            EXPECT_EQ(VistaPlanta.CantosJanelaZoom[2], VistaPlanta.UltimoCursorX);
        }
        EXPECT_FALSE(EdicaoBloqueada);
    }
    VistaPlanta.ModoJanelaZoom = 0;
}

// The close request ends what the editor has under way as the user can end
// it by hand, before it asks to save: a river as Esc ends it (a lone first
// node dropped, the flags as before the river; a river with a reach kept), a
// node drag with the node where it was pressed (its release, when it comes
// later, drops nothing), the reach offset abandoned, a river's highlight gone.
// Esc ends a river and a node drag the same way. Either way no distance is
// left in the status bar.
TEST_F(ControlePlanta, PedidoDeFecharEncerraOGestoComoAMao)
{
    const struct {
        const char* nome;
        std::function<void()> inicia;
        int16_t nos, trechos;  // after
        bool muda;             // the network changed by what was done
        bool esc;              // Esc ends it as well
    } casos[] = {
        {"rio só com o primeiro nó", [this] {
             Clique(Direito, SemTecla, 5000, 4000);
             Move(6000, 4000);
         }, 3, 2, false, true},
        {"rio com um trecho", [this] { DesenhaRio({{5000, 4000}, {6000, 4000}}, false); }, 5, 3, true, true},
        {"nó de um trecho arrastado", [this] {
             PressaoNaPlanta(Esquerdo, SemTecla, 1000, 1000);
             Move(1500, 2000);
             ASSERT_NE(janela.paineis[8], "Dist: ");
         }, 3, 2, false, true},
        {"Desloca trecho após o primeiro ponto", [this] {
             Clique(Esquerdo, Ctrl, 1500, 1000);
             dialogos.roteiro.Responde(Resposta::Ok);
             IniciaDeslocaTrecho();
             dialogos.roteiro.Responde(Resposta::Ok);
             Clique(Esquerdo, SemTecla, 1500, 1300);
             ASSERT_EQ(NumPontosDesloca, 1);
         }, 3, 2, false, false},
        {"rio realçado", [] { PressaoNaPlanta(Direito, Ctrl, 1500, 1000); }, 3, 2, false, false},
    };
    for (const bool esc : {false, true}) {
        for (const auto& c : casos) {
            if (esc && !c.esc) continue;
            SCOPED_TRACE(std::string(c.nome) + (esc ? ", Esc" : ", pedido de fechar"));
            SetUp();
            RioA();
            const std::vector<TipoNo> nos(&Nos[1], &Nos[1] + NumNos);
            RedeAlterada = 0;
            ResultadosCarregados = -1;
            c.inicia();
            ASSERT_FALSE(HasFatalFailure());
            if (esc) TrataEscPlanta();
            else EncerraComandoDoEditor();
            EXPECT_EQ(ElasticoAtivo, 0);
            EXPECT_EQ(NoEmArraste, 0);
            EXPECT_EQ(ModoDeslocaTrecho, 0);
            EXPECT_EQ(RioRealcado, 0);
            EXPECT_EQ(BotaoQueSeguraAPlanta(), 0);
            EXPECT_FALSE(EdicaoBloqueada);
            EXPECT_FALSE(TrechosBloqueados);
            EXPECT_EQ(NumTrechosMarcados, 0);
            EXPECT_EQ(janela.paineis[8], "Dist: ");
            EXPECT_EQ(NumNos, c.nos);
            EXPECT_EQ(NumBacias, c.trechos);
            EXPECT_EQ(RedeAlterada, c.muda ? -1 : 0);
            EXPECT_EQ(ResultadosCarregados, c.muda ? 0 : -1);
            // The release of a button held through the request finds nothing to end.
            SolturaNaPlanta(Esquerdo, SemTecla, 3000, 3000);
            for (int i = 1; i <= 3; ++i) EXPECT_EQ(Nos[i], nos[static_cast<std::size_t>(i - 1)]) << i;
            if (c.muda) {
                EXPECT_EQ(Nos[5].ClasseNo, 3) << "the river ends on its last node";
            }
            EXPECT_TRUE(ItensSobreposicao().empty());
        }
    }
}

// What gives the network back as it was leaves its changed flag and its
// results as they were: a river left before its first reach (a new one or a
// continuation, by the right button or Esc), a node pressed and released
// where it stands, the rubber lines and the pan line moved over the plan.
TEST_F(ControlePlanta, GestoQueNaoMudaARedeNaoAMarcaNemDescartaResultados)
{
    const struct {
        const char* nome;
        std::function<void()> gesto;
    } casos[] = {
        {"rio novo largado pelo botão direito", [this] {
             Clique(Direito, SemTecla, 5000, 4000);
             Move(6000, 4000);
             Clique(Direito, SemTecla, 6000, 4000);
         }},
        {"rio novo largado com Esc", [this] {
             Clique(Direito, SemTecla, 5000, 4000);
             Move(6000, 4000);
             TrataEscPlanta();
         }},
        {"continuação largada", [this] {
             Clique(Esquerdo, Shift, 3000, 1000);
             Move(4000, 1000);
             Clique(Direito, SemTecla, 4000, 3000);
         }},
        {"nó pressionado e solto no lugar", [this] { Clique(Esquerdo, SemTecla, 2000, 1000); }},
        {"linha do pan", [] {
             VistaPlanta.ModoPan = -1;
             CliquePan(1000, 1000);
             MouseMoveVista(2000, 2000);
             VistaPlanta.ModoPan = VistaPlanta.PanPontoInicial = 0;
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        RioA();
        const std::vector<TipoNo> nos(&Nos[1], &Nos[1] + NumNos);
        const std::vector<TipoBacia> trechos(&Bacias[1], &Bacias[1] + NumBacias);
        const int16_t rios = NumRios;
        RedeAlterada = 0;
        ResultadosCarregados = -1;
        c.gesto();
        EXPECT_EQ(RedeAlterada, 0);
        EXPECT_EQ(ResultadosCarregados, -1);
        EXPECT_FALSE(EdicaoBloqueada);
        EXPECT_EQ(NumRios, rios);
        ASSERT_EQ(NumNos, static_cast<int16_t>(nos.size()));
        ASSERT_EQ(NumBacias, static_cast<int16_t>(trechos.size()));
        for (int i = 1; i <= NumNos; ++i) EXPECT_EQ(Nos[i], nos[static_cast<std::size_t>(i - 1)]) << i;
        for (int i = 1; i <= NumBacias; ++i) {
            // The river builder's working mark is no value of the network.
            TipoBacia b = Bacias[i];
            b.Visitado = trechos[static_cast<std::size_t>(i - 1)].Visitado;
            EXPECT_EQ(b, trechos[static_cast<std::size_t>(i - 1)]) << i;
        }
    }
    // A river that got its reach changes the network and drops the results.
    SetUp();
    RioA();
    RedeAlterada = 0;
    ResultadosCarregados = -1;
    DesenhaRio({{5000, 4000}, {6000, 4000}});
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ResultadosCarregados, 0);
}

} // namespace
