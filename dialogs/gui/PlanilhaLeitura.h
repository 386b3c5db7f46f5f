#pragma once
// The element dialogs' read-only sheets: a two-column series sheet
// (TipoPlanilhaSerie) or a results sheet whose first column stays in place
// while the others scroll sideways. Cells are centred static text; the
// numbers of a results sheet are formatted "0.000" only when shown, so that
// sheets of 32,767 rows fill at once. Sizes come in twips, 15 to the pixel.

#include <QTableView>

#include <string>
#include <vector>

struct TipoPlanilhaSerie;
struct PlanilhaResultadosNo;
class ModeloPlanilhaLeitura;

class PlanilhaLeitura final : public QTableView {
    Q_OBJECT
public:
    explicit PlanilhaLeitura(QWidget* pai = nullptr);

    void MostraSerie(const TipoPlanilhaSerie& planilha);
    // The first column frozen while the others scroll sideways.
    void MostraResultados(const PlanilhaResultadosNo& planilha);

    // The cell's text as shown (row and column from 1).
    QString Celula(int linha, int coluna) const;
    QString Cabecalho(int coluna) const;
    int Linhas() const;
    int Colunas() const;
    // A size in twips on this sheet's screen and font.
    int Pixels(int twips) const;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void updateGeometries() override;

private:
    void Dimensiona(int largura_tw, int altura_tw, bool barraV, bool barraH);
    void AjustaColunaFixa();

    ModeloPlanilhaLeitura* modelo_;
    QTableView* fixa_;  // the frozen first column, over this view
};
