// The background picture read and drawn by its visible part, the reference
// marks, the two dialogs, the plan printed to PDF, the copies loop and the
// print preview: offscreen, with the scripted dialog layer.

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Mensagens.h"
#include "base/AreaDeTrabalho.h"
#include "app/gui/MontaJanelaPrincipal.h"
#include "mainwindow/gui/AreaTrab.h"
#include "mainwindow/gui/ImagemFundoQt.h"
#include "mainwindow/gui/ImprimePlanta.h"
#include "app/ComandosDocumento.h"
#include "base/Redesenho.h"
#include "mainwindow/ArquivoPDF.h"
#include "mainwindow/GradePlanta.h"
#include "mainwindow/MarcasReferencia.h"
#include "mainwindow/OpcoesTracado.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/formcoord.h"
#include "mainwindow/gui/frmPreview.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Computes the bitwise CRC-32 that PNG chunks carry, over the chunk type and data bytes. Each byte
// is folded into the low bits, then shifted out one bit at a time.
uint32_t Crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        // `0u - (crc & 1u)` is all ones when the low bit is set and zero otherwise, so the
        // constant is XORed in only for odd values, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(uint32_t v)
{
    // Most significant byte first, as PNG lengths, sizes and CRCs are stored. The casts keep only
    // the low 8 bits of each shift; 40000 gives the bytes 00 00 9C 40.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The start of a PNG file announcing `largura` x `altura` RGB pixels, with no pixels in it.
std::string CabecalhoPng(uint32_t largura, uint32_t altura)
{
    // The five trailing IHDR bytes are built with an explicit length because the zero bytes among
    // them would end a C string early.
    const std::string ihdr = "IHDR" + BigEndian(largura) + BigEndian(altura) + std::string("\x08\x02\x00\x00\x00", 5);
    // The size is read from the header up to the first data chunk.
    const std::string idat = "IDAT";
    // 13 is the IHDR data length: 4 bytes of width, 4 of height and the 5 trailing bytes. The IDAT
    // chunk has length zero, so its CRC covers only its type.
    return "\x89PNG\r\n\x1a\n" + BigEndian(13) + ihdr + BigEndian(Crc32(ihdr)) + BigEndian(0) + idat
           + BigEndian(Crc32(idat));
}

// A failed read must leave the previous picture untouched. The loop checks both the size and a
// pixel of the first 3 x 2 picture after every refused file.
TEST(LeImagemFundo, LeOuRecusaSemTocarNaImagemAnterior)
{
    PastaTemporaria pasta;
    QImage origem(3, 2, QImage::Format_ARGB32);
    origem.fill(QColor(10, 20, 30));
    // The loaded picture is expected as RGB32, with no alpha, so this pixel must come back white.
    origem.setPixelColor(2, 1, QColor(0, 0, 0, 0));  // transparent: white under the plan
    const QString png = QString::fromStdString(pasta.Arquivo("a.png"));
    ASSERT_TRUE(origem.save(png));
    QImage imagem;
    std::string erro;
    ASSERT_TRUE(LeImagemFundo(png, imagem, erro));
    EXPECT_EQ(imagem.format(), QImage::Format_RGB32);
    EXPECT_EQ(imagem.size(), QSize(3, 2));
    EXPECT_EQ(imagem.pixelColor(0, 0), QColor(10, 20, 30));
    // This pixel was fully transparent in the source.
    EXPECT_EQ(imagem.pixelColor(2, 1), QColor(Qt::white));

    GravaArquivoInteiro(pasta.Arquivo("texto.jpg"), "isto não é uma imagem");
    GravaArquivoInteiro(pasta.Arquivo("enorme.png"), CabecalhoPng(40000, 30000));
    // 20000 x 20000 pixels at 4 bytes each is 1.6e9 bytes. That is over the limit the error text
    // names, while each side stays below the sizes refused for "enorme.png".
    GravaArquivoInteiro(pasta.Arquivo("pesada.png"), CabecalhoPng(20000, 20000));  // 1.6 GB decoded
    struct Caso {
        const char* arquivo;
        const char* trecho;  // part of the error text; empty when any
    };
    // An empty `trecho` always matches, because `find("")` returns 0. So the first two cases only
    // require some error text.
    const Caso casos[] = {{"texto.jpg", ""}, {"falta.png", ""}, {"enorme.png", "40000 x 30000"},
                          {"pesada.png", "1024 MB"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        // Cleared so that each case's non-empty check sees only its own message.
        erro.clear();
        EXPECT_FALSE(LeImagemFundo(QString::fromStdString(pasta.Arquivo(c.arquivo)), imagem, erro));
        EXPECT_FALSE(erro.empty());
        EXPECT_NE(erro.find(c.trecho), std::string::npos) << erro;
        EXPECT_EQ(imagem.size(), QSize(3, 2));
        EXPECT_EQ(imagem.pixelColor(0, 0), QColor(10, 20, 30));
    }
}

// A picture whose pixel (x, y) holds red x and green y.
QImage Gradiente(int w, int h)
{
    // Each pixel's colour encodes its own coordinates, so a test can tell from a drawn pixel which
    // source pixel landed there. This needs w and h of at most 256.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x, y, 0));
    return img;
}

TEST(DesenhaParteVisivel, SoAParteDaJanelaNaEscalaCerta)
{
    const QImage fonte = Gradiente(200, 160);
    struct Caso {
        const char* nome;
        QRectF destino;
        double escala;
    };
    // `destino` is where the whole 200 x 160 source lands in target pixels, and `escala` is its
    // width over 200. At zoom 8, 1600 / 200 = 8, and the origin (-300, -400) scrolls the view.
    const Caso casos[] = {{"zoom 1", QRectF(-30, -40, 200, 160), 1},
                          {"zoom 8", QRectF(-300, -400, 1600, 1280), 8},
                          {"zoom 1.25", QRectF(-37.5, -50, 250, 200), 1.25},
                          {"inteira", QRectF(0, 0, 50, 40), 0.25}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QImage alvo(40, 30, QImage::Format_RGB32);
        alvo.fill(Qt::white);
        DesenhaParteVisivel(alvo, fonte, c.destino);
        for (const QPoint px : {QPoint(0, 0), QPoint(39, 29), QPoint(17, 5), QPoint(8, 16)}) {
            // The source pixel under the target pixel's centre.
            const int sx = static_cast<int>(std::floor((px.x() + 0.5 - c.destino.left()) / c.escala));
            const int sy = static_cast<int>(std::floor((px.y() + 0.5 - c.destino.top()) / c.escala));
            EXPECT_EQ(alvo.pixel(px), fonte.pixel(sx, sy)) << px.x() << "," << px.y();
        }
    }
    // A picture that ends inside the viewport leaves the rest as it was.
    QImage alvo(40, 30, QImage::Format_RGB32);
    alvo.fill(Qt::white);
    // The source covers target x from -190 to 10 and y from -150 to 10, so only the top-left 10 x
    // 10 pixels receive it. Pixel (5, 5) maps to source (195, 155).
    DesenhaParteVisivel(alvo, fonte, QRectF(-190, -150, 200, 160));
    EXPECT_EQ(alvo.pixel(5, 5), fonte.pixel(195, 155));
    EXPECT_EQ(alvo.pixelColor(20, 5), QColor(Qt::white));
    EXPECT_EQ(alvo.pixelColor(5, 20), QColor(Qt::white));
}

TEST(DesenhaPontosDeReferencia, MarcasNoLugarEDepoisParam)
{
    // 300 x 200 pixels over a 4500 x 3000 picture gives 15 units per pixel. At zoom 2, point (750,
    // 750) lands at 750 * 2 / 15 = 100.
    SuperficieImagem superficie;
    superficie.DefineTamanhoJanela(300, 200);
    superficie.DefinePicture(0, 0, 300 * 15, 200 * 15);
    InstalaSuperficiePlanta(&superficie);
    // The pen is set to known values so the test can check afterwards that drawing the marks put
    // them back.
    superficie.Caneta.EstiloPreenchimento = PreenchimentoTransparente;
    superficie.Caneta.Largura = 2;
    superficie.Caneta.CorPreenchimento = RGB(255, 0, 0);
    FatorZoom = 2;
    NumPontosMarcados = 2;
    PontosMarcados.X[1] = 750, PontosMarcados.Y[1] = 750;    // pixel (100, 100) at zoom 2
    PontosMarcados.X[2] = 1500, PontosMarcados.Y[2] = 375;   // pixel (200, 50)
    MarcandoPontos = 0;
    // -1 stands for a running pick. The expectation at the end shows the call sets it to 0.
    TimerP1P2 = -1;
    DesenhaPontosDeReferencia();
    const QImage& img = superficie.Imagem();
    const QColor azul(0, 0, 255), ciano(0, 255, 255);
    // Each mark is a cyan disc with a blue cross whose arms reach past the disc. The diagonal
    // point (8, 8) lies outside both.
    for (const QPoint c : {QPoint(100, 100), QPoint(200, 50)}) {
        EXPECT_EQ(img.pixelColor(c + QPoint(3, 2)), ciano);   // inside the disc, off the cross
        EXPECT_EQ(img.pixelColor(c + QPoint(8, 0)), azul);    // the cross's arm beyond the disc
        EXPECT_EQ(img.pixelColor(c + QPoint(0, -8)), azul);
        EXPECT_EQ(img.pixelColor(c + QPoint(8, 8)), QColor(Qt::white));
    }
    // The label "P1" to the right of and above the point.
    bool rotulo = false;
    for (int y = 90; y < 100; ++y)
        for (int x = 110; x < 125; ++x) rotulo = rotulo || img.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(rotulo);
    EXPECT_EQ(superficie.Caneta.EstiloPreenchimento, PreenchimentoTransparente);
    EXPECT_EQ(superficie.Caneta.Largura, 2);
    EXPECT_EQ(superficie.Caneta.CorPreenchimento, RGB(255, 0, 0));
    EXPECT_EQ(TimerP1P2, 0);  // the picking ended: no more redrawing of the marks
    // Globals are reset so later tests start without a drawing surface, zoom or marked points.
    InstalaSuperficiePlanta(nullptr);
    FatorZoom = 1;
    NumPontosMarcados = 0;
}

// A 50 x 40 viewport over a 200 x 160 gradient picture in use, scrolled by (30, 40) pixels.
class VisorPlanta_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The gradient's colours reveal which source pixel the viewport shows. With a scroll of
        // (30, 40), viewport pixel (0, 0) must be qRgb(30, 40, 0).
        const QString png = QString::fromStdString(pasta.Arquivo("fundo.png"));
        ASSERT_TRUE(Gradiente(200, 160).save(png));
        std::string erro;
        ASSERT_TRUE(fundo.Carrega(png.toStdString(), erro)) << erro;
        // The global hook points at the member `fundo`, so TearDown must unhook it before the
        // fixture members are destroyed.
        InstalaImagemFundoDaPlanta(&fundo);
        VistaPlanta = {};
        ImagemFundoProjeto = ArquivoImagemFundo = png.toStdString();
        visor.resize(50, 40);
        visor.show();
        // Offsets and sizes are in units of 15 per pixel: -30 * 15 moves the picture 30 pixels
        // left.
        visor.DefinePicBase(-30 * 15, -40 * 15, 200 * 15, 160 * 15);
    }
    void TearDown() override
    {
        InstalaImagemFundoDaPlanta(nullptr);
        ImagemFundoProjeto.clear();
        ArquivoImagemFundo.clear();
    }
    PastaTemporaria pasta;
    ImagemFundoQt fundo;
    VisorPlanta visor;
};

