/*
 * Keeps the sheet as a vector of rows of two cells, so the maximum row count is the vector's size
 * and setting it is a resize. The public methods test the position with Dentro and either do
 * nothing or return empty outside the sheet, while Em indexes without a check. Beside its text,
 * each cell keeps the number and text it was given and any refused pasted text. The reads compare
 * the current text against these, so clearing or retyping a cell needs no extra bookkeeping.
 * Pastes split the clipboard text with CelulasDoTexto and write each cell through Cola's filter.
 */
#include "dialogs/PlanilhaPares.h"

#include "base/FiltrosTecla.h"
#include "dialogs/TextosNumericos.h"

#include <algorithm>

namespace {

// A static empty string, so that Texto can return a reference for a cell outside the sheet.
const std::string Vazio;

} // namespace

// Each pass takes the text up to the next CR or LF, then skips one CR and then one LF, so CR LF is
// one line end while LF CR is two, the second leaving a row of one empty cell; a blank line inside
// the text also gives a row of one empty cell, and an empty text gives no rows. Example:
// "1\t2\r\n3\r\n" gives {"1","2"} and {"3"}.
std::vector<std::vector<std::string>> CelulasDoTexto(std::string_view texto)
{
    std::vector<std::vector<std::string>> linhas;
    std::size_t i = 0;
    while (i < texto.size()) {
        std::size_t fim = texto.find_first_of("\r\n", i);
        if (fim == std::string_view::npos) fim = texto.size();
        std::vector<std::string> celulas;
        std::string_view linha = texto.substr(i, fim - i);
        // A line without tabs is one cell; a trailing tab adds an empty last cell, as "1\t" gives
        // {"1", ""}.
        for (;;) {
            const std::size_t tab = linha.find('\t');
            celulas.emplace_back(linha.substr(0, tab));
            if (tab == std::string_view::npos) break;
            linha.remove_prefix(tab + 1);
        }
        linhas.push_back(std::move(celulas));
        i = fim;
        if (i < texto.size() && texto[i] == '\r') ++i;
        if (i < texto.size() && texto[i] == '\n') ++i;
    }
    return linhas;
}

PlanilhaPares::PlanilhaPares() { DefineMaximoLinhas(MaximoInicial); }

void PlanilhaPares::DefineMaximoLinhas(int linhas)
{
    // New rows come with Colunas empty cells, rows already there keep their cells, and a negative
    // count empties the sheet.
    celulas_.resize(static_cast<std::size_t>(std::max(linhas, 0)), std::vector<Celula>(Colunas));
}

bool PlanilhaPares::Dentro(int linha, int coluna) const
{
    return linha >= 1 && linha <= MaximoLinhas() && coluna >= 1 && coluna <= Colunas;
}

PlanilhaPares::Celula& PlanilhaPares::Em(int linha, int coluna)
{
    // No bounds check: callers test Dentro first or loop within the sheet.
    return celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)];
}

const std::string& PlanilhaPares::Texto(int linha, int coluna) const
{
    if (!Dentro(linha, coluna)) return Vazio;
    return celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)].texto;
}

void PlanilhaPares::DefineTexto(int linha, int coluna, std::string texto)
{
    if (!Dentro(linha, coluna)) return;
    Em(linha, coluna).texto = std::move(texto);
}

void PlanilhaPares::DefineValor(int linha, int coluna, float valor, std::string texto)
{
    if (!Dentro(linha, coluna)) return;
    Celula& c = Em(linha, coluna);
    // The text is copied before it is moved into texto, so both fields hold it; any old refusal is
    // dropped, as this text came from a number.
    c.textoDoValor = texto;
    c.texto = std::move(texto);
    c.valor = valor;
    c.textoRecusado.reset();
}

void PlanilhaPares::Cola(int linha, int coluna, std::string_view texto, const SimbolosNumero& simbolos)
{
    if (!Dentro(linha, coluna)) return;
    Celula& c = Em(linha, coluna);
    const std::optional<std::string> filtrado = FiltraTextoColado(texto, simbolos.Decimal, simbolos.Milhar);
    // A refused text stays as pasted, for the user to see what the save refuses.
    c.texto = filtrado.value_or(std::string(texto));
    // The refusal records the text shown, so it lasts only while the cell shows it; the number the
    // cell was given is left in place and returns if the filtered text matches the text it came
    // with.
    if (filtrado) c.textoRecusado.reset();
    else c.textoRecusado = c.texto;
}

