#pragma once
// Routing of the basins' runoff down the network, reach by reach in
// computation order: junction sums, imported flows, reservoirs at the start
// node, Muskingum along the reach, the basin's runoff at its end, drained
// areas and peaks.

#include <string>

void PropagaHidrogramas();

// Message of a reservoir curve with a single point.
std::string MensagemCurvaDeUmPonto(const std::string& nomeNo, const std::string& tituloTabela);
