#include "app/ArquivosRecentes.h"

#include <QString>

namespace {

QString ChaveComparacao(const std::string& caminho)
{
    return QString::fromStdString(caminho).trimmed().toUpper();
}

} // namespace

void IncluiNaListaRecentes(ListaRecentes& lista, const std::string& caminho)
{
    for (int i = 0; i < 3; ++i) {
        if (lista[i] == caminho) {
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
