#include "dxf/TextosCotados.h"

#include "dxf/Geometria.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Below this many candidates a plain pass beats the grid.
constexpr int32_t kPoucosTextos = 48;

float Distancia(double leste, double norte, const TextoCotado& t)
{
    return static_cast<float>(DistanciaEntrePontos(leste, norte, t.X / 100.0, t.Y / 100.0));
}

void Alarga(float v, float& zmin, float& zmax)
{
    if (v > zmax) zmax = v;
    if (v < zmin) zmin = v;
}

} // namespace

void CotasPorVarredura(std::vector<TipoPontoDXF>& pontos, int32_t numPontos, const std::vector<TextoCotado>& textos,
                       float& zmin, float& zmax)
{
    for (int32_t i = 0; i < numPontos; ++i) {
        TipoPontoDXF& p = pontos[static_cast<std::size_t>(i)];
        if (p.Z != 0.0f) continue;
        float melhor = kAlcanceTextoCotado;
        for (const TextoCotado& t : textos) {
            const float d = Distancia(p.X / 100.0, p.Y / 100.0, t);
            if (d < melhor) {
                melhor = d;
                p.Z = t.Valor;
                Alarga(t.Valor, zmin, zmax);
            }
        }
    }
}

GradePosicoes::GradePosicoes(const std::vector<std::pair<double, double>>& posicoes)
{
    const int32_t n = static_cast<int32_t>(posicoes.size());
    if (n == 0) return;
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (const auto& [x, y] : posicoes) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    const double area = std::max((xmax - xmin) * (ymax - ymin), 1.0);
    lado_ = std::max(std::sqrt(area * 4.0 / n), 0.5);
    x0_ = xmin;
    y0_ = ymin;
    colunas_ = std::min<int32_t>(static_cast<int32_t>((xmax - xmin) / lado_) + 1, 4096);
    linhas_ = std::min<int32_t>(static_cast<int32_t>((ymax - ymin) / lado_) + 1, 4096);
    lado_ = std::max((xmax - xmin) / colunas_, (ymax - ymin) / linhas_) * (1 + 1e-9) + 1e-9;
    const std::size_t celulas = static_cast<std::size_t>(colunas_) * static_cast<std::size_t>(linhas_);
    std::vector<int32_t> conta(celulas + 1, 0);
    std::vector<int32_t> celula(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const auto& [x, y] = posicoes[static_cast<std::size_t>(i)];
        const std::size_t c = static_cast<std::size_t>(Linha(y)) * static_cast<std::size_t>(colunas_)
            + static_cast<std::size_t>(Coluna(x));
        celula[static_cast<std::size_t>(i)] = static_cast<int32_t>(c);
        ++conta[c + 1];
    }
    for (std::size_t c = 0; c < celulas; ++c) conta[c + 1] += conta[c];
    inicio_ = conta;
    indices_.assign(static_cast<std::size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i)
        indices_[static_cast<std::size_t>(conta[static_cast<std::size_t>(celula[static_cast<std::size_t>(i)])]++)] = i;
}

int32_t GradePosicoes::Coluna(double x) const { return CelulaDaGrade((x - x0_) / lado_, colunas_); }

int32_t GradePosicoes::Linha(double y) const { return CelulaDaGrade((y - y0_) / lado_, linhas_); }

namespace {

std::vector<std::pair<double, double>> EmMetros(const std::vector<TextoCotado>& textos)
{
    std::vector<std::pair<double, double>> v;
    v.reserve(textos.size());
    for (const TextoCotado& t : textos) v.emplace_back(t.X / 100.0, t.Y / 100.0);
    return v;
}

} // namespace

BuscaTextosCotados::BuscaTextosCotados(std::vector<TextoCotado> textos)
    : textos_(std::move(textos)), grade_(EmMetros(textos_))
{
}

int32_t BuscaTextosCotados::MaisProximo(double x, double y, int32_t limite, float alcance, float& d) const
{
    float melhor = alcance;
    int32_t achado = -1;
    if (limite <= kPoucosTextos) {
        for (int32_t j = 0; j < limite; ++j) {
            const float dj = Distancia(x, y, textos_[static_cast<std::size_t>(j)]);
            if (dj < melhor) {
                melhor = dj;
                achado = j;
            }
        }
    } else {
        grade_.Percorre(
            x, y, limite,
            [&](int32_t j) {
                const float dj = Distancia(x, y, textos_[static_cast<std::size_t>(j)]);
                if (dj < melhor || (dj == melhor && achado >= 0 && j < achado)) {
                    melhor = dj;
                    achado = j;
                }
            },
            // The float distance of a text beyond the rings done cannot reach the best any more.
            [&](double minimo) { return minimo - 1e-3 > melhor; });
    }
    d = melhor;
    return achado;
}