TEST_F(VisorPlanta_, LimparDeixaAImagemDeFundoSobAsCamadas)
{
    visor.Limpa();
    EXPECT_EQ(visor.Imagem().pixel(0, 0), qRgb(30, 40, 0));
    // Viewport pixel (49, 39) plus the scroll (30, 40) is source pixel (79, 79).
    EXPECT_EQ(visor.Imagem().pixel(49, 39), qRgb(79, 79, 0));
    // Once the picture is emptied, clearing paints plain white.
    fundo.Esvazia();
    visor.Limpa();
    EXPECT_EQ(visor.Imagem().pixelColor(0, 0), QColor(Qt::white));
}

// Unticking "&Imagem de Fundo" in the drawing options takes the picture off
// the plan; ticking it again brings the same picture back.
TEST_F(VisorPlanta_, ImagemDesligadaNasOpcoesSaiDaPlanta)
{
    // Off first, then on, so the layer ends switched on as later tests expect. Viewport pixel (10,
    // 10) shows source (40, 50).
    for (const bool marcada : {false, true}) {
        TipoEstadoTracado e = CarregaEstadoTracado();
        e.CamadaImagemFundo = marcada;
        ASSERT_TRUE(AplicaEstadoTracado(e));
        visor.Limpa();
        EXPECT_EQ(visor.Imagem().pixelColor(10, 10), marcada ? QColor(40, 50, 0) : QColor(Qt::white)) << marcada;
    }
}

