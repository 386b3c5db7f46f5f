/*
 * Loads libquarnel32.so from the executable's folder and fills a FuncoesQuarnel with every
 * function QUARNEL_FUNCOES_EXTRAS lists, each looked up by its exported name. Q() loads it once
 * through a function-local static and returns the same table to every caller. Any failure aborts
 * the process.
 */
#include "tests/quarnel32/FuncoesQuarnel.h"

#include "base/Caminhos.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

std::string PastaDoExecutavel()
{
    char caminho[4096];
    // readlink does not terminate the buffer, so one byte stays spare and the string is built from
    // the length n; on failure "." is used.
    const ssize_t n = readlink("/proc/self/exe", caminho, sizeof caminho - 1);
    if (n <= 0) return ".";
    std::string s(caminho, static_cast<size_t>(n));
    return PastaDoCaminho(s);
}

FuncoesQuarnel Carrega()
{
    const std::string caminho = PastaDoExecutavel() + "/libquarnel32.so";
    void* biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        std::fprintf(stderr, "cannot open %s: %s\n", caminho.c_str(), dlerror());
        std::abort();
    }
    FuncoesQuarnel f;
#define QUARNEL_RESOLVE(nome)                                                  \
    f.nome = reinterpret_cast<decltype(f.nome)>(dlsym(biblioteca, #nome));     \
    if (!f.nome) {                                                             \
        std::fprintf(stderr, "libquarnel32.so lacks %s\n", #nome);             \
        std::abort();                                                          \
    }
    QUARNEL_FUNCOES_EXTRAS(QUARNEL_RESOLVE)
#undef QUARNEL_RESOLVE
    return f;
}

} // namespace

const FuncoesQuarnel& Q()
{
    static const FuncoesQuarnel f = Carrega();
    return f;
}
