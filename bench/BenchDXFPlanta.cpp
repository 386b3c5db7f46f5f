// The DXF drawings in the program: the program itself with the 100 MB contour
// drawing open, its menu commands Redesenha, zoom in, zoom out and pan timed
// from the command to the painted plan (the DrawTimer's 100 ms wait, the
// redraw pass and the paint told apart); a redraw of the contour layer at
// full extent and zoomed in 8x; the nearest spot height per mouse move among
// 1 M points; 40,000 spot heights given their elevations by 40,000 texts; and
// the recalculation of 10,000 node elevations on the contours.
// Run by hand, under a display (Xvfb) or offscreen: bench_dxf_planta [folder] [programa]
// ("programa": the program's commands only).

#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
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
#include "dxf/TextosCotados.h"
#include "dxf/TextosDXF.h"
#include "dxf/gui/PintaListaDXF.h"

#include "app/gui/Inicializacao.h"
#include "base/GlobaisApp.h"
#include "dxf/AbreArquivoDXF.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "platform/Registro.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QApplication>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <unistd.h>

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

std::string Carga()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Settings hives, runtime folder and home of the program's own, so that the
// bench never touches the user's; the machine hive names the data folder.
void AmbientePrivado()
{
    const auto raiz = std::filesystem::temp_directory_path() / ("drox-bench-planta-" + std::to_string(::getpid()));
    for (const auto& [variavel, sub] : {std::pair{"DROX2002_REGISTRO", "registro"}, {"XDG_RUNTIME_DIR", "runtime"},
                                        {"XDG_DATA_HOME", "home/dados"}, {"XDG_CONFIG_HOME", "home/config"},
                                        {"HOME", "home"}}) {
        std::filesystem::create_directories(raiz / sub);
        ::setenv(variavel, (raiz / sub).c_str(), 1);
    }
    std::filesystem::permissions(raiz / "runtime", std::filesystem::perms::owner_all);
}

void GravaHiveMaquina()
{
    const std::string dados = std::string(std::getenv("HOME")) + "/";
    HiveRegistro hive(CaminhoHive(RaizRegistro::Maquina));
    for (const char* nome : {"DriveInst", "RotaDados", "RotaIDF"}) hive.GravaValor(ChaveRegistro, nome, dados);
    hive.GravaValor(ChaveRegistro, "InstKey", "BENCH");
    hive.Salva();
}

// From a command to the painted plan: the command itself, the wait of the
// DrawTimer it armed, the redraw passes the timer runs (a pass may ask for
// another, as when scroll bars appear), and the paint.
struct TempoComando {
    double total = 0, comando = 0, espera = 0, passos = 0, pintura = 0;
    double cpu = 0;  // the window thread's own work from the command to the paint
    int numPassos = 0;
};

double SegundosDeCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TempoComando Cronometra(QApplication& app, frpr& janela, const std::function<void()>& comando)
{
    using namespace std::chrono;
    Relogio::time_point fimDoPasso{};
    double duracaoPassos = 0, cpuNoFimDoPasso = 0;
    int numPassos = 0;
    // Connected after the window's own slot: runs when a pass has ended.
    Relogio::time_point inicioDoPasso{};
    const QMetaObject::Connection c =
        QObject::connect(&janela.DrawTimer(), &QTimer::timeout, [&] {
            fimDoPasso = Relogio::now();
            cpuNoFimDoPasso = SegundosDeCpu();
            duracaoPassos += duration<double>(fimDoPasso - inicioDoPasso).count();
            ++numPassos;
        });
    const double cpu0 = SegundosDeCpu();
    const auto t0 = Relogio::now();
    comando();
    const auto t1 = Relogio::now();
    const int restante = janela.DrawTimer().isActive() ? janela.DrawTimer().remainingTime() : 0;
    // The timer's start is known from its remaining time; each pass starts when it fires.
    auto previsto = [&] { return Relogio::now() + milliseconds(janela.DrawTimer().remainingTime()); };
    inicioDoPasso = janela.DrawTimer().isActive() ? previsto() : t1;
    while (true) {
        const bool ativo = janela.DrawTimer().isActive();
        if (ativo) inicioDoPasso = previsto();
        // Blocks until an event comes (the timer's at the latest): no spinning on the thread's CPU.
        if (ativo) app.processEvents(QEventLoop::WaitForMoreEvents);
        else app.processEvents(QEventLoop::AllEvents, 5);
        const auto agora = Relogio::now();
        if (janela.DrawTimer().isActive()) continue;
        if (numPassos > 0 && agora - fimDoPasso > milliseconds(300)) break;
        if (numPassos == 0 && agora - t1 > seconds(2)) break;
    }
    QObject::disconnect(c);
    const auto p0 = Relogio::now();
    janela.Planta()->repaint();
    const double pintura = duration<double>(Relogio::now() - p0).count();
    TempoComando r;
    r.comando = duration<double>(t1 - t0).count();
    r.espera = restante / 1000.0;
    r.passos = duracaoPassos;
    r.numPassos = numPassos;
    r.pintura = pintura;
    r.cpu = (numPassos > 0 ? cpuNoFimDoPasso : SegundosDeCpu()) - cpu0 + pintura;
    r.total = (numPassos > 0 ? duration<double>(fimDoPasso - t0).count() : r.comando) + pintura;
    return r;
}

