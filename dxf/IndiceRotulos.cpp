/*
 * Finds the nodes and reaches that lie near a node, for label placement, in one of two ways:
 * measuring against every listed node and every reach, or through a uniform grid built once over
 * them. The constructor puts the grid's origin at the lowest coordinates of all nodes and reach
 * ends, and makes each cell as wide as the larger neighbourhood plus a slack. Each node goes into
 * one cell. Each reach goes into every cell its segment passes, unless that exceeds a cap; such a
 * reach is kept aside and measured for every node. Vizinhos then classifies only the items of the
 * cells around the node, with the same tests as the full pass.
 */
#include "dxf/IndiceRotulos.h"

#include "base/GlobaisRede.h"
#include "dxf/Geometria.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Slack around every cell search, far above any rounding of the distances:
// a neighbour can only be found in more cells, never in fewer.
constexpr double Folga = 1.0;
// A reach passing more cells than this is a candidate of every node instead.
constexpr int64_t MaximoCelulasTrecho = 128;

// Node coordinates are held in hundredths; dividing by 100 gives the metres the geometry functions
// work in.
PontoPlano PontoNo(int16_t no)
{
    const TipoNo& n = Nos[no];
    return {n.CoordE / 100.0, n.CoordN / 100.0};
}

struct SegmentoNaoPosicionado {
    PontoPlano a, c;
};

// Reach j runs from its initial to its final node; reaches are numbered 1 to NumBacias.
SegmentoNaoPosicionado SegmentoTrecho(int16_t trecho)
{
    const TipoBacia& b = Bacias[trecho];
    return {PontoNo(b.NoInicial), PontoNo(b.NoFinal)};
}

double DistanciaAoNo(const PontoPlano& n, int16_t m)
{
    const PontoPlano p = PontoNo(m);
    return DistanciaEntrePontos(n.x, n.y, p.x, p.y);
}

double DistanciaAoTrecho(const PontoPlano& n, int16_t trecho)
{
    const SegmentoNaoPosicionado s = SegmentoTrecho(trecho);
    return DistanciaPontoSegmento(n.x, n.y, s.a.x, s.a.y, s.c.x, s.c.y);
}

// One measured candidate into the lists it is near for.
void ClassificaNo(const PontoPlano& n, int16_t m, const LimitesVizinhanca& l, VizinhosRotulo& v)
{
    // Strict comparison, the same in the full and the grid path, so a node exactly at the limit is
    // not a neighbour in either.
    if (DistanciaAoNo(n, m) < l.linha) v.Nos.push_back(m);
}

void ClassificaTrecho(const PontoPlano& n, int16_t trecho, const LimitesVizinhanca& l, VizinhosRotulo& v)
{
    // Measured once; the two limits are independent, so a reach can land in both lists.
    const double d = DistanciaAoTrecho(n, trecho);
    if (d < l.linha) v.TrechosLinha.push_back(trecho);
    if (d < l.caixa) v.TrechosCaixa.push_back(trecho);
}

} // namespace

LimitesVizinhanca LimitesVizinhancaRotulo() { return {MultiploEscalaRotulo(30), 30.0}; }

VizinhosRotulo VizinhosRotuloCompletos(int16_t no, const std::vector<int16_t>& listaNos)
{
    const LimitesVizinhanca l = LimitesVizinhancaRotulo();
    const PontoPlano n = PontoNo(no);
    VizinhosRotulo v;
    // Reaches are taken from 1 to NumBacias, so the reach lists come out in ascending order.
    for (const int16_t m : listaNos) ClassificaNo(n, m, l, v);
    for (int j = 1; j <= NumBacias; ++j) ClassificaTrecho(n, static_cast<int16_t>(j), l, v);
    return v;
}

