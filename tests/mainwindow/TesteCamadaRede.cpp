// The plan surface over its image, the network layer, the grid, the arrow
// classifier and the hover, on an image without a display.

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/SuperficiePlanta.h"
#include "base/TextosRede.h"
#include "mainwindow/DesenhoRede.h"
#include "mainwindow/GradePlanta.h"
#include "mainwindow/IndicePlanta.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/SpritesPlanta.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "model/TabelasRede.h"
#include "model/TestesPlanta.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <numbers>
#include <random>
#include <string>

namespace {

uint32_t Rgb(CorRGB c) { return PixelDaCor(c) & 0xFFFFFF; }

class Planta_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraRede();
        Nos.Redimensiona(20);
        Bacias.Redimensiona(20);
        FatorZoom = 1;
        NivelRedesenho = 1;
        OpcoesTracado = {};
        AreaTrabalho = {};
        VistaPlanta = {};
        EsqueceRealce();
        sup.DefineTamanhoJanela(400, 300);
        sup.DefinePicture(0, 0, 6000, 4500);
        InstalaSuperficiePlanta(&sup);
    }
    void TearDown() override
    {
        InstalaSuperficiePlanta(nullptr);
        ZeraRede();
    }
    static void No(int i, float x, float y, int16_t tipo = 0, int16_t confirmada = -1, const std::string& nome = "")
    {
        NumNos = static_cast<int16_t>(std::max<int>(NumNos, i));
        TipoNo& n = Nos[i];
        n.XPlanta = x;
        n.YPlanta = y;
        n.TipoDoNo = tipo;
        n.CotaConfirmada = confirmada;
        n.NomeNo = TextoCampo(nome.empty() ? "N" + std::to_string(i) : nome, LarguraNomeNo);
    }
    static void Trecho(int k, int16_t de, int16_t para, float rx, float ry, int16_t marcado = 0)
    {
        NumBacias = static_cast<int16_t>(std::max<int>(NumBacias, k));
        TipoBacia& b = Bacias[k];
        b.NoInicial = de;
        b.NoFinal = para;
        b.XRotulo = rx;
        b.YRotulo = ry;
        b.Marcado = marcado;
        b.IdBacia = TextoCampo("R" + std::to_string(k), LarguraId);
    }
    uint32_t Pixel(int x, int y) const { return sup.Imagem().pixel(x, y) & 0xFFFFFF; }
    bool BlocoIgual(const TipoFolhaSprites& f, int sx, int sy, int w, int h, int dx, int dy) const
    {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (Pixel(dx + i, dy + j) != Rgb(f.Pixel(sx + i, sy + j))) return false;
        return true;
    }
    // Any pixel of colour `cor` in the box.
    bool TemCor(int x0, int y0, int x1, int y1, CorRGB cor) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Pixel(x, y) == Rgb(cor)) return true;
        return false;
    }
    void Desenha(int16_t nivel)
    {
        NivelRedesenho = nivel;
        DesenhaRede();
    }

    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
    SuperficieImagem sup;
};

TEST(ClassificadorSetas, DirecoesEFronteiras)
{
    struct Caso {
        float dx, dy;
        TipoCelula celula;
    };
    const Caso casos[] = {
        {1000, 0, {26, 9}},       // east through the last sector (2 pi)
        {0, 500, {13, 0}},        // north
        {0, -500, {13, 18}},      // south
        {0, 0, {13, 0}},          // end node on the label point: north
        {0.5f, 100, {13, 0}},     // |dx| below one twip
        {-1000, 0, {0, 9}},       // west
        {1000, 1000, {26, 0}},    // north-east
        {-1000, -1000, {0, 18}},  // south-west
        {-1000, 1000, {0, 0}},    // north-west
        {1000, -1000, {26, 18}},  // south-east
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CelulaDoAngulo(AnguloDaSeta(c.dx, c.dy)), c.celula) << c.dx << ", " << c.dy;
    const auto limite = [](int k) { return static_cast<float>(k * std::numbers::pi / 8); };
    EXPECT_EQ(CelulaDoAngulo(limite(1)), (TipoCelula{26, 9}));   // on a bound: the first sector
    EXPECT_EQ(CelulaDoAngulo(limite(3)), (TipoCelula{26, 0}));
    EXPECT_EQ(CelulaDoAngulo(limite(13)), (TipoCelula{13, 18}));
    EXPECT_EQ(CelulaDoAngulo(limite(15)), (TipoCelula{26, 18}));
}

TEST(PixelsDaPlanta, TextoArredondaParSpriteTrunca)
{
    EXPECT_EQ(PixelTexto(1327.5f), 88);   // 88.5 -> 88
    EXPECT_EQ(PixelTexto(1342.5f), 90);   // 89.5 -> 90
    EXPECT_EQ(PixelSprite(-20), -1);      // -20 \ 15 truncates to -1
    EXPECT_EQ(PixelSprite(1500), 100);
    EXPECT_EQ(PixelTexto(1e30f), 1'000'000);  // far outside, never undefined
}

