// The off-line reservoir beside the river: diversion through the intake,
// the pool of river and reservoir above the intake's crest, the fall back.
//
// Each row (one step of the run) is routed as a chain of pieces, each in one
// state: the river alone, diverting into the reservoir, or river and
// reservoir as one pool. A piece ends early where the state changes within
// the step: a diversion stops where the reservoir's level meets the river's
// (above the crest they are one pool from there; at the crest, with the river
// below it, the reservoir is full), and a pool that falls to the crest leaves
// the reservoir cut off there. Every piece keeps its water. The row then
// hands downstream the water that left in it (see Livro).

#include "simulation/NiveisReservatorio.h"
#include "simulation/Reservatorios.h"

#include <algorithm>
#include <cmath>

namespace {

// Volume (m³) that a flow (m³/s) carries over half of a piece of `h` hours.
double MeioPasso(double vazao, double h) { return vazao * h * 1800.0; }

// The state at one time, as the routing carries it.
struct EstadoOffLine {
    bool Unido = false;     // river and reservoir one pool above the crest
    double NivelReserv = 0; // m
    double NivelRio = 0;    // m
    double Volume = 0;      // m³
    double Jusante = 0;     // m³/s below the diversion
    double Desviada = 0;    // m³/s through the intake
};

// A piece of a row: its state at its end, how long it lasted and the water
// it sent downstream.
struct Trecho {
    EstadoOffLine Fim;
    double Duracao = 0;  // h
    double Saiu = 0;     // m³
    bool Dividido = false;
};

// A row: its state at the step's end, the water sent downstream over the
// step, and whether it was routed as one piece.
struct Linha {
    EstadoOffLine Fim;
    double Saiu = 0;  // m³
    bool Simples = true;
    double AcimaDaCrista = 0;  // m³ the reservoir holds above the crest's volume at the step's end
};

// The rows as the next reach reads them: flows at j·dt, each step's water
// counted by the trapezoid rule between its two rows. A row routed as one
// piece hands its own flow. A row routed in pieces sent downstream what its
// pieces sent, which the trapezoid between its two rows need not give: its
// flow is moved by the difference, so that its step and the next each carry
// half of it, and the reservoir holds the next step's half meanwhile (the
// row's volume shows it). Where the trapezoid would hand more than left in
// the step (a pool that falls to the crest early in it), the reservoir shows
// less than it holds, never less than the crest's volume, and the previous
// row hands the rest less, the reservoir holding it there (not the row at
// time 0). The next reach reads no flow at time 0: a pool that passes water
// there hands its first half step in the first rows. No row hands more than
// the peak that came in or the flow at the start, nor less than nothing: what
// that leaves is held on to the next rows.
class Livro {
public:
    struct Entrega {
        float Vazao = 0;        // m³/s handed at this row
        double Retido = 0;      // m³ the reservoir holds for the next row
        bool AnteriorMudou = false;
        float VazaoAnterior = 0;    // the previous row's, where it hands less
        double RetidoAnterior = 0;  // and what the reservoir holds there
    };

    Livro(double dt_h, double picoEntrada, double jusanteInicial)
        : dt_h_(dt_h), pico_(picoEntrada), inicioPorEntregar_(jusanteInicial > 0.0)
    {
    }

