/*
 * Builds the node dialog's rain and discharge result sheets and their two charts from the global
 * Bacias and ResultadosBacias. MontaResultadosNo drives it: ProcuraBacias finds the reaches ending
 * at the node, the first reach leaving it and the row counts, and then each sheet is grown column
 * by column. NovaColuna appends a heading and a zeroed column, a fill helper copies rounded values
 * into it, and Dimensiona sizes the control. The chart builders read a finished sheet and write
 * the automatic axes into EscalaGrafPrecip and EscalaGrafVazao. MontaResultadosNo resets those
 * scales to their defaults whenever it builds a sheet, so it must run before the charts are drawn.
 */
#include "dialogs/ResultadosNo.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows the rain sheet shows before it needs a vertical scroll bar.
constexpr int MaxLinhasPrecip = 5;
constexpr int MaxLinhasVazao = 4;
// The discharge sheet shows at most this many columns, time included, before it gets a horizontal
// bar.
constexpr int MaxColunasVazao = 7;
// Twips added to the height or width when a bar shows.
constexpr int LarguraBarraRolagem = 225;

// Series colours, 0x00BBGGRR: blue, red, green, magenta, dark cyan, brown,
// dark blue, orange, grey, black, then again.
constexpr uint32_t CoresSeries[] = {0x00FF0000, 0x000000FF, 0x00008000, 0x00FF00FF, 0x00808000,
                                    0x00004080, 0x00800000, 0x000080FF, 0x00808080, 0x00000000};

// The colour index wraps at the table's size, so series 12 gets index 2, green.
uint32_t CorDaSerie(std::size_t s) { return CoresSeries[s % std::size(CoresSeries)]; }

// Entries 1..n of a series that exist: its count, bounded by its table.
int Existentes(int16_t contagem, const TabelaUm<float>& serie)
{
    // A negative count gives 0. The table is read from index 1, so at most Tamanho entries exist.
    return std::clamp<int>(contagem, 0, serie.Tamanho());
}
int Existentes(int16_t contagem, const std::vector<float>& serie)
{
    // A vector series is read from index 1, so element 0 is never shown: a vector of 10 holds at
    // most 9 entries.
    return std::clamp<int>(contagem, 0, static_cast<int>(serie.size()) - 1);
}

const TipoResultadoBacia* Resultado(int16_t bacia)
{
    // ResultadosBacias is 1-based. Outside that range the callers add the column but leave it all
    // zeros.
    if (bacia < 1 || bacia > ResultadosBacias.Tamanho()) return nullptr;
    return &ResultadosBacias[bacia];
}

std::string Cabecalho(const std::string& nome, const char* grandeza) { return nome + QuebraLinha + grandeza; }

void NovaColuna(PlanilhaResultadosNo& p, std::string cabecalho)
{
    p.Cabecalhos.push_back(std::move(cabecalho));
    // Every column gets exactly Linhas zeros, so Linhas must be set before the first column is
    // added. Rows a series does not reach stay 0.
    p.Valores.emplace_back(static_cast<std::size_t>(p.Linhas), 0.0);
}

void ColunaTempo(PlanilhaResultadosNo& p, float dt)
{
    NovaColuna(p, Cabecalho("Tempo", "(h)"));
    // Row r shows the end of step r: with dt 0.5, rows 1 to 3 show 0.5, 1 and 1.5.
    for (int r = 1; r <= p.Linhas; ++r)
        p.Valores.back()[static_cast<std::size_t>(r - 1)] = ValorMostrado(static_cast<float>(r) * dt);
}

template <typename Serie>
void Preenche(PlanilhaResultadosNo& p, const Serie& serie, int n, int inicio)
{
    std::vector<double>& coluna = p.Valores.back();
    n = std::min(n, static_cast<int>(coluna.size()));
    // The count is cut to the column's length, so a series longer than the sheet is truncated.
    // With inicio 1, row 1 reads serie[1].
    for (int r = 1; r <= n; ++r) coluna[static_cast<std::size_t>(r - 1)] = ValorMostrado(serie[r - 1 + inicio]);
}

