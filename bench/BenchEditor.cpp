// The network editor on comb networks of 1,000, 10,000 and 32,000 reaches
// (rivers of 100 reaches flowing into a trunk): erasing 100 marked reaches,
// dividing one reach, the click that creates a node and its reach, the click
// that joins a node, one mouse move with a rubber band, and the mean click of
// a new river of 200 nodes drawn click by click. Prints each in milliseconds.
// The single edits are timed after a first lookup, as every edit but the
// first after a network is read finds the name indexes; the first edit after
// a read ("1a edição") is timed apart. A node click and a division on 32,000
// reaches should stay within 5 ms and no edit should grow with the network.
//
// Then the same clicks the way the user makes them: the program started, the
// comb written to a network file and read back through the document command,
// and mouse events sent to the plan widget, so that they pass the event
// loop's guard, the plan's handlers and the command guard ("clique pela
// janela": the click that creates a node, a join on a node, the mean click
// of a 200-click river, a split through its menu entry, and the first click
// after the read). Goal at 32,000 reaches: a node click and a river click
// within 1 ms, flat from 1,000 on.

#include "app/ComandosDocumento.h"
#include "app/gui/AplicacaoDrox.h"
#include "app/gui/Inicializacao.h"
#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "editor/ApagaTrechos.h"
#include "editor/ControlePlanta.h"
#include "editor/DivideTrecho.h"
#include "editor/GlobaisEditor.h"
#include "editor/MarcasTrechos.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"
#include "platform/Registro.h"
#include "platform/Win1252.h"

#include <QAction>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

struct Copia {
    TabelaUm<TipoNo> nos;
    TabelaUm<TipoBacia> bacias;
    TabelaUm<TipoRio> rios;
    int16_t n = 0, b = 0, r = 0;
    void Guarda() { nos = Nos; bacias = Bacias; rios = RiosDaRede; n = NumNos; b = NumBacias; r = NumRios; }
    void Restaura() const
    {
        Nos = nos; Bacias = bacias; RiosDaRede = rios; NumNos = n; NumBacias = b; NumRios = r;
        NumTrechosMarcados = 0;
        ZeraEstadoEditor();
    }
};

// Node at plan point (x, y) twips.
int16_t No(float x, float y)
{
    AbreEspacoNaTabela(Nos, NumNos);
    ++NumNos;
    TipoNo& n = Nos[NumNos];
    n.XPlanta = x;
    n.YPlanta = y;
    n.CoordE = ConverteTelaParaX(x);
    n.CoordN = ConverteTelaParaY(y);
    n.IdNo = TextoCampo("N" + std::to_string(NumNos), LarguraId);
    n.NomeNo = TextoCampo("N" + std::to_string(NumNos), LarguraNomeNo);
    return NumNos;
}

void Trecho(int16_t a, int16_t b)
{
    AbreEspacoNaTabela(Bacias, NumBacias);
    ++NumBacias;
    TipoBacia& t = Bacias[NumBacias];
    t.NoInicial = a;
    t.NoFinal = b;
    t.IdNoInicial = Nos[a].IdNo.str();
    t.IdNoFinal = Nos[b].IdNo.str();
    t.IdBacia = TextoCampo("R" + std::to_string(NumBacias), LarguraId);
    t.XRotulo = (Nos[a].XPlanta + Nos[b].XPlanta) / 2;
    t.YRotulo = (Nos[a].YPlanta + Nos[b].YPlanta) / 2 + 30;
    t.MeioE = ConverteTelaParaX(t.XRotulo);
    t.MeioN = ConverteTelaParaY(t.YRotulo);
}