// Runs `acao` on the modal dialog once it shows.
void NoDialogo(std::function<void(QWidget*)> acao)
{
    // A zero-delay timer fires only when an event loop runs, which is inside the modal dialog's
    // own loop. So NoDialogo must be called before the blocking call that shows the dialog. `acao`
    // is copied into the lambda because the call returns before it runs.
    QTimer::singleShot(0, [acao] {
        QWidget* w = QApplication::activeModalWidget();
        // With no modal dialog open, the action is dropped.
        if (w) acao(w);
    });
}

class Dialogos_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dialogs read and write these globals, so each test starts from empty ones plus fixed
        // maximum window sizes.
        AreaTrabalho = {};
        VistaPlanta = {};
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 5000;
    }
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

TEST_F(Dialogos_, AreaTrabPropoeGridERecusaExtensaoNula)
{
    AreaTrabalho.EspacamentoGrid = 0;
    AreaTrab dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QString::fromUtf8("Área de Trabalho"));
    EXPECT_EQ(dialogo.TextDirE()->text(), QStringLiteral("600"));
    dialogo.show();
    dialogo.TextDirE()->setFocus();
    dialogo.TextDirE()->setText(QStringLiteral("800"));
    QFocusEvent saida(QEvent::FocusOut);
    // The focus-out is sent directly, which runs the dialog's handler without real focus changes.
    // For an east extent of 800 the proposed grid is 80.
    QApplication::sendEvent(dialogo.TextDirE(), &saida);  // leaving the east extent
    EXPECT_EQ(dialogo.TextGrid()->text(), QStringLiteral("80"));
    dialogo.TextDirE()->setText(QStringLiteral("0"));
    // An extent of 0 is refused with one scripted message. The dialog stays open and the global
    // keeps 600.
    QTest::mouseClick(dialogo.BotOkCanc(0), Qt::LeftButton);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].id, static_cast<int>(Msg::AreaComprimentosInvalidos));
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 600.0f);
    dialogo.TextDirE()->setText(QStringLiteral("1000"));
    QTest::mouseClick(dialogo.BotOkCanc(0), Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 1000.0f);
    // No focus-out followed "1000", so the grid stored is the 80 proposed for 800.
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 80);
}

