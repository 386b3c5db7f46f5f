#pragma once
// Which nodes and reaches lie near a node, for its label. The conflict tests
// look only at these, so the set must be exactly that of comparing the node
// with every node of the list and every reach: nodes and reaches closer than
// 30k, and for the label box reaches closer than 30 m at every scale.

#include "dxf/ConflitosRotulo.h"

#include <cstdint>
#include <vector>

// Neighbourhood distances at the export scale, metres.
struct LimitesVizinhanca {
    double linha;  // 30k: nodes, and reaches against the label line
    double caixa;  // 30 m: reaches against the label box
};
LimitesVizinhanca LimitesVizinhancaRotulo();

// By measuring the distance from the node to every node of the list and to
// every reach: a pass over both tables for each node.
VizinhosRotulo VizinhosRotuloCompletos(int16_t no, const std::vector<int16_t>& listaNos);

// A grid of cells no smaller than the largest neighbourhood, holding the
// nodes of a list and every reach (in each cell its segment passes), gives
// the same neighbours while measuring only the candidates of the cells around
// the node. Built once for an export's node block: the tables and the scale
// must not change while it is in use.
class IndiceRotulosNos {
public:
    explicit IndiceRotulosNos(const std::vector<int16_t>& listaNos);

    const std::vector<int16_t>& ListaNos() const { return lista_; }
    VizinhosRotulo Vizinhos(int16_t no) const;

private:
    // Items of each occupied cell, cells sorted by key.
    struct Grade {
        std::vector<uint64_t> chaves;
        std::vector<uint32_t> inicio;  // items of cell i: itens[inicio[i] .. inicio[i + 1])
        std::vector<int16_t> itens;
    };
    using Entradas = std::vector<std::pair<uint64_t, int16_t>>;

    uint32_t Celula(double v, double origem) const;
    static uint64_t Chave(uint32_t cx, uint32_t cy) { return (static_cast<uint64_t>(cx) << 32) | cy; }
    static Grade MontaGrade(Entradas entradas);
    bool InsereTrecho(int16_t trecho, Entradas& entradas) const;
    template <typename F>
    void VisitaCelulas(const Grade& g, double x, double y, F visita) const;

    std::vector<int16_t> lista_;
    LimitesVizinhanca limites_{};
    double celula_ = 1, origemX_ = 0, origemY_ = 0;
    Grade nos_, trechos_;
    std::vector<int16_t> trechosLongos_;  // crossing too many cells: candidates of every node
};
