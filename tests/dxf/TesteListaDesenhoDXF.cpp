// The DXF layers as drawing data: contour colours and labels, the segments
// kept and skipped, circles within the work area, spot heights and stroke texts.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisApp.h"
#include "dxf/ListaDesenhoDXF.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t kPrincipal = 0x0000FF, kSecundaria = 0x00FF00;

// 1 twip per cm, y up turned down around 100000: world cm = picture twips.
TransformacaoDXF Identidade(double zoom = 1)
{
    TransformacaoDXF t;
    t.ax = zoom;
    t.bx = 0;
    t.ay = -zoom;
    t.by = 100000 * zoom;
    t.fatorZoom = zoom;
    return t;
}

const JanelaVisivel kTudo{0, 0, 1e9, 1e9};

// A store of polylines, each given by its vertices (cm) and elevation.
void Curvas(TipoArquivoDXF& a, const std::vector<std::pair<float, std::vector<TipoVerticeDXF>>>& curvas)
{
    a = TipoArquivoDXF{};
    for (const auto& [z, vs] : curvas) {
        a.Polilinhas.push_back({static_cast<int32_t>(a.Vertices.size()) + 1, z, static_cast<int32_t>(vs.size())});
        a.Vertices.insert(a.Vertices.end(), vs.begin(), vs.end());
    }
    a.Contagem.NumPolilinhas = static_cast<int32_t>(a.Polilinhas.size());
    a.Contagem.NumVertices = static_cast<int32_t>(a.Vertices.size());
    a.Polilinhas.push_back({});
    a.Vertices.push_back({});
}

std::vector<TipoVerticeDXF> Reta(int n, int32_t passo = 1000)
{
    std::vector<TipoVerticeDXF> v;
    for (int i = 0; i < n; ++i) v.push_back({i * passo, 50000});
    return v;
}

int32_t CorDe(const ListaDesenhoDXF& l)
{
    return l.tracos.size() == 1 ? l.tracos[0].cor : -1;
}

class ListaDXF : public ::testing::Test {
protected:
    void SetUp() override { ZeraEstadoDXF(); SeparadorDecimal = "."; }
    void TearDown() override { ZeraEstadoDXF(); }
    TipoArquivoDXF a;
};

TEST_F(ListaDXF, CorDaCurvaMestraPeloIntervalo)
{
    struct Caso { int16_t legendas; float z; int32_t cor; } casos[] = {
        {2, 705, kPrincipal}, {2, 710, kPrincipal}, {2, 706, kSecundaria}, {2, 709, kSecundaria},
        {2, 709.5f, kPrincipal},   // rounds to 710 (half to even)
        {2, 707.5f, kSecundaria},  // rounds to 708
        {1, 705, kSecundaria}, {3, 706.4f, kPrincipal}, {0, 706, kPrincipal},
    };
    for (const Caso& c : casos) {
        Curvas(a, {{c.z, Reta(2)}});
        ListaDesenhoDXF l;
        DesenhaPolilinhasDXF(l, a, Identidade(), kTudo, {c.legendas, kPrincipal, kSecundaria, 1});
        EXPECT_EQ(CorDe(l), c.cor) << c.legendas << " " << c.z;
        if (c.legendas == 0) {
            EXPECT_TRUE(l.rotulos.empty());
        }
    }
}

TEST_F(ListaDXF, RotuloNoZoomUmDepoisDoMeioDaCurva)
{
    struct Caso { int vertices; int segmentoRotulado; } casos[] = {{2, 0}, {3, 0}, {4, 3}, {5, 4}};
    for (const Caso& c : casos) {
        Curvas(a, {{710, Reta(c.vertices)}});
        ListaDesenhoDXF l;
        DesenhaPolilinhasDXF(l, a, Identidade(), kTudo, {2, kPrincipal, kSecundaria, 1});
        if (c.segmentoRotulado == 0) {
            EXPECT_TRUE(l.rotulos.empty()) << c.vertices;
            continue;
        }
        ASSERT_EQ(l.rotulos.size(), 1u) << c.vertices;
        // Midpoint of segment s runs from (s-1)*1000 to s*1000 twips; 15 twips a pixel.
        const double meio = (c.segmentoRotulado - 0.5) * 1000;
        EXPECT_EQ(l.rotulos[0].px, static_cast<int32_t>(std::nearbyint(meio / 15)));
        EXPECT_EQ(l.rotulos[0].py, static_cast<int32_t>(std::nearbyint((50000 - 90) / 15.0)));
        EXPECT_EQ(l.rotulos[0].texto, "710");
    }
}

