#pragma once
// What every change to the network tables does besides the change: the
// network is marked as changed and loaded results are discarded.

#include <cstdint>

void RegistraAlteracaoRede();

// The loaded results no longer belong to the network: the flag cleared and
// "Exporta planta para &DXF" (with its button) off, so that no other
// network's flows are written on these reaches.
void DescartaResultados();
