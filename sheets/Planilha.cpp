/*
 * Holds the sheet grid without a widget: the column list, a flat row-major cell vector and one
 * bottom-rule flag per row, all indexed from 1, with row 0 meaning headers. Redimensiona resets
 * all three stores together, and each cell accessor checks Contem before it indexes.
 */
#include "sheets/Planilha.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void TipoPlanilha::Limpa()
{
    colunas_.clear();
    celulas_.clear();
    bordas_.clear();
    linhas_ = 0;
    ColunasCongeladas = 0;
    Codigo.clear();
}

void TipoPlanilha::Redimensiona(int colunas, int linhas)
{
    // Negative sizes become zero, so the size_t casts below cannot wrap into huge counts.
    colunas = std::max(colunas, 0);
    linhas = std::max(linhas, 0);
    colunas_.assign(static_cast<std::size_t>(colunas), TipoColuna{});
    linhas_ = linhas;
    celulas_.assign(static_cast<std::size_t>(colunas) * static_cast<std::size_t>(linhas), TipoCelula{});
    bordas_.assign(static_cast<std::size_t>(linhas), 0);
}

TipoCelula& TipoPlanilha::Celula(int coluna, int linha)
{
    if (!Contem(coluna, linha)) throw std::out_of_range("célula fora da planilha");
    // Cells are stored row by row, so (c, l) sits at (l-1)×Colunas()+(c-1): with 13 columns, cell
    // (2, 3) is index 27.
    return celulas_[static_cast<std::size_t>(linha - 1) * colunas_.size() + static_cast<std::size_t>(coluna - 1)];
}

const TipoCelula& TipoPlanilha::Celula(int coluna, int linha) const
{
    return const_cast<TipoPlanilha*>(this)->Celula(coluna, linha);
}

std::string TipoPlanilha::Texto(int coluna, int linha) const
{
    if (linha == 0 && coluna >= 1 && coluna <= Colunas()) return colunas_[static_cast<std::size_t>(coluna - 1)].Cabecalho;
    return Contem(coluna, linha) ? Celula(coluna, linha).Texto : std::string();
}

TipoColuna& TipoPlanilha::Coluna(int coluna)
{
    if (coluna < 1 || coluna > Colunas()) throw std::out_of_range("coluna fora da planilha");
    return colunas_[static_cast<std::size_t>(coluna - 1)];
}

const TipoColuna& TipoPlanilha::Coluna(int coluna) const
{
    return const_cast<TipoPlanilha*>(this)->Coluna(coluna);
}

// Goes through Celula, so a column outside the grid throws std::out_of_range, except on a grid
// with no rows, where the loop never runs.
void TipoPlanilha::TravaColuna(int coluna, uint32_t fundo)
{
    for (int l = 1; l <= linhas_; ++l) {
        TipoCelula& c = Celula(coluna, l);
        c.Travada = true;
        c.Fundo = fundo;
    }
}

void TipoPlanilha::PintaColuna(int coluna, uint32_t corTexto)
{
    for (int l = 1; l <= linhas_; ++l) Celula(coluna, l).Cor = corTexto;
}

void TipoPlanilha::ColunaDeCaixas(int coluna, uint32_t fundo)
{
    for (int l = 1; l <= linhas_; ++l) {
        TipoCelula& c = Celula(coluna, l);
        c.Caixa = true;
        c.Fundo = fundo;
    }
}

void TipoPlanilha::CentraTudo()
{
    for (TipoCelula& c : celulas_) c.Esquerda = false;
}

void TipoPlanilha::DefineBordaInferior(int linha, bool ligada)
{
    if (linha >= 1 && linha <= linhas_) bordas_[static_cast<std::size_t>(linha - 1)] = ligada ? 1 : 0;
}

void EscreveCelula(TipoPlanilha& grade, int coluna, int linha, std::string texto)
{
    if (linha == 0) {
        if (coluna >= 1 && coluna <= grade.Colunas()) grade.Coluna(coluna).Cabecalho = std::move(texto);
        return;
    }
    if (!grade.Contem(coluna, linha)) return;
    TipoCelula& c = grade.Celula(coluna, linha);
    c.Texto = std::move(texto);
    // Each write sets the alignment again, so a write made after CentraTudo leaves column 1
    // aligned left.
    c.Esquerda = coluna == 1;
}

void EscreveCelulaCentrada(TipoPlanilha& grade, int coluna, int linha, std::string texto)
{
    EscreveCelula(grade, coluna, linha, std::move(texto));
    // The Contem check keeps row 0 and positions outside the grid from throwing in Celula.
    if (grade.Contem(coluna, linha)) grade.Celula(coluna, linha).Esquerda = false;
}

void AjustaLargurasColunas(TipoPlanilha& grade, int larguraTelaTwips, int larguraGradeTwips)
{
    const int n = grade.Colunas();
    if (n < 1) return;
    // The factor is single precision: a screen 19,200 twips wide gives 2.0, so a base width of 720
    // becomes 1,440.
    const float fator = static_cast<float>(larguraTelaTwips) / static_cast<float>(LarguraTelaBaseTwips);
    double total = 255;
    for (int c = 1; c <= n; ++c) {
        TipoColuna& col = grade.Coluna(c);
        col.Largura = static_cast<int>(std::lround(static_cast<float>(col.LarguraBase) * fator));
        total = std::nearbyint(total + col.Largura + 15);
    }
    TipoColuna& ultima = grade.Coluna(n);
    // The last column takes up the difference. With a grid of 10,000 twips and a total of 9,500,
    // it grows by 500. When the total is larger than the grid it shrinks, but never below 300
    // twips.
    ultima.Largura = std::max(LarguraMinimaUltimaColuna, ultima.Largura + larguraGradeTwips - static_cast<int>(total));
}
