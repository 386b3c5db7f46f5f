/*
 * Makes and removes a scratch folder per test, reads and writes whole files, and caps file size
 * for the process. Each folder name joins the process id with a per-process counter, so parallel
 * test binaries and several folders in one test never clash. LimiteTamanhoArquivo saves the soft
 * limit and SIGXFSZ handler, then restores both on destruction.
 */
#include "tests/support/PastaTemporaria.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

PastaTemporaria::PastaTemporaria()
{
    static std::atomic<int> contador{0};
    caminho_ = std::filesystem::temp_directory_path() /
               ("drox-teste-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    // Anything already at that path is cleared, so the folder always starts empty.
    std::filesystem::remove_all(caminho_);
    std::filesystem::create_directories(caminho_);
}

PastaTemporaria::~PastaTemporaria()
{
    std::error_code erro;
    // Owner rights are added back first so remove_all can enter a folder a test made unwritable;
    // errors are swallowed, not thrown, from a destructor.
    std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, erro);
    std::filesystem::remove_all(caminho_, erro);
}

std::string LeArquivoInteiro(const std::string& caminho)
{
    std::ifstream in(caminho, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void GravaArquivoInteiro(const std::string& caminho, const std::string& bytes)
{
    std::ofstream out(caminho, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

LimiteTamanhoArquivo::LimiteTamanhoArquivo(unsigned long bytes)
{
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    anterior_ = limite.rlim_cur;
    // The signal would end the process; ignored, the write fails with EFBIG.
    sinalAnterior_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; the hard limit stays as read.
    limite.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTamanhoArquivo::~LimiteTamanhoArquivo()
{
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = anterior_;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, sinalAnterior_);
}
