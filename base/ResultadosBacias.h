#pragma once
// Sizing of the calculation records.

#include <cstdint>

// ResultadosBacias becomes 1..numBacias fresh records (every field 0, every
// series empty), as at the start of a run.
void RedimensionaResultadosBacias(int16_t numBacias);
