#pragma once
// The stroke font: one record per character code 19..255 on a grid 0..6
// units high; codes below 19 have an empty record.

#include "quarnel32/Quarnel32.h"

#include <cstdint>

// The record of the character whose code is the low 8 bits of codigo.
TipoLetraVetorial LetraVetorial(int32_t codigo);
