// The plan's DXF export at size: the example network, run once, tiled to
// 10,000 reaches (each copy with the run's results), over the 100 MB contour
// drawing as topography, with frame, grid and outlines. Prints the time and
// bytes of each phase (reaches, nodes with their labels, topography, frame
// and grid, outlines), the whole export's throughput, and the machine's load.
// Also leaves the example network's own plan (planta-exemplo.dxf) in the
// folder, for a look at it. Run by hand: bench_exporta_dxf [folder].

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "base/ResultadosBacias.h"
#include "bench/GeraContornosDXF.h"
#include "dxf/ArquivoTemporarioDXF.h"
#include "dxf/EscritorDXF.h"
#include "dxf/ExportaBaciasDXF.h"
#include "dxf/ExportaFundosDXF.h"
#include "dxf/ExportaNosDXF.h"
#include "dxf/ExportaPlantaDXF.h"
#include "dxf/ExportaTrechosDXF.h"
#include "dxf/LeArquivoDXF.h"
#include "model/ControleBancoSeries.h"
#include "model/LeArquivoRede.h"
#include "model/Rios.h"
#include "simulation/RodadaCalculo.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

// Seconds elapsed on the steady clock since `t0`, as a double, so that sub-millisecond phases
// still show.
double Segundos(Relogio::time_point t0) { return std::chrono::duration<double>(Relogio::now() - t0).count(); }

// The first three fields of /proc/loadavg, which are the 1-, 5- and 15-minute load averages,
// joined by spaces. If the file cannot be read, the three strings stay empty.
std::string Carga()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Copies of the network read, side by side over the rectangle (m), until
// at least `trechosAlvo` reaches; outlines copied along.
void LadrilhaRede(int trechosAlvo, double x0, double y0, double x1, double y1)
{
    // The example's nodes, reaches, outline vertices and outline polygons are copied out first,
    // because the global arrays are cleared and refilled below.
    const std::vector<TipoNo> nos(Nos.Dados(), Nos.Dados() + NumNos);
    const std::vector<TipoBacia> bacias(Bacias.Dados(), Bacias.Dados() + NumBacias);
    const std::vector<TipoNo> vertices(VerticesArea.Dados(), VerticesArea.Dados() + NumVerticesArea);
    std::vector<TipoRio> poligonos(PoligonosArea.Dados(), PoligonosArea.Dados() + NumPoligonosArea);
    // This is the example's bounding box in its own coordinate units. Each copy is shifted so that
    // its (emin, nmin) corner lands on its tile's corner.
    int32_t emin = INT32_MAX, emax = INT32_MIN, nmin = INT32_MAX, nmax = INT32_MIN;
    for (const TipoNo& n : nos) {
        emin = std::min(emin, n.CoordE);
        emax = std::max(emax, n.CoordE);
        nmin = std::min(nmin, n.CoordN);
        nmax = std::max(nmax, n.CoordN);
    }
    // This is a ceiling division. With 37 reaches, (10000 + 36) / 37 = 271 copies, giving 10,027
    // reaches, the first count not below the target.
    const int copias = (trechosAlvo + NumBacias - 1) / NumBacias;
    // Columns are chosen so that the tiles come out about as wide as the rectangle's aspect
    // allows. For a square rectangle and 271 copies, ceil(sqrt(271)) = 17 columns, then (271 + 16)
    // / 17 = 16 rows, which is 272 tiles for 271 copies.
    const int colunas = static_cast<int>(std::ceil(std::sqrt(copias * (x1 - x0) / (y1 - y0))));
    const int linhas = (copias + colunas - 1) / colunas;
    const double largura = (x1 - x0) / colunas, altura = (y1 - y0) / linhas;
    // The tile's scale (cm to cm) keeps the example's proportions.
    const double escala = 0.9 * std::min(largura * 100 / (emax - emin), altura * 100 / (nmax - nmin));

    // The arrays are 1-based (filled through ++Num before the store). They are sized to copies
    // times the example's count, plus 20 spare slots.
    const int nn = static_cast<int>(nos.size()), nb = static_cast<int>(bacias.size()), nv = static_cast<int>(vertices.size());
    Nos.Limpa();
    Nos.Redimensiona(nn * copias + 20);
    Bacias.Limpa();
    Bacias.Redimensiona(nb * copias + 20);
    VerticesArea.Limpa();
    VerticesArea.Redimensiona(nv * copias + 20);
    PoligonosArea.Limpa();
    PoligonosArea.Redimensiona(static_cast<int>(poligonos.size()) * copias + 20);
    NumNos = NumBacias = NumVerticesArea = NumPoligonosArea = 0;
    // The tile origin is converted from metres to centimetres (× 100). Copy c sits at column c %
    // colunas and row c / colunas.
    auto posiciona = [&](TipoNo& n, int c) {
        const double ox = (x0 + (c % colunas) * largura) * 100, oy = (y0 + (c / colunas) * altura) * 100;
        n.CoordE = static_cast<int32_t>(std::lround(ox + (n.CoordE - emin) * escala));
        n.CoordN = static_cast<int32_t>(std::lround(oy + (n.CoordN - nmin) * escala));
    };
    for (int c = 0; c < copias; ++c) {
        for (TipoNo n : nos) {
            posiciona(n, c);
            Nos[++NumNos] = n;
        }
        for (TipoBacia b : bacias) {
            // Copy c's nodes occupy indices c·nn+1 … (c+1)·nn, so each reach's end nodes are
            // shifted by c·nn to point into its own copy.
            b.NoInicial = static_cast<int16_t>(b.NoInicial + c * nn);
            b.NoFinal = static_cast<int16_t>(b.NoFinal + c * nn);
            // The plan length is scaled by the same factor as the coordinates, so lengths stay
            // consistent with the drawn geometry.
            b.ComprimentoPlanta = static_cast<float>(b.ComprimentoPlanta * escala);
            // A polygon index of 0 means the reach has no outline and is kept at 0. Any other
            // index is shifted into copy c's block of polygons.
            b.PoligonoBacia = b.PoligonoBacia ? static_cast<int16_t>(b.PoligonoBacia + c * poligonos.size()) : 0;
            Bacias[++NumBacias] = b;
        }
        for (TipoNo v : vertices) {
            posiciona(v, c);
            VerticesArea[++NumVerticesArea] = v;
        }
        for (TipoRio p : poligonos) {
            // Outline polygons index the area vertices, not the nodes, so they are shifted by the
            // vertex count nv.
            for (int16_t& i : p.IndicesNosRio) i = static_cast<int16_t>(i + c * nv);
            PoligonosArea[++NumPoligonosArea] = p;
        }
    }
    // This is called only after every copy is stored, so it works on the whole tiled network.
    MontaRios();
}