    Entrega Registra(const Linha& l)
    {
        Entrega r;
        const double p = l.Fim.Jusante;
        const bool primeira = primeira_;
        primeira_ = false;
        if (l.Simples && retido_ == 0.0 && !(primeira && inicioPorEntregar_)) {
            anterior_ = r.Vazao = static_cast<float>(p);
            return r;
        }
        const double segundos = dt_h_ * 3600.0;
        double sobra = retido_ + l.Saiu - MeioPasso(double(anterior_) + p, dt_h_);
        // Handed ahead of the water: as much as the reservoir holds above the
        // crest (and as the row's own flow allows), the rest by the previous row.
        const double falta = std::max(-2.0 * l.AcimaDaCrista, -p * segundos);
        if (sobra < falta && !primeira) {
            const float menor = static_cast<float>(std::max(0.0, double(anterior_) - (falta - sobra) / segundos));
            const double d = double(anterior_) - double(menor);
            r.AnteriorMudou = true;
            r.VazaoAnterior = anterior_ = menor;
            r.RetidoAnterior = retido_ = retido_ + MeioPasso(d, dt_h_);
            sobra = retido_ + l.Saiu - MeioPasso(double(anterior_) + p, dt_h_);
        }
        // What the flows' last bits cannot show is gone into the rows.
        const double ultimos = 1e-7 * (std::fabs(double(anterior_)) + std::fabs(p)) * segundos + 1e-9 * std::fabs(l.Saiu);
        if (std::fabs(sobra) <= ultimos) sobra = 0.0;
        r.Vazao = static_cast<float>(std::clamp(p + sobra / segundos, 0.0, pico_));
        retido_ = sobra == 0.0 ? 0.0 : sobra - MeioPasso(double(r.Vazao) - p, dt_h_);
        if (std::fabs(retido_) <= ultimos) retido_ = 0.0;
        anterior_ = r.Vazao;
        r.Retido = retido_;
        return r;
    }
    double Retido() const { return retido_; }

private:
    double dt_h_, pico_;
    bool inicioPorEntregar_;   // the pool passes water at time 0
    float anterior_ = 0.0f;  // m³/s handed at the previous row, as the next reach reads it
    double retido_ = 0.0;    // m³ the routing sent downstream that the rows have not carried yet
    bool primeira_ = true;
};

// A piece's state changes at most this many times within a row; past that
// the row goes on in the state it is in.
constexpr int TrocasPorLinha = 16;

// Halvings of a bisection in time: far below any single's resolution.
constexpr int PassosBissecao = 60;

// One off-line reservoir being routed: its tables in double.
class PropagacaoOffLine {
public:
    PropagacaoOffLine(const TipoCurvaReservatorio& cotaVolume, const TipoCurvaReservatorio& captacao,
                      const TipoCurvaReservatorio& soleira, float dt_h)
        : curvaVolume_(cotaVolume), curvaSoleira_(soleira), volume_(cotaVolume), captacao_(captacao), soleira_(soleira),
          dt_h_(dt_h), Hc_(captacao.Nivel.front()),
          volumeNaCrista_(volume_.Em(Hc_)), soleiraNaCrista_(soleira_.Em(Hc_))
    {
        const float minimo = std::min(captacao.Nivel.front(), soleira.Nivel.front());
        const float maximo = std::max({cotaVolume.Nivel.back(), captacao.Nivel.back(), soleira.Nivel.back()});
        const TipoCurvaReservatorio* curvas[] = {&cotaVolume, &captacao, &soleira};
        const std::vector<float> H = NiveisDeTrabalho(minimo, maximo, curvas);
        MontaTabelaDoRio(H);
        MontaTabelaDoPoco(H);
        volumeSemSaida_ = VolumeSemSaida(soleira, cotaVolume, H.front());
    }

    TipoResultadoOffLine Propaga(std::span<const float> entrada, float nivelInicial_m, int32_t passosMaximos)
    {
        TipoResultadoOffLine r;
        EstadoOffLine e = Inicial(nivelInicial_m);
        // No row is handed more than the peak that came in, or than the pool passed at the start.
        double pico = e.Jusante;
        for (float q : entrada) pico = std::max(pico, double(q));
        Livro livro(dt_h_, pico, e.Jusante);
        Guarda(r, e, static_cast<float>(e.Jusante), 0.0);
        // At rest the reservoir keeps what it holds up to the crest, or up to
        // where the weir passes nothing, or what it started with, whichever is higher.
        const FimDaAgua fim(entrada, dt_h_, std::max(e.Volume, volumeNaCrista_), volumeSemSaida_, e.Jusante);
        for (std::size_t k = 0;; ++k) {
            if (k >= entrada.size() && AguaSaiu(e, livro.Retido(), fim, r.QsaidaMax)) break;
            if (k >= static_cast<std::size_t>(std::max(passosMaximos, 0))) {
                r.AguaSaiu = fim.PoucoRetido(e.Volume + std::max(0.0, livro.Retido()));
                break;
            }
            const Linha l = Passo(e, VazaoNoInstante(entrada, k), VazaoNoInstante(entrada, k + 1));
            const Livro::Entrega entrega = livro.Registra(l);
            if (entrega.AnteriorMudou) {
                Desfaz(r);
                Guarda(r, e, entrega.VazaoAnterior, entrega.RetidoAnterior);
            }
            e = l.Fim;
            Guarda(r, e, entrega.Vazao, entrega.Retido);
        }
        // A row handing less after its turn may have held a maximum.
        r.QsaidaMax = *std::max_element(r.Jusante.begin(), r.Jusante.end());
        r.VolumeRetido = fim.AindaPorSair(e.Volume + std::max(0.0, livro.Retido()));
        r.VolumeEntrada = fim.VolumeEntrada();
        return r;
    }

private:
    const TipoCurvaReservatorio& curvaVolume_;   // the tables as given, for the pool's time constant
    const TipoCurvaReservatorio& curvaSoleira_;
    CurvaDupla volume_, captacao_, soleira_;
    double dt_h_;
    double Hc_;               // intake crest, m
    double volumeNaCrista_;   // m³
    double soleiraNaCrista_;  // m³/s over the weir at the crest
    double volumeSemSaida_ = 0.0;  // m³ below which the weir passes nothing
    std::vector<double> HR_, QR_;  // the river's levels and the flow that stands at each
    // The pool's levels from the crest up, with every bend of the storage and
    // weir curves, and their volume and weir flow: between two of them the
    // pool's storage indication is one straight line.
    std::vector<double> HP_, VP_, QP_;

