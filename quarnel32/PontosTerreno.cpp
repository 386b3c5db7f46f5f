#include "quarnel32/PontosTerreno.h"

#include "quarnel32/RotinasMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Two slots per quadrant: each quadrant keeps its two nearest points.
struct Vaga {
    float d = 0;  // m
    float z = 0;
    bool usada = false;
};

struct Vagas {
    Vaga v[8];

    // A point offered to quadrant q (1..4): an empty slot takes it; else it
    // replaces the farther slot (the second when both are as far) when nearer.
    void Oferece(int32_t q, float d, float z)
    {
        Vaga& a = v[2 * q - 2];
        Vaga& b = v[2 * q - 1];
        if (!a.usada) a = {d, z, true};
        else if (!b.usada) b = {d, z, true};
        else if (std::max(a.d, b.d) > d) (a.d > b.d ? a : b) = {d, z, true};
    }

    // Inverse-distance-squared mean, in singles; no value without a used slot.
    float Media() const
    {
        float somaPesos = 0, somaPonderada = 0;
        bool alguma = false;
        for (const Vaga& s : v) {
            if (!s.usada) continue;
            const float inverso = 1.0f / s.d;
            const float peso = inverso * inverso;
            somaPesos += peso;
            somaPonderada += peso * s.z;
            alguma = true;
        }
        return alguma ? somaPonderada / somaPesos : kSemCota;
    }
};

int64_t DivideAbaixo(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

float DistanciaMetros(int64_t cx, int64_t cy, const PontoTerreno& p)
{
    return static_cast<float>(Geometria::Distancia_Cm(cx, cy, p.x, p.y));
}

} // namespace

namespace {

// Every data point in the order they are offered: the first object's points,
// line ends and polyline vertices, then the second object's points. Points
// with a negative elevation mean "no elevation" and a non-finite one would
// poison every mean near it: both are passed over, keeping their place.
template <typename F>
void ParaCadaPonto(const EntidadesExternasDXF* primeiro, const EntidadesExternasDXF* segundo, F&& f)
{
    uint32_t ordem = 0;
    auto oferece = [&](int32_t x, int32_t y, float z) {
        if (z >= 0 && std::isfinite(z)) f(x, y, z, ordem);
        ++ordem;
    };
    if (primeiro) {
        const EntidadesExternasDXF& e = *primeiro;
        if (e.pontos)
            for (int32_t i = 0; i < e.contagem.NumPontos; ++i) oferece(e.pontos[i].X, e.pontos[i].Y, e.pontos[i].Z);
        if (e.linhas)
            for (int32_t i = 0; i < e.contagem.NumLinhas; ++i) {
                const TipoLinhaDXF& l = e.linhas[i];
                oferece(l.X1, l.Y1, l.Z);
                oferece(l.X2, l.Y2, l.Z);
            }
        if (e.polilinhas && e.vertices)
            for (int32_t i = 0; i < e.contagem.NumPolilinhas; ++i) {
                const TipoPolilinhaDXF& p = e.polilinhas[i];
                // Only vertices inside the caller's array are read.
                const int64_t inicio = std::max<int64_t>(p.PrimeiroVertice, 1);
                const int64_t fim = std::min<int64_t>(int64_t{p.PrimeiroVertice} + p.NumVertices - 1,
                                                      e.contagem.NumVertices);
                for (int64_t v = inicio; v <= fim; ++v) oferece(e.vertices[v - 1].X, e.vertices[v - 1].Y, p.Elevacao);
            }
    }
    if (segundo && segundo->pontos)
        for (int32_t i = 0; i < segundo->contagem.NumPontos; ++i)
            oferece(segundo->pontos[i].X, segundo->pontos[i].Y, segundo->pontos[i].Z);
}

} // namespace

