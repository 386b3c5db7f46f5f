#pragma once
// Editing state of the network editor that the rest of the program asks
// about. Flags -1/0, indices 1-based, 0 = none.

#include <cstdint>

inline int16_t ElasticoAtivo = 0;  // a river is being drawn (also during a node drag)
inline int16_t BaciaDaArea = 0;    // the basin chosen to receive an outline
inline int16_t NumRiosMarcados = 0;  // rivers marked on the plan