int32_t BuscaTextosCotados::TextoDoPonto(int32_t x, int32_t y) const
{
    float d = 0;
    return MaisProximo(x / 100.0, y / 100.0, static_cast<int32_t>(textos_.size()), kAlcanceTextoCotado, d);
}

// Whether text j is the nearest so far of some point's scan: no earlier text
// as near as it to that point. The search for such a point stops where the
// earlier texts around j shut it in: with an earlier text at most s away in
// each sixth of the circle around j, every place 2s or more from j has an
// earlier text strictly nearer than j.
bool BuscaTextosCotados::VistoComoMaisProximo(int32_t j, const std::vector<PontoResolvido>& pontos,
                                              const GradePosicoes& grade) const
{
    const TextoCotado& t = textos_[static_cast<std::size_t>(j)];
    const double tx = t.X / 100.0, ty = t.Y / 100.0;
    constexpr double kInfinito = std::numeric_limits<double>::infinity();
    double setores[6] = {kInfinito, kInfinito, kInfinito, kInfinito, kInfinito, kInfinito};
    bool coincide = false;
    grade_.Percorre(
        tx, ty, j,
        [&](int32_t e) {
            const TextoCotado& o = textos_[static_cast<std::size_t>(e)];
            const double dx = o.X / 100.0 - tx, dy = o.Y / 100.0 - ty;
            if (o.X == t.X && o.Y == t.Y) {
                coincide = true;  // as near as j to every place, and first
                return;
            }
            const double angulo = std::atan2(dy, dx) + std::numbers::pi;
            const int k = std::clamp(static_cast<int>(angulo / (std::numbers::pi / 3)), 0, 5);
            setores[k] = std::min(setores[k], std::sqrt(dx * dx + dy * dy));
        },
        [&](double minimo) { return coincide || minimo > *std::max_element(setores, setores + 6); });
    if (coincide) return false;
    // A little beyond 2s, for the sectors' edges.
    const double cerco = 2.01 * *std::max_element(setores, setores + 6) + 0.01;
    const double raio = std::min<double>(cerco, kAlcanceTextoCotado + 1.0);
    bool visto = false;
    grade.Percorre(
        tx, ty, std::numeric_limits<int32_t>::max(),
        [&](int32_t i) {
            const PontoResolvido& q = pontos[static_cast<std::size_t>(i)];
            // Its own answer came before j, at most as far: j is never the nearest so far.
            if (visto || q.texto < j) return;
            if (q.texto == j) {
                visto = true;
                return;
            }
            const float d = Distancia(q.X / 100.0, q.Y / 100.0, t);
            if (!(d < kAlcanceTextoCotado)) return;
            float antes = 0;
            const float alcance = std::nextafter(d, std::numeric_limits<float>::infinity());
            if (MaisProximo(q.X / 100.0, q.Y / 100.0, j, alcance, antes) < 0) visto = true;
        },
        [&](double minimo) { return visto || minimo > raio; });
    return visto;
}

void BuscaTextosCotados::AlargaExtensao(const std::vector<PontoResolvido>& pontos, float& zmin, float& zmax) const
{
    std::vector<std::pair<double, double>> posicoes;
    posicoes.reserve(pontos.size());
    for (const PontoResolvido& p : pontos) posicoes.emplace_back(p.X / 100.0, p.Y / 100.0);
    const GradePosicoes grade(posicoes);
    // Only a text beyond the extents can widen them; the farthest beyond that
    // some scan meets as the nearest so far is where they end.
    std::vector<int32_t> acima, abaixo;
    for (int32_t j = 0; j < static_cast<int32_t>(textos_.size()); ++j) {
        const float v = textos_[static_cast<std::size_t>(j)].Valor;
        if (v > zmax) acima.push_back(j);
        if (v < zmin) abaixo.push_back(j);
    }
    auto valor = [&](int32_t j) { return textos_[static_cast<std::size_t>(j)].Valor; };
    std::sort(acima.begin(), acima.end(), [&](int32_t a, int32_t b) { return valor(a) > valor(b); });
    std::sort(abaixo.begin(), abaixo.end(), [&](int32_t a, int32_t b) { return valor(a) < valor(b); });
    for (const int32_t j : acima) {
        if (VistoComoMaisProximo(j, pontos, grade)) {
            zmax = valor(j);
            break;
        }
    }
    for (const int32_t j : abaixo) {
        if (VistoComoMaisProximo(j, pontos, grade)) {
            zmin = valor(j);
            break;
        }
    }
}
