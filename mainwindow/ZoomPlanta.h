#pragma once
// Zoom and pan of the plan: the View menu's commands, the zoom window and the
// two pan clicks, with the pure arithmetic under them. Every zoom resizes the
// background-image control (the picture size at the present zoom) and lets
// the window refit the picture, whose height over the base height is the new
// FatorZoom.

#include "base/ModosVista.h"

#include <cstdint>

inline constexpr float FatorZoomIn = 1.25f;
inline constexpr float FatorZoomOut = 0.8f;
// Largest side of the picture, twips (a 16-bit pixel coordinate at 15 twips).
inline constexpr double LadoMaximoImagem = 491470;
// Smallest side a zoom may leave, twips (one pixel).
inline constexpr double LadoMinimoImagem = 15;

// The factor lowered so that neither side exceeds the largest; `capado` tells.
float LimitaFatorZoom(double largura, double altura, float fator, bool& capado);
// False when the zoom would leave a side below one pixel (factor 0 goes back
// to the base size and is always accepted).
bool ZoomAceito(double largura, double altura, float fator);
// The zoom window's factor for a window of dx x dy twips: the smaller of the
// two fits, the height's on a tie.
float FatorDaJanelaZoom(float dx, float dy, int32_t larguraMax, int32_t alturaMax);
// Scroll value that brings picture position `p` to the viewport's edge, for
// an overhang `d` (picture less viewport); 0 when nothing overhangs.
int ValorBarraDaPosicao(float p, float d);
// The picture's left (top) kept where it is, as far as the picture still
// covers the viewport (a picture no larger than the viewport goes to 0).
double PosicaoQueCobreAJanela(double posicao, double tamanhoPicture, double tamanhoJanela);
// The picture's left (top) after a pan of `deslocamento` twips, kept so that
// the picture covers the viewport.
double PosicaoAposPan(double posicao, double deslocamento, double tamanhoPicture, double tamanhoJanela);

// The commands.
void AplicaZoom(float& fator);            // relative; 0 = base size
void GuardaUltimoZoom();                  // on opening the View menu
void ComandoUltimoZoom();                 // "&Último zoom"
void ComandoSemZoom();                    // "Sem &zoom"
void ComandoJanelaZoom();                 // "&Janela": waits for the window's corners
void ComandoPan();                        // "&Pan": toggles pan mode over a plan larger than its viewport
void zoomajustecerto();                   // "&Ajuste máximo" fit
void ComandoAjusteMaximo();               // "&Ajuste máximo"
void ComandoRedesenha();                  // "&Redesenha"

// The zoom window: first corner (picture twips), the rectangle following the
// pointer (which may move the corner to the viewport's proportions), and the
// zoom on mouse-up to the last rectangle drawn.
void IniciaJanelaZoom(float x, float y);
void DesenhaJanelaZoom(float& x, float& y);
void AplicaZoomJanela();

// The pan clicks and the pan line following the pointer.
void CliquePan(float x, float y);
void DesenhaLinhasElasticas(float x, float y);


// The view's part of the plan's mouse handlers: pan, zoom window and the
// cursor's position in the status bar (the editor, which knows when a
// gesture is under way, does the hover). Down and up answer
// whether they took the click.
bool MouseDownVista(int botao, int shift, float x, float y);
void MouseMoveVista(float x, float y);
bool MouseUpVista();