PontosTerreno::PontosTerreno(const EntidadesExternasDXF* primeiro, const EntidadesExternasDXF* segundo)
{
    // Three passes over the caller's arrays: extent, bucket sizes, placement.
    int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
    size_t n = 0;
    ParaCadaPonto(primeiro, segundo, [&](int32_t x, int32_t y, float, uint32_t) {
        xmin = std::min<int64_t>(xmin, x);
        xmax = std::max<int64_t>(xmax, x);
        ymin = std::min<int64_t>(ymin, y);
        ymax = std::max<int64_t>(ymax, y);
        ++n;
    });
    if (n == 0) return;
    // About two points per bucket.
    const double area = static_cast<double>(xmax - xmin + 1) * static_cast<double>(ymax - ymin + 1);
    lado_ = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::sqrt(2.0 * area / static_cast<double>(n)))));
    x0_ = xmin;
    y0_ = ymin;
    auto dimensiona = [&] {
        colunas_ = (xmax - xmin) / lado_ + 1;
        linhas_ = (ymax - ymin) / lado_ + 1;
    };
    dimensiona();
    while (colunas_ * linhas_ > 4 * static_cast<int64_t>(n) + 16) {
        lado_ *= 2;
        dimensiona();
    }
    auto balde = [this](int32_t x, int32_t y) {
        return static_cast<size_t>(((y - y0_) / lado_) * colunas_ + (x - x0_) / lado_);
    };
    inicioBalde_.assign(static_cast<size_t>(colunas_ * linhas_ + 1), 0);
    ParaCadaPonto(primeiro, segundo, [&](int32_t x, int32_t y, float, uint32_t) { ++inicioBalde_[balde(x, y) + 1]; });
    for (size_t b = 1; b < inicioBalde_.size(); ++b) inicioBalde_[b] += inicioBalde_[b - 1];
    // Each bucket keeps its points in order.
    pontos_ = std::make_unique_for_overwrite<PontoTerreno[]>(n);
    numPontos_ = n;
    porOrdem_.resize(n);
    std::vector<uint32_t> livre(inicioBalde_.begin(), inicioBalde_.end() - 1);
    size_t i = 0;
    ParaCadaPonto(primeiro, segundo, [&](int32_t x, int32_t y, float z, uint32_t ordem) {
        const uint32_t destino = livre[balde(x, y)]++;
        pontos_[destino] = {x, y, z, ordem};
        porOrdem_[i++] = destino;
    });
}

float PontosTerreno::ValorCelulaVarredura(int64_t cx, int64_t cy) const
{
    Vagas vagas;
    for (const uint32_t i : porOrdem_) {
        const PontoTerreno& p = pontos_[i];
        if (p.x == cx && p.y == cy) return p.z;
        vagas.Oferece(Geometria::Quadrante(cx, cy, p.x, p.y), DistanciaMetros(cx, cy, p), p.z);
    }
    return vagas.Media();
}