// The background picture says what each box holds: it fills the dialog and
// lies behind every box, label and button, which stay where the user clicks.
TEST_F(Dialogos_, AreaTrabTemFiguraDeFundoAtrasDasCaixas)
{
    // The figures are loaded before the dialog is built, since its background label takes its
    // pixmap then.
    CarregaFiguras();
    AreaTrab dialogo;
    const QLabel* fundo = dialogo.Fundo();
    ASSERT_TRUE(fundo);
    EXPECT_FALSE(fundo->pixmap().isNull());
    EXPECT_EQ(fundo->pixmap().size(), dialogo.size());
    EXPECT_EQ(fundo->geometry(), dialogo.rect());
    const QWidget* pecas[] = {dialogo.TextDirN(), dialogo.TextDirE(), dialogo.TextGrid(), dialogo.TextCoordN(),
                              dialogo.TextCoordE(), dialogo.LblDir(0), dialogo.LblDir(1),
                              dialogo.BotOkCanc(0), dialogo.BotOkCanc(1)};
    for (const QWidget* p : pecas)
        EXPECT_EQ(dialogo.childAt(p->geometry().center()), p) << p->objectName().toStdString();
    // The corner holds no control, so the label is what is found there.
    EXPECT_EQ(dialogo.childAt(2, 2), fundo);
}

