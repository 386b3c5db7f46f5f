/*
 * Opens the shared point-table editor on a named table, using the global TabelaPontos to carry the
 * name in and the chosen name back out.
 */
#include "dialogs/gui/TabelaDoElemento.h"

#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/gui/FormDados.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"

std::string EditaTabelaDoElemento(const std::string& nome, const TextosEditorTabela& t)
{
    // The editor reads the starting name from this global and leaves its result there, so this
    // line must run before the call.
    TabelaPontos.Nome = nome;
    EditaTabelaPontos(CaminhoBancoSeries(), t.Tabela, "Nome", t.Moldura, t.TituloX, t.TituloY, t.TituloGrafico);
    return SemBrancos(TabelaPontos.Nome);
}
