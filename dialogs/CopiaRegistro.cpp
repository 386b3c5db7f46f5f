/*
 * Moves a series row between the point-table editor's globals (TabelaPontos, XTabela, YTabela) and
 * a PlanilhaPares sheet. Loading copies the count, extents and divisions into TabelaPontos, fills
 * the 1-based point tables through GuardaPontos, and then writes each point into the sheet's two
 * columns. Saving reads every cell of both columns before it builds the row, so a bad cell returns
 * nothing with `erro` set. After a save, GuardaSerieGravada copies what was written back into the
 * globals.
 */
#include "dialogs/CopiaRegistro.h"

#include "dialogs/TextosNumericos.h"
#include "platform/Conversoes.h"

#include <algorithm>

namespace {

// Resizes both tables to n and fills indices 1 to n from the 0-based vectors. A vector shorter
// than n leaves the rest of the points at 0; for example, n 2 with empty vectors gives two zero
// points.
void GuardaPontos(const std::vector<float>& x, const std::vector<float>& y, int n)
{
    XTabela.Redimensiona(n);
    YTabela.Redimensiona(n);
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        XTabela[i] = k < x.size() ? x[k] : 0.0f;
        YTabela[i] = k < y.size() ? y[k] : 0.0f;
    }
}

// Needs a non-empty vector, because both iterators are dereferenced; callers test emptiness first.
void Extremos(const std::vector<float>& v, float& minimo, float& maximo)
{
    const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
    minimo = *menor;
    maximo = *maior;
}

} // namespace

// Strips only trailing spaces, so tabs and other characters stay; a name of only spaces gives an
// empty string.
std::string SemBrancosNoFim(std::string_view nome)
{
    while (!nome.empty() && nome.back() == ' ') nome.remove_suffix(1);
    return std::string(nome);
}

void PoeSerieNoEditor(const TipoSerieBanco& serie, PlanilhaPares& planilha, std::string_view decimal)
{
    planilha.LimpaTudo();
    TabelaPontos.NumPontos = serie.NumPontos;
    TabelaPontos.Xmin = serie.Xmin;
    TabelaPontos.Xmax = serie.Xmax;
    TabelaPontos.Ymin = serie.Ymin;
    TabelaPontos.Ymax = serie.Ymax;
    TabelaPontos.Xgrid = serie.Xgrid;
    TabelaPontos.Ygrid = serie.Ygrid;
    // The sheet is left cleared here, and the tables hold two zero points for the editor to start
    // from.
    if (serie.NumPontos < 1) {
        TabelaPontos.NumPontos = 2;
        GuardaPontos({}, {}, 2);
        return;
    }
    const int n = serie.NumPontos;
    GuardaPontos(serie.X, serie.Y, n);
    // The sheet's maximum only grows; a shorter row never shrinks it.
    if (n > planilha.MaximoLinhas()) planilha.DefineMaximoLinhas(n);
    for (int i = 1; i <= n; ++i) {
        // Each cell gets both the value and its text in the general single form with the locale's
        // decimal symbol.
        planilha.DefineValor(i, 1, XTabela[i], FormaGeralSingle(XTabela[i], decimal));
        planilha.DefineValor(i, 2, YTabela[i], FormaGeralSingle(YTabela[i], decimal));
    }
}

std::optional<TipoSerieBanco> SerieDaPlanilha(const PlanilhaPares& planilha, const TipoTabelaPontos& tabela,
                                              std::string_view nome, std::string_view decimal, std::string& erro)
{
    TipoSerieBanco s;
    s.Nome = SemBrancosNoFim(nome);
    // A negative count is clamped to 0, which gives a row with no points; both read loops then do
    // nothing.
    s.NumPontos = std::max<int16_t>(tabela.NumPontos, 0);
    std::vector<float>* colunas[2] = {&s.X, &s.Y};
    // Column 1 is read whole before column 2, so a bad cell in X is reported even when a Y cell in
    // an earlier row is also bad.
    for (int c = 1; c <= 2; ++c) {
        for (int i = 1; i <= s.NumPontos; ++i) {
            std::string descricao;
            const std::optional<float> v = LeCelula(planilha, i, c, decimal, descricao);
            if (!v) {
                erro = descricao + NaCelula(i, c);
                return std::nullopt;
            }
            colunas[c - 1]->push_back(*v);
        }
    }
    // The divisions are rounded to 16-bit integers; one out of range fails the whole save with
    // "Estouro".
    const std::optional<int16_t> xgrid = ArredondaInt16(tabela.Xgrid);
    const std::optional<int16_t> ygrid = ArredondaInt16(tabela.Ygrid);
    if (!xgrid || !ygrid) {
        erro = "Estouro";
        return std::nullopt;
    }
    s.Xgrid = *xgrid;
    s.Ygrid = *ygrid;
    s.Xmin = tabela.Xmin;
    s.Xmax = tabela.Xmax;
    s.Ymin = tabela.Ymin;
    s.Ymax = tabela.Ymax;
    // The data's extents start from the first value, so that data far from 0
    // (large volumes) keep their own limits.
    if (tabela.EscalaAutoX && !s.X.empty()) Extremos(s.X, s.Xmin, s.Xmax);
    if (tabela.EscalaAutoY && !s.Y.empty()) Extremos(s.Y, s.Ymin, s.Ymax);
    return s;
}

// Unlike PoeSerieNoEditor, leaves the sheet and the divisions alone and has no minimum count: the
// count goes straight to GuardaPontos.
void GuardaSerieGravada(const TipoSerieBanco& serie)
{
    TabelaPontos.NumPontos = serie.NumPontos;
    TabelaPontos.Xmin = serie.Xmin;
    TabelaPontos.Xmax = serie.Xmax;
    TabelaPontos.Ymin = serie.Ymin;
    TabelaPontos.Ymax = serie.Ymax;
    GuardaPontos(serie.X, serie.Y, serie.NumPontos);
}