// A label on the plan is the font's own drawing of the same text: same
// glyphs, same spacing (digits of one width, kerned pairs), same pixels, in
// the bold face the plan uses and in the plain one the pen may ask for.
TEST(PixelsDaPlanta, RotuloComoAFonteODesenha)
{
    SuperficieImagem s;
    s.DefineTamanhoJanela(80, 14);
    s.DefinePicture(0, 0, 80 * 15, 14 * 15);
    std::map<bool, int> tinta;
    for (const bool negrito : {true, false}) {
        s.Caneta.FonteNegrito = negrito;
        const QFont face = SuperficieImagem::FontePlanta(negrito);
        for (const char* texto : {"M10", "R10", "N23 R25", "AVATAR", "Tietê", "Rio Tejo", "705"}) {
            s.Limpa();
            s.Texto(3, 2, texto);
            QImage fonte(80, 14, QImage::Format_RGB32);
            fonte.fill(Qt::white);
            {
                QPainter p(&fonte);
                p.setFont(face);
                p.setPen(Qt::black);
                p.drawText(3, 2 + QFontMetrics(face).ascent(), QString::fromUtf8(texto));
            }
            int diferentes = 0;
            for (int y = 0; y < 14; ++y)
                for (int x = 0; x < 80; ++x) {
                    const bool branco = s.Imagem().pixel(x, y) == qRgb(255, 255, 255);
                    diferentes += branco != (fonte.pixel(x, y) == qRgb(255, 255, 255));
                    tinta[negrito] += !branco;
                }
            EXPECT_EQ(diferentes, 0) << texto << " " << negrito;
            EXPECT_FLOAT_EQ(s.LarguraTexto(texto),
                            15 * std::ceil(QFontMetricsF(face).horizontalAdvance(QString::fromUtf8(texto)) - 1e-6))
                << texto << " " << negrito;
        }
    }
    // The two faces differ: the plain one lays less ink.
    EXPECT_LT(tinta[false], tinta[true]);
}

// "M10" reads as one label: no wider gap inside it than between letters.
TEST(PixelsDaPlanta, DigitosSemVaoNoRotulo)
{
    SuperficieImagem s;
    s.DefineTamanhoJanela(60, 14);
    s.DefinePicture(0, 0, 60 * 15, 14 * 15);
    for (const char* texto : {"M10", "R10", "R12"}) {
        s.Limpa();
        s.Texto(2, 2, texto);
        std::vector<bool> tinta(60);
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < 14; ++y) tinta[x] = tinta[x] || s.Imagem().pixel(x, y) != qRgb(255, 255, 255);
        const auto primeira = std::find(tinta.begin(), tinta.end(), true);
        const auto ultima = std::find(tinta.rbegin(), tinta.rend(), true).base();
        int vao = 0, maior = 0;
        for (auto it = primeira; it != ultima; ++it) maior = std::max(maior, vao = *it ? 0 : vao + 1);
        EXPECT_LE(maior, 2) << texto;
    }
}

TEST_F(Planta_, XorDuasVezesDevolveCadaPixel)
{
    No(1, 1500, 750);
    No(2, 4500, 2250, 1);
    Trecho(1, 1, 2, 3000, 600);
    Desenha(2);
    const QImage antes = sup.Imagem().copy();
    struct Caso {
        float x1, y1, x2, y2;
        int16_t largura;
    };
    const Caso casos[] = {
        {100, 100, 5000, 3000, 1}, {100, 3000, 5000, 100, 2}, {3000, -900, 3010, 9000, 1},
        {-3000, 1000, 9000, 1020, 2}, {0, 0, 6000, 4500, 1}, {77, 4400, 77, 4400, 1},
    };
    for (const Caso& c : casos) {
        sup.Caneta.ModoDesenho = ModoXorCaneta;
        sup.Caneta.Largura = c.largura;
        sup.Linha(c.x1, c.y1, c.x2, c.y2, CorBasica(8));
        if (c.x1 != c.x2 || c.y1 != c.y2) {
            EXPECT_NE(sup.Imagem(), antes) << c.x1;
        }
        sup.Linha(c.x1, c.y1, c.x2, c.y2, CorBasica(8));
        EXPECT_EQ(sup.Imagem(), antes) << c.x1 << ", " << c.y1 << " width " << c.largura;
    }
    // The zoom rectangle: four strokes whose corners do not cancel.
    VistaPlanta.LarguraMaxJanela = 6000;
    VistaPlanta.AlturaMaxJanela = 4500;
    VistaPlanta.ModoJanelaZoom = -1;  // as "&Janela" leaves it
    IniciaJanelaZoom(300, 300);
    float x = 1500, y = 1200;
    DesenhaJanelaZoom(x, y);
    EXPECT_EQ(Pixel(20, 20), Rgb(CorBasica(6)) ^ 0xFFFFFF);
    EXPECT_EQ(Pixel(PixelTexto(x), PixelTexto(y)), Rgb(CorBasica(6)) ^ 0xFFFFFF);
    float x2 = x, y2 = y;
    DesenhaJanelaZoom(x2, y2);  // same corner: erased and drawn again
    const QImage comRetangulo = sup.Imagem().copy();
    for (auto [a, b, c, d] : {std::array<float, 4>{300, 300, x, 300}, {x, 300, x, y}, {x, y, 300, y}, {300, y, 300, 300}})
        sup.Linha(a, b, c, d, sup.Caneta.CorFrente);
    EXPECT_EQ(sup.Imagem(), antes);
    EXPECT_NE(comRetangulo, antes);
}

