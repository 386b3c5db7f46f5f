#include "quarnel32/GradeContornos.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The reach of a segment never exceeds 2^33 cm, so exponents stay below this.
constexpr int kExpoentes = 40;

// Smallest e with 2^e >= v (0 for v <= 1).
int ExpoenteTeto(uint64_t v)
{
    return v <= 1 ? 0 : static_cast<int>(std::bit_width(v - 1));
}

// How far a segment reaches from its lower left corner along either axis (cm).
int64_t Alcance(const SegmentoContorno& s)
{
    return std::max(std::abs(int64_t{s.e.x2} - s.e.x1), std::abs(int64_t{s.e.y2} - s.e.y1));
}

int32_t MenorX(const ExtremosSegmento& e) { return std::min(e.x1, e.x2); }
int32_t MenorY(const ExtremosSegmento& e) { return std::min(e.y1, e.y2); }

// Every segment in the order of a full scan: polylines and their segments,
// then lines. Polylines that point outside the vertex array take no part.
template <typename F>
void ParaCadaSegmento(const FonteContornos& fonte, F&& f)
{
    const int64_t np = fonte.NumPolilinhas();
    const int64_t nv = fonte.NumVertices();
    const int64_t nl = fonte.NumLinhas();
    uint32_t numero = 0;
    for (int64_t i = 0; i < np; ++i) {
        const TipoPolilinhaDXF p = fonte.Polilinha(i);
        if (p.PrimeiroVertice < 1 || p.NumVertices < 2 || int64_t{p.PrimeiroVertice} - 1 + p.NumVertices > nv)
            continue;
        const int64_t v0 = int64_t{p.PrimeiroVertice} - 1;
        const TipoVerticeDXF primeiro = fonte.Vertice(v0);
        const TipoVerticeDXF ultimo = fonte.Vertice(v0 + p.NumVertices - 1);
        const bool fechada = p.NumVertices > 2 && primeiro.X == ultimo.X && primeiro.Y == ultimo.Y;
        TipoVerticeDXF a = primeiro;
        for (int32_t k = 0; k + 1 < p.NumVertices; ++k) {
            const TipoVerticeDXF b = fonte.Vertice(v0 + k + 1);
            const uint32_t ultimoDeFechada = fechada && k == p.NumVertices - 2 ? 1 : 0;
            f(SegmentoContorno{{a.X, a.Y, b.X, b.Y}, {numero++, p.Elevacao, k, ultimoDeFechada}});
            a = b;
        }
    }
    for (int64_t i = 0; i < nl; ++i) {
        const TipoLinhaDXF l = fonte.Linha(i);
        f(SegmentoContorno{{l.X1, l.Y1, l.X2, l.Y2}, {numero++, l.Z, -1, 0}});
    }
}

// Asks for huge pages on a large block not yet touched: filling it then takes
// a few page faults instead of one per 4 kB.
void PedePaginasGrandes(void* bloco, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t k2MB = uintptr_t{1} << 21;
    const auto endereco = reinterpret_cast<uintptr_t>(bloco);
    const uintptr_t inicio = (endereco + k2MB - 1) & ~(k2MB - 1);
    const uintptr_t fim = (endereco + bytes) & ~(k2MB - 1);
    if (fim > inicio) madvise(reinterpret_cast<void*>(inicio), fim - inicio, MADV_HUGEPAGE);
#else
    (void)bloco;
    (void)bytes;
#endif
}

} // namespace

void GradeContornos::Atualiza(const FonteContornos& fonte)
{
    if (construida_ && identidade_ == fonte.Identidade() && contagens_[0] == fonte.NumPolilinhas() &&
        contagens_[1] == fonte.NumVertices() && contagens_[2] == fonte.NumLinhas())
        return;
    Constroi(fonte);
}

