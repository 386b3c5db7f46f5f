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
    // The pick list of a cell, as a right click opens it.
    void AbreListaDeOpcoes(int coluna, int linha);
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

    ModeloPlanilha* modelo_ = nullptr;
    QTableView* congelada_ = nullptr;
};