// About `alvo` reaches: a trunk along y = 100 and rivers of 100 reaches
// going up from y = 400 to a trunk node.
void MontaPente(int alvo)
{
    ZeraRede();
    ZeraEstadoEditor();
    const int rios = std::max(1, (alvo + 100) / 101);
    const float passo = 300;
    int16_t anterior = No(100, 100);
    std::vector<int16_t> tronco{anterior};
    for (int i = 1; i <= rios + 1; ++i) {
        const int16_t n = No(100 + i * passo, 100);
        Trecho(anterior, n);
        tronco.push_back(n);
        anterior = n;
    }
    for (int r = 0; r < rios; ++r) {
        const float x = 100 + (r + 1) * passo;
        int16_t a = No(x, 400 + 100 * passo);
        for (int k = 99; k >= 1; --k) {
            const int16_t b = No(x, 400 + k * passo);
            Trecho(a, b);
            a = b;
        }
        Trecho(a, tronco[static_cast<std::size_t>(r + 1)]);
    }
    MontaRios();
    MontaNomesNosDosRios();
}

// A lookup in each name index, as any edit before the timed one makes.
void AqueceIndices()
{
    ProcuraElementoPorNome("", ElementoNo);
    GeraNomeUnico(ElementoNo);
    GeraNomeUnico(ElementoTrecho);
    GeraNomeUnico(ElementoRio);
}

double Ms(const std::function<void()>& preparo, const std::function<void()>& passo, int repeticoes = 5)
{
    double melhor = 1e300;
    for (int i = 0; i < repeticoes; ++i) {
        preparo();
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - inicio;
        melhor = std::min(melhor, d.count());
    }
    return melhor;
}

std::string Carga()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Settings hives, runtime folder and home of the bench's own; the machine
// hive names the data folder.
std::string AmbientePrivado()
{
    const auto raiz = std::filesystem::temp_directory_path() / ("drox-bench-editor-" + std::to_string(::getpid()));
    for (const auto& [variavel, sub] : {std::pair{"DROX2002_REGISTRO", "registro"}, {"XDG_RUNTIME_DIR", "runtime"},
                                        {"XDG_DATA_HOME", "home/dados"}, {"XDG_CONFIG_HOME", "home/config"},
                                        {"HOME", "home"}}) {
        std::filesystem::create_directories(raiz / sub);
        ::setenv(variavel, (raiz / sub).c_str(), 1);
    }
    std::filesystem::permissions(raiz / "runtime", std::filesystem::perms::owner_all);
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return raiz.string();
}

void GravaHiveMaquina()
{
    const std::string dados = std::string(std::getenv("HOME")) + "/";
    HiveRegistro hive(CaminhoHive(RaizRegistro::Maquina));
    for (const char* nome : {"DriveInst", "RotaDados", "RotaIDF"}) hive.GravaValor(ChaveRegistro, nome, dados);
    hive.GravaValor(ChaveRegistro, "InstKey", "BENCH");
    hive.Salva();
}

using Relogio = std::chrono::steady_clock;

double MsDesde(Relogio::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Relogio::now() - t0).count();
}

// The comb of `alvo` reaches on a work area twice its width (1 unit = 1
// twip at the file's drawing size), the right half free, written to `arquivo`.
void GravaPente(int alvo, const std::string& arquivo)
{
    const int rios = std::max(1, (alvo + 100) / 101);
    const int32_t largura = (rios + 2) * 300 + 200;
    AreaTrabalho = {};
    AreaTrabalho.ComprimentoE = 2 * largura;
    AreaTrabalho.ComprimentoN = 100 * 300 + 800;
    VistaPlanta.LarguraDesenho = static_cast<float>(AreaTrabalho.ComprimentoE);
    VistaPlanta.AlturaDesenho = static_cast<float>(AreaTrabalho.ComprimentoN);
    MontaPente(alvo);
    int16_t status = 0;
    GravaArquivoRede(arquivo, status);
}

// Widget pixel of plan point (x, y), twips at zoom 1.
QPoint Pixel(VisorPlanta& visor, float x, float y)
{
    return {visor.Superficie().DeslocamentoX() + static_cast<int>(std::lround(x * FatorZoom / 15.0)),
            visor.Superficie().DeslocamentoY() + static_cast<int>(std::lround(y * FatorZoom / 15.0))};
}

// A press and a release of `botao` at `p`, as the window system delivers them.
void Clique(VisorPlanta& visor, QPoint p, Qt::MouseButton botao = Qt::LeftButton)
{
    QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(p), visor.mapToGlobal(QPointF(p)), botao, botao,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(&visor, &aperta);
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(p), visor.mapToGlobal(QPointF(p)), botao, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&visor, &solta);
}

