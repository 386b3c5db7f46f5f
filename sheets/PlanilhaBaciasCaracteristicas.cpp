/*
 * Fills and validates the basin-characteristics sheet. Each row is one reach, found through
 * LinhasTrechos, and shows the basin's name, nodes, areas, shares, CN and Tc. Beside these it
 * shows four Tc estimates derived from the stored area and length and the ground elevations of the
 * two nodes. Filling sizes LinhasTrechos and the grid, locks and colours the derived columns,
 * writes each row and tags the sheet "BC". Validation loads the row's basin into BaciaAtual and
 * passes each editable column to ValidaNumeroDaBacia or ValidaNomeDaBacia, with its formatter, its
 * limit test and its setter.
 */
#include "sheets/PlanilhaBaciasCaracteristicas.h"

#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/TextosRede.h"
#include "model/EdicaoElementos.h"
#include "platform/Conversoes.h"
#include "platform/Win1252.h"
#include "sheets/ComumPlanilhas.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/Planilha.h"

#include <cmath>

namespace {

const std::vector<DefinicaoColuna> Colunas = {
    {"Nome da bacia", 720, true}, {"Nó Inicial", 720, true}, {"Nó Final", 720, true}, {"Área\n(km²)", 720},
    {"Área no mapa\n(km²)", 720}, {"Aimp\n(%)", 600}, {"Adir\n(%)", 600}, {"CN", 510}, {"TC\n(h)", 720},
    {"TC f(área)\n(h)", 720}, {"TC Kirpich\n(h)", 720}, {"TC Califórnia\n(h)", 780}, {"TC Dooge\n(h)", 720},
};

std::string Estimativa(const std::optional<double>& v) { return v ? FormataCelula(*v, "0.000") : "-----"; }

// A node index outside 1..NumNos counts as elevation 0, so the estimates still get computed,
// against 0.
float Cota(int16_t no) { return no >= 1 && no <= NumNos ? Nos[no].CotaTerreno : 0.0f; }

EstimativasTc EstimativasDaBacia(const TipoBacia& b)
{
    return CalculaEstimativasTc(b.AreaCalculo, b.ComprimentoCalculo, Cota(b.NoInicial), Cota(b.NoFinal));
}

void EscreveLinha(int k, int16_t b)
{
    const TipoBacia& r = Bacias[b];
    const EstimativasTc e = EstimativasDaBacia(r);
    EscreveCelula(PlanTrechoNo, 1, k, SemBrancos(r.IdBacia.str()));
    EscreveCelula(PlanTrechoNo, 2, k, NomeNoAparado(r.NoInicial));
    EscreveCelula(PlanTrechoNo, 3, k, NomeNoAparado(r.NoFinal));
    EscreveCelula(PlanTrechoNo, 4, k, FormataCelula(r.AreaCalculo / 1000000.0f, "0.000"));
    EscreveCelula(PlanTrechoNo, 5, k, FormataCelula(r.AreaPoligono / 1000000.0f, "0.000"));
    EscreveCelula(PlanTrechoNo, 6, k, FormataCelula(r.Aimp, "0.00"));
    EscreveCelula(PlanTrechoNo, 7, k, FormataCelula(r.Adir, "0.00"));
    EscreveCelula(PlanTrechoNo, 8, k, FormataCelula(r.CN, "0"));
    EscreveCelula(PlanTrechoNo, 9, k, FormataCelula(r.Tc, "0.000"));
    EscreveCelula(PlanTrechoNo, 10, k, Estimativa(e.TcArea));
    EscreveCelula(PlanTrechoNo, 11, k, Estimativa(e.TcKirpich));
    EscreveCelula(PlanTrechoNo, 12, k, Estimativa(e.TcCaliforniaCulverts));
    EscreveCelula(PlanTrechoNo, 13, k, Estimativa(e.TcDooge));
}

// The other column's share as the sheet shows it; the record's when the
// cell holds no number.
float PercentualDaCelula(int coluna, int linha, float doRegistro)
{
    const auto v = LeNumeroCelula(PlanTrechoNo.Texto(coluna, linha));
    return v ? static_cast<float>(*v) : doRegistro;
}

} // namespace

EstimativasTc CalculaEstimativasTc(float area_m2, float comprimento_m, float cotaInicial_m, float cotaFinal_m)
{
    const double a = static_cast<double>(area_m2) / 1000000.0;
    const double l = static_cast<double>(comprimento_m) / 1000.0;
    const double h = static_cast<double>(cotaInicial_m) - static_cast<double>(cotaFinal_m);
    // A zero length leaves S at 0. An end node higher than the start gives H and S below zero. In
    // both cases Kirpich and Dooge stay empty.
    const double s = l > 0 ? h / l : 0.0;
    EstimativasTc e;
    if (a > 0) e.TcArea = std::sqrt(a) / 2;
    // Worked: L = 2 km and H = 20 m give S = 10 m/km and L²/S = 0.4, so TcKirpich = 0.95 ×
    // 0.4^0.385 ≈ 0.95 × 0.703 ≈ 0.67 h.
    if (l > 0 && s > 0) e.TcKirpich = 0.95 * std::pow(l * l / s, 0.385);
    if (l > 0 && h > 0) e.TcCaliforniaCulverts = 0.95 * std::pow(l * l * l / h, 0.385);
    if (a > 0 && s > 0) e.TcDooge = 1.18 * std::pow(a, 0.41) / std::pow(s, 0.17);
    return e;
}