void GradeContornos::Constroi(const FonteContornos& fonte)
{
    construida_ = false;
    niveis_.clear();
    extremos_.reset();
    numeros_.reset();
    polilinhas_.clear();
    zLinhas_.clear();
    // First pass: the extent of the lower left corners and, by powers of two, how far segments reach.
    int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN, n = 0;
    segmentosDePolilinhas_ = 0;
    std::array<int64_t, kExpoentes> porExpoente{};
    ParaCadaSegmento(fonte, [&](const SegmentoContorno& s) {
        xmin = std::min<int64_t>(xmin, MenorX(s.e));
        xmax = std::max<int64_t>(xmax, MenorX(s.e));
        ymin = std::min<int64_t>(ymin, MenorY(s.e));
        ymax = std::max<int64_t>(ymax, MenorY(s.e));
        ++porExpoente[static_cast<size_t>(ExpoenteTeto(static_cast<uint64_t>(Alcance(s))))];
        ++n;
        if (s.d.k < 0) {
            zLinhas_.push_back(s.d.z);
            return;
        }
        if (s.d.k == 0) polilinhas_.push_back({s.d.numero, 0, s.d.z, false});
        ++polilinhas_.back().segmentos;
        polilinhas_.back().fechada = s.d.ultimoDeFechada != 0;
        segmentosDePolilinhas_ = s.d.numero + 1;
    });
    if (n > 0) {
        x0_ = xmin;
        y0_ = ymin;
        const int64_t largura = xmax - xmin, altura = ymax - ymin;
        // The finest cell: a power of two near the spacing of the first vertices,
        // with not many more cells than segments.
        const double area = static_cast<double>(largura + 1) * static_cast<double>(altura + 1);
        int menor = ExpoenteTeto(static_cast<uint64_t>(std::ceil(std::sqrt(area / static_cast<double>(n)))));
        while (((largura >> menor) + 1) * ((altura >> menor) + 1) > 4 * n + 16) ++menor;
        // A segment goes to the finest grid whose cell side is not shorter than its reach.
        std::array<int, kExpoentes> nivelDoExpoente{};
        std::array<int64_t, kExpoentes> porNivel{};
        for (int e = 0; e < kExpoentes; ++e) porNivel[static_cast<size_t>(std::max(e, menor))] += porExpoente[static_cast<size_t>(e)];
        std::array<int, kExpoentes> indiceDoNivel{};
        uint32_t inicio = 0;
        for (int d = menor; d < kExpoentes; ++d) {
            if (porNivel[static_cast<size_t>(d)] == 0) continue;
            Nivel v;
            v.deslocamento = d;
            v.colunas = (largura >> d) + 1;
            v.linhas = (altura >> d) + 1;
            v.inicioCelula.assign(static_cast<size_t>(v.colunas * v.linhas + 1), 0);
            v.inicioCelula[0] = inicio;
            inicio += static_cast<uint32_t>(porNivel[static_cast<size_t>(d)]);
            indiceDoNivel[static_cast<size_t>(d)] = static_cast<int>(niveis_.size());
            niveis_.push_back(std::move(v));
        }
        for (int e = 0; e < kExpoentes; ++e)
            nivelDoExpoente[static_cast<size_t>(e)] = indiceDoNivel[static_cast<size_t>(std::max(e, menor))];
        auto celula = [this](const Nivel& v, const SegmentoContorno& s) {
            return static_cast<size_t>(((MenorY(s.e) - y0_) >> v.deslocamento) * v.colunas +
                                       ((MenorX(s.e) - x0_) >> v.deslocamento));
        };
        auto nivel = [&](const SegmentoContorno& s) -> Nivel& {
            const int e = ExpoenteTeto(static_cast<uint64_t>(Alcance(s)));
            return niveis_[static_cast<size_t>(nivelDoExpoente[static_cast<size_t>(e)])];
        };
        // Second pass: segments per cell (counted one place on), then where each cell starts.
        ParaCadaSegmento(fonte, [&](const SegmentoContorno& s) {
            Nivel& v = nivel(s);
            ++v.inicioCelula[celula(v, s) + 1];
            v.alcance = std::max(v.alcance, Alcance(s));
        });
        for (Nivel& v : niveis_)
            for (size_t c = 1; c < v.inicioCelula.size(); ++c) v.inicioCelula[c] += v.inicioCelula[c - 1];
        // Third pass: each segment into its cell, in the order of the scan; the
        // starts serve as cursors and then hold each cell's end, so shift them back.
        extremos_ = std::make_unique_for_overwrite<ExtremosSegmento[]>(static_cast<size_t>(n));
        numeros_ = std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(n));
        PedePaginasGrandes(extremos_.get(), static_cast<size_t>(n) * sizeof(ExtremosSegmento));
        PedePaginasGrandes(numeros_.get(), static_cast<size_t>(n) * sizeof(uint32_t));
        ParaCadaSegmento(fonte, [&](const SegmentoContorno& s) {
            Nivel& v = nivel(s);
            const uint32_t i = v.inicioCelula[celula(v, s)]++;
            extremos_[i] = s.e;
            numeros_[i] = s.d.numero;
        });
        uint32_t fimAnterior = 0;
        for (Nivel& v : niveis_) {
            std::copy_backward(v.inicioCelula.begin(), v.inicioCelula.end() - 1, v.inicioCelula.end());
            v.inicioCelula.front() = fimAnterior;
            fimAnterior = v.inicioCelula.back();
        }
        OrdenaCelulasPorX();
    }
    identidade_ = fonte.Identidade();
    contagens_[0] = fonte.NumPolilinhas();
    contagens_[1] = fonte.NumVertices();
    contagens_[2] = fonte.NumLinhas();
    construida_ = true;
}

