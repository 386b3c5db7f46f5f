/*
 * Computes flood grids for a terrain field from a drainage network. Inundacao first copies the
 * network into meters (LeRede). Prepara then sizes the four result grids, setting every code to -1
 * for "not yet judged", and computes the cell centers. Semeia walks each segment in steps of a
 * fifth of the smaller cell side: every cell it steps on is forced wet and flooded outward, first
 * for the initial level and then for the maximum one. A cell's water levels are computed once, on
 * its first visit by either flood, and shared by both. SomaAreas then adds up the wet cells of
 * each grid.
 */
#include "quarnel32/InundacaoRede.h"

#include "quarnel32/PontosTerreno.h"
#include "quarnel32/RotinasMath.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

// A network node in meters, with the two water levels read from the caller's arrays.
struct NoRede {
    double x, y;  // m
    float nivelMaximo, nivelInicial;
};

struct SegmentoRede {
    size_t a, b;                     // its nodes
    double inclinacao;               // dy / dx, +-9999 when vertical
    double comprimento;              // m
    double xmin, xmax, ymin, ymax;   // m, its box
};

class Inundacao {
public:
    // chao_ is the caller's ground elevation array, indexed through IndiceChamador.
    Inundacao(TCampo& campo, const TRede* rede) : campo_(campo), chao_(campo.cotasChamador)
    {
        LeRede(rede);
    }

    void Prepara()
    {
        const int32_t colunas = campo_.Colunas(), linhas = campo_.Linhas();
        // Codes mean -1 not yet judged, 1 wet and 0 dry. Propaga visits only cells still at -1, so
        // these grids must be reset before any seeding.
        campo_.nivelMaximo.Dimensiona(colunas, linhas, 0.0f);
        campo_.nivelInicial.Dimensiona(colunas, linhas, 0.0f);
        campo_.codigoMaximo.Dimensiona(colunas, linhas, -1);
        campo_.codigoInicial.Dimensiona(colunas, linhas, -1);
        // One flag per cell, shared by both floods, so CotaAgua, which scans every segment, runs
        // at most once per cell.
        visitado_.assign(campo_.codigoMaximo.valores.size(), 0);
        const TipoDescricaoCampo& d = campo_.descricao;
        centroX_.resize(static_cast<size_t>(colunas));
        centroY_.resize(static_cast<size_t>(linhas));
        // Columns and rows are numbered from 1 and stored from index 0.
        for (int32_t c = 1; c <= colunas; ++c)
            centroX_[static_cast<size_t>(c - 1)] =
                static_cast<double>(CentroCelula(c, d.Xmin / 100.0, d.TamanhoCelulaX).value_or(0)) / 100.0;
        for (int32_t r = 1; r <= linhas; ++r)
            centroY_[static_cast<size_t>(r - 1)] =
                static_cast<double>(CentroCelula(r, d.Ymin / 100.0, d.TamanhoCelulaY).value_or(0)) / 100.0;
    }

    // Seeds along every segment, chain after chain, each followed by both fills.
    void Semeia(float* progresso)
    {
        const TipoDescricaoCampo& d = campo_.descricao;
        // Example: cells of 10 by 20 give a step of 2, so each cell crossed gets several seeds.
        const double passo = std::min(double{d.TamanhoCelulaX}, double{d.TamanhoCelulaY}) / 5.0;
        const double total = static_cast<double>(nos_.size());
        for (size_t s = 0; s < cadeias_.size(); ++s) {
            const auto [primeiro, quantos] = cadeias_[s];
            for (size_t k = 1; k < quantos; ++k) {
                SemeiaSegmento(nos_[primeiro + k - 1], nos_[primeiro + k], passo);
                // Progress is the share of nodes passed, counting every node of the earlier
                // chains.
                if (progresso) *progresso = static_cast<float>(static_cast<double>(primeiro + k) / total);
            }
        }
    }