// The peak flows and areas of the example's run, the same for every copy.
struct ResultadoResumido {
    // These are the five result fields the plan export is fed per reach. They are kept apart from
    // the network so they survive the tiling.
    float AreaTotal, QmaxInicial, QmaxFinal, QmaxAfluenteReserv, QsaidaMax;
};

// This must run before LadrilhaRede, while ResultadosBacias still matches the example's reaches 1
// … NumBacias. The vector's element i−1 holds reach i.
std::vector<ResultadoResumido> ResumoDosResultados()
{
    std::vector<ResultadoResumido> r;
    for (int16_t i = 1; i <= NumBacias; ++i) {
        const TipoResultadoBacia& x = ResultadosBacias[i];
        r.push_back({x.AreaTotal, x.QmaxInicial, x.QmaxFinal, x.QmaxAfluenteReserv, x.QsaidaMax});
    }
    return r;
}

void ResultadosDasCopias(const std::vector<ResultadoResumido>& exemplo)
{
    // The result array is resized to the tiled reach count before it is written.
    RedimensionaResultadosBacias(NumBacias);
    for (int16_t i = 1; i <= NumBacias; ++i) {
        // Copies keep the example's reach order, so reach i takes the example's reach (i−1) mod
        // size + 1. With 37 reaches, reach 38 maps to element 0, the example's reach 1.
        const ResultadoResumido& e = exemplo[static_cast<std::size_t>(i - 1) % exemplo.size()];
        TipoResultadoBacia& r = ResultadosBacias[i];
        r.AreaTotal = e.AreaTotal;
        r.QmaxInicial = e.QmaxInicial;
        r.QmaxFinal = e.QmaxFinal;
        r.QmaxAfluenteReserv = e.QmaxAfluenteReserv;
        r.QsaidaMax = e.QsaidaMax;
    }
}

