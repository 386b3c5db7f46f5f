#pragma once
// Defaults of the general calculation parameters.

#include "base/GlobaisCalculo.h"

// The general data as a new network has them.
TipoDadosGerais DadosGeraisPadrao();

// DadosGerais takes its defaults and ExistemObservacoes is cleared.
void DefineDadosGeraisPadrao();
