#include "tests/support/PastaTemporaria.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

PastaTemporaria::PastaTemporaria()
{
    static std::atomic<int> contador{0};
    caminho_ = std::filesystem::temp_directory_path() /
               ("drox-teste-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    std::filesystem::remove_all(caminho_);
    std::filesystem::create_directories(caminho_);
}

PastaTemporaria::~PastaTemporaria()
{
    std::error_code erro;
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
