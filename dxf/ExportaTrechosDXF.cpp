/*
 * Writes the reach block of the plan's DXF export. It makes two passes over the reaches: the first
 * writes each reach's line, and the second writes a direction mark and the attribute texts at the
 * reach's midpoint. The node points come from PontoDoNoDXF and are placed by PosicionaPontoRede.
 * Only the first pass widens the export extents, so the second pass recomputes the same ends
 * without counting them again. The texts are laid out as (u, v) offsets in paper millimetres,
 * turned to a readable direction, and the flows are read from ResultadosBacias only when results
 * are wanted.
 */
#include "dxf/ExportaTrechosDXF.h"

#include "base/Formatacao.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "dxf/EscritorDXF.h"
#include "dxf/ExportaFundosDXF.h"
#include "dxf/MedidasExportaDXF.h"
#include "dxf/RotulosNosDXF.h"

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.141592654;

// Gives -1, 0 or 1; zero gives 0.
int Sinal(double v) { return (v > 0) - (v < 0); }

// The two ends of a reach, start node first, placed.
struct PontasTrecho {
    // `a` is the start node and `c` the end node.
    PontoMetrosDXF a, c;
};

PontasTrecho PontasDoTrecho(const TipoBacia& b, const PosicionamentoRedeDXF& p, bool ampliaExtensao)
{
    PontasTrecho t{PontoDoNoDXF(Nos[b.NoInicial]), PontoDoNoDXF(Nos[b.NoFinal])};
    // Only the line pass asks for this; the mark-and-text pass passes false because it recomputes
    // the same ends.
    if (ampliaExtensao) {
        AtualizaExtensaoDXF(t.a.x, t.a.y);
        AtualizaExtensaoDXF(t.c.x, t.c.y);
    }
    PosicionaPontoRede(p, t.a.x, t.a.y);
    PosicionaPontoRede(p, t.c.x, t.c.y);
    return t;
}

void EscreveLinhaTrecho(std::ostream& arquivo, const PontasTrecho& t)
{
    const double az = AzimuteSegmento(t.a.x, t.a.y, t.c.x, t.c.y);
    // Shortens each end by the node circle's radius (the same MultiploEscalaDXF(2) the node block
    // draws), so the line stops at both rims.
    const double r = MultiploEscalaDXF(2);
    const double dx = r * std::cos(az), dy = r * std::sin(az);
    EscreveLinhaDXF(arquivo, "Rios", 5, t.a.x + dx, t.a.y + dy, 0, t.c.x - dx, t.c.y - dy, 0);
}

// Direction of the texts, kept readable (never upside down), and the side
// of the start node along it: 1 when the start lies west of the end (south,
// for a reach running north-south), -1 east (north), 0 on the same point.
struct DirecaoTextos {
    // Radians, as a Single. It lies in [0, π/2] or in (3π/2, 2π).
    float t;
    int lado;
};

DirecaoTextos DirecaoDosTextos(const PontasTrecho& p, int16_t fatorLado)
{
    DirecaoTextos d{};
    if (p.a.x != p.c.x) {
        // The arctangent lies in (-π/2, π/2). Example: from (0,0) to (10,-10), atan(10/-10) =
        // -π/4, which becomes 7π/4 at the first correction below, and lado = -Sinal(-10)·1 = 1.
        d.t = static_cast<float>(std::atan((p.a.y - p.c.y) / (p.a.x - p.c.x)));
        d.lado = -Sinal(p.a.x - p.c.x) * fatorLado;
    } else {
        // A vertical reach is given exactly π/2, and its side comes from y instead of x.
        d.t = static_cast<float>(kPi / 2);
        d.lado = -Sinal(p.a.y - p.c.y) * fatorLado;
    }
    // The limits are compared as Singles, so a vertical reach keeps exactly π/2.
    const float meioPi = static_cast<float>(kPi / 2);
    const float tresMeiosPi = static_cast<float>(3 * kPi / 2);
    const float doisPi = static_cast<float>(2 * kPi);
    if (d.t < 0) d.t = static_cast<float>(d.t + 2 * kPi);
    if (d.t > meioPi && d.t < tresMeiosPi) d.t = static_cast<float>(d.t + kPi);
    if (d.t > doisPi) d.t = static_cast<float>(d.t - 2 * kPi);
    return d;
}

std::string ComUnidade(double valor, const char* mascara, const char* unidade)
{
    return FormataComPreenchimento(valor, mascara) + unidade;
}

// One attribute text, `u` along the reading direction from the midpoint and
// `v` across it (positive to its left).
struct TextoTrecho {
    const char* layer;
    const char* alinhamento;
    double u, v;
    std::string texto;
};

