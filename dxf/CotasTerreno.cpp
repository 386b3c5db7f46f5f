/*
 * Finds a ground elevation from the loaded spot heights, from the library's contour search, or
 * from both in turn, as a criterion chooses. CalculaCotaPorCriterio does the search both for the
 * edited node and for the batch recalculation. Those two store CotaConfirmada as -1 when an
 * elevation is found and 0 when not, and point searches leave their index in
 * PontoCotadoEncontrado. The remaining functions translate list positions, item indices and typed
 * text into search settings.
 */
#include "dxf/CotasTerreno.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisRede.h"
#include "base/JanelaPrincipal.h"
#include "base/TransicoesMenus.h"
#include "dxf/BibliotecaQuarnel.h"
#include "dxf/PontosCotados.h"
#include "editor/Sobreposicao.h"
#include "platform/Dialogos.h"

#include "platform/NumeroEstrito.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

#include <cmath>

namespace {

// The contour search; a search that cannot run (no drawing, no library) finds nothing.
bool CotaDasCurvas(int32_t leste, int32_t norte, float& cota)
{
    if (!TemDXFTopografia || !DXFTopografia.Leitor) return false;
    float z = 0;
    const int32_t achou =
        Quarnel().ChecaCotaD3(DXFTopografia.Leitor, leste, norte, RaioBuscaCota, NumDirecoesBusca, &z);
    // Only the low 16 bits of the result decide whether anything was found. cota is written only
    // then, so a miss keeps the caller's value.
    if (static_cast<int16_t>(achou) == 0) return false;
    cota = z;
    return true;
}

float CotaDoPonto(int32_t indice) { return DXFPontosCotados.Pontos[static_cast<std::size_t>(indice - 1)].Z; }

} // namespace

CotaCalculada CalculaCotaPorCriterio(int16_t criterio, int32_t leste, int32_t norte)
{
    CotaCalculada r;
    if (criterio == CriterioPontos || criterio == CriterioPontosECurvas) {
        // North goes first. A point found ends the search, so with both criteria the contours are
        // tried only when no point lies within PrecisaoPontoCotado.
        PontoCotadoEncontrado = MarcaPontoCotadoProximo(norte, leste, PrecisaoPontoCotado, true);
        if (PontoCotadoEncontrado >= 1) {
            r.achou = true;
            r.cota = CotaDoPonto(PontoCotadoEncontrado);
            return r;
        }
        if (criterio == CriterioPontos) return r;
    }
    if (criterio == CriterioCurvas || criterio == CriterioPontosECurvas) {
        r.buscouCurvas = true;
        r.achou = CotaDasCurvas(leste, norte, r.cota);
        // Only a failed contour search asks for a beep.
        r.bipe = !r.achou;
    }
    return r;
}

bool CotaDoTerreno(double x, double y, float& cota)
{
    // nearbyint rounds halves to even under the default mode, so 2.5 gives 2.
    const auto leste = static_cast<int32_t>(std::nearbyint(x));
    const auto norte = static_cast<int32_t>(std::nearbyint(y));
    // With spot heights loaded, modes 1 and 2 never fall back to the contours. Without spot
    // heights, those modes go on to the UsaCurvasDeNivel test.
    if ((ModoCotaAutomatica == 1 || ModoCotaAutomatica == 2) && TemDXFPontosCotados) {
        PontoCotadoEncontrado = PontoCotadoMaisProximo(norte / 100.0, leste / 100.0, 0, false);
        if (PontoCotadoEncontrado < 1) return false;
        cota = CotaDoPonto(PontoCotadoEncontrado);
        return true;
    }
    if (ModoCotaAutomatica == 3 || UsaCurvasDeNivel) return CotaDasCurvas(leste, norte, cota);
    return false;
}

bool PontoCotado(int32_t indice, int32_t& e, int32_t& n, float& z)
{
    const auto& pontos = DXFPontosCotados.Pontos;
    if (indice < 1 || static_cast<std::size_t>(indice) > pontos.size()) return false;
    const auto& p = pontos[static_cast<std::size_t>(indice - 1)];
    e = p.X;
    n = p.Y;
    z = p.Z;
    return true;
}

