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

// An in-line reservoir being routed: its working table and tables of storage indication.
// Level, volume and outflow are carried in double: a float level moves in
// steps of some 6·10⁻⁵ m at a few hundred metres, and the volume of a large
// reservoir in steps of tens of cubic metres, both more than a small flood
// leaves over a short step.
class PropagacaoInLine {
public:
    PropagacaoInLine(const TipoCurvaReservatorio& cotaVolume, const TipoCurvaReservatorio& cotaDescarga, float dt_h)
        : cotaVolume_(cotaVolume), cotaDescarga_(cotaDescarga), volumeDuplo_(cotaVolume), dt_h_(dt_h),
          indicacoes_(H_, cotaDescarga, cotaVolume, dt_h)
    {
        const float minimo = std::min(cotaVolume.Nivel.front(), cotaDescarga.Nivel.front());
        const float maximo = std::max(cotaVolume.Nivel.back(), cotaDescarga.Nivel.back());
        const TipoCurvaReservatorio* curvas[] = {&cotaVolume, &cotaDescarga};
        H_ = NiveisDeTrabalho(minimo, maximo, curvas);
        Hd_.assign(H_.begin(), H_.end());
        volumeNoFundo_ = ConsultaCurva(cotaVolume_, double(NaoNegativo(H_.front())));
        volumeSemSaida_ = ConsultaCurva(cotaVolume_, double(NivelSemSaida(cotaDescarga, H_.front())));
    }

    TipoResultadoInLine Propaga(std::span<const float> entrada, float nivelInicial_m, int32_t passosMaximos)
    {
        Estado e = Inicial(nivelInicial_m);
        const FimDaAgua fim(entrada, dt_h_, e.Volume, volumeSemSaida_, e.Saida);
        const std::size_t minimo = entrada.size() + 20;
        std::vector<Estado> estados{e};
        std::vector<Trecho> trechos;
        double saidaMaxima = e.Saida;
        bool saiu = true;
        for (std::size_t b = 0;; ++b) {
            saidaMaxima = std::max(saidaMaxima, e.Saida);
            if (b >= minimo && fim.Saiu(e.Volume, e.Saida, saidaMaxima)) break;
            if (b >= static_cast<std::size_t>(std::max(passosMaximos, 0))) {
                saiu = fim.PoucoRetido(e.Volume);
                break;
            }
            const Trecho t = Passo(e, VazaoNoInstante(entrada, b), VazaoNoInstante(entrada, b + 1), 0);
            e = t.Fim;
            estados.push_back(e);
            trechos.push_back(t);
        }
        // No row hands more than the peak that came in, or than the pool passed at the start.
        double teto = estados.front().Saida;
        for (float q : entrada) teto = std::max(teto, double(q));
        double retidoNoFim = 0.0;
        TipoResultadoInLine r = Series(estados, trechos, teto, retidoNoFim);
        r.AguaSaiu = saiu;
        r.VolumeRetido = fim.AindaPorSair(e.Volume + retidoNoFim);
        r.VolumeEntrada = fim.VolumeEntrada();
        return r;
    }

private:
    struct Estado {
        double Nivel, Volume, Saida;  // m, m³, m³/s
    };

    // A step routed: the state at its end, the water that left over it and
    // over its first half (m³), and whether the outflow over it is the
    // trapezoid of the outflows at its ends.
    struct Trecho {
        Estado Fim;
        double Saiu, SaiuNaPrimeiraMetade;
        bool Trapezio;
    };

    const TipoCurvaReservatorio& cotaVolume_;
    const TipoCurvaReservatorio& cotaDescarga_;
    CurvaDupla volumeDuplo_;         // the stage–volume table in double, read back as a level
    float dt_h_;
    std::vector<float> H_;
    std::vector<double> Hd_;         // the same levels in double
    IndicacoesDoPasso indicacoes_;   // storage indication at each halving of the step
    double volumeNoFundo_ = 0.0;     // m³ at the table's lowest level
    double volumeSemSaida_ = 0.0;    // m³ below which nothing flows out

    Estado NoNivel(double nivel) const
    {
        return {nivel, ConsultaCurva(cotaVolume_, nivel), ConsultaCurva(cotaDescarga_, nivel)};
    }

