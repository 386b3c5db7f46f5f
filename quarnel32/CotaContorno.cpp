#include "quarnel32/CotaContorno.h"

#include "quarnel32/RotinasMath.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kDesvioPrimeiraDirecao = 1.5807963267948966;
constexpr size_t kMaxEstimativas = 60;
constexpr double kLimiteParalelo = 0.001;


} // namespace

struct Cruzamento {
    int32_t x;  // cm
    int32_t y;  // cm
    float z;    // drawing unit
};

// The candidates' ends relative to the query point, one array per coordinate,
// so the side test of every direction runs as a plain loop over doubles.
struct ExtremosRelativos {
    std::vector<double> dx1, dy1, dx2, dy2;  // cm
    std::vector<uint8_t> perto;

    void Prepara(const std::vector<SegmentoContorno>& segmentos, const std::vector<uint32_t>& candidatos,
                 int32_t qx, int32_t qy)
    {
        const size_t n = candidatos.size();
        dx1.resize(n);
        dy1.resize(n);
        dx2.resize(n);
        dy2.resize(n);
        perto.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const SegmentoContorno& s = segmentos[candidatos[i]];
            dx1[i] = static_cast<double>(s.x1) - qx;
            dy1[i] = static_cast<double>(s.y1) - qy;
            dx2[i] = static_cast<double>(s.x2) - qx;
            dy2[i] = static_cast<double>(s.y2) - qy;
        }
    }

    // Marks the segments whose ends do not both lie clearly on one side of the
    // search line: only those can have a rounded crossing inside their box
    // (a crossing beyond an end by more than the half centimetre rounding can
    // make up never counts).
    void MarcaPerto(double m)
    {
        const double margem = 1.0 + 1.0 * (1.0 + std::fabs(m));
        const size_t n = perto.size();
        const double* __restrict x1 = dx1.data();
        const double* __restrict y1 = dy1.data();
        const double* __restrict x2 = dx2.data();
        const double* __restrict y2 = dy2.data();
        uint8_t* __restrict saida = perto.data();
        for (size_t i = 0; i < n; ++i) {
            const double a = y1[i] - m * x1[i];
            const double b = y2[i] - m * x2[i];
            const bool acima = (a > margem) & (b > margem);
            const bool abaixo = (a < -margem) & (b < -margem);
            saida[i] = !(acima | abaixo);
        }
    }
};

// Crossings of one direction with every candidate segment, in the order a
// full scan appends them. Within a polyline a crossing equal to its previous
// segment's (a vertex hit) counts once.
struct CruzamentoNumerado {
    uint32_t numero;  // the segment's place in a full scan
    int32_t polilinha;
    int32_t k;
    bool ultimoDeFechada;
    Cruzamento c;
};

// Work lists of the search, kept with the index between queries.
struct RascunhoCota {
    std::vector<uint32_t> candidatos;
    std::vector<CruzamentoNumerado> achados;
    std::vector<Cruzamento> cruzamentos;
    ExtremosRelativos extremos;
};

namespace {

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
    const auto p = Geometria::Intersecao_Retas(m1, x1, y1, m2, x2, y2);
    if (!p) return std::nullopt;
    const auto X = Arredonda(p->first);
    const auto Y = Arredonda(p->second);
    if (!X || !Y) return std::nullopt;
    return std::make_pair(*X, *Y);
}

