/*
 * Routes the basins' runoff down the network, one reach at a time, in the order held in
 * OrdemCalculo. For each reach it builds the inflow at the start node from the outflows of the
 * reaches ending there and any imported hydrograph. A reservoir at that node, if any, replaces the
 * inflow with its outflow. The inflow is then either damped along the reach or passed on
 * unchanged, and the basin's own runoff is added at the end. All series and totals live in
 * ResultadosBacias, so each upstream reach must be finished before the reach below reads it;
 * warnings go into AvisosDaRodada.
 */
#include "simulation/PropagacaoRede.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "simulation/AndamentoCalculo.h"
#include "model/ControleBancoSeries.h"
#include "base/GlobaisCalculo.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/MensagensCalculo.h"
#include "simulation/Muskingum.h"
#include "simulation/NiveisReservatorio.h"
#include "simulation/Reservatorios.h"
#include "simulation/TabelasPontos.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

std::span<const float> Serie(const TabelaUm<float>& t, int n)
{
    // The count is clamped to what the table holds, so a count of 10 on a 6-value table gives 6
    // values and a negative count gives an empty view.
    return {t.Dados(), static_cast<std::size_t>(std::clamp(n, 0, t.Tamanho()))};
}

void Guarda(TabelaUm<float>& destino, std::span<const float> valores)
{
    // The destination takes the span's length exactly, so a shorter series also shrinks the stored
    // one.
    destino.Redimensiona(static_cast<int>(valores.size()));
    std::copy(valores.begin(), valores.end(), destino.Dados());
}

float Pico(std::span<const float> serie, float inicio = 0.0f)
{
    // An empty series returns `inicio`; passing a stored peak as `inicio` keeps the highest value
    // across calls.
    float pico = inicio;
    for (float q : serie) pico = std::max(pico, q);
    return pico;
}

// Reaches that end at each node, in ascending reach index (the order of the sums).
std::vector<std::vector<int16_t>> TrechosQueChegam()
{
    // Indexed by node number with slot 0 unused. A reach whose end node is outside 1..NumNos joins
    // no node's list and so feeds nothing downstream.
    std::vector<std::vector<int16_t>> chegam(static_cast<std::size_t>(NumNos) + 1);
    for (int16_t u = 1; u <= NumBacias; ++u) {
        const int16_t fim = Bacias[u].NoFinal;
        if (fim >= 1 && fim <= NumNos) chegam[static_cast<std::size_t>(fim)].push_back(u);
    }
    return chegam;
}

// Adds `serie` into the inflow, growing it with zeros to the series' length.
void SomaNaEntrada(TipoResultadoBacia& R, std::span<const float> serie)
{
    // The inflow only grows. With a 5-step inflow and an 8-step upstream series it becomes 8
    // steps, and a shorter series adds only to the first entries.
    if (R.NumPassosAfluente < static_cast<int>(serie.size())) {
        R.NumPassosAfluente = static_cast<int16_t>(serie.size());
        R.HidrogramaAfluente.Redimensiona(R.NumPassosAfluente);
    }
    float* entrada = R.HidrogramaAfluente.Dados();
    for (std::size_t j = 0; j < serie.size(); ++j) entrada[j] += serie[j];
}

constexpr DesfechoCalculo Concluido = DesfechoCalculo::Concluido;

DesfechoCalculo CarregaDoNo(const std::string& tabela, const std::string& nome, int16_t tipo, int16_t r)
{
    // Table names are looked up with their blanks removed.
    return CarregaTabelaPontos(tabela, SemBrancos(nome), tipo, r);
}

std::vector<float> Vetor(const TabelaUm<float>& t, int n)
{
    // The curves take owned vectors, so the table's first n values are copied out.
    const auto s = Serie(t, n);
    return {s.begin(), s.end()};
}

// A reservoir's series that reached the step limit still holding water: it
// ends there, the water in its last row, and the run says so after it.
void AvisaSerieNoLimite(const TipoNo& no, double retido_m3, double entrada_m3)
{
    AvisosDaRodada.push_back(MensagemSerieNoLimiteNo(NomeDoNoNaMensagem(no), retido_m3, entrada_m3));
}

