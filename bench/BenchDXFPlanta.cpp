// The DXF drawings in the program: a redraw of the contour layer at full
// extent and zoomed in 8x on the 100 MB drawing, the nearest spot height per
// mouse move among 1 M points, and the recalculation of 10,000 node elevations
// on the contours. Run by hand: bench_dxf_planta [folder].

#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "bench/GeraContornosDXF.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"
#include "dxf/BibliotecaQuarnel.h"
#include "dxf/CamadasDXF.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "dxf/CotasTerreno.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/ListaDesenhoDXF.h"
#include "dxf/PontosCotados.h"
#include "dxf/gui/PintaListaDXF.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point t0) { return std::chrono::duration<double>(Relogio::now() - t0).count(); }

// The plan of a 1400 x 900 pixel viewport over the drawing's extents.
void AjustaVista(const TipoArquivoDXF& a)
{
    AreaTrabalho.OrigemE = a.Xmin;
    AreaTrabalho.OrigemN = a.Ymin;
    AreaTrabalho.ComprimentoE = static_cast<float>((a.Xmax - a.Xmin) / 100.0);
    AreaTrabalho.ComprimentoN = static_cast<float>((a.Ymax - a.Ymin) / 100.0);
    const double escala = std::min(1400.0 * 15 / AreaTrabalho.ComprimentoE, 900.0 * 15 / AreaTrabalho.ComprimentoN);
    VistaPlanta.LarguraDesenho = static_cast<float>(escala * AreaTrabalho.ComprimentoE);
    VistaPlanta.AlturaDesenho = static_cast<float>(escala * AreaTrabalho.ComprimentoN);
}

struct Passo {
    double lista = 0, pintura = 0;
    std::size_t segmentos = 0, rotulos = 0;
};

// One redraw of the topography into a viewport-sized image; best of three.
Passo Redesenha(float zoom)
{
    FatorZoom = zoom;
    const TransformacaoDXF t = TransformacaoAtual();
    // The viewport on the middle of the picture.
    JanelaVisivel j;
    j.largura = 1400 * 15;
    j.altura = 900 * 15;
    j.esquerda = -(VistaPlanta.LarguraDesenho * zoom - j.largura) / 2;
    j.topo = -(VistaPlanta.AlturaDesenho * zoom - j.altura) / 2;
    Passo melhor{1e9, 1e9, 0, 0};
    QImage imagem(1400, 900, QImage::Format_RGB32);
    for (int r = 0; r < 3; ++r) {
        auto t0 = Relogio::now();
        const ListaDesenhoDXF l = ListaTopografia(t, j);
        const double lista = Segundos(t0);
        imagem.fill(Qt::white);
        t0 = Relogio::now();
        {
            QPainter p(&imagem);
            p.translate(j.esquerda / 15, j.topo / 15);
            PintaListaDXF(p, l);
        }
        const double pintura = Segundos(t0);
        if (lista + pintura < melhor.lista + melhor.pintura)
            melhor = {lista, pintura, l.NumSegmentos(), l.rotulos.size()};
    }
    return melhor;
}

// The redraw pass as the program runs it: the layer on the plan surface.
double PassoNaSuperficie(float zoom)
{
    FatorZoom = zoom;
    SuperficieImagem superficie;
    superficie.DefineTamanhoJanela(1400, 900);
    const double largura = VistaPlanta.LarguraDesenho * zoom, altura = VistaPlanta.AlturaDesenho * zoom;
    superficie.DefinePicture(-(largura - 1400 * 15) / 2, -(altura - 900 * 15) / 2, largura, altura);
    InstalaSuperficiePlanta(&superficie);
    RegistraCamadasDXF();
    double melhor = 1e9;
    for (int r = 0; r < 3; ++r) {
        superficie.Limpa();
        NivelRedesenho = 1;
        const auto t0 = Relogio::now();
        RedesenhaPlanta();
        melhor = std::min(melhor, Segundos(t0));
    }
    InstalaSuperficiePlanta(nullptr);
    return melhor;
}

