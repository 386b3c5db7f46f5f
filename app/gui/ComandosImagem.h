#pragma once
// Commands of the work area, the background image and printing, and the
// plan click that takes a reference point while the image is being
// georeferenced.

// Options > "Áre&a de trabalho..." (menu id mnoparea).
void ComandoAreaDeTrabalho();
// File > "Novo com &imagem..." (mnarqnovoimage): a new network on a picture.
void ComandoNovoComImagem();
// "Imagem de &fundo" (mnimgfundo): a picture under the present network.
void ComandoImagemDeFundo();
// File > "Im&primir" (mnarqImpimir) and the toolbar's print button: the
// plan, or the sheet on show with the sheet's print set-up.
void ComandoImprimir();
// A plan mouse-down while MarcandoPontos is set, at (x, y) picture twips.
void GeorreferenciaImagem(float x, float y);
