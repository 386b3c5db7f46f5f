/*
 * Builds one private folder per process under the system temp directory, named by process id, and
 * points the registry, XDG and HOME variables at its subfolders. It then creates a core Qt
 * application, sets the plan's viewport limits and data folder, and opens the working series
 * database. PreparaAmbienteFuzz runs this setup through a function-local static, so it happens
 * once. GravaEntradaFuzz calls that setup before writing each input into the same folder, which
 * RemoveRaiz deletes at exit.
 */
#include "fuzz/AmbienteFuzz.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "model/ControleBancoSeries.h"
#include "tests/support/LocaleFixo.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

// Set by Prepara; read by RemoveRaiz at exit and by GravaEntradaFuzz for each input.
std::filesystem::path g_raiz;

void RemoveRaiz()
{
    // The error_code overload keeps removal at exit from throwing.
    std::error_code erro;
    std::filesystem::remove_all(g_raiz, erro);
}

void Define(const char* variavel, const char* sub)
{
    const auto p = g_raiz / sub;
    std::filesystem::create_directories(p);
    ::setenv(variavel, p.c_str(), 1);
}

std::string Prepara()
{
    g_raiz = std::filesystem::temp_directory_path() / ("drox-fuzz-" + std::to_string(::getpid()));
    // Clears what a previous process with the same id left; this overload throws on failure.
    std::filesystem::remove_all(g_raiz);
    Define("DROX2002_REGISTRO", "registro");
    Define("XDG_RUNTIME_DIR", "runtime");
    Define("XDG_DATA_HOME", "home/dados");
    Define("XDG_CONFIG_HOME", "home/config");
    Define("HOME", "home");
    // The XDG runtime folder must be accessible by its owner only (mode 0700).
    std::filesystem::permissions(g_raiz / "runtime", std::filesystem::perms::owner_all);
    std::filesystem::create_directories(g_raiz / "dados");
    std::atexit(&RemoveRaiz);
    // The same locale as the tests', before the application object reads it.
    FixaLocaleDoTeste();

    // These are static because QCoreApplication requires argc and argv to stay valid for its whole
    // lifetime.
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication app(argc, argv);

    // The largest viewport of a common screen, as the window sets it.
    VistaPlanta.LarguraMaxJanela = 1920 * 15;
    VistaPlanta.AlturaMaxJanela = 1080 * 15;
    DiretorioDados = (g_raiz / "dados").string() + "/";
    if (!ControlaBancoSeries(0)) {
        std::fprintf(stderr, "banco de series de trabalho nao abriu\n");
        std::abort();
    }
    return DiretorioDados;
}

} // namespace

void PreparaAmbienteFuzz()
{
    // The static initialiser runs Prepara exactly once, even across threads.
    static const std::string pasta = Prepara();
    (void)pasta;
}

std::string GravaEntradaFuzz(const std::string& nome, const uint8_t* dados, size_t tamanho)
{
    PreparaAmbienteFuzz();
    const std::string caminho = (g_raiz / nome).string();
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(tamanho));
    f.close();
    // The check comes after close, so a failed write or flush aborts rather than letting a
    // truncated file be read.
    if (!f) {
        std::fprintf(stderr, "nao foi possivel gravar %s\n", caminho.c_str());
        std::abort();
    }
    return caminho;
}