    // The river's flow at each level: the weir's below the intake's crest, the
    // weir's and the intake's from the crest up. Where the intake passes a flow
    // at its crest already, the crest holds every river flow between the two.
    void MontaTabelaDoRio(const std::vector<float>& H)
    {
        const double naCrista = captacao_.Em(Hc_);
        for (float nivel : H) {
            const double h = nivel;
            const double qs = soleira_.Em(h);
            if (h == Hc_ && naCrista > 0.0) {
                HR_.push_back(h);
                QR_.push_back(qs);
            }
            HR_.push_back(h);
            QR_.push_back(h >= Hc_ ? captacao_.Em(h) + qs : qs);
        }
    }

    void MontaTabelaDoPoco(const std::vector<float>& H)
    {
        HP_.push_back(Hc_);
        for (float nivel : H)
            if (nivel > Hc_) HP_.push_back(nivel);
        if (HP_.size() < 2) HP_.push_back(Hc_ + 1.0);
        for (double h : HP_) {
            VP_.push_back(volume_.Em(h));
            QP_.push_back(soleira_.Em(h));
        }
    }

    double NivelDoRio(double vazao) const { return NaoNegativo(InterpolaDupla(QR_, HR_, vazao)); }

    // Flow the intake takes from a river of `vazao` standing at `nivel`: none
    // below the crest, and at the crest no more than the weir leaves over, and
    // nothing into a reservoir already full to the crest there.
    double DesviadaDoRio(double nivel, double vazao, bool cheioNaCrista) const
    {
        if (nivel > Hc_) return captacao_.Em(nivel);
        if (nivel < Hc_ || cheioNaCrista) return 0.0;
        return std::min(captacao_.Em(Hc_), NaoNegativo(vazao - soleiraNaCrista_));
    }

    // Level of the pool whose storage indication over a piece of `h` hours is
    // `s` (above the crest's).
    double NivelDoPoco(double s, double h) const
    {
        const auto si = [&](std::size_t l) { return MeioPasso(QP_[l], h) + VP_[l]; };
        std::size_t lo = 1, hi = HP_.size() - 1;  // the first level whose indication reaches s, else the last
        while (lo < hi) {
            const std::size_t meio = (lo + hi) / 2;
            if (si(meio) >= s) hi = meio;
            else lo = meio + 1;
        }
        const double s0 = si(lo - 1), s1 = si(lo);
        return HP_[lo - 1] + (HP_[lo] - HP_[lo - 1]) * (s - s0) / (s1 - s0);
    }

    EstadoOffLine Separado(double volume, double nivelReserv, double vazao) const
    {
        EstadoOffLine e;
        e.Volume = volume;
        e.NivelReserv = nivelReserv;
        e.NivelRio = NivelDoRio(vazao);
        e.Desviada = DesviadaDoRio(e.NivelRio, vazao, volume >= volumeNaCrista_);
        e.Jusante = vazao - e.Desviada;
        return e;
    }

    // River and reservoir are one pool at `nivel` holding `volume`, discharging over the weir.
    EstadoOffLine Unido(double nivel, double volume) const
    {
        EstadoOffLine e;
        e.Unido = true;
        e.NivelReserv = nivel;
        e.NivelRio = nivel;
        e.Volume = volume;
        e.Jusante = soleira_.Em(nivel);
        return e;
    }

    EstadoOffLine Inicial(double nivel) const
    {
        if (nivel > Hc_) return Unido(nivel, volume_.Em(nivel));
        return Separado(volume_.Em(nivel), nivel, 0.0);
    }

