#pragma once
// Synthetic contour drawings for the DXF benchmark: wavy contour lines one
// metre apart in elevation, at UTM-like coordinates, as LWPOLYLINE (R2000) or
// POLYLINE/VERTEX (R12), ASCII or binary, until the file reaches a size.
// Binary files follow the public DXF reference's value types (two-byte codes,
// 280-289 as 16-bit integers), as R2000 writers write them.

#include <cstdint>
#include <string>

enum class FormatoBench { AsciiR12, AsciiR2000, BinarioR2000 };

struct DesenhoGerado {
    int64_t bytes = 0;
    int64_t polilinhas = 0;
    int64_t vertices = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // m
};

// Writes the drawing; false when the file cannot be written. Contours of 500
// vertices make a strip 1 km wide; of 3000 vertices, a square of about 6 km
// that fills a plan at full extent.
bool GeraContornosDXF(const std::string& caminho, FormatoBench formato, int64_t bytesAlvo, DesenhoGerado& gerado,
                      int verticesPorCurva = 500);
