#include "simulation/Reservatorios.h"

#include <algorithm>

namespace {

float NaoNegativo(float v) { return v < 0.0f ? 0.0f : v; }

float Consulta(const TipoCurvaReservatorio& c, float v)
{
    return InterpolaTabela(c.Nivel, c.Valor, v, static_cast<int>(c.Nivel.size()));
}

// Levels of the working table: 1000 equal intervals from `minimo` to `maximo`.
std::vector<float> Niveis(float minimo, float maximo)
{
    const float passo = (maximo - minimo) / 1000.0f;
    std::vector<float> H(NumNiveisTabela);
    for (int l = 0; l < NumNiveisTabela; ++l) H[static_cast<std::size_t>(l)] = static_cast<float>(l) * passo + minimo;
    return H;
}

// Inflow I of step b of a series of n: the first entry alone at b = 0, the
// sum of two neighbours inside, the last entry alone at b = n.
float EntradaDoPasso(std::span<const float> entrada, std::size_t b, std::size_t n)
{
    const auto valor = [&entrada](std::size_t j) { return j >= 1 && j <= entrada.size() ? entrada[j - 1] : 0.0f; };
    if (b == 0) return valor(1);
    if (b < n) return valor(b) + valor(b + 1);
    return valor(n);
}

} // namespace

float VolumeMeioPasso(float vazao, float dt_h) { return vazao * dt_h * 1800.0f; }

float InterpolaTabela(std::span<const float> X, std::span<const float> Y, float v, int n)
{
    n = std::min({n, static_cast<int>(X.size()), static_cast<int>(Y.size())});
    if (n <= 0) return 0.0f;
    if (n == 1) return Y[0];
    int i = 2;  // 1-based, as the tables are read
    while (i <= n - 1 && v > X[static_cast<std::size_t>(i - 1)]) ++i;
    const float x0 = X[static_cast<std::size_t>(i - 2)], x1 = X[static_cast<std::size_t>(i - 1)];
    const float y0 = Y[static_cast<std::size_t>(i - 2)], y1 = Y[static_cast<std::size_t>(i - 1)];
    if (x1 == x0) return v <= x0 ? y0 : y1;
    return y0 + (y1 - y0) * (v - x0) / (x1 - x0);
}

TipoResultadoInLine PropagaReservatorioInLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                             const TipoCurvaReservatorio& cotaDescarga, float nivelInicial_m,
                                             float dt_h)
{
    const float minimo = std::min(cotaVolume.Nivel.front(), cotaDescarga.Nivel.front());
    const float maximo = std::max(cotaVolume.Nivel.back(), cotaDescarga.Nivel.back());
    const std::vector<float> H = Niveis(minimo, maximo);
    std::vector<float> SI(NumNiveisTabela);
    for (std::size_t l = 0; l < H.size(); ++l)
        SI[l] = VolumeMeioPasso(NaoNegativo(Consulta(cotaDescarga, H[l])), dt_h) +
                NaoNegativo(Consulta(cotaVolume, H[l]));

    const std::size_t n = entrada.size() + 20;
    TipoResultadoInLine r;
    r.Nivel.assign(n + 1, 0.0f);
    r.Volume.assign(n + 1, 0.0f);
    r.Saida.assign(n + 1, 0.0f);
    float s = 0.0f;
    for (std::size_t b = 0; b <= n; ++b) {
        if (b == 0) {
            r.Nivel[0] = nivelInicial_m;
        } else {
            // A storage indication below the table's first level leaves the
            // reservoir at the table's lowest level.
            r.Nivel[b] = NaoNegativo(s <= SI.front() ? H.front() : InterpolaTabela(SI, H, s, NumNiveisTabela));
        }
        r.Volume[b] = NaoNegativo(Consulta(cotaVolume, r.Nivel[b]));
        r.Saida[b] = NaoNegativo(Consulta(cotaDescarga, r.Nivel[b]));
        s = VolumeMeioPasso(EntradaDoPasso(entrada, b, n) - r.Saida[b], dt_h) + r.Volume[b];
        r.QsaidaMax = std::max(r.QsaidaMax, r.Saida[b]);
        r.NivelMax = std::max(r.NivelMax, r.Nivel[b]);
        r.VolumeMax = std::max(r.VolumeMax, r.Volume[b]);
    }
    return r;
}

