// The off-line reservoir beside the river: diversion through the intake,
// the pool of river and reservoir above the intake's crest, the fall back.

#include "simulation/NiveisReservatorio.h"
#include "simulation/Reservatorios.h"

#include <algorithm>

namespace {

// The state at one time. The values of that time, then what the next step
// starts from: the reservoir's volume (m³) and level (m) and the intake's flow
// (m³/s), which are the stored ones except where the pool fell back (there
// the reservoir still holds the water that drains back over the next step).
struct EstadoOffLine {
    float NivelReserv = 0, NivelRio = 0, Volume = 0, Jusante = 0, Desviada = 0;
    float VolumeDeBase = 0, NivelDeBase = 0, DesviadaDeBase = 0;

    void GuardaBase()
    {
        VolumeDeBase = Volume;
        NivelDeBase = NivelReserv;
        DesviadaDeBase = Desviada;
    }
};

// One off-line reservoir being routed: its tables and working tables.
class PropagacaoOffLine {
public:
    PropagacaoOffLine(const TipoCurvaReservatorio& cotaVolume, const TipoCurvaReservatorio& captacao,
                      const TipoCurvaReservatorio& soleira, float dt_h)
        : cotaVolume_(cotaVolume), captacao_(captacao), soleira_(soleira), dt_h_(dt_h), Hc_(captacao.Nivel.front()),
          volumeNaCrista_(ConsultaCurva(cotaVolume, Hc_)), indicacoes_(H_, soleira, cotaVolume, dt_h)
    {
        const float minimo = std::min(captacao.Nivel.front(), soleira.Nivel.front());
        const float maximo = std::max({cotaVolume.Nivel.back(), captacao.Nivel.back(), soleira.Nivel.back()});
        const TipoCurvaReservatorio* curvas[] = {&cotaVolume, &captacao, &soleira};
        H_ = NiveisDeTrabalho(minimo, maximo, curvas);
        MontaTabelaDoRio();
        volumeSemSaida_ = VolumeSemSaida(soleira, cotaVolume, H_.front());
    }

    TipoResultadoOffLine Propaga(std::span<const float> entrada, float nivelInicial_m, int32_t passosMaximos)
    {
        TipoResultadoOffLine r;
        EstadoOffLine e = Inicial(nivelInicial_m);
        const FimDaAgua fim(entrada, dt_h_, e.Volume, volumeSemSaida_, e.Jusante);
        for (std::size_t k = 0;; ++k) {
            Guarda(r, e);
            if (k >= entrada.size() && AguaSaiu(e, fim, r.QsaidaMax)) break;
            if (k >= static_cast<std::size_t>(std::max(passosMaximos, 0))) {
                r.AguaSaiu = false;
                break;
            }
            e = Passo(e, VazaoNoInstante(entrada, k), VazaoNoInstante(entrada, k + 1), 0);
        }
        return r;
    }

private:
    const TipoCurvaReservatorio& cotaVolume_;
    const TipoCurvaReservatorio& captacao_;
    const TipoCurvaReservatorio& soleira_;
    float dt_h_;
    float Hc_;              // intake crest, m
    float volumeNaCrista_;  // m³
    std::vector<float> H_;  // levels of the working table
    IndicacoesDoPasso indicacoes_;        // the pool's storage indication at each halving of the step
    std::vector<float> HR_, QR_;          // the river's levels and the flow that stands at each
    float volumeSemSaida_ = 0.0f;         // m³ below which the weir passes nothing

    // The river's flow at each level: the weir's below the intake's crest, the
    // weir's and the intake's from the crest up. Where the intake passes a flow
    // at its crest already, the crest holds every river flow between the two.
    void MontaTabelaDoRio()
    {
        const float naCrista = ConsultaCurva(captacao_, Hc_);
        for (float h : H_) {
            const float qs = ConsultaCurva(soleira_, h);
            if (h == Hc_ && naCrista > 0.0f) {
                HR_.push_back(h);
                QR_.push_back(qs);
            }
            HR_.push_back(h);
            QR_.push_back(h >= Hc_ ? ConsultaCurva(captacao_, h) + qs : qs);
        }
    }