// Candidates of quadrant q, visited in quarter rings of buckets around the
// centre's bucket, until no bucket left could hold one of the two nearest or
// tie with the second.
void PontosTerreno::BuscaQuadrante(int32_t q, int64_t cx, int64_t cy, int64_t bc, int64_t br, Rascunho& r) const
{
    std::vector<CandidatoTerreno>& saida = r.quadrante[q - 1];
    saida.clear();
    const int64_t sx = (q == 1 || q == 4) ? 1 : -1;
    const int64_t sy = (q == 1 || q == 2) ? 1 : -1;
    // Bucket steps away from the centre's bucket, in the quadrant's direction.
    const int64_t iMin = sx > 0 ? -bc : bc - (colunas_ - 1), iMax = sx > 0 ? colunas_ - 1 - bc : bc;
    const int64_t jMin = sy > 0 ? -br : br - (linhas_ - 1), jMax = sy > 0 ? linhas_ - 1 - br : br;
    if (iMax < 0 || jMax < 0) return;
    float primeira = std::numeric_limits<float>::infinity(), segunda = primeira;
    auto visita = [&](int64_t i, int64_t j) {
        const size_t b = static_cast<size_t>((br + sy * j) * colunas_ + (bc + sx * i));
        for (uint32_t k = inicioBalde_[b]; k < inicioBalde_[b + 1]; ++k) {
            const PontoTerreno& p = pontos_[k];
            if (Geometria::Quadrante(cx, cy, p.x, p.y) != q) continue;
            const float d = DistanciaMetros(cx, cy, p);
            saida.push_back({d, p.z, p.ordem});
            if (d < primeira) {
                segunda = primeira;
                primeira = d;
            } else if (d < segunda) {
                segunda = d;
            }
        }
    };
    const int64_t i0 = std::max<int64_t>(0, iMin), j0 = std::max<int64_t>(0, jMin);
    for (int64_t k = std::max(i0, j0);; ++k) {
        if (k <= iMax)
            for (int64_t j = j0; j <= std::min(k, jMax); ++j) visita(k, j);
        if (k <= jMax)
            for (int64_t i = i0; i <= std::min(k - 1, iMax); ++i) visita(i, k);
        if (k >= iMax && k >= jMax) return;
        // Every bucket not yet visited lies at least this far from the centre.
        double alcance = std::numeric_limits<double>::infinity();
        if (k < iMax)
            alcance = static_cast<double>(sx > 0 ? x0_ + (bc + k + 1) * lado_ - cx : cx - (x0_ + (bc - k) * lado_));
        if (k < jMax)
            alcance = std::min(alcance, static_cast<double>(sy > 0 ? y0_ + (br + k + 1) * lado_ - cy
                                                                    : cy - (y0_ + (br - k) * lado_)));
        if (static_cast<double>(segunda) < alcance / 100.0 * (1 - 1e-6)) return;
    }
}

float PontosTerreno::ValorCelula(int64_t cx, int64_t cy, Rascunho& r) const
{
    if (numPontos_ == 0) return kSemCota;
    const int64_t bc = DivideAbaixo(cx - x0_, lado_);
    const int64_t br = DivideAbaixo(cy - y0_, lado_);
    // A point on the centre can only lie in the centre's bucket; the first offered wins.
    if (bc >= 0 && bc < colunas_ && br >= 0 && br < linhas_) {
        const size_t b = static_cast<size_t>(br * colunas_ + bc);
        const PontoTerreno* acerto = nullptr;
        for (uint32_t k = inicioBalde_[b]; k < inicioBalde_[b + 1]; ++k) {
            const PontoTerreno& p = pontos_[k];
            if (p.x == cx && p.y == cy && (!acerto || p.ordem < acerto->ordem)) acerto = &p;
        }
        if (acerto) return acerto->z;
    }
    Vagas vagas;
    for (int32_t q = 1; q <= 4; ++q) {
        BuscaQuadrante(q, cx, cy, bc, br, r);
        std::vector<CandidatoTerreno>& c = r.quadrante[q - 1];
        const auto antes = [](const CandidatoTerreno& a, const CandidatoTerreno& b) {
            return a.d < b.d || (a.d == b.d && a.ordem < b.ordem);
        };
        const size_t n = std::min<size_t>(2, c.size());
        std::partial_sort(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(n), c.end(), antes);
        // Points as far as the second nearest beyond the two: which of them a
        // full scan keeps depends on the order of all the points before them.
        // When they all share one elevation, any of them gives the same mean.
        for (size_t i = n; i < c.size(); ++i)
            if (c[i].d == c[1].d) {
                for (const CandidatoTerreno& e : c)
                    if (e.d == c[1].d && e.z != c[1].z) return ValorCelulaVarredura(cx, cy);
                break;
            }
        if (n == 2 && c[1].ordem < c[0].ordem) std::swap(c[0], c[1]);
        for (size_t i = 0; i < n; ++i) vagas.Oferece(q, c[i].d, c[i].z);
    }
    return vagas.Media();
}
