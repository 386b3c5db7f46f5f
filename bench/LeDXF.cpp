// A whole-process DXF reader for the reading benchmark: reads one drawing
// through libquarnel32.so as the program does and prints its entity counts
// and extents, so that it can be timed start to exit beside another tool.
//   le_dxf drawing.dxf

#include "bench/LeituraDXF.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: le_dxf desenho.dxf\n");
        return 2;
    }
    LeituraDXF r;
    LeComoOPrograma(argv[1], r);
    if (!r.h || Quarnel().Estado_Leitura(r.h) == -2) {
        std::fprintf(stderr, "%s: leitura falhou\n", argv[1]);
        return 1;
    }
    std::printf("polilinhas %d vertices %d linhas %d textos %d pontos %d extensao %d %d %d %d\n", r.c.NumPolilinhas,
                r.c.NumVertices, r.c.NumLinhas, r.c.NumTextos, r.c.NumPontos, r.xmin, r.ymin, r.xmax, r.ymax);
    return 0;
}
