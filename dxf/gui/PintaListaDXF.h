#pragma once
// A DXF layer's drawing data onto the plan picture: segments in batches per
// colour, circles and arcs, labels in the painter's font (bold as the list
// says) anchored at their top-left pixel. Positions in twips are turned into pixels here.

#include "dxf/ListaDesenhoDXF.h"

#include <QColor>

class QPainter;

void PintaListaDXF(QPainter& pintor, const ListaDesenhoDXF& lista);
// 0x00BBGGRR as the files keep colours.
QColor CorDXF(int32_t cor);
