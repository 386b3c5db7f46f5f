#pragma once
// The basin-outline layer of the plan: every active outline filled with the
// drawing options' hatch in the area colour and bordered in that colour.

#include <QBrush>
#include <QPolygonF>

#include <cstdint>

class QPainter;
class VisorPlanta;

// Qt's brush for hatch style `hachura` (0 solid, 1 transparent, 2..7 the
// line hatches, 6 cross, 7 diagonal cross).
Qt::BrushStyle EstiloHachura(int16_t hachura);

// The polygon's points in viewport pixels: FatorZoom x plan position / 15,
// to the nearest pixel (halves to even), plus the picture's offset. Empty
// for a polygon of fewer than three vertices or one naming a vertex outside
// the table.
QPolygonF PontosDoPoligono(int16_t poligono, const VisorPlanta& visor);

// Fills every active polygon in index order on the painter.
void DesenhaContornos(QPainter& p, const VisorPlanta& visor);

// Registers the layer on `visor` (nullptr: unregisters it).
void RegistraCamadaContornos(VisorPlanta* visor);
