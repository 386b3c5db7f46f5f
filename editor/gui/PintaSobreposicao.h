#pragma once
// The editor's overlay figures painted over the plan, and the pointer the
// plan shows.

#include "editor/GlobaisEditor.h"

#include <Qt>

class QPainter;
class VisorPlanta;

// Paints ItensSobreposicao() at the picture's present position.
void PintaSobreposicao(QPainter& p, const VisorPlanta& visor);

Qt::CursorShape FormaDoPonteiro(PonteiroPlanta ponteiro);
