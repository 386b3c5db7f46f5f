// A save that runs out of memory at any point leaves nothing behind: the
// old file as it was, no temporary file, no descriptor left open. Its own
// binary: it replaces the allocator to make one allocation fail.

#include "model/GravacaoSegura.h"
#include "tests/support/FalhaDeAlocacao.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <string>

namespace {

// Every file of a folder with a digest of its bytes.
std::map<std::string, std::size_t> Arquivos(const std::filesystem::path& pasta)
{
    std::map<std::string, std::size_t> a;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        a[e.path().filename().string()] = std::hash<std::string>{}(LeArquivoInteiro(e.path().string()));
    return a;
}

long DescritoresAbertos()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

struct CasoGravacao {
    const char* nome;
    bool substituir;  // a network save (backup kept) or a results file that must not exist yet
};

class GravacaoSemMemoria : public ::testing::TestWithParam<CasoGravacao> {};

TEST_P(GravacaoSemMemoria, FalhaEmCadaAlocacaoNaoDeixaNada)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("rede.PRJ"), bak = pasta.Arquivo("rede.BAK");
    const bool substituir = GetParam().substituir;
    const std::string bytes(3 * GravadorBinario::TamanhoPeca / 2, 'x');
    for (long n = 1;; ++n) {
        SCOPED_TRACE("alocação " + std::to_string(n));
        std::filesystem::remove_all(pasta.Caminho());
        std::filesystem::create_directory(pasta.Caminho());
        if (substituir) GravaArquivoInteiro(arq, "antigo");
        const auto antes = Arquivos(pasta.Caminho());
        const long descritores = DescritoresAbertos();
        bool ok = false;
        AlocacoesAteFalhar = n;
        try {
            ok = GravaArquivoSeguro(arq, bytes, substituir ? bak : std::string(), substituir).Ok();
        } catch (const std::bad_alloc&) {
        }
        const bool falhou = AlocacoesAteFalhar == 0;
        AlocacoesAteFalhar = 0;
        if (!falhou) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(LeArquivoInteiro(arq), bytes);
            break;
        }
        // A save reported as failed changed nothing.
        if (!ok) {
            EXPECT_EQ(Arquivos(pasta.Caminho()), antes);
        }
        EXPECT_EQ(DescritoresAbertos(), descritores);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Gravacoes, GravacaoSemMemoria,
                         ::testing::Values(CasoGravacao{"ComBackup", true}, CasoGravacao{"ArquivoNovo", false}),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
