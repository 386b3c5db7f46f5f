#include "quarnel32/CotaContorno.h"

#include "quarnel32/RotinasMath.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace {

constexpr double kDesvioPrimeiraDirecao = 1.5807963267948966;
constexpr size_t kMaxEstimativas = 60;
constexpr double kLimiteParalelo = 0.001;
constexpr int32_t kLote = 8;  // directions whose ranges are gathered together

// Distance in cm, from the whole-cm coordinates (no loss at large northings).
float DistanciaCm(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    const double dx = static_cast<double>(x2 - x1);
    const double dy = static_cast<double>(y2 - y1);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Half to the even neighbour, as the stored coordinates are rounded. Below
// 2^51 adding and taking away 1.5 * 2^52 rounds in the default mode, as
// nearbyint does, without its library call.
std::optional<int64_t> Arredonda(double v)
{
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18) return std::nullopt;
    constexpr double kArredondador = 6755399441055744.0;
    const double r = std::fabs(v) < 0x1p51 ? (v + kArredondador) - kArredondador : std::nearbyint(v);
    return static_cast<int64_t>(r);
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

// Crossing of the search line with one segment, when it counts (its elevation left 0).
std::optional<Cruzamento> CruzaSegmento(int32_t qx, int32_t qy, double m, const ExtremosSegmento& s)
{
    const double inclinacao = Geometria::Inclinacao_Int(int64_t{s.x2} - s.x1, int64_t{s.y2} - s.y1);
    if (!(std::fabs(m - inclinacao) > kLimiteParalelo)) return std::nullopt;
    const auto p = IntersecaoRetasInt(qx, qy, m, inclinacao, s.x1, s.y1);
    if (!p) return std::nullopt;
    const auto [X, Y] = *p;
    if (X < std::min(s.x1, s.x2) || X > std::max(s.x1, s.x2) || Y < std::min(s.y1, s.y2) ||
        Y > std::max(s.y1, s.y2))
        return std::nullopt;
    return Cruzamento{static_cast<int32_t>(X), static_cast<int32_t>(Y), 0};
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
void OrdenaPorTrocas(std::vector<Cruzamento>& c)
{
    for (size_t s = 0; s + 1 < c.size(); ++s)
        for (size_t j = s + 1; j < c.size(); ++j)
            if (c[j].x < c[s].x) std::swap(c[j], c[s]);
}

// What the estimate of one direction reads of its crossings sorted by X: their
// count, the first position s whose X is not smaller than the query's, the
// smallest and largest X, and the crossings from position s-2 to s (0 to 2
// when s < 2), all it reads at most.
struct Vizinhanca {
    size_t n = 0, s = 0;
    int32_t menorX = 0, maiorX = 0;
    size_t de = 1, ate = 0;  // positions held (none when n < 2)
    Cruzamento janela[3];
    const Cruzamento& operator[](size_t i) const { return janela[i - de]; }

    void DefineJanela()
    {
        if (n < 2) return;
        de = s >= 2 ? s - 2 : 0;
        ate = std::min(std::max<size_t>(s, 2), n - 1);
    }
};

// From the whole list sorted by X.
Vizinhanca VizinhancaDe(const std::vector<Cruzamento>& c, int32_t qx)
{
    Vizinhanca v;
    v.n = c.size();
    if (c.empty()) return v;
    while (v.s < c.size() && c[v.s].x < qx) ++v.s;
    v.menorX = c.front().x;
    v.maiorX = c.back().x;
    v.DefineJanela();
    for (size_t i = v.de; i <= v.ate; ++i) v.janela[i - v.de] = c[i];
    return v;
}

// Keeps the first N of the crossings offered, in the order antes gives.
template <size_t N, typename Antes>
void GuardaPrimeiros(CruzamentoNaGrade (&v)[N], size_t& n, const CruzamentoNaGrade& p, Antes antes)
{
    size_t j = n;
    if (n < N) {
        ++n;
    } else {
        if (!antes(p, v[N - 1])) return;
        j = N - 1;
    }
    for (; j > 0 && antes(p, v[j - 1]); --j) v[j] = v[j - 1];
    v[j] = p;
}

// The first vertex within the radius (metres, as a single, the search's own test);
// well inside or outside, squares decide.
bool DentroDoRaio(const ExtremosSegmento& s, int32_t qx, int32_t qy, float raioMetros, double dentroCerto,
                  double foraCerto)
{
    const double dx = static_cast<double>(int64_t{s.x1} - qx);
    const double dy = static_cast<double>(int64_t{s.y1} - qy);
    const double d2 = dx * dx + dy * dy;
    if (d2 < dentroCerto) return true;
    if (d2 > foraCerto) return false;
    return static_cast<float>(Geometria::Distancia_Cm(s.x1, s.y1, qx, qy)) <= raioMetros;
}

// Whether both ends lie clearly on one side of the search line: then no
// rounded crossing can fall inside the segment's box (a crossing beyond an end
// by more than the half centimetre rounding can make up never counts).
bool DeUmLado(const ExtremosSegmento& s, int32_t qx, int32_t qy, double m, double margem)
{
    const double a = static_cast<double>(int64_t{s.y1} - qy) - m * static_cast<double>(int64_t{s.x1} - qx);
    const double b = static_cast<double>(int64_t{s.y2} - qy) - m * static_cast<double>(int64_t{s.x2} - qx);
    return (a > margem && b > margem) || (a < -margem && b < -margem);
}

// Crossings of one direction with the segments of its ranges, each with its
// place in the grid; the rest of the segment is read only where needed.
void CruzaFaixas(IndiceContornos& indice, size_t direcao, int32_t qx, int32_t qy, float raioMetros, double m)
{
    indice.naGrade.clear();
    const double raioCm = double{raioMetros} * 100.0;
    const double dentroCerto = raioCm * (1 - 1e-6) * raioCm * (1 - 1e-6);
    const double foraCerto = raioCm * (1 + 1e-6) * raioCm * (1 + 1e-6);
    const double margem = 1.0 + 1.0 * (1.0 + std::fabs(m));
    const ExtremosSegmento* extremos = indice.grade.Extremos();
    for (size_t j = indice.inicioDirecao[direcao]; j < indice.inicioDirecao[direcao + 1]; ++j) {
        const FaixaSegmentos& f = indice.faixas[j];
        for (uint32_t i = f.inicio; i < f.fim; ++i) {
            const ExtremosSegmento& s = extremos[i];
            const int32_t menorX = std::min(s.x1, s.x2);
            if (menorX < f.xMenor) continue;
            if (menorX > f.xMaior) break;
            if (DeUmLado(s, qx, qy, m, margem) || !DentroDoRaio(s, qx, qy, raioMetros, dentroCerto, foraCerto))
                continue;
            if (const auto c = CruzaSegmento(qx, qy, m, s)) indice.naGrade.push_back({i, *c});
        }
    }
}

// What the estimate reads of the crossings sorted by X as a full scan leaves
// them, when that shows without the scan's order: any sort puts a crossing
// whose X no other shares at the same place as the exchange sort does, so
// unless a position the estimate reads shares its X with a neighbour, the
// crossings around the query's X, picked in one pass, serve. A vertex hit
// counted twice is no exception: its two crossings share an X, so near those
// positions they fail the test, and elsewhere dropping one changes neither
// the crossings read nor, more than 2 remaining either way, the counts the
// estimate tests. Only the elevations the estimate reads are fetched; false
// when the full scan's order must decide.
bool VizinhancaSemEmpates(const IndiceContornos& indice, int32_t qx, Vizinhanca& v)
{
    v = Vizinhanca{};
    v.n = indice.naGrade.size();
    if (v.n == 0) return true;
    // Positions s-3 to s-1 and s to s+3 at most: the largest X below the query's, and the smallest others.
    CruzamentoNaGrade abaixo[3], acima[4];
    size_t nAbaixo = 0, nAcima = 0;
    v.menorX = INT32_MAX;
    v.maiorX = INT32_MIN;
    for (const CruzamentoNaGrade& p : indice.naGrade) {
        v.menorX = std::min(v.menorX, p.c.x);
        v.maiorX = std::max(v.maiorX, p.c.x);
        if (p.c.x < qx) {
            ++v.s;
            GuardaPrimeiros(abaixo, nAbaixo, p, [](const auto& a, const auto& b) { return a.c.x > b.c.x; });
        } else {
            GuardaPrimeiros(acima, nAcima, p, [](const auto& a, const auto& b) { return a.c.x < b.c.x; });
        }
    }
    v.DefineJanela();
    auto em = [&](size_t i) -> const CruzamentoNaGrade& { return i < v.s ? abaixo[v.s - 1 - i] : acima[i - v.s]; };
    for (size_t i = v.de; i <= v.ate; ++i)
        if ((i > 0 && em(i - 1).c.x == em(i).c.x) || (i + 1 < v.n && em(i + 1).c.x == em(i).c.x)) return false;
    for (size_t i = v.de; i <= v.ate; ++i) {
        v.janela[i - v.de] = em(i).c;
        v.janela[i - v.de].z = indice.grade.Dados(indice.grade.Numeros()[em(i).posicao]).z;
    }
    return true;
}

// The full scan's way: crossings in its order, a vertex hit within a polyline
// counted once (a crossing equal to the previous segment's, or the last
// segment's equal to the first's on a closed polyline), then the exchange sort.
void OrdenaComoVarredura(IndiceContornos& indice)
{
    std::vector<CruzamentoNumerado>& achados = indice.achados;
    achados.clear();
    for (const CruzamentoNaGrade& p : indice.naGrade) {
        const DadosSegmento d = indice.grade.Dados(indice.grade.Numeros()[p.posicao]);
        achados.push_back({d.numero, d.k, d.ultimoDeFechada, {p.c.x, p.c.y, d.z}});
    }
    std::sort(achados.begin(), achados.end(),
              [](const CruzamentoNumerado& a, const CruzamentoNumerado& b) { return a.numero < b.numero; });
    std::vector<Cruzamento>& saida = indice.cruzamentos;
    saida.clear();
    uint32_t poliAtual = UINT32_MAX;  // the number of its first segment
    int32_t kAnterior = -2;
    Cruzamento anterior{}, primeiro{};
    bool temPrimeiro = false;
    for (const CruzamentoNumerado& s : achados) {
        const Cruzamento& c = s.c;
        if (s.k < 0) {
            saida.push_back(c);
            continue;
        }
        const uint32_t poli = s.numero - static_cast<uint32_t>(s.k);
        if (poli != poliAtual) {
            poliAtual = poli;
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
    OrdenaPorTrocas(saida);
}

// The ranges of the next few directions, asked of memory all at once: they
// lie scattered over large arrays, and their cache misses then overlap
// instead of coming one after another.
void PreparaLote(IndiceContornos& indice, int32_t primeira, int32_t direcoes, int32_t qx, int32_t qy,
                 float raioMetros, double inclinacoes[kLote])
{
    indice.celulas.clear();
    indice.inicioDirecao.clear();
    const int32_t fim = primeira + std::min<int32_t>(kLote, direcoes - primeira);
    for (int32_t k = primeira; k < fim; ++k) {
        const double angulo = k * std::numbers::pi / direcoes - kDesvioPrimeiraDirecao;
        inclinacoes[k - primeira] = std::tan(angulo);
        indice.inicioDirecao.push_back(indice.celulas.size());
        indice.grade.Celulas(qx, qy, double{raioMetros} * 100.0, inclinacoes[k - primeira], indice.celulas);
    }
    indice.inicioDirecao.push_back(indice.celulas.size());
    const ExtremosSegmento* extremos = indice.grade.Extremos();
    indice.faixas.clear();
    for (const FaixaCelulas& c : indice.celulas) {
        const FaixaSegmentos f = c.Segmentos();
        indice.faixas.push_back(f);
        for (uint32_t i = f.inicio; i < f.fim; i += 4) __builtin_prefetch(extremos + i);
    }
}

enum class Direcao { SemEstimativa, Estimativa, FalhaAritmetica };

// Estimate of one direction from its sorted crossings.
Direcao EstimaDirecao(const Vizinhanca& c, int32_t qx, int32_t qy, float& estimativa, float& vao)
{
    if (c.n < 2) return Direcao::SemEstimativa;
    if (c.menorX > qx || c.maiorX < qx) return Direcao::SemEstimativa;
    size_t s = c.s;  // from 0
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
    if (c.n <= 2) return Direcao::SemEstimativa;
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

bool ChecaCotaContornos(const FonteContornos& fonte, IndiceContornos& indice, int32_t x, int32_t y,
                        float raioMetros, int32_t direcoes, float& cota)
{
    cota = 0;
    if (direcoes < 1) return false;
    indice.grade.Atualiza(fonte);

    float estimativas[kMaxEstimativas];
    float vaos[kMaxEstimativas];
    size_t feitas = 0;
    double inclinacoes[kLote];
    for (int32_t k = 0; k < direcoes && feitas < kMaxEstimativas; ++k) {
        const auto noLote = static_cast<size_t>(k % kLote);
        if (noLote == 0) PreparaLote(indice, k, direcoes, x, y, raioMetros, inclinacoes);
        const double m = inclinacoes[noLote];
        CruzaFaixas(indice, noLote, x, y, raioMetros, m);
        Vizinhanca vizinhanca;
        if (!VizinhancaSemEmpates(indice, x, vizinhanca)) {
            OrdenaComoVarredura(indice);
            vizinhanca = VizinhancaDe(indice.cruzamentos, x);
        }
        float estimativa = 0, vao = 0;
        switch (EstimaDirecao(vizinhanca, x, y, estimativa, vao)) {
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
