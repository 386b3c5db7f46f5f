#pragma once
// The three DXF layers of the plan as plain drawing data: coloured segments
// batched per colour, contour and spot-height labels at their pixels, circles
// and arcs. Built from a store, the view and the display settings; a thin
// painter turns it into pixels. Positions are twips of the plan picture with
// the zoom applied (y down); labels are pixels, their top-left corner.

#include "base/GlobaisDXF.h"

#include <cstdint>
#include <string>
#include <vector>

// World cm to picture twips: s = a * cm + b (the zoom included).
struct TransformacaoDXF {
    double ax = 1, bx = 0, ay = -1, by = 0;
    double fatorZoom = 1;
    double X(double x_cm) const { return ax * x_cm + bx; }
    double Y(double y_cm) const { return ay * y_cm + by; }
};
// The plan's present transform (work area, drawing size, FatorZoom).
TransformacaoDXF TransformacaoAtual();

// The part of the picture the viewport shows: the picture's left and top
// (0 or negative while scrolled) and the viewport's size, twips.
struct JanelaVisivel {
    double esquerda = 0, topo = 0, largura = 0, altura = 0;
    bool Contem(double x, double y) const
    {
        return -esquerda <= x && x <= largura - esquerda && -topo <= y && y <= altura - topo;
    }
};

struct SegmentoDXF {
    float x1, y1, x2, y2;
};
struct TracosDXF {
    int32_t cor;                         // 0x00BBGGRR
    std::vector<SegmentoDXF> segmentos;
};
struct RotuloDXF {
    int32_t px, py;                      // pixels, top-left
    std::string texto;
    int32_t cor;
};
struct CirculoDXF {
    double cx, cy, r;
    int32_t cor;
};
struct ArcoDXF {
    double cx, cy, r;
    double inicio, fim;                  // radians, counter-clockwise from east
    int32_t cor;
};

struct ListaDesenhoDXF {
    std::vector<TracosDXF> tracos;       // in the order their colours were first used
    std::vector<RotuloDXF> rotulos;
    std::vector<CirculoDXF> circulos;
    std::vector<ArcoDXF> arcos;
    bool negrito = true;                 // labels in the plan's bold face; the topography's are not

    void Segmento(int32_t cor, double x1, double y1, double x2, double y2);
    std::size_t NumSegmentos() const;
};

// How contours are coloured and labelled: legend 0 none, 1 every 10 m, 2 every
// 5 m, 3 every 1 m; the step factor 3 for fast drawing, else 1.
struct EstiloCurvas {
    int16_t legendas = 0;
    int32_t corPrincipal = 0, corSecundaria = 0;
    int passo = 1;
};
// The interval in metres of a legend setting (0 for none).
int IntervaloDasLegendas(int16_t legendas);
// A master contour: its elevation, rounded half to even, a multiple of the interval.
bool EhCurvaMestra(float elevacao, int16_t legendas);

void DesenhaLinhasDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t,
                      const JanelaVisivel& j, const EstiloCurvas& e);
void DesenhaPolilinhasDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t,
                          const JanelaVisivel& j, const EstiloCurvas& e);
// Circles wholly within the work area's east-west range and reaching into its north-south range.
void DesenhaCirculosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t, int32_t cor,
                        double oeste, double leste, double sul, double norte);
void DesenhaArcosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t, int32_t cor);
void DesenhaPontosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t,
                      const JanelaVisivel& j);
void DesenhaTextosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t, int32_t cor);
// One text in stroke letters: insertion point (x, y) in twips, letter height h,
// angle θ (radians, counter-clockwise on the plan), width factor w.
void DesenhaTextoVetorial(ListaDesenhoDXF& l, const std::string& texto, double x, double y, double h,
                          double angulo, double fatorLargura, int32_t cor);

// The three layers as the redraw pass draws them, each empty when hidden.
ListaDesenhoDXF ListaTopografia(const TransformacaoDXF& t, const JanelaVisivel& j);
ListaDesenhoDXF ListaRuas(const TransformacaoDXF& t, const JanelaVisivel& j);
ListaDesenhoDXF ListaPontosCotados(const TransformacaoDXF& t, const JanelaVisivel& j);
