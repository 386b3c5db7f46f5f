/*
 * Empties the results table of every reach, then resizes it for numBacias reaches.
 */
#include "simulation/ResultadosBacias.h"

#include "simulation/GlobaisCalculo.h"

void RedimensionaResultadosBacias(int16_t numBacias)
{
    ResultadosBacias.Limpa();
    ResultadosBacias.Redimensiona(numBacias);
}