// A reservoir whose series ended with the water that came in gone, but
// keeping more than it started with where it has no way out (below its
// outlet, or the intake's crest of an off-line one): the run says so, since
// that water never reaches the reaches below.
void AvisaAguaGuardada(const TipoNo& no, std::span<const float> volume, double entrada_m3)
{
    // An empty volume series gives no warning.
    if (volume.empty()) return;
    // This is the volume gained between the first and last rows; it is reported only when it
    // exceeds FracaoRetidaSemAviso times the inflow volume.
    const double guardado = double(volume.back()) - double(volume.front());
    if (guardado > FracaoRetidaSemAviso * entrada_m3)
        AvisosDaRodada.push_back(MensagemAguaGuardadaNo(NomeDoNoNaMensagem(no), guardado, entrada_m3));
}

// A curve of one point cannot be looked up.
DesfechoCalculo CurvaUtil(int16_t pontos, const TipoNo& no, int16_t tipo)
{
    if (pontos >= 2) return Concluido;
    return FalhaCalculo(MensagemCurvaDeUmPonto(NomeDoNoNaMensagem(no), TituloTabelaDoTipo(tipo)));
}

DesfechoCalculo ReservatorioInLine(int16_t r, const TipoNo& no)
{
    TipoResultadoBacia& R = ResultadosBacias[r];
    // The inflow's peak is taken here, before the reservoir overwrites the inflow with its
    // outflow.
    R.QmaxAfluenteReserv = Pico(Serie(R.HidrogramaAfluente, R.NumPassosAfluente), R.QmaxAfluenteReserv);
    GaranteTabelaSeries("CotaVol");
    GaranteTabelaSeries("CotaDesc");
    DesfechoCalculo d = CarregaDoNo("CotaVol", no.TabCotaVolInLine, TabelaCotaVolumeInLine, r);
    if (d == Concluido) d = CarregaDoNo("CotaDesc", no.TabCotaDescInLine, TabelaCotaDescargaInLine, r);
    // If any curve loaded with zero rows and nothing failed, the reservoir is skipped and the
    // inflow passes on unchanged.
    if (d != Concluido || R.NumCotaVolIn == 0 || R.NumCotaDescIn == 0) return d;
    d = CurvaUtil(R.NumCotaVolIn, no, TabelaCotaVolumeInLine);
    if (d == Concluido) d = CurvaUtil(R.NumCotaDescIn, no, TabelaCotaDescargaInLine);
    if (d != Concluido) return d;
    const TipoCurvaReservatorio volume{Vetor(R.CotaVolInNivel, R.NumCotaVolIn), Vetor(R.CotaVolInVolume, R.NumCotaVolIn)};
    const TipoCurvaReservatorio descarga{Vetor(R.CotaDescInNivel, R.NumCotaDescIn), Vetor(R.CotaDescInDescarga, R.NumCotaDescIn)};
    TipoResultadoInLine res = PropagaReservatorioInLine(Serie(R.HidrogramaAfluente, R.NumPassosAfluente), volume, descarga,
                                                        no.NivelInicialInLine, DadosGerais.IntervaloCalculo, MaximoPassos);
    if (!res.AguaSaiu) AvisaSerieNoLimite(no, res.VolumeRetido, res.VolumeEntrada);
    else AvisaAguaGuardada(no, res.Volume, res.VolumeEntrada);
    // The routing's first row is the state at time 0. The next reach reads no flow at time 0, so
    // that row is dropped and the step count drops by one.
    R.NumPassosAfluente = static_cast<int16_t>(res.Saida.size() - 1);
    Guarda(R.HidrogramaAfluente, std::span<const float>(res.Saida).subspan(1));
    R.NivelReservIn = std::move(res.Nivel);
    R.VolumeReservIn = std::move(res.Volume);
    // Maxima are combined with values already stored rather than replaced.
    R.QsaidaMax = std::max(R.QsaidaMax, res.QsaidaMax);
    R.NivelMax = std::max(R.NivelMax, res.NivelMax);
    R.VolumeMax = std::max(R.VolumeMax, res.VolumeMax);
    return Concluido;
}