void PreencheSerie(PlanilhaResultadosNo& p, const TabelaUm<float>& serie, int16_t contagem)
{
    Preenche(p, serie, Existentes(contagem, serie), 1);
}

void PreencheNivel(PlanilhaResultadosNo& p, const std::vector<float>& serie, int16_t contagem)
{
    Preenche(p, serie, Existentes(contagem, serie), 1);
}

int AlturaComLinhas(int linhas, bool barraHorizontal)
{
    // With 5 rows and no bar: 480 + 45 + 285 × 5 = 1950 twips.
    return AlturaCabecalhoResultado + 45 + (AlturaLinhaResultado + 15) * linhas +
           (barraHorizontal ? LarguraBarraRolagem : 0);
}

void Dimensiona(PlanilhaResultadosNo& p, int maxLinhas, int maxColunas)
{
    const int colunas = p.Colunas();
    // The bars depend on all rows and columns, but the size counts only the visible ones.
    p.BarraVertical = p.Linhas > maxLinhas;
    p.BarraHorizontal = colunas > maxColunas;
    const int visiveis = std::min(colunas, maxColunas);
    p.Altura = AlturaComLinhas(std::min<int>(p.Linhas, maxLinhas), p.BarraHorizontal);
    // A discharge sheet of 9 columns shows 7: 900 + 45 + 1260 × 6 = 8505 twips, plus 225 when
    // there are more than 4 rows.
    p.Largura = LarguraColunaTempo + 45 + (LarguraColunaResultado + 15) * (visiveis - 1) +
                (p.BarraVertical ? LarguraBarraRolagem : 0);
}

PlanilhaResultadosNo PlanilhaPrecip(const ResultadosNo& r, float dt)
{
    PlanilhaResultadosNo p;
    p.Linhas = r.MaxIdatpr;
    ColunaTempo(p, dt);
    for (const int16_t b : r.BaciasChegam) {
        const std::string nome = SemBrancos(Bacias[b].IdBacia);
        const TipoResultadoBacia* res = Resultado(b);
        // Each arriving basin adds two columns, total and excess rain, both counted by
        // NumPassosChuva.
        NovaColuna(p, Cabecalho(nome, "Ptot (mm)"));
        if (res) PreencheSerie(p, res->ChuvaTotal, res->NumPassosChuva);
        NovaColuna(p, Cabecalho(nome, "Pexc (mm)"));
        if (res) PreencheSerie(p, res->ChuvaExcedente, res->NumPassosChuva);
    }
    // Passing the sheet's own column count as the limit means the rain sheet never gets a
    // horizontal bar, as AlturaLugarPlanilhaPrecip assumes.
    Dimensiona(p, MaxLinhasPrecip, p.Colunas());
    return p;
}

// "Qtotal afluente (m³/s)": the arriving outflows and the imported
// hydrograph summed in double, rounded once for the cell.
void ColunaTotal(PlanilhaResultadosNo& p, const ResultadosNo& r, const TipoResultadoBacia* sai)
{
    std::vector<double> soma(static_cast<std::size_t>(p.Linhas), 0.0);
    const auto acumula = [&](const TabelaUm<float>& serie, int16_t contagem) {
        // Each series adds only up to its own count and the sheet's rows, so a shorter series adds
        // nothing to the later rows.
        const int n = std::min<int>(Existentes(contagem, serie), p.Linhas);
        for (int i = 1; i <= n; ++i) soma[static_cast<std::size_t>(i - 1)] += serie[i];
    };
    // The total comes from each basin's HidrogramaEfluente, not from the Qamort and Qbacia columns
    // shown beside it.
    for (const int16_t b : r.BaciasChegam)
        if (const TipoResultadoBacia* res = Resultado(b)) acumula(res->HidrogramaEfluente, res->NumPassosEfluente);
    if (sai) acumula(sai->HidrogramaImportado, sai->NumPassosImportado);
    NovaColuna(p, "Qtotal afluente (m³/s)");
    // Rounding once makes the total differ from the sum of the shown cells: 0.0004 + 0.0004 gives
    // 0.001, while each cell shows 0.
    for (std::size_t i = 0; i < soma.size(); ++i) p.Valores.back()[i] = ValorMostrado(soma[i]);
}

