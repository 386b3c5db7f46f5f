/*
 * Builds the rain tab's sheet in one of two ways: from a stored table, through
 * CarregaSerieNaPlanilha with the column widths saved for sheet 6, or from the storm held in
 * NumPassosIDF and HietogramaIDF. MontaTormentaIDF rebuilds that storm, so it must run before
 * PlanilhaPrecipIDF for the sheet to show the new storm. MontaGrafPrecip reads the sheet's texts
 * back as numbers and lays out one bar per row, each ending at its row's time.
 */
#include "dialogs/PrecipitacaoBacia.h"

#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "dialogs/TextosNumericos.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/ChuvaBacias.h"

#include <algorithm>

namespace {

constexpr uint32_t AzulPaleta9 = 0x00FF0000;  // 0x00BBGGRR: RGB(0, 0, 255)
constexpr int LarguraBarraRolagem = 225;

} // namespace

std::optional<TipoPlanilhaSerie> PlanilhaPrecipTabela(const std::string& nome)
{
    // Both widths fall back to 900 and 1500, the same widths the IDF sheet uses, when no layout is
    // stored.
    const std::optional<std::pair<int, int>> larguras = LargurasPlanilhaSerie(6);
    return CarregaSerieNaPlanilha(6, LinhasPlanilhaPrecip, CaminhoBancoSeries(), "Precip", "Nome", SemBrancos(nome),
                                  "Tempo (h)", "Precipitação (mm)", larguras ? larguras->first : 900,
                                  larguras ? larguras->second : 1500);
}

TipoPlanilhaSerie PlanilhaPrecipIDF(int16_t maxLinhas)
{
    TipoPlanilhaSerie p;
    // Clamped to the stored depths, so a step count beyond them, or a negative one, reads nothing
    // outside the vector.
    const int n = std::clamp<int>(NumPassosIDF, 0, static_cast<int>(HietogramaIDF.size()));
    p.Linhas = static_cast<int16_t>(n);
    p.BarraVertical = maxLinhas < n;
    p.LarguraColuna1 = 900;
    p.LarguraColuna2 = 1500;
    // Tall enough for at most maxLinhas rows: with n = 24 and maxLinhas = 12 the sheet shows 12
    // rows, scrolls, and widens by the scroll bar.
    p.Altura = p.AlturaCabecalho + 30 + 15 + (p.AlturaLinha + 15) * std::min<int>(n, maxLinhas);
    p.Largura = p.LarguraColuna1 + 30 + 15 + p.LarguraColuna2 + 15 + (p.BarraVertical ? LarguraBarraRolagem : 0);
    p.TituloX = "Tempo (h)";
    p.TituloY = "Precipitação (mm)";
    p.SerieCarregada = true;
    // Row i holds the time at the end of step i and that step's depth, both formatted as "0.000".
    for (int i = 1; i <= n; ++i)
        p.Celulas.emplace_back(FormataComPreenchimento(static_cast<float>(i) * DadosGerais.IntervaloCalculo, "0.000"),
                               FormataComPreenchimento(HietogramaIDF[static_cast<std::size_t>(i - 1)], "0.000"));
    return p;
}

bool MontaTormentaIDF(const TipoBacia& bacia)
{
    const std::string arquivo = SemBrancos(bacia.NomeArquivoIDF);
    // A failed file read stops before the storm is built.
    if (!LeArquivoIDF(arquivo, ModoIDFCompleto)) return false;
    return MontaHietogramaDaBacia(bacia, arquivo) == DesfechoCalculo::Concluido;
}

ConteudoGrafico MontaGrafPrecip(const TipoPlanilhaSerie& p)
{
    std::vector<double> tempo, chuva;
    for (const auto& [x, y] : p.Celulas) {
        tempo.push_back(ValorNoGrafico(x, SeparadorDecimal));
        chuva.push_back(ValorNoGrafico(y, SeparadorDecimal));
    }
    double maximo = 0;
    for (const double v : chuva) maximo = std::max(maximo, v);
    // Bars as wide as the mean step between rows; the time step when the
    // rows give none (a sheet of zeros).
    double largura = DadosGerais.IntervaloCalculo > 0 ? DadosGerais.IntervaloCalculo : 1.0;
    // Mean step from the first time to the last: 12 rows from 0.5 to 6.0 give 5.5 / 11 = 0.5.
    if (tempo.size() > 1 && tempo.back() > tempo.front())
        largura = (tempo.back() - tempo.front()) / static_cast<double>(tempo.size() - 1);
    ConteudoGrafico g;
    g.X.Titulo = "Tempo (h)";
    // Rows of zeros (no table, no storm) have no bar to place before time 0.
    const bool semChuva = maximo == 0 && (tempo.empty() || tempo.back() <= tempo.front());
    // One step before the first time but never above 0, so times 1 to 12 with step 1 give a
    // minimum of 0; tempo cannot be empty here, because an empty sheet counts as no rain.
    g.X.Minimo = semChuva ? 0 : std::min(0.0, tempo.front() - largura);
    // At least one step wide, so a single row still gives an axis of non-zero width.
    g.X.Maximo = tempo.empty() ? 0 : std::max(tempo.back(), g.X.Minimo + largura);
    g.X.Passo = (g.X.Maximo - g.X.Minimo) / 10;
    g.Y.Titulo = "Precipitação (mm)";
    g.Y.Minimo = 0;
    g.Y.Maximo = maximo;
    g.Y.Passo = maximo / 10;
    SerieEspec s;
    s.Legenda = "Precipitação";
    s.Tipo = TipoSerieEspec::Barras;
    s.Cor = AzulPaleta9;
    s.LarguraBarra = largura;
    // Each bar starts one step before its time and is one step wide, so it covers the step that
    // ends at that time.
    for (std::size_t i = 0; i < tempo.size(); ++i) s.Pontos.emplace_back(tempo[i] - largura, chuva[i]);
    g.Series.push_back(std::move(s));
    return g;
}