TEST_F(Planta_, RecorteDaMesmaPixelsQueAFiguraInteira)
{
    // The same line on a large image and through a scrolled small viewport.
    SuperficieImagem grande;
    grande.DefineTamanhoJanela(800, 600);
    grande.DefinePicture(0, 0, 12000, 9000);
    sup.DefinePicture(-3000, -1500, 12000, 9000);
    for (SuperficieImagem* s : {&grande, &sup}) {
        s->Caneta.Largura = 2;
        s->Linha(-500, 200, 11000, 8000, RGB(10, 20, 30));
        s->Linha(9000, -700, 1000, 8500, RGB(40, 50, 60));
    }
    EXPECT_EQ(sup.Imagem(), grande.Imagem().copy(200, 100, 400, 300));
}

TEST_F(Planta_, SpritesNasAncorasIguaisAsCelulas)
{
    No(1, 1500, 750, 0);
    No(2, 4500, 2250, 1);
    No(3, 1500, 3000, 2);
    Trecho(1, 1, 2, 3000, 1500);
    Trecho(2, 3, 2, 3000, 2700, -1);
    Desenha(2);
    // Ring of node 1 at (1500, 750): (100 - 4, 50 - 4); name at (106, 44).
    EXPECT_TRUE(BlocoIgual(PicSarj(), 1, 1, 9, 9, 96, 46));
    EXPECT_TRUE(BlocoIgual(PicSarj(), 11, 1, 9, 9, 296, 146));
    EXPECT_TRUE(BlocoIgual(PicSarj(), 21, 1, 9, 9, 96, 196));
    EXPECT_TRUE(TemCor(106, 44, 120, 52, CorBasica(8)));
    // Reach 1 points from (3000, 1500) down-right to node 2: south-east.
    EXPECT_TRUE(BlocoIgual(SetasSarj(), 26, 18, 13, 9, 193, 95));
    // Reach 2 is marked: east, from the second set; drawn in light cyan.
    EXPECT_TRUE(BlocoIgual(SetasSarj(), 26 + 39, 9, 13, 9, 193, 175));
    // Id of reach 1 at (rnd(2880 / 15), rnd(1250 / 15)) = (192, 83).
    EXPECT_TRUE(TemCor(192, 83, 200, 91, CorBasica(8)));
    EXPECT_FALSE(TemCor(180, 70, 191, 82, CorBasica(8)));
}

TEST_F(Planta_, CoresDasLinhasNosMeiosDosSegmentos)
{
    No(1, 600, 600);
    No(2, 5400, 600);
    No(3, 600, 3900);
    No(4, 5400, 3900);
    Trecho(1, 1, 2, 3000, 1200);
    Trecho(2, 3, 4, 3000, 4200, -1);
    OpcoesTracado.CorRede = static_cast<int32_t>(RGB(0, 0, 200));
    Desenha(2);
    // Midpoint of P1 -> M of reach 1: (1800, 900) -> pixel (120, 60).
    EXPECT_EQ(Pixel(120, 60), Rgb(RGB(0, 0, 200)));
    EXPECT_EQ(Pixel(120, 270), Rgb(CorBasica(11)));  // marked: light cyan
    DesenhaTrecho(1, 13);
    EXPECT_EQ(Pixel(120, 60), Rgb(CorBasica(13)));
    DesenhaTrecho(1, 99);  // outside the palette: black
    EXPECT_EQ(Pixel(120, 60), 0u);
    // The last pixel of a line is left out.
    sup.Limpa();
    sup.Caneta = {};
    sup.Linha(0, 1500, 1500, 1500, 0);
    EXPECT_EQ(Pixel(99, 100), 0u);
    EXPECT_EQ(Pixel(100, 100), 0xFFFFFFu);
}

