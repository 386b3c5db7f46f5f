#include "quarnel32/CotaContorno.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kVertical = 9999;
constexpr double kDesvioPrimeiraDirecao = 1.5807963267948966;
constexpr size_t kMaxEstimativas = 60;
constexpr double kLimiteParalelo = 0.001;

struct Cruzamento {
    int32_t x;  // cm
    int32_t y;  // cm
    float z;    // drawing unit
};

// Slope of a segment; a vertical one is +9999 or -9999.
double InclinacaoInt(int64_t dx, int64_t dy)
{
    if (dx == 0) return dy > 0 ? kVertical : -kVertical;
    return static_cast<double>(dy) / static_cast<double>(dx);
}

// Distance in cm, from the whole-cm coordinates (no loss at large northings).
float DistanciaCm(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Half to the even neighbour, as the stored coordinates are rounded.
std::optional<int64_t> Arredonda(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18) return std::nullopt;
    return static_cast<int64_t>(std::nearbyint(v));
}

// Crossing of line 1 (x1, y1, m1) with line 2 (x2, y2, m2), rounded to whole cm.
// Empty when it lies out of any coordinate's reach.
std::optional<std::pair<int64_t, int64_t>> IntersecaoRetasInt(double x1, double y1, double m1, double m2,
                                                              double x2, double y2)
{
    std::optional<int64_t> X, Y;
    if (std::fabs(m1) == kVertical || std::fabs(m2) == kVertical) {
        if (std::fabs(m1) == kVertical && std::fabs(m2) != kVertical) {
            X = Arredonda(x1);
            if (X) Y = Arredonda((static_cast<double>(*X) - x2) * m2 + y2);
        } else {
            X = Arredonda(x2);
            if (X) Y = Arredonda((x2 - x1) * m1 + y1);
        }
    } else if (m1 == 0 || m2 == 0) {
        if (m1 == 0 && m2 != 0) {
            Y = Arredonda(y1);
            if (Y) X = Arredonda((static_cast<double>(*Y) - y2) / m2 + x2);
        } else if (m2 == 0 && m1 != 0) {
            Y = Arredonda(y2);
            if (Y) X = Arredonda((static_cast<double>(*Y) - y1) / m1 + x1);
        }
    } else {
        const double x = (x1 * m1 + (y2 - y1) - x2 * m2) / (m1 - m2);
        X = Arredonda(x);
        Y = Arredonda((x - x1) * m1 + y1);
    }
    if (!X || !Y) return std::nullopt;
    return std::make_pair(*X, *Y);
}

// Crossing of the search line with one segment, when it counts.
std::optional<Cruzamento> CruzaSegmento(int32_t qx, int32_t qy, double m, const TipoVerticeDXF& a,
                                        const TipoVerticeDXF& b, float z)
{
    const double inclinacao = InclinacaoInt(int64_t{b.X} - a.X, int64_t{b.Y} - a.Y);
    if (!(std::fabs(m - inclinacao) > kLimiteParalelo)) return std::nullopt;
    const auto p = IntersecaoRetasInt(qx, qy, m, inclinacao, a.X, a.Y);
    if (!p) return std::nullopt;
    const auto [X, Y] = *p;
    if (X < std::min(a.X, b.X) || X > std::max(a.X, b.X) || Y < std::min(a.Y, b.Y) || Y > std::max(a.Y, b.Y))
        return std::nullopt;
    return Cruzamento{static_cast<int32_t>(X), static_cast<int32_t>(Y), z};
}

// Least-squares parabola z = a0 + a1 d + a2 d^2 through three points, by the
// normal equations eliminated in order without row exchanges.
bool AjustaParabola(const float px[3], const float pz[3], float coef[3])
{
    double s[5] = {};
    double t[3] = {};
    for (int i = 0; i < 3; ++i) {
        double potencia = 1;
        for (int p = 0; p < 5; ++p) {
            s[p] += potencia;
            if (p < 3) t[p] += potencia * pz[i];
            potencia *= px[i];
        }
    }
    double a[3][4];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) a[r][c] = s[r + c];
        a[r][3] = t[r];
    }
    for (int r = 0; r < 3; ++r) {
        const double pivo = a[r][r];
        if (pivo == 0 || !std::isfinite(pivo)) return false;
        for (int c = 3; c >= r; --c) {
            a[r][c] /= pivo;
            for (int i = r + 1; i < 3; ++i) a[i][c] -= a[i][r] * a[r][c];
        }
    }
    coef[2] = static_cast<float>(a[2][3]);
    coef[1] = static_cast<float>(a[1][3] - a[1][2] * coef[2]);
    coef[0] = static_cast<float>(a[0][3] - a[0][1] * coef[1] - a[0][2] * coef[2]);
    return std::isfinite(coef[0]) && std::isfinite(coef[1]) && std::isfinite(coef[2]);
}