    // A pool at or below the table's lowest level holds nothing above it: an
    // outlet that passes water there passes only what comes in, none at time 0.
    Estado Inicial(float nivel) const
    {
        Estado e = NoNivel(nivel);
        if (!(nivel > H_.front())) e.Saida = 0.0;
        return e;
    }

    double MeioPasso(int divisao) const { return double(dt_h_) * 1800.0 / double(1 << divisao); }

    // A pool that cannot carry half the step of its outflow (it would fall
    // below its outlet), or whose outflow the step would swing (the step is
    // longer than twice its time constant at its level).
    bool NaoCarrega(const Estado& e, int divisao) const
    {
        const double dt = double(dt_h_) / double(1 << divisao);
        return NaoCarregaMeioPasso(e.Volume - volumeSemSaida_, e.Saida, dt) ||
               dt * 1800.0 > ConstanteDeTempo(cotaVolume_, cotaDescarga_, e.Nivel);
    }

    // One step from `e` by the storage indication s = (I0 + I1 - O0) × dt ×
    // 1800 + V0, read back as a level; the volume carried is s less half a
    // step of that level's outflow, so that every step keeps its water (a
    // volume read back from the level would carry the level's rounding into
    // the next step). Below the table's first indication the pool stands at
    // the table's lowest level and lets out only what it has above that
    // level's volume: an outlet that passes water there never releases water
    // the pool does not hold.
    Trecho Simples(const Estado& e, double i0, double i1, int divisao)
    {
        const double meio = MeioPasso(divisao);
        const std::vector<double>& SI = indicacoes_.Na(divisao);
        const double s = (i0 + i1 - e.Saida) * meio + e.Volume;
        Estado fim{};
        bool trapezio = true;
        if (s < SI.front()) {
            fim.Nivel = NaoNegativo(H_.front());
            fim.Volume = volumeNoFundo_;
            fim.Saida = (s - volumeNoFundo_) / meio;
            if (fim.Saida < 0.0) {
                // The outflow at the step's start, over half the step, took
                // more than the pool had: only what it had leaves.
                fim.Saida = 0.0;
                trapezio = false;
            }
        } else {
            fim.Nivel = std::max(0.0, InterpolaDupla(SI, Hd_, s));
            fim.Saida = ConsultaCurva(cotaDescarga_, fim.Nivel);
            fim.Volume = std::max(0.0, s - fim.Saida * meio);
        }
        const double saiu = e.Volume + (i0 + i1) * meio - fim.Volume;
        const double metade = trapezio ? (3.0 * e.Saida + fim.Saida) / 4.0 * meio : saiu / 2.0;
        return {fim, saiu, metade, trapezio};
    }

    // One step of dt_h / 2^divisao. A step that starts or ends with a pool
    // that cannot carry it (see NaoCarrega) is routed as two halves, the
    // inflow taken as a straight line between its ends; the step's water and
    // its first half's are those of its parts.
    Trecho Passo(const Estado& e, double i0, double i1, int divisao)
    {
        const Trecho simples = Simples(e, i0, i1, divisao);
        if (divisao >= DivisoesMaximas || !(NaoCarrega(e, divisao) || NaoCarrega(simples.Fim, divisao))) return simples;
        const double meio = (i0 + i1) / 2.0;
        const Trecho a = Passo(e, i0, meio, divisao + 1);
        const Trecho b = Passo(a.Fim, meio, i1, divisao + 1);
        return {b.Fim, a.Saiu + b.Saiu, a.Saiu, false};
    }

