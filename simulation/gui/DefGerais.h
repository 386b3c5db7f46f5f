/*
 * Declares the dialog. Its accessors hand out each widget by its dialog name and index, and
 * Alterado reports the pending-change flag. The indexed accessors use at(), so an index outside
 * the array throws std::out_of_range.
 */
#pragma once
// The general definitions dialog "Definições Gerais": loads DadosGerais,
// checks the boxes on "O&k" in the fixed order and stores them only then;
// "&Cancelar" discards.

#include "simulation/ValidacaoDadosGerais.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DefGerais final : public QDialog {
    Q_OBJECT
public:
    explicit DefGerais(QWidget* pai = nullptr);

    QLineEdit* TextDad(int i) const { return textDad_.at(static_cast<std::size_t>(i)); }
    QLineEdit* TextDurChuva() const { return textDurChuva_; }
    QRadioButton* OptPrecip(int i) const { return optPrecip_.at(static_cast<std::size_t>(i)); }
    QRadioButton* OptTp(int i) const { return optTp_.at(static_cast<std::size_t>(i)); }
    QCheckBox* Duracheck() const { return duracheck_; }
    QPushButton* BtnOkCanc(int i) const { return btnOkCanc_.at(static_cast<std::size_t>(i)); }
    bool Alterado() const { return alterado_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    QWidget* MontaIntervalo();
    QWidget* MontaPadronizados();
    QWidget* MontaMetodos();
    QWidget* MontaTempoPico();
    QWidget* MontaDuracao();
    void Carrega();
    void MarcaAlterado();
    void MarcaAlteradoEFocaOk();
    void Ok();
    bool ValidaEGuarda();
    TextosDadosGerais Textos() const;
    QWidget* Caixa(CampoDadosGerais campo) const;

    // Boxes 0 to 4 are time step, return period, CN, Tc and velocity, the order that Caixa and
    // Textos use.
    std::array<QLineEdit*, 5> textDad_{};
    QLineEdit* textDurChuva_ = nullptr;
    std::array<QRadioButton*, 2> optPrecip_{};
    std::array<QRadioButton*, 2> optTp_{};
    QCheckBox* duracheck_ = nullptr;
    std::array<QPushButton*, 2> btnOkCanc_{};
    // alterado_ is set by edits while the dialog is shown and cleared before each close;
    // carregando_ is true only inside Carrega.
    bool alterado_ = false;
    bool carregando_ = false;
};

// Shows the dialog modally, centred on the screen.
void MostraFormDefGerais();