// Exchange sort by X: ties end in the order this particular sort leaves them.
void OrdenaPorX(std::vector<Cruzamento>& c)
{
    for (size_t s = 0; s + 1 < c.size(); ++s)
        for (size_t j = s + 1; j < c.size(); ++j)
            if (c[j].x < c[s].x) std::swap(c[j], c[s]);
}

// Crossings of one direction with every candidate segment. Within a polyline a
// crossing equal to its previous segment's (a vertex hit) counts once.
void ColetaCruzamentos(const FonteContornos& fonte, const std::vector<SegmentoContorno>& candidatos, int32_t qx,
                       int32_t qy, double m, std::vector<Cruzamento>& saida)
{
    saida.clear();
    int32_t poliAtual = -1;
    int32_t kAnterior = -2;
    Cruzamento anterior{}, primeiro{};
    bool temPrimeiro = false;
    TipoPolilinhaDXF poli{};
    bool fechada = false;
    for (const SegmentoContorno& s : candidatos) {
        if (s.polilinha < 0) {
            const TipoLinhaDXF l = fonte.Linha(s.k);
            if (const auto c = CruzaSegmento(qx, qy, m, {l.X1, l.Y1}, {l.X2, l.Y2}, l.Z)) saida.push_back(*c);
            continue;
        }
        if (s.polilinha != poliAtual) {
            poliAtual = s.polilinha;
            poli = fonte.Polilinha(s.polilinha);
            const TipoVerticeDXF v0 = fonte.Vertice(poli.PrimeiroVertice - 1);
            const TipoVerticeDXF vn = fonte.Vertice(poli.PrimeiroVertice - 1 + poli.NumVertices - 1);
            fechada = poli.NumVertices > 2 && v0.X == vn.X && v0.Y == vn.Y;
            kAnterior = -2;
            temPrimeiro = false;
        }
        const int64_t v = int64_t{poli.PrimeiroVertice} - 1 + s.k;
        const auto c = CruzaSegmento(qx, qy, m, fonte.Vertice(v), fonte.Vertice(v + 1), poli.Elevacao);
        if (!c) continue;
        const bool repetido = (kAnterior == s.k - 1 && anterior.x == c->x && anterior.y == c->y) ||
                              (fechada && temPrimeiro && s.k == poli.NumVertices - 2 && s.k > 0 &&
                               primeiro.x == c->x && primeiro.y == c->y);
        if (s.k == 0) {
            primeiro = *c;
            temPrimeiro = true;
        }
        kAnterior = s.k;
        anterior = *c;
        if (!repetido) saida.push_back(*c);
    }
}

enum class Direcao { SemEstimativa, Estimativa, FalhaAritmetica };

