#pragma once
// The editor's overlay figures painted over the plan, and the pointer the
// plan shows.

#include "editor/GlobaisEditor.h"

#include <QCursor>

class QPainter;
class VisorPlanta;

// Paints ItensSobreposicao() at the picture's present position.
void PintaSobreposicao(QPainter& p, const VisorPlanta& visor);

// The editor's pointer; with none of its own (the arrow), the hover's node or
// river pointer while the hover shows one.
QCursor FormaDoPonteiro(PonteiroPlanta ponteiro);