TEST_F(ListaDXF, VerticesPertoDoInicioSaoPuladosEOUltimoFica)
{
    Curvas(a, {{700, {{0, 50000}, {5, 50000}, {10, 50003}, {14, 50000}}}});
    ListaDesenhoDXF l;
    DesenhaPolilinhasDXF(l, a, Identidade(), kTudo, {0, kPrincipal, 0, 1});
    ASSERT_EQ(l.NumSegmentos(), 1u);
    const SegmentoDXF& s = l.tracos[0].segmentos[0];
    EXPECT_EQ(s.x1, 0);
    EXPECT_EQ(s.x2, 14);
    // Fast drawing passes over vertices within 45 units.
    Curvas(a, {{700, {{0, 50000}, {30, 50000}, {60, 50000}, {200, 50000}}}});
    ListaDesenhoDXF rapida, normal;
    DesenhaPolilinhasDXF(rapida, a, Identidade(), kTudo, {0, kPrincipal, 0, 3});
    DesenhaPolilinhasDXF(normal, a, Identidade(), kTudo, {0, kPrincipal, 0, 1});
    EXPECT_EQ(rapida.NumSegmentos(), 2u);
    EXPECT_EQ(normal.NumSegmentos(), 3u);
}

TEST_F(ListaDXF, SegmentoQueAtravessaAJanelaEhDesenhadoSemRotulo)
{
    // The visible window spans x 40000..60000 twips; the contour runs from 0 to 100000.
    const JanelaVisivel j{-40000, 0, 20000, 100000};
    Curvas(a, {{710, {{0, 50000}, {100000, 50000}}}, {720, {{0, 90000}, {15000, 90000}}}});
    ListaDesenhoDXF l;
    DesenhaPolilinhasDXF(l, a, Identidade(2.0), j, {2, kPrincipal, kSecundaria, 1});
    ASSERT_EQ(l.NumSegmentos(), 1u);   // the second contour lies beside the window
    EXPECT_TRUE(l.rotulos.empty());
}

TEST_F(ListaDXF, RotuloForaDoZoomUmRespeitaAsMargens)
{
    const JanelaVisivel j{0, 0, 100000, 100000};
    Curvas(a, {{710, {{100, 50000}, {2000, 50000}, {60000, 50000}}}});
    ListaDesenhoDXF l;
    DesenhaPolilinhasDXF(l, a, Identidade(1.0000001), j, {2, kPrincipal, kSecundaria, 1});
    ASSERT_EQ(l.rotulos.size(), 1u);   // not on the first segment, whose start is within 480 of the edge
    EXPECT_EQ(l.rotulos[0].px, static_cast<int32_t>(std::nearbyint((2000 + 60000) * 1.0000001 / 2 / 15)));
}

TEST_F(ListaDXF, CirculosSoDentroDaFaixaDaAreaDeTrabalho)
{
    a.Circulos = {{5000, 50000, 0, 1000}, {500, 50000, 0, 1000}, {5000, 99000, 0, 2000}, {}};
    a.Contagem.NumCirculos = 3;
    ListaDesenhoDXF l;
    const TransformacaoDXF t = Identidade();
    // Work area 0..10000 east, 0..98000 north: the second pokes out west, the third reaches in from the north.
    DesenhaCirculosDXF(l, a, t, 7, t.X(0), t.X(10000), t.Y(0), t.Y(98000));
    ASSERT_EQ(l.circulos.size(), 2u);
    EXPECT_EQ(l.circulos[0].cx, 5000);
    EXPECT_EQ(l.circulos[1].r, 2000);
}

