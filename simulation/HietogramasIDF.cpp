#include "simulation/HietogramasIDF.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The Huff 2nd-quartile curve: elapsed fraction of the duration (k/49 to nine
// decimals, closed by a point at 20) and fraction of the depth fallen.
constexpr std::array<double, 51> XHuff{
    0, 0.020408163, 0.040816327, 0.06122449, 0.081632653, 0.102040816, 0.12244898, 0.142857143,
    0.163265306, 0.183673469, 0.204081633, 0.224489796, 0.244897959, 0.265306122, 0.285714286,
    0.306122449, 0.326530612, 0.346938776, 0.367346939, 0.387755102, 0.408163265, 0.428571429,
    0.448979592, 0.469387755, 0.489795918, 0.510204082, 0.530612245, 0.551020408, 0.571428571,
    0.591836735, 0.612244898, 0.632653061, 0.653061224, 0.673469388, 0.693877551, 0.714285714,
    0.734693878, 0.755102041, 0.775510204, 0.795918367, 0.816326531, 0.836734694, 0.857142857,
    0.87755102, 0.897959184, 0.918367347, 0.93877551, 0.959183673, 0.979591837, 1, 20};
constexpr std::array<double, 51> FHuff{
    0, 0.002867041, 0.005973002, 0.009317883, 0.012901684, 0.016843866, 0.021144427, 0.025803369,
    0.030940151, 0.036674232, 0.043005615, 0.050173217, 0.05817704, 0.067256003, 0.077529566,
    0.08935611, 0.103094015, 0.11910166, 0.138095807, 0.161032135, 0.189105244, 0.224107036,
    0.269024011, 0.328634572, 0.41118146, 0.532791781, 0.632182535, 0.701947199, 0.753434476,
    0.79297575, 0.82427428, 0.849599809, 0.870385856, 0.887827022, 0.902640067, 0.915422291,
    0.926412615, 0.936088878, 0.944570541, 0.952096524, 0.958786286, 0.964878748, 0.97037391,
    0.975271772, 0.979811253, 0.983872895, 0.987576156, 0.991040497, 0.994265918, 1, 1};

// Set, range and class follow the duration except for type 5, whose class
// each method fixes itself.
float Altura(const TipoEquacaoIDF& eq, float t, int16_t T, int classe5)
{
    return AlturaIDF(eq.Tipo, eq.Coeficientes, t, T, classe5);
}

// The equation's depth at the end of each step k = 1..n of a block storm (entry 0 is 0).
std::vector<float> AlturasAcumuladasBlocos(const TipoEquacaoIDF& eq, float duracao_h, float dt_h, int32_t n,
                                           int16_t periodoRetorno)
{
    // Type 5 takes its class once, from the whole storm capped at one day.
    const int classe5 = eq.Tipo == 5 ? ClasseGumbelTipo5(std::min(duracao_h * 60.0f, 1440.0f)) : 0;
    std::vector<float> acumulada(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int32_t k = 1; k <= n; ++k) {
        const float tk = static_cast<float>(k) * dt_h * 60.0f;
        acumulada[static_cast<std::size_t>(k)] = Altura(eq, tk, periodoRetorno, classe5);
    }
    return acumulada;
}

// The depth a Huff storm of duration D spreads over its steps. Beyond a
// day the type-5 storm is the one-day storm followed by dry steps.
float AlturaHuff(const TipoEquacaoIDF& eq, float duracao_h, int16_t periodoRetorno)
{
    float t = duracao_h * 60.0f;
    if (eq.Tipo != 5) return Altura(eq, t, periodoRetorno, 0);
    t = std::min(t, 1440.0f);
    return Altura(eq, t, periodoRetorno, ClasseGumbelTipo5(t));
}

// The depth of a Huff storm as long as each step's end, the last one as
// long as the storm itself (entry 0 is 0).
std::vector<float> AlturasAcumuladasHuff(const TipoEquacaoIDF& eq, float duracao_h, float dt_h, int32_t n,
                                         int16_t periodoRetorno)
{
    std::vector<float> acumulada(static_cast<std::size_t>(n) + 1, 0.0f);
    for (int32_t k = 1; k <= n; ++k)
        acumulada[static_cast<std::size_t>(k)] =
            AlturaHuff(eq, std::min(static_cast<float>(k) * dt_h, duracao_h), periodoRetorno);
    return acumulada;
}

} // namespace

std::optional<float> DuracaoDeAlturaCrescente(const TipoEquacaoIDF& eq, float duracao_h, float dt_h,
                                              int16_t periodoRetorno, bool huff)
{
    const int32_t n = CalculaNumPassos(duracao_h, dt_h);
    if (n < 1 || n > MaximoPassos) return std::nullopt;
    const std::vector<float> acumulada = huff ? AlturasAcumuladasHuff(eq, duracao_h, dt_h, n, periodoRetorno)
                                              : AlturasAcumuladasBlocos(eq, duracao_h, dt_h, n, periodoRetorno);
    // A duration outside an equation's classes (type 5 below 6 min) has no
    // depth: the comparison goes on from the last depth there was.
    std::size_t anterior = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const float altura = acumulada[static_cast<std::size_t>(k)];
        if (!std::isfinite(altura)) continue;
        if (altura < acumulada[anterior]) return static_cast<float>(anterior) * dt_h;
        anterior = static_cast<std::size_t>(k);
    }
    return std::nullopt;
}

