#pragma once
// What the "Definições Gerais" dialog does with the general data beyond its
// checks: the texts it shows when it opens, and storing what "O&k" accepted.

#include "base/GlobaisCalculo.h"
#include "simulation/ValidacaoDadosGerais.h"

#include <string>

// The boxes and options as the dialog shows `dados` at load: "0.000", "0",
// "0", "0.000", "0.00" and "0.0" with the locale's decimal symbol. A shape or
// peak-time formula other than 0 selects the second option, as a run treats it.
TextosDadosGerais TextosDeDadosGerais(const TipoDadosGerais& dados);

// "TR = 100 anos": the status panel of the return period.
std::string TextoPeriodoRetorno(int16_t periodo_anos);

// Stores accepted data into DadosGerais, shows the return period in status
// panel 9 and marks the network changed. The loaded results are discarded
// when a run would read the new data otherwise (the general duration while
// "Aplicar duração" stays unticked, for one, is not read). Data equal to
// those held change nothing: false then.
bool GuardaDadosGerais(const TipoDadosGerais& dados);
