#pragma once
// The Qt model over the sheet grid PlanTrechoNo: no item object per cell,
// so that sheets of tens of thousands of rows fill and scroll fast. Model
// row r and column c show the grid's row r + 1 and column c + 1; the
// grid's header row is the horizontal header. Its row and column counts are
// those of the last Recarrega, taken inside the reset: a sheet refilled
// changes what the view offers only when the view is told, and a cell past
// the grid's end shows and takes nothing.

#include <QAbstractTableModel>

class ModeloPlanilha final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // A typed text or a check box: through the sheet's commit path.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;

    // The grid was filled anew.
    void Recarrega();
    // Cells changed in place.
    void AtualizaTudo();

    // Whether the grid's row (1-based) has the red rule under it.
    static constexpr int PapelBordaInferior = Qt::UserRole + 1;

private:
    int linhas_ = 0;
    int colunas_ = 0;
};
