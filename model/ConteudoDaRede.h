#pragma once
// Moving a whole network between the program's globals and a plain
// TipoConteudoRede: taken for a save, put in place after a complete read.

#include "model/FormatoRede.h"

// The network, general data, work area, image and DXF references as they are
// in memory (without the series database bytes).
TipoConteudoRede CapturaRede();

// Replaces the globals by `rede`: the tables sized count + 20 (rivers and
// polygons exactly, and kept when none is stored), the general data but
// AplicaDuracao and DuracaoChuvaGeral, the work area but GridVisivel, the
// image and DXF paths, and the layer lists of the drawings the block lists
// layers for. Never fails.
void AplicaRede(TipoConteudoRede&& rede);

// Plan positions of nodes, reaches, vertices and edges from their world
// positions on the present work area and drawing size; false (nothing
// changed) when a position does not fit.
bool RecalculaPosicoesPlanta();
