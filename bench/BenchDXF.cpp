// DXF reading benchmark: synthetic contour drawings of about 10 MB and 100 MB,
// ASCII and binary, read through libquarnel32.so exactly as the program reads
// them (the program's yield callback installed; each read in a fresh process,
// best of three). Beside other readers the comparison is whole process
// against whole process on the same file, each reading it once: our small
// reader `le_dxf` against GDAL's ogrinfo with a single-pass query (ASCII) and
// ezdxf (binary, which GDAL cannot open; one run), in alternate runs. Then
// contour elevation queries per second.
//
//   bench_dxf [folder for the generated drawings] [cotas]   (default /tmp/drox-bench-dxf)
// With "cotas" only the elevation queries run, on the 100 MB ASCII R2000 drawing.
// GDAL comes from bench/setup-bench.sh.

#include "bench/GeraContornosDXF.h"
#include "bench/LeituraDXF.h"
#include "dxf/BibliotecaQuarnel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point desde)
{
    return std::chrono::duration<double>(Relogio::now() - desde).count();
}

// CPU time of this thread: on a busy machine it tells the search's own cost.
double SegundosDeCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A value of /proc/self/status in kB.
long StatusKb(const char* campo)
{
    std::ifstream s("/proc/self/status");
    std::string linha;
    const size_t n = std::strlen(campo);
    while (std::getline(s, linha))
        if (linha.compare(0, n, campo) == 0) return std::stol(linha.substr(n + 1));
    return 0;
}

struct Medida {
    double segundos = 0;
    long picoKb = 0;      // growth of the peak resident set during the read
    int64_t bytesArrays = 0;  // one copy of the seven entity arrays
    TipoContagemDXF contagem{};
};

int64_t BytesArrays(const TipoContagemDXF& c)
{
    return int64_t{c.NumPolilinhas} * 12 + int64_t{c.NumArcos} * 24 + int64_t{c.NumLinhas} * 20 +
           int64_t{c.NumCirculos} * 16 + int64_t{c.NumTextos} * 72 + int64_t{c.NumVertices} * 8 +
           int64_t{c.NumPontos} * 12;
}

// One read in a child process, so its peak memory is its own.
Medida MedeQuarnel(const std::string& caminho)
{
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t filho = fork();
    if (filho == 0) {
        close(tubo[0]);
        std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak resident set
        Quarnel().soma(0, 0);                            // library loaded before the baseline
        const long base = StatusKb("VmRSS:");
        Medida m;
        const auto t0 = Relogio::now();
        LeituraDXF r;
        LeComoOPrograma(caminho, r);
        m.segundos = Segundos(t0);
        m.picoKb = StatusKb("VmHWM:") - base;
        m.contagem = r.c;
        m.bytesArrays = BytesArrays(r.c);
        const ssize_t escrito = write(tubo[1], &m, sizeof m);
        _exit(escrito == sizeof m ? 0 : 1);
    }
    close(tubo[1]);
    Medida m;
    if (read(tubo[0], &m, sizeof m) != sizeof m) m = {};
    close(tubo[0]);
    waitpid(filho, nullptr, 0);
    return m;
}

struct Externo {
    bool ok = false;
    double segundos = 0;
    double cpu = 0;  // user + system, s: what the process cost, whatever else the machine ran
    long picoKb = 0;
};

// Another reader on the same file, started without a shell.
Externo MedeExterno(std::vector<std::string> argumentos)
{
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    Externo e;
    const auto t0 = Relogio::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&acoes);
        return e;
    }
    posix_spawn_file_actions_destroy(&acoes);
    int estado = 0;
    struct rusage uso {};
    wait4(pid, &estado, 0, &uso);
    e.segundos = Segundos(t0);
    e.cpu = static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec)
        + static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-6;
    e.picoKb = uso.ru_maxrss;
    e.ok = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return e;
}

// Best of three runs of each reader: the machine may be busy with other work.
constexpr int kRepeticoes = 3;
// Whole processes: best of five, ours and the other tool's in turn.
constexpr int kRepeticoesProcesso = 5;

Medida MelhorQuarnel(const std::string& caminho)
{
    Medida melhor = MedeQuarnel(caminho);
    for (int i = 1; i < kRepeticoes; ++i) {
        const Medida m = MedeQuarnel(caminho);
        if (m.segundos < melhor.segundos) melhor = m;
    }
    return melhor;
}

