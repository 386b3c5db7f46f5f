/*
 * Clears ResultadosBacias and resizes it to the given reach count.
 */
#include "base/ResultadosBacias.h"

#include "base/GlobaisCalculo.h"

void RedimensionaResultadosBacias(int16_t numBacias)
{
    ResultadosBacias.Limpa();
    ResultadosBacias.Redimensiona(numBacias);
}
