// Real mouse events on the plan viewport: drawing a river, closing a basin
// outline, dragging a node, a zoom window's rectangle. One pixel is 15 twips.

#include "FixtureEditor.h"

#include "app/gui/EventosPlanta.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"
#include "editor/DeslocaTrecho.h"
#include "editor/LocalizaElemento.h"
#include "editor/MarcasTrechos.h"
#include "editor/gui/CamadaContornos.h"
#include "mainwindow/DesenhoRede.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/gui/VisorPlanta.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

class PlantaQt : public EditorTeste {
protected:
    void SetUp() override
    {
        EditorTeste::SetUp();
        visor.resize(500, 334);
        visor.DefinePicBase(0, 0, 7500, 5000);
        LigaEventosPlanta(visor);
        visor.show();
    }
    void Move(QPoint p, Qt::MouseButtons botoes = Qt::NoButton)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), visor.mapToGlobal(QPointF(p)), Qt::NoButton, botoes,
                      Qt::NoModifier);
        QApplication::sendEvent(&visor, &e);
    }
    VisorPlanta visor;
};

// The layers draw on the viewport's own image, cleared white.
class PlantaDesenhada : public PlantaQt {
protected:
    void SetUp() override
    {
        PlantaQt::SetUp();
        InstalaSuperficiePlanta(&visor.Superficie());
        visor.Limpa();
    }
    void TearDown() override
    {
        InstalaSuperficiePlanta(nullptr);
        EsqueceRealce();
        PlantaQt::TearDown();
    }
    int PixelsDaCor(const QColor& cor) const
    {
        int n = 0;
        const QImage& img = visor.Imagem();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == cor;
        return n;
    }
};

TEST_F(PlantaQt, DesenhaUmRioComElastico)
{
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(NumNos, 1);
    EXPECT_FLOAT_EQ(Nos[1].XPlanta, 1500);
    EXPECT_EQ(visor.cursor().shape(), Qt::CrossCursor);
    Move(QPoint(200, 100));
    ASSERT_EQ(ItensSobreposicao().size(), 1u);
    EXPECT_FLOAT_EQ(ItensSobreposicao()[0].x2, 3000);
    const QImage tela = visor.grab().toImage();
    EXPECT_EQ(tela.pixelColor(150, 100), QColor(128, 128, 128)) << "a linha elástica sobre a planta";
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    EXPECT_EQ(NumBacias, 1);
    EXPECT_EQ(ElasticoAtivo, 0);
    EXPECT_TRUE(ItensSobreposicao().empty());
}

// Outside the viewport while a river is drawn, the pointer is the no-drop
// one and the status panels keep what they showed.
TEST_F(PlantaQt, ForaDaVistaOsPaineisFicam)
{
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    Move(QPoint(200, 100));
    const std::string n = janela.paineis[5], e = janela.paineis[6], dist = janela.paineis[8];
    ASSERT_NE(dist, "Dist: ");
    Move(QPoint(-20, 150));
    EXPECT_EQ(visor.cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(janela.paineis[5], n);
    EXPECT_EQ(janela.paineis[6], e);
    EXPECT_EQ(janela.paineis[8], dist);
    Move(QPoint(250, 100));
    EXPECT_NE(janela.paineis[8], dist);
    EXPECT_EQ(visor.cursor().shape(), Qt::CrossCursor);
}

// While a river is drawn its one rubber line's distance is what the pointer
// shows: passing over another river's node highlights nothing, so no hover
// pointer replaces the cross-hair.
TEST_F(PlantaQt, DesenhandoSobreUmNoACruzFica)
{
    DesenhaRio({{1500, 1500}, {4500, 1500}});
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 250));
    ASSERT_EQ(ElasticoAtivo, -1);
    Move(QPoint(300, 100));
    EXPECT_EQ(NoRealcado, 0);
    EXPECT_EQ(visor.cursor().shape(), Qt::CrossCursor);
    EXPECT_NE(janela.paineis[8], "Dist: ");
}

TEST_F(PlantaQt, FechaUmContorno)
{
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    ModoTrabalho = ModoBacias;
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::ControlModifier, QPoint(150, 100));
    ASSERT_EQ(BaciaDaArea, 1);
    for (const QPoint p : {QPoint(50, 150), QPoint(250, 150), QPoint(250, 250), QPoint(50, 250)})
        QTest::mouseClick(&visor, p == QPoint(50, 150) ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
    EXPECT_EQ(AreaAberta, 0);
    // 200 x 100 pixels of 15 twips, 8 cm per twip: 240 m x 120 m.
    EXPECT_FLOAT_EQ(Bacias[1].AreaPoligono, 28800);
}