// Estimate of one direction from its sorted crossings.
Direcao EstimaDirecao(const std::vector<Cruzamento>& c, int32_t qx, int32_t qy, float& estimativa, float& vao)
{
    if (c.size() < 2) return Direcao::SemEstimativa;
    if (c.front().x > qx || c.back().x < qx) return Direcao::SemEstimativa;
    size_t s = 0;  // first position (from 0) whose X is not smaller than the query's
    while (s < c.size() && c[s].x < qx) ++s;
    if (s == 0) return Direcao::SemEstimativa;
    const Cruzamento& p = c[s - 1];
    const Cruzamento& q = c[s];
    if (p.z != q.z) {
        const double e = double{p.z} + (double{q.z} - double{p.z}) * (static_cast<double>(qx) - p.x) /
                         (static_cast<double>(q.x) - p.x);
        if (!std::isfinite(e)) return Direcao::FalhaAritmetica;
        estimativa = static_cast<float>(e);
        vao = DistanciaCm(p.x, p.y, q.x, q.y);
        return Direcao::Estimativa;
    }
    if (c.size() <= 2) return Direcao::SemEstimativa;
    if (s == 1) s = 2;
    const Cruzamento& a = c[s - 2];
    const Cruzamento& b = c[s - 1];
    const Cruzamento& d = c[s];
    const float px[3] = {0.0f, DistanciaCm(a.x, a.y, b.x, b.y), DistanciaCm(a.x, a.y, d.x, d.y)};
    const float pz[3] = {a.z, b.z, d.z};
    float coef[3];
    if (!AjustaParabola(px, pz, coef)) return Direcao::FalhaAritmetica;
    const auto dist = Arredonda(DistanciaCm(a.x, a.y, qx, qy));
    if (!dist) return Direcao::FalhaAritmetica;
    const double e = double{coef[0]} + double{coef[1]} * static_cast<double>(*dist) +
                     double{coef[2]} * static_cast<double>(*dist * *dist);
    if (!std::isfinite(e)) return Direcao::FalhaAritmetica;
    estimativa = static_cast<float>(e);
    vao = b.z == d.z ? DistanciaCm(b.x, b.y, d.x, d.y) : DistanciaCm(a.x, a.y, b.x, b.y);
    return Direcao::Estimativa;
}

} // namespace

void IndiceContornos::Constroi(const FonteContornos& fonte)
{
    identidade_ = fonte.Identidade();
    contagens_[0] = fonte.NumPolilinhas();
    contagens_[1] = fonte.NumVertices();
    contagens_[2] = fonte.NumLinhas();
    segmentos_.clear();
    for (int64_t i = 0; i < contagens_[0]; ++i) {
        const TipoPolilinhaDXF p = fonte.Polilinha(i);
        // Polylines that point outside the vertex array take no part.
        if (p.PrimeiroVertice < 1 || p.NumVertices < 2 ||
            int64_t{p.PrimeiroVertice} - 1 + p.NumVertices > contagens_[1])
            continue;
        for (int32_t k = 0; k + 1 < p.NumVertices; ++k) {
            const TipoVerticeDXF v = fonte.Vertice(int64_t{p.PrimeiroVertice} - 1 + k);
            segmentos_.push_back({static_cast<int32_t>(i), k, v.X, v.Y});
        }
    }
    for (int64_t i = 0; i < contagens_[2]; ++i) {
        const TipoLinhaDXF l = fonte.Linha(i);
        segmentos_.push_back({-1, static_cast<int32_t>(i), l.X1, l.Y1});
    }
    int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
    for (const auto& s : segmentos_) {
        xmin = std::min<int64_t>(xmin, s.x);
        xmax = std::max<int64_t>(xmax, s.x);
        ymin = std::min<int64_t>(ymin, s.y);
        ymax = std::max<int64_t>(ymax, s.y);
    }
    const int64_t n = static_cast<int64_t>(segmentos_.size());
    if (n == 0) {
        colunas_ = linhas_ = 0;
        inicioCelula_.assign(1, 0);
        celulas_.clear();
        construido_ = true;
        return;
    }
    // About one segment per cell.
    const double area = static_cast<double>(xmax - xmin + 1) * static_cast<double>(ymax - ymin + 1);
    lado_ = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::sqrt(area / static_cast<double>(n)))));
    x0_ = xmin;
    y0_ = ymin;
    colunas_ = (xmax - xmin) / lado_ + 1;
    linhas_ = (ymax - ymin) / lado_ + 1;
    while (colunas_ * linhas_ > 4 * n + 16) {
        lado_ *= 2;
        colunas_ = (xmax - xmin) / lado_ + 1;
        linhas_ = (ymax - ymin) / lado_ + 1;
    }
    inicioCelula_.assign(static_cast<size_t>(colunas_ * linhas_ + 1), 0);
    auto celula = [this](const SegmentoContorno& s) {
        return static_cast<size_t>(((s.y - y0_) / lado_) * colunas_ + (s.x - x0_) / lado_);
    };
    for (const auto& s : segmentos_) ++inicioCelula_[celula(s) + 1];
    for (size_t c = 1; c < inicioCelula_.size(); ++c) inicioCelula_[c] += inicioCelula_[c - 1];
    celulas_.resize(segmentos_.size());
    std::vector<uint32_t> preenchidos(inicioCelula_.begin(), inicioCelula_.end() - 1);
    for (size_t i = 0; i < segmentos_.size(); ++i) celulas_[preenchidos[celula(segmentos_[i])]++] = static_cast<uint32_t>(i);
    construido_ = true;
}

