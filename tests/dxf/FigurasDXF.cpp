// Pictures for review: the DXF layers drawn by the program's painter (contours
// with labels, streets with circles, arcs and stroke texts, spot heights with
// a highlight), the layer and recalculation dialogs and the four tabs of the
// DXF options panel. figuras_dxf <folder>.

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Redesenho.h"
#include "dxf/CamadasDXF.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/PontosCotados.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "dxf/ListaDesenhoDXF.h"
#include "dxf/gui/FrmLayer.h"
#include "dxf/gui/PintaListaDXF.h"
#include "dxf/gui/frmCalcCotas.h"
#include "dxf/gui/frmDXFCtrlPnl.h"
#include "platform/Win1252.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <numbers>
#include <cstring>
#include <string>

namespace {

// Converts the text to Windows-1252 before storing its length, so the length byte counts encoded
// bytes: "Praça 1" is 7 bytes.
TipoTextoDXF Texto(int32_t x, int32_t y, int32_t altura, float angulo, const char* t)
{
    TipoTextoDXF r{};
    r.X = x;
    r.Y = y;
    r.Altura = altura;
    r.Rotacao = angulo;
    const std::string bytes = ParaWin1252(t);  // records keep Windows-1252
    r.Texto[0] = static_cast<uint8_t>(bytes.size());
    std::memcpy(r.Texto + 1, bytes.data(), bytes.size());
    return r;
}

// Sets the count to the number of real entries and then appends one default entry, so each store
// is one element longer than its count, for example 3 texts give a count of 3 and a vector of size
// 4.
template <class T>
void Fecha(std::vector<T>& v, int32_t& n)
{
    n = static_cast<int32_t>(v.size());
    v.push_back(T{});
}

// A hill: contours every metre from 700 to 730 m around (30000, 20000) cm.
void Topografia()
{
    TipoArquivoDXF& a = DXFTopografia;
    a = TipoArquivoDXF{};
    for (int z = 700; z <= 730; ++z) {
        // Higher levels get smaller rings, which draws a hill: 700 m gives a radius of 24800 and
        // 730 m gives 800.
        const double r = (731 - z) * 800.0;
        // Each polyline entry holds the 1-based index of its first vertex, its elevation and 73
        // vertices. Because point k=72 lands on k=0, every ring closes.
        a.Polilinhas.push_back({static_cast<int32_t>(a.Vertices.size()) + 1, float(z), 73});
        for (int k = 0; k <= 72; ++k) {
            const double t = k * 2 * std::numbers::pi / 72;
            // Adds three lobes whose phase shifts with the level, so neighbouring contours are not
            // concentric circles. The east axis is also stretched by 1.3 below.
            const double rr = r * (1 + 0.15 * std::sin(3 * t + z * 0.2));
            a.Vertices.push_back({static_cast<int32_t>(30000 + rr * 1.3 * std::cos(t)),
                                  static_cast<int32_t>(20000 + rr * std::sin(t))});
        }
    }
    Fecha(a.Polilinhas, a.Contagem.NumPolilinhas);
    Fecha(a.Vertices, a.Contagem.NumVertices);
    // Leaves a single default line with a count of 0, the same shape `Fecha` produces for an empty
    // store.
    a.Linhas.push_back({0, 0, 0, 0, 0});
    a.Contagem.NumLinhas = 0;
    TemDXFTopografia = -1;
    OcultaDXFTopografia = 0;
}

void Ruas()
{
    TipoArquivoDXF& a = DXFRuas;
    a = TipoArquivoDXF{};
    a.Linhas = {{2000, 6000, 58000, 6000, 0}, {2000, 8000, 58000, 8000, 0}, {12000, 1000, 12000, 39000, 0},
                {14000, 1000, 14000, 39000, 0}};
    Fecha(a.Linhas, a.Contagem.NumLinhas);
    a.Circulos = {{13000, 7000, 0, 1800}, {46000, 31000, 0, 1200}};
    Fecha(a.Circulos, a.Contagem.NumCirculos);
    // A quarter arc from 0 to π/2 radians.
    a.Arcos = {{50000, 7000, 0, 3000, 0.0f, 1.5707964f}};
    Fecha(a.Arcos, a.Contagem.NumArcos);
    // The second label is rotated a quarter turn. The third contains a character that becomes a
    // single byte in Windows-1252.
    a.Textos = {Texto(20000, 8600, 700, 0, "RUA DAS PALMEIRAS"), Texto(15000, 12000, 600, 1.5707964f, "AV. BRASIL"),
                Texto(42000, 33000, 500, 0.3f, "Praça 1")};
    Fecha(a.Textos, a.Contagem.NumTextos);
    a.Contagem.NumPolilinhas = 0;
    a.Polilinhas.push_back({});
    TemDXFRuas = -1;
    OcultaDXFRuas = 0;
}

void PontosCotados()
{
    TipoArquivoDXF& a = DXFPontosCotados;
    a = TipoArquivoDXF{};
    // Nine points in a zigzag of three rows (Y 35000, 32500, 30000). The elevations step by 1.237,
    // so their labels show decimals.
    for (int i = 0; i < 9; ++i) a.Pontos.push_back({5000 + i * 6000, 35000 - (i % 3) * 2500, 700.0f + i * 1.237f});
    Fecha(a.Pontos, a.Contagem.NumPontos);
    TemDXFPontosCotados = -1;
    OcultaDXFPontosCotados = 0;
}

void Planta(const std::string& arquivo)
{
    AreaTrabalho.OrigemE = 0;
    AreaTrabalho.OrigemN = 0;
    AreaTrabalho.ComprimentoE = 600;
    AreaTrabalho.ComprimentoN = 400;
    // The drawing is measured in twips, 15 per pixel, so it matches the 1200 × 800 image.
    VistaPlanta.LarguraDesenho = 1200 * 15;
    VistaPlanta.AlturaDesenho = 800 * 15;
    FatorZoom = 1;
    IntervaloLegendas = 2;
    CorPrincipalTopografia = 0x00804000;
    CorSecundariaTopografia = 0x00B0D0B0;
    CorPrincipalRuas = 0x00404040;
    CorPontosCotados = 0x000000C0;
    CorPontosCotadosTexto = 0x00008000;
    TextosDXFRuas = -1;
    const TransformacaoDXF t = TransformacaoAtual();
    const JanelaVisivel j{0, 0, 1200 * 15, 800 * 15};
    QImage imagem(1200, 800, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    QFont fonte = p.font();
    fonte.setPointSize(8);
    p.setFont(fonte);
    // Contours are painted first, then streets over them, and spot heights last in a bold font.
    PintaListaDXF(p, ListaTopografia(t, j));
    PintaListaDXF(p, ListaRuas(t, j));
    fonte.setBold(true);
    p.setFont(fonte);
    PintaListaDXF(p, ListaPontosCotados(t, j));
    // The highlighted spot height: a dark-red circle of 60 twips.
    const TipoPontoDXF& marcado = DXFPontosCotados.Pontos[4];
    p.setPen(QColor(128, 0, 0));
    // Twips are divided by 15 to get pixels, so a radius of 4 pixels is the 60 twips stated above.
    p.drawEllipse(QPointF(t.X(marcado.X) / 15, t.Y(marcado.Y) / 15), 4.0, 4.0);
    p.end();
    imagem.save(QString::fromStdString(arquivo));
}

// The same drawings as the program draws them: the three layers in the redraw
// pass on the plan surface, then a spot height highlighted under the mouse.
void PlantaNaSuperficie(const std::string& arquivo)
{
    SuperficieImagem superficie;
    superficie.DefineTamanhoJanela(1200, 800);
    superficie.DefinePicture(0, 0, 1200 * 15, 800 * 15);
    // Installing the surface makes the redraw pass paint into this image. It is uninstalled before
    // `superficie` goes out of scope.
    InstalaSuperficiePlanta(&superficie);
    superficie.Limpa();
    RegistraCamadasDXF();
    NivelRedesenho = 1;
    RedesenhaPlanta();
    const TipoPontoDXF& p = DXFPontosCotados.Pontos[4];
    // The position is passed north first, then east, offset by 300 and 200 so that the mouse is
    // near point 4 without sitting on it.
    MarcaPontoCotadoProximo(p.Y + 300, p.X + 200, 0, false);
    superficie.Imagem().save(QString::fromStdString(arquivo));
    InstalaSuperficiePlanta(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The folder for the pictures defaults to the current one. The three layers must be filled
    // before the plan pictures are drawn.
    const std::string pasta = argc > 1 ? argv[1] : ".";
    SeparadorDecimal = ".";
    Topografia();
    Ruas();
    PontosCotados();
    Planta(pasta + "/camadas_dxf.png");
    PlantaNaSuperficie(pasta + "/camadas_dxf_superficie.png");

    PedidoLayers pedido;
    pedido.titulo = "DXF Topografia - Seleção de Layers ";
    pedido.arquivo = "/home/projetos/bacia.../topografia_levantamento.dxf";
    pedido.dica = "/home/projetos/bacia-do-corrego-grande/topografia_levantamento.dxf";
    pedido.versao = "Versão: AutoCAD R12";
    pedido.tipo = "Tipo: ASCII";
    pedido.nomes = {"0", "CURVAS", "CURVAS_MESTRAS", "RUAS", "TEXTOS", "COTAS"};
    // Parallel to `nomes`: CURVAS, CURVAS_MESTRAS and COTAS start ticked.
    pedido.marcados = {false, true, true, false, false, true};
    FrmLayer layers(pedido);
    layers.show();
    // Lets the widget lay out and paint before it is grabbed, the same reason each tab below gets
    // its own `processEvents`.
    app.processEvents();
    layers.grab().save(QString::fromStdString(pasta + "/frm_layer.png"));

    frmCalcCotas recalculo;
    recalculo.show();
    app.processEvents();
    recalculo.grab().save(QString::fromStdString(pasta + "/frm_calc_cotas.png"));

    // The options panel, each of its four tabs.
    IntervaloLegendas = 2;
    DesenhoRapidoTopografia = -1;
    CorPrincipalTopografia = 0x0080C0;
    CorSecundariaTopografia = 0xC0C0C0;
    CorPrincipalRuas = 0x404040;
    CorPontosCotados = 0x0000FF;
    CorPontosCotadosTexto = 0x800000;
    frmDXFCtrlPnl opcoes;
    opcoes.show();
    // Each of the four tabs is selected in turn and saved as frm_dxf_ctrl_pnl_0.png through
    // frm_dxf_ctrl_pnl_3.png.
    for (int aba = 0; aba < 4; ++aba) {
        opcoes.SelecionaAba(aba);
        app.processEvents();
        opcoes.grab().save(QString::fromStdString(pasta + "/frm_dxf_ctrl_pnl_" + std::to_string(aba) + ".png"));
    }
    return 0;
}