void Clique(VisorPlanta& visor, QPoint p)
{
    QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(p), visor.mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(&visor, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(p), visor.mapToGlobal(QPointF(p)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&visor, &solta);
}

// The layer dialog's place in a load: every layer ticked, as its Ok gives
// them; the moment it would open ends the identification and the layer count.
class EscolhaCronometrada final : public EscolhaLayersDXF {
public:
    bool Escolhe(PedidoLayers& p) override
    {
        if (!chamada) chamada = Relogio::now();
        p.marcados.assign(p.marcados.size(), true);
        return true;
    }
    std::optional<Relogio::time_point> chamada;
};

// The load as the open command runs it once its file is chosen (the progress
// bar in the status bar around it): how soon the window shows the load (its
// first turn, with the hourglass and the progress timer on), how long the
// identification and the layer count take (nothing showed during them
// before), and the whole load.
bool LeComAndamento(JanelaPrincipal& janela, const std::string& caminho)
{
    EscolhaCronometrada escolha;
    InstalaEscolhaLayersDXF(&escolha);
    std::optional<Relogio::time_point> turno;
    bool ampulheta = false, andamento = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            turno = Relogio::now();
            ampulheta = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            andamento = janela.TimerAtivo(TimerJanela::Timer1);
        },
        Qt::QueuedConnection);
    janela.MostraProgressoNoStatus(true);
    const auto t0 = Relogio::now();
    const bool lido = LeArquivoDXF(DXFTipoTopografia, caminho, false) == -1;
    const double total = Segundos(t0);
    janela.MostraProgressoNoStatus(false);
    InstalaEscolhaLayersDXF(nullptr);
    using std::chrono::duration;
    const double primeiro = turno ? duration<double>(*turno - t0).count() : -1;
    const double contagem = escolha.chamada ? duration<double>(*escolha.chamada - t0).count() : -1;
    std::printf("  leitura: primeiro turno da janela em %.1f ms (ampulheta %s, andamento %s); identificacao e "
                "contagem de layers ate o dialogo %.3f s; leitura inteira %.2f s (%lld bytes) [carga %s]\n",
                primeiro * 1000, ampulheta ? "sim" : "NAO", andamento ? "sim" : "NAO", contagem, total,
                static_cast<long long>(std::filesystem::file_size(caminho)), Carga().c_str());
    return lido;
}

