#pragma once
// The work area on the plan: the four transforms between world centimetres
// and drawing units (twips at zoom 1) on the present work area and drawing
// size, and the fit of the drawing to the largest viewport.

#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"

#include <cstdint>
#include <stdexcept>

// A world value whose difference from the origin, or a drawing value whose
// world value, does not fit in 32 bits; or a work area of no size.
class ErroTransformacao : public std::overflow_error {
public:
    ErroTransformacao() : std::overflow_error("Estouro de capacidade") {}
};

// Throw ErroTransformacao on overflow; the caller's error handling reports it.
float ConverteXParaTela(int32_t x_cm);
float ConverteYParaTela(int32_t y_cm);
int32_t ConverteTelaParaX(float sx_tw);
int32_t ConverteTelaParaY(float sy_tw);

// Repairs extents that are not positive, sizes the drawing to the largest
// viewport, offers the recommended grid spacing when the present one is
// smaller, and sets the grid step.
void AjustaAreaDeTrabalho();

// The same fit worked out apart on `area`, the question included: the work
// area it gives, its drawing size in `desenho`. Nothing of the program changes.
TipoAreaTrabalho AreaDeTrabalhoAjustada(TipoAreaTrabalho area, TamanhoDesenho& desenho);

// Ends a reference-point picking under way as abandoned (no point taken).
void AbandonaPontosMarcados();
// Ends reference-point picking (no point taken), empties the message panel, switches printing
// off and sets the next redraw level to 1 (without asking for a redraw).
void LimpaEstadoDaPlanta();
// What LimpaEstadoDaPlanta runs first when it ends a picking under way: the
// image command puts its plan back (nullptr: nothing).
void DefineAoAbandonarPontos(void (*acao)());
