/*
 * Turns control names into commands by their position in NomesComandos, and sends every command
 * through one installed executor. ExecutaComando checks that the entry is on, asks the executor to
 * conclude any edit in course, checks the entry again and only then runs the command.
 * ComandoLigado brings the menus up to date first, so its answer follows the state as it stands.
 */
#include "base/ComandosMenu.h"

#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"

#include <cctype>
#include <iterator>

namespace {

// Null until InstalaExecutorComandos is called; without an executor, ExecutaComando does nothing
// while ConcluiEdicaoEmCurso and ComandoDisponivel answer true.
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
    // An index here is the enum's value because both come from the same lists in the same order;
    // the first match wins.
    for (size_t i = 0; i < std::size(NomesComandos); ++i)
        if (IguaisSemCaixa(nome, NomesComandos[i])) return static_cast<Comando>(i);
    return std::nullopt;
}

void InstalaExecutorComandos(ExecutorComandos* executor) { Executor = executor; }

void ExecutaComando(Comando comando)
{
    if (!Executor || !ComandoLigado(comando)) return;
    if (!Executor->ConcluiEdicaoEmCurso()) return;
    // The edit that went in may itself have turned the entry off (results discarded).
    if (!ComandoLigado(comando)) return;
    Executor->Executa(comando);
}

bool ComandoLigado(Comando comando)
{
    AtualizaMenus();
    const JanelaPrincipal& janela = Janela();
    switch (comando) {
    case Comando::ID_RIOS:
    case Comando::ID_BACIAS: return janela.MenuHabilitado(ControleBarraModos);
    case Comando::ID_DG: return janela.MenuHabilitado(ControleBarraModos) && janela.MenuHabilitado(NomeDoComando(Comando::mnParamPylse));
    default: return janela.MenuHabilitado(NomeDoComando(comando));
    }
}

bool ConcluiEdicaoEmCurso() { return !Executor || Executor->ConcluiEdicaoEmCurso(); }

bool ComandoDisponivel(Comando comando) { return !Executor || Executor->Disponivel(comando); }