double MsClique(VisorPlanta& visor, QPoint p)
{
    const auto t0 = Relogio::now();
    Clique(visor, p);
    return MsDesde(t0);
}

struct CliquesJanela {
    double no = 1e300, junta = 1e300, rio = 1e300, divide = 1e300, primeiro = 1e300;
    float zoom = 1;
    int trechos = 0;  // reaches read
};

// One pass: the file read as the open command reads it, the plan zoomed in
// so that a click lands on one node, then the clicks.
void PassoPelaJanela(QApplication& app, frpr& janela, const std::string& arquivo, CliquesJanela& melhor)
{
    VisorPlanta& visor = *janela.Planta();
    AbreArquivo(arquivo);
    melhor.trechos = NumBacias;
    RedeAlterada = 0;
    app.processEvents();
    for (int i = 0; i < 10; ++i) janela.Acao(QStringLiteral("mnzoomin"))->trigger();
    if (ModoTrabalho != ModoRios || SemBrancos(ComandoPlanta) != "") janela.Acao(QStringLiteral("mntracado"))->trigger();
    app.processEvents();
    const float largura = static_cast<float>(VistaPlanta.LarguraDesenho);
    const float altura = static_cast<float>(VistaPlanta.AlturaDesenho);
    // The free half: a short river along its top, the long one on its diagonal,
    // each click well beyond the previous node's hit box.
    const float dx = 0.43f * largura, dy = 0.8f * altura;
    const float passo = std::sqrt(dx * dx + dy * dy) / 205.0f;
    auto curto = [&](int k) { return Pixel(visor, 0.52f * largura + k * passo, 0.05f * altura); };
    auto longo = [&](int k) {
        return Pixel(visor, 0.55f * largura + dx * k / 205.0f, 0.15f * altura + dy * k / 205.0f);
    };
    // A river started on the free half; the first click after the read, then a node click.
    Clique(visor, curto(0), Qt::RightButton);
    melhor.primeiro = std::min(melhor.primeiro, MsClique(visor, curto(1)));
    const int16_t nosAntes = NumNos;
    melhor.no = std::min(melhor.no, MsClique(visor, curto(2)));
    if (NumNos != nosAntes + 1) std::printf("  (o clique de no nao criou um no)\n");
    // The river joins the last river's source node.
    const TipoNo& fonte = Nos[RiosDaRede[NumRios - 1].IndicesNosRio.front()];
    melhor.junta = std::min(melhor.junta, MsClique(visor, Pixel(visor, fonte.XPlanta, fonte.YPlanta)));
    app.processEvents();
    // A new river of 200 clicks.
    Clique(visor, longo(0), Qt::RightButton);
    const int16_t antesRio = NumNos;
    const auto t0 = Relogio::now();
    for (int k = 1; k <= 200; ++k) Clique(visor, longo(k));
    melhor.rio = std::min(melhor.rio, MsDesde(t0) / 200);
    if (NumNos != antesRio + 200) std::printf("  (o rio criou %d nos)\n", NumNos - antesRio);
    Clique(visor, longo(203), Qt::RightButton);
    app.processEvents();
    melhor.zoom = FatorZoom;
    // A reach of the comb marked, then split through its menu entry.
    MarcaTrecho(static_cast<int16_t>(NumBacias / 3));
    const auto t1 = Relogio::now();
    janela.Acao(QStringLiteral("mnTreDivide"))->trigger();
    melhor.divide = std::min(melhor.divide, MsDesde(t1));
    app.processEvents();
}

