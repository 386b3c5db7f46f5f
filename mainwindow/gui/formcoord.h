#pragma once
// The reference-point dialog "Ponto de Referência": north and east, in
// metres, of the point whose number it shows. One window serves the whole
// georeferencing, so its boxes keep what was typed for the previous point.

#include "mainwindow/Georreferencia.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class formcoord final : public QDialog, public PerguntaCoordenadas {
    Q_OBJECT
public:
    explicit formcoord(QWidget* pai = nullptr);

    QLabel* LabPto() const { return labPto_; }
    QLineEdit* TextN() const { return textN_; }
    QLineEdit* TextE() const { return textE_; }
    QPushButton* Botcancok(int i) const { return botcancok_.at(static_cast<std::size_t>(i)); }

    // Shows the dialog modally, centred on its owner, for point `ponto`.
    std::optional<CoordenadaDigitada> Pergunta(int16_t ponto) override;

private:
    void Ok();

    QLabel* labPto_ = nullptr;
    QLineEdit* textN_ = nullptr;
    QLineEdit* textE_ = nullptr;
    std::array<QPushButton*, 2> botcancok_{};
    CoordenadaDigitada digitada_;
};