PlanilhaResultadosNo PlanilhaVazao(const ResultadosNo& r, int16_t tipoNo, bool qimpMarcado, float dt)
{
    PlanilhaResultadosNo p;
    // MaxIdatvz already includes the imported and outflow lengths of the leaving reach.
    p.Linhas = r.MaxIdatvz;
    ColunaTempo(p, dt);
    for (const int16_t b : r.BaciasChegam) {
        const std::string nome = SemBrancos(Bacias[b].IdBacia);
        const TipoResultadoBacia* res = Resultado(b);
        NovaColuna(p, Cabecalho(nome, "Qamort (m³/s)"));
        if (res) PreencheSerie(p, res->HidrogramaAmortecido, res->NumPassosAmortecido);
        NovaColuna(p, Cabecalho(nome, "Qbacia (m³/s)"));
        if (res) PreencheSerie(p, res->HidrogramaBacia, res->NumPassosBacia);
    }
    const TipoResultadoBacia* sai = r.QualSai > 0 ? Resultado(r.QualSai) : nullptr;
    // The Qimport column appears whenever the box is checked and a reach leaves the node, even
    // when that reach has no result, in which case it stays zeros.
    const bool comQimport = qimpMarcado && r.QualSai > 0;
    if (comQimport) {
        NovaColuna(p, "Qimport (m³/s)");
        if (sai) PreencheSerie(p, sai->HidrogramaImportado, sai->NumPassosImportado);
    }
    // The total includes the import only when the Qimport column is shown.
    ColunaTotal(p, r, comQimport ? sai : nullptr);
    // At reservoir kinds the outflow column shows the leaving reach's HidrogramaAfluente, followed
    // by one level column in-line or two for the other kinds.
    if (tipoNo >= NoReservatorioInLine && r.QualSai > 0) {
        NovaColuna(p, "Qefluente (m³/s)");
        if (sai) PreencheSerie(p, sai->HidrogramaAfluente, sai->NumPassosAfluente);
        if (tipoNo == NoReservatorioInLine) {
            NovaColuna(p, "Nível d'água (m)");
            // Levels use the vector overload, so they are read from index 1 and counted by
            // NumPassosAfluente.
            if (sai) PreencheNivel(p, sai->NivelReservIn, sai->NumPassosAfluente);
        } else {
            NovaColuna(p, "Nível Reserv (m)");
            if (sai) PreencheNivel(p, sai->NivelReservOff, sai->NumPassosAfluente);
            NovaColuna(p, "Nível Rio (m)");
            if (sai) PreencheNivel(p, sai->NivelRio, sai->NumPassosAfluente);
        }
        // The level columns are always the last ones, which is what the chart and EscalaNiveis
        // rely on when they count back from the end.
        p.ColunasNivel = tipoNo == NoReservatorioInLine ? 1 : 2;
    }
    Dimensiona(p, MaxLinhasVazao, MaxColunasVazao);
    return p;
}

