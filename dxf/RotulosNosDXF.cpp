/*
 * Chooses the quadrant for a node's label. Each quadrant that one of the node's reaches leaves
 * through starts at cost 1, and each of six conflict checks with reaches, nodes and labels adds 2.
 * The first quadrant with cost 0 wins; otherwise the cheapest wins, and the lowest quadrant on a
 * tie. The three overloads differ only in how the neighbours are gathered.
 */
#include "dxf/RotulosNosDXF.h"

#include "base/GlobaisRede.h"
#include "dxf/ConflitosRotulo.h"
#include "dxf/IndiceRotulos.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592654;

constexpr double Radianos(double graus) { return graus * Pi / 180; }

int16_t Sinal(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Cost 1 (set, not added) for each quadrant one of the node's own reaches leaves through.
std::array<int16_t, 4> CustosDosSetores(int16_t no)
{
    // Every quadrant starts with no cost.
    std::array<int16_t, 4> custos{};
    const TipoNo& n = Nos[no];
    for (int i = 1; i <= n.NumTrechosNo; ++i) {
        const TipoBacia& b = Bacias[n.TrechosNo[i]];
        // The reach's other end, whichever of its two nodes this one is.
        const TipoNo& outro = Nos[b.NoInicial == no ? b.NoFinal : b.NoInicial];
        const float az = AzimuteSegmento(n.CoordE / 100.0, n.CoordN / 100.0, outro.CoordE / 100.0,
                                         outro.CoordN / 100.0);
        // Quadrant 0, a reach close to an axis, marks no sector.
        if (const int16_t q = QuadranteDoSetor(az); q != 0) custos[static_cast<std::size_t>(q - 1)] = 1;
    }
    return custos;
}

int16_t ContaConflitos(int16_t no, int16_t q, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p)
{
    // All six run: the cost of a quadrant counts every kind of conflict.
    const bool conflitos[] = {
        ConflitoRotuloComTrechos(no, q, v, p),      ConflitoRotuloComNos(no, q, v, p),
        ConflitoCaixaRotuloComTrechos(no, q, v, p), ConflitoCaixaRotuloComNos(no, q, v, p),
        ConflitoRotuloComRotulos(no, q, v, p),      ConflitoCaixaRotuloComRotulos(no, q, v, p),
    };
    int16_t n = 0;
    for (const bool c : conflitos) n = static_cast<int16_t>(n + (c ? 1 : 0));
    return n;
}

} // namespace

// The angle is counter-clockwise from east: dx = 1, dy = -1 gives atan(-1) + 2π = 7π/4, and dx =
// -1, dy = -1 gives π/4 + π = 5π/4. Coincident points give 0.
float AzimuteSegmento(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    float a;
    // A vertical segment gives π/2 upward, and 3π/2 downward once the negative value is wrapped.
    if (dx == 0) {
        a = static_cast<float>(Sinal(dy) * Pi / 2);
        if (a < 0) a = static_cast<float>(a + 2 * Pi);
    } else if (dy != 0 || dx >= 0) {
        a = static_cast<float>(std::atan(dy / dx));
    } else {
        a = static_cast<float>(Pi);
    }
    if (dx < 0 && dy > 0) a = static_cast<float>(a + Pi);
    if (dx > 0 && dy < 0) a = static_cast<float>(a + 2 * Pi);
    if (dx < 0 && dy < 0) a = static_cast<float>(a + Pi);
    return a;
}

int16_t QuadranteDoSetor(float azimute)
{
    // Open sectors in degrees: 45° gives 1 and 300° gives 2, while 90° or 5° gives 0.
    const struct {
        double de, ate;
        int16_t quadrante;
    } setores[] = {{5, 85, 1}, {275, 355, 2}, {95, 175, 3}, {185, 265, 4}};
    for (const auto& s : setores)
        if (azimute > Radianos(s.de) && azimute < Radianos(s.ate)) return s.quadrante;
    return 0;
}

int16_t EscolheQuadranteMenorCusto(const std::array<int16_t, 4>& custos)
{
    // The strict comparison keeps the lowest quadrant on a tie: costs {3, 1, 1, 2} give 2.
    int16_t escolhido = 1;
    for (int16_t a = 1; a <= 4; ++a) {
        const int16_t custo = custos[static_cast<std::size_t>(a - 1)];
        if (custo == 0) return a;
        if (custo < custos[static_cast<std::size_t>(escolhido - 1)]) escolhido = a;
    }
    return escolhido;
}

int16_t EscolheQuadranteRotulo(int16_t no, const VizinhosRotulo& vizinhos, const PosicionamentoRedeDXF& p)
{
    std::array<int16_t, 4> custos = CustosDosSetores(no);
    // Quadrants after the first free one are not scored: it wins anyway.
    for (int16_t q = 1; q <= 4; ++q) {
        int16_t& custo = custos[static_cast<std::size_t>(q - 1)];
        // A conflict weighs 2 against 1 for a reach's sector, so a quadrant crossed only by a
        // reach (cost 1) beats one with a single conflict (cost 2).
        custo = static_cast<int16_t>(custo + 2 * ContaConflitos(no, q, vizinhos, p));
        if (custo == 0) break;
    }
    return EscolheQuadranteMenorCusto(custos);
}

int16_t EscolheQuadranteRotulo(int16_t no, const std::vector<int16_t>& listaNos, const PosicionamentoRedeDXF& p)
{
    // The neighbours are gathered from the whole list on each call.
    return EscolheQuadranteRotulo(no, VizinhosRotuloCompletos(no, listaNos), p);
}

int16_t EscolheQuadranteRotulo(int16_t no, const IndiceRotulosNos& indice, const PosicionamentoRedeDXF& p)
{
    return EscolheQuadranteRotulo(no, indice.Vizinhos(no), p);
}
