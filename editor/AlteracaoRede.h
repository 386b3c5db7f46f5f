#pragma once
// What every change to the network tables does besides the change: the
// network is marked as changed and loaded results are discarded.

#include <cstdint>

void RegistraAlteracaoRede();
