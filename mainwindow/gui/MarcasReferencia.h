#pragma once
// The marks of the reference points P1 and P2 on the plan: a cyan disc
// outlined in blue, a blue cross and the label "P1" or "P2". They are drawn
// again after every redraw pass while the points are being picked, so the
// passes that clear the plan do not wipe them.

class QPainter;

// Draws the marks of points 1..NumPontosMarcados on a plan picture whose
// top left corner lies at (`esquerda_tw`, `topo_tw`) of the viewport, in the
// painter's font; the painter's state is kept. Then TimerP1P2 follows
// MarcandoPontos, so the redrawing stops when the picking has ended.
void DesenhaPontosDeReferencia(QPainter& pintor, double esquerda_tw, double topo_tw);
