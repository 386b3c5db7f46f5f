#pragma once
// Ground elevation at a point from contour polylines and lines: straight
// lines through the point in several directions, their crossings with the
// contours nearby, and interpolation between the crossings either side.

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

// A segment the search may cross: of a polyline (its number from 0 and the
// segment from 0) or a line (polilinha -1, k its number from 0).
struct SegmentoContorno {
    uint32_t numero;         // place in the order of a full scan
    int32_t x1, y1;          // cm, first vertex
    int32_t x2, y2;          // cm
    float z;                 // drawing unit
    int32_t polilinha;
    int32_t k;
    bool ultimoDeFechada;    // last segment of a polyline that ends on its first vertex
};

// Grid over the segments' first vertices: gives the segments whose first
// vertex lies within the radius, in no particular order; their numbers give
// the order of a full scan (polylines and their segments in order, then lines).
// The segments are kept sorted by cell, so a cell's segments lie together.
struct RascunhoCota;

class IndiceContornos {
public:
    IndiceContornos();
    ~IndiceContornos();
    IndiceContornos(const IndiceContornos&) = delete;
    IndiceContornos& operator=(const IndiceContornos&) = delete;

    void Invalida() { construido_ = false; }
    RascunhoCota& Rascunho();
    void Candidatos(const FonteContornos& fonte, int32_t x, int32_t y, float raioMetros,
                    std::vector<uint32_t>& saida);
    const std::vector<SegmentoContorno>& Segmentos() const { return segmentos_; }

private:
    void Constroi(const FonteContornos& fonte);

    bool construido_ = false;
    const void* identidade_ = nullptr;
    int64_t contagens_[3] = {};
    std::vector<SegmentoContorno> segmentos_;  // by cell
    std::vector<uint32_t> inicioCelula_;       // first segment of each cell, one more at the end
    int64_t x0_ = 0, y0_ = 0, lado_ = 1;       // cm
    int64_t colunas_ = 0, linhas_ = 0;
    std::unique_ptr<RascunhoCota> rascunho_;
};

// The search. False (cota 0) when no direction gave an estimate, every span
// was 0, or an arithmetic failure occurred.
bool ChecaCotaContornos(const FonteContornos& fonte, IndiceContornos& indice, int32_t x, int32_t y,
                        float raioMetros, int32_t direcoes, float& cota);
