#pragma once
// The basin dialog "Dados da Bacia Hidrográfica": the reach as the
// sub-basin that drains to it (identification, physical characteristics,
// main watercourse, share of the rain) and where its rain comes from, a
// rainfall table or an IDF equation, with the rain's sheet and bar chart.
// Works on BaciaAtual; only "O&k" writes the reach back.

#include "dialogs/DadosDaBacia.h"
#include "model/PlanilhaSerie.h"

#include <QDialog>

#include <array>

class PainelGrafico;
class PlanilhaLeitura;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class PropTrechoSarj final : public QDialog {
    Q_OBJECT
public:
    // Loads reach `bacia` (an index inside the table) into BaciaAtual.
    explicit PropTrechoSarj(int16_t bacia, QWidget* pai = nullptr);

    // The rain sheet from the design storm in the IDF state; the chart from the sheet.
    void MontaPlanPrecipIDF(int16_t maxLinhas);
    void MontaGrafPrecip();

    QTabWidget* SSTabDados() const { return abas_; }
    QLineEdit* TextDad(int i) const { return textDad_.at(static_cast<std::size_t>(i)); }
    QLabel* LabelDad(int i) const { return labelDad_.at(static_cast<std::size_t>(i)); }
    QRadioButton* OptionPrecip(int i) const { return optionPrecip_.at(static_cast<std::size_t>(i)); }
    QPushButton* BtnEditar(int i) const { return btnEditar_.at(static_cast<std::size_t>(i)); }
    QCheckBox* CheckAmort() const { return checkAmort_; }
    QPushButton* BtnTC() const { return btnTC_; }
    PlanilhaLeitura* PlanPrecip() const { return planPrecip_; }
    PainelGrafico* GrafPrecip() const { return grafPrecip_; }
    QPushButton* BtnOkCanc(int i) const { return btnOkCanc_.at(static_cast<std::size_t>(i)); }
    bool Alterada() const { return alterada_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void CriaControles();
    QWidget* MontaAbaDados();
    QGroupBox* MontaIdentificacao();
    QGroupBox* MontaCaracteristicas();
    QGroupBox* MontaCurso();
    QWidget* MontaAbaPrecipitacao();
    void Carrega();
    void MostraPlanilha(const std::optional<TipoPlanilhaSerie>& planilha);
    void PreencheChuva(int16_t fonte);
    void MostraTormentaIDF();
    void MarcaAlterada();
    void EditaChuva();
    void EscolheIDF();
    void CalculaTc();
    void MarcaAmortece(bool marcado);
    void EscolheFonte(int fonte);
    void TrocaAba(int aba);
    TextosBacia Textos() const;
    void Ok();
    bool ValidaEGuarda();

    QTabWidget* abas_ = nullptr;
    std::array<QLineEdit*, 10> textDad_{};
    std::array<QLabel*, 10> labelDad_{};
    std::array<QRadioButton*, 2> optionPrecip_{};
    std::array<QPushButton*, 2> btnEditar_{};
    QCheckBox* checkAmort_ = nullptr;
    QPushButton* btnTC_ = nullptr;
    PlanilhaLeitura* planPrecip_ = nullptr;
    PainelGrafico* grafPrecip_ = nullptr;
    std::array<QPushButton*, 2> btnOkCanc_{};
    TipoPlanilhaSerie planilha_;  // what the rain sheet shows

    bool alterada_ = false;    // BaciaAlterada
    bool carregando_ = false;  // the load fills the controls: nothing counts as an edit
};

// Opens the basin dialog on reach `bacia`, centred and modal; nothing for an
// index outside the reach table.
void MostraDadosDaBacia(int16_t bacia);