void MontaPlanBaciasCaracteristicas()
{
    // With no basins nothing is built; MontaPlanDaAba has already cleared the grid, so the tab
    // shows empty.
    if (NumBacias < 1) return;
    LinhasTrechos.Redimensiona(NumBacias);
    LimpaPlanilha();
    PreparaPlanilha(Colunas, NumBacias, 3);
    // The node names, the map area and the four estimates are locked in light yellow. This leaves
    // the name, area, Aimp, Adir, CN and Tc as the editable columns.
    for (int c : {2, 3, 5, 10, 11, 12, 13}) PlanTrechoNo.TravaColuna(c, CorAmareloClaro);
    PlanTrechoNo.PintaColuna(5, CorAzul);
    PlanTrechoNo.PintaColuna(10, CorAzul);
    PlanTrechoNo.PintaColuna(11, CorVermelha);
    PlanTrechoNo.PintaColuna(12, CorVerde);
    PlanTrechoNo.PintaColuna(13, CorMagenta);
    PreparaOrdemCalculo();
    EscreveLinhasDosTrechos(EscreveLinha, true);
    ConcluiPlanilha("BC");
}

void ValidaPlanBaciasCaracteristicas(int linha, int coluna)
{
    // A row beyond LinhasTrechos, or a basin that does not load, stores nothing.
    if (linha < 1 || linha > LinhasTrechos.Tamanho() || !CarregaBaciaAtual(LinhasTrechos[linha])) return;
    TipoBacia& r = BaciaAtual;
    switch (coluna) {
    case 1:
        ValidaNomeDaBacia(linha, false);
        break;
    case 4:
        // On success only TcArea and TcDooge are rewritten, since they are the two estimates that
        // use the area.
        if (ValidaNumeroDaBacia(linha, 4, [&] { return FormataCelula(r.AreaCalculo / 1000000.0f, "0.000"); }, Msg::AreaBaciaNegativa,
                                [](float m2) { return m2 >= 0; }, [&](float m2) { r.AreaCalculo = m2; }, 1000000.0)) {
            const EstimativasTc e = EstimativasDaBacia(r);
            EscreveCelulaCentrada(PlanTrechoNo, 10, linha, Estimativa(e.TcArea));
            EscreveCelulaCentrada(PlanTrechoNo, 13, linha, Estimativa(e.TcDooge));
        }
        break;
    case 6: {
        // Aimp must lie between Adir and 100, and Adir between 0 and Aimp, so each edit keeps 0 ≤
        // Adir ≤ Aimp ≤ 100. For example, with Adir at 30, an Aimp of 25 is refused.
        const float adir = PercentualDaCelula(7, linha, r.Adir);
        ValidaNumeroDaBacia(linha, 6, [&] { return FormataCelula(r.Aimp, "0.00"); }, Msg::AimpForaDosLimites,
                     [adir](float v) { return v <= 100 && v >= adir; }, [&](float v) { r.Aimp = v; });
        break;
    }
    case 7: {
        const float aimp = PercentualDaCelula(6, linha, r.Aimp);
        ValidaNumeroDaBacia(linha, 7, [&] { return FormataCelula(r.Adir, "0.00"); }, Msg::AdirForaDosLimites,
                     [aimp](float v) { return v >= 0 && v <= aimp; }, [&](float v) { r.Adir = v; });
        break;
    }
    case 8:
        ValidaNumeroDaBacia(linha, 8, [&] { return FormataCelula(r.CN, "0"); }, Msg::CNForaDosLimites,
                     [](float v) {
                         // CN must be a value that ArredondaInt16 accepts, with its result in
                         // 0..99. The setter stores that same converted value and keeps the old CN
                         // if the conversion fails.
                         const auto n = ArredondaInt16(v);
                         return n && *n >= 0 && *n <= 99;
                     },
                     [&](float v) { r.CN = ArredondaInt16(v).value_or(r.CN); });
        break;
    case 9:
        ValidaNumeroDaBacia(linha, 9, [&] { return FormataCelula(r.Tc, "0.000"); }, Msg::TcNegativo, [](float v) { return v >= 0; },
                     [&](float v) { r.Tc = v; });
        break;
    default:
        break;
    }
}