TEST_F(Planta_, NiveisDoPasso)
{
    No(1, 1500, 750, 0, 0);
    No(2, 4500, 2250);
    Trecho(1, 1, 2, 3000, 1500);
    const QImage branco = sup.Imagem().copy();
    for (int16_t nivel : {0, 5}) {
        Desenha(nivel);
        EXPECT_EQ(sup.Imagem(), branco) << nivel;
        EXPECT_EQ(NivelRedesenho, 1);
    }
    janela.plantaVisivel = false;
    Desenha(2);
    EXPECT_EQ(NivelRedesenho, 2);  // hidden: nothing drawn, level kept
    EXPECT_EQ(sup.Imagem(), branco);
    janela.plantaVisivel = true;
    // Lines only: lines without ids, the red cross kept, no rings or arrows.
    OpcoesTracado.SoLinhas = -1;
    Desenha(2);
    EXPECT_TRUE(TemCor(95, 45, 105, 55, CorBasica(12)));
    EXPECT_FALSE(TemCor(290, 140, 310, 160, RGB(0, 0, 255)));  // no ring of node 2
    EXPECT_FALSE(TemCor(180, 70, 220, 110, CorBasica(8)));     // no id, no arrow
    const QImage soLinhas = sup.Imagem().copy();
    Desenha(3);
    EXPECT_EQ(sup.Imagem(), soLinhas);  // level 3 draws nothing with lines only
    // Names off: rings and arrows, no text.
    sup.Limpa();
    OpcoesTracado.SoLinhas = 0;
    OpcoesTracado.NomesVisiveis = 0;
    Desenha(2);
    EXPECT_TRUE(BlocoIgual(PicSarj(), 1, 1, 9, 9, 296, 146));
    EXPECT_TRUE(BlocoIgual(SetasSarj(), 26, 18, 13, 9, 193, 95));
    EXPECT_FALSE(TemCor(192, 83, 200, 91, CorBasica(8)));
    // Level 3 leaves the lines and draws symbols over them.
    OpcoesTracado.NomesVisiveis = -1;
    sup.Limpa();
    sup.Linha(0, 0, 6000, 0, CorBasica(4));
    Desenha(3);
    EXPECT_EQ(Pixel(200, 0), Rgb(CorBasica(4)));
    EXPECT_TRUE(TemCor(192, 83, 200, 91, CorBasica(8)));
}

TEST_F(Planta_, ElementosForaDasTabelasSaoPulados)
{
    const QImage branco = sup.Imagem().copy();
    Desenha(2);  // empty tables
    EXPECT_EQ(sup.Imagem(), branco);
    No(1, 600, 600);
    No(2, 5400, 600);
    No(3, 600, 3900);
    Trecho(1, 1, 0, 3000, 600);   // end node 0
    Trecho(2, 1, 77, 3000, 900);  // beyond the table
    Trecho(3, 1, 3, 600, 2250);
    Desenha(2);
    EXPECT_EQ(Pixel(40, 75), Rgb(0));  // reach 3 drawn
    EXPECT_FALSE(TemCor(150, 30, 250, 70, RGB(0, 0, 0)));
    DesenhaTrecho(0, -1);
    DesenhaTrecho(1000, -1);
    DesenhaNo(-3);
    DesenhaTrechosDoRio(5, 13);
}

TEST_F(Planta_, GradeOndeAParteAPoe)
{
    VistaPlanta.LarguraDesenho = 9000;
    VistaPlanta.AlturaDesenho = 6000;
    AreaTrabalho.ComprimentoE = 600;
    AreaTrabalho.ComprimentoN = 400;
    AreaTrabalho.EspacamentoGrid = 100;
    AreaTrabalho.PassoGrid = 1500;
    sup.DefinePicture(0, 0, 9000, 6000);
    struct Caso {
        int32_t origemE_cm;
        int coluna;  // pixel column of the first vertical line
    };
    // 123.45 m: the multiple 100 m lies left of the picture, so 200 m;
    // 100 m: x = 0; -150 m: truncated towards zero, -100 m.
    for (const Caso& c : {Caso{12345, 77}, Caso{10000, 0}, Caso{-15000, 50}}) {
        sup.Limpa();
        AreaTrabalho.OrigemE = c.origemE_cm;
        DesenhaGrade();
        EXPECT_EQ(Pixel(c.coluna, 50), 0xC0C0C0u) << c.origemE_cm;
        EXPECT_EQ(Pixel(c.coluna + 100, 50), 0xC0C0C0u) << c.origemE_cm;
        EXPECT_EQ(Pixel(c.coluna + 1, 50), 0xFFFFFFu) << c.origemE_cm;
        EXPECT_EQ(Pixel(c.coluna + 50, 100), 0xC0C0C0u) << "horizontal line at y 1500";
    }
    // No grid for a step or a spacing of 0 or below.
    const QImage branco = [&] { sup.Limpa(); return sup.Imagem().copy(); }();
    for (auto [passo, esp] : {std::pair{0.0f, 100}, {1500.0f, 0}, {1500.0f, -5}}) {
        AreaTrabalho.PassoGrid = passo;
        AreaTrabalho.EspacamentoGrid = esp;
        DesenhaGrade();
        EXPECT_EQ(sup.Imagem(), branco) << passo << " " << esp;
    }
    // A picture of the largest size with a step of 0.01 twips: done at once,
    // every pixel from the first line on grey.
    sup.DefinePicture(0, 0, 491470, 491470);
    VistaPlanta.LarguraDesenho = 491470;
    VistaPlanta.AlturaDesenho = 491470;
    AreaTrabalho.OrigemE = 12345;
    AreaTrabalho.EspacamentoGrid = 1;
    AreaTrabalho.PassoGrid = 0.01f;
    DesenhaGrade();
    EXPECT_EQ(Pixel(399, 299), 0xC0C0C0u);
}