int32_t CalculaNumPassos(float duracao_h, float dt_h)
{
    if (!(dt_h > 0.0f)) return 0;
    int32_t n = 0;
    do {
        ++n;
    } while (static_cast<float>(n) * dt_h < duracao_h && n <= MaximoPassos);
    return n;
}

float CalculaFracaoHuff(float x)
{
    if (!(x > 0.0f)) return 0.0f;
    if (x >= 1.0f) return 1.0f;
    std::size_t k = 0;
    while (k < XHuff.size() && static_cast<float>(XHuff[k]) < x) ++k;
    if (static_cast<float>(XHuff[k]) == x) return static_cast<float>(FHuff[k]);
    const double f = FHuff[k - 1] + (x - XHuff[k - 1]) * (FHuff[k] - FHuff[k - 1]) / (XHuff[k] - XHuff[k - 1]);
    return static_cast<float>(f);
}

bool TipoIDFSuportado(const TipoEquacaoIDF& eq)
{
    switch (eq.Tipo) {
    case 1: case 2: case 3: case 4: case 5: case 8: case 9: case 10: return true;
    case 7: return eq.Coeficientes.NumFaixas == 1 || eq.Coeficientes.NumFaixas == 2;
    default: return false;
    }
}

bool ChuvaIDFDentroDosLimites(const TipoEquacaoIDF& eq, float duracao_h, float dt_h, bool huff)
{
    if (!(dt_h > 0.0f)) return false;
    const int32_t n = CalculaNumPassos(duracao_h, dt_h);
    if (n > MaximoPassos) return false;
    if (huff && !(duracao_h > 0.0f)) return false;
    const float primeiro = dt_h * 60.0f;                            // min, first block
    const float ultimo = static_cast<float>(n) * dt_h * 60.0f;      // min, last block
    const float tHuff = duracao_h * 60.0f;                          // min
    switch (eq.Tipo) {
    case 3: return huff ? tHuff <= 1440.0f : primeiro <= 1440.0f;
    case 4: return (huff ? tHuff : ultimo) <= DuracaoMaximaPfafstetter;
    case 5: return (huff ? tHuff : primeiro) >= 6.0f;
    default: return TipoIDFSuportado(eq);
    }
}

std::vector<int32_t> PosicoesBlocosAlternados(int32_t n)
{
    std::vector<int32_t> posicoes;
    if (n < 1) return posicoes;
    posicoes.reserve(static_cast<std::size_t>(n));
    int32_t p = (n % 2 == 0) ? n / 2 : (n + 1) / 2;
    for (int32_t k = 1; k <= n; ++k) {
        posicoes.push_back(p);
        p += (k % 2 == 1) ? k : -k;
    }
    return posicoes;
}

std::vector<float> MontaHietogramaHuff(const TipoEquacaoIDF& eq, float duracao_h, float dt_h,
                                       int16_t periodoRetorno)
{
    float t = duracao_h * 60.0f;
    const int32_t n = CalculaNumPassos(duracao_h, dt_h);
    if (n < 1 || n > MaximoPassos || !(t > 0.0f)) return {};
    if (eq.Tipo == 5) t = std::min(t, 1440.0f);  // the fractions of the one-day storm
    const float P = AlturaHuff(eq, duracao_h, periodoRetorno);
    std::vector<float> chuva(static_cast<std::size_t>(n));
    for (int32_t k = 1; k <= n; ++k) {
        const float x1 = dt_h * 60.0f * static_cast<float>(k) / t;
        const float x0 = dt_h * 60.0f * static_cast<float>(k - 1) / t;
        chuva[static_cast<std::size_t>(k - 1)] = (CalculaFracaoHuff(x1) - CalculaFracaoHuff(x0)) * P;
    }
    return chuva;
}

std::vector<float> MontaHietogramaBlocos(const TipoEquacaoIDF& eq, float duracao_h, float dt_h,
                                         int16_t periodoRetorno)
{
    const int32_t n = CalculaNumPassos(duracao_h, dt_h);
    if (n < 1 || n > MaximoPassos) return {};
    const std::vector<float> acumulada = AlturasAcumuladasBlocos(eq, duracao_h, dt_h, n, periodoRetorno);
    const std::vector<int32_t> posicoes = PosicoesBlocosAlternados(n);
    std::vector<float> chuva(static_cast<std::size_t>(n), 0.0f);
    for (int32_t k = 1; k <= n; ++k) {
        const float bloco = acumulada[static_cast<std::size_t>(k)] - acumulada[static_cast<std::size_t>(k - 1)];
        chuva[static_cast<std::size_t>(posicoes[static_cast<std::size_t>(k - 1)] - 1)] = bloco;
    }
    return chuva;
}