TEST_F(ListaDXF, QuarentaMilPontosCotadosComCotaEmDuasCasas)
{
    CorPontosCotados = 0x10;
    CorPontosCotadosTexto = 0x20;
    for (int i = 0; i < 40000; ++i) a.Pontos.push_back({(i % 200) * 500, (i / 200) * 500, 712.346f});
    a.Contagem.NumPontos = 40000;
    a.Pontos.push_back({});
    ListaDesenhoDXF l;
    DesenhaPontosDXF(l, a, Identidade(), kTudo);
    EXPECT_EQ(l.NumSegmentos(), 80000u);
    ASSERT_EQ(l.rotulos.size(), 40000u);
    EXPECT_EQ(l.rotulos[0].texto, "712.35");
    // One pixel right of and one above the point.
    EXPECT_EQ(l.rotulos[1].px, static_cast<int32_t>(std::nearbyint(500 / 15.0)) + 1);
    EXPECT_EQ(l.rotulos[0].py, static_cast<int32_t>(std::nearbyint(100000 / 15.0)) - 1);
    EXPECT_EQ(l.rotulos[0].cor, 0x20);
    const SegmentoDXF& cruz = l.tracos[0].segmentos[0];
    EXPECT_EQ(cruz.x1, -30);
    EXPECT_EQ(cruz.x2, 45);
}

TEST_F(ListaDXF, TextoVetorialComAlturaEAvancoDaLetra)
{
    BibliotecaFalsa lib;
    // 300 cm at 150 twips per 100 cm: letters of 450 twips, a grid unit of 75.
    TransformacaoDXF t = Identidade(1.5);
    ListaDesenhoDXF l;
    TipoTextoDXF x{};
    x.X = 0;
    x.Y = 0;
    x.Altura = 300;
    x.Texto[0] = 2;
    x.Texto[1] = 10;   // below 19: an empty record, advance of 2 units
    x.Texto[2] = 'A';
    // The fake font gives every letter one vertical stroke at x = 1 and width 4.
    a.Textos = {x, {}};
    a.Contagem.NumTextos = 1;
    lib.letra = [](TipoLetraVetorial* r, int32_t codigo) {
        *r = TipoLetraVetorial{};
        if (codigo < 19) return;
        r->NumPontos = 2;
        r->Largura = 4;
        r->Pontos[0][0] = 1; r->Pontos[0][1] = 0;
        r->Pontos[1][0] = 1; r->Pontos[1][1] = 6;
    };
    DesenhaTextosDXF(l, a, t, 5);
    ASSERT_EQ(l.NumSegmentos(), 1u);
    const SegmentoDXF& s = l.tracos[0].segmentos[0];
    EXPECT_FLOAT_EQ(s.x1, 2 * 75 + 75);   // pen after the empty letter, plus one unit
    EXPECT_FLOAT_EQ(s.y1 - s.y2, 450);    // six units high
}

} // namespace

#include "base/GlobaisPlanta.h"
#include "base/Redesenho.h"
#include "dxf/CamadasDXF.h"
#include "tests/dxf/SuperficieGravadora.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