void ImprimeQuarnel(const char* nome, int64_t bytes, const Medida& m)
{
    const double mb = static_cast<double>(bytes) / 1e6;
    std::printf("  quarnel32  %-14s %7.1f MB  %6.3f s  %7.1f MB/s  %6.2f Mvert/s  pico +%6.1f MB  arrays %6.1f MB "
                "(%.2fx)  vertices %d\n",
                nome, mb, m.segundos, mb / m.segundos, m.contagem.NumVertices / m.segundos / 1e6,
                static_cast<double>(m.picoKb) / 1024.0, static_cast<double>(m.bytesArrays) / 1048576.0,
                static_cast<double>(m.picoKb) * 1024.0 / static_cast<double>(std::max<int64_t>(m.bytesArrays, 1)),
                m.contagem.NumVertices);
}

// Our whole-process reader and another tool on the same file, each reading it
// once, in alternate runs so that both meet the same load; the best of each.
struct Comparacao {
    Externo nosso, outro;
};

Comparacao Compara(const std::vector<std::string>& nosso, const std::vector<std::string>& outro, int repeticoes)
{
    Comparacao c{MedeExterno(nosso), MedeExterno(outro)};
    for (int i = 1; i < repeticoes && c.nosso.ok && c.outro.ok; ++i) {
        for (auto [argumentos, melhor] : {std::pair{&nosso, &c.nosso}, std::pair{&outro, &c.outro}}) {
            const Externo e = MedeExterno(*argumentos);
            melhor->segundos = std::min(melhor->segundos, e.segundos);
            melhor->cpu = std::min(melhor->cpu, e.cpu);
            melhor->picoKb = std::max(melhor->picoKb, e.picoKb);
            melhor->ok = melhor->ok && e.ok;
        }
    }
    return c;
}

