#pragma once
// What every change to the network tables does besides the change: the
// network is marked as changed and loaded results are discarded.

#include "base/TransicoesMenus.h" // DescartaResultados

#include <cstdint>

void RegistraAlteracaoRede();
