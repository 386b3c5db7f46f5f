#pragma once
// Ground elevation at a point from contour polylines and lines: straight
// lines through the point in several directions, their crossings with the
// contours nearby, and interpolation between the crossings either side.

#include "quarnel32/GradeContornos.h"

#include <cstdint>
#include <vector>

struct Cruzamento {
    int32_t x;  // cm
    int32_t y;  // cm
    float z;    // drawing unit
};

// A crossing of one direction, with what the order of a full scan needs of its segment.
struct CruzamentoNumerado {
    uint32_t numero;
    int32_t k;
    uint32_t ultimoDeFechada;
    Cruzamento c;
};

// A crossing with the segment at that place of the grid; its elevation read only when needed.
struct CruzamentoNaGrade {
    uint32_t posicao;
    Cruzamento c;
};

// The grid over one set of arrays and the search's work lists, kept between
// queries (calls on one handle come from one thread).
struct IndiceContornos {
    void Invalida() { grade.Invalida(); }

    GradeContornos grade;
    std::vector<FaixaCelulas> celulas;       // of a batch of directions
    std::vector<FaixaSegmentos> faixas;      // the same, as segments
    std::vector<size_t> inicioDirecao;       // each direction's first range, one more at the end
    std::vector<CruzamentoNaGrade> naGrade;
    std::vector<CruzamentoNumerado> achados;
    std::vector<Cruzamento> cruzamentos;  // of one direction, sorted by X
};

// The search. False (cota 0) when no direction gave an estimate, every span
// was 0, or an arithmetic failure occurred.
bool ChecaCotaContornos(const FonteContornos& fonte, IndiceContornos& indice, int32_t x, int32_t y,
                        float raioMetros, int32_t direcoes, float& cota);