// The program itself: started as a user starts it, the drawing opened as the
// open command completes it, then the menu's commands as the menu runs them.
void ComandosNoPrograma(QApplication& app, const std::string& caminho)
{
    GravaHiveMaquina();
    Programa programa;
    programa.EsperaSplash = 0;
    if (programa.Inicia({QStringLiteral("drox2002")}) != 0) {
        std::printf("  o programa nao iniciou\n");
        return;
    }
    frpr& janela = *programa.Janela();
    app.processEvents();
    const auto t0 = Relogio::now();
    if (!LeComAndamento(janela, caminho)) {
        std::printf("  leitura falhou\n");
        return;
    }
    TemDXFTopografia = -1;
    ArqDXFTopografia = caminho;
    ConcluiAberturaDXF(DXFTipoTopografia);
    Cronometra(app, janela, [] {});
    VisorPlanta& visor = *janela.Planta();
    std::printf("  programa: desenho aberto em %.2f s; planta de %d x %d pixels, plataforma %s\n", Segundos(t0),
                visor.width(), visor.height(), qPrintable(QGuiApplication::platformName()));
    auto menu = [&](const char* nome) { return [&janela, nome] { janela.Acao(QString::fromLatin1(nome))->trigger(); }; };
    struct ComandoMenu {
        const char* nome;
        std::function<void()> comando;
    } comandos[] = {
        {"Redesenha (extensao total)", menu("mnzoomredraw")},
        {"Zoom in 1,25 (da extensao total)", menu("mnzoomin")},
        {"Pan (com zoom 1,25)",
         [&] {
             janela.Acao(QStringLiteral("mnzoompan"))->trigger();
             Clique(visor, QPoint(visor.width() / 2, visor.height() / 2));
             Clique(visor, QPoint(visor.width() / 2 + 60, visor.height() / 2 + 40));
         }},
        {"Zoom out 0,80 (de volta a extensao total)", menu("mnzoomout")},
        {"Redesenha (extensao total, de novo)", menu("mnzoomredraw")},
    };
    for (const ComandoMenu& p : comandos) {
        const TempoComando t = Cronometra(app, janela, p.comando);
        std::printf("  %-42s %.3f s: comando %.3f, espera do DrawTimer %.3f, %d passo(s) de redesenho %.3f, "
                    "pintura %.3f; CPU da janela %.3f s (meta do trabalho <= 0,1 s: %s) (zoom %.2f) [carga %s]\n",
                    p.nome, t.total, t.comando, t.espera, t.numPassos, t.passos, t.pintura, t.cpu,
                    t.cpu <= 0.1 ? "atingida" : "NAO atingida", FatorZoom, Carga().c_str());
    }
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

// 40,000 spot heights at Z 0 and 40,000 texts near them, in survey order:
// the elevations through the grids against the scan of every text per point.
void CotasDe40MilTextos()
{
    std::mt19937 g(9);
    std::uniform_int_distribution<int32_t> desvio(-300, 300);  // cm
    std::vector<TipoPontoDXF> pontos;
    std::vector<TipoTextoDXF> textos;
    constexpr int kLado = 200;  // 200 x 200 points 25 m apart, row by row
    for (int i = 0; i < kLado * kLado; ++i) {
        const int32_t x = (i % kLado) * 2500 + desvio(g), y = (i / kLado) * 2500 + desvio(g);
        pontos.push_back({x, y, 0.0f});
        TipoTextoDXF t{};
        t.X = x + 150;
        t.Y = y + 100;
        const std::string texto = std::to_string(700 + (i * 7919) % 300) + "," + std::to_string(i % 100);
        t.Texto[0] = static_cast<uint8_t>(texto.size());
        std::memcpy(t.Texto + 1, texto.data(), texto.size());
        textos.push_back(t);
    }
    TipoArquivoDXF& a = DXFPontosCotados;
    a = TipoArquivoDXF{};
    a.Contagem.NumPontos = kLado * kLado;
    a.Contagem.NumTextos = kLado * kLado;
    a.Pontos = pontos;
    a.Pontos.push_back({});
    a.Textos = textos;
    a.Textos.push_back({});
    std::vector<TextoCotado> numericos;
    for (const TipoTextoDXF& t : textos) numericos.push_back({t.X, t.Y, *LeCotaDoTexto(ShortStringParaTexto(t.Texto))});
    auto t0 = Relogio::now();
    AtribuiCotasPontosCotados();
    const double indice = Segundos(t0);
    std::vector<TipoPontoDXF> esperado = pontos;
    float zmin = 0, zmax = 0;
    t0 = Relogio::now();
    CotasPorVarredura(esperado, kLado * kLado, numericos, zmin, zmax);
    const double varredura = Segundos(t0);
    bool iguais = zmin == a.Zmin && zmax == a.Zmax;
    for (int i = 0; i < kLado * kLado; ++i) iguais = iguais && esperado[static_cast<std::size_t>(i)].Z == a.Pontos[static_cast<std::size_t>(i)].Z;
    std::printf("  cotas de 40.000 pontos por 40.000 textos: %.3f s pelas grades, %.2f s pela varredura de todos "
                "os textos; %s [carga %s]\n",
                indice, varredura, iguais ? "mesmas cotas e extensao" : "!! RESPOSTAS DIFERENTES", Carga().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AmbientePrivado();
    QApplication app(argc, argv);
    const std::string pasta = argc > 1 ? argv[1] : "/tmp/drox-bench-dxf";
    std::filesystem::create_directories(pasta);
    const std::string caminho = pasta + "/contornos-ascii-r2000-100mb.dxf";
    DesenhoGerado gerado;
    if (!std::filesystem::exists(caminho) && !GeraContornosDXF(caminho, FormatoBench::AsciiR2000, 100000000, gerado)) {
        std::printf("nao foi possivel gravar %s\n", caminho.c_str());
        return 1;
    }
    // A square topography of the same size: its contours fill the plan at full extent.
    const std::string quadrada = pasta + "/topografia-ascii-r2000-100mb.dxf";
    if (!std::filesystem::exists(quadrada) && !GeraContornosDXF(quadrada, FormatoBench::AsciiR2000, 100000000, gerado, 3000)) {
        std::printf("nao foi possivel gravar %s\n", quadrada.c_str());
        return 1;
    }
    for (const std::string& desenho : {quadrada, caminho}) {
        std::printf("== %s no programa, pelos comandos do menu\n", desenho.c_str());
        ComandosNoPrograma(app, desenho);
    }
    if (argc > 2 && std::string(argv[2]) == "programa") return 0;
    // The program's layers went with it; the passes below draw the DXF layers alone.
    for (std::size_t p = 0; p < NumCamadasPlanta; ++p) RegistraCamadaPlanta(static_cast<PosicaoCamada>(p), nullptr);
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
    CotasDe40MilTextos();
    return 0;
}
