// Saves pictures of the network editor on the plan, for a look by eye: a
// river being drawn, marked reaches, a closed outline with each hatch, a node
// mid-drag and a found element's circle. The network itself is painted here
// plainly (lines and node boxes) to show the editor's figures over it.
// Usage: captura_editor [folder]   (default /tmp)

#include "app/gui/EventosPlanta.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "editor/ControlePlanta.h"
#include "editor/GlobaisEditor.h"
#include "editor/LocalizaElemento.h"
#include "editor/Sobreposicao.h"
#include "editor/gui/CamadaContornos.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "model/TabelasRede.h"
#include "tests/support/DialogosRoteiro.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <iostream>

namespace {

// Clears the picture and paints the outlines first, so the reaches and node boxes painted after
// them lie on top. The inner block closes its painter before a second one opens on the same image,
// because Qt lets only one painter be active on a paint device at a time.
void PintaRede(VisorPlanta& v)
{
    v.Limpa();
    {
        QPainter p(&v.Imagem());
        DesenhaContornos(p, v);
    }
    QPainter p(&v.Imagem());
    // The tables are 1-based, so reaches run from 1 to NumBacias. Each reach is a line between its
    // start and end nodes, drawn cyan while Marcado is nonzero and black otherwise.
    for (int i = 1; i <= NumBacias; ++i) {
        const TipoNo& a = Nos[Bacias[i].NoInicial];
        const TipoNo& b = Nos[Bacias[i].NoFinal];
        p.setPen(QPen(Bacias[i].Marcado ? QColor(0, 255, 255) : QColor(Qt::black), 2));
        // Node positions are kept at zoom 1, so they are scaled by FatorZoom before being turned
        // into widget pixels.
        p.drawLine(v.PixelDoPonto(a.XPlanta * FatorZoom, a.YPlanta * FatorZoom),
                   v.PixelDoPonto(b.XPlanta * FatorZoom, b.YPlanta * FatorZoom));
    }
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // Each node is an 8 x 8 pixel white box centred on its pixel. Because the boxes come after the
    // lines, they hide the line ends.
    for (int i = 1; i <= NumNos; ++i) {
        const QPointF c = v.PixelDoPonto(Nos[i].XPlanta * FatorZoom, Nos[i].YPlanta * FatorZoom);
        p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
    }
}

// Repaints the network and then grabs the whole widget, so the picture includes what the widget
// paints over the image. It saves the picture as pasta/nome.png (for example
// /tmp/rio_em_tracado.png) and prints that path.
void Grava(VisorPlanta& v, const QString& pasta, const QString& nome)
{
    PintaRede(v);
    const QString arquivo = pasta + QStringLiteral("/") + nome + QStringLiteral(".png");
    v.grab().save(arquivo);
    std::cout << arquivo.toStdString() << "\n";
}

// Lets a literal name be passed, converting it from UTF-8.
void Grava(VisorPlanta& v, const QString& pasta, const char* nome)
{
    Grava(v, pasta, QString::fromUtf8(nome));
}

void Clique(VisorPlanta& v, Qt::MouseButton b, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::mouseClick(&v, b, m, p);
}

// Builds the move event by hand so it can carry held buttons (the drag below passes LeftButton).
// sendEvent delivers it at once, before the next step runs.
void Move(VisorPlanta& v, QPoint p, Qt::MouseButtons botoes = Qt::NoButton)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(p), v.mapToGlobal(QPointF(p)), Qt::NoButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(&v, &e);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The first argument, if any, is the output folder, read in the local 8-bit encoding.
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    DialogosRoteiroInstalado dialogos;
    ZeraRede();
    // The work area is 600 x 400 m and the drawing is 10500 x 7000 twips, both at 3:2. The 700 x
    // 467 widget keeps close to that ratio.
    AreaTrabalho.ComprimentoE = 600;
    AreaTrabalho.ComprimentoN = 400;
    VistaPlanta.LarguraDesenho = 10500;
    VistaPlanta.AlturaDesenho = 7000;
    VistaPlanta.LarguraMaxJanela = 10500;
    VistaPlanta.AlturaMaxJanela = 7000;
    OpcoesTracado.LarguraTraco = 2;
    OpcoesTracado.CorArea = 0x00A06000;  // blue-green, stored 0x00BBGGRR
    ModoTrabalho = ModoRios;
    VisorPlanta v;
    v.resize(700, 467);
    v.DefinePicBase(0, 0, 10500, 7000);
    LigaEventosPlanta(v);
    v.show();

    // Main river with a tributary, the tributary still being drawn.
    Clique(v, Qt::RightButton, {60, 80});
    // The right click above starts the main river, and each left click adds a vertex.
    for (const QPoint p : {QPoint(180, 140), QPoint(320, 170), QPoint(470, 260), QPoint(620, 380)})
        Clique(v, Qt::LeftButton, p);
    // A right click on empty plan ends the main river. The next right click starts the tributary.
    Clique(v, Qt::RightButton, {680, 450});
    Clique(v, Qt::RightButton, {140, 400});
    Clique(v, Qt::LeftButton, {260, 330});
    // A move with no button leaves the rubber line stretched from the last vertex to the pointer
    // for the shot.
    Move(v, {380, 300});
    Grava(v, pasta, "rio_em_tracado");
    Clique(v, Qt::LeftButton, {320, 170});  // joins the main river

    // These points are the midpoints of the reaches 180,140–320,170 and 320,170–470,260, which is
    // where a Ctrl-click marks a reach.
    Clique(v, Qt::LeftButton, {250, 155}, Qt::ControlModifier);
    Clique(v, Qt::LeftButton, {395, 215}, Qt::ControlModifier);
    Grava(v, pasta, "trechos_marcados");
    // Repeats the same Ctrl-clicks so the reaches are not left marked for the later shots.
    Clique(v, Qt::LeftButton, {250, 155}, Qt::ControlModifier);
    Clique(v, Qt::LeftButton, {395, 215}, Qt::ControlModifier);

    // An outline for the first reach of the main river.
    ModoTrabalho = ModoBacias;
    // In the basins layer, a Ctrl-click on a reach chooses it as the basin of the outline that
    // follows.
    Clique(v, Qt::LeftButton, {395, 215}, Qt::ControlModifier);
    Clique(v, Qt::RightButton, {300, 60});
    for (const QPoint p : {QPoint(560, 120), QPoint(600, 330), QPoint(420, 360), QPoint(330, 250)})
        Clique(v, Qt::LeftButton, p);
    // A left click back on the first vertex closes the outline.
    Clique(v, Qt::LeftButton, {300, 60});
    // Hachura is read when the plan is painted, so each value gives its own picture of the same
    // outline.
    for (const int h : {0, 1, 6, 7}) {
        OpcoesTracado.Hachura = static_cast<int16_t>(h);
        Grava(v, pasta, QStringLiteral("contorno_hachura_%1").arg(h));
    }
    OpcoesTracado.Hachura = 7;

    ModoTrabalho = ModoRios;
    // The press lands on a vertex of the main river. The grab is taken before the release, so the
    // node is shown in the middle of the drag.
    QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, {470, 260});
    Move(v, {500, 200}, Qt::LeftButton);
    Grava(v, pasta, "no_em_arraste");
    QTest::mouseRelease(&v, Qt::LeftButton, Qt::NoModifier, {500, 200});

    LocalizaNaPlanta("R2");
    Grava(v, pasta, "elemento_localizado");
    return 0;
}
