#pragma once
// Arithmetic of the node dialog's location picture: which block of the
// plan's viewport image lands where in the square around the node, and
// where each touching reach's name goes in the margins, on the side where
// the reach leaves. Sizes in twips unless said; `\` of the rules is the
// integer division toward zero and "rounded" is halves to even.

#include <cstdint>
#include <string>
#include <string_view>

struct EntradaCopiaSituacao {
    float xPlanta = 0;        // the node on the plan, drawing units at zoom 1
    float yPlanta = 0;
    float fatorZoom = 1;
    int16_t largura = 870;    // the square (PicSit), twips
    int16_t altura = 870;
    double larguraJanela = 0; // the plan's viewport, twips
    double alturaJanela = 0;
    double esquerdaPlanta = 0;  // the plan picture in the viewport: 0 or negative when scrolled
    double topoPlanta = 0;
    double tx = 15;           // twips per pixel
    double ty = 15;
};

// A block of pixels: from (origemX, origemY) of the viewport image to
// (destinoX, destinoY) of the square; nothing to copy when either size is
// not positive.
struct CopiaSituacao {
    int origemX = 0;
    int origemY = 0;
    int largura = 0;
    int altura = 0;
    int destinoX = 0;
    int destinoY = 0;
    bool operator==(const CopiaSituacao&) const = default;
};

// The plan's left and top edges shift the block into the square; the
// viewport's right and bottom edges end it two pixels inside; the part of
// the square beyond the viewport's left or top edge (a scrolled plan) stays
// blank like the other cut edges.
CopiaSituacao CalculaCopiaSituacao(const EntradaCopiaSituacao& e);

// The margins' frame: the square at (l, t) of size (w, h) inside a picture
// of W × H.
struct MolduraSituacao {
    int l = 360, t = 360, w = 870, h = 870, W = 1590, H = 1590;
};

struct PontoSituacao {
    int x = 0;
    int y = 0;
    bool operator==(const PontoSituacao&) const = default;
};

// Top-left of a label of size tw × th for a reach from the node at (nx, ny)
// to its other node at (ox, oy), plan units rounded to integers, y down.
PontoSituacao PosicaoRotuloSituacao(const MolduraSituacao& m, int tw, int th, int32_t nx, int32_t ny, int32_t ox,
                                    int32_t oy);

// " " and the reach's trimmed name upper-cased, blank-padded to 7 characters.
std::string RotuloSituacao(std::string_view idBacia);