    void SomaAreas()
    {
        // Each wet cell adds one cell's area; the two grids are counted separately, so areaMaxima
        // and areaInicial can differ.
        const float area = campo_.descricao.TamanhoCelulaX * campo_.descricao.TamanhoCelulaY;
        campo_.areaMaxima = campo_.areaInicial = 0;
        for (int32_t c = 1; c <= campo_.Colunas(); ++c)
            for (int32_t r = 1; r <= campo_.Linhas(); ++r) {
                if (campo_.codigoInicial(c, r) == 1) campo_.areaInicial += area;
                if (campo_.codigoMaximo(c, r) == 1) campo_.areaMaxima += area;
            }
    }

private:
    void LeRede(const TRede* rede)
    {
        // If any array is missing the network stays empty: there are no seeds, every code stays -1
        // and both areas stay 0.
        if (!rede || rede->numCadeias <= 0 || !rede->nosPorCadeia || !rede->x || !rede->y || !rede->niveisMaximos ||
            !rede->niveisIniciais)
            return;
        size_t inicio = 0;
        for (int32_t s = 0; s < rede->numCadeias; ++s) {
            // A negative count becomes 0; each chain's nodes follow those of the previous chain in
            // the x, y and level arrays.
            const size_t n = static_cast<size_t>(std::max(rede->nosPorCadeia[s], 0));
            cadeias_.emplace_back(inicio, n);
            inicio += n;
        }
        nos_.reserve(inicio);
        for (size_t i = 0; i < inicio; ++i)
            nos_.push_back({rede->x[i] / 100.0, rede->y[i] / 100.0, rede->niveisMaximos[i], rede->niveisIniciais[i]});
        for (const auto& [primeiro, quantos] : cadeias_)
            for (size_t k = 1; k < quantos; ++k) {
                const NoRede& a = nos_[primeiro + k - 1];
                const NoRede& b = nos_[primeiro + k];
                const double dx = b.x - a.x, dy = b.y - a.y;
                const double comprimento = std::hypot(dx, dy);
                // A segment without length has no direction: its node still counts as a node.
                if (comprimento == 0) continue;
                // The box lets CotaAgua accept a perpendicular foot only when the foot lies within
                // the segment's extent.
                segmentos_.push_back({primeiro + k - 1, primeiro + k, Geometria::Inclinacao(dx, dy), comprimento,
                                      std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y),
                                      std::max(a.y, b.y)});
            }
    }

    void SemeiaSegmento(const NoRede& a, const NoRede& b, double passo)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double comprimento = std::hypot(dx, dy);
        // When both nodes are at the same place, only that place is seeded.
        if (comprimento == 0) return Semente(a.x, a.y);
        // Seeds off the grid take no part: only the stretch over the grid's
        // extent (with a margin) is walked.
        const TipoDescricaoCampo& d = campo_.descricao;
        double t0 = 0, t1 = comprimento;
        // corta narrows [t0, t1], the distances from a along the segment, to the part inside one
        // axis's band. A segment parallel to that axis and outside the band makes t1 negative, and
        // the check below then rejects the segment.
        auto corta = [&](double origem, double delta, double minimo, double maximo) {
            if (delta == 0) {
                if (origem < minimo || origem > maximo) t1 = -1;
                return;
            }
            double ta = (minimo - origem) / delta * comprimento, tb = (maximo - origem) / delta * comprimento;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::max(t0, ta);
            t1 = std::min(t1, tb);
        };
        corta(a.x, dx, d.Xmin / 100.0 - 1, d.Xmax / 100.0 + 1);
        corta(a.y, dy, d.Ymin / 100.0 - 1, d.Ymax / 100.0 + 1);
        if (!(t0 <= t1)) return;
        // Seeds fall at whole multiples of passo from a, starting at the first one inside the
        // clipped stretch. Example: length 10, passo 2, t0 3 and t1 10 give seeds at 4, 6, 8 and
        // 10.
        for (double i = std::max(0.0, std::ceil(t0 / passo));; ++i) {
            const double t = i * passo;
            if (t > t1 || t > comprimento) break;
            Semente(a.x + dx * t / comprimento, a.y + dy * t / comprimento);
        }
    }

    void Semente(double x, double y)
    {
        const TipoDescricaoCampo& d = campo_.descricao;
        // Coordinates are turned back into rounded cm; a value outside the int32 range is dropped
        // before the cast.
        const double xc = std::nearbyint(x * 100.0), yc = std::nearbyint(y * 100.0);
        if (std::fabs(xc) > 2147483647.0 || std::fabs(yc) > 2147483647.0) return;
        const int32_t c = CelulaDaCoordenada(static_cast<int32_t>(xc), d.Xmin, d.Xmax, d.TamanhoCelulaX);
        const int32_t r = CelulaDaCoordenada(static_cast<int32_t>(yc), d.Ymin, d.Ymax, d.TamanhoCelulaY);
        // A column or row below 1 means the point has no cell, so the seed is dropped.
        if (c < 1 || r < 1) return;
        // A seeded cell is wet whatever its ground; only the cells reached from it are tested
        // against their water level.
        campo_.codigoInicial(c, r) = 1;
        Propaga(c, r, campo_.nivelInicial, campo_.codigoInicial);
        campo_.codigoMaximo(c, r) = 1;
        Propaga(c, r, campo_.nivelMaximo, campo_.codigoMaximo);
    }

    // The flood from one cell, as an explicit stack: which cells flood does not
    // depend on the order they are reached in.
    void Propaga(int32_t c, int32_t r, GradeCelulas<float>& nivel, GradeCelulas<int32_t>& codigo)
    {
        Avalia(c, r, nivel, codigo);
        if (codigo(c, r) != 1) return;
        // pilha_ is reused across calls, so its storage is kept.
        pilha_.clear();
        pilha_.emplace_back(c, r);
        static constexpr int32_t kVizinhos[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1},
                                                    {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
        while (!pilha_.empty()) {
            const auto [pc, pr] = pilha_.back();
            pilha_.pop_back();
            for (const auto& v : kVizinhos) {
                const int32_t nc = pc + v[0], nr = pr + v[1];
                // A cell already judged, wet or dry, is never judged again, so each cell is pushed
                // at most once per flood.
                if (nc < 1 || nc > campo_.Colunas() || nr < 1 || nr > campo_.Linhas() || codigo(nc, nr) != -1)
                    continue;
                Avalia(nc, nr, nivel, codigo);
                if (codigo(nc, nr) == 1) pilha_.emplace_back(nc, nr);
            }
        }
    }

    void Avalia(int32_t c, int32_t r, GradeCelulas<float>& nivel, GradeCelulas<int32_t>& codigo)
    {
        const size_t i = codigo.Indice(c, r);
        if (!visitado_[i]) {
            CotaAgua(c, r);
            visitado_[i] = 1;
        }
        if (codigo(c, r) == -1) {
            // A cell without a ground elevation never floods; any other cell is wet when its
            // ground is at or below its water level.
            const float chao = chao_[IndiceChamador(c, r, campo_.Colunas())];
            codigo(c, r) = chao != kSemCota && chao <= nivel(c, r) ? 1 : 0;
        }
    }

    // Both water levels at a cell: along the nearest segment whose perpendicular
    // foot falls on it, else those of the nearest node.
    void CotaAgua(int32_t c, int32_t r)
    {
        // Every segment is tested, so the cost grows with the number of segments times the number
        // of cells visited.
        const double px = centroX_[static_cast<size_t>(c - 1)], py = centroY_[static_cast<size_t>(r - 1)];
        const SegmentoRede* melhor = nullptr;
        Geometria::PePerpendicular pe{3.4e38, 0, 0};
        for (const SegmentoRede& s : segmentos_) {
            const NoRede& a = nos_[s.a];
            const auto p = Geometria::Distancia_PontoReta(s.inclinacao, a.x, a.y, px, py);
            // On a tie the earlier segment is kept, since only a strictly smaller distance
            // replaces it.
            if (p.distancia < pe.distancia && s.xmin <= p.x && p.x <= s.xmax && s.ymin <= p.y && p.y <= s.ymax) {
                pe = p;
                melhor = &s;
            }
        }
        float maximo = 1.5e-45f, inicial = 1.5e-45f;
        if (melhor) {
            const NoRede& a = nos_[melhor->a];
            const NoRede& b = nos_[melhor->b];
            // f is the foot's share of the way from a to b. Example: levels 10 at a and 12 at b,
            // with the foot a quarter of the way along, give 10.5.
            const double f = std::hypot(pe.x - a.x, pe.y - a.y) / melhor->comprimento;
            maximo = static_cast<float>(a.nivelMaximo + (double{b.nivelMaximo} - a.nivelMaximo) * f);
            inicial = static_cast<float>(a.nivelInicial + (double{b.nivelInicial} - a.nivelInicial) * f);
        } else {
            double distancia = 3.4e38;
            for (const NoRede& n : nos_) {
                const double dn = std::hypot(n.x - px, n.y - py);
                // With <=, the last of several equally near nodes wins; if there are no nodes,
                // both levels keep their starting values.
                if (dn <= distancia) {
                    distancia = dn;
                    maximo = n.nivelMaximo;
                    inicial = n.nivelInicial;
                }
            }
        }
        campo_.nivelMaximo(c, r) = maximo;
        campo_.nivelInicial(c, r) = inicial;
    }

    TCampo& campo_;
    const float* chao_;
    std::vector<NoRede> nos_;
    std::vector<std::pair<size_t, size_t>> cadeias_;  // first node and node count
    std::vector<SegmentoRede> segmentos_;
    std::vector<uint8_t> visitado_;
    std::vector<std::pair<int32_t, int32_t>> pilha_;
    std::vector<double> centroX_, centroY_;  // m
};

} // namespace

