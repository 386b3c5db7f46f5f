#include "dxf/ExportaNosDXF.h"

#include "base/GlobaisRede.h"
#include "dxf/EscritorDXF.h"
#include "dxf/IndiceRotulos.h"
#include "dxf/MedidasExportaDXF.h"
#include "dxf/RotulosNosDXF.h"
#include "platform/Win1252.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592654;

// Direction from the node centre to the label and the label's alignment.
struct PosicaoRotulo {
    double graus;
    const char* alinhamento;
};

PosicaoRotulo PosicaoDoQuadrante(int16_t quadrante)
{
    switch (quadrante) {
    case 2: return {315, "Left"};
    case 3: return {135, "Right"};
    case 4: return {225, "Right"};
    default: return {45, "Left"};
    }
}

void EscreveCirculoNo(std::ostream& arquivo, int16_t tipo, double x, double y)
{
    const double raio = MultiploEscalaDXF(2);
    switch (tipo) {
    case NoPassagem: EscreveCirculoDXF(arquivo, "NoPas", 1, x, y, 0, raio); break;
    case NoReservatorioInLine: EscreveCirculoDXF(arquivo, "ResIn", 5, x, y, 0, raio); break;
    case NoReservatorioOffLine: EscreveCirculoDXF(arquivo, "ResOff", 3, x, y, 0, raio); break;
    default: break;  // an unknown kind gets its label only
    }
}

// The name starts one k beyond the circle's rim horizontally and one k lower.
void EscreveRotuloNo(std::ostream& arquivo, const TipoNo& no, double x, double y, int16_t quadrante)
{
    const PosicaoRotulo r = PosicaoDoQuadrante(quadrante);
    const double teta = static_cast<float>(r.graus * kPi / 180);
    const double raio = MultiploEscalaDXF(2);
    const double px = x + raio * std::cos(teta), py = y + raio * std::sin(teta);
    const double c = std::cos(teta);
    const double sinal = (c > 0) - (c < 0);
    EscreveTextoDXF(arquivo, r.alinhamento, px + sinal * MilimetroPapelDXF(), py - MilimetroPapelDXF(), "Nome", 2,
                    AlturaTextoRedeDXF(), SemBrancos(no.NomeNo), 0);
}

} // namespace

void ExportaNosDXF(std::ostream& arquivo, const std::vector<int16_t>& listaNos, const PosicionamentoRedeDXF& p)
{
    if (NumNos > 0) QuadranteRotuloNo.assign(static_cast<std::size_t>(NumNos), 0);
    EscreveComentarioDXF(arquivo, "Nós");
    // The neighbours of each label through a grid built once for the block:
    // the same choice as measuring every node and reach for every node.
    const IndiceRotulosNos indice(listaNos);
    for (const int16_t j : listaNos) {
        const TipoNo& no = Nos[j];
        PontoMetrosDXF n = PontoDoNoDXF(no);
        PosicionaPontoRede(p, n.x, n.y);
        EscreveCirculoNo(arquivo, no.TipoDoNo, n.x, n.y);
        const int16_t q = EscolheQuadranteRotulo(j, indice, p);
        if (j >= 1 && static_cast<std::size_t>(j) <= QuadranteRotuloNo.size()) QuadranteRotuloNo[j - 1] = q;
        EscreveRotuloNo(arquivo, no, n.x, n.y, q);
    }
}