    // The river alone over a piece of `h` hours, its flow going from `i0` to
    // `i1`: the reservoir gains the intake's flow by the trapezoid rule. Where
    // that would lift the reservoir above the higher of the river's level and
    // the crest, the piece ends where the two meet; with `livre` false it
    // ends the row as it stands, the reservoir held at that level and the rest
    // passing downstream.
    Trecho PecaSeparada(const EstadoOffLine& e, double i0, double i1, double h, bool livre) const
    {
        const bool cheio = e.Volume >= volumeNaCrista_;
        const auto em = [&](double q) {
            EstadoOffLine b;
            b.NivelRio = NivelDoRio(q);
            b.Desviada = DesviadaDoRio(b.NivelRio, q, cheio);
            b.Jusante = q - b.Desviada;
            return b;
        };
        const double desviadaInicial = em(i0).Desviada;
        const auto ate = [&](double t) {
            EstadoOffLine b = em(i0 + (i1 - i0) * (t / h));
            b.Volume = e.Volume;
            b.NivelReserv = e.NivelReserv;
            if (desviadaInicial > 0.0 || b.Desviada > 0.0) {
                b.Volume += MeioPasso(desviadaInicial + b.Desviada, t);
                b.NivelReserv = volume_.NivelDe(b.Volume);
            }
            return b;
        };
        const auto acima = [&](const EstadoOffLine& b) { return b.NivelReserv - std::max(b.NivelRio, Hc_); };
        Trecho t{ate(h), h, 0.0, false};
        if (acima(t.Fim) > 0.0 && livre) {
            double lo = 0.0, hi = h;
            for (int i = 0; i < PassosBissecao; ++i) {
                const double meio = (lo + hi) / 2;
                (acima(ate(meio)) > 0.0 ? hi : lo) = meio;
            }
            t.Fim = ate(lo);
            t.Duracao = lo;
            if (t.Fim.NivelRio > Hc_) {
                t.Fim = Unido(t.Fim.NivelReserv, t.Fim.Volume);
            } else {
                // Full to the crest with the river at or below it: the intake stops.
                t.Fim.Volume = std::max(t.Fim.Volume, volumeNaCrista_);
                t.Fim.NivelReserv = Hc_;
                t.Fim.Jusante += t.Fim.Desviada;
                t.Fim.Desviada = 0.0;
            }
        } else if (acima(t.Fim) > 0.0) {
            const double teto = std::max(t.Fim.NivelRio, Hc_);
            t.Fim.Volume = std::max(e.Volume, volume_.Em(teto));
            t.Fim.NivelReserv = volume_.NivelDe(t.Fim.Volume);
        }
        const double qFim = i0 + (i1 - i0) * (t.Duracao / h);
        t.Saiu = MeioPasso(i0 + qFim, t.Duracao) - (t.Fim.Volume - e.Volume);
        return t;
    }

    // The pool cannot carry half a piece of its outflow (it would fall below
    // the weir's zero), or the piece would swing its outflow (it is longer
    // than twice the pool's time constant at its level): the in-line
    // reservoir's rule.
    bool NaoCarrega(const EstadoOffLine& e, double h) const
    {
        if (!e.Unido) return false;
        return NaoCarregaMeioPasso(e.Volume - volumeSemSaida_, e.Jusante, h) ||
               h * 1800.0 > ConstanteDeTempo(curvaVolume_, curvaSoleira_, e.NivelReserv);
    }

    // River and reservoir as one pool over a piece of `h` hours: the storage
    // indication (I0 + I1 - O0) × h × 1800 + V read back as a level. Where the
    // pool falls to the crest, the piece ends there: the time it takes is the
    // one at which the pool, routed by the same rule, holds the crest's volume
    // while passing the weir's flow at the crest.
    Trecho PecaUnida(const EstadoOffLine& e, double i0, double i1, double h) const
    {
        const double s = MeioPasso(i0 + i1 - e.Jusante, h) + e.Volume;
        if (s > MeioPasso(soleiraNaCrista_, h) + volumeNaCrista_) {
            const double nivel = NivelDoPoco(s, h);
            Trecho t{Unido(nivel, 0.0), h, 0.0, false};
            t.Fim.Volume = s - MeioPasso(t.Fim.Jusante, h);
            t.Saiu = MeioPasso(e.Jusante + t.Fim.Jusante, h);
            return t;
        }
        const auto falta = [&](double t) {
            const double q = i0 + (i1 - i0) * (t / h);
            return MeioPasso(i0 + q - e.Jusante - soleiraNaCrista_, t) + e.Volume - volumeNaCrista_;
        };
        double lo = 0.0, hi = falta(0.0) > 0.0 ? h : 0.0;
        for (int i = 0; i < PassosBissecao && hi > 0.0; ++i) {
            const double meio = (lo + hi) / 2;
            (falta(meio) > 0.0 ? lo : hi) = meio;
        }
        Trecho t;
        t.Duracao = hi;
        const double q = i0 + (i1 - i0) * (hi / h);
        t.Fim = Separado(volumeNaCrista_, Hc_, q);
        t.Saiu = MeioPasso(i0 + q, hi) + e.Volume - volumeNaCrista_;
        return t;
    }

