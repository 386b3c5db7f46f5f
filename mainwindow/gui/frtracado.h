#pragma once
// The drawing options dialog "Traçado da Rede": layout, names, grid, line,
// basin hatching and layers. Loads from the options, applies on "O&k";
// "&Cancela" is both its default and its cancel button.

#include "mainwindow/OpcoesTracado.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frtracado final : public QDialog {
    Q_OBJECT
public:
    explicit frtracado(QWidget* pai = nullptr);

    QLineEdit* Textgrid() const { return textgrid_; }
    QPushButton* Ok() const { return butok_; }
    QPushButton* Cancela() const { return command1_; }
    QRadioButton* OpEsquema(int i) const { return opEsquema_[static_cast<std::size_t>(i)]; }
    QRadioButton* OPTrac(int i) const { return opTrac_[static_cast<std::size_t>(i)]; }
    QCheckBox* ChkLayer(int i) const { return chkLayer_[static_cast<std::size_t>(i)]; }
    // The state the dialog shows.
    TipoEstadoTracado Estado() const;

private:
    void Carrega();
    void CliqueEsquema(int indice);
    void EscolheCor(int indice);
    void AoOk();

    std::array<QRadioButton*, 2> opEsquema_{};
    std::array<QRadioButton*, 3> opTrac_{};
    std::array<QRadioButton*, 2> opGrid_{};
    std::array<QRadioButton*, 2> opTraco_{};
    std::array<QRadioButton*, 4> opHachura_{};
    std::array<QCheckBox*, 3> chkLayer_{};
    std::array<QFrame*, 2> colorRede_{};
    QLineEdit* textgrid_ = nullptr;
    QPushButton* butok_ = nullptr;
    QPushButton* command1_ = nullptr;
    int esquemaEscolhido_ = EsquemaEsquematico;
    uint32_t corDialogo_ = 0;  // the colour dialog's present colour, 0x00BBGGRR
};

// Options > "&Traçado da rede": the dialog, modal.
void MostraFrtracado(QWidget* pai);
