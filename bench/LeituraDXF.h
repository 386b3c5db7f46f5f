#pragma once
// A DXF drawing read through libquarnel32.so in the program's order of calls:
// handle, identification, layers, parse (with the program's yield callback
// installed), entity arrays. Shared by the reading benchmark and its
// whole-process reader.

#include "dxf/BibliotecaQuarnel.h"

#include <string>
#include <vector>

struct LeituraDXF {
    QuarnelDXF h = nullptr;
    TipoContagemDXF c{};
    std::vector<TipoLayerDXF> layers;
    std::vector<TipoPolilinhaDXF> p;
    std::vector<TipoArcoDXF> a;
    std::vector<TipoLinhaDXF> l;
    std::vector<TipoCirculoDXF> ci;
    std::vector<TipoTextoDXF> t;
    std::vector<TipoVerticeDXF> v;
    std::vector<TipoPontoDXF> pt;
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// The caller's arrays stay alive for queries on `r.h`.
void LeComoOPrograma(const std::string& caminho, LeituraDXF& r);
