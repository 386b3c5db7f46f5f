#pragma once
// One result tab of the node dialog: its read-only sheet over its chart,
// with the button "Escala" that opens the chart's scale dialog.

#include <QGroupBox>

class PainelGrafico;
class PlanilhaLeitura;
class QPushButton;

class QuadroResultado final : public QGroupBox {
    Q_OBJECT
public:
    // `alturaLugar_tw`: the height of the sheet's place, the tallest sheet
    // the tab can show (twips).
    QuadroResultado(const QString& titulo, int alturaLugar_tw, QWidget* pai = nullptr);

    PlanilhaLeitura* Planilha() const { return planilha_; }
    PainelGrafico* Grafico() const { return grafico_; }
    QPushButton* BtnEscala() const { return btnEscala_; }
    // Hides the sheet, the chart and the button (a sheet without rows); their
    // places stay, so the tab keeps its size.
    void Esconde();

private:
    PlanilhaLeitura* planilha_;
    PainelGrafico* grafico_;
    QPushButton* btnEscala_;
};