void IndiceContornos::Candidatos(const FonteContornos& fonte, int32_t x, int32_t y, float raioMetros,
                                 std::vector<SegmentoContorno>& saida)
{
    if (!construido_ || identidade_ != fonte.Identidade() || contagens_[0] != fonte.NumPolilinhas() ||
        contagens_[1] != fonte.NumVertices() || contagens_[2] != fonte.NumLinhas())
        Constroi(fonte);
    saida.clear();
    achados_.clear();
    if (segmentos_.empty() || !(raioMetros >= 0)) return;
    auto dentro = [&](const SegmentoContorno& s) {
        const double dx = static_cast<double>(int64_t{s.x} - x);
        const double dy = static_cast<double>(int64_t{s.y} - y);
        return static_cast<float>(std::sqrt(dx * dx + dy * dy) / 100.0) <= raioMetros;
    };
    const double raioCm = std::ceil(double{raioMetros} * 100.0) + 1;
    const double c0 = std::floor((x - raioCm - x0_) / lado_), c1 = std::floor((x + raioCm - x0_) / lado_);
    const double l0 = std::floor((y - raioCm - y0_) / lado_), l1 = std::floor((y + raioCm - y0_) / lado_);
    const double colA = std::max(0.0, c0), colB = std::min<double>(colunas_ - 1, c1);
    const double linA = std::max(0.0, l0), linB = std::min<double>(linhas_ - 1, l1);
    if (colA > colB || linA > linB) return;
    if ((colB - colA + 1) * (linB - linA + 1) > static_cast<double>(segmentos_.size())) {
        for (const auto& s : segmentos_)
            if (dentro(s)) saida.push_back(s);
        return;
    }
    for (auto l = static_cast<int64_t>(linA); l <= static_cast<int64_t>(linB); ++l)
        for (auto c = static_cast<int64_t>(colA); c <= static_cast<int64_t>(colB); ++c) {
            const size_t cel = static_cast<size_t>(l * colunas_ + c);
            for (uint32_t i = inicioCelula_[cel]; i < inicioCelula_[cel + 1]; ++i)
                if (dentro(segmentos_[celulas_[i]])) achados_.push_back(celulas_[i]);
        }
    std::sort(achados_.begin(), achados_.end());
    for (uint32_t i : achados_) saida.push_back(segmentos_[i]);
}

bool ChecaCotaContornos(const FonteContornos& fonte, IndiceContornos& indice, int32_t x, int32_t y,
                        float raioMetros, int32_t direcoes, float& cota)
{
    cota = 0;
    if (direcoes < 1) return false;
    thread_local std::vector<SegmentoContorno> candidatos;
    thread_local std::vector<Cruzamento> cruzamentos;
    indice.Candidatos(fonte, x, y, raioMetros, candidatos);

    float estimativas[kMaxEstimativas];
    float vaos[kMaxEstimativas];
    size_t feitas = 0;
    for (int32_t k = 0; k < direcoes && feitas < kMaxEstimativas; ++k) {
        const double angulo = k * std::numbers::pi / direcoes - kDesvioPrimeiraDirecao;
        const double m = std::tan(angulo);
        ColetaCruzamentos(fonte, candidatos, x, y, m, cruzamentos);
        OrdenaPorX(cruzamentos);
        float estimativa = 0, vao = 0;
        switch (EstimaDirecao(cruzamentos, x, y, estimativa, vao)) {
        case Direcao::SemEstimativa: break;
        case Direcao::FalhaAritmetica: return false;
        case Direcao::Estimativa:
            estimativas[feitas] = estimativa;
            vaos[feitas] = vao;
            ++feitas;
            break;
        }
    }
    // The shortest non-zero span wins; the best span is held rounded.
    double melhor = 9999999;
    bool achou = false;
    for (size_t i = 0; i < feitas; ++i) {
        if (vaos[i] != 0 && vaos[i] < melhor) {
            melhor = std::nearbyint(double{vaos[i]});
            cota = estimativas[i];
            achou = true;
        }
    }
    return achou;
}