TEST_F(Planta_, RealceDosRotulos)
{
    // In-line reservoirs: blue rings, so that red is only a highlighted label.
    No(1, 1500, 1500, 1);
    No(2, 1600, 1500, 1);   // within reach of the same point as node 1
    No(3, 4500, 1500, 1);
    Trecho(1, 1, 3, 3000, 3000);
    Desenha(2);
    const auto nomeVermelho = [&](int i) {
        const int x = PixelTexto(Nos[i].XPlanta * FatorZoom + 90), y = PixelTexto(Nos[i].YPlanta * FatorZoom - 90);
        return TemCor(x, y, x + 14, y + 8, CorBasica(12));
    };
    struct Caso {
        float x, y, zoom;
        int16_t no, trecho;
        CursorPlanta cursor;
    };
    const Caso casos[] = {
        {1619, 1500, 1, 1, 0, CursorPlanta::SetaNo},   // node 1 at +119: hit (lower index of two)
        {1719, 1500, 1, 2, 0, CursorPlanta::SetaNo},   // +219 from node 1, +119 from node 2
        {4620, 1500, 1, 0, 0, CursorPlanta::Seta},     // +120 from node 3: miss
        {3000, 3059, 1, 0, 1, CursorPlanta::SetaRio},  // reach label dy 59: hit
        {3000, 3060, 1, 0, 0, CursorPlanta::Seta},     // dy 60: miss
        {9119, 3000, 2, 3, 0, CursorPlanta::SetaNo},   // zoom 2: node 3 at 9000, +119
        {6059, 6059, 2, 0, 1, CursorPlanta::SetaRio},  // zoom 2: label at 6000, dy 59
    };
    for (const Caso& c : casos) {
        FatorZoom = c.zoom;
        RealcaElementoSobCursor(c.x, c.y);
        EXPECT_EQ(NoRealcado, c.no) << c.x << ", " << c.y;
        EXPECT_EQ(TrechoRealcado, c.trecho) << c.x << ", " << c.y;
        EXPECT_EQ(janela.cursorPlanta, c.cursor) << c.x << ", " << c.y;
    }
    // Node to node in one move: the first grey again, the second red.
    FatorZoom = 1;
    sup.Limpa();
    Desenha(2);
    RealcaElementoSobCursor(1500, 1500);
    EXPECT_TRUE(nomeVermelho(1));
    RealcaElementoSobCursor(4500, 1500);
    EXPECT_FALSE(nomeVermelho(1));
    EXPECT_TRUE(nomeVermelho(3));
    // Leaving: grey and the arrow.
    RealcaElementoSobCursor(300, 4000);
    EXPECT_FALSE(nomeVermelho(3));
    EXPECT_EQ(janela.cursorPlanta, CursorPlanta::Seta);
    // Node and reach label at once: both red, the reach's pointer.
    No(4, 3000, 3000);
    RealcaElementoSobCursor(3000, 3000);
    EXPECT_EQ(NoRealcado, 4);
    EXPECT_EQ(TrechoRealcado, 1);
    EXPECT_EQ(janela.cursorPlanta, CursorPlanta::SetaRio);
    // The highlighted node erased: the next move reads nothing beyond the table.
    NumNos = 2;
    RealcaElementoSobCursor(300, 4000);
    EXPECT_EQ(NoRealcado, 0);
    // Names off, or lines only: nothing highlighted, the pointer unchanged.
    for (auto [nomes, linhas] : {std::pair<int16_t, int16_t>{0, 0}, {-1, -1}}) {
        OpcoesTracado.NomesVisiveis = nomes;
        OpcoesTracado.SoLinhas = linhas;
        janela.cursorPlanta = CursorPlanta::Cruz;
        const QImage antes = sup.Imagem().copy();
        RealcaElementoSobCursor(1500, 1500);
        EXPECT_EQ(NoRealcado, 0);
        EXPECT_EQ(janela.cursorPlanta, CursorPlanta::Cruz);
        EXPECT_EQ(sup.Imagem(), antes);
    }
}

TEST_F(Planta_, IndiceDaOMesmaRespostaQueAVarredura)
{
    std::mt19937 sorteio(15);
    std::uniform_real_distribution<float> pos(-500, 30000);
    Nos.Redimensiona(2000);
    Bacias.Redimensiona(2000);
    for (int i = 1; i <= 1500; ++i) No(i, pos(sorteio), pos(sorteio));
    for (int i = 1; i <= 1500; ++i) Trecho(i, 1, 2, pos(sorteio), pos(sorteio));
    // Duplicates and exact box edges.
    No(1501, Nos[7].XPlanta, Nos[7].YPlanta);
    No(1502, Nos[9].XPlanta + 120, Nos[9].YPlanta);
    ReconstroiIndicePlanta();
    for (float zoom : {0.3f, 1.0f, 2.5f, 8.0f}) {
        for (int k = 0; k < 3000; ++k) {
            const float x = pos(sorteio) * zoom, y = pos(sorteio) * zoom;
            ASSERT_EQ(ProcuraNoIndexado(x, y, zoom), ProcuraNoNoPonto(x, y, zoom)) << x << ", " << y;
            ASSERT_EQ(ProcuraBaciaIndexada(x, y, zoom), ProcuraBaciaNoPonto(x, y, zoom)) << x << ", " << y;
        }
        for (int i : {7, 9, 1501, 1502}) {
            const float x = Nos[i].XPlanta * zoom, y = Nos[i].YPlanta * zoom;
            EXPECT_EQ(ProcuraNoIndexado(x, y, zoom), ProcuraNoNoPonto(x, y, zoom));
        }
    }
    // A node added since the index was built is found: the index follows the count.
    No(1503, 50000, 50000);
    EXPECT_EQ(ProcuraNoIndexado(50000, 50000, 1), 1503);
}

} // namespace

