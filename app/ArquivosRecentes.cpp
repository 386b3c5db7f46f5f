/*
 * Keeps the four-entry recent-file list. IncluiArquivoRecente copies the global ArquivosRecentes
 * into a local array, moves the path to its head, copies it back and calls AtualizaListaRecentes,
 * which tidies the list the same way and refreshes the File menu. Moving compares exact text;
 * tidying ignores surrounding blanks.
 */
#include "app/ArquivosRecentes.h"

#include "base/GlobaisApp.h"
#include "base/JanelaPrincipal.h"

#include <QString>

namespace {

// Paths differing only in letter case name two files here: only the
// surrounding blanks are left out of the comparison.
QString ChaveComparacao(const std::string& caminho)
{
    return QString::fromStdString(caminho).trimmed();
}

} // namespace

void IncluiNaListaRecentes(ListaRecentes& lista, const std::string& caminho)
{
    for (int i = 0; i < 3; ++i) {
        if (lista[i] == caminho) {
            // Example: including B in [A,B,C,D] gives [A,C,D,D] here and [B,A,C,D] after the shift
            // below. The fourth entry is never searched, because the shift drops it anyway.
            for (int j = i; j < 3; ++j) lista[j] = lista[j + 1];
            break;
        }
    }
    for (int j = 3; j > 0; --j) lista[j] = lista[j - 1];
    lista[0] = caminho;
}

void ArrumaListaRecentes(ListaRecentes& lista)
{
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (!lista[j].empty() && ChaveComparacao(lista[i]) == ChaveComparacao(lista[j])) lista[j].clear();
    ListaRecentes arrumada;
    int n = 0;
    for (const auto& e : lista)
        if (!e.empty()) arrumada[n++] = e;
    lista = arrumada;
}

void IncluiArquivoRecente(const std::string& caminho)
{
    ListaRecentes lista;
    for (int i = 0; i < 4; ++i) lista[i] = ArquivosRecentes[i];
    IncluiNaListaRecentes(lista, caminho);
    for (int i = 0; i < 4; ++i) ArquivosRecentes[i] = lista[i];
    AtualizaListaRecentes();
}

void AtualizaListaRecentes()
{
    ListaRecentes lista;
    for (int i = 0; i < 4; ++i) lista[i] = ArquivosRecentes[i];
    ArrumaListaRecentes(lista);
    for (int i = 0; i < 4; ++i) ArquivosRecentes[i] = lista[i];
    Janela().AtualizaMenuRecentes();
}