DesfechoCalculo ReservatorioOffLine(int16_t r, const TipoNo& no)
{
    TipoResultadoBacia& R = ResultadosBacias[r];
    // Same sequence as the in-line case, but with three curves: volume, intake and weir.
    R.QmaxAfluenteReserv = Pico(Serie(R.HidrogramaAfluente, R.NumPassosAfluente), R.QmaxAfluenteReserv);
    GaranteTabelaSeries("CotaVol");
    GaranteTabelaSeries("CotaDesc");
    DesfechoCalculo d = CarregaDoNo("CotaVol", no.TabCotaVolOffLine, TabelaCotaVolumeOffLine, r);
    if (d == Concluido) d = CarregaDoNo("CotaDesc", no.TabCotaDescCaptacao, TabelaCaptacao, r);
    if (d == Concluido) d = CarregaDoNo("CotaDesc", no.TabCotaDescSoleira, TabelaSoleira, r);
    // A weir or intake table loaded with zero rows likewise leaves the inflow unchanged.
    if (d != Concluido || R.NumCotaVolOff == 0 || R.NumCaptacao == 0 || R.NumSoleira == 0) return d;
    d = CurvaUtil(R.NumCotaVolOff, no, TabelaCotaVolumeOffLine);
    if (d == Concluido) d = CurvaUtil(R.NumCaptacao, no, TabelaCaptacao);
    if (d == Concluido) d = CurvaUtil(R.NumSoleira, no, TabelaSoleira);
    if (d != Concluido) return d;
    const TipoCurvaReservatorio volume{Vetor(R.CotaVolOffNivel, R.NumCotaVolOff), Vetor(R.CotaVolOffVolume, R.NumCotaVolOff)};
    const TipoCurvaReservatorio captacao{Vetor(R.CaptacaoNivel, R.NumCaptacao), Vetor(R.CaptacaoDescarga, R.NumCaptacao)};
    const TipoCurvaReservatorio soleira{Vetor(R.SoleiraNivel, R.NumSoleira), Vetor(R.SoleiraDescarga, R.NumSoleira)};
    TipoResultadoOffLine res = PropagaReservatorioOffLine(Serie(R.HidrogramaAfluente, R.NumPassosAfluente), volume, captacao,
                                                          soleira, no.NivelInicialOffLine, DadosGerais.IntervaloCalculo,
                                                          MaximoPassos);
    if (!res.AguaSaiu) AvisaSerieNoLimite(no, res.VolumeRetido, res.VolumeEntrada);
    else AvisaAguaGuardada(no, res.Volume, res.VolumeEntrada);
    // Longer than the inflow where the pool still held water that came in.
    R.NumPassosAfluente = static_cast<int16_t>(res.Jusante.size() - 1);
    Guarda(R.HidrogramaAfluente, std::span<const float>(res.Jusante).subspan(1));
    R.NivelReservOff = std::move(res.NivelReserv);
    R.NivelRio = std::move(res.NivelRio);
    R.VolumeReservOff = std::move(res.Volume);
    R.QsaidaMax = std::max(R.QsaidaMax, res.QsaidaMax);
    R.NivelMax = std::max(R.NivelMax, res.NivelMax);
    R.VolumeMax = std::max(R.VolumeMax, res.VolumeMax);
    return Concluido;
}

// Muskingum along the reach when it damps and its travel time reaches the step.
DesfechoCalculo PropagaNoTrecho(int16_t r)
{
    TipoResultadoBacia& R = ResultadosBacias[r];
    const TipoBacia& bacia = Bacias[r];
    const float dt = DadosGerais.IntervaloCalculo;
    // A reach with no positive velocity of its own uses the general default velocity.
    const float V = bacia.Velocidade > 0.0f ? bacia.Velocidade : DadosGerais.VelocidadePadrao;
    const float K = TempoPercurso(bacia.ComprimentoCalculo, V);
    const auto entrada = Serie(R.HidrogramaAfluente, R.NumPassosAfluente);
    // When the travel time is shorter than a step, or the reach does not damp, the inflow is
    // copied as is. For example, dt 0.1 h with K 0.05 h gives no routing.
    if (bacia.Amortece != 0 && K >= dt) {
        const TipoMuskingum m = CoeficientesMuskingum(K, bacia.XMuskingum, dt);
        const TipoResultadoMuskingum amortecido = PropagaMuskingum(entrada, m, MaximoPassos);
        // A wave still in the reach at the step limit: the series ends there
        // and the run says how much the reach still held.
        if (!amortecido.AguaSaiu)
            AvisosDaRodada.push_back(MensagemSerieNoLimiteTrecho(SemBrancos(bacia.IdBacia), amortecido.VolumeRetido,
                                                                 amortecido.VolumeEntrada));
        // The Muskingum output has no time-0 row to drop, so its full length is the step count.
        R.NumPassosAmortecido = static_cast<int16_t>(amortecido.Saida.size());
        Guarda(R.HidrogramaAmortecido, amortecido.Saida);
    } else {
        R.NumPassosAmortecido = R.NumPassosAfluente;
        Guarda(R.HidrogramaAmortecido, entrada);
    }
    return Concluido;
}