bool CalculaCotaDoPonto(std::string& texto)
{
    // The search may take a moment on a large drawing: the hourglass shows it.
    AmpulhetaNaTela ampulheta;
    // Any other criterion leaves both the node and the text untouched.
    if (CriterioCalculoCota >= 0 && CriterioCalculoCota <= 2) {
        const CotaCalculada r = CalculaCotaPorCriterio(CriterioCalculoCota, NoAtual.CoordE, NoAtual.CoordN);
        NoAtual.CotaConfirmada = r.achou ? -1 : 0;
        if (r.buscouCurvas && RastroBusca) {
            MarcaRastroBusca(NoAtual.CoordE, NoAtual.XPlanta, NoAtual.YPlanta);
            Janela().AtualizaPlanta();
        }
        if (r.achou) texto = FormataComPreenchimento(r.cota, "0.000");
        if (r.bipe) Bipe();
    }
    return NoAtual.CotaConfirmada != 0;
}

bool PodeRecalcularCotaDoPonto(bool todos, bool confirmada) { return todos || !confirmada; }

int32_t RecalculaCotasDosNos(bool todos, int16_t criterio)
{
    int32_t recalculados = 0;
    bool mudou = false;
    // The window's turn (progress bar, painting) at most every 30 ms.
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i <= NumNos; ++i) {
        TipoNo& no = Nos[i];
        if (!PodeRecalcularCotaDoPonto(todos, no.CotaConfirmada != 0)) continue;
        const CotaCalculada r = CalculaCotaPorCriterio(criterio, no.CoordE, no.CoordN);
        // A miss keeps the old elevation but clears its confirmation. A find is rounded, so
        // 123.45678 becomes 123.457.
        const int16_t confirmada = r.achou ? -1 : 0;
        // To the mm, as the elevation box would have stored it.
        const float cota = r.achou ? static_cast<float>(std::round(static_cast<double>(r.cota) * 1000.0) / 1000.0)
                                   : no.CotaTerreno;
        mudou = mudou || confirmada != no.CotaConfirmada || cota != no.CotaTerreno;
        no.CotaConfirmada = confirmada;
        no.CotaTerreno = cota;
        ++recalculados;
        // Skipped nodes do not move the progress; the 50th node of 200 sets 0.25. With NumNos 0
        // the loop is never entered.
        FracaoLeituraDXF = static_cast<float>(i) / static_cast<float>(NumNos);
        if (QCoreApplication::instance() && relogio.elapsed() >= 30) {
            relogio.restart();
            // User input is excluded, so no command can start while the loop runs.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (mudou) {
        RedeAlterada = -1;
        ResultadosCarregados = 0;
        ExistemObservacoes = 0;
        InvalidaResultados();
    }
    return recalculados;
}

int PosicaoDasDirecoes(int16_t direcoes)
{
    switch (direcoes) {
    case 4: return 2;
    case 8: return 3;
    default: return 1;
    }
}

// Inverse of PosicaoDasDirecoes: positions 1, 2 and 3 give 2, 4 and 8. Out-of-range positions are
// clamped, so 0 gives 2 and 7 gives 8.
int16_t DirecoesDaPosicao(int posicao) { return static_cast<int16_t>(1 << std::clamp(posicao, 1, 3)); }

std::optional<float> LeParametroCota(const std::string& texto)
{
    const auto v = LeNumeroEstrito(texto, SeparadorDecimal);
    // Values above 3.0e38 are refused so the float cast stays below the float maximum of about
    // 3.4e38.
    if (!v || std::fabs(*v) > 3.0e38) return std::nullopt;
    return static_cast<float>(*v);
}

int16_t CriterioDoItem(int indice, bool topografia, bool pontos, int16_t atual)
{
    // With both drawings loaded, the index is the criterion itself. With one drawing, items 0..2
    // map to 0, 3, 4 for topography or to 1, 3, 5 for points, so item 2 with points alone gives 5.
    // An out-of-range index, or no drawing loaded, keeps atual.
    if (topografia && pontos) return indice >= 0 && indice <= 5 ? static_cast<int16_t>(indice) : atual;
    static constexpr int16_t soTopografia[] = {0, 3, 4};
    static constexpr int16_t soPontos[] = {1, 3, 5};
    if (indice < 0 || indice > 2 || (!topografia && !pontos)) return atual;
    return topografia ? soTopografia[indice] : soPontos[indice];
}
