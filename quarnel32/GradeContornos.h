#pragma once
// Grid over the segments of a contour drawing, by their boxes, so
// that a search line through a point meets only the segments near it.

#include "quarnel32/Quarnel32.h"

#include <cstdint>
#include <memory>
#include <vector>

// Read access to the contours, whichever arrays hold them (records from 0).
class FonteContornos {
public:
    virtual ~FonteContornos() = default;
    virtual int64_t NumPolilinhas() const = 0;
    virtual int64_t NumVertices() const = 0;
    virtual int64_t NumLinhas() const = 0;
    virtual TipoPolilinhaDXF Polilinha(int64_t i) const = 0;
    virtual TipoVerticeDXF Vertice(int64_t i) const = 0;
    virtual TipoLinhaDXF Linha(int64_t i) const = 0;
    // Identifies the arrays, so an index built on them is rebuilt when they change.
    virtual const void* Identidade() const = 0;
};

// A segment the search may cross: its ends, all that the tests of a direction
// read, kept apart from the rest, which its number in the order of a full scan
// gives back (polylines and their segments, then lines).
struct ExtremosSegmento {
    int32_t x1, y1;  // cm, first vertex
    int32_t x2, y2;  // cm
};

struct DadosSegmento {
    uint32_t numero;
    float z;                   // drawing unit
    int32_t k;                 // segment of its polyline from 0; -1 for a line
    uint32_t ultimoDeFechada;  // 1 for the last segment of a polyline that ends on its first vertex
};

struct SegmentoContorno {
    ExtremosSegmento e;
    DadosSegmento d;
};

// Consecutive segments of the grid, [inicio, fim), in ascending order of their
// smallest X; only those with xMenor <= X <= xMaior matter.
struct FaixaSegmentos {
    uint32_t inicio, fim;
    int64_t xMenor, xMaior;  // cm
};

// Consecutive cells of one row: where their segments start and where they end
// (valid until the grid is rebuilt), and the smallest X of the segments that matter.
struct FaixaCelulas {
    const uint32_t* inicio;
    const uint32_t* fim;
    int64_t xMenor, xMaior;  // cm
    FaixaSegmentos Segmentos() const { return {*inicio, *fim, xMenor, xMaior}; }
};

// Segments are grouped by their reach (the larger side of their box), each
// group in a grid whose cell side (a power of two, in cm) is at least that
// reach, placed by their box's lower left corner; within a grid they lie cell
// by cell, the cells of a row in turn, and within a cell by their smallest X:
// a row's segments are in that order.
class GradeContornos {
public:
    // Builds the grid when it does not describe these arrays (first use, arrays
    // replaced or recounted, or after Invalida).
    void Atualiza(const FonteContornos& fonte);
    void Invalida() { construida_ = false; }

    // Cells holding every segment whose first vertex lies within raioCm of
    // (x, y) and whose crossing with the line through (x, y) of slope m can
    // round into the segment's box (and others that the caller tests), added
    // to saida. Their starts are asked of memory at once, so that the cache
    // misses of many rows and directions overlap before they are read.
    void Celulas(int32_t x, int32_t y, double raioCm, double m, std::vector<FaixaCelulas>& saida) const;

    const ExtremosSegmento* Extremos() const { return extremos_.get(); }
    // The numbers of the segments, in the same places.
    const uint32_t* Numeros() const { return numeros_.get(); }
    DadosSegmento Dados(uint32_t numero) const;

private:
    struct Nivel {
        int deslocamento = 0;   // cell side 2^deslocamento cm
        int64_t colunas = 0, linhas = 0;
        int64_t alcance = 0;    // cm: the largest reach of its segments
        std::vector<uint32_t> inicioCelula;  // first segment of each cell, one more at the end
    };

    void Constroi(const FonteContornos& fonte);
    void OrdenaCelulasPorX();
    void CelulasDoNivel(const Nivel& nivel, double x, double y, double raioCm, double m,
                        std::vector<FaixaCelulas>& saida) const;

    bool construida_ = false;
    const void* identidade_ = nullptr;
    int64_t contagens_[3] = {};
    int64_t x0_ = 0, y0_ = 0;   // cm: the corner of every grid
    std::vector<Nivel> niveis_;  // only those that hold segments
    std::unique_ptr<ExtremosSegmento[]> extremos_;  // cell by cell
    std::unique_ptr<uint32_t[]> numeros_;           // in the same places

    struct PolilinhaDaGrade {
        uint32_t primeiro;   // number of its first segment
        uint32_t segmentos;
        float z;
        bool fechada;        // ends on its first vertex
    };
    std::vector<PolilinhaDaGrade> polilinhas_;  // those that take part, in order
    uint32_t segmentosDePolilinhas_ = 0;        // the lines' numbers follow
    std::vector<float> zLinhas_;
};
