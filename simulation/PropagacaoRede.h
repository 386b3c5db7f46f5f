#pragma once
// Routing of the basins' runoff down the network, reach by reach in
// computation order: junction sums, imported flows, reservoirs at the start
// node, Muskingum along the reach, the basin's runoff at its end, drained
// areas and peaks. A cancel is honoured between reaches; a table that cannot
// be used or a series that would pass 32767 steps fails the run after its message.

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <string>

DesfechoCalculo PropagaHidrogramas();

// Message of a reservoir curve with a single point.
MensagemCatalogo MensagemCurvaDeUmPonto(const std::string& nomeNo, const std::string& tituloTabela);