void PontosCotadosPorMovimento()
{
    std::mt19937 g(3);
    std::uniform_int_distribution<int32_t> c(0, 1000000);  // 10 km, cm
    TipoArquivoDXF& a = DXFPontosCotados;
    a = TipoArquivoDXF{};
    for (int i = 0; i < 1000000; ++i) a.Pontos.push_back({c(g), c(g), static_cast<float>(i % 1000)});
    a.Contagem.NumPontos = 1000000;
    a.Pontos.push_back({});
    TemDXFPontosCotados = -1;
    auto t0 = Relogio::now();
    PontoCotadoMaisProximo(5000, 5000, 0, false);
    const double indice = Segundos(t0);
    std::uniform_real_distribution<double> m(0, 10000);
    constexpr int kConsultas = 200000;
    int achados = 0;
    t0 = Relogio::now();
    for (int i = 0; i < kConsultas; ++i) achados += PontoCotadoMaisProximo(m(g), m(g), 0, false) > 0;
    const double s = Segundos(t0);
    std::printf("  ponto cotado mais proximo, 1 M pontos: %.4f ms por consulta (%d consultas, %d achados); "
                "indice em %.3f s\n", s / kConsultas * 1000, kConsultas, achados, indice);
}

void RecalculoDeCotas()
{
    const TipoArquivoDXF& a = DXFTopografia;
    std::mt19937 g(5);
    std::uniform_int_distribution<int32_t> x(a.Xmin, a.Xmax), y(a.Ymin, a.Ymax);
    Nos.Limpa();
    Nos.Redimensiona(10020);
    NumNos = 10000;
    for (int i = 1; i <= NumNos; ++i) {
        Nos[i].CoordE = x(g);
        Nos[i].CoordN = y(g);
    }
    RaioBuscaCota = 100;
    NumDirecoesBusca = 4;
    // The library's search alone, its index built by a first query.
    float z = 0;
    auto t0 = Relogio::now();
    Quarnel().ChecaCotaD3(a.Leitor, Nos[1].CoordE, Nos[1].CoordN, 100, 4, &z);
    std::printf("  primeira consulta (indice da biblioteca): %.3f s\n", Segundos(t0));
    t0 = Relogio::now();
    for (int i = 1; i <= 2000; ++i) Quarnel().ChecaCotaD3(a.Leitor, Nos[i].CoordE, Nos[i].CoordN, 100, 4, &z);
    std::printf("  ChecaCotaD3 sozinha: %.0f consultas/s\n", 2000 / Segundos(t0));
    t0 = Relogio::now();
    RecalculaCotasDosNos(true, CriterioCurvas);
    const double s = Segundos(t0);
    int confirmados = 0;
    for (int i = 1; i <= NumNos; ++i) confirmados += Nos[i].CotaConfirmada != 0;
    std::printf("  recalculo de 10.000 nos nas curvas (raio 100 m, 4 direcoes): %.3f s, %d cotas achadas\n", s,
                confirmados);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const std::string pasta = argc > 1 ? argv[1] : "/tmp/drox-bench-dxf";
    std::filesystem::create_directories(pasta);
    const std::string caminho = pasta + "/contornos-ascii-r2000-100mb.dxf";
    DesenhoGerado gerado;
    if (!std::filesystem::exists(caminho) && !GeraContornosDXF(caminho, FormatoBench::AsciiR2000, 100000000, gerado)) {
        std::printf("nao foi possivel gravar %s\n", caminho.c_str());
        return 1;
    }
    auto t0 = Relogio::now();
    if (LeArquivoDXF(DXFTipoTopografia, caminho, false) != -1) {
        std::printf("leitura falhou\n");
        return 1;
    }
    TemDXFTopografia = -1;
    OcultaDXFTopografia = 0;
    std::printf("== %s: %d polilinhas, %d vertices, lido em %.2f s\n", caminho.c_str(),
                DXFTopografia.Contagem.NumPolilinhas, DXFTopografia.Contagem.NumVertices, Segundos(t0));
    AjustaVista(DXFTopografia);
    IntervaloLegendas = 2;
    CorPrincipalTopografia = 0x0000A0;
    CorSecundariaTopografia = 0x80C080;
    for (const float zoom : {1.0f, 8.0f}) {
        const Passo p = Redesenha(zoom);
        std::printf("  redesenho da topografia, zoom %gx: lista %.3f s + pintura %.3f s = %.3f s; %zu segmentos, "
                    "%zu rotulos\n", zoom, p.lista, p.pintura, p.lista + p.pintura, p.segmentos, p.rotulos);
    }
    for (const float zoom : {1.0f, 8.0f})
        std::printf("  passo de redesenho na superficie da planta, zoom %gx: %.3f s\n", zoom, PassoNaSuperficie(zoom));
    RecalculoDeCotas();
    PontosCotadosPorMovimento();
    return 0;
}