// Outflow at the end of the reach: routed inflow plus the basin's own runoff.
void SomaEfluente(TipoResultadoBacia& R)
{
    // The outflow lasts as long as the longer of the two series. With 5 routed steps and 8 basin
    // steps, steps 0 to 4 hold the sum and steps 5 to 7 hold the basin's runoff alone.
    R.NumPassosEfluente = std::max(R.NumPassosAmortecido, R.NumPassosBacia);
    R.HidrogramaEfluente.Redimensiona(R.NumPassosEfluente);
    float* saida = R.HidrogramaEfluente.Dados();
    const auto amortecido = Serie(R.HidrogramaAmortecido, R.NumPassosAmortecido);
    const auto bacia = Serie(R.HidrogramaBacia, R.NumPassosBacia);
    for (int j = 0; j < R.NumPassosEfluente; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        if (k < amortecido.size() && k < bacia.size()) saida[k] = amortecido[k] + bacia[k];
        else saida[k] = k < amortecido.size() ? amortecido[k] : bacia[k];
    }
}

// The start node's reservoir, if any.
DesfechoCalculo ReservatorioDoNo(int16_t r, const TipoNo& no)
{
    // Any other node type leaves the inflow as it is.
    if (no.TipoDoNo == NoReservatorioInLine) return ReservatorioInLine(r, no);
    if (no.TipoDoNo == NoReservatorioOffLine) return ReservatorioOffLine(r, no);
    return Concluido;
}

} // namespace

MensagemCatalogo MensagemCurvaDeUmPonto(const std::string& nomeNo, const std::string& tituloTabela)
{
    return {Msg::CurvaDeUmPonto, {nomeNo, tituloTabela}};
}

DesfechoCalculo PropagaHidrogramas()
{
    // Built once before the loop; the loop reads the upstream outflows from ResultadosBacias, and
    // the computation order places those reaches earlier.
    const std::vector<std::vector<int16_t>> chegam = TrechosQueChegam();
    // Every node may name an imported hydrograph: the table must exist to be read.
    GaranteTabelaSeries("Qimport");
    for (int16_t i = 1; i <= NumBacias; ++i) {
        // A cancel is noticed only between reaches, never in the middle of one.
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t r = OrdemCalculo[i];
        // Places left at 0 by a network with faults are skipped.
        if (r < 1) continue;
        TipoResultadoBacia& R = ResultadosBacias[r];
        const int16_t s = Bacias[r].NoInicial;
        const TipoNo& no = Nos[s];
        // The upstream drained areas are summed alongside the flows, so AreaTotal below covers the
        // whole catchment above the reach's end.
        for (int16_t u : chegam[static_cast<std::size_t>(s)]) {
            const TipoResultadoBacia& U = ResultadosBacias[u];
            SomaNaEntrada(R, Serie(U.HidrogramaEfluente, U.NumPassosEfluente));
            R.AreaMontante += U.AreaTotal;
        }
        // A table that fails to load stops the whole run with that outcome.
        DesfechoCalculo d = CarregaDoNo("Qimport", no.TabQimport, TabelaVazaoImportada, r);
        if (d != Concluido) return d;
        SomaNaEntrada(R, Serie(R.HidrogramaImportado, R.NumPassosImportado));
        // The reservoir runs before the reach because it rewrites the inflow that the reach then
        // routes; if the reservoir fails, the reach is not routed.
        d = ReservatorioDoNo(r, no);
        if (d == Concluido) d = PropagaNoTrecho(r);
        if (d != Concluido) return d;
        SomaEfluente(R);
        R.AreaTotal = R.AreaMontante + Bacias[r].AreaCalculo;
        // Where the start node holds a reservoir, this peak is the reservoir's outflow, since the
        // inflow series was replaced; the inflow's own peak is QmaxAfluenteReserv.
        R.QmaxInicial = Pico(Serie(R.HidrogramaAfluente, R.NumPassosAfluente));
        R.QmaxFinal = Pico(Serie(R.HidrogramaEfluente, R.NumPassosEfluente));
    }
    return Concluido;
}
