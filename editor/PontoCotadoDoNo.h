#pragma once
// The one rule of which spot height a node the editor places takes, for a
// node made by a click and for a node dropped after a drag alike: in
// elevation modes 1 and 2 with a spot-height drawing loaded, the spot height
// the search at the pointer's place found (its last move there, or the click
// itself); mode 1 also puts the node on it. With
// that search on and nothing found the node's elevation is no longer
// confirmed: whatever it held came from another place. Otherwise the contour
// search gives it, when its drawing is loaded and in use.

#include "base/GlobaisRede.h"

#include <cstdint>
#include <optional>

struct PontoCotadoLido {
    int32_t e = 0, n = 0;  // world position, cm
    float z = 0;           // elevation, m
};

struct EscolhaPontoCotado {
    bool busca = false;                    // the spot heights decide the elevation
    std::optional<PontoCotadoLido> ponto;  // the one taken, when the search found one
    bool posiciona = false;                // the node goes onto it
};

// The rule itself, from elevation mode `modo`, whether a spot-height drawing
// is loaded and the spot height the pointer's search found (none: nothing).
EscolhaPontoCotado EscolhePontoCotado(int16_t modo, bool temPontosCotados,
                                      const std::optional<PontoCotadoLido>& achado);

// The rule on the present state: ModoCotaAutomatica, TemDXFPontosCotados and
// the spot height PontoCotadoEncontrado names.
EscolhaPontoCotado PontoCotadoDoNo();

// The ground elevation of `no`, at its world position already set: the spot
// height's, confirmed; with the search on and none found, not confirmed and
// the value kept; with it off, the contour search's when it runs (found:
// confirmed; else not confirmed, the value kept), else left as it was.
void DaCotaAutomaticaAoNo(TipoNo& no, const EscolhaPontoCotado& escolha);
