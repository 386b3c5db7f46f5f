#include "simulation/Muskingum.h"

#include <algorithm>
#include <cmath>

float TempoPercurso(float comprimento_m, float velocidade_ms) { return comprimento_m / velocidade_ms / 3600.0f; }

TipoMuskingum CoeficientesMuskingum(float K_h, float X, float dt_h)
{
    TipoMuskingum m;
    m.K = K_h;
    m.X = X;
    m.dt = dt_h;
    if (K_h == dt_h) {
        m.n = 1;
    } else {
        const float razao = K_h / dt_h;
        if (!(razao < static_cast<float>(MaximoSubtrechos))) {
            m.n = MaximoSubtrechos + 1;
            return m;
        }
        const float inteiro = std::floor(razao);
        m.n = static_cast<int32_t>(inteiro) + (razao > inteiro ? 1 : 0);
    }
    m.Kp = m.n == 1 ? K_h : K_h / static_cast<float>(m.n);
    const float meio = dt_h / 2.0f;
    m.D = (1.0f - X) * m.Kp + meio;
    m.C0 = (meio - m.Kp * X) / m.D;
    m.C1 = (meio + m.Kp * X) / m.D;
    m.C2 = ((1.0f - X) * m.Kp - meio) / m.D;
    return m;
}

namespace {

// Each sub-reach's flows of the step before: what entered it and what left it.
struct TipoSubtrecho {
    float Entrada = 0.0f;
    float Saida = 0.0f;
};

// Flow leaving the last sub-reach at step g, the inflow `q` entering the first.
float PropagaUmPasso(float q, std::size_t g, const TipoMuskingum& m, std::vector<TipoSubtrecho>& subtrechos)
{
    for (TipoSubtrecho& s : subtrechos) {
        // The flow before the first step is 0.
        const float saida = g == 0 ? m.C0 * q : m.C0 * q + m.C1 * s.Entrada + m.C2 * s.Saida;
        s.Entrada = q;
        s.Saida = saida;
        q = saida;
    }
    return q;
}

// Water (m³/s × h) the sub-reaches hold after a step: K' (X I + (1 - X) O) each.
double AguaNosSubtrechos(const std::vector<TipoSubtrecho>& subtrechos, const TipoMuskingum& m)
{
    double agua = 0.0;
    for (const TipoSubtrecho& s : subtrechos)
        agua += std::fabs(static_cast<double>(m.X) * s.Entrada + (1.0 - m.X) * s.Saida);
    return agua * m.Kp;
}

// Once the inflow has ended: the outflow back below a small share of its peak
// (the reach as good as empty is asked only then: counting what the
// sub-reaches hold takes as long as a step).
bool SaidaDeVolta(float ultima, float pico) { return std::fabs(ultima) <= ParcelaResidualMuskingum * pico; }

} // namespace

TipoResultadoMuskingum PropagaMuskingum(std::span<const float> entrada, const TipoMuskingum& m, int32_t limite)
{
    const std::size_t maximo = static_cast<std::size_t>(std::max(limite, 0));
    const std::size_t minimo = entrada.size() + 20;
    const std::size_t entra = std::min(entrada.size(), maximo);
    TipoResultadoMuskingum r;
    // m³/s × h, the inflow read as a line from 0 at time 0; a series that
    // ends before the inflow does has taken in half of its last step's flow.
    double entrou = 0.0;
    for (std::size_t g = 0; g < entra; ++g) entrou += static_cast<double>(entrada[g]) * m.dt;
    if (entra > 0 && entrada.size() > maximo) entrou -= static_cast<double>(entrada[entra - 1]) * m.dt / 2.0;
    // Step by step through all the sub-reaches: the same sums, in the same
    // order, as one pass per sub-reach over the whole series, and the series
    // can end as soon as the water has left.
    std::vector<TipoSubtrecho> subtrechos(static_cast<std::size_t>(std::max(m.n, 0)));
    r.Saida.reserve(std::min(minimo, maximo));
    double retido = 0.0;
    float pico = 0.0f;
    for (std::size_t g = 0;; ++g) {
        const bool deVolta = g >= minimo && SaidaDeVolta(r.Saida.back(), pico);
        if (deVolta || g == maximo) {
            retido = AguaNosSubtrechos(subtrechos, m);
            if (deVolta && retido <= ParcelaResidualMuskingum * entrou) break;
            if (g == maximo) {
                r.AguaSaiu = retido <= ParcelaDitaMuskingum * entrou;
                break;
            }
        }
        r.Saida.push_back(PropagaUmPasso(g < entrada.size() ? entrada[g] : 0.0f, g, m, subtrechos));
        pico = std::max(pico, std::fabs(r.Saida.back()));
    }
    // As the next reach reads the rows, the last one's flow goes on for
    // half a step after it: that much of what the reach held reaches it.
    if (!r.Saida.empty()) retido -= static_cast<double>(r.Saida.back()) * m.dt / 2.0;
    r.VolumeRetido = retido * 3600.0;
    r.VolumeEntrada = entrou * 3600.0;
    return r;
}