// Both have a fixed border and no control box: no close, minimise or maximise
// button; they end through their own buttons.
TEST_F(Dialogos_, AreaTrabEFormcoordSemCaixaDeControle)
{
    AreaTrab area;
    formcoord coord;
    for (const QDialog* d : {static_cast<const QDialog*>(&area), static_cast<const QDialog*>(&coord)}) {
        SCOPED_TRACE(d->windowTitle().toStdString());
        const Qt::WindowFlags f = d->windowFlags();
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(f.testFlag(Qt::MSWindowsFixedSizeDialogHint));
        for (const Qt::WindowType botao : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                           Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            EXPECT_FALSE(f.testFlag(botao)) << botao;
    }
}

TEST_F(Dialogos_, FormcoordGuardaOsValoresEntrePontos)
{
    formcoord f;
    NoDialogo([](QWidget* w) {
        auto* d = static_cast<formcoord*>(w);
        d->TextN()->setText(QStringLiteral("abc"));
        d->TextE()->setText(QStringLiteral("500000"));
        // "abc" is refused with a critical CoordenadaErrada message, and the dialog stays open for
        // the second try.
        QTest::mouseClick(d->Botcancok(0), Qt::LeftButton);  // refused: the dialog stays
        d->TextN()->setText(QStringLiteral("7400000,5"));
        QTest::mouseClick(d->Botcancok(0), Qt::LeftButton);
    });
    // With "," as separator, "7400000,5" parses; the separator is put back right after the call.
    // The stored value is 100 times the typed one: 7400000.5 gives 740000050 and 500000 gives
    // 50000000.
    SeparadorDecimal = ",";
    const auto p1 = f.Pergunta(1);
    SeparadorDecimal = ".";
    ASSERT_TRUE(p1);
    EXPECT_EQ(p1->N, 740000050);
    EXPECT_EQ(p1->E, 50000000);
    EXPECT_EQ(f.LabPto()->text(), QStringLiteral("1"));
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].id, static_cast<int>(Msg::CoordenadaErrada));
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    NoDialogo([](QWidget* w) {
        auto* d = static_cast<formcoord*>(w);
        EXPECT_EQ(d->TextE()->text(), QStringLiteral("500000"));  // kept from point 1
        // Button 1 cancels, so the second question returns no point while the label still shows
        // point 2.
        QTest::mouseClick(d->Botcancok(1), Qt::LeftButton);
    });
    EXPECT_FALSE(f.Pergunta(2));
    EXPECT_EQ(f.LabPto()->text(), QStringLiteral("2"));
}

// Runs a program from poppler-utils; its standard output.
QString Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // A program that cannot start, runs past 30 s or exits non-zero yields an empty string.
    // Callers test for that.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Colours of a page rendered from PDF, where compression moves them a little.
bool Vermelho(const QColor& c) { return c.red() > 200 && c.green() < 50 && c.blue() < 50; }
// Near-white, allowing for the small shifts of a rendered PDF page.
bool Branco(const QColor& c) { return c.red() > 240 && c.green() > 240 && c.blue() > 240; }

TEST(ImprimeFiguraNaPagina, UmaPaginaNaOrientacaoDaFigura)
{
    PastaTemporaria pasta;
    struct Caso {
        QSize figura;
        bool paisagem;
    };
    // One page per case, landscape only when the figure is wider than tall: 600 x 333 is, while
    // the square and the tall figure are portrait.
    for (const Caso c : {Caso{{600, 333}, true}, Caso{{400, 400}, false}, Caso{{300, 600}, false}}) {
        SCOPED_TRACE(c.figura.width());
        const QString pdf = QString::fromStdString(pasta.Arquivo("planta.pdf"));
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        QImage figura(c.figura, QImage::Format_RGB32);
        figura.fill(QColor(255, 0, 0));
        ASSERT_TRUE(ImprimeFiguraNaPagina(impressora, figura));
        const QString info = Executa(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo";
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toDouble() > m.captured(2).toDouble(), c.paisagem);
        // The page drawn: red from the printable area's corner, filling its
        // width or its height, white beyond.
        Executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, pdf + QStringLiteral("-p")});
        // The same file names are reused, so each case overwrites the previous PDF and its PNG
        // rendering.
        const QImage pagina(pdf + QStringLiteral("-p.png"));
        ASSERT_FALSE(pagina.isNull());
        const QRectF area = impressora.pageLayout().paintRect(QPageLayout::Point);
        // The page is rendered at 20 dpi, so one point is 20 / 72 pixels. The 3-pixel offsets step
        // inside the red to avoid its blurred edge.
        const double f = 20.0 / 72.0;
        const QPointF canto(area.left() * f + 3, area.top() * f + 3);
        EXPECT_TRUE(Vermelho(pagina.pixelColor(canto.toPoint())));
        // The figure fits the printable area with its aspect kept: the smaller ratio is the one
        // that fills width or height. `fim` is just past the figure's far edge.
        const double escala = std::min(area.width() / c.figura.width(), area.height() / c.figura.height());
        const QPointF fim(area.left() * f + c.figura.width() * escala * f + 3,
                          area.top() * f + c.figura.height() * escala * f + 3);
        // When the figure fills the whole width, the point past its end lies off the page, so it
        // is checked only when it falls inside.
        if (fim.x() < pagina.width() - 1) {
            EXPECT_TRUE(Branco(pagina.pixelColor(int(fim.x()), int(canto.y()))));
        }
        if (fim.y() < pagina.height() - 1) {
            EXPECT_TRUE(Branco(pagina.pixelColor(int(canto.x()), int(fim.y()))));
        }
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QString::fromStdString(pasta.Arquivo("vazia.pdf")));
    // An empty capture gives false and no page.
    EXPECT_FALSE(ImprimeFiguraNaPagina(impressora, QImage()));  // no capture: no blank page
}

