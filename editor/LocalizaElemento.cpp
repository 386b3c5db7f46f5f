/*
 * Looks a name up first as a reach and then as a node, and circles the first match on the plan
 * with an overlay mark, so a reach wins when both match.
 */
#include "editor/LocalizaElemento.h"

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "editor/Sobreposicao.h"
#include "model/TabelasRede.h"

namespace {

void CirculoEm(float x, float y)
{
    // Plan positions are stored at zoom 1, and FatorZoom turns them into the current-zoom twips
    // that overlay items hold.
    AcrescentaMarca({FormaSobreposicao::Circulo, x * FatorZoom, y * FatorZoom, 600, 0, CorBasica(13), 3});
}

} // namespace

bool LocalizaNaPlanta(const std::string& nome)
{
    if (const int16_t t = ProcuraElementoPorNome(nome, ElementoTrecho)) {
        CirculoEm(Bacias[t].XRotulo, Bacias[t].YRotulo);
        return true;
    }
    if (const int16_t n = ProcuraElementoPorNome(nome, ElementoNo)) {
        CirculoEm(Nos[n].XPlanta, Nos[n].YPlanta);
        return true;
    }
    Mostra(Msg::ElementoNaoExiste);
    return false;
}
