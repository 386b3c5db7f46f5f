#include "simulation/Muskingum.h"

#include <cmath>

float TempoPercurso(float comprimento_m, float velocidade_ms) { return comprimento_m / velocidade_ms / 3600.0f; }

TipoMuskingum CoeficientesMuskingum(float K_h, float X, float dt_h)
{
    TipoMuskingum m;
    m.K = K_h;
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

std::vector<float> PropagaMuskingum(std::span<const float> entrada, const TipoMuskingum& m)
{
    std::vector<float> saida(entrada.begin(), entrada.end());
    saida.resize(entrada.size() + 20, 0.0f);
    std::vector<float> I(saida.size());
    for (int32_t passe = 0; passe < m.n; ++passe) {
        I = saida;
        // The flow before the first step is 0.
        saida[0] = m.C0 * I[0];
        for (std::size_t g = 1; g < saida.size(); ++g) saida[g] = m.C0 * I[g] + m.C1 * I[g - 1] + m.C2 * saida[g - 1];
    }
    return saida;
}
