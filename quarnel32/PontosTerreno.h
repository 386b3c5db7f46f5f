#pragma once
// The data points of a terrain grid and the value of one cell: a point on the
// cell's centre gives its elevation; otherwise the inverse-distance-squared
// mean of the two nearest points in each quadrant around the centre.

#include "quarnel32/TDXF.h"

#include <cstdint>
#include <memory>
#include <vector>

// One data point, with its place in the order the points are offered.
struct PontoTerreno {
    int32_t x, y;     // cm
    float z;          // m
    uint32_t ordem;
};

// Cell value when no point gives one.
inline constexpr float kSemCota = -999.0f;

class PontosTerreno {
public:
    // Points, line ends and polyline vertices of the first object, then the
    // points of the second (either may be null), in that order; points with a
    // negative or non-finite elevation take no part.
    PontosTerreno(const EntidadesExternasDXF* primeiro, const EntidadesExternasDXF* segundo);

    size_t Tamanho() const { return numPontos_; }

    // Work lists of one thread.
    struct Rascunho;
    // Value of the cell centred on (cx, cy) cm, found through the grid of buckets.
    float ValorCelula(int64_t cx, int64_t cy, Rascunho& r) const;
    // The same by offering every point in order to the eight neighbour slots.
    float ValorCelulaVarredura(int64_t cx, int64_t cy) const;

private:
    void BuscaQuadrante(int32_t q, int64_t cx, int64_t cy, int64_t bc, int64_t br, Rascunho& r) const;

    std::unique_ptr<PontoTerreno[]> pontos_;  // bucket after bucket
    size_t numPontos_ = 0;
    std::vector<uint32_t> porOrdem_;       // their places, in the order they are offered
    std::vector<uint32_t> inicioBalde_;    // first point of each bucket, one more at the end
    int64_t x0_ = 0, y0_ = 0, lado_ = 1;   // cm
    int64_t colunas_ = 0, linhas_ = 0;
};

struct CandidatoTerreno {
    float d;  // m
    float z;
    uint32_t ordem;
};

struct PontosTerreno::Rascunho {
    std::vector<CandidatoTerreno> quadrante[4];
};
