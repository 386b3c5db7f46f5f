#pragma once
// While a new background picture waits for its two reference points it is
// shown under the plan, but it is not yet the document's: here are the
// picture name and work area the document has until the second point is set.
// Every write of the network takes these; none when no picking is under way.

#include "base/GlobaisPlanta.h"

#include <optional>
#include <string>

struct TipoImagemDoDocumento {
    std::string Projeto;    // the picture name the network file keeps
    TipoAreaTrabalho Area;  // the work area the network lies on
};
inline std::optional<TipoImagemDoDocumento> ImagemDoDocumento;
