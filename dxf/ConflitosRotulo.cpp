/*
 * Builds a node's label geometry in metres, placed for the export: a diagonal line starting on the
 * node circle of radius 2k, k being EscalaExportaDXF / 1000, and a text box hung on the line's
 * outer end. Each conflict test builds its candidate from LinhaRotulo or CaixaRotulo and checks it
 * only against the neighbours passed in. Placed labels are read from QuadranteRotuloNo for
 * lower-indexed nodes only, so nodes must be labelled in ascending order for those tests to see
 * them.
 */
#include "dxf/ConflitosRotulo.h"

#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "dxf/RotulosNosDXF.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {

constexpr double Pi = 3.141592654;

struct DirecaoRotulo {
    double graus;
    int16_t sentido;  // +1 the text runs to the right, -1 to the left
};

// Quadrant 1 points up-right, 2 down-right, 3 up-left and 4 down-left. Any other value throws, and
// the exception leaves every test that asks for it.
DirecaoRotulo DirecaoDoQuadrante(int16_t quadrante)
{
    switch (quadrante) {
    case 1: return {45, 1};
    case 2: return {315, 1};
    case 3: return {135, -1};
    case 4: return {225, -1};
    default: throw std::invalid_argument("quadrante de rótulo " + std::to_string(quadrante));
    }
}

// The quadrant placed for node m earlier in this export, or 0 when m has no
// label yet (QuadranteRotuloNo shorter than m counts as no label too).
int16_t QuadranteColocado(int16_t m)
{
    // A stored value outside 1..4 also means no label.
    if (m < 1 || static_cast<std::size_t>(m) > QuadranteRotuloNo.size()) return 0;
    const int16_t q = QuadranteRotuloNo[static_cast<std::size_t>(m - 1)];
    return q >= 1 && q <= 4 ? q : 0;
}

bool LinhaCruzaLinha(const SegmentoPlano& s, const SegmentoPlano& t)
{
    return SegmentosSeCruzam(s.a.x, s.a.y, s.b.x, s.b.y, t.a.x, t.a.y, t.b.x, t.b.y);
}

bool LinhaCruzaCaixa(const SegmentoPlano& s, const Quadrilatero& q)
{
    return SegmentoCruzaQuadrilatero(s.a.x, s.a.y, s.b.x, s.b.y, q);
}

} // namespace

double FatorEscalaRotulo() { return EscalaExportaDXF / 1000.0; }

// Example: multiplo 2 at scale 500 gives 1000 / 1000 = 1.0. The division is done in double, so 22
// at scale 250 gives 5.5.
double MultiploEscalaRotulo(int32_t multiplo)
{
    // 64 bits: the panel bounds the scale, but a product out of 32 bits must not overflow here.
    return static_cast<double>(static_cast<int64_t>(multiplo) * EscalaExportaDXF) / 1000;
}

PontoPlano PontoNoPosicionado(int16_t no, const PosicionamentoRedeDXF& p)
{
    const TipoNo& n = Nos[no];
    // Stored coordinates are divided by 100, so CoordE 123456 becomes 1234.56, before
    // PosicionaPontoRede moves the point in place.
    PontoPlano ponto{n.CoordE / 100.0, n.CoordN / 100.0};
    PosicionaPontoRede(p, ponto.x, ponto.y);
    return ponto;
}

SegmentoPlano SegmentoTrechoPosicionado(int16_t trecho, const PosicionamentoRedeDXF& p)
{
    const TipoBacia& b = Bacias[trecho];
    return {PontoNoPosicionado(b.NoInicial, p), PontoNoPosicionado(b.NoFinal, p)};
}

SegmentoPlano LinhaRotulo(int16_t no, int16_t quadrante, const PosicionamentoRedeDXF& p)
{
    const double teta = DirecaoDoQuadrante(quadrante).graus * Pi / 180;
    const double c = std::cos(teta), s = std::sin(teta);
    const PontoPlano centro = PontoNoPosicionado(no, p);
    const double raio = MultiploEscalaRotulo(2);
    // At k = 1 in quadrant 1 the line starts about 1.414 from the centre on each axis. It ends 4
    // further on each axis, since 4√2 × cos 45° = 4.
    const double comprimento = 4 * std::sqrt(2.0) * FatorEscalaRotulo();
    const PontoPlano p1{centro.x + raio * c, centro.y + raio * s};
    return {p1, {p1.x + comprimento * c, p1.y + comprimento * s}};
}