// Arriving basins, the leaving reach and the row counts: two passes over Bacias.
void ProcuraBacias(ResultadosNo& r, int16_t no, int16_t tipoNo)
{
    for (int16_t b = 1; b <= NumBacias; ++b) {
        if (Bacias[b].NoFinal != no) continue;
        r.BaciasChegam.push_back(b);
        if (const TipoResultadoBacia* res = Resultado(b)) {
            // Rows follow the longest rain series that actually exists, not the largest stated
            // count.
            r.MaxIdatpr = std::max<int16_t>(r.MaxIdatpr, static_cast<int16_t>(Existentes(res->NumPassosChuva, res->ChuvaTotal)));
            r.MaxIdatvz = std::max<int16_t>(r.MaxIdatvz,
                                            static_cast<int16_t>(Existentes(res->NumPassosEfluente, res->HidrogramaEfluente)));
        }
    }
    // The loop stops at the first reach that starts at the node.
    for (int16_t b = 1; b <= NumBacias && r.QualSai == 0; ++b)
        if (Bacias[b].NoInicial == no) r.QualSai = b;
    if (const TipoResultadoBacia* sai = r.QualSai > 0 ? Resultado(r.QualSai) : nullptr) {
        // The imported length counts even when the Qimport box is unchecked, so rows can run past
        // what the shown columns fill.
        r.MaxIdatvz = std::max<int16_t>(r.MaxIdatvz, static_cast<int16_t>(Existentes(sai->NumPassosImportado, sai->HidrogramaImportado)));
        if (tipoNo > NoPassagem)
            r.MaxIdatvz = std::max<int16_t>(r.MaxIdatvz, static_cast<int16_t>(Existentes(sai->NumPassosAfluente, sai->HidrogramaAfluente)));
    }
}

// Number of UTF-8 bytes taken by the last `n` characters of `texto`.
std::size_t BytesDosUltimos(const std::string& texto, int n)
{
    std::size_t fim = texto.size();
    for (int i = 0; i < n && fim > 0; ++i) {
        --fim;
        while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80) --fim;
    }
    return texto.size() - fim;
}

double MaiorValor(const PlanilhaResultadosNo& p, int primeira, int ultima, double inicio)
{
    double m = inicio;
    for (int c = primeira; c <= ultima; ++c)
        for (const double v : p.Valores[static_cast<std::size_t>(c - 1)]) m = std::max(m, v);
    return m;
}

double MenorValor(const PlanilhaResultadosNo& p, int primeira, int ultima, double inicio)
{
    double m = inicio;
    for (int c = primeira; c <= ultima; ++c)
        for (const double v : p.Valores[static_cast<std::size_t>(c - 1)]) m = std::min(m, v);
    return m;
}

EixoEspec Eixo(double minimo, double maximo, int divisoes, const char* titulo, bool fixo)
{
    EixoEspec e;
    e.Minimo = minimo;
    e.Maximo = maximo;
    // From 0 to 50 in 5 divisions, the step is 10.
    e.Passo = (maximo - minimo) / divisoes;
    e.Titulo = titulo;
    e.Fixo = fixo;
    return e;
}

void EscalaNiveis(const PlanilhaResultadosNo& p, std::vector<std::vector<float>>& niveis)
{
    const int primeira = p.Colunas() - p.ColunasNivel + 1;
    // The level range is taken over all level columns together, so both level lines share one
    // stretch.
    const double vmax = MaiorValor(p, primeira, p.Colunas(), 0);
    const double vmin = MenorValor(p, primeira, p.Colunas(), 1'000'000'000);
    const TipoEscalaGrafVazao& e = EscalaGrafVazao;
    niveis.assign(static_cast<std::size_t>(p.ColunasNivel), std::vector<float>(static_cast<std::size_t>(p.Linhas), 0.0f));
    // Equal levels, or no rows (0 against 1e9), leave every scaled level at 0.
    if (!(vmax > vmin)) return;
    for (int c = 0; c < p.ColunasNivel; ++c) {
        const std::vector<double>& col = p.Valores[static_cast<std::size_t>(primeira - 1 + c)];
        for (std::size_t i = 0; i < col.size(); ++i)
            niveis[static_cast<std::size_t>(c)][i] =
                static_cast<float>(e.Ymin + (col[i] - vmin) * (e.Ymax - e.Ymin) / (vmax - vmin));
    }
}

} // namespace