    // The series on dt_h. Where every step's outflow is the trapezoid of its
    // ends, the outflow at each time is handed downstream as it is, and the
    // next reach, reading the flows at j·dt by the trapezoid rule, reads the
    // water that left. Where some step was taken in parts, its ends say
    // nothing of what left between them: each row then hands the mean outflow
    // over the step centred on its time (half of each neighbouring step), and
    // the last row over the last half step, so the trapezoid of the rows
    // holds the water that left, and no row passes the outflow it averages.
    // A pool that passes water at time 0 hands that first half step too (see
    // EntregaInicio).
    TipoResultadoInLine Series(const std::vector<Estado>& estados, const std::vector<Trecho>& trechos,
                               double teto, double& retidoNoFim) const
    {
        TipoResultadoInLine r;
        const bool pontos = std::all_of(trechos.begin(), trechos.end(), [](const Trecho& t) { return t.Trapezio; });
        const double passo = double(dt_h_) * 3600.0;
        std::vector<double> saidas;
        for (std::size_t k = 0; k < estados.size(); ++k) {
            double saida = estados[k].Saida;
            if (!pontos && k > 0) {
                const Trecho& antes = trechos[k - 1];
                // The first row also carries the first half step: the next
                // reach reads no flow at time 0.
                const double metadeAntes = k == 1 ? antes.Saiu : antes.Saiu - antes.SaiuNaPrimeiraMetade;
                saida = k < trechos.size() ? (metadeAntes + trechos[k].SaiuNaPrimeiraMetade) / passo
                                           : metadeAntes / (passo / 2.0);
            }
            saidas.push_back(std::max(0.0, saida));
        }
        std::vector<double> retidos(estados.size(), 0.0);
        if (estados.front().Saida > 0.0) {
            const std::vector<double> antes = saidas;
            EntregaInicio(saidas, pontos ? estados.front().Saida * passo / 2.0 : 0.0, teto);
            retidos = Retidos(antes, pontos ? estados.front().Saida : 0.0, saidas);
        }
        retidoNoFim = retidos.back();
        for (std::size_t k = 0; k < estados.size(); ++k) {
            const Estado& e = estados[k];
            r.Nivel.push_back(static_cast<float>(retidos[k] == 0.0 ? e.Nivel : volumeDuplo_.NivelDe(e.Volume + retidos[k])));
            r.Volume.push_back(static_cast<float>(e.Volume + retidos[k]));
            r.Saida.push_back(static_cast<float>(saidas[k]));
            r.QsaidaMax = std::max(r.QsaidaMax, r.Saida.back());
            r.NivelMax = std::max(r.NivelMax, r.Nivel.back());
            r.VolumeMax = std::max(r.VolumeMax, r.Volume.back());
        }
        return r;
    }

    // A pool that starts above its outlet lets water out from time 0, and
    // the next reach reads no flow there: the first half step's water (`falta`,
    // m³, where the rows are the outflows at their times; a first row that
    // averages from time 0 carries it already) goes into the first rows, none
    // above `teto`. Each row but the last counts a whole step in the next
    // reach's reading, the last half of one.
    void EntregaInicio(std::vector<double>& saidas, double falta, double teto) const
    {
        const double passo = double(dt_h_) * 3600.0;
        for (std::size_t k = 1; k < saidas.size(); ++k) {
            const double peso = k + 1 < saidas.size() ? passo : passo / 2.0;
            const double q = saidas[k] + falta / peso;
            saidas[k] = std::min(q, teto);
            falta = (q - saidas[k]) * peso;
        }
    }

    // m³ at each row that the rows moved later (`antes` the rows before, at
    // time 0 the flow their reading counts there): the row shows the pool
    // holding it, so that every step keeps its water as the rows show it.
    std::vector<double> Retidos(const std::vector<double>& antes, double antesNoInicio,
                                const std::vector<double>& saidas) const
    {
        const double meio = double(dt_h_) * 1800.0;
        std::vector<double> retidos(saidas.size(), 0.0);
        for (std::size_t k = 1; k < saidas.size(); ++k) {
            const double movida = ((k >= 2 ? antes[k - 1] - saidas[k - 1] : antesNoInicio) + antes[k] - saidas[k]) * meio;
            retidos[k] = retidos[k - 1] + movida;
        }
        return retidos;
    }
};

} // namespace

TipoResultadoInLine PropagaReservatorioInLine(std::span<const float> entrada, const TipoCurvaReservatorio& cotaVolume,
                                             const TipoCurvaReservatorio& cotaDescarga, float nivelInicial_m,
                                             float dt_h, int32_t passosMaximos)
{
    return PropagacaoInLine(cotaVolume, cotaDescarga, dt_h).Propaga(entrada, nivelInicial_m, passosMaximos);
}