    // The pool over a piece, in halves wherever it cannot carry half of it
    // (at its start or at its end), the river's flow taken as a straight line
    // between its ends. A half that falls to the crest ends the piece there.
    Trecho PocoEmPartes(const EstadoOffLine& e, double i0, double i1, double h, int divisao) const
    {
        Trecho t = PecaUnida(e, i0, i1, h);
        if (divisao >= DivisoesMaximas || !(NaoCarrega(e, h) || NaoCarrega(t.Fim, h))) return t;
        const double meio = (i0 + i1) / 2;
        Trecho a = PocoEmPartes(e, i0, meio, h / 2, divisao + 1);
        a.Dividido = true;
        if (a.Duracao < h / 2) return a;
        const Trecho b = PocoEmPartes(a.Fim, meio, i1, h / 2, divisao + 1);
        return {b.Fim, a.Duracao + b.Duracao, a.Saiu + b.Saiu, true};
    }

    // One row: pieces from `e` until the step is covered, the river's flow
    // going from `i0` to `i1` in a straight line.
    Linha Passo(const EstadoOffLine& inicio, double i0, double i1) const
    {
        Linha l;
        EstadoOffLine e = inicio;
        // A reservoir above the crest at a row's start is one pool with the river.
        if (!e.Unido && e.NivelReserv > Hc_) {
            e.Unido = true;
            e.NivelRio = e.NivelReserv;
        }
        double feito = 0.0, q = i0;
        for (int troca = 0;; ++troca) {
            const double h = dt_h_ - feito;
            const Trecho t = e.Unido ? PocoEmPartes(e, q, i1, h, 0) : PecaSeparada(e, q, i1, h, troca < TrocasPorLinha);
            l.Saiu += t.Saiu;
            l.Simples = l.Simples && !t.Dividido && t.Duracao >= h;
            e = t.Fim;
            if (t.Duracao >= h) break;
            feito += t.Duracao;
            q = i0 + (i1 - i0) * (feito / dt_h_);
        }
        l.Fim = e;
        l.AcimaDaCrista = std::max(0.0, e.Volume - volumeNaCrista_);
        return l;
    }

    // After the inflow: the reservoir apart from the river at or below the
    // crest, nothing on its way in, nothing held for the rows; or the pool
    // whose water that came in has left.
    bool AguaSaiu(const EstadoOffLine& e, double retido, const FimDaAgua& fim, float saidaMaxima) const
    {
        // Water held for the rows is still to be handed; water handed ahead is
        // taken back from the flows that still pass.
        if (retido > 0.0 || (retido < 0.0 && e.Jusante > 0.0)) return false;
        if (e.Unido || e.NivelReserv > Hc_)
            return fim.Saiu(e.Volume, e.Jusante, saidaMaxima);
        return !(e.Desviada > 0.0);
    }

    // A row as stored: the flow handed downstream; the reservoir's volume with
    // what it holds for the next row, and the level of that volume; the
    // river's level, the pool's where they are one, else the one at which the
    // weir passes the flow handed; the intake's flow, less what the row hands
    // beyond the river's own (below 0: flowing back to the river).
    void Guarda(TipoResultadoOffLine& r, const EstadoOffLine& e, float entregue, double retido) const
    {
        double nivelReserv = e.NivelReserv, nivelRio = e.NivelRio;
        double desviada = e.Unido ? 0.0 : e.Desviada;
        if (retido != 0.0 || entregue != static_cast<float>(e.Jusante)) {
            if (!e.Unido) desviada -= double(entregue) - e.Jusante;
            nivelReserv = volume_.NivelDe(e.Volume + retido);
            nivelRio = e.Unido ? nivelReserv : soleira_.NivelDe(entregue);
        }
        r.NivelReserv.push_back(static_cast<float>(nivelReserv));
        r.NivelRio.push_back(static_cast<float>(nivelRio));
        r.Volume.push_back(static_cast<float>(e.Volume + retido));
        r.Jusante.push_back(entregue);
        r.Desviada.push_back(static_cast<float>(desviada));
        r.QsaidaMax = std::max(r.QsaidaMax, entregue);
        r.NivelMax = std::max(r.NivelMax, r.NivelReserv.back());
        r.VolumeMax = std::max(r.VolumeMax, r.Volume.back());
    }

    // Takes the last row back, to store it again.
    static void Desfaz(TipoResultadoOffLine& r)
    {
        r.NivelReserv.pop_back();
        r.NivelRio.pop_back();
        r.Volume.pop_back();
        r.Jusante.pop_back();
        r.Desviada.pop_back();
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
