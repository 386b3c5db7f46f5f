#pragma once
// What a run computed around one node, as the node dialog's two result tabs
// show it: the rain sheet (total and excess rain of every basin that ends at
// the node) and the discharge sheet (each arriving basin's routed and own
// hydrograph, the imported hydrograph, the total inflow and, at a reservoir,
// its outflow and water levels), their sizes, and the two charts built from
// them with the scale records of EscalaResultados.h. Reads Bacias and
// ResultadosBacias; writes no result.

#include "dialogs/ConteudoGrafico.h"
#include "dialogs/EscalaResultados.h"

#include <cstdint>
#include <string>
#include <vector>

// One read-only results sheet. Column c (1-based) is at [c - 1]; column 1 is
// the time.
struct PlanilhaResultadosNo {
    int16_t Linhas = 0;
    std::vector<std::string> Cabecalhos;       // headings; QuebraLinha between their two lines
    std::vector<std::vector<double>> Valores;  // [coluna - 1][linha - 1]: the number shown, to 0.001
    int ColunasNivel = 0;                      // last columns holding water levels (discharge sheet)
    bool BarraVertical = false;
    bool BarraHorizontal = false;
    int Altura = 0;                            // twips, the whole control
    int Largura = 0;                           // twips
    int16_t Colunas() const { return static_cast<int16_t>(Cabecalhos.size()); }
};

// Widths and heights of the results sheets, twips.
inline constexpr int LarguraColunaTempo = 900;
inline constexpr int LarguraColunaResultado = 1245;
inline constexpr int AlturaCabecalhoResultado = 480;
inline constexpr int AlturaLinhaResultado = 270;

struct ResultadosNo {
    bool AbasHabilitadas = false;  // tabs "Resultados - Precip." and "Resultados - Vazão"
    std::vector<int16_t> BaciasChegam;  // reaches ending at the node, in the order of Bacias
    int16_t QualSai = 0;           // the first reach leaving the node; 0 when none
    int16_t MaxIdatpr = 0;         // rows of the rain sheet
    int16_t MaxIdatvz = 0;         // rows of the discharge sheet
    bool TemPrecipitacao = false;  // the rain sheet, its chart and its "Escala" are shown
    bool TemVazao = false;         // the same for discharge
    PlanilhaResultadosNo Precipitacao;
    PlanilhaResultadosNo Vazao;
};

// The height of each result sheet's place on its tab, twips: the tallest the
// sheet can be (all its visible rows, and the sideways bar the discharge
// sheet may have), so that the tab keeps its size whatever the node shows.
int AlturaLugarPlanilhaPrecip();
int AlturaLugarPlanilhaVazao();

// The two sheets of node `no` of kind `tipoNo`, with `qimpMarcado` the state
// of "Utilizar vazão importada" and `dt` the time step (h). Without
// ResultadosCarregados the tabs stay disabled. Counts are bounded by the
// series that exist, so results shorter than their counts show what exists.
ResultadosNo MontaResultadosNo(int16_t no, int16_t tipoNo, bool qimpMarcado, float dt);

// The number a "0.000" cell shows for `valor`.
double ValorMostrado(double valor);

// A heading as a chart legend: the line break turned into ": " and the last
// `cortados` characters dropped.
std::string LegendaDaColuna(const std::string& cabecalho, int cortados);

// The rain chart: recomputes an automatic Y scale into EscalaGrafPrecip
// (0 to the largest rain shown, 5 divisions), then bars of every rain column,
// each step's bars side by side within the step.
ConteudoGrafico MontaGrafResPrecip(const PlanilhaResultadosNo& planilha, float dt);

// The discharge chart: recomputes automatic axes into EscalaGrafVazao (X 0 to
// dt × rows in 10 divisions; Y over the discharge columns, 5 divisions).
// While `carregando`, the water levels are stretched over the Y range of the
// moment into `niveisEscalados` (one vector per level column; all 0 when the
// levels are equal); later drawings reuse them.
ConteudoGrafico MontaGrafResVazao(const PlanilhaResultadosNo& planilha, float dt, bool carregando,
                                  std::vector<std::vector<float>>& niveisEscalados);
