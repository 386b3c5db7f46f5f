#pragma once
// The marks of the reference points P1 and P2 on the plan: a cyan disc
// outlined in blue, a blue cross and the label "P1" or "P2". While the
// points are being picked they are drawn again at the end of every redraw
// pass, so the passes that clear the plan do not wipe them.

// Draws the marks of points 1..NumPontosMarcados on the plan surface in its
// present draw mode, keeping the pen's width, fill style and fill colour.
// Then TimerP1P2 follows MarcandoPontos and MarcasDeComando: the redrawing
// stops with the picking or the command.
void DesenhaPontosDeReferencia();

// Registers the marks as the plan's last layer, drawn while TimerP1P2 is
// set (nothing: unregisters them).
void RegistraCamadaPontosReferencia(bool registra = true);