// A painter of `paginas` grey pages that fails on the calls listed.
class PintorDeTeste final : public PintorPaginas {
public:
    explicit PintorDeTeste(int paginas = 1) : paginas_(paginas) {}
    // `chamadas` counts calls from 1, and a call whose number is in `falhas` fails before painting
    // anything. Otherwise pages are separated by `newPage`, and the result of `end` reports
    // whether the printer took them.
    bool Pinta(QPrinter& impressora) override
    {
        ++chamadas;
        if (std::find(falhas.begin(), falhas.end(), chamadas) != falhas.end()) return false;
        QPainter p;
        if (!p.begin(&impressora)) return false;
        for (int i = 1; i <= paginas_; ++i) {
            if (i > 1) impressora.newPage();
            p.drawText(100, 100, QString::number(i));
        }
        return p.end();
    }
    int chamadas = 0;
    std::vector<int> falhas;

private:
    int paginas_;
};

class Imprimindo : public ::testing::Test {
protected:
    void SetUp() override
    {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(pasta.Arquivo("saida.pdf")));
        planta.resize(300, 200);
        // Blank command: the plan is printed, not the sheet. Pictdest is emptied so a test can see
        // the capture was taken.
        ComandoPlanta = "  ";
        Pictdest() = QImage();
    }
    void TearDown() override { ComandoPlanta.clear(); }
    std::vector<std::string> Tipos() const
    {
        std::vector<std::string> t;
        // Each scripted dialog as "type:title", to compare the sequence of dialogs shown.
        for (const auto& r : dialogos.roteiro.Registros()) t.push_back(r.tipo + ":" + r.titulo);
        return t;
    }
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    QPrinter impressora{QPrinter::HighResolution};
    QWidget planta;
    PintorDeTeste planilha;
};

TEST_F(Imprimindo, CadaCopiaEhUmTrabalhoDaPlanta)
{
    dialogos.roteiro.Responde(EscolhaImpressao{"", 3});
    // Three copies give three separate jobs. The printer's own copy count stays 1, and the sheet
    // painter is never called for the plan.
    EXPECT_EQ(BotImprime(impressora, planta, &planilha, 0), 3);
    EXPECT_EQ(Tipos(), std::vector<std::string>{"EscolheImpressao:Impressão da Rede em Planta"});
    EXPECT_EQ(Pictdest().size(), planta.size());
    EXPECT_EQ(impressora.copyCount(), 1);
    EXPECT_EQ(planilha.chamadas, 0);
    EXPECT_TRUE(Executa(QStringLiteral("pdfinfo"), {impressora.outputFileName()}).contains(QStringLiteral("Pages:")));
}

