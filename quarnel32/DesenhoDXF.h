#pragma once
// Drawing on the host's canvas: the window transform, the edge-crossing test,
// stroke text, and the colour count of the screen.

#include "quarnel32/Quarnel32.h"

#include <cstddef>
#include <cstdint>

// The part of the drawing shown on the canvas (cm) and its pixel transform;
// the top of the canvas shows ymax and 0.995 keeps the drawing a little inside
// the right and bottom edges.
class JanelaDesenho {
public:
    // Needs xmin < xmax and ymin < ymax.
    JanelaDesenho(const QuarnelCanvas& canvas, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax);

    double Coluna(double x) const;  // pixels, unrounded
    double Linha(double y) const;
    bool Dentro(double x, double y) const;
    // Whether the segment crosses an edge of the window.
    bool SegmentoNaJanela(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;
    double Altura() const { return static_cast<double>(ymax_ - ymin_); }  // cm

private:
    double largura_, altura_;  // pixels
    int64_t xmin_, xmax_, ymin_, ymax_;
};

// A line between two pixel positions, rounded half to even. Ends that lie out
// of the integer range are first cut back along the line.
void TracaLinha(const QuarnelCanvas& canvas, double x1, double y1, double x2, double y2);

// Text in stroke letters at (x, y) pixels, y counted from the canvas's bottom
// edge; altura in pixels, angulo in radians.
void EscreveVetorial(const QuarnelCanvas& canvas, const uint8_t* caracteres, size_t n, double x, double y,
                     double altura, double angulo, double fatorLargura);

void DefineBitsTela(int32_t bitsPorPixel);
int32_t ContaCoresTela();
