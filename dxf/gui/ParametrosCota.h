#pragma once
// The elevation parameter dialogs: "Cálculo Automático de Cotas"
// (frmCritInterp: the editor's mode and every parameter), "Critérios para
// interpolação com curvas de nível" (frmCritInterpCN) and "Cálculo de Cotas -
// Ptos. Cotados" (frmCalcPto). Boxes that are not numbers are refused with
// "Preencha um valor válido." and the dialog stays open.

#include <QDialog>
#include <QGroupBox>

#include <array>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The contour search's parameters: radius, precision (2, 4 or 8 directions), trace.
class QuadroCurvas final : public QGroupBox {
    Q_OBJECT
public:
    explicit QuadroCurvas(const QString& titulo, QWidget* pai = nullptr);
    void Preenche();          // from RaioBuscaCota, NumDirecoesBusca, RastroBusca
    bool Valido();            // the radius reads as a number (else says so, focus to it)
    void Guarda();            // into the three settings
    QLineEdit* txtLarg = nullptr;
    QScrollBar* scrollTent = nullptr;
    QCheckBox* chkRastro = nullptr;
};

// A box for the spot-height precision with its label.
QLineEdit* NovaCaixaPrecisao(const char* rotulo, QWidget* pai, QWidget*& linha);
// The frame "Parâmetros para interpolação com pontos cotados" holding that box.
QGroupBox* NovoQuadroPontos(QLineEdit*& txtDist);
// Fills a parameter box with the text of the value held, and reads it back
// on OK: while the box keeps that text, the value held (`guardado`) as it
// is, whatever the text rounded; a changed text as typed.
void MostraParametro(QLineEdit* caixa, const std::string& texto);
float ParametroDaCaixa(QLineEdit* caixa, float guardado);
// Refuses a box that is not a number: message, focus; false.
bool CaixaValida(QLineEdit* caixa);

class frmCritInterp final : public QDialog {
    Q_OBJECT
public:
    explicit frmCritInterp(QWidget* pai = nullptr);
    std::array<QRadioButton*, 4> opCritTracado{};
    QuadroCurvas* curvas = nullptr;
    QLineEdit* txtDist = nullptr;
    std::array<QPushButton*, 2> btOK{};

private:
    void Ok();
};

class frmCritInterpCN final : public QDialog {
    Q_OBJECT
public:
    explicit frmCritInterpCN(QWidget* pai = nullptr);
    QuadroCurvas* curvas = nullptr;
    std::array<QPushButton*, 2> btOK{};
};

class frmCalcPto final : public QDialog {
    Q_OBJECT
public:
    explicit frmCalcPto(QWidget* pai = nullptr);
    QLineEdit* txtDist = nullptr;
    std::array<QPushButton*, 2> botoes{};
};

// The Options menu's "Cálculo automático de cotas" (mnopcotasParam).
void ComandoParametrosCota();

class QComboBox;

// The node dialog's criterion combo, filled by the drawings loaded: three
// items with one drawing, six with both.
void PreencheCriteriosCota(QComboBox* combo);
// The combo's click: CriterioCalculoCota from its item; the button captioned
// by the criterion, or a parameter dialog opened and the combo moved to the
// matching "Interpola" item afterwards.
void AtualizaBotaoCalcCota(QComboBox* combo, QPushButton* botao);
