#pragma once
// While a new background picture waits for its two reference points it is
// shown under the plan, but it is not yet the document's: here are the
// picture name the document still has and what of its work area the
// georeferencing would change. Every write of the network takes these; none
// when no picking is under way. What else the user sets meanwhile (the grid
// spacing, the grid shown) stays the present one.

#include "base/GlobaisPlanta.h"

#include <optional>
#include <string>

struct TipoImagemDoDocumento {
    std::string Projeto;       // the picture name the network file keeps
    // The place and extents of the work area the network lies on, and the
    // grid step on its drawing, for the spacing it was computed with.
    int32_t OrigemE = 0, OrigemN = 0;
    float ComprimentoE = 0, ComprimentoN = 0;
    float PassoGrid = 0;
    int32_t EspacamentoDoPasso = 0;
    float LarguraDesenho = 0;  // the network's drawing, twips at zoom 1
};
inline std::optional<TipoImagemDoDocumento> ImagemDoDocumento;

// Holds `projeto` with the present work area and drawing as the document's.
void GuardaImagemDoDocumento(std::string projeto);

// `atual` lying again on the document's work area: the held place, extents
// and step; a grid spacing changed meanwhile stays, its step taken on the
// document's drawing.
TipoAreaTrabalho AreaDoDocumento(const TipoImagemDoDocumento& documento, const TipoAreaTrabalho& atual);

// The held picture name and work area back in place, and forgotten; nothing
// when none is held.
void DevolveImagemDoDocumento();