namespace {

TEST(ZoomPlanta, AritmeticaDaParte)
{
    bool capado = false;
    EXPECT_FLOAT_EQ(LimitaFatorZoom(9000, 5000, 1.25f, capado), 1.25f);
    EXPECT_FALSE(capado);
    EXPECT_NEAR(LimitaFatorZoom(300000, 400000, 1.25f, capado), 1.228675f, 1e-6);
    EXPECT_TRUE(capado);
    EXPECT_FALSE(ZoomAceito(9000, 18, 0.8f));  // 14.4 twips high: below one pixel
    EXPECT_TRUE(ZoomAceito(9000, 20, 0.8f));
    EXPECT_TRUE(ZoomAceito(9000, 18, 0));       // back to the base size
    // Zoom window (1500, 1000)-(3300, 2000) under a 9000 x 5000 viewport: a tie, 5.
    EXPECT_FLOAT_EQ(FatorDaJanelaZoom(1800, 1000, 9000, 5000), 5.0f);
    EXPECT_FLOAT_EQ(FatorDaJanelaZoom(1800, 2000, 9000, 5000), 2.5f);
    EXPECT_EQ(ValorBarraDaPosicao(7500, 36000), 21);
    EXPECT_EQ(ValorBarraDaPosicao(5000, 20000), 25);
    EXPECT_EQ(ValorBarraDaPosicao(50000, 20000), 100);
    EXPECT_EQ(ValorBarraDaPosicao(7500, 0), 0);      // not wider than the viewport
    // Pan: 20000 wide under 9000, left -1000, clicks 13000 then 1000.
    EXPECT_DOUBLE_EQ(PosicaoAposPan(-1000, 1000 - 13000, 20000, 9000), -11000);
    EXPECT_DOUBLE_EQ(PosicaoAposPan(-1000, 3000, 20000, 9000), 0);
    EXPECT_DOUBLE_EQ(PosicaoAposPan(-1000, -2000, 20000, 9000), -3000);
}

TEST(ZoomPlanta, LimitesComBipe)
{
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
    VistaPlanta = {};
    VistaPlanta.LarguraImagemFundo = 300000;
    VistaPlanta.AlturaImagemFundo = 400000;
    float f = 1.25f;
    AplicaZoom(f);
    EXPECT_NEAR(f, 1.228675f, 1e-6);
    EXPECT_NEAR(VistaPlanta.AlturaImagemFundo, 491470, 0.1);
    EXPECT_NEAR(VistaPlanta.LarguraImagemFundo, 368602.5, 0.1);
    EXPECT_EQ(dialogos.roteiro.bipes, 1);
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Ampulheta);
    // Refused below one pixel: a beep and nothing changes.
    VistaPlanta.LarguraImagemFundo = 9000;
    VistaPlanta.AlturaImagemFundo = 18;
    VistaPlanta.AlturaAntesDoZoom = 77;
    f = 0.8f;
    AplicaZoom(f);
    EXPECT_EQ(dialogos.roteiro.bipes, 2);
    EXPECT_EQ(VistaPlanta.AlturaImagemFundo, 18);
    EXPECT_EQ(VistaPlanta.AlturaAntesDoZoom, 77);
    // "Sem zoom" goes back to the base size, which fits the viewport, and switches pan off.
    VistaPlanta.LarguraImagemBase = VistaPlanta.LarguraMaxJanela = 9000;
    VistaPlanta.AlturaImagemBase = VistaPlanta.AlturaMaxJanela = 5000;
    ComandoSemZoom();
    EXPECT_EQ(VistaPlanta.AlturaImagemFundo, 5000);
    EXPECT_FALSE(janela.menus["mnzoompan"]);
    // Pan over a plan that fits its viewport does nothing, whatever the zoom.
    FatorZoom = 1.6f;
    ComandoPan();
    EXPECT_EQ(VistaPlanta.ModoPan, 0);
    // Turned off by its own entry after its first click, pan ends as Esc
    // ends it: the next pan starts again from its first click.
    VistaPlanta.LarguraImagemFundo = 18000;
    ComandoPan();
    ASSERT_NE(VistaPlanta.ModoPan, 0);
    CliquePan(1000, 1000);
    ASSERT_NE(VistaPlanta.PanPontoInicial, 0);
    ComandoPan();
    EXPECT_EQ(VistaPlanta.ModoPan, 0);
    EXPECT_EQ(VistaPlanta.PanPontoInicial, 0);
}

} // namespace

#include "base/GlobaisApp.h"
#include "mainwindow/OpcoesTracado.h"
#include "mainwindow/gui/frtracado.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