namespace {

TEST_F(ListaDXF, CamadasDesenhamNoPassoQuandoCarregadasEVisiveis)
{
    JanelaGravadora janela;
    SuperficieGravadora s;
    RegistraCamadasDXF();
    AreaTrabalho.ComprimentoE = 1000;
    AreaTrabalho.ComprimentoN = 1000;
    VistaPlanta.LarguraDesenho = 15000;
    VistaPlanta.AlturaDesenho = 15000;
    FatorZoom = 1;
    Curvas(DXFTopografia, {{710, Reta(5, 20000)}});
    struct Caso { int16_t tem, oculta, exibe, nivel; bool desenha; } casos[] = {
        {-1, 0, -1, 1, true}, {0, 0, -1, 1, false}, {-1, -1, -1, 1, false}, {-1, 0, 0, 1, false}, {-1, 0, -1, 4, false},
    };
    for (const Caso& c : casos) {
        s.linhas = 0;
        TemDXFTopografia = c.tem;
        OcultaDXFTopografia = c.oculta;
        ExibeDXFTopografia = c.exibe;
        NivelRedesenho = c.nivel;
        RedesenhaPlanta();
        EXPECT_EQ(s.linhas > 0, c.desenha) << c.tem << c.oculta << c.exibe << c.nivel;
    }
    ExibeDXFTopografia = -1;
    NivelRedesenho = 1;
    for (PosicaoCamada p : {PosicaoCamada::DXFTopografia, PosicaoCamada::DXFRuas, PosicaoCamada::DXFPontosCotados})
        RegistraCamadaPlanta(p, nullptr);
}

// The three layers registered on a plan of 1000 m x 1000 m at zoom 1, with
// the drawings of `tipos` loaded, shown and on display.
class CamadasDXF_ : public ListaDXF {
protected:
    void SetUp() override
    {
        ListaDXF::SetUp();
        RegistraCamadasDXF();
        AreaTrabalho.ComprimentoE = 1000;
        AreaTrabalho.ComprimentoN = 1000;
        VistaPlanta.LarguraDesenho = 15000;
        VistaPlanta.AlturaDesenho = 15000;
        FatorZoom = 1;
        NivelRedesenho = 1;
    }
    void TearDown() override
    {
        for (PosicaoCamada p : {PosicaoCamada::DXFTopografia, PosicaoCamada::DXFRuas, PosicaoCamada::DXFPontosCotados})
            RegistraCamadaPlanta(p, nullptr);
        ExibeDXFTopografia = ExibeDXFRuas = ExibeDXFPontosCotados = -1;
        IntervaloLegendas = 0;
        ListaDXF::TearDown();
    }
    // A master contour at 710 m (labelled), a street line and a spot height of 712.5 m.
    void Carrega(std::initializer_list<int16_t> tipos)
    {
        IntervaloLegendas = 1;
        Curvas(DXFTopografia, {{710, Reta(5, 20000)}});
        DXFRuas.Linhas = {{1000, 1000, 9000, 9000, 0}, {}};
        DXFRuas.Contagem.NumLinhas = 1;
        DXFPontosCotados.Pontos = {{5000, 5000, 712.5f}, {}};
        DXFPontosCotados.Contagem.NumPontos = 1;
        ExibeDXFTopografia = ExibeDXFRuas = ExibeDXFPontosCotados = -1;
        for (int16_t t : tipos) {
            TemDXFDoTipo(t) = -1;
            OcultaDXFDoTipo(t) = 0;
            CaminhoDXFDoTipo(t) = "/dados/desenho" + std::to_string(t) + ".dxf";
        }
    }
    JanelaGravadora janela;
    SuperficieGravadora s;
    DialogosRoteiroInstalado dialogos;
};

// Contour labels in the plain face, spot heights in the plan's bold one, and
// the pen bold again for the network drawn after them.
TEST_F(CamadasDXF_, RotulosDasCurvasSemNegritoEOsDosPontosEmNegrito)
{
    Carrega({DXFTipoTopografia, DXFTipoPontosCotados});
    RedesenhaPlanta();
    EXPECT_EQ(s.textos, (std::vector<std::string>{"710", "712.50"}));
    EXPECT_EQ(s.negritos, (std::vector<bool>{false, true}));
    EXPECT_TRUE(s.Caneta.FonteNegrito);
}

// A drawing that cannot be drawn (no memory for its lines) says so once,
// leaves the plan and the rest of the pass goes on; its store and the path
// the network saves stay.
TEST_F(CamadasDXF_, DesenhoQueFalhaSaiDaPlantaComAMensagemEOCaminhoFica)
{
    const struct {
        int16_t tipo;
        const char* texto;
    } casos[] = {
        {DXFTipoTopografia, "Erro:memória insuficiente\nErro ao desenhar arquivo.DXF-Topografia."},
        {DXFTipoRuas, "Erro:memória insuficiente\nErro ao desenhar arquivo.DXF-Ruas."},
        {DXFTipoPontosCotados, "Erro:memória insuficiente\nErro ao desenhar arquivo.DXF-Pontos."},
    };
    for (const auto& c : casos) {
        dialogos.roteiro.Limpa();
        janela.Limpa();
        Carrega({c.tipo});
        s.semMemoria = true;
        RedesenhaPlanta();
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u) << c.tipo;
        const RegistroDialogo& m = dialogos.roteiro.Registros()[0];
        EXPECT_EQ(m.texto, c.texto);
        EXPECT_EQ(m.icone, Icone::Critico);
        EXPECT_EQ(m.titulo, "Aviso");
        EXPECT_EQ(TemDXFDoTipo(c.tipo), 0);
        EXPECT_EQ(CaminhoDXFDoTipo(c.tipo), "/dados/desenho" + std::to_string(c.tipo) + ".dxf");
        EXPECT_EQ(janela.chamadas.back(), "RestauraCursor") << c.tipo;  // the pass ran to its end
        // The next pass leaves it out: no second message.
        RedesenhaPlanta();
        EXPECT_EQ(dialogos.roteiro.Registros().size(), 1u) << c.tipo;
        s.semMemoria = false;
        EXPECT_TRUE(s.Caneta.FonteNegrito);
        EXPECT_EQ(s.Caneta.ModoDesenho, ModoCopiaCaneta);
        ZeraEstadoDXF();
    }
}

} // namespace

