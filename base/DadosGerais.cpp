/*
 * Puts the general parameters back to a new network's defaults and clears ExistemObservacoes.
 */
#include "base/DadosGerais.h"

TipoDadosGerais DadosGeraisPadrao() { return TipoDadosGerais{}; }

void DefineDadosGeraisPadrao()
{
    ExistemObservacoes = 0;
    DadosGerais = DadosGeraisPadrao();
}
