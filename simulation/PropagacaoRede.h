#pragma once
// Routing of the basins' runoff down the network, reach by reach in
// computation order: junction sums, imported flows, reservoirs at the start
// node, Muskingum along the reach, the basin's runoff at its end, drained
// areas and peaks. A cancel is honoured between reaches; a table that cannot
// be used fails the run after its message. A reservoir's or a reach's series
// that reaches the 32767-step limit still holding water ends there and is
// noted in AvisosDaRodada, for the run to say after it.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <string>

DesfechoCalculo PropagaHidrogramas();

// Message of a reservoir curve with a single point.
MensagemCatalogo MensagemCurvaDeUmPonto(const std::string& nomeNo, const std::string& tituloTabela);