namespace {

// One off-line reservoir being routed: its tables and the series so far.
struct PropagacaoOffLine {
    std::span<const float> entrada;
    const TipoCurvaReservatorio& cotaVolume;
    const TipoCurvaReservatorio& captacao;
    const TipoCurvaReservatorio& soleira;
    float dt_h;
    float Hc = captacao.Nivel.front();                         // intake crest, m
    float volumeNaCrista = NaoNegativo(Consulta(cotaVolume, Hc));  // m³
    std::size_t n = entrada.size();
    std::vector<float> H{}, QR{}, SI{};  // level table, river flow at each level, storage indication
    TipoResultadoOffLine r{};
    // What the next step starts from, as left at the last index: the
    // reservoir's volume (m³) and level (m) and the intake's flow (m³/s).
    // They are the stored ones, except where the pool fell back: there the
    // reservoir still holds the water that drains back over the next step.
    float volumeDeBase = 0.0f, nivelDeBase = 0.0f, desviadaDeBase = 0.0f;

    float Vazao(std::size_t k) const { return k >= 1 ? entrada[k - 1] : 0.0f; }

    float NivelDoVolume(float volume) const
    {
        const int pontos = static_cast<int>(cotaVolume.Nivel.size());
        return NaoNegativo(InterpolaTabela(cotaVolume.Valor, cotaVolume.Nivel, volume, pontos));
    }

    void GuardaBase(std::size_t k)
    {
        volumeDeBase = r.Volume[k];
        nivelDeBase = r.NivelReserv[k];
        desviadaDeBase = r.Desviada[k];
    }

    // Storage indication (m³) at time k of the pool routed over step k − 1 → k
    // from the volume and downstream flow stored at k − 1.
    float IndicacaoDoPoco(std::size_t k) const
    {
        return VolumeMeioPasso(EntradaDoPasso(entrada, k - 1, n) - r.Jusante[k - 1], dt_h) + r.Volume[k - 1];
    }

    // River and reservoir are one pool at `nivel`, discharging over the weir.
    void Unido(std::size_t k, float nivel)
    {
        r.NivelReserv[k] = nivel;
        r.NivelRio[k] = nivel;
        r.Volume[k] = NaoNegativo(Consulta(cotaVolume, nivel));
        r.Jusante[k] = NaoNegativo(Consulta(soleira, nivel));
        GuardaBase(k);
    }

    // The river alone passes the weir and the intake at its own level; the
    // reservoir gains the intake's flow at both ends of the step by the
    // trapezoid rule, also on the step where it stops.
    void Desviado(std::size_t k)
    {
        r.NivelRio[k] = NaoNegativo(InterpolaTabela(QR, H, Vazao(k), NumNiveisTabela));
        r.Desviada[k] = r.NivelRio[k] >= Hc ? NaoNegativo(Consulta(captacao, r.NivelRio[k])) : 0.0f;
        r.Jusante[k] = k > 0 ? Vazao(k) - r.Desviada[k] : 0.0f;
        if (k == 0) {
            r.Volume[0] = NaoNegativo(Consulta(cotaVolume, r.NivelReserv[0]));
        } else {
            r.Volume[k] = volumeDeBase;
            r.NivelReserv[k] = nivelDeBase;
            if (r.Desviada[k] > 0.0f || desviadaDeBase > 0.0f) {
                r.Volume[k] = VolumeMeioPasso(r.Desviada[k] + desviadaDeBase, dt_h) + volumeDeBase;
                r.NivelReserv[k] = NivelDoVolume(r.Volume[k]);
            }
        }
        GuardaBase(k);
    }

