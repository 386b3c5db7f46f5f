/*
 * Fills the read-only "RT" sheet. Each reach's name, nodes, area and impervious and direct shares
 * come from Bacias. Its flows, drained areas, CN, level and volume come from ResultadosBacias at
 * the same index. The kind of the initial node decides which peak column 4 shows and whether
 * columns 5, 14 and 15 hold values or "-----". It also colours their text. Every cell is locked
 * once the rows are written.
 */
#include "sheets/PlanilhaResultados.h"

#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/Planilha.h"

#include <cmath>

namespace {

const std::vector<DefinicaoColuna> Colunas = {
    {"Nome da bacia", 700, true}, {"Nó Inicial", 700, true}, {"Nó Final", 700, true}, {"Qmax Inicial\n(m³/s)", 600},
    {"Qsaída max\n(m³/s)", 600}, {"Qmax Final\n(m³/s)", 600}, {"Aacum Inicial\n(km²)", 600}, {"Abacia\n(km²)", 600},
    {"Aacum Final\n(km²)", 600}, {"CN\nmédio", 630}, {"Qesp\n(m³/s/km²)", 600}, {"Aimp\n(%)", 450},
    {"Adir\n(%)", 450}, {"NA max\n(m)", 600}, {"Vol max\n(10³m³)", 600},
};

// Shown where a value does not apply to the reach or is not known.
constexpr const char* SemValor = "-----";

uint32_t CorDoTipo(int16_t tipo)
{
    // In-line reservoirs are blue and off-line ones green. Any other kind, including an
    // out-of-range node read as a passage, is red.
    if (tipo == NoReservatorioInLine) return CorAzul;
    if (tipo == NoReservatorioOffLine) return CorVerde;
    return CorVermelha;
}

void EscreveResultados(int k, const TipoResultadoBacia& r, bool reservatorio)
{
    // A reservoir reach shows its peak inflow to the reservoir instead of the initial peak.
    EscreveCelula(PlanTrechoNo, 4, k, FormataCelula(reservatorio ? r.QmaxAfluenteReserv : r.QmaxInicial, "0.000"));
    EscreveCelula(PlanTrechoNo, 5, k, reservatorio ? FormataCelula(r.QsaidaMax, "0.000") : SemValor);
    EscreveCelula(PlanTrechoNo, 6, k, FormataCelula(r.QmaxFinal, "0.000"));
    // Areas are stored in m² and shown in km²: 2,500,000 m² shows as 2.500.
    EscreveCelula(PlanTrechoNo, 7, k, FormataCelula(r.AreaMontante / 1000000.0f, "0.000"));
    EscreveCelula(PlanTrechoNo, 9, k, FormataCelula(r.AreaTotal / 1000000.0f, "0.000"));
    // A results file does not hold the mean CN: not known, not 0.
    EscreveCelula(PlanTrechoNo, 10, k, std::isfinite(r.CNEquivalente) ? FormataCelula(r.CNEquivalente, "0.00") : SemValor);
    // Specific flow is the final peak over the area in km². For example, 12 m³/s over 4,000,000 m²
    // gives 3.000. A zero area gives 0 instead of dividing by zero.
    const double qesp = r.AreaTotal > 0 ? r.QmaxFinal / (static_cast<double>(r.AreaTotal) / 1000000.0) : 0.0;
    EscreveCelula(PlanTrechoNo, 11, k, FormataCelula(qesp, "0.000"));
    EscreveCelula(PlanTrechoNo, 14, k, reservatorio ? FormataCelula(r.NivelMax, "0.000") : SemValor);
    // Volume is stored in m³ and shown in thousands: 45,000 m³ shows as 45.000.
    EscreveCelula(PlanTrechoNo, 15, k, reservatorio ? FormataCelula(r.VolumeMax / 1000.0f, "0.000") : SemValor);
}

void EscreveLinha(int k, int16_t b)
{
    const TipoBacia& bacia = Bacias[b];
    EscreveCelula(PlanTrechoNo, 1, k, SemBrancos(bacia.IdBacia.str()));
    EscreveCelula(PlanTrechoNo, 2, k, NomeNoAparado(bacia.NoInicial));
    EscreveCelula(PlanTrechoNo, 3, k, NomeNoAparado(bacia.NoFinal));
    EscreveCelula(PlanTrechoNo, 8, k, FormataCelula(bacia.AreaCalculo / 1000000.0f, "0.000"));
    EscreveCelula(PlanTrechoNo, 12, k, FormataCelula(bacia.Aimp, "0.00"));
    EscreveCelula(PlanTrechoNo, 13, k, FormataCelula(bacia.Adir, "0.00"));
    // A node index outside 1..NumNos counts as a passage node. Such a reach gets no reservoir
    // values and red text.
    const int16_t tipo = bacia.NoInicial >= 1 && bacia.NoInicial <= NumNos ? Nos[bacia.NoInicial].TipoDoNo : NoPassagem;
    const bool reservatorio = tipo == NoReservatorioInLine || tipo == NoReservatorioOffLine;
    // A reach the stored results do not cover shows its network columns only.
    if (b <= ResultadosBacias.Tamanho()) {
        // ResultadosBacias is indexed like Bacias, so b equal to its size is still covered.
        EscreveResultados(k, ResultadosBacias[b], reservatorio);
    } else {
        for (int c : {4, 5, 6, 7, 9, 10, 11, 14, 15}) EscreveCelula(PlanTrechoNo, c, k, SemValor);
    }
    const uint32_t cor = CorDoTipo(tipo);
    // This sets the text colour, not the background.
    for (int c : {2, 5, 14, 15}) PlanTrechoNo.Celula(c, k).Cor = cor;
    if (reservatorio) PlanTrechoNo.Celula(4, k).Cor = cor;
}

} // namespace

void MontaPlanResultados()
{
    LimpaPlanilha();
    PreparaPlanilha(Colunas, NumBacias, 3);
    // The columns taken from the network get the yellow background; the result columns keep their
    // default.
    for (int c : {1, 2, 3, 8, 12, 13}) PlanTrechoNo.TravaColuna(c, CorAmareloClaro);
    EscreveLinhasDosTrechos(EscreveLinha, false);
    // Every written cell is locked, so the result columns are read-only too.
    for (int c = 1; c <= 15; ++c)
        for (int k = 1; k <= NumBacias; ++k) PlanTrechoNo.Celula(c, k).Travada = true;
    ConcluiPlanilha("RT");
}