void CliquesPelaJanela(QApplication& app, const std::string& pasta)
{
    GravaHiveMaquina();
    Programa programa;
    programa.EsperaSplash = 0;
    if (programa.Inicia({QStringLiteral("drox2002")}) != 0) {
        std::printf("o programa nao iniciou\n");
        return;
    }
    frpr& janela = *programa.Janela();
    janela.show();
    app.processEvents();
    for (const int alvo : {1000, 10000, 32000}) {
        const std::string arquivo = pasta + "/pente-" + std::to_string(alvo) + ".PRJ";
        GravaPente(alvo, arquivo);
        CliquesJanela melhor;
        int trechos = 0;
        for (int i = 0; i < 5; ++i) PassoPelaJanela(app, janela, arquivo, melhor);
        trechos = melhor.trechos;
        std::printf("clique pela janela %6d trechos: no %.3f ms, rio (media de 200) %.3f ms, junta no %.3f ms, "
                    "divide %.3f ms, 1o clique apos leitura %.3f ms, zoom %.1f (meta <= 1 ms no e rio: %s) [carga %s]\n",
                    trechos, melhor.no, melhor.rio, melhor.junta, melhor.divide, melhor.primeiro, melhor.zoom,
                    melhor.no <= 1 && melhor.rio <= 1 ? "atingida" : "NAO atingida", Carga().c_str());
        RedeAlterada = 0;
    }
    janela.SaidaAutorizada = true;
    janela.close();
}

} // namespace

int main(int argc, char** argv)
{
    const std::string pasta = AmbientePrivado();
    AplicacaoDrox app(argc, argv);
    AreaTrabalho.OrigemE = 0;
    AreaTrabalho.OrigemN = 0;
    AreaTrabalho.ComprimentoE = 100000;
    AreaTrabalho.ComprimentoN = 100000;
    VistaPlanta.LarguraDesenho = 10000000;
    VistaPlanta.AlturaDesenho = 10000000;
    FatorZoom = 1;
    ModoTrabalho = ModoRios;
    std::printf("[carga %s]\n", Carga().c_str());
    std::printf("%8s %8s %10s %10s %10s %10s %10s %12s %12s\n", "trechos", "nos", "apaga100", "divide", "cria no",
                "junta no", "move", "200 cliques", "1a edição");
    for (const int alvo : {1000, 10000, 32000}) {
        MontaPente(alvo);
        Copia copia;
        copia.Guarda();
        const double apaga = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                for (int i = 0; i < 100; ++i) MarcaTrecho(static_cast<int16_t>(1 + i * (NumBacias / 100)));
            },
            [] { ApagaTrechosMarcados(); });
        const double divide = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                MarcaTrecho(static_cast<int16_t>(NumBacias / 2));
            },
            [] { DivideTrechoMarcado(); });
        // A river started on empty plan, then the timed click: a node and its reach.
        const float xLivre = 50, yLivre = 9000000;
        const double cria = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] { TrataMouseDownPlanta(1, 0, xLivre, yLivre + 600); });
        // The timed click joins the last river's source node (a merge).
        const double junta = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] {
                const TipoNo& alvoNo = Nos[RiosDaRede[NumRios].IndicesNosRio.front()];
                TrataMouseDownPlanta(1, 0, alvoNo.XPlanta, alvoNo.YPlanta);
            });
        const double move = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] { TrataMouseMovePlanta(0, 0, xLivre + 900, yLivre + 900); }, 50);
        // A river drawn click by click on the large network: the mean click.
        const int cliques = 200;
        const double rio = Ms(
            [&] {
                copia.Restaura();
                AqueceIndices();
                TrataMouseDownPlanta(2, 0, xLivre, yLivre);
            },
            [&] {
                for (int k = 1; k <= cliques; ++k) TrataMouseDownPlanta(1, 0, xLivre, yLivre + 600.0f * k);
            }, 3) / cliques;
        // The first edit after the tables were put in place (a river's first two
        // clicks): the indexes are built once.
        const double primeira = Ms([&] { copia.Restaura(); },
                                   [&] {
                                       TrataMouseDownPlanta(2, 0, xLivre, yLivre);
                                       TrataMouseDownPlanta(1, 0, xLivre, yLivre + 600);
                                   });
        std::printf("%8d %8d %10.3f %10.3f %10.3f %10.3f %10.4f %12.3f %12.3f\n", copia.b, copia.n, apaga, divide, cria,
                    junta, move, rio, primeira);
    }
    CliquesPelaJanela(app, pasta);
    std::error_code erro;
    std::filesystem::remove_all(pasta, erro);
    return 0;
}