DadosSegmento GradeContornos::Dados(uint32_t numero) const
{
    if (numero >= segmentosDePolilinhas_) return {numero, zLinhas_[numero - segmentosDePolilinhas_], -1, 0};
    const auto p = std::upper_bound(polilinhas_.begin(), polilinhas_.end(), numero,
                                    [](uint32_t n, const PolilinhaDaGrade& q) { return n < q.primeiro; }) - 1;
    const auto k = static_cast<int32_t>(numero - p->primeiro);
    return {numero, p->z, k, p->fechada && static_cast<uint32_t>(k) + 1 == p->segmentos ? 1u : 0u};
}

// A cell holds a few segments: insertion sort, on both arrays.
void GradeContornos::OrdenaCelulasPorX()
{
    for (const Nivel& v : niveis_) {
        for (size_t c = 0; c + 1 < v.inicioCelula.size(); ++c) {
            const uint32_t inicio = v.inicioCelula[c], fim = v.inicioCelula[c + 1];
            for (uint32_t i = inicio + 1; i < fim; ++i) {
                const ExtremosSegmento e = extremos_[i];
                const uint32_t numero = numeros_[i];
                uint32_t j = i;
                for (; j > inicio && MenorX(extremos_[j - 1]) > MenorX(e); --j) {
                    extremos_[j] = extremos_[j - 1];
                    numeros_[j] = numeros_[j - 1];
                }
                extremos_[j] = e;
                numeros_[j] = numero;
            }
        }
    }
}

void GradeContornos::Celulas(int32_t x, int32_t y, double raioCm, double m, std::vector<FaixaCelulas>& saida) const
{
    if (!(raioCm >= 0)) return;
    const double xr = static_cast<double>(int64_t{x} - x0_);
    const double yr = static_cast<double>(int64_t{y} - y0_);
    for (const Nivel& v : niveis_) CelulasDoNivel(v, xr, yr, raioCm, m, saida);
}

// Row by row, the cells that can hold a segment whose first vertex lies within
// the radius and whose crossing with the line rounds into its box. That
// crossing lies within the box widened by half a centimetre (2 leave room for
// the arithmetic), and the box within alcance of its lower left corner, by
// which the segments are placed. (x, y) relative to the grids' corner.
void GradeContornos::CelulasDoNivel(const Nivel& v, double x, double y, double raioCm, double m,
                                    std::vector<FaixaCelulas>& saida) const
{
    const double lado = std::ldexp(1.0, v.deslocamento);
    const double porLado = 1 / lado;  // exact: a power of two
    // The cell of a coordinate not below 0, the last for any beyond the grid.
    auto celula = [porLado](double c, int64_t ultima) {
        const double n = c * porLado;
        return n < static_cast<double>(ultima) ? static_cast<int64_t>(n) : ultima;
    };
    const double alcance = static_cast<double>(v.alcance);
    constexpr double kFolga = 2;
    const double porM = m != 0 ? 1 / m : 0;
    // The search's own test of the radius, on singles, may take a vertex a little beyond it.
    const double raio = raioCm * (1 + 1e-6) + 1;
    if (y + raio < 0) return;
    const int64_t l0 = celula(std::max(0.0, y - raio - alcance), v.linhas - 1);
    const int64_t l1 = celula(y + raio, v.linhas - 1);
    for (int64_t l = l0; l <= l1; ++l) {
        // Segments of this row have their lowest Y in [ya, yb), all their Y in [ya, yt].
        const double ya = static_cast<double>(l) * lado, yb = ya + lado, yt = yb + alcance;
        const double dy = std::max({0.0, ya - y, y - yt});
        if (dy > raio) continue;
        const double corda = std::sqrt(raio * raio - dy * dy);
        double xa = x - corda - alcance, xb = x + corda;
        if (m != 0) {
            // Products by 1/m stray from the quotients far less than the folga.
            const double p = x + (ya - kFolga - y) * porM, q = x + (yt + kFolga - y) * porM;
            xa = std::max(xa, std::min(p, q) - alcance - kFolga);
            xb = std::min(xb, std::max(p, q) + kFolga);
        } else if (y < ya - kFolga || y > yt + kFolga) {
            continue;
        }
        if (xb < 0 || xa > xb) continue;
        const int64_t c0 = celula(std::max(0.0, xa), v.colunas - 1);
        const int64_t c1 = celula(xb, v.colunas - 1);
        const int64_t linha = l * v.colunas;
        const uint32_t* inicio = &v.inicioCelula[static_cast<size_t>(linha + c0)];
        const uint32_t* fim = &v.inicioCelula[static_cast<size_t>(linha + c1 + 1)];
        __builtin_prefetch(inicio);
        __builtin_prefetch(fim);
        // Whole cm within the bounds: the first is not above xa, the second not below xb.
        const auto xMenor = x0_ + static_cast<int64_t>(std::max(0.0, xa));
        const auto xMaior = x0_ + static_cast<int64_t>(std::min(xb, 0x1p40)) + 1;
        saida.push_back({inicio, fim, xMenor, xMaior});
    }
}
