// Runs a fuzz target's function once on every file of the folders (or files)
// named on the command line: the seed corpus and the saved crash inputs of
// each target become plain regression tests, under the sanitizers when the
// build has them. A folder that does not exist is passed over; finding no
// input at all is a failure, so that a moved corpus is noticed. Like every
// test, it runs under one known locale whatever the environment says.

#include "tests/support/LocaleFixo.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

namespace {

std::vector<std::filesystem::path> Entradas(const std::filesystem::path& caminho)
{
    std::vector<std::filesystem::path> arquivos;
    std::error_code erro;
    if (std::filesystem::is_regular_file(caminho, erro)) {
        arquivos.push_back(caminho);
    } else if (std::filesystem::is_directory(caminho, erro)) {
        for (const auto& e : std::filesystem::directory_iterator(caminho))
            if (e.is_regular_file()) arquivos.push_back(e.path());
    }
    std::sort(arquivos.begin(), arquivos.end());
    return arquivos;
}

} // namespace

int main(int argc, char** argv)
{
    FixaLocaleDoTeste();
    int repetidas = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& arquivo : Entradas(argv[i])) {
            std::ifstream f(arquivo, std::ios::binary);
            const std::string dados((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            if (!f.good() && !f.eof()) {
                std::fprintf(stderr, "nao foi possivel ler %s\n", arquivo.c_str());
                return 1;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dados.data()), dados.size());
            ++repetidas;
        }
    }
    std::printf("%d entradas repetidas\n", repetidas);
    return repetidas > 0 ? 0 : 1;
}
