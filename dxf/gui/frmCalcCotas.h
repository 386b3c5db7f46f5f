#pragma once
// "Recalcular Cotas": which nodes (all, or those without a confirmed
// elevation), the criterion (contours, spot heights, both) and the search
// parameters. OK stores the parameters and recalculates the chosen nodes.

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QuadroCurvas;

class frmCalcCotas final : public QDialog {
    Q_OBJECT
public:
    explicit frmCalcCotas(QWidget* pai = nullptr);
    std::array<QRadioButton*, 2> opQuaisPontos{};
    std::array<QRadioButton*, 3> RadCritInterpolacao{};
    QuadroCurvas* curvas = nullptr;
    QLineEdit* txtDist = nullptr;
    std::array<QPushButton*, 2> btOK{};

private:
    void Ok();
};

// The "Acionar" menu's "Recalcular cotas" (mnacrecalc).
void ComandoRecalculaCotas();