IndiceRotulosNos::IndiceRotulosNos(const std::vector<int16_t>& listaNos)
    : lista_(listaNos), limites_(LimitesVizinhancaRotulo())
{
    // With cells at least as wide as the search reach, a search of ±reach around a point spans at
    // most three cells per axis.
    celula_ = std::max(limites_.linha, limites_.caixa) + Folga;
    // Starting at infinity, the minimum over all nodes and reach ends becomes the origin, so
    // indexed points never have a negative cell offset.
    origemX_ = origemY_ = std::numeric_limits<double>::infinity();
    const auto amplia = [this](const PontoPlano& p) {
        origemX_ = std::min(origemX_, p.x);
        origemY_ = std::min(origemY_, p.y);
    };
    for (const int16_t m : lista_) amplia(PontoNo(m));
    for (int j = 1; j <= NumBacias; ++j) {
        const SegmentoNaoPosicionado s = SegmentoTrecho(static_cast<int16_t>(j));
        amplia(s.a);
        amplia(s.c);
    }
    // With no nodes and no reaches the origin would stay infinite; 0 keeps Celula's arithmetic
    // finite.
    if (!std::isfinite(origemX_)) origemX_ = origemY_ = 0;

    Entradas entradas;
    for (const int16_t m : lista_) {
        const PontoPlano p = PontoNo(m);
        entradas.emplace_back(Chave(Celula(p.x, origemX_), Celula(p.y, origemY_)), m);
    }
    nos_ = MontaGrade(std::move(entradas));
    entradas = {};
    for (int j = 1; j <= NumBacias; ++j)
        if (!InsereTrecho(static_cast<int16_t>(j), entradas)) trechosLongos_.push_back(static_cast<int16_t>(j));
    trechos_ = MontaGrade(std::move(entradas));
}

uint32_t IndiceRotulosNos::Celula(double v, double origem) const
{
    // Example: origin 0, cell 31, v = 70 gives floor(2.26) = 2. Values left of the origin, and
    // NaN, fail c > 0 and fall into cell 0. Huge values clamp to the largest index, so searches
    // past the grid's edges still land on its edge cells.
    const double c = std::floor((v - origem) / celula_);
    if (!(c > 0)) return 0;
    return c >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(c);
}

// The reach goes into every cell its segment passes, one row of cells added
// above and below in each column so that no rounding of the segment's height
// at a column edge drops a cell. False when that would be too many cells.
bool IndiceRotulosNos::InsereTrecho(int16_t trecho, Entradas& entradas) const
{
    const SegmentoNaoPosicionado s = SegmentoTrecho(trecho);
    const double xmin = std::min(s.a.x, s.c.x), xmax = std::max(s.a.x, s.c.x);
    const uint32_t c0 = Celula(xmin, origemX_), c1 = Celula(xmax, origemX_);
    const std::size_t tamanhoAntes = entradas.size();
    int64_t celulas = 0;
    // The 64-bit counter lets the loop end when c1 is the largest 32-bit index.
    for (uint64_t cx = c0; cx <= c1; ++cx) {
        double ylo = std::min(s.a.y, s.c.y), yhi = std::max(s.a.y, s.c.y);
        // A sloped segment keeps only the y span it covers within this column's x slice, which
        // narrows the rows; a vertical segment uses its full y range.
        if (s.a.x != s.c.x) {
            const double xa = std::max(xmin, origemX_ + static_cast<double>(cx) * celula_);
            const double xb = std::min(xmax, origemX_ + static_cast<double>(cx + 1) * celula_);
            const double inclinacao = (s.c.y - s.a.y) / (s.c.x - s.a.x);
            const double ya = s.a.y + (xa - s.a.x) * inclinacao, yb = s.a.y + (xb - s.a.x) * inclinacao;
            ylo = std::max(ylo, std::min(ya, yb));
            yhi = std::min(yhi, std::max(ya, yb));
            // Rounding can leave the clipped bounds crossed; swapping keeps r0 no greater than r1.
            if (ylo > yhi) std::swap(ylo, yhi);
        }
        const uint32_t r0 = Celula(ylo, origemY_), r1 = Celula(yhi, origemY_);
        // Example: rows 2 to 3 become rows 1 to 4, four cells; the added rows stop at 0 and at the
        // largest index.
        const uint64_t primeira = r0 > 0 ? r0 - 1u : 0u;
        const uint64_t ultima = r1 < 4294967295u ? r1 + 1u : r1;
        celulas += static_cast<int64_t>(ultima - primeira + 1);
        if (celulas > MaximoCelulasTrecho) {
            // The entries already added for this reach are dropped, so a refused reach is not left
            // partly in the grid.
            entradas.resize(tamanhoAntes);
            return false;
        }
        for (uint64_t cy = primeira; cy <= ultima; ++cy)
            entradas.emplace_back(Chave(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy)), trecho);
    }
    return true;
}

