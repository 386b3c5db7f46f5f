#pragma once
// The work area is part of the network file (origin, extents, grid spacing
// and step): a command that changes it marks the network changed, so that
// the change is saved or asked about before it can be lost.

#include "base/GlobaisPlanta.h"

// True when `a` and `b` differ in what the network file holds of a work area.
bool AreaMudaNoArquivo(const TipoAreaTrabalho& a, const TipoAreaTrabalho& b);

// Marks the network changed when the present work area differs, in what the
// file holds, from `antes`.
void MarcaRedeSeAreaMudou(const TipoAreaTrabalho& antes);