    float NivelDoVolume(float volume) const
    {
        const int pontos = static_cast<int>(cotaVolume_.Nivel.size());
        return NaoNegativo(InterpolaTabela(cotaVolume_.Valor, cotaVolume_.Nivel, volume, pontos));
    }

    // Flow the intake takes from a river of `vazao` standing at `nivel`: none
    // below the crest, and at the crest no more than the weir leaves over.
    float DesviadaDoRio(float nivel, float vazao) const
    {
        if (nivel > Hc_) return ConsultaCurva(captacao_, nivel);
        if (nivel < Hc_) return 0.0f;
        return std::min(ConsultaCurva(captacao_, Hc_), NaoNegativo(vazao - ConsultaCurva(soleira_, Hc_)));
    }

    EstadoOffLine Inicial(float nivel) const
    {
        if (nivel > Hc_) return Unido(nivel);
        EstadoOffLine e;
        e.NivelReserv = nivel;
        e.NivelRio = NaoNegativo(InterpolaTabela(QR_, HR_, 0.0f, static_cast<int>(HR_.size())));
        e.Desviada = DesviadaDoRio(e.NivelRio, 0.0f);
        e.Volume = ConsultaCurva(cotaVolume_, nivel);
        e.GuardaBase();
        return e;
    }

    // River and reservoir are one pool at `nivel`, discharging over the weir.
    EstadoOffLine Unido(float nivel) const
    {
        EstadoOffLine e;
        e.NivelReserv = nivel;
        e.NivelRio = nivel;
        e.Volume = ConsultaCurva(cotaVolume_, nivel);
        e.Jusante = ConsultaCurva(soleira_, nivel);
        e.GuardaBase();
        return e;
    }

    // The river alone passes the weir and the intake at its own level for a
    // flow of `vazao`; the reservoir gains the intake's flow at both ends of
    // the step by the trapezoid rule, also on the step where it stops.
    EstadoOffLine Desviado(const EstadoOffLine& antes, float vazao, float dt) const
    {
        EstadoOffLine e;
        e.NivelRio = NaoNegativo(InterpolaTabela(QR_, HR_, vazao, static_cast<int>(HR_.size())));
        e.Desviada = DesviadaDoRio(e.NivelRio, vazao);
        e.Jusante = vazao - e.Desviada;
        e.Volume = antes.VolumeDeBase;
        e.NivelReserv = antes.NivelDeBase;
        if (e.Desviada > 0.0f || antes.DesviadaDeBase > 0.0f) {
            e.Volume = VolumeMeioPasso(e.Desviada + antes.DesviadaDeBase, dt) + antes.VolumeDeBase;
            e.NivelReserv = NivelDoVolume(e.Volume);
        }
        e.GuardaBase();
        return e;
    }

    // The pool routed over a step (storage indication s) fell to the crest:
    // the reservoir is cut off at the crest's volume and the river alone
    // passes the node, the intake taking its share as on any diverted step.
    // What the pool holds beyond that (s less the crest's volume, the intake's
    // half step and the river's own half step) drains back through the intake
    // to the river below: the downstream flow at the step's end carries it,
    // half of it within this step by the trapezoid rule and half within the
    // next, the reservoir holding that second half meanwhile. Both steps
    // balance, and the next one starts from the crest as it would have (the
    // base is kept before the return). Where the pool holds less, the
    // downstream flow at the step's start, counted over half this step, has
    // already taken more than the pool had above the crest, an error of the
    // trapezoid rule that only a reservoir drawn below the crest could
    // balance: the reservoir stays at the crest and the river at its own flow.
    EstadoOffLine Queda(float vazao, float s, float dt) const
    {
        EstadoOffLine naCrista;
        naCrista.VolumeDeBase = volumeNaCrista_;
        naCrista.NivelDeBase = Hc_;
        EstadoOffLine e = Desviado(naCrista, vazao, dt);
        const float sobra = s - (e.Volume + VolumeMeioPasso(e.Jusante, dt));
        if (sobra <= 0.0f) return e;
        const float metade = sobra / 2.0f;
        const float retorno = metade / dt / 1800.0f;  // m³/s back through the intake
        e.Volume += metade;
        e.NivelReserv = NivelDoVolume(e.Volume);
        e.Desviada -= retorno;
        e.Jusante += retorno;
        e.NivelRio = NaoNegativo(InterpolaTabela(soleira_.Valor, soleira_.Nivel, e.Jusante,
                                                 static_cast<int>(soleira_.Nivel.size())));
        return e;
    }