// The rain sheet never has a sideways bar: all its columns show.
int AlturaLugarPlanilhaPrecip() { return AlturaComLinhas(MaxLinhasPrecip, false); }
// Counts the horizontal bar, because the discharge sheet may have one.
int AlturaLugarPlanilhaVazao() { return AlturaComLinhas(MaxLinhasVazao, true); }

double ValorMostrado(double valor)
{
    if (!std::isfinite(valor)) return 0;
    // Rounds the magnitude to 3 decimals with halves away from zero and keeps the sign: −1.23456
    // gives −1.235 and −0.0004 gives −0. NaN and infinities show 0.
    return std::copysign(std::round(std::fabs(valor) * 1000.0) / 1000.0, valor);
}

std::string LegendaDaColuna(const std::string& cabecalho, int cortados)
{
    std::string legenda;
    for (std::size_t i = 0; i < cabecalho.size();) {
        // The emptiness test stops an empty QuebraLinha from matching at every position without
        // advancing i.
        if (cabecalho.compare(i, QuebraLinha.size(), QuebraLinha) == 0 && !QuebraLinha.empty()) {
            legenda += ": ";
            i += QuebraLinha.size();
        } else {
            legenda += cabecalho[i++];
        }
    }
    // "B1" + QuebraLinha + "Qamort (m³/s)" with 7 cut becomes "B1: Qamort".
    legenda.resize(legenda.size() - BytesDosUltimos(legenda, cortados));
    return legenda;
}

ResultadosNo MontaResultadosNo(int16_t no, int16_t tipoNo, bool qimpMarcado, float dt)
{
    ResultadosNo r;
    if (!ResultadosCarregados) return r;
    ProcuraBacias(r, no, tipoNo);
    // The global count is set even when it is 0, but not when no results are loaded.
    NumBaciasChegam = static_cast<int16_t>(r.BaciasChegam.size());
    // A node with only a leaving reach keeps its tabs disabled.
    if (r.BaciasChegam.empty()) return r;
    r.AbasHabilitadas = true;
    r.TemPrecipitacao = r.MaxIdatpr >= 1;
    if (r.TemPrecipitacao) {
        r.Precipitacao = PlanilhaPrecip(r, dt);
        // Resetting to defaults drops a scale fixed for an earlier node.
        EscalaGrafPrecip = TipoEscalaGrafPrecip{};
    }
    r.TemVazao = r.MaxIdatvz >= 1;
    if (r.TemVazao) {
        r.Vazao = PlanilhaVazao(r, tipoNo, qimpMarcado, dt);
        EscalaGrafVazao = TipoEscalaGrafVazao{};
    }
    return r;
}

ConteudoGrafico MontaGrafResPrecip(const PlanilhaResultadosNo& p, float dt)
{
    TipoEscalaGrafPrecip& e = EscalaGrafPrecip;
    // An automatic scale overwrites the stored limits on every drawing. A fixed one is used as
    // stored.
    if (e.EscalaAutoY) {
        e.Ymin = 0;
        e.DivisoesY = 5;
        e.Ymax = static_cast<float>(MaiorValor(p, 2, p.Colunas(), 0));
    }
    ConteudoGrafico g;
    g.MostraLegenda = true;
    // The X axis is always automatic: 0 to dt × rows in 10 divisions.
    g.X = Eixo(0, static_cast<double>(dt) * p.Linhas, 10, "Tempo (h)", false);
    g.Y = Eixo(e.Ymin, e.Ymax, e.DivisoesY, "Precipitação (mm)", !e.EscalaAutoY);
    const int series = p.Colunas() - 1;
    // Bars share a step: with dt 1 and 2 basins (4 series), each bar is 0.25 wide and series s is
    // shifted by s × 0.25.
    const double largura = series > 0 ? static_cast<double>(dt) / series : 0;
    for (int s = 0; s < series; ++s) {
        SerieEspec serie;
        // Cutting 5 characters drops " (mm)".
        serie.Legenda = LegendaDaColuna(p.Cabecalhos[static_cast<std::size_t>(s + 1)], 5);
        serie.Tipo = TipoSerieEspec::Barras;
        serie.Cor = CorDaSerie(static_cast<std::size_t>(s));
        serie.LarguraBarra = largura;
        const std::vector<double>& col = p.Valores[static_cast<std::size_t>(s + 1)];
        serie.Pontos.reserve(col.size());
        // The rain of step r falls between (r - 1) dt and r dt.
        for (std::size_t i = 0; i < col.size(); ++i)
            serie.Pontos.emplace_back(static_cast<double>(dt) * static_cast<double>(i) + largura * s, col[i]);
        g.Series.push_back(std::move(serie));
    }
    return g;
}

