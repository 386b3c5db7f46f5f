#pragma once
// The editable pair sheet of the point-table editor: a table view over the
// editor's text cells (no item object per cell), two columns headed by the
// axis titles, rows of 16 pixels, contiguous block and whole-row selection.
// Keys go to the editor first; typed characters pass the numeric key filter,
// and a paste into the open cell the numeric paste filter.

#include "dialogs/EditorPares.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>

class ModeloPares final : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloPares(EditorPares& editor, QObject* pai);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

    // The editor's cells changed: every cell is read again. A new row count
    // resets the model (the views lay out the new rows); true when it did.
    bool Acompanha();

signals:
    // A cell edit ended and the editor has taken it.
    void CelulaEditada();

private:
    EditorPares& editor_;
    // The rows the views were told of. The sheet may have grown or shrunk
    // since; the views keep these rows until Acompanha tells them.
    int linhas_;
};

class PlanilhaParesVisao final : public QTableView {
    Q_OBJECT
public:
    PlanilhaParesVisao(EditorPares& editor, QWidget* pai);

    ModeloPares* Modelo() const { return modelo_; }
    // The current cell and the selected block, as the editor takes them;
    // with no current cell, row and column 0, which the editor refuses.
    SelecaoPlanilha Selecao() const;
    // Shows the editor's sheet as it is now: the sheet's rows and texts, the
    // current cell kept inside them and in sight.
    void MostraPlanilha();

signals:
    // An editing key the editor handled; the window shows the result.
    void ComandoExecutado();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // Enter ends an edit on the first cell of the next row, so that pairs
    // typed "x Tab y Enter" follow one another.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override;
    // Shift+Tab on the first cell beeps and stays.
    QModelIndex moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores) override;

private:
    EditorPares& editor_;
    ModeloPares* modelo_;
};
