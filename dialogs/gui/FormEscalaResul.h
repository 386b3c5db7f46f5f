#pragma once
// The scale dialog of the node dialog's result charts, "Escala do gráfico
// de resultados": minimum, maximum, divisions and automatic scale per axis
// of the chart GraficoEscalaResul names. It is accepted only when "O&k"
// stored a change, and its opener then redraws that chart.

#include "dialogs/EscalaResultados.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

class FormEscalaResul final : public QDialog {
    Q_OBJECT
public:
    explicit FormEscalaResul(QWidget* pai = nullptr);

    QLineEdit* TextX(int i) const { return textX_.at(static_cast<std::size_t>(i)); }
    QLineEdit* TextY(int i) const { return textY_.at(static_cast<std::size_t>(i)); }
    QCheckBox* CheckX() const { return checkX_; }
    QCheckBox* CheckY() const { return checkY_; }
    QPushButton* BtnOkCanc(int i) const { return btnOkCanc_.at(static_cast<std::size_t>(i)); }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    QWidget* MontaGrade();
    void Carrega();
    void Ok();
    bool ValidaEGuarda();
    void MudaCaixa(QCheckBox* automatico);
    QLineEdit* Caixa(CaixaEscala caixa) const;

    std::array<QLineEdit*, 3> textX_{};
    std::array<QLineEdit*, 3> textY_{};
    QCheckBox* checkX_ = nullptr;
    QCheckBox* checkY_ = nullptr;
    std::array<QPushButton*, 2> btnOkCanc_{};
    bool alterada_ = false;
    bool carregando_ = false;
    bool guardada_ = false;
};