#include "dxf/LeArquivoDXF.h"
#include "tests/support/PastaTemporaria.h"

namespace {

std::vector<float> Coordenadas(const ListaDesenhoDXF& l)
{
    std::vector<float> v;
    for (const TracosDXF& g : l.tracos)
        for (const SegmentoDXF& s : g.segmentos) v.insert(v.end(), {s.x1, s.y1, s.x2, s.y2});
    return v;
}

// Reloading an edited contour file, or re-reading it with other layers, hands
// the store arrays of the same sizes: the plan must draw the new contours.
TEST_F(ListaDXF, OutroDesenhoComAsMesmasContagensEhDesenhadoComoNumaCargaNova)
{
    PastaTemporaria pasta;
    const std::string arquivo = pasta.Arquivo("curvas.dxf");
    GravaArquivoInteiro(arquivo, "0\nSECTION\n");
    BibliotecaFalsa lib;
    lib.layers = {LayerFalso("CURVAS")};
    const JanelaVisivel janela{0, 0, 30000, 30000};
    const EstiloCurvas estilo{0, kPrincipal, kSecundaria, 1};
    // Two polylines of 3 vertices each: first beside the window, then inside it.
    lib.polilinhas = {{1, 700, 3}, {4, 705, 3}};
    lib.vertices = {{500000, 500000}, {510000, 500000}, {520000, 500000},
                    {500000, 510000}, {510000, 510000}, {520000, 510000}};
    ASSERT_EQ(LeArquivoDXF(DXFTipoTopografia, arquivo, false), -1);
    ListaDesenhoDXF antes;
    DesenhaPolilinhasDXF(antes, DXFTopografia, Identidade(), janela, estilo);
    EXPECT_EQ(antes.NumSegmentos(), 0u);
    lib.vertices = {{1000, 90000}, {5000, 90000}, {9000, 90000}, {1000, 80000}, {5000, 80000}, {9000, 80000}};
    ASSERT_EQ(LeArquivoDXF(DXFTipoTopografia, arquivo, false), -1);
    TipoArquivoDXF cargaNova = DXFTopografia;
    cargaNova.CaixasPolilinhas.clear();
    ListaDesenhoDXF esperado, desenhado;
    DesenhaPolilinhasDXF(esperado, cargaNova, Identidade(), janela, estilo);
    DesenhaPolilinhasDXF(desenhado, DXFTopografia, Identidade(), janela, estilo);
    EXPECT_EQ(esperado.NumSegmentos(), 4u);
    EXPECT_EQ(Coordenadas(desenhado), Coordenadas(esperado));
    ZeraEstadoDXF();  // the handles go back to this fake library
}

} // namespace