    // The pool routed over step k − 1 → k (storage indication s) fell to the
    // crest: the reservoir is cut off at the crest's volume and the river
    // alone passes the node, the intake taking its share as on any diverted
    // step. What the pool holds beyond that (s less the crest's volume, the
    // intake's half step and the river's own half step) drains back through
    // the intake to the river below: the downstream flow at k carries it,
    // half of it within this step by the trapezoid rule and half within the
    // next, the reservoir holding that second half at k. Both steps balance,
    // and the next one starts from the crest as it would have (the base is
    // kept before the return). Where the pool holds less, the downstream flow
    // at k − 1, counted over half this step, has already taken more than the
    // pool had above the crest, an error of the trapezoid rule that only a
    // reservoir drawn below the crest could balance: the reservoir stays at
    // the crest and the river at its own flow.
    void Queda(std::size_t k, float s)
    {
        volumeDeBase = volumeNaCrista;
        nivelDeBase = Hc;
        desviadaDeBase = 0.0f;
        Desviado(k);
        const float sobra = s - (r.Volume[k] + VolumeMeioPasso(r.Jusante[k], dt_h));
        if (sobra <= 0.0f) return;
        const float metade = sobra / 2.0f;
        const float retorno = metade / dt_h / 1800.0f;  // m³/s back through the intake
        r.Volume[k] += metade;
        r.NivelReserv[k] = NivelDoVolume(r.Volume[k]);
        r.Desviada[k] -= retorno;
        r.Jusante[k] += retorno;
        r.NivelRio[k] = NaoNegativo(InterpolaTabela(soleira.Valor, soleira.Nivel, r.Jusante[k],
                                                    static_cast<int>(soleira.Nivel.size())));
    }

    void Propaga(float nivelInicial_m)
    {
        for (std::size_t k = 0; k <= n; ++k) {
            if (k == 0) {
                r.NivelReserv[0] = nivelInicial_m;
                if (nivelInicial_m > Hc) Unido(0, nivelInicial_m);
                else Desviado(0);
            } else if (nivelDeBase > Hc) {
                // The reservoir stood above the crest at k − 1 (one pool with
                // the river, or filled past the crest by the intake): the step
                // is routed as one pool from the state stored at k − 1.
                const float s = IndicacaoDoPoco(k);
                const float nivel = NaoNegativo(InterpolaTabela(SI, H, s, NumNiveisTabela));
                if (nivel > Hc) Unido(k, nivel);
                else Queda(k, s);
            } else {
                Desviado(k);
            }
            r.QsaidaMax = std::max(r.QsaidaMax, r.Jusante[k]);
            r.NivelMax = std::max(r.NivelMax, r.NivelReserv[k]);
            r.VolumeMax = std::max(r.VolumeMax, r.Volume[k]);
        }
    }
};

} // namespace

TipoResultadoOffLine PropagaReservatorioOffLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                               const TipoCurvaReservatorio& captacao,
                                               const TipoCurvaReservatorio& soleira, float nivelInicial_m,
                                               float dt_h)
{
    PropagacaoOffLine p{entrada, cotaVolume, captacao, soleira, dt_h};
    const float minimo = std::min(captacao.Nivel.front(), soleira.Nivel.front());
    const float maximo = std::max({cotaVolume.Nivel.back(), captacao.Nivel.back(), soleira.Nivel.back()});
    p.H = Niveis(minimo, maximo);
    p.QR.resize(NumNiveisTabela);
    p.SI.resize(NumNiveisTabela);
    for (std::size_t l = 0; l < p.H.size(); ++l) {
        const float qc = NaoNegativo(Consulta(captacao, p.H[l]));
        const float qs = NaoNegativo(Consulta(soleira, p.H[l]));
        p.QR[l] = qc + qs;
        p.SI[l] = VolumeMeioPasso(qs, dt_h) + NaoNegativo(Consulta(cotaVolume, p.H[l]));
    }
    for (auto* serie : {&p.r.NivelReserv, &p.r.NivelRio, &p.r.Volume, &p.r.Jusante, &p.r.Desviada})
        serie->assign(p.n + 1, 0.0f);
    p.Propaga(nivelInicial_m);
    return std::move(p.r);
}
