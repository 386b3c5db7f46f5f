#pragma once
// The label of a node in one quadrant (a line leaving the node circle
// diagonally, then a box for the text) and the six tests that tell whether
// such a label meets a reach, a node circle or a label already placed.
// Every test looks only at the neighbours it is given; which neighbours are
// near is decided once per node (dxf/IndiceRotulos.h).

#include "dxf/Geometria.h"
#include "dxf/PosicionamentoDXF.h"

#include <cstdint>
#include <vector>

// Nodes and reaches near the node being labelled (1-based indices, any order).
struct VizinhosRotulo {
    std::vector<int16_t> Nos;           // nodes of the list closer than 30k, the node itself included
    std::vector<int16_t> TrechosLinha;  // reaches closer than 30k, for the label line
    std::vector<int16_t> TrechosCaixa;  // reaches closer than 30 m at every scale, for the label box
};

struct SegmentoPlano {
    PontoPlano a, b;
};

// Metres per paper millimetre at the export scale: EscalaExportaDXF / 1000.
double FatorEscalaRotulo();
// multiplo × EscalaExportaDXF / 1000, the product formed in integers first.
double MultiploEscalaRotulo(int32_t multiplo);

// A node's point and a reach's segment, in metres, placed for the export.
PontoPlano PontoNoPosicionado(int16_t no, const PosicionamentoRedeDXF& p);
SegmentoPlano SegmentoTrechoPosicionado(int16_t trecho, const PosicionamentoRedeDXF& p);

// The label line of node `no` in quadrant 1..4: 4√2k long, from the rim of
// the node circle outwards along the quadrant's diagonal.
SegmentoPlano LinhaRotulo(int16_t no, int16_t quadrante, const PosicionamentoRedeDXF& p);
// The label box: 4k high, centred on the line's outer end, `largura` × k wide
// (22, or 28 against reaches) to the right (quadrants 1, 2) or left (3, 4).
Quadrilatero CaixaRotulo(int16_t no, int16_t quadrante, int16_t largura, const PosicionamentoRedeDXF& p);

// Each true when the candidate label of `no` in `quadrante` meets something.
// The two tests against labels read the placed quadrants of lower-indexed
// nodes from QuadranteRotuloNo; a node with no quadrant there has no label.
bool ConflitoRotuloComTrechos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p);
bool ConflitoRotuloComNos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p);
bool ConflitoCaixaRotuloComTrechos(int16_t no, int16_t quadrante, const VizinhosRotulo& v,
                                   const PosicionamentoRedeDXF& p);
bool ConflitoCaixaRotuloComNos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p);
bool ConflitoRotuloComRotulos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p);
bool ConflitoCaixaRotuloComRotulos(int16_t no, int16_t quadrante, const VizinhosRotulo& v,
                                   const PosicionamentoRedeDXF& p);
