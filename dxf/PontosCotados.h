#pragma once
// Spot heights: the points of the spot-height store, their elevations taken
// from the drawing's texts, and the search for the one nearest to a place.

#include <cstdint>
#include <optional>
#include <string>

// Gives the spot heights their elevations after a load: with no point
// entity, one point per text that reads as a number; else every point with
// Z exactly 0 takes the nearest text (within 10000 m) that reads as a number.
// Widens the store's Zmin/Zmax. Texts that are not numbers are passed over
// and counted in one warning. Any other failure (memory) ends it with
// "Erro: " and its description, the elevations given so far kept.
void AtribuiCotasPontosCotados();

// A spot-height text as a number: "," and "." both read as the decimal point.
std::optional<float> LeCotaDoTexto(const std::string& texto);

// Index (1-based) of the spot height nearest to (leste, norte) in metres,
// strictly within 1000 m and, when `usaRaio`, strictly within `raio`; among
// equally near ones the lowest index. -1 when none.
int32_t PontoCotadoMaisProximo(double norte, double leste, float raio, bool usaRaio);

// The nearest spot height to a place in cm, highlighted on the plan with its
// elevation in status panel 7 ("Z: 0.00"); its index, or -1 (then nothing changes).
int32_t MarcaPontoCotadoProximo(int32_t norte, int32_t leste, float raio, bool usaRaio);

// The spot-height drawing left the plan or was replaced: the point it had
// highlighted, the one the last move found and the elevation panel 7 showed
// ("Z:" again, as the window starts) were its own and go with it.
void EsquecePontoCotadoMarcado();

// The search index is rebuilt on the next search (after the points moved).
void InvalidaIndicePontosCotados();