// Crossing of the search line with one segment, when it counts.
std::optional<Cruzamento> CruzaSegmento(int32_t qx, int32_t qy, double m, const SegmentoContorno& s)
{
    const double inclinacao = Geometria::Inclinacao_Int(int64_t{s.x2} - s.x1, int64_t{s.y2} - s.y1);
    if (!(std::fabs(m - inclinacao) > kLimiteParalelo)) return std::nullopt;
    const auto p = IntersecaoRetasInt(qx, qy, m, inclinacao, s.x1, s.y1);
    if (!p) return std::nullopt;
    const auto [X, Y] = *p;
    if (X < std::min(s.x1, s.x2) || X > std::max(s.x1, s.x2) || Y < std::min(s.y1, s.y2) ||
        Y > std::max(s.y1, s.y2))
        return std::nullopt;
    return Cruzamento{static_cast<int32_t>(X), static_cast<int32_t>(Y), s.z};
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

void ColetaCruzamentos(const std::vector<SegmentoContorno>& segmentos, const std::vector<uint32_t>& candidatos,
                       ExtremosRelativos& extremos, int32_t qx, int32_t qy, double m,
                       std::vector<CruzamentoNumerado>& achados, std::vector<Cruzamento>& saida)
{
    achados.clear();
    saida.clear();
    extremos.MarcaPerto(m);
    for (size_t j = 0; j < candidatos.size(); ++j) {
        if (!extremos.perto[j]) continue;
        const SegmentoContorno& s = segmentos[candidatos[j]];
        if (const auto c = CruzaSegmento(qx, qy, m, s))
            achados.push_back({s.numero, s.polilinha, s.k, s.ultimoDeFechada, *c});
    }
    std::sort(achados.begin(), achados.end(),
              [](const CruzamentoNumerado& a, const CruzamentoNumerado& b) { return a.numero < b.numero; });
    int32_t poliAtual = -1;
    int32_t kAnterior = -2;
    Cruzamento anterior{}, primeiro{};
    bool temPrimeiro = false;
    for (const CruzamentoNumerado& s : achados) {
        const Cruzamento& c = s.c;
        if (s.polilinha < 0) {
            saida.push_back(c);
            continue;
        }
        if (s.polilinha != poliAtual) {
            poliAtual = s.polilinha;
            kAnterior = -2;
            temPrimeiro = false;
        }
        const bool repetido = (kAnterior == s.k - 1 && anterior.x == c.x && anterior.y == c.y) ||
                              (s.ultimoDeFechada && temPrimeiro && s.k > 0 && primeiro.x == c.x && primeiro.y == c.y);
        if (s.k == 0) {
            primeiro = c;
            temPrimeiro = true;
        }
        kAnterior = s.k;
        anterior = c;
        if (!repetido) saida.push_back(c);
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

IndiceContornos::IndiceContornos() = default;
IndiceContornos::~IndiceContornos() = default;

RascunhoCota& IndiceContornos::Rascunho()
{
    if (!rascunho_) rascunho_ = std::make_unique<RascunhoCota>();
    return *rascunho_;
}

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
        const int64_t v0 = int64_t{p.PrimeiroVertice} - 1;
        const TipoVerticeDXF primeiro = fonte.Vertice(v0);
        const TipoVerticeDXF ultimo = fonte.Vertice(v0 + p.NumVertices - 1);
        const bool fechada = p.NumVertices > 2 && primeiro.X == ultimo.X && primeiro.Y == ultimo.Y;
        TipoVerticeDXF a = primeiro;
        for (int32_t k = 0; k + 1 < p.NumVertices; ++k) {
            const TipoVerticeDXF b = fonte.Vertice(v0 + k + 1);
            segmentos_.push_back({static_cast<uint32_t>(segmentos_.size()), a.X, a.Y, b.X, b.Y, p.Elevacao,
                                  static_cast<int32_t>(i), k, fechada && k == p.NumVertices - 2});
            a = b;
        }
    }
    for (int64_t i = 0; i < contagens_[2]; ++i) {
        const TipoLinhaDXF l = fonte.Linha(i);
        segmentos_.push_back({static_cast<uint32_t>(segmentos_.size()), l.X1, l.Y1, l.X2, l.Y2, l.Z, -1,
                              static_cast<int32_t>(i), false});
    }
    int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
    for (const auto& s : segmentos_) {
        xmin = std::min<int64_t>(xmin, s.x1);
        xmax = std::max<int64_t>(xmax, s.x1);
        ymin = std::min<int64_t>(ymin, s.y1);
        ymax = std::max<int64_t>(ymax, s.y1);
    }
    const int64_t n = static_cast<int64_t>(segmentos_.size());
    if (n == 0) {
        colunas_ = linhas_ = 0;
        inicioCelula_.assign(1, 0);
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
        return static_cast<size_t>(((s.y1 - y0_) / lado_) * colunas_ + (s.x1 - x0_) / lado_);
    };
    for (const auto& s : segmentos_) ++inicioCelula_[celula(s) + 1];
    for (size_t c = 1; c < inicioCelula_.size(); ++c) inicioCelula_[c] += inicioCelula_[c - 1];
    std::vector<SegmentoContorno> porCelula(segmentos_.size());
    std::vector<uint32_t> preenchidos(inicioCelula_.begin(), inicioCelula_.end() - 1);
    for (const auto& s : segmentos_) porCelula[preenchidos[celula(s)]++] = s;
    segmentos_.swap(porCelula);
    construido_ = true;
}

void IndiceContornos::Candidatos(const FonteContornos& fonte, int32_t x, int32_t y, float raioMetros,
                                 std::vector<uint32_t>& saida)
{
    if (!construido_ || identidade_ != fonte.Identidade() || contagens_[0] != fonte.NumPolilinhas() ||
        contagens_[1] != fonte.NumVertices() || contagens_[2] != fonte.NumLinhas())
        Constroi(fonte);
    saida.clear();
    if (segmentos_.empty() || !(raioMetros >= 0)) return;
    // The exact test (the distance in metres as a single against the radius)
    // runs only near the circle; well inside or outside, squares decide.
    const double raioCm = double{raioMetros} * 100.0;
    const double dentroCerto = raioCm * (1 - 1e-6) * raioCm * (1 - 1e-6);
    const double foraCerto = raioCm * (1 + 1e-6) * raioCm * (1 + 1e-6);
    auto dentro = [&](const SegmentoContorno& s) {
        const double dx = static_cast<double>(int64_t{s.x1} - x);
        const double dy = static_cast<double>(int64_t{s.y1} - y);
        const double d2 = dx * dx + dy * dy;
        if (d2 < dentroCerto) return true;
        if (d2 > foraCerto) return false;
        return static_cast<float>(Geometria::Distancia_Cm(s.x1, s.y1, x, y)) <= raioMetros;
    };
    const double alcance = std::ceil(raioCm) + 1;
    const double c0 = std::floor((x - alcance - x0_) / lado_), c1 = std::floor((x + alcance - x0_) / lado_);
    const double l0 = std::floor((y - alcance - y0_) / lado_), l1 = std::floor((y + alcance - y0_) / lado_);
    const double colA = std::max(0.0, c0), colB = std::min<double>(colunas_ - 1, c1);
    const double linA = std::max(0.0, l0), linB = std::min<double>(linhas_ - 1, l1);
    if (colA > colB || linA > linB) return;
    if ((colB - colA + 1) * (linB - linA + 1) > static_cast<double>(segmentos_.size())) {
        for (size_t i = 0; i < segmentos_.size(); ++i)
            if (dentro(segmentos_[i])) saida.push_back(static_cast<uint32_t>(i));
        return;
    }
    for (auto l = static_cast<int64_t>(linA); l <= static_cast<int64_t>(linB); ++l) {
        const size_t primeira = static_cast<size_t>(l * colunas_ + static_cast<int64_t>(colA));
        const size_t ultima = static_cast<size_t>(l * colunas_ + static_cast<int64_t>(colB));
        // The cells of one grid row are consecutive, and so are their segments.
        for (uint32_t i = inicioCelula_[primeira]; i < inicioCelula_[ultima + 1]; ++i)
            if (dentro(segmentos_[i])) saida.push_back(i);
    }
}

bool ChecaCotaContornos(const FonteContornos& fonte, IndiceContornos& indice, int32_t x, int32_t y,
                        float raioMetros, int32_t direcoes, float& cota)
{
    cota = 0;
    if (direcoes < 1) return false;
    // Work lists kept between queries (calls on one handle come from one thread).
    RascunhoCota& r = indice.Rascunho();
    std::vector<uint32_t>& candidatos = r.candidatos;
    std::vector<CruzamentoNumerado>& achados = r.achados;
    std::vector<Cruzamento>& cruzamentos = r.cruzamentos;
    ExtremosRelativos& extremos = r.extremos;
    indice.Candidatos(fonte, x, y, raioMetros, candidatos);
    extremos.Prepara(indice.Segmentos(), candidatos, x, y);

    float estimativas[kMaxEstimativas];
    float vaos[kMaxEstimativas];
    size_t feitas = 0;
    for (int32_t k = 0; k < direcoes && feitas < kMaxEstimativas; ++k) {
        const double angulo = k * std::numbers::pi / direcoes - kDesvioPrimeiraDirecao;
        const double m = std::tan(angulo);
        ColetaCruzamentos(indice.Segmentos(), candidatos, extremos, x, y, m, achados, cruzamentos);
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
