#pragma once
// The run window "Cálculo": starts a run with "&Iniciar", blinks the red
// light while it goes, shows where the results file went, and closes with
// "&Cancelar" or, after a finished run, "O&k".

#include "base/GlobaisCalculo.h"
#include "base/Mensagens.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;

class frControle final : public QDialog {
    Q_OBJECT
public:
    explicit frControle(QWidget* pai = nullptr);

    QPushButton* BtnDefGerais() const { return btnDefGerais_; }
    QPushButton* BotInicia() const { return botInicia_; }
    QPushButton* botcancela() const { return botcancela_; }
    QLabel* LabNomeRes() const { return labNomeRes_; }
    QLabel* PanMsg() const { return panMsg_; }
    QTimer& CalcTimer() { return calcTimer_; }
    // Which picture each light shows: true when lit.
    bool VermelhoAceso() const { return vermelhoAceso_; }
    bool VerdeAceso() const { return verdeAceso_; }
    // How the last run of this window ended; nothing before one ran.
    std::optional<DesfechoCalculo> Desfecho() const { return desfecho_; }

    // "&Iniciar": the whole run, inside the click; the window keeps painting
    // and hears "&Cancelar" while the run works. An exception (no memory)
    // ends the run as a failed one and goes on to the event's guard.
    void Inicia();
    // A tick of CalcTimer: blinks the red light while the run goes on.
    void Pisca();

protected:
    void reject() override;
    void done(int resultado) override;

private:
    void MostraDestinoResultados();
    // After a run that completes: what it says of series ended at the step
    // limit, in the message line and in a box.
    void MostraAvisos(const std::vector<MensagemCatalogo>& avisos);
    void AcendeVermelho(bool aceso);
    void AcendeVerde(bool aceso);
    void PintaAgora();
    void ExecutaClique();
    void TerminaFalha();
    void TerminaInterrompida() noexcept;
    void TerminaSucesso();

    QPushButton* btnDefGerais_ = nullptr;
    QPushButton* botInicia_ = nullptr;
    QPushButton* botcancela_ = nullptr;
    std::array<QLabel*, 2> farol_{};
    QLabel* labNomeRes_ = nullptr;
    QLabel* panMsg_ = nullptr;
    std::array<QPixmap, 2> vermelho_;  // dark, lit
    std::array<QPixmap, 2> verde_;     // dark, lit
    QTimer calcTimer_;
    bool faseFarol_ = false;
    bool vermelhoAceso_ = false;
    bool verdeAceso_ = false;
    bool fechada_ = false;
    std::optional<DesfechoCalculo> desfecho_;
};

// MostraJanelaCalculo: the window with "&Iniciar" and both lights dark,
// 240 twips from the right and bottom edges of the screen, modal.
void MostraJanelaCalculo();
