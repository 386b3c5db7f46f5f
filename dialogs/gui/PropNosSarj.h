#pragma once
// The node dialog "Dados do Nó": the node's name, position, ground
// elevation and kind, the reservoir data and the names of the tables behind
// it (edited in the point-table editor), the location picture, and after a
// run the node's rain and discharge results with their charts. Works on
// NoAtual; only "O&k" writes the node back.

#include "dialogs/DadosDoNo.h"
#include "dialogs/ResultadosNo.h"

#include <QDialog>

#include <array>
#include <vector>

class PlanilhaLeitura;
class QuadroResultado;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class PropNosSarj final : public QDialog {
    Q_OBJECT
public:
    // Loads node `no` (an index inside the table) into NoAtual.
    explicit PropNosSarj(int16_t no, QWidget* pai = nullptr);

    // The two charts, drawn from their sheets with their scale records.
    void MontaGrafResPrecip();
    void MontaGrafResVazao(bool carregando);

    QTabWidget* SSTab1() const { return abas_; }
    QLineEdit* TextDad(int i) const { return textDad_.at(static_cast<std::size_t>(i)); }
    QLabel* LabelDad(int i) const { return labelDad_.at(static_cast<std::size_t>(i)); }
    QRadioButton* OptionTipo(int i) const { return optionTipo_.at(static_cast<std::size_t>(i)); }
    QPushButton* BtnEditar(int i) const { return btnEditar_.at(static_cast<std::size_t>(i)); }
    PlanilhaLeitura* PlanTabela(int i) const { return planTabela_.at(static_cast<std::size_t>(i)); }
    QCheckBox* CheckQimp() const { return checkQimp_; }
    QComboBox* CmbCritInterp() const { return cmbCritInterp_; }
    QPushButton* CalcCota() const { return calcCota_; }
    QGroupBox* FrameResIn() const { return frameResIn_; }
    QGroupBox* FrameResOff() const { return frameResOff_; }
    QuadroResultado* QuadroPrecip() const { return quadroPrecip_; }
    QuadroResultado* QuadroVazao() const { return quadroVazao_; }
    QLabel* PicSit() const { return picSit_; }
    QPushButton* BtnOkCanc(int i) const { return btnOkCanc_.at(static_cast<std::size_t>(i)); }
    bool Alterado() const { return alterado_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void CriaControles();
    QWidget* MontaAbaDados();
    QWidget* MontaCaracteristicas();
    QWidget* MontaVazaoImportada();
    QWidget* MontaAbaReservatorio();
    QGroupBox* MontaFrameReservatorio(int tipo);
    QWidget* MontaColunaTabela(int indice, const char* titulo);
    void MontaAbasResultados();
    void Carrega();
    void CarregaTabelas();
    void CalculaCota();
    void MostraTabela(int indice, int16_t linhas);
    void CarregaResultados();
    void DesenhaSituacaoNo();
    void MarcaAlterado();
    void EscolheTipo(int tipo);
    void MarcaQimport(bool marcado);
    void EditaTabela(int indice);
    void AbreEscala(int16_t grafico);
    void TrocaAba(int aba);
    TextosNo Textos() const;
    void Ok();
    bool ValidaEGuarda();

    QTabWidget* abas_ = nullptr;
    std::array<QLineEdit*, 6> textDad_{};
    std::array<QLabel*, 6> labelDad_{};
    std::array<QRadioButton*, 3> optionTipo_{};
    std::array<QPushButton*, 6> btnEditar_{};
    std::array<PlanilhaLeitura*, 6> planTabela_{};  // PlanQimport, then PlanRes(0..4)
    QCheckBox* checkQimp_ = nullptr;
    QComboBox* cmbCritInterp_ = nullptr;
    QPushButton* calcCota_ = nullptr;
    QGroupBox* frameResIn_ = nullptr;
    QGroupBox* frameResOff_ = nullptr;
    QLabel* picSit_ = nullptr;
    QuadroResultado* quadroPrecip_ = nullptr;
    QuadroResultado* quadroVazao_ = nullptr;
    std::array<QPushButton*, 2> btnOkCanc_{};

    bool alterado_ = false;     // NoAlterado
    bool carregando_ = false;   // the load fills the controls: nothing counts as an edit
    float cotaCarregada_ = 0;   // CotaCarregada
    std::string nomeCarregado_;
    ResultadosNo resultados_;
    std::vector<std::vector<float>> niveisEscalados_;  // NiveisEscalados
};

// Opens the node dialog on node `no`, centred and modal; nothing for an
// index outside the node table. Asks for the plan's redraw when it closes.
void MostraDadosDoNo(int16_t no);
