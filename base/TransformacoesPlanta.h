#pragma once
// Arithmetic of the plan view: world centimetres to drawing units (twips of
// the plan picture at zoom 1, y down) and back, the fit of the drawing to the
// viewport, the recommended grid spacing, and the geometry of the picture
// under its clipping viewport. Pure functions of their arguments; the
// procedures that read the globals sit in AreaDeTrabalho.h.
//
// Every intermediate is a double, rounded once at the end. A result that
// does not fit its type, or a zero extent or drawing size to divide by,
// gives nothing: the caller takes its error path.

#include <cstdint>
#include <optional>

inline constexpr int TwipsPorPixel = 15;

// How far the pointer may stray from a press on the plan, in x or in y, and
// the release still be a click: a hand's tremor of a pixel or two.
inline constexpr float FolgaDoClique = 2.0f * TwipsPorPixel;

// East (x) and north (y), world cm -> drawing units at zoom 1.
std::optional<float> CalculaXParaTela(int32_t x_cm, int32_t origemE_cm, float comprimentoE_m,
                                      float larguraDesenho_tw);
std::optional<float> CalculaYParaTela(int32_t y_cm, int32_t origemN_cm, float comprimentoN_m,
                                      float alturaDesenho_tw);
// Drawing units at zoom 1 -> world cm.
std::optional<int32_t> CalculaTelaParaX(float sx_tw, int32_t origemE_cm, float comprimentoE_m,
                                        float larguraDesenho_tw);
std::optional<int32_t> CalculaTelaParaY(float sy_tw, int32_t origemN_cm, float comprimentoN_m,
                                        float alturaDesenho_tw);

struct TamanhoDesenho {
    float largura = 0;  // twips at zoom 1
    float altura = 0;   // twips at zoom 1
};

// Extents that are not positive become 600 m east and 400 m north.
float ComprimentoEValido(float comprimentoE_m);
float ComprimentoNValido(float comprimentoN_m);

// Drawing size that fills the largest viewport while keeping the work area's
// proportions; the computed side is a multiple of 15 twips, never below 15.
// The extents must be positive (see the two functions above).
TamanhoDesenho CalculaTamanhoDesenho(float comprimentoE_m, float comprimentoN_m,
                                     int32_t larguraMax_tw, int32_t alturaMax_tw);

// Smallest grid spacing (m) worth drawing over the work area: the leading
// digit of the smaller extent times the power of ten one below its
// magnitude. Nothing for an extent below 1 m, where no spacing makes sense.
std::optional<int32_t> EspacamentoRecomendado(float comprimentoE_m, float comprimentoN_m);

// Grid step in drawing units at zoom 1, at least 0.01.
float CalculaPassoGrid(float larguraDesenho_tw, int32_t espacamentoGrid_m, float comprimentoE_m);

// The plan picture (PicBase) under its viewport (janela): everything in twips.
struct EntradaGeometriaPlanta {
    double larguraImagem = 0;     // background-image control = picture size
    double alturaImagem = 0;
    int32_t alturaImagemBase = 0; // picture height at zoom 1
    int32_t larguraMax = 0;       // largest viewport
    int32_t alturaMax = 0;
    int valorBarraH = 0;          // scroll bars, 0..100
    int valorBarraV = 0;
    float fatorZoomAtual = 1;
};

struct GeometriaPlanta {
    double esquerda = 0;          // picture position in the viewport (<= 0 when scrolled)
    double topo = 0;
    double largura = 0;           // picture size
    double altura = 0;
    double larguraJanela = 0;     // viewport size
    double alturaJanela = 0;
    bool barraHVisivel = false;
    bool barraVVisivel = false;
    float fatorZoom = 1;
};

// Fits the picture and viewport to the image control and applies the scroll
// bars' values. A base height of 0 keeps the previous zoom.
GeometriaPlanta CalculaGeometriaPlanta(const EntradaGeometriaPlanta& e);

// Picture left (or top) for a scroll value: 0 shows the left edge, 100 the right.
double PosicaoPelaBarra(double tamanhoPicture, double tamanhoJanela, int valorBarra);
