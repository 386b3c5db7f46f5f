#pragma once
// The time-of-concentration dialog "Tempo de concentração: fórmulas
// empíricas": four empirical formulas on the basin's area, length and
// elevation difference; "O&k" with a formula chosen takes its shown value as
// the Tc of BaciaAtual and sets TcAceito.

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QRadioButton;

class FormulasTC final : public QDialog {
    Q_OBJECT
public:
    // The basin dialog's texts: area to be used (km²), length to be used
    // (km), elevation difference (m). A text that is no number counts as 0.
    FormulasTC(const std::string& area_km2, const std::string& comprimento_km, const std::string& desnivel_m,
               QWidget* pai = nullptr);

    QRadioButton* OptTC(int i) const { return optTC_.at(static_cast<std::size_t>(i)); }
    QLabel* LabelDad(int i) const { return labelDad_.at(static_cast<std::size_t>(i)); }
    QPushButton* BtnOkCanc(int i) const { return btnOkCanc_.at(static_cast<std::size_t>(i)); }

private:
    QWidget* MontaValores();
    QWidget* MontaFormulas();
    void Carrega(float area, float comprimento, float desnivel);
    void Ok();

    std::array<QRadioButton*, 4> optTC_{};
    std::array<QLabel*, 8> labelDad_{};  // 0..3 results, 4..7 inputs and slope
    std::array<QPushButton*, 2> btnOkCanc_{};
};

// Clears TcAceito and shows the dialog modally, centred on the screen.
void MostraFormulasTC(const std::string& area_km2, const std::string& comprimento_km, const std::string& desnivel_m);
