#pragma once
// The figures the editor draws over the plan without touching the network
// picture: rubber lines, the zoom rectangle, the highlighted river, the found
// element's circle and the elevation search's circle. The plan paints them
// last, so "drawing a figure again to erase it" is removing it from here.

#include "base/SuperficiePlanta.h"

#include <cstdint>
#include <vector>

enum class FormaSobreposicao { Linha, Retangulo, Circulo, Vertice };

// Coordinates in picture twips at the current zoom. A line or rectangle runs
// from (x1, y1) to (x2, y2); a circle has its centre at (x1, y1) and radius x2;
// a vertex is the outline-vertex cell of the node sprites centred on (x1, y1).
struct ItemSobreposicao {
    FormaSobreposicao forma = FormaSobreposicao::Linha;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    CorRGB cor = 0;     // 0x00BBGGRR
    int largura = 1;    // pen width in pixels

    bool operator==(const ItemSobreposicao&) const = default;
};

// The rubber figures of the present editing state: the pan line, the river
// or drag lines, the outline line, the open outline's edges and vertex
// markers (no markers with lines only), the zoom rectangle, then the marks.
std::vector<ItemSobreposicao> ItensSobreposicao();

// Marks that stay until the plan is next cleared (circles) or the next
// mouse-up (a highlighted river). Adding or clearing shows at once.
void AcrescentaMarca(const ItemSobreposicao& item);
void LimpaMarcas();
const std::vector<ItemSobreposicao>& Marcas();

// The contour search's circle ("Rastro") around a point at `leste` (cm) shown
// at (xPlanta, yPlanta) (plan units at zoom 1): green, the search radius
// RaioBuscaCota drawn to scale.
void MarcaRastroBusca(int32_t leste, float xPlanta, float yPlanta);
// The plan was cleared: the circles go, a highlighted river stays.
void EsqueceCirculos();
