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

    float Vazao(std::size_t k) const { return k >= 1 ? entrada[k - 1] : 0.0f; }

    // Level of the pool at the end of step k → k + 1, from its volume and
    // outflow at time k; the reservoir itself never falls below the crest.
    void RoteiaPoco(std::size_t k, float volume, float jusante, std::size_t guardaEm)
    {
        const float s = VolumeMeioPasso(EntradaDoPasso(entrada, k, n) - jusante, dt_h) + volume;
        r.NivelReserv[guardaEm] = NaoNegativo(InterpolaTabela(SI, H, s, NumNiveisTabela));
        r.NivelRio[guardaEm] = r.NivelReserv[guardaEm];
        if (r.NivelReserv[guardaEm] < Hc) r.NivelReserv[guardaEm] = Hc;
    }

    // River and reservoir are one pool discharging over the weir; the level
    // kept at k is the one at the end of the step k → k + 1.
    void PassoUnido(std::size_t k)
    {
        r.Volume[k] = NaoNegativo(Consulta(cotaVolume, r.NivelReserv[k]));
        r.Jusante[k] = NaoNegativo(Consulta(soleira, r.NivelReserv[k]));
        RoteiaPoco(k, r.Volume[k], r.Jusante[k], k);
    }

    // The river alone passes the weir and the intake; `passoNoPoco` tells that
    // the step k − 1 → k went through the pool's routing.
    void PassoDesviado(std::size_t k, bool passoNoPoco)
    {
        r.NivelRio[k] = NaoNegativo(InterpolaTabela(QR, H, Vazao(k), NumNiveisTabela));
        r.Desviada[k] = r.NivelRio[k] >= Hc ? NaoNegativo(Consulta(captacao, r.NivelRio[k])) : 0.0f;
        r.Jusante[k] = k > 0 ? Vazao(k) - r.Desviada[k] : 0.0f;
        if (k == 0) {
            r.Volume[0] = NaoNegativo(Consulta(cotaVolume, r.NivelReserv[0]));
            return;
        }
        // A pool that fell to the crest during the step left the reservoir at
        // the crest, and the step's exchange is already in its routing.
        // Otherwise the intake's flow at both ends of the step is stored, also
        // on the step where it stops.
        const float antes = passoNoPoco ? volumeNaCrista : r.Volume[k - 1];
        const float desviadaAntes = passoNoPoco ? 0.0f : r.Desviada[k - 1];
        r.Volume[k] = antes;
        if (r.Desviada[k] <= 0.0f && desviadaAntes <= 0.0f) return;
        r.Volume[k] = VolumeMeioPasso(r.Desviada[k] + desviadaAntes, dt_h) + antes;
        r.NivelReserv[k] = NaoNegativo(InterpolaTabela(cotaVolume.Valor, cotaVolume.Nivel, r.Volume[k],
                                                       static_cast<int>(cotaVolume.Nivel.size())));
        if (r.NivelReserv[k] > Hc) r.NivelRio[k] = r.NivelReserv[k];
    }

    void Propaga(float nivelInicial_m)
    {
        bool unidoAntes = false;  // index k − 1 was computed as one pool
        for (std::size_t k = 0; k <= n; ++k) {
            bool passoNoPoco = unidoAntes;
            if (k == 0) {
                r.NivelReserv[0] = nivelInicial_m;
            } else {
                r.NivelReserv[k] = r.NivelReserv[k - 1];
                r.NivelRio[k] = r.NivelRio[k - 1];
                if (!unidoAntes && r.NivelReserv[k] > Hc) {
                    // The intake filled the reservoir past the crest at time
                    // k − 1, so the level carried is that of k − 1: route the
                    // step k − 1 → k from the state the diversion left, or its
                    // net inflow would never be stored.
                    RoteiaPoco(k - 1, r.Volume[k - 1], r.Jusante[k - 1], k);
                    passoNoPoco = true;
                }
            }
            unidoAntes = r.NivelReserv[k] > Hc;
            if (unidoAntes) PassoUnido(k);
            else PassoDesviado(k, passoNoPoco);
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
