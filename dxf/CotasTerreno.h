#pragma once
// Elevations of places from the terrain drawings: the contour search of the
// library on the topography, the spot heights within PrecisaoPontoCotado, or
// both (spot heights first); the automatic modes of the network editor; and
// the recalculation of the network's node elevations.

#include "editor/CotasDoNo.h"

#include <cstdint>
#include <optional>
#include <string>

// What the node dialog's elevation button computes with (CriterioCalculoCota).
enum CriterioCota : int16_t { CriterioCurvas = 0, CriterioPontos = 1, CriterioPontosECurvas = 2 };

struct CotaCalculada {
    bool achou = false;      // an elevation was found (the node's elevation counts as confirmed)
    float cota = 0;          // m, when found
    bool buscouCurvas = false;  // the contour search ran (its circle is drawn when RastroBusca is on)
    bool bipe = false;       // the contour search found nothing
};

// The elevation at (leste, norte), cm, by `criterio` (0, 1 or 2; other values compute nothing).
CotaCalculada CalculaCotaPorCriterio(int16_t criterio, int32_t leste, int32_t norte);

// The elevation the network editor gives a node created or dropped at
// (x, y) = (east, north) in cm, by ModoCotaAutomatica: modes 1 and 2 the
// nearest spot height (its index in PontoCotadoEncontrado), and, in mode 3 or
// with UsaCurvasDeNivel on, the contour search. False when the mode gives none.
bool CotaDoTerreno(double x, double y, float& cota);

// The node dialog's elevation button on NoAtual: writes the elevation into
// `texto` ("0.000") when found, sets NoAtual's confirmed flag, draws the
// search circle on the plan when the contours were searched with RastroBusca
// on, and beeps when the contours gave nothing; the hourglass shows while it
// works. True when the box is to be shown black (confirmed), false for red.
bool CalculaCotaDoPonto(std::string& texto);

// A node is recalculated when all are chosen or its elevation is not confirmed.
bool PodeRecalcularCotaDoPonto(bool todos, bool confirmada);

// Recalculates the node elevations by `criterio`, all nodes or the
// unconfirmed ones: found, the elevation (to the mm) and confirmed; not found,
// the elevation kept and not confirmed. Any change marks the network changed
// and its results invalid. The number of nodes recalculated.
int32_t RecalculaCotasDosNos(bool todos, int16_t criterio);

// The scroll position (1 to 3) that shows `direcoes` (2, 4 or 8; any other 1),
// and the directions of a position.
int PosicaoDasDirecoes(int16_t direcoes);
int16_t DirecoesDaPosicao(int posicao);
// A number typed in a parameter box, by the locale's rules; nothing when it
// is not a number.
std::optional<float> LeParametroCota(const std::string& texto);
// The node dialog's criterion for its combo item `indice`, by the drawings
// loaded (its lists hold 3 items with one drawing, 6 with both); `atual` when
// the item changes nothing.
int16_t CriterioDoItem(int indice, bool topografia, bool pontos, int16_t atual);