Quadrilatero CaixaRotulo(int16_t no, int16_t quadrante, int16_t largura, const PosicionamentoRedeDXF& p)
{
    const PontoPlano p2 = LinhaRotulo(no, quadrante, p).b;
    const double meiaAltura = MultiploEscalaRotulo(2);
    // sentido makes lado negative in quadrants 3 and 4, so the box grows leftwards: width 22 at k
    // = 1 spans from x to x − 22.
    const double lado = MultiploEscalaRotulo(DirecaoDoQuadrante(quadrante).sentido * largura);
    return {{{p2.x, p2.y - meiaAltura},
             {p2.x, p2.y + meiaAltura},
             {p2.x + lado, p2.y + meiaAltura},
             {p2.x + lado, p2.y - meiaAltura}}};
}

bool ConflitoRotuloComTrechos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p)
{
    const SegmentoPlano linha = LinhaRotulo(no, quadrante, p);
    for (const int16_t j : v.TrechosLinha)
        if (LinhaCruzaLinha(linha, SegmentoTrechoPosicionado(j, p))) return true;
    return false;
}

bool ConflitoRotuloComNos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p)
{
    const SegmentoPlano linha = LinhaRotulo(no, quadrante, p);
    const double raio = MultiploEscalaRotulo(2);
    for (const int16_t m : v.Nos) {
        // The node's own circle is skipped, since the line starts on its rim.
        if (m == no) continue;
        const PontoPlano c = PontoNoPosicionado(m, p);
        if (SegmentoCruzaCirculo(linha.a.x, linha.a.y, linha.b.x, linha.b.y, c.x, c.y, raio)) return true;
    }
    return false;
}

bool ConflitoCaixaRotuloComTrechos(int16_t no, int16_t quadrante, const VizinhosRotulo& v,
                                   const PosicionamentoRedeDXF& p)
{
    // Against reaches the box is 28 wide; against nodes and labels it is 22.
    const Quadrilatero caixa = CaixaRotulo(no, quadrante, 28, p);
    for (const int16_t j : v.TrechosCaixa)
        if (LinhaCruzaCaixa(SegmentoTrechoPosicionado(j, p), caixa)) return true;
    return false;
}

bool ConflitoCaixaRotuloComNos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p)
{
    const Quadrilatero caixa = CaixaRotulo(no, quadrante, 22, p);
    const double raio = MultiploEscalaRotulo(2);
    // The node itself is not skipped. Its box's nearest corner lies about 6.4k from the centre in
    // every quadrant, well outside its own 2k circle.
    for (const int16_t m : v.Nos) {
        const PontoPlano c = PontoNoPosicionado(m, p);
        if (CirculoCruzaQuadrilatero(c.x, c.y, raio, caixa)) return true;
    }
    return false;
}

bool ConflitoRotuloComRotulos(int16_t no, int16_t quadrante, const VizinhosRotulo& v, const PosicionamentoRedeDXF& p)
{
    const SegmentoPlano linha = LinhaRotulo(no, quadrante, p);
    for (const int16_t m : v.Nos) {
        // A higher-indexed node counts as unlabelled even if QuadranteRotuloNo holds a quadrant
        // for it.
        const int16_t qm = m < no ? QuadranteColocado(m) : 0;
        if (qm == 0) continue;
        if (LinhaCruzaLinha(linha, LinhaRotulo(m, qm, p)) || LinhaCruzaCaixa(linha, CaixaRotulo(m, qm, 22, p)))
            return true;
    }
    return false;
}

bool ConflitoCaixaRotuloComRotulos(int16_t no, int16_t quadrante, const VizinhosRotulo& v,
                                   const PosicionamentoRedeDXF& p)
{
    const Quadrilatero caixa = CaixaRotulo(no, quadrante, 22, p);
    for (const int16_t m : v.Nos) {
        const int16_t qm = m < no ? QuadranteColocado(m) : 0;
        if (qm == 0) continue;
        if (LinhaCruzaCaixa(LinhaRotulo(m, qm, p), caixa) || QuadrilaterosSeCruzam(caixa, CaixaRotulo(m, qm, 22, p)))
            return true;
    }
    return false;
}