ConteudoGrafico MontaGrafResVazao(const PlanilhaResultadosNo& p, float dt, bool carregando,
                                  std::vector<std::vector<float>>& niveisEscalados)
{
    TipoEscalaGrafVazao& e = EscalaGrafVazao;
    // The last discharge column. Level columns follow it.
    const int ultimaVazao = p.Colunas() - p.ColunasNivel;
    if (e.EscalaAutoX) {
        e.Xmin = 0;
        e.Xmax = dt * static_cast<float>(p.Linhas);
        e.DivisoesX = 10;
    }
    if (e.EscalaAutoY) {
        e.DivisoesY = 5;
        // Y spans only the discharge columns. Its minimum starts at 1e9, so negative flows lower
        // it, while the maximum never drops below 0.
        e.Ymax = static_cast<float>(MaiorValor(p, 2, ultimaVazao, 0));
        e.Ymin = static_cast<float>(MenorValor(p, 2, ultimaVazao, 1'000'000'000));
    }
    // Levels are stretched only while loading, so later scale changes keep the earlier stretch.
    if (carregando && p.ColunasNivel > 0) EscalaNiveis(p, niveisEscalados);
    ConteudoGrafico g;
    g.MostraLegenda = true;
    g.X = Eixo(e.Xmin, e.Xmax, e.DivisoesX, "Tempo (h)", !e.EscalaAutoX);
    g.Y = Eixo(e.Ymin, e.Ymax, e.DivisoesY, "Vazão (m³/s)", !e.EscalaAutoY);
    for (int c = 2; c <= p.Colunas(); ++c) {
        const bool nivel = c > ultimaVazao;
        SerieEspec serie;
        // Cutting 4 characters drops " (m)" from levels, and 7 drops " (m³/s)" from discharges.
        serie.Legenda = LegendaDaColuna(p.Cabecalhos[static_cast<std::size_t>(c - 1)], nivel ? 4 : 7);
        serie.Tipo = nivel ? TipoSerieEspec::LinhaTracejada : TipoSerieEspec::Linha;
        // Column 2 gets the first colour.
        serie.Cor = CorDaSerie(static_cast<std::size_t>(c - 2));
        const std::vector<double>& col = p.Valores[static_cast<std::size_t>(c - 1)];
        const std::vector<float>* escalados = nullptr;
        // The first level column, ultimaVazao + 1, maps to niveisEscalados[0].
        if (nivel && static_cast<std::size_t>(c - ultimaVazao - 1) < niveisEscalados.size())
            escalados = &niveisEscalados[static_cast<std::size_t>(c - ultimaVazao - 1)];
        serie.Pontos.reserve(col.size());
        for (std::size_t i = 0; i < col.size(); ++i) {
            double y = col[i];
            // A level without a scaled value is plotted at 0.
            if (nivel) y = escalados && i < escalados->size() ? (*escalados)[i] : 0.0;
            // Points stand at the end of their step, (i + 1) × dt, matching the time column, while
            // rain bars start at i × dt.
            serie.Pontos.emplace_back(static_cast<double>(static_cast<float>(i + 1) * dt), y);
        }
        g.Series.push_back(std::move(serie));
    }
    return g;
}