bool PlanilhaPares::RecusadaNaColagem(int linha, int coluna) const
{
    if (!Dentro(linha, coluna)) return false;
    const Celula& c = celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)];
    // A refusal ends by comparison, not by reset: once the cell shows other text, whether typed
    // through DefineTexto or cleared, it no longer counts.
    return c.textoRecusado && c.texto == *c.textoRecusado;
}

std::optional<float> PlanilhaPares::ValorGuardado(int linha, int coluna) const
{
    if (!Dentro(linha, coluna)) return std::nullopt;
    const Celula& c = celulas_[static_cast<std::size_t>(linha - 1)][static_cast<std::size_t>(coluna - 1)];
    // Example: after DefineValor(1, 1, 0.1f, "0.1") and LimpaBloco on that cell this gives
    // nothing; once "0.1" is shown again the stored 0.1f returns instead of a fresh read.
    if (!c.valor || c.texto != c.textoDoValor) return std::nullopt;
    return c.valor;
}

bool PlanilhaPares::TemDado(int linha, int coluna) const
{
    // Blanks and tabs alone count as empty; outside the sheet Texto is empty, so the answer is
    // false.
    return Texto(linha, coluna).find_first_not_of(" \t") != std::string::npos;
}

int PlanilhaPares::UltimaLinhaComDados() const
{
    for (int l = MaximoLinhas(); l >= 1; --l)
        if (TemDado(l, 1) || TemDado(l, 2)) return l;
    return 0;
}

void PlanilhaPares::LimpaBloco(int linha, int coluna, int ultimaLinha, int ultimaColuna)
{
    // Any negative bound, not only -1, stands for the whole extent, and the bounds are then
    // clamped to the sheet; for example, LimpaBloco(-1, 2, -1, 2) clears column 2 of every row.
    const int l1 = linha < 0 ? 1 : linha, l2 = ultimaLinha < 0 ? MaximoLinhas() : ultimaLinha;
    const int c1 = coluna < 0 ? 1 : coluna, c2 = ultimaColuna < 0 ? Colunas : ultimaColuna;
    for (int l = std::max(l1, 1); l <= std::min(l2, MaximoLinhas()); ++l)
        for (int c = std::max(c1, 1); c <= std::min(c2, Colunas); ++c) Em(l, c).texto.clear();
}

void PlanilhaPares::LimpaTudo()
{
    // Assigning {} resets the text, the number, its text and the refusal together.
    for (auto& linha : celulas_)
        for (Celula& c : linha) c = {};
}

bool PlanilhaPares::InsereLinhas(int linha, int quantas)
{
    // A count of zero or less succeeds and does nothing; a row outside the sheet fails.
    if (quantas <= 0 || linha < 1 || linha > MaximoLinhas()) return quantas <= 0;
    // Only the rows from `linha` to the last one holding data move down.
    const int ultima = UltimaLinhaComDados();
    // Rows needed to keep the last data row after the shift; 0 when no data lies at or below
    // `linha`, since then only empty rows move.
    const int necessarias = ultima >= linha ? ultima + quantas : 0;
    if (necessarias > MaximoLinhas()) {
        if (necessarias > LimiteMaximo) return false;
        DefineMaximoLinhas(necessarias);
    }
    const auto posicao = celulas_.begin() + (linha - 1);
    // Example: with 1000 rows, data through row 999, and three rows inserted at row 10, the
    // maximum grows to 1002, the insert makes 1005, and the resize trims back to 1002 with the old
    // row 999 now at 1002.
    celulas_.insert(posicao, static_cast<std::size_t>(quantas), std::vector<Celula>(Colunas));
    celulas_.resize(celulas_.size() - static_cast<std::size_t>(quantas));  // only empty rows fall off
    return true;
}

