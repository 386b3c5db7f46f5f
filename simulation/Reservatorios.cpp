#include "simulation/Reservatorios.h"

#include "simulation/NiveisReservatorio.h"

#include <algorithm>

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

namespace {

// An in-line reservoir being routed: its working table and the series so far.
class PropagacaoInLine {
public:
    PropagacaoInLine(const TipoCurvaReservatorio& cotaVolume, const TipoCurvaReservatorio& cotaDescarga, float dt_h)
        : cotaVolume_(cotaVolume), cotaDescarga_(cotaDescarga), dt_h_(dt_h),
          indicacoes_(H_, cotaDescarga, cotaVolume, dt_h)
    {
        const float minimo = std::min(cotaVolume.Nivel.front(), cotaDescarga.Nivel.front());
        const float maximo = std::max(cotaVolume.Nivel.back(), cotaDescarga.Nivel.back());
        const TipoCurvaReservatorio* curvas[] = {&cotaVolume, &cotaDescarga};
        H_ = NiveisDeTrabalho(minimo, maximo, curvas);
        volumeSemSaida_ = VolumeSemSaida(cotaDescarga, cotaVolume, H_.front());
    }

    TipoResultadoInLine Propaga(std::span<const float> entrada, float nivelInicial_m, int32_t passosMaximos)
    {
        TipoResultadoInLine r;
        Estado e = NoNivel(nivelInicial_m);
        const FimDaAgua fim(entrada, dt_h_, e.Volume, volumeSemSaida_, e.Saida);
        const std::size_t minimo = entrada.size() + 20;
        for (std::size_t b = 0;; ++b) {
            Guarda(r, e);
            if (b >= minimo && fim.Saiu(e.Volume, e.Saida, r.QsaidaMax)) break;
            if (b >= static_cast<std::size_t>(std::max(passosMaximos, 0))) {
                r.AguaSaiu = fim.PoucoRetido(e.Volume);
                break;
            }
            e = Passo(e, VazaoNoInstante(entrada, b), VazaoNoInstante(entrada, b + 1), 0);
        }
        r.VolumeRetido = fim.AindaPorSair(e.Volume);
        r.VolumeEntrada = fim.VolumeEntrada();
        return r;
    }

private:
    struct Estado {
        float Nivel, Volume, Saida;
    };

    const TipoCurvaReservatorio& cotaVolume_;
    const TipoCurvaReservatorio& cotaDescarga_;
    float dt_h_;
    std::vector<float> H_;
    IndicacoesDoPasso indicacoes_;  // storage indication at each halving of the step
    float volumeSemSaida_ = 0.0f;   // m³ below which nothing flows out

    Estado NoNivel(float nivel) const
    {
        return {nivel, ConsultaCurva(cotaVolume_, nivel), ConsultaCurva(cotaDescarga_, nivel)};
    }

    bool NaoCarrega(const Estado& e, float dt_h) const
    {
        return NaoCarregaMeioPasso(e.Volume - volumeSemSaida_, e.Saida, dt_h);
    }

    // The state that a storage indication `s` (m³) leaves: the level read back
    // from it and that level's outflow, and the volume that the routing
    // carries, s less half a step of that outflow, so that every step keeps
    // its water whatever the size of the reservoir (a volume read back from the
    // level would carry the level's rounding, up to the volume of a few
    // millionths of a metre, into the next step). A storage indication below
    // the table's first level leaves the reservoir at the table's lowest level.
    Estado Armazenado(float s, float dt, const std::vector<float>& SI) const
    {
        if (s <= SI.front()) return NoNivel(NaoNegativo(H_.front()));
        const Estado e = NoNivel(NaoNegativo(InterpolaTabela(SI, H_, s, static_cast<int>(H_.size()))));
        return {e.Nivel, NaoNegativo(s - VolumeMeioPasso(e.Saida, dt)), e.Saida};
    }

    // One step of dt_h / 2^divisao from `e`, the inflow going from `i0` to `i1`:
    // the storage indication (I0 + I1 - O) × dt × 1800 + V read back as a
    // level. Where the pool cannot carry half the step of its outflow, the step
    // is routed as two halves, the inflow taken as a straight line between its
    // ends.
    Estado Passo(const Estado& e, float i0, float i1, int divisao)
    {
        const float dt = PassoDividido(dt_h_, divisao);
        if (divisao < DivisoesMaximas && NaoCarrega(e, dt)) {
            const float meio = (i0 + i1) / 2.0f;
            return Passo(Passo(e, i0, meio, divisao + 1), meio, i1, divisao + 1);
        }
        return Armazenado(VolumeMeioPasso(i0 + i1 - e.Saida, dt) + e.Volume, dt, indicacoes_.Na(divisao));
    }

    static void Guarda(TipoResultadoInLine& r, const Estado& e)
    {
        r.Nivel.push_back(e.Nivel);
        r.Volume.push_back(e.Volume);
        r.Saida.push_back(e.Saida);
        r.QsaidaMax = std::max(r.QsaidaMax, e.Saida);
        r.NivelMax = std::max(r.NivelMax, e.Nivel);
        r.VolumeMax = std::max(r.VolumeMax, e.Volume);
    }
};

} // namespace

TipoResultadoInLine PropagaReservatorioInLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                             const TipoCurvaReservatorio& cotaDescarga, float nivelInicial_m,
                                             float dt_h, int32_t passosMaximos)
{
    return PropagacaoInLine(cotaVolume, cotaDescarga, dt_h).Propaga(entrada, nivelInicial_m, passosMaximos);
}