std::string Carga()
{
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

void ImprimeComparacao(const char* quem, const char* nome, int64_t bytes, const Comparacao& c, double meta)
{
    const double mb = static_cast<double>(bytes) / 1e6;
    if (!c.nosso.ok || !c.outro.ok) {
        std::printf("  %-10s %-14s falhou ou ausente (le_dxf %s)\n", quem, nome, c.nosso.ok ? "ok" : "falhou");
        return;
    }
    const double vezes = c.outro.segundos / c.nosso.segundos, vezesCpu = c.outro.cpu / c.nosso.cpu;
    std::printf("  le_dxf     %-14s %7.1f MB  %6.3f s (CPU %6.3f s)  %7.1f MB/s  pico %6.1f MB\n", nome, mb,
                c.nosso.segundos, c.nosso.cpu, mb / c.nosso.segundos, static_cast<double>(c.nosso.picoKb) / 1024.0);
    std::printf("  %-10s %-14s %7.1f MB  %6.3f s (CPU %6.3f s)  %7.1f MB/s  pico %6.1f MB   quarnel32 %.1fx mais "
                "rapido (%.1fx pelo tempo de CPU)",
                quem, nome, mb, c.outro.segundos, c.outro.cpu, mb / c.outro.segundos,
                static_cast<double>(c.outro.picoKb) / 1024.0, vezes, vezesCpu);
    if (meta > 0) std::printf(" (meta >= %.0fx: %s)", meta, vezes >= meta ? "atingida" : "NAO atingida");
    std::printf("  [carga %s]\n", Carga().c_str());
}

std::string PastaDoBench()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

void ConsultasDeCota(const std::string& caminho)
{
    LeituraDXF r;
    LeComoOPrograma(caminho, r);
    InterfaceQuarnel& q = Quarnel();
    std::mt19937 gerador(42);
    std::uniform_int_distribution<int32_t> x(r.xmin, r.xmax), y(r.ymin, r.ymax);
    float cota = 0;
    auto t0 = Relogio::now();
    q.ChecaCotaD3(r.h, x(gerador), y(gerador), 100, 4, &cota);  // builds the index
    const double indice = Segundos(t0);
    // In ten rounds: on a machine shared with other work the best round tells
    // the search's own speed, the whole run what a user would see.
    constexpr int kRodadas = 10, kPorRodada = 10000, kConsultas = kRodadas * kPorRodada;
    int achadas = 0;
    // A digest of the answers, so that two versions of the search can be seen to agree.
    uint64_t resumo = 1469598103934665603ull;
    const double cpu0 = SegundosDeCpu();
    double melhorRodada = 1e9;
    t0 = Relogio::now();
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        const auto inicio = Relogio::now();
        for (int i = 0; i < kPorRodada; ++i) {
            achadas += q.ChecaCotaD3(r.h, x(gerador), y(gerador), 100, 4, &cota) != 0;
            uint32_t bits = 0;
            std::memcpy(&bits, &cota, sizeof bits);
            resumo = (resumo ^ bits) * 1099511628211ull;
        }
        melhorRodada = std::min(melhorRodada, Segundos(inicio));
    }
    const double s = Segundos(t0);
    const double cpu = SegundosDeCpu() - cpu0;
    std::printf("  ChecaCotaD3: %d consultas (raio 100 m, 4 direcoes) em %.3f s = %.0f consultas/s (%.0f por s de "
                "CPU; melhor rodada de %d: %.0f/s), %d achadas (resumo %016llx); indice construido em %.3f s "
                "(%d vertices)\n",
                kConsultas, s, kConsultas / s, kConsultas / cpu, kPorRodada, kPorRodada / melhorRodada, achadas,
                static_cast<unsigned long long>(resumo), indice, r.c.NumVertices);
    q.Destroi(r.h);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string pasta = argc > 1 ? argv[1] : "/tmp/drox-bench-dxf";
    std::filesystem::create_directories(pasta);
    if (argc > 2 && std::string(argv[2]) == "cotas") {
        const std::string caminho = pasta + "/contornos-ascii-r2000-100mb.dxf";
        DesenhoGerado g;
        if (!std::filesystem::exists(caminho) && !GeraContornosDXF(caminho, FormatoBench::AsciiR2000, 100000000, g)) {
            std::printf("  nao foi possivel gravar %s\n", caminho.c_str());
            return 1;
        }
        std::printf("== busca de cotas no desenho de 100 MB\n");
        ConsultasDeCota(caminho);
        return 0;
    }
    struct Formato { FormatoBench f; const char* nome; bool binario; };
    const Formato formatos[] = {{FormatoBench::AsciiR2000, "ascii-r2000", false},
                                {FormatoBench::AsciiR12, "ascii-r12", false},
                                {FormatoBench::BinarioR2000, "binario-r2000", true}};
    std::printf("quarnel32 (dentro do processo): so a leitura, num processo ja iniciado, melhor de %d.\n"
                "le_dxf contra outra ferramenta: processo inteiro contra processo inteiro (partida incluida), uma\n"
                "passada cada pelo mesmo arquivo (ogrinfo -ro -so -sql \"SELECT COUNT(*) FROM entities\"), rodadas\n"
                "alternadas nos mesmos minutos, melhor de %d.\n",
                kRepeticoes, kRepeticoesProcesso);
    std::string maior;
    for (const int64_t mb : {10, 100}) {
        std::printf("== desenhos de cerca de %lld MB\n", static_cast<long long>(mb));
        for (const Formato& f : formatos) {
            const std::string caminho = pasta + "/contornos-" + f.nome + "-" + std::to_string(mb) + "mb.dxf";
            DesenhoGerado g;
            if (!GeraContornosDXF(caminho, f.f, mb * 1000000, g)) {
                std::printf("  nao foi possivel gravar %s\n", caminho.c_str());
                return 1;
            }
            const Medida m = MelhorQuarnel(caminho);
            if (m.contagem.NumVertices != g.vertices) std::printf("  !! vertices lidos %d, gerados %lld\n",
                                                                   m.contagem.NumVertices,
                                                                   static_cast<long long>(g.vertices));
            ImprimeQuarnel(f.nome, g.bytes, m);
            const std::vector<std::string> nosso = {PastaDoBench() + "/le_dxf", caminho};
            if (!f.binario) {
                ImprimeComparacao("ogrinfo", f.nome, g.bytes,
                                  Compara(nosso, {"ogrinfo", "-ro", "-so", caminho, "-sql", "SELECT COUNT(*) FROM entities"},
                                          kRepeticoesProcesso),
                                  5.0);
            } else if (mb == 10) {
                ImprimeComparacao("ezdxf", f.nome, g.bytes,
                                  Compara(nosso, {"/usr/bin/python3", "-c", "import ezdxf,sys; ezdxf.readfile(sys.argv[1])",
                                                  caminho},
                                          1),
                                  0);
            }
            if (mb == 100 && f.f == FormatoBench::AsciiR2000) maior = caminho;
        }
    }
    std::printf("== busca de cotas no desenho de 100 MB\n");
    ConsultasDeCota(maior);
    return 0;
}