TEST_F(PlantaQt, ArrastaUmNo)
{
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mousePress(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    ASSERT_EQ(NoEmArraste, 2);
    Move(QPoint(200, 200), Qt::LeftButton);
    EXPECT_EQ(ItensSobreposicao().size(), 1u);
    QTest::mouseRelease(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(NoEmArraste, 0);
    EXPECT_FLOAT_EQ(Nos[2].YPlanta, 3000);
    EXPECT_FLOAT_EQ(Bacias[1].YRotulo, 2250);
}

TEST_F(PlantaQt, JanelaDeZoomFicaComAVista)
{
    VistaPlanta.LarguraMaxJanela = 7500;
    VistaPlanta.AlturaMaxJanela = 5000;
    VistaPlanta.ModoJanelaZoom = -1;
    for (float& c : VistaPlanta.CantosJanelaZoom) c = -1;
    QTest::mousePress(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_FLOAT_EQ(VistaPlanta.CantosJanelaZoom[0], 1500);
    Move(QPoint(300, 200), Qt::LeftButton);
    // The view draws the rectangle in the viewport's proportions; the editor adds nothing.
    EXPECT_NEAR(VistaPlanta.UltimoCursorY - 1500, (VistaPlanta.UltimoCursorX - 1500) * 5000 / 7500, 1);
    EXPECT_TRUE(ItensSobreposicao().empty());
    EXPECT_EQ(NumNos, 0);
}

// A square outline of plan corners (1500, 1500) and (4500, 4500) twips.
void Quadrado(int16_t ativo)
{
    VerticesArea.Redimensiona(20);
    NumVerticesArea = 4;
    const float cantos[4][2] = {{1500, 1500}, {4500, 1500}, {4500, 4500}, {1500, 4500}};
    for (int i = 0; i < 4; ++i) {
        VerticesArea[i + 1].XPlanta = cantos[i][0];
        VerticesArea[i + 1].YPlanta = cantos[i][1];
    }
    PoligonosArea.Redimensiona(1);
    NumPoligonosArea = 1;
    PoligonosArea[1].IndicesNosRio = {1, 2, 3, 4};
    PoligonosArea[1].NumNosRio = 4;
    PoligonosArea[1].RioAtivo = ativo;
}

TEST_F(PlantaQt, PontosDoContornoEmPixels)
{
    Quadrado(-1);
    VerticesArea[1].XPlanta = 1500;
    VerticesArea[1].YPlanta = 3000;
    FatorZoom = 2;
    EXPECT_EQ(PontosDoPoligono(1, visor).at(0), QPointF(200, 400));
    FatorZoom = 1;
    VerticesArea[1].XPlanta = 1507.5f;
    VerticesArea[1].YPlanta = 1522.5f;
    EXPECT_EQ(PontosDoPoligono(1, visor).at(0), QPointF(100, 102));
    PoligonosArea[1].IndicesNosRio = {1, 2, 9};
    EXPECT_TRUE(PontosDoPoligono(1, visor).isEmpty()) << "um vértice fora da tabela";
    PoligonosArea[1].IndicesNosRio = {1, 2};
    EXPECT_TRUE(PontosDoPoligono(1, visor).isEmpty()) << "menos de três vértices";
}

TEST_F(PlantaQt, PreenchimentoPelaHachura)
{
    OpcoesTracado.CorArea = 0x000000FF;  // red, stored 0x00BBGGRR
    struct Caso {
        int16_t hachura, ativo;
        QColor centro, borda;
    };
    const Caso casos[] = {
        {0, -1, QColor(255, 0, 0), QColor(255, 0, 0)},
        {1, -1, QColor(Qt::white), QColor(255, 0, 0)},
        {0, 0, QColor(Qt::white), QColor(Qt::white)},
    };
    for (const Caso& c : casos) {
        Quadrado(c.ativo);
        OpcoesTracado.Hachura = c.hachura;
        visor.Limpa();
        {
            QPainter p(&visor.Imagem());
            DesenhaContornos(p, visor);
        }
        EXPECT_EQ(visor.Imagem().pixelColor(200, 200), c.centro) << c.hachura << " " << c.ativo;
        EXPECT_EQ(visor.Imagem().pixelColor(100, 200), c.borda) << c.hachura << " " << c.ativo;
    }
}

// With one rubber line from a known point (a river after its first node,
// the drag of a node of one reach) labels under the pointer stay as they
// are; with none or several (the drag of a node of two reaches, idle) the
// label turns red.
TEST_F(PlantaDesenhada, RealceForaDoEstadoDeUmaLinha)
{
    const QColor vermelho(255, 0, 0);
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    ASSERT_NE(ElasticoAtivo, 0);
    Move(QPoint(100, 100));
    EXPECT_EQ(NoRealcado, 0) << "desenhando um rio";
    EXPECT_EQ(PixelsDaCor(vermelho), 0);
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    ASSERT_EQ(ElasticoAtivo, 0);
    QTest::mousePress(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    ASSERT_EQ(NoEmArraste, 3);
    Move(QPoint(100, 100), Qt::LeftButton);
    EXPECT_EQ(NoRealcado, 0) << "arrastando um nó de um trecho";
    EXPECT_EQ(PixelsDaCor(vermelho), 0);
    Move(QPoint(300, 100), Qt::LeftButton);
    QTest::mouseRelease(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    QTest::mousePress(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    ASSERT_EQ(NoEmArraste, 2);
    Move(QPoint(100, 100), Qt::LeftButton);
    EXPECT_EQ(NoRealcado, 1) << "arrastando um nó de dois trechos";
    EXPECT_GT(PixelsDaCor(vermelho), 0);
    Move(QPoint(200, 100), Qt::LeftButton);
    QTest::mouseRelease(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    Move(QPoint(300, 100));
    EXPECT_EQ(NoRealcado, 3) << "parado";
    EXPECT_GT(PixelsDaCor(vermelho), 0);
}

// A redraw pass fills the basin outlines before it draws the network, so the
// ids and names inside a filled outline stay on top of the fill.
TEST_F(PlantaDesenhada, RotulosSobreOPreenchimentoDasBacias)
{
    DesenhaRio({{2250, 2250}, {3750, 3750}});
    ASSERT_EQ(NumBacias, 1);
    Quadrado(-1);
    OpcoesTracado.CorArea = 0x000000FF;  // red, stored 0x00BBGGRR
    RegistraCamadaRede();
    const QColor cinza(128, 128, 128);
    for (const int16_t hachura : {0, 6}) {
        OpcoesTracado.Hachura = hachura;
        NivelRedesenho = 2;
        RedesenhaPlanta();
        int cinzas = 0;
        for (int y = 101; y < 299; ++y)
            for (int x = 101; x < 299; ++x) cinzas += visor.Imagem().pixelColor(x, y) == cinza;
        EXPECT_GT(cinzas, 0) << "hachura " << hachura;
        if (hachura == 0) {
            EXPECT_EQ(visor.Imagem().pixelColor(110, 120), QColor(255, 0, 0)) << "o preenchimento";
        }
    }
    RegistraCamadaRede(false);
    OpcoesTracado.Hachura = 0;
    NumPoligonosArea = 0;
}

// A spot height highlighted by the pointer loses its circle when the next one
// is highlighted, even after a move that found none.
TEST_F(PlantaDesenhada, PontoCotadoRealcadoSobreviveAUmaFalha)
{
    // 8 cm per twip: (120 m, 340 m) is pixel (100, 50); (480 m, 100 m) pixel (400, 250).
    DXFPontosCotados = {};
    DXFPontosCotados.Pontos = {{12000, 34000, 5.0f}, {48000, 10000, 7.0f}};
    DXFPontosCotados.Contagem.NumPontos = 2;
    TemDXFPontosCotados = -1;
    ModoCotaAutomatica = 1;
    const QColor vermelhoEscuro(128, 0, 0);
    Move(QPoint(101, 50));
    ASSERT_EQ(PontoCotadoMarcado, 1);
    EXPECT_EQ(visor.Imagem().pixelColor(100, 46), vermelhoEscuro);
    // Far beyond 1000 m of both points.
    TrataMouseMovePlanta(0, 0, 90000, 90000);
    EXPECT_EQ(PontoCotadoMarcado, 1);
    Move(QPoint(399, 250));
    EXPECT_EQ(PontoCotadoMarcado, 2);
    EXPECT_EQ(visor.Imagem().pixelColor(100, 46), QColor(Qt::white)) << "o círculo anterior fica";
    EXPECT_EQ(visor.Imagem().pixelColor(400, 246), vermelhoEscuro);
    DXFPontosCotados = {};
    TemDXFPontosCotados = 0;
    ModoCotaAutomatica = 0;
}

// The offset's two clicks are marked on the plan until the command ends;
// between them the pointer's coordinates and the hover go on as ever.
TEST_F(PlantaDesenhada, DeslocaTrechoMarcaOsDoisPontos)
{
    DesenhaRio({{1500, 1500}, {4500, 1500}});
    MarcaTrecho(1);
    dialogos.roteiro.Responde(Resposta::Ok);
    IniciaDeslocaTrecho();
    EXPECT_EQ(dialogos.roteiro.Registros().back().titulo, "Drox2002");
    const QColor ciano(0, 255, 255);
    dialogos.roteiro.Responde(Resposta::Ok);
    TrataMouseDownPlanta(Esquerdo, SemTecla, 3000, 3000);
    EXPECT_EQ(visor.Imagem().pixelColor(202, 202), ciano) << "P1";
    EXPECT_EQ(MarcandoPontos, 0);
    EXPECT_EQ(TimerP1P2, -1);
    janela.paineis.clear();
    Move(QPoint(300, 100));
    EXPECT_EQ(janela.paineis[5].substr(0, 3), "N: ") << "entre os cliques";
    EXPECT_GT(janela.paineis[5].size(), 3u);
    EXPECT_EQ(janela.paineis[6].substr(0, 3), "E: ");
    EXPECT_EQ(janela.paineis[8], "Dist: ");
    EXPECT_EQ(NoRealcado, 2) << "o realce segue o cursor";
    dialogos.roteiro.Responde(std::monostate{});
    TrataMouseDownPlanta(Esquerdo, SemTecla, 3000, 4500);
    EXPECT_EQ(visor.Imagem().pixelColor(202, 302), ciano) << "P2, visto enquanto a distância é pedida";
    EXPECT_EQ(ModoDeslocaTrecho, 0);
    EXPECT_EQ(TimerP1P2, 0) << "as marcas acabam com o comando";
    EXPECT_EQ(NumPontosMarcados, 0);
    EXPECT_EQ(MarcandoPontos, 0);
}

// The found element's circle shows at once and lasts until the plan is cleared.
TEST_F(PlantaDesenhada, CirculoDoLocalizarAteLimparAPlanta)
{
    DesenhaRio({{1500, 1500}, {4500, 1500}});
    const int antes = janela.atualizacoes;
    ASSERT_TRUE(LocalizaNaPlanta("R1"));
    ASSERT_EQ(Marcas().size(), 1u);
    EXPECT_GT(janela.atualizacoes, antes) << "sem esperar o mouse";
    const QColor magenta(255, 0, 255);
    EXPECT_EQ(visor.grab().toImage().pixelColor(200 + 40, 100), magenta);
    visor.Limpa();
    EXPECT_TRUE(Marcas().empty());
    EXPECT_NE(visor.grab().toImage().pixelColor(200 + 40, 100), magenta);
}

// An outline being drawn shows a marker on each vertex over its green edges;
// none with lines only, none once it closes.
TEST_F(PlantaQt, ContornoAbertoMostraOsVertices)
{
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    ModoTrabalho = ModoBacias;
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::ControlModifier, QPoint(150, 100));
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(50, 150));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(250, 150));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(250, 250));
    ASSERT_NE(AreaAberta, 0);
    const QColor mais(0, 255, 0), verde(0, 128, 0);
    QImage tela = visor.grab().toImage();
    EXPECT_EQ(tela.pixelColor(250, 150), mais) << "o centro do marcador";
    EXPECT_EQ(tela.pixelColor(246, 146), QColor(Qt::white)) << "o canto da célula";
    EXPECT_EQ(tela.pixelColor(150, 150), verde) << "a aresta";
    OpcoesTracado.SoLinhas = -1;
    tela = visor.grab().toImage();
    EXPECT_NE(tela.pixelColor(250, 150), mais);
    EXPECT_EQ(tela.pixelColor(150, 150), verde);
    OpcoesTracado.SoLinhas = 0;
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(50, 250));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(50, 150));
    ASSERT_EQ(AreaAberta, 0);
    EXPECT_NE(visor.grab().toImage().pixelColor(250, 150), mais);
}

// Pressing on a node to drag it takes its ring and name off the plan, and
// its reaches' ids and arrows; the rubber lines stand for them.
TEST_F(PlantaDesenhada, NoArrastadoSaiDoLugarAntigo)
{
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    QTest::mouseClick(&visor, Qt::RightButton, Qt::NoModifier, QPoint(400, 300));
    NivelRedesenho = 1;
    DesenhaRede();
    const auto marcados = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += visor.Imagem().pixelColor(x, y) != QColor(Qt::white);
        return n;
    };
    // Above the reach line, which stays until the first move.
    const QRect anel(96, 96, 9, 4), nome(106, 94, 12, 5), trecho(142, 83, 14, 6);
    ASSERT_GT(marcados(anel), 0);
    ASSERT_GT(marcados(nome), 0);
    ASSERT_GT(marcados(trecho), 0);
    QTest::mousePress(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(NoEmArraste, 1);
    EXPECT_EQ(marcados(anel), 0);
    EXPECT_EQ(marcados(nome), 0);
    EXPECT_EQ(marcados(trecho), 0);
    QTest::mouseRelease(&visor, Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
}

} // namespace
