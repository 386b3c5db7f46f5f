/*
 * Resets the general data to their defaults and clears ExistemObservacoes.
 */
#include "simulation/DadosGerais.h"

#include "simulation/GlobaisCalculo.h"

void DefineDadosGeraisPadrao()
{
    ExistemObservacoes = 0;
    DadosGerais = TipoDadosGerais{};
}