void CalculaInundacaoCampo(TCampo& campo, const TRede* rede, float* progresso)
{
    if (progresso) *progresso = 0;
    campo.areaMaxima = campo.areaInicial = 0;
    const TipoDescricaoCampo& d = campo.descricao;
    const double passo = std::min(double{d.TamanhoCelulaX}, double{d.TamanhoCelulaY}) / 5.0;
    // Without cells, ground or a positive seed step there is nothing to map.
    if (!campo.TemCelulas() || !campo.cotasChamador || !(passo > 0) || !std::isfinite(passo)) {
        campo.LimpaInundacao();
        if (progresso) *progresso = 1.0f;
        return;
    }
    try {
        Inundacao inundacao(campo, rede);
        inundacao.Prepara();
        inundacao.Semeia(progresso);
        inundacao.SomaAreas();
    } catch (const std::bad_alloc&) {
        campo.LimpaInundacao();
        campo.areaMaxima = campo.areaInicial = 0;
    }
    if (progresso) *progresso = 1.0f;
}

void LeInundacaoCampo(TCampo& campo, float* niveisMaximos, float* niveisIniciais, int32_t* codigosMaximos,
                      int32_t* codigosIniciais)
{
    // These addresses are kept even when nothing is copied.
    campo.nivelMaximoChamador = niveisMaximos;
    campo.nivelInicialChamador = niveisIniciais;
    campo.codigoMaximoChamador = codigosMaximos;
    campo.codigoInicialChamador = codigosIniciais;
    auto copia = [&](const auto& grade, auto* destino) {
        // A grid is copied only when it exists and matches the field's current size.
        if (destino && grade.Existe() && grade.colunas == campo.Colunas() && grade.linhas == campo.Linhas())
            grade.CopiaPara(destino);
    };
    copia(campo.nivelMaximo, niveisMaximos);
    copia(campo.nivelInicial, niveisIniciais);
    copia(campo.codigoMaximo, codigosMaximos);
    copia(campo.codigoInicial, codigosIniciais);
}