// The PDF output proposes the document's name beside its file (the data
// folder for a network never saved), then the folder last used this session,
// for the plan and the sheet alike.
TEST_F(Imprimindo, PDFPropostoPeloNomeDaRedeEDepoisPelaPastaUsada)
{
    const std::string dados = pasta.Arquivo("dados");
    const std::string outra = pasta.Arquivo("outra");
    // The globals changed below are saved here and restored at the end.
    const std::string guardadoDados = DiretorioDados, guardadoRede = ArquivoRede, guardadoTipo = TipoDocumento,
                      guardadoResultados = ArquivoResultados;
    DiretorioDados = dados + "/";
    PastaUltimoPDF.clear();
    struct Caso {
        const char* comando;      // ComandoPlanta: blank for the plan
        std::string rede;         // ArquivoRede
        const char* tipo;         // TipoDocumento
        std::string resultados;   // ArquivoResultados
        std::string escolhido;    // the PDF the user takes; empty: a printer
        std::string proposto;
    };
    // Cases in order, each leaving its state for the next. Name beside the network file, with only
    // the last extension replaced ("bacia.sul.PRJ" to "bacia.sul.pdf"). Then the results file for
    // RES, or "Rede.pdf" in the data folder when nothing is saved. Once a PDF is kept in "outra",
    // later proposals use that folder.
    const Caso casos[] = {
        {"  ", "", "PRJ", "", "", dados + "/Rede.pdf"},
        {"RT", pasta.Arquivo("redes/bacia.sul.PRJ"), "PRJ", "", "", pasta.Arquivo("redes/bacia.sul.pdf")},
        {"  ", "", "RES", pasta.Arquivo("res/SIM007.RES"), "", pasta.Arquivo("res/SIM007.pdf")},
        // A PDF kept elsewhere: from now on its folder is proposed.
        {"BC", pasta.Arquivo("redes/bacia.PRJ"), "PRJ", "", outra + "/escolhido.pdf", pasta.Arquivo("redes/bacia.pdf")},
        {"  ", pasta.Arquivo("redes/bacia.PRJ"), "PRJ", "", "", outra + "/bacia.pdf"},
        {"RT", "", "PRJ", "", "", outra + "/Rede.pdf"},
    };
    for (const Caso& c : casos) {
        ComandoPlanta = c.comando;
        ArquivoRede = c.rede;
        TipoDocumento = c.tipo;
        ArquivoResultados = c.resultados;
        dialogos.roteiro.Limpa();
        // The folder of the chosen PDF must exist for the print to write there.
        if (!c.escolhido.empty()) std::filesystem::create_directories(std::filesystem::path(c.escolhido).parent_path());
        // The reply's third field is the PDF the user picks. When it is empty, no file is chosen.
        dialogos.roteiro.Responde(EscolhaImpressao{"", 1, c.escolhido});
        BotImprime(impressora, planta, &planilha, 0);
        ASSERT_FALSE(dialogos.roteiro.Registros().empty());
        // The first record's name is the file the dialog proposed.
        EXPECT_EQ(dialogos.roteiro.Registros().front().nome, c.proposto) << c.comando << " " << c.rede;
    }
    PastaUltimoPDF.clear();
    DiretorioDados = guardadoDados;
    ArquivoRede = guardadoRede;
    TipoDocumento = guardadoTipo;
    ArquivoResultados = guardadoResultados;
}

TEST_F(Imprimindo, FalhaNaSegundaCopiaParaComUmaMensagem)
{
    ComandoPlanta = "PL";
    planilha.falhas = {2};
    dialogos.roteiro.Responde(EscolhaImpressao{"", 3});
    // Copy 2 fails, so only 1 copy is counted and copy 3 is never tried. Two painter calls are
    // made and one error message follows.
    EXPECT_EQ(BotImprime(impressora, planta, &planilha, 0), 1);
    EXPECT_EQ(planilha.chamadas, 2);
    ASSERT_EQ(Tipos().size(), 2u);
    EXPECT_EQ(Tipos()[0], "EscolheImpressao:Impressão de Planilha");
    EXPECT_EQ(dialogos.roteiro.Registros()[1].texto, "Erro: A impressora não aceitou a página.\nImpressão interrompida");
    EXPECT_EQ(dialogos.roteiro.Registros()[1].titulo, "");
    EXPECT_EQ(impressora.docName(), QStringLiteral("Nelm - Drox 2002"));
}

TEST_F(Imprimindo, CancelarNaoImprimeMasCaptura)
{
    // An empty reply cancels: nothing is printed and no PDF file appears, but the plan is still
    // captured.
    dialogos.roteiro.Responde(std::monostate{});
    EXPECT_EQ(BotImprime(impressora, planta, &planilha, 0), 0);
    EXPECT_EQ(Tipos().size(), 1u);
    EXPECT_EQ(Pictdest().size(), planta.size());
    EXPECT_FALSE(QFile::exists(impressora.outputFileName()));
}

TEST_F(Imprimindo, ImpressoraQueNaoComecaDaErroEFalso)
{
    // A PDF in a folder that does not exist: the painter cannot begin.
    impressora.setOutputFileName(QString::fromStdString(pasta.Arquivo("falta/saida.pdf")));
    dialogos.roteiro.Responde(EscolhaImpressao{"", 2});
    // Both copies were asked for, but the first already fails to begin, so none is counted and the
    // error message is shown.
    EXPECT_EQ(BotImprime(impressora, planta, &planilha, 0), 0);
    ASSERT_EQ(Tipos().size(), 2u);
    EXPECT_EQ(dialogos.roteiro.Registros()[1].texto, "Erro: A impressora não aceitou a página.\nImpressão interrompida");
}

