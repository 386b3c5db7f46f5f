#pragma once
// Defaults of the general calculation parameters.

// DadosGerais takes its defaults and ExistemObservacoes is cleared.
void DefineDadosGeraisPadrao();