// CPU time of this thread: on a machine busy with other work it tells the
// export's own cost where the wall clock tells what a user would wait.
double SegundosDeCpu()
{
    // This uses the POSIX per-thread CPU clock, so only the calling thread's work is counted.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One timed section of the export: its label, wall and CPU seconds, and the bytes it added to the
// stream.
struct Fase {
    const char* nome;
    double segundos = 0;
    double cpu = 0;
    std::streamoff bytes = 0;
};

// The export's sections one by one into a real file, timed and measured.
std::vector<Fase> ExportaPorFases(const std::string& caminho)
{
    std::vector<Fase> fases;
    ArquivoTemporarioDXF saida(caminho);
    std::ostream& a = saida.Fluxo();
    // Each phase's bytes are the growth of the stream position (tellp) across the call. The phases
    // are written in file order, so their bytes add up to the file.
    auto mede = [&](const char* nome, const std::function<void()>& f) {
        const std::streamoff antes = a.tellp();
        const auto t0 = Relogio::now();
        const double c0 = SegundosDeCpu();
        f();
        fases.push_back({nome, Segundos(t0), SegundosDeCpu() - c0, a.tellp() - antes});
    };
    const PosicionamentoRedeDXF rede;
    mede("cabecalho e tabelas", [&] {
        // The ±1e13 sentinels make the first point set both bounds. The extent covers the nodes of
        // every river, converted from centimetres to metres.
        XminExportaDXF = YminExportaDXF = 1e13;
        XmaxExportaDXF = YmaxExportaDXF = -1e13;
        for (int r = 1; r <= NumRios; ++r)
            for (const int16_t j : RiosDaRede[r].IndicesNosRio) AtualizaExtensaoDXF(Nos[j].CoordE / 100.0, Nos[j].CoordN / 100.0);
        EscreveCabecalhoDXF(a, XminExportaDXF, YminExportaDXF, XmaxExportaDXF, YmaxExportaDXF);
        EscreveTabelaLayersDXF(a);
        // The ENTITIES section is opened by hand here and closed only in the last phase, so every
        // phase in between writes inside it.
        for (const char* l : {"  0", "SECTION", "  2", "ENTITIES"}) EscreveLinhaTextoDXF(a, l);
    });
    mede("trechos (linhas, marcas, textos)", [&] { ExportaTrechosDXF(a, rede, 1); });
    mede("nos e rotulos", [&] {
        // Node indices run 1 … NumNos, so every node is exported.
        std::vector<int16_t> todos(static_cast<std::size_t>(NumNos));
        std::iota(todos.begin(), todos.end(), int16_t{1});
        ExportaNosDXF(a, todos, rede);
    });
    mede("topografia", [&] { ExportaTopografiaDXF(a, PosicionamentoFundoDXF{}); });
    mede("margem e malha", [&] {
        EscreveMargemDXF(a);
        EscreveMalhaDXF(a);
    });
    mede("contornos de bacia", [&] {
        // Only polygons with a nonzero RioAtivo get their outline written.
        for (int i = 1; i <= NumPoligonosArea; ++i)
            if (PoligonosArea[i].RioAtivo != 0) ExportaBaciasDXF(a, PoligonosArea[i].IndicesNosRio);
        for (const char* l : {"  0", "ENDSEC", "  0", "EOF"}) EscreveLinhaTextoDXF(a, l);
    });
    // Closing is timed outside `mede`, and its byte count is recorded as 0 rather than measured
    // from the stream.
    const auto t0 = Relogio::now();
    const double c0 = SegundosDeCpu();
    saida.Conclui();
    fases.push_back({"fecha, sincroniza e renomeia", Segundos(t0), SegundosDeCpu() - c0, 0});
    return fases;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The output folder is the first argument, or a fixed path under /tmp.
    const std::string pasta = argc > 1 ? argv[1] : "/tmp/drox-bench-dxf";
    std::filesystem::create_directories(pasta);
    std::printf("carga (uptime) no inicio: %s\n", Carga().c_str());

    // The example network, run once.
    DiretorioDados = pasta + "/";
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    const std::string rede = pasta + "/rede-exemplo.PRJ";
    // The example project is copied into the folder, overwriting any earlier copy, so repeated
    // runs start from the same file.
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede,
                               std::filesystem::copy_options::overwrite_existing);
    if (!ControlaBancoSeries(0) || !LeArquivoRede(rede)) {
        std::printf("leitura da rede de exemplo falhou\n");
        return 1;
    }
    PrefixoResultados = AlinhaPrefixo("BEN");
    // The stop flag is cleared before the run, and a run that is not Concluido ends the benchmark.
    CalculoParado = 0;
    if (ExecutaRodada(true).Desfecho != DesfechoCalculo::Concluido) {
        std::printf("a rodada da rede de exemplo falhou\n");
        return 1;
    }
    std::printf("rede de exemplo: %d nos, %d trechos, %d contornos\n", NumNos, NumBacias, NumPoligonosArea);
    PadraoOpcoesExportaDXF();
    // Options 2, 3 and 6 are turned off for the example's own plan, and the grid spacing is 500.
    // The tiled export below sets its own options and spacing.
    for (const int i : {2, 3, 6}) OpcoesExportaDXF[i] = 0;  // no drawings loaded yet
    AreaTrabalho.EspacamentoGrid = 500;
    ExportaPlantaDXF(pasta + "/planta-exemplo.dxf");
    // The results are taken now, before LadrilhaRede replaces the network they belong to.
    const std::vector<ResultadoResumido> resultados = ResumoDosResultados();

    const std::string contornos = pasta + "/contornos-ascii-r2000-100mb.dxf";
    DesenhoGerado gerado;
    // The 100 MB contour drawing is generated only when it is not already in the folder, so later
    // runs reuse it.
    if (!std::filesystem::exists(contornos) && !GeraContornosDXF(contornos, FormatoBench::AsciiR2000, 100000000, gerado)) {
        std::printf("nao foi possivel gravar %s\n", contornos.c_str());
        return 1;
    }
    // This reader reports success as −1; any other value is treated as a failed read.
    if (LeArquivoDXF(DXFTipoTopografia, contornos, false) != -1) {
        std::printf("leitura de %s falhou\n", contornos.c_str());
        return 1;
    }
    // The topography is marked as present and not hidden, so the topography phase has something to
    // write.
    TemDXFTopografia = -1;
    OcultaDXFTopografia = 0;
    const TipoArquivoDXF& topo = DXFTopografia;
    std::printf("topografia: %d polilinhas, %d vertices, %d linhas\n", topo.Contagem.NumPolilinhas,
                topo.Contagem.NumVertices, topo.Contagem.NumLinhas);

    // The tiling rectangle is the contour drawing's extent converted from centimetres to metres,
    // so the network is spread over the topography.
    LadrilhaRede(10000, topo.Xmin / 100.0, topo.Ymin / 100.0, topo.Xmax / 100.0, topo.Ymax / 100.0);
    ResultadosDasCopias(resultados);
    std::printf("rede ladrilhada: %d nos, %d trechos, %d rios, %d contornos\n", NumNos, NumBacias, NumRios,
                NumPoligonosArea);

    // The options are reset for the tiled export. Only options 2 and 6 are cleared, so option 3
    // stays at its default here. The grid is finer than in the example's plan.
    PadraoOpcoesExportaDXF();
    OpcoesExportaDXF[2] = 0;  // no streets drawing loaded
    OpcoesExportaDXF[6] = 0;  // no spot heights loaded
    AreaTrabalho.EspacamentoGrid = 100;

    const std::string porFases = pasta + "/planta-fases.dxf";
    double total = 0, totalCpu = 0;
    std::streamoff bytes = 0;
    std::printf("  %-32s %8s %10s %10s %10s %12s\n", "fase", "relogio", "CPU", "MB", "MB/s", "MB/s de CPU");
    for (const Fase& f : ExportaPorFases(porFases)) {
        // The per-phase rates are printed as 0 when a phase took no measurable time.
        std::printf("  %-32s %8.3f s %8.3f s %10.1f %10.1f %12.1f\n", f.nome, f.segundos, f.cpu, f.bytes / 1e6,
                    f.segundos > 0 ? f.bytes / 1e6 / f.segundos : 0.0, f.cpu > 0 ? f.bytes / 1e6 / f.cpu : 0.0);
        total += f.segundos;
        totalCpu += f.cpu;
        bytes += f.bytes;
    }
    std::printf("  %-32s %8.3f s %8.3f s %10.1f %10.1f %12.1f\n", "soma das fases", total, totalCpu, bytes / 1e6,
                bytes / 1e6 / total, bytes / 1e6 / totalCpu);

    const std::string inteira = pasta + "/planta-10000.dxf";
    // The file is removed first, so the first timed export creates it and the second replaces it,
    // and both cases get measured.
    std::filesystem::remove(inteira);
    for (const char* como : {"arquivo novo", "substituindo o anterior"}) {
        const auto t0 = Relogio::now();
        const double c0 = SegundosDeCpu();
        ExportaPlantaDXF(inteira);
        const double s = Segundos(t0), cpu = SegundosDeCpu() - c0;
        // The size is taken from the written file, not from the stream, so it covers everything
        // ExportaPlantaDXF put on disk.
        const double mb = static_cast<double>(std::filesystem::file_size(inteira)) / 1e6;
        std::printf("ExportaPlantaDXF inteira, %s: %.3f s (CPU %.3f s), %.1f MB, %.1f MB/s (%.1f MB/s de CPU; "
                    "meta >= 300 MB/s: %s) [carga %s]\n",
                    como, s, cpu, mb, mb / s, mb / cpu, mb / s >= 300 ? "atingida" : "NAO atingida", Carga().c_str());
    }
    std::printf("carga (uptime) no fim: %s\n", Carga().c_str());
    return 0;
}