IndiceRotulosNos::Grade IndiceRotulosNos::MontaGrade(Entradas entradas)
{
    // Sorting by key, then item, groups each cell's items. Example: (k1,7), (k2,3), (k1,5) yield
    // chaves [k1,k2], inicio [0,2,3], itens [5,7,3].
    std::sort(entradas.begin(), entradas.end());
    Grade g;
    g.itens.reserve(entradas.size());
    for (const auto& [chave, item] : entradas) {
        if (g.chaves.empty() || g.chaves.back() != chave) {
            g.chaves.push_back(chave);
            g.inicio.push_back(static_cast<uint32_t>(g.itens.size()));
        }
        g.itens.push_back(item);
    }
    // The closing offset lets the last cell's range end at inicio[i + 1] too; an empty grid gets
    // inicio [0].
    g.inicio.push_back(static_cast<uint32_t>(g.itens.size()));
    return g;
}

template <typename F>
void IndiceRotulosNos::VisitaCelulas(const Grade& g, double x, double y, F visita) const
{
    // The reach comes from limites_, fixed at construction, and so matches the cell size.
    const double alcance = std::max(limites_.linha, limites_.caixa) + Folga;
    const uint32_t cx0 = Celula(x - alcance, origemX_), cx1 = Celula(x + alcance, origemX_);
    const uint32_t cy0 = Celula(y - alcance, origemY_), cy1 = Celula(y + alcance, origemY_);
    for (uint64_t cx = cx0; cx <= cx1; ++cx)
        for (uint64_t cy = cy0; cy <= cy1; ++cy) {
            const uint64_t chave = Chave(static_cast<uint32_t>(cx), static_cast<uint32_t>(cy));
            const auto it = std::lower_bound(g.chaves.begin(), g.chaves.end(), chave);
            if (it == g.chaves.end() || *it != chave) continue;
            const auto i = static_cast<std::size_t>(it - g.chaves.begin());
            for (uint32_t k = g.inicio[i]; k < g.inicio[i + 1]; ++k) visita(g.itens[k]);
        }
}

VizinhosRotulo IndiceRotulosNos::Vizinhos(int16_t no) const
{
    const LimitesVizinhanca l = LimitesVizinhancaRotulo();
    // Neighbourhoods wider than the cells (the scale grew since the grid was
    // built) are answered by the full comparison.
    if (l.linha > limites_.linha || l.caixa > limites_.caixa) return VizinhosRotuloCompletos(no, lista_);
    const PontoPlano n = PontoNo(no);
    VizinhosRotulo v;
    // Each node sits in one cell, so nodes can be classified as they are visited without
    // duplicates.
    VisitaCelulas(nos_, n.x, n.y, [&](int16_t m) { ClassificaNo(n, m, l, v); });
    std::vector<int16_t> candidatos = trechosLongos_;
    VisitaCelulas(trechos_, n.x, n.y, [&](int16_t j) { candidatos.push_back(j); });
    // A reach stored in several cells comes back once per cell; sorting and removing duplicates
    // measures it once and gives the ascending order of the full pass.
    std::sort(candidatos.begin(), candidatos.end());
    candidatos.erase(std::unique(candidatos.begin(), candidatos.end()), candidatos.end());
    for (const int16_t j : candidatos) ClassificaTrecho(n, j, l, v);
    return v;
}