namespace {

class Tracado_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraRede();
        Bacias.Redimensiona(20);
        OpcoesTracado = {};
        AreaTrabalho = {};
        VistaPlanta = {};
        VistaPlanta.LarguraDesenho = 9000;
        RedeAlterada = 0;
        SeparadorDecimal = ".";
    }
    void DoisTrechos()
    {
        NumBacias = 2;
        for (int i = 1; i <= 2; ++i) {
            Bacias[i].ComprimentoPlanta = 100.0f * i;
            Bacias[i].ComprimentoCalculo = 7;
        }
    }
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(Tracado_, AbreNaOpcaoDeNomes)
{
    struct Caso {
        int16_t nomes, soLinhas;
        OpcaoNomes opcao;
    };
    for (const Caso& c : {Caso{-1, -1, OpcaoNomes::SoLinhas}, Caso{0, 0, OpcaoNomes::SemNomes},
                          Caso{-1, 0, OpcaoNomes::ComNomes}}) {
        OpcoesTracado.NomesVisiveis = c.nomes;
        OpcoesTracado.SoLinhas = c.soLinhas;
        EXPECT_EQ(CarregaEstadoTracado().Nomes, c.opcao);
    }
    // "Só Linhas" then OK keeps the names flag; "Com Nomes" later shows names.
    TipoEstadoTracado e = CarregaEstadoTracado();
    e.Nomes = OpcaoNomes::SoLinhas;
    OpcoesTracado.NomesVisiveis = 0;
    ASSERT_TRUE(AplicaEstadoTracado(e));
    EXPECT_EQ(OpcoesTracado.NomesVisiveis, 0);
    EXPECT_EQ(OpcoesTracado.SoLinhas, -1);
    e.Nomes = OpcaoNomes::ComNomes;
    ASSERT_TRUE(AplicaEstadoTracado(e));
    EXPECT_TRUE(NomesDesenhados());
}

TEST_F(Tracado_, EspacamentoDoGrid)
{
    struct Caso {
        const char* texto;
        bool aceito;
        int32_t espacamento;
        float passo;
    };
    AreaTrabalho.EspacamentoGrid = 50;
    for (const Caso& c : {Caso{"40000", false, 50, 0}, Caso{"abc", false, 50, 0}, Caso{"", false, 50, 0},
                          Caso{"-5", true, 0, 0.01f}, Caso{"100", true, 100, 1500}, Caso{"32767", true, 32767, 491505}}) {
        TipoEstadoTracado e = CarregaEstadoTracado();
        e.TextoGrid = c.texto;
        e.Grosso = true;
        dialogos.roteiro.Limpa();
        EXPECT_EQ(AplicaEstadoTracado(e), c.aceito) << c.texto;
        EXPECT_EQ(AreaTrabalho.EspacamentoGrid, c.espacamento) << c.texto;
        if (c.aceito) {
            EXPECT_FLOAT_EQ(AreaTrabalho.PassoGrid, c.passo) << c.texto;
            EXPECT_EQ(OpcoesTracado.LarguraTraco, 2);
            EXPECT_EQ(NivelRedesenho, 2);
        } else {
            ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
            EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Erro no valor do espaçamento do grid.");
            AreaTrabalho.EspacamentoGrid = 50;
        }
        OpcoesTracado.LarguraTraco = 1;
        AreaTrabalho.EspacamentoGrid = c.aceito ? AreaTrabalho.EspacamentoGrid : 50;
    }
}

TEST_F(Tracado_, EsquemaPerguntaUmaVezECopiaComprimentos)
{
    DoisTrechos();
    // Schematic stored: georeferenced asks; No keeps schematic.
    dialogos.roteiro.Responde(Resposta::Nao);
    EXPECT_EQ(EscolheEsquemaTracado(EsquemaGeorreferenciado), EsquemaEsquematico);
    dialogos.roteiro.Responde(Resposta::Sim);
    TipoEstadoTracado e = CarregaEstadoTracado();
    e.Esquema = EscolheEsquemaTracado(EsquemaGeorreferenciado);
    ASSERT_TRUE(AplicaEstadoTracado(e));
    EXPECT_EQ(Bacias[2].ComprimentoCalculo, 200.0f);
    EXPECT_EQ(OpcoesTracado.TracadoGeorreferenciado, -1);
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(dialogos.roteiro.Registros().size(), 2u);
    // Stored georeferenced: schematic asks, back to georeferenced asks nothing, OK changes no length.
    Bacias[2].ComprimentoCalculo = 9;
    RedeAlterada = 0;
    dialogos.roteiro.Responde(Resposta::Sim);
    EXPECT_EQ(EscolheEsquemaTracado(EsquemaEsquematico), EsquemaEsquematico);
    EXPECT_EQ(EscolheEsquemaTracado(EsquemaGeorreferenciado), EsquemaGeorreferenciado);
    EXPECT_EQ(dialogos.roteiro.Registros().size(), 3u);
    e.Esquema = EsquemaGeorreferenciado;
    ASSERT_TRUE(AplicaEstadoTracado(e));
    EXPECT_EQ(Bacias[2].ComprimentoCalculo, 9.0f);
    EXPECT_EQ(RedeAlterada, 0);
    // No reaches: no question.
    NumBacias = 0;
    EXPECT_EQ(EscolheEsquemaTracado(EsquemaEsquematico), EsquemaEsquematico);
    EXPECT_EQ(dialogos.roteiro.Registros().size(), 3u);
}

