#pragma once
// The scale dialog "Escala dos dados" of the point-table editor: minimum,
// maximum and divisions of both axes, and whether each is scaled from the
// data. Editing a box of an axis unticks that axis's automatic box. Made
// once per editor window and refilled each time it is shown.

#include <QDialog>

#include <array>

class EditorPares;
class QCheckBox;
class QLineEdit;
class QPushButton;

class FormEscalaEtxy final : public QDialog {
    Q_OBJECT
public:
    FormEscalaEtxy(EditorPares& editor, QWidget* pai);

    // Fills the boxes from the table, then ticks the automatic boxes.
    void PreencheDialogoEscala();

    QLineEdit* Eixoxesc(int i) const { return eixoxesc_.at(static_cast<std::size_t>(i)); }
    QLineEdit* Eixoyesc(int i) const { return eixoyesc_.at(static_cast<std::size_t>(i)); }
    QCheckBox* Checkx() const { return checkx_; }
    QCheckBox* Checky() const { return checky_; }
    QPushButton* Okbut(int i) const { return okbut_.at(static_cast<std::size_t>(i)); }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void Ok();

    EditorPares& editor_;
    std::array<QLineEdit*, 3> eixoxesc_{};
    std::array<QLineEdit*, 3> eixoyesc_{};
    QCheckBox* checkx_ = nullptr;
    QCheckBox* checky_ = nullptr;
    std::array<QPushButton*, 2> okbut_{};
};
