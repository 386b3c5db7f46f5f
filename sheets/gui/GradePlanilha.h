#pragma once
// The sheet grid's widget: a table view over ModeloPlanilha with the sheet's
// leading columns frozen (an overlaid view sharing model and selection),
// rectangular block selection, the red group rules, the sheet's keys
// (Delete, copy, cut, paste, the keypad's decimal key, the pick lists) and
// the right-click pick list.

#include "sheets/ColagemPlanilha.h"

#include <QTableView>

class ModeloPlanilha;

class GradePlanilha final : public QTableView {
    Q_OBJECT
public:
    explicit GradePlanilha(QWidget* pai = nullptr);

    ModeloPlanilha* Modelo() const { return modelo_; }
    // The grid was filled anew: columns, widths, frozen columns.
    void Recarrega();
    void AtualizaCelulas();
    // The selection as a block of the sheet (1-based); the current cell
    // alone when nothing is selected.
    TipoBloco Selecao() const;
    // Selects the block from (coluna1, linha1) to (coluna2, linha2) and makes
    // its first cell current.
    void SelecionaBloco(const TipoBloco& bloco);
    void AtivaCelula(int coluna, int linha);
    // The pick list of a cell, placed by the point `ponto` of the viewport
    // (a right click's, or the cell's corner for a key); `digitado` starts
    // its search (the character of the key that opened it).
    void AbreListaDeOpcoes(int coluna, int linha, QPoint ponto, const QString& digitado = {});
    void AbreListaDeOpcoes(int coluna, int linha, const QString& digitado = {});
    // The grid's width as the column-width rule counts it, twips: the view
    // plus the row-number column and the lines it has not.
    int LarguraTwips() const;
    QTableView* VistaCongelada() const { return congelada_; }
    // The text being typed into a cell (of either view) goes through the
    // sheet's commit path and the editor closes; false when the validator
    // refused it: the cell, with its old value, keeps the focus.
    bool ConcluiEdicao();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;
    void scrollTo(const QModelIndex& indice, ScrollHint dica = EnsureVisible) override;
    void updateGeometries() override;

private:
    bool TrataTeclaDaPlanilha(QKeyEvent* evento);
    void CopiaSelecao();
    void PosicionaCongelada();
    void AplicaLarguras();
    int LarguraDosTextos(int coluna) const;
    void AjustaAoViewport();

    ModeloPlanilha* modelo_ = nullptr;
    QTableView* congelada_ = nullptr;
    int larguraAjustada_ = -1;  // view width, pixels, the columns were last fitted to
};

// The screen's width, twips.
int LarguraDaTelaTwips();
