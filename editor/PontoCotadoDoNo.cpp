/*
 * Decides how a placed node gets its ground elevation. EscolhePontoCotado applies the rule to
 * explicit inputs, PontoCotadoDoNo feeds it the present search result and settings, and
 * DaCotaAutomaticaAoNo writes the choice into a node.
 */
#include "editor/PontoCotadoDoNo.h"

#include "base/GlobaisDXF.h"
#include "editor/CotasDoNo.h"
#include "editor/Sobreposicao.h"

EscolhaPontoCotado EscolhePontoCotado(int16_t modo, bool temPontosCotados,
                                      const std::optional<PontoCotadoLido>& achado)
{
    EscolhaPontoCotado r;
    // For example, mode 2 with spot heights loaded searches but never moves the node, while mode
    // 3, or no spot-height drawing, falls through to the contour path.
    r.busca = temPontosCotados && (modo == 1 || modo == 2);
    if (!r.busca) return r;
    r.ponto = achado;
    r.posiciona = modo == 1 && achado.has_value();
    return r;
}

EscolhaPontoCotado PontoCotadoDoNo()
{
    std::optional<PontoCotadoLido> achado;
    PontoCotadoLido p;
    if (PontoCotado(PontoCotadoEncontrado, p.e, p.n, p.z)) achado = p;
    return EscolhePontoCotado(ModoCotaAutomatica, TemDXFPontosCotados != 0, achado);
}

void DaCotaAutomaticaAoNo(TipoNo& no, const EscolhaPontoCotado& escolha)
{
    if (escolha.busca) {
        no.CotaConfirmada = escolha.ponto ? -1 : 0;
        if (escolha.ponto) no.CotaTerreno = escolha.ponto->z;
        return;
    }
    if (!TemDXFTopografia || !UsaCurvasDeNivel) return;
    float cota = 0;
    const bool achou = CotaDoTerreno(no.CoordE, no.CoordN, cota);
    no.CotaConfirmada = achou ? -1 : 0;
    if (achou) no.CotaTerreno = cota;
    // The search circle is drawn whether or not the contour search found an elevation.
    if (RastroBusca) MarcaRastroBusca(no.CoordE, no.XPlanta, no.YPlanta);
}