void PlanilhaPares::DeletaLinhas(int linha, int quantas)
{
    if (quantas <= 0 || linha < 1 || linha > MaximoLinhas()) return;
    // n stops at the last row, so deleting 5 rows from row 998 of 1000 removes 3; as many empty
    // rows are appended, keeping the maximum unchanged.
    const int n = std::min(quantas, MaximoLinhas() - linha + 1);
    const auto inicio = celulas_.begin() + (linha - 1);
    celulas_.erase(inicio, inicio + n);
    celulas_.resize(celulas_.size() + static_cast<std::size_t>(n), std::vector<Celula>(Colunas));
}

// Every row, the last too, ends in CR LF; CelulasDoTexto adds no row for a final break, so the
// text pastes back as the same rows. Cells outside the sheet read as empty.
std::string PlanilhaPares::TextoDoBloco(const BlocoPlanilha& bloco) const
{
    std::string texto;
    for (int l = bloco.Linha1; l <= bloco.Linha2; ++l) {
        for (int c = bloco.Coluna1; c <= bloco.Coluna2; ++c) {
            if (c > bloco.Coluna1) texto += '\t';
            texto += Texto(l, c);
        }
        texto += "\r\n";
    }
    return texto;
}

void PlanilhaPares::ColaNoBloco(const BlocoPlanilha& bloco, std::string_view texto, const SimbolosNumero& simbolos)
{
    const auto linhas = CelulasDoTexto(texto);
    // Cells of the block that the text does not reach keep their text; Cola also skips cells
    // outside the sheet.
    for (int i = 0; i < static_cast<int>(linhas.size()) && bloco.Linha1 + i <= bloco.Linha2; ++i) {
        const auto& celulas = linhas[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(celulas.size()) && bloco.Coluna1 + j <= bloco.Coluna2; ++j)
            Cola(bloco.Linha1 + i, bloco.Coluna1 + j, celulas[static_cast<std::size_t>(j)], simbolos);
    }
}

void PlanilhaPares::PreencheBloco(const BlocoPlanilha& bloco, std::string_view texto, const SimbolosNumero& simbolos)
{
    // The text is not split: its tabs and line breaks go into each cell through the filter.
    for (int l = bloco.Linha1; l <= bloco.Linha2; ++l)
        for (int c = bloco.Coluna1; c <= bloco.Coluna2; ++c) Cola(l, c, texto, simbolos);
}

bool PlanilhaPares::ColaNaCelula(int linha, int coluna, std::string_view texto, const SimbolosNumero& simbolos)
{
    if (!Dentro(linha, coluna)) return false;
    const auto linhas = CelulasDoTexto(texto);
    // An empty text has no rows, so ultima is linha - 1, nothing grows, and the block gets
    // nothing. Example: five rows pasted at row 998 of 1000 give ultima 1002, and the maximum
    // grows to that before the paste.
    const int ultima = linha + static_cast<int>(linhas.size()) - 1;
    if (ultima > MaximoLinhas()) {
        if (ultima > LimiteMaximo) return false;
        DefineMaximoLinhas(ultima);
    }
    // The block runs to the last column, so a row pasted at column 2 keeps only its first cell.
    ColaNoBloco({linha, coluna, std::max(ultima, linha), Colunas}, texto, simbolos);
    return true;
}

std::optional<float> LeCelula(const PlanilhaPares& planilha, int linha, int coluna, std::string_view decimal,
                              std::string& descricao)
{
    if (const std::optional<float> guardado = planilha.ValorGuardado(linha, coluna)) return guardado;
    // Checked after the stored number and before parsing: a refused text gets the
    // incompatible-types message instead of being read by LeSingle.
    if (planilha.RecusadaNaColagem(linha, coluna)) {
        descricao = "Tipos incompatíveis";
        return std::nullopt;
    }
    return LeSingle(planilha.Texto(linha, coluna), decimal, descricao);
}

float ValorNoGrafico(const PlanilhaPares& planilha, int linha, int coluna, std::string_view decimal)
{
    std::string descricao;
    // The failure description is discarded; any failed read charts as 0.
    return LeCelula(planilha, linha, coluna, decimal, descricao).value_or(0.0f);
}