TEST_F(Tracado_, ImagemDesligadaGuardaONomeDoProjeto)
{
    ImagemFundoProjeto = "foto.jpg";
    ArquivoImagemFundo = "foto.jpg";
    TipoEstadoTracado e = CarregaEstadoTracado();
    e.CamadaImagemFundo = false;
    ASSERT_TRUE(AplicaEstadoTracado(e));
    EXPECT_EQ(ArquivoImagemFundo, "");
    EXPECT_EQ(ImagemFundoProjeto, "foto.jpg");
    e.CamadaImagemFundo = true;
    ASSERT_TRUE(AplicaEstadoTracado(e));
    EXPECT_EQ(ArquivoImagemFundo, "foto.jpg");
    ImagemFundoProjeto.clear();
    ArquivoImagemFundo.clear();
}

TEST_F(Tracado_, CaixaDoGridNumericaEDialogoDeCorNaUltimaCor)
{
    frtracado d;
    d.show();
    QLineEdit* grid = d.Textgrid();
    grid->setText(QStringLiteral("250"));
    grid->deselect();
    QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(grid, &foco);
    QApplication::processEvents();
    EXPECT_EQ(grid->selectedText(), QStringLiteral("250"));
    // Typing replaces the selection; letters are refused, "," types the decimal symbol.
    QTest::keyClicks(grid, QStringLiteral("1a2,5"));
    EXPECT_EQ(grid->text(), QStringLiteral("12.5"));

    // The colour dialog opens black, then on the colour last picked in it;
    // Cancel changes nothing.
    const auto botao = [&d](int i) { return d.findChild<QPushButton*>(QStringLiteral("btColorRede%1").arg(i)); };
    struct Passo { int botao; std::optional<uint32_t> escolha; const char* abreEm; };
    const Passo passos[] = {{0, 0x0000FFu, "0"}, {1, std::nullopt, "255"}, {1, 0x00FF00u, "255"}, {0, 0x0000FFu, "65280"}};
    for (const Passo& p : passos) {
        if (p.escolha) dialogos.roteiro.Responde(*p.escolha);
        else dialogos.roteiro.Responde(std::monostate{});
        QTest::mouseClick(botao(p.botao), Qt::LeftButton);
        EXPECT_EQ(dialogos.roteiro.Registros().back().texto, p.abreEm);
    }
    EXPECT_EQ(OpcoesTracado.CorRede, 0x0000FF);
    EXPECT_EQ(OpcoesTracado.CorArea, 0x00FF00);
}

TEST_F(Tracado_, EnterSemBotaoCancela)
{
    OpcoesTracado.LarguraTraco = 1;
    frtracado d;
    d.show();
    d.Textgrid()->setText(QStringLiteral("300"));
    d.OPTrac(1)->setChecked(true);
    d.setFocus();
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 50);
    EXPECT_EQ(OpcoesTracado.NomesVisiveis, -1);
    // OK applies what the dialog shows.
    frtracado d2;
    d2.show();
    d2.Textgrid()->setText(QStringLiteral("300"));
    d2.OPTrac(1)->setChecked(true);
    QTest::mouseClick(d2.Ok(), Qt::LeftButton);
    EXPECT_EQ(d2.result(), QDialog::Accepted);
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 300);
    EXPECT_EQ(OpcoesTracado.NomesVisiveis, 0);
}

} // namespace

namespace {

// Ends on exact halves of a pixel round to the even pixel, far ends too.
TEST(PixelsDaPlanta, LinhaArredondaAsPontasAoParEmQualquerLugar)
{
    SuperficieImagem s;
    s.DefineTamanhoJanela(20, 4);
    s.DefinePicture(0, 0, 300, 60);
    struct Caso { float x1, x2; int primeiro, ultimo; } casos[] = {
        {22.5f, 157.5f, 2, 9},     // 1.5 -> 2, 10.5 -> 10 (end left out: 9)
        {37.5f, 142.5f, 2, 9},     // 2.5 -> 2, 9.5 -> 10
        {-7.5f, 52.5f, 0, 3},      // -0.5 -> 0, 3.5 -> 4
    };
    for (const Caso& c : casos) {
        s.Limpa();
        s.Linha(c.x1, 15, c.x2, 15, RGB(0, 0, 0));
        int primeiro = -1, ultimo = -1;
        for (int x = 0; x < 20; ++x)
            if ((s.Imagem().pixel(x, 1) & 0xFFFFFF) == 0) {
                if (primeiro < 0) primeiro = x;
                ultimo = x;
            }
        EXPECT_EQ(primeiro, c.primeiro) << c.x1;
        EXPECT_EQ(ultimo, c.ultimo) << c.x2;
    }
    // Far beyond the picture: held at the pixel limit, nothing drawn.
    s.Limpa();
    s.Linha(1e17f, 15, 1e17f, 15, RGB(0, 0, 0));
    EXPECT_EQ(s.Imagem().pixel(19, 1) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