TEST_F(Imprimindo, PlantaDoExemploNumaPaginaDeitada)
{
    // The example network's plan in a viewport of 9000 x 5000 twips, printed
    // to PDF as the Print command prints it.
    JanelaGravadora gravadora;
    // The data folder points into the temporary folder before the example network is read.
    DiretorioDados = pasta.ComBarra();
    ASSERT_TRUE(ControlaBancoSeries(0));
    ASSERT_TRUE(LeDocumento(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ"));
    VisorPlanta visor;
    visor.resize(600, 333);
    visor.show();
    visor.DefinePicBase(0, 0, VistaPlanta.LarguraDesenho, VistaPlanta.AlturaDesenho);
    // The plan is drawn onto the viewer's surface with the grid layer registered. Both are
    // unhooked again before printing.
    InstalaSuperficiePlanta(&visor.Superficie());
    RegistraCamadaGrade();
    visor.Limpa();
    NivelRedesenho = 1;
    RedesenhaPlanta();
    RegistraCamadaGrade(false);
    InstalaSuperficiePlanta(nullptr);
    dialogos.roteiro.Limpa();
    dialogos.roteiro.Responde(EscolhaImpressao{"", 1});
    // With no sheet painter, only the plan is printed. The 600 x 333 capture yields a landscape
    // page.
    ASSERT_EQ(BotImprime(impressora, visor, nullptr, 0), 1);
    EXPECT_EQ(Pictdest().size(), QSize(600, 333));
    const QString info = Executa(QStringLiteral("pdfinfo"), {impressora.outputFileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());  // landscape
    ControlaBancoSeries(2);
}

TEST(frmPreview_, BotoesELegendaAoPaginar)
{
    PintorDeTeste tres(3);
    int impressoes = 0;
    frmPreview preview(tres, [&] { ++impressoes; });
    preview.show();
    ASSERT_EQ(preview.NumPaginas(), 3);
    const QString titulo = QString::fromUtf8("Drox - Software para simulação hidrológica de bacias complexas");
    // The first page's title carries the program's name. After paging, the title shows only
    // "Página n de 3".
    EXPECT_EQ(preview.windowTitle(), titulo + QString::fromUtf8(" - Página 1 de 3"));
    EXPECT_FALSE(preview.CmdVolta()->isEnabled());
    EXPECT_TRUE(preview.CmdAvanca()->isEnabled());
    EXPECT_TRUE(preview.CmdAvanca()->isDefault());
    QTest::mouseClick(preview.CmdAvanca(), Qt::LeftButton);
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Página 2 de 3"));
    EXPECT_TRUE(preview.CmdVolta()->isEnabled());
    QTest::keyClick(preview.PlanPreview(), Qt::Key_PageDown);
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Página 3 de 3"));
    EXPECT_FALSE(preview.CmdAvanca()->isEnabled());
    // PageDown on the last page keeps page 3, and the Forward button stays disabled.
    QTest::keyClick(preview.PlanPreview(), Qt::Key_PageDown);  // past the last page: stays
    EXPECT_EQ(preview.PlanPreview()->currentPage(), 3);
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Página 3 de 3"));
    QTest::keyClick(preview.PlanPreview(), Qt::Key_PageUp);
    EXPECT_EQ(preview.windowTitle(), QString::fromUtf8("Página 2 de 3"));
    QTest::mouseClick(preview.CmdImprime(), Qt::LeftButton);
    // The print button calls the given callback once.
    EXPECT_EQ(impressoes, 1);
    QTest::mouseClick(preview.CmdFecha(), Qt::LeftButton);
    EXPECT_FALSE(preview.isVisible());

    PintorDeTeste uma(1);
    // A single page leaves both paging buttons disabled. An empty callback is accepted.
    frmPreview soUma(uma, {});
    soUma.show();
    EXPECT_FALSE(soUma.CmdVolta()->isEnabled());
    EXPECT_FALSE(soUma.CmdAvanca()->isEnabled());
    EXPECT_EQ(soUma.windowTitle(), titulo + QString::fromUtf8(" - Página 1 de 1"));
}

} // namespace