    // One step of dt_h / 2^divisao from `antes`, the river's flow going from
    // `i0` to `i1`. Where the reservoir stood above the crest (one pool with the
    // river, or filled past the crest by the intake), the step is routed as
    // one pool from the state stored at its start.
    EstadoOffLine PassoSimples(const EstadoOffLine& antes, float i0, float i1, int divisao)
    {
        const float dt = PassoDividido(dt_h_, divisao);
        if (!(antes.NivelDeBase > Hc_)) return Desviado(antes, i1, dt);
        const std::vector<float>& SI = indicacoes_.Na(divisao);
        const float s = VolumeMeioPasso(i0 + i1 - antes.Jusante, dt) + antes.Volume;
        const float nivel = NaoNegativo(InterpolaTabela(SI, H_, s, static_cast<int>(H_.size())));
        if (!(nivel > Hc_)) return Queda(i1, s, dt);
        // The volume the routing carries (s less half a step of the weir's
        // flow), as in the in-line reservoir: the level's rounding stays out of it.
        EstadoOffLine e = Unido(nivel);
        e.Volume = NaoNegativo(s - VolumeMeioPasso(e.Jusante, dt));
        e.GuardaBase();
        return e;
    }

    // A pool above the crest that cannot carry half a step of its outflow.
    bool PocoNaoCarrega(const EstadoOffLine& e, float dt) const
    {
        return e.NivelDeBase > Hc_ && NaoCarregaMeioPasso(e.Volume - volumeSemSaida_, e.Jusante, dt);
    }

    // A step that starts or ends with such a pool is routed as two halves, the
    // river's flow taken as a straight line between its ends.
    EstadoOffLine Passo(const EstadoOffLine& antes, float i0, float i1, int divisao)
    {
        const EstadoOffLine fim = PassoSimples(antes, i0, i1, divisao);
        const float dt = PassoDividido(dt_h_, divisao);
        if (divisao >= DivisoesMaximas || !(PocoNaoCarrega(antes, dt) || PocoNaoCarrega(fim, dt))) return fim;
        const float meio = (i0 + i1) / 2.0f;
        return Passo(Passo(antes, i0, meio, divisao + 1), meio, i1, divisao + 1);
    }

    // After the inflow: below the crest with nothing diverted nor draining
    // back (water below the crest stays in the reservoir), or as a pool whose
    // water that came in has left.
    bool AguaSaiu(const EstadoOffLine& e, const FimDaAgua& fim, float saidaMaxima) const
    {
        if (e.NivelDeBase > Hc_) return fim.Saiu(e.Volume, e.Jusante, saidaMaxima);
        return !(e.Desviada > 0.0f) && e.Volume == e.VolumeDeBase;
    }

    static void Guarda(TipoResultadoOffLine& r, const EstadoOffLine& e)
    {
        r.NivelReserv.push_back(e.NivelReserv);
        r.NivelRio.push_back(e.NivelRio);
        r.Volume.push_back(e.Volume);
        r.Jusante.push_back(e.Jusante);
        r.Desviada.push_back(e.Desviada);
        r.QsaidaMax = std::max(r.QsaidaMax, e.Jusante);
        r.NivelMax = std::max(r.NivelMax, e.NivelReserv);
        r.VolumeMax = std::max(r.VolumeMax, e.Volume);
    }
};

} // namespace

TipoResultadoOffLine PropagaReservatorioOffLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                               const TipoCurvaReservatorio& captacao,
                                               const TipoCurvaReservatorio& soleira, float nivelInicial_m,
                                               float dt_h, int32_t passosMaximos)
{
    return PropagacaoOffLine(cotaVolume, captacao, soleira, dt_h).Propaga(entrada, nivelInicial_m, passosMaximos);
}
