#pragma once
// The command "Des&loca trecho": the marked reach moved parallel to itself.
// A base point, a point on the side to move to and a typed distance.

#include <cstdint>

// The menu entry: the river being drawn ends (as Esc does), then the command
// waits for its two clicks, the menus it names off and the toolbar's state kept.
void IniciaDeslocaTrecho();

// One click of the command at picture point (x, y), twips at the present zoom.
// The mark of each click is shown for PausaAposMarca before its prompt opens.
// A point out of range or a distance that is no number is told as a data
// error and ends the command; an allocation failure leaves for the guard.
void ComandoDeslocaTrecho(float x, float y);

// The command given up while it waits for its clicks (the close request):
// it ends as every end of it does, the marks gone, nothing moved.
void AbandonaDeslocaTrecho();

// After an interrupted command or click, while the command waits for its
// clicks: it ends as a failed one does (marks gone, menus and toolbar back).
// Never throws.
void EncerraDeslocaTrechoAposFalha() noexcept;

// Both nodes of the first marked reach onto the line parallel to it at `d`
// metres from the base point, on the side point's side; the reaches that
// touch them get new midpoints and label points. False when no reach is
// marked or its nodes lie on one point.
bool DeslocaTrechoParalelo(float d);
