/*
 * Builds each basin's excess rain and its own runoff hydrograph, one basin at a time in
 * OrdemCalculo order, storing both in ResultadosBacias. CalculaHidrogramaSCS reads the
 * ChuvaExcedente that CalculaChuvaExcedente stores, so it must run after it. Both check
 * ProssegueCalculo before each basin and return Cancelado as soon as it refuses. A runoff series
 * that would pass MaximoPassos is cut there, and a warning is added to AvisosDaRodada when the cut
 * leaves out a noticeable share.
 */
#include "simulation/ExcessoEHidrograma.h"

#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "simulation/AndamentoCalculo.h"
#include "simulation/ChuvaExcedenteSCS.h"
#include "base/GlobaisCalculo.h"
#include "simulation/HidrogramaUnitarioSCS.h"
#include "simulation/HietogramasIDF.h"
#include "simulation/MensagensCalculo.h"

#include <algorithm>
#include <span>

namespace {

std::span<const float> Serie(const TabelaUm<float>& t, int n)
{
    // The count is clamped to the table's size, so a negative count or one beyond the stored data
    // still gives a span within bounds; for example, -3 gives an empty span.
    return {t.Dados(), static_cast<std::size_t>(std::clamp(n, 0, t.Tamanho()))};
}

// A CN of 0 means the basin has none of its own, and the general default is used.
float CNDaBacia(const TipoBacia& bacia) { return bacia.CN != 0 ? bacia.CN : DadosGerais.CNPadrao; }

// A basin whose runoff is cut at the step limit says so where more than this
// share of it is left out, as a reservoir or a reach says what it still holds.
constexpr double ParcelaForaSemAviso = 1e-2;

// Runoff of a basin whose series would pass the step limit: it ends there,
// and the run says after it how much of the runoff (the excess through the
// whole unit hydrograph) the series leaves out.
std::vector<float> HidrogramaNoLimite(const TipoBacia& bacia, std::span<const float> excesso, float tp, float dt)
{
    const int16_t formula = DadosGerais.FormulaTempoPico;
    // Only the ordinates up to the step limit are built, since the result is cut there anyway.
    const std::vector<float> U = OrdenadasHUAte(bacia.AreaCalculo, tp, dt, formula, MaximoPassos);
    std::vector<float> h = ConvoluiHidrograma(excesso.first(std::min<std::size_t>(excesso.size(), MaximoPassos)), U);
    h.resize(std::min<std::size_t>(h.size(), MaximoPassos));
    double excessoTotal = 0.0, dentro = 0.0;
    for (float e : excesso) excessoTotal += double(e);
    for (float q : h) dentro += double(q);
    const double passo = double(dt) * 3600.0;
    // Excess (mm) times the sum of all ordinates (m³/s per mm) times the step in seconds gives the
    // whole runoff volume in m³; dt = 0.5 h gives a step of 1800 s.
    const double escoamento = excessoTotal * SomaOrdenadasHU(bacia.AreaCalculo, tp, dt, formula) * passo;
    // Clamped at 0 so that rounding never reports a negative loss.
    const double fora = std::max(0.0, escoamento - dentro * passo);
    // With 1000 m³ of runoff, 15 m³ left out warns and 5 m³ does not.
    if (fora > ParcelaForaSemAviso * escoamento)
        AvisosDaRodada.push_back(MensagemSerieNoLimiteBacia(SemBrancos(bacia.IdBacia), fora, escoamento));
    return h;
}

} // namespace

DesfechoCalculo CalculaChuvaExcedente()
{
    if (DadosGerais.MetodoChuvaExcedente != 0) return DesfechoCalculo::Concluido;
    for (int16_t i = 1; i <= NumBacias; ++i) {
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t b = OrdemCalculo[i];
        // Entries below 1 in the order are not basins and are skipped.
        if (b < 1) continue;
        TipoResultadoBacia& r = ResultadosBacias[b];
        // Basins without rain steps keep the records set up at the start of the run.
        if (r.NumPassosChuva <= 0) continue;
        const TipoBacia& bacia = Bacias[b];
        const auto chuva = Serie(r.ChuvaTotal, r.NumPassosChuva);
        const std::vector<float> excesso = CalculaExcessoSCS(chuva, CNDaBacia(bacia), bacia.Aimp, bacia.Adir);
        r.ChuvaExcedente.Redimensiona(static_cast<int>(excesso.size()));
        std::copy(excesso.begin(), excesso.end(), r.ChuvaExcedente.Dados());
        r.CNEquivalente = CNEquivalenteDaBacia(chuva, excesso, CNDaBacia(bacia), bacia.Aimp);
    }
    return DesfechoCalculo::Concluido;
}

DesfechoCalculo CalculaHidrogramaSCS()
{
    if (DadosGerais.MetodoHidrograma != 0) return DesfechoCalculo::Concluido;
    const float dt = DadosGerais.IntervaloCalculo;
    for (int16_t i = 1; i <= NumBacias; ++i) {
        if (!ProssegueCalculo()) return DesfechoCalculo::Cancelado;
        const int16_t b = OrdemCalculo[i];
        if (b < 1) continue;
        TipoResultadoBacia& r = ResultadosBacias[b];
        if (r.NumPassosChuva <= 0) continue;
        const TipoBacia& bacia = Bacias[b];
        const float tc = bacia.Tc > 0.0f ? bacia.Tc : DadosGerais.TcPadrao;
        const float tp = CalculaTempoPico(tc, dt, DadosGerais.FormulaTempoPico);
        const int32_t L = ComprimentoHU(tp, dt, DadosGerais.FormulaTempoPico);
        const auto excesso = Serie(r.ChuvaExcedente, r.NumPassosChuva);
        // The cut path is taken when the unit hydrograph alone is too long (ComprimentoHU gives
        // 32768 when it does not fit) or when the rain steps plus L minus 1 pass the limit; for
        // example, 30000 + 3000 - 1 = 32999 passes it.
        const std::vector<float> h =
            L > MaximoPassos || r.NumPassosChuva + L - 1 > MaximoPassos
                ? HidrogramaNoLimite(bacia, excesso, tp, dt)
                : ConvoluiHidrograma(excesso, CalculaOrdenadasHU(bacia.AreaCalculo, tp, dt, DadosGerais.FormulaTempoPico));
        // Both paths keep h within MaximoPassos, so the size fits in 16 bits.
        r.NumPassosBacia = static_cast<int16_t>(h.size());
        r.HidrogramaBacia.Redimensiona(static_cast<int>(h.size()));
        std::copy(h.begin(), h.end(), r.HidrogramaBacia.Dados());
    }
    return DesfechoCalculo::Concluido;
}
