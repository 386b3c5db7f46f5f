#pragma once
// The plan as it stood before "Imagem de fundo" replaced its picture: put
// back when the reference-point picking is abandoned (a "Novo" whose
// question is then cancelled), so that the positions under the pointer are
// again those of the work area the network lies on.

// Keeps the picture under the plan, its names, the drawing and picture
// sizes, the zoom and the scroll position; the picture name and work area
// become the document's held apart (ImagemDoDocumento), which the network
// files take until the picking completes or is abandoned.
void GuardaPlantaAntesDaImagem();
bool TemPlantaAntesDaImagem();
// The kept plan back in place (the picture, sizes, zoom, scroll, the
// document's picture name and work area, plan positions from the world
// positions) and forgotten; nothing when none is kept. What the user set
// meanwhile stays: the grid spacing and shown, the picture layer.
void RestauraPlantaAntesDaImagem();
void EsquecePlantaAntesDaImagem();
// Ends a picking that is abandoned: the plan of before "Imagem de fundo"
// comes back; a new network loses the picture it was waiting to lie on and
// takes its own work area again.
void AbandonaPontosDaImagem();
