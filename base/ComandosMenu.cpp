#include "base/ComandosMenu.h"

#include <cctype>
#include <iterator>

namespace {

ExecutorComandos* Executor = nullptr;

bool IguaisSemCaixa(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::optional<Comando> ComandoDoNome(std::string_view nome)
{
    for (size_t i = 0; i < std::size(NomesComandos); ++i)
        if (IguaisSemCaixa(nome, NomesComandos[i])) return static_cast<Comando>(i);
    return std::nullopt;
}

void InstalaExecutorComandos(ExecutorComandos* executor) { Executor = executor; }

void ExecutaComando(Comando comando)
{
    if (Executor && Executor->ConcluiEdicaoEmCurso()) Executor->Executa(comando);
}

bool ConcluiEdicaoEmCurso() { return !Executor || Executor->ConcluiEdicaoEmCurso(); }

bool ComandoDisponivel(Comando comando) { return !Executor || Executor->Disponivel(comando); }
