// Real mouse events on the plan viewport: drawing a river, closing a basin
// outline, dragging a node, a zoom window's rectangle. One pixel is 15 twips.

#include "FixtureEditor.h"

#include "app/gui/EventosPlanta.h"
#include "editor/gui/CamadaContornos.h"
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

} // namespace