void EscreveTextoTrecho(std::ostream& arquivo, double mx, double my, float t, const TextoTrecho& x)
{
    // Turns (u, v) by t: px = mx + u·cos t - v·sin t and py = my + u·sin t + v·cos t. At t = 0 the
    // text sits at (mx + u, my + v).
    const double px = mx + x.u * std::cos(t) - x.v * std::cos(kPi / 2 - t);
    const double py = my + x.u * std::sin(t) + x.v * std::sin(kPi / 2 - t);
    EscreveTextoDXF(arquivo, x.alinhamento, px, py, x.layer, 1, AlturaTextoRedeDXF(), x.texto,
                    static_cast<float>(t * 180 / kPi));
}

// Fall of the ground from the start node to the end node over the
// calculation length; 0 when that length is not positive.
float Declividade(const TipoBacia& b)
{
    // The negated test also returns 0 for a length that is NaN.
    if (!(b.ComprimentoCalculo > 0)) return 0;
    // Positive when the start node lies higher than the end node.
    return (Nos[b.NoInicial].CotaTerreno - Nos[b.NoFinal].CotaTerreno) / b.ComprimentoCalculo;
}

void EscreveMarcaETextos(std::ostream& arquivo, int i, const PosicionamentoRedeDXF& p, int16_t fatorLado,
                         bool comResultados)
{
    const TipoBacia& b = Bacias[i];
    const PontasTrecho pt = PontasDoTrecho(b, p, false);
    const double mx = pt.a.x / 2 + pt.c.x / 2, my = pt.a.y / 2 + pt.c.y / 2;
    const double k = MilimetroPapelDXF();
    EscrevePolilinhaDXF(arquivo, "Rios", 7, mx, my, 0.91 * k, 1.1 * k,
                        AzimuteSegmento(pt.a.x, pt.a.y, pt.c.x, pt.c.y));

    const DirecaoTextos d = DirecaoDosTextos(pt, fatorLado);
    // Puts the start and end texts a fixed margin in from the reach's halfway length. lado then
    // puts them on the start's side and the end's side along the reading direction.
    const double recuo = static_cast<double>(b.ComprimentoPlanta) / 2 - MultiploEscalaDXF(4);
    const double uInicio = -d.lado * recuo, uFim = d.lado * recuo;
    const char* alinhaInicio = d.lado > 0 ? "Left" : "Right";
    const char* alinhaFim = d.lado > 0 ? "Right" : "Left";
    // Any node kind other than a pass-through node counts as a reservoir. Its start text then
    // shows the reservoir inflow, and an outflow line is added below it.
    const bool reservatorio = Nos[b.NoInicial].TipoDoNo != NoPassagem;

    // These four texts are centred on the midpoint: name and area above the line, length and slope
    // below it. The area is divided by 10⁶ to print as km².
    const TextoTrecho antes[] = {
        {"Nome", "Center", 0, 3.6 * k, SemBrancos(b.IdBacia)},
        {"AreaBacia", "Center", 0, 1.5 * k, ComUnidade(b.AreaCalculo / 1000000.0, "0.000", "km2")},
        {"Comprimento", "Center", 0, -3 * k, ComUnidade(b.ComprimentoCalculo, "0.00", "m")},
        {"Declividade", "Center", 0, -5.1 * k, ComUnidade(Declividade(b), "0.00000", "m/m")},
    };
    for (const TextoTrecho& x : antes) EscreveTextoTrecho(arquivo, mx, my, d.t, x);
    // Without results, only these four texts are written.
    if (!comResultados) return;
    // ResultadosBacias must hold index i; ResultadosDaRedeAtual checks that before the export
    // starts.
    const TipoResultadoBacia& res = ResultadosBacias[i];
    EscreveTextoTrecho(arquivo, mx, my, d.t,
                       {"QmaxIni", alinhaInicio, uInicio, 0.5 * k,
                        ComUnidade(reservatorio ? res.QmaxAfluenteReserv : res.QmaxInicial, "0.000", "m3/s")});
    if (reservatorio)
        EscreveTextoTrecho(arquivo, mx, my, d.t,
                           {"Qsaida", alinhaInicio, uInicio, -1.9 * k, ComUnidade(res.QsaidaMax, "0.000", "m3/s")});
    const TextoTrecho depois[] = {
        {"QmaxFim", alinhaFim, uFim, 0.5 * k, ComUnidade(res.QmaxFinal, "0.000", "m3/s")},
        {"Aacum", alinhaFim, uFim, -1.9 * k, ComUnidade(res.AreaTotal / 1000000.0, "0.000", "km2")},
    };
    for (const TextoTrecho& x : depois) EscreveTextoTrecho(arquivo, mx, my, d.t, x);
}

} // namespace

void ExportaTrechosDXF(std::ostream& arquivo, const PosicionamentoRedeDXF& p, int16_t fatorLado, bool comResultados)
{
    EscreveComentarioDXF(arquivo, "Trechos");
    // Every line is written before any mark or text. Only this pass widens the extents.
    for (int i = 1; i <= NumBacias; ++i) EscreveLinhaTrecho(arquivo, PontasDoTrecho(Bacias[i], p, true));
    for (int i = 1; i <= NumBacias; ++i) EscreveMarcaETextos(arquivo, i, p, fatorLado, comResultados);
}
