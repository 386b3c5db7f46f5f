#pragma once
// "Exibição de DXF's": how the three background drawings show on the plan
// (tabs "Topografia", "Complementos", "Ptos. Cotados") and what the plan's
// DXF export writes and at what scale (tab "Exporta"). The panel loads its
// state from the settings when built; "O&K" stores it, "&Cancela" (or Esc)
// puts the export choices back, the close box stores nothing.

#include "dxf/OpcoesDXF.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmDXFCtrlPnl final : public QDialog {
    Q_OBJECT
public:
    explicit frmDXFCtrlPnl(QWidget* pai = nullptr);

    // Selects a tab, as a click on it would ("Layers" follows).
    void SelecionaAba(int aba);

    QTabWidget* SSTab1 = nullptr;
    std::array<QRadioButton*, 3> OpTopo{};
    std::array<QRadioButton*, 2> OpRuas{};
    std::array<QRadioButton*, 2> OpPtos{};
    std::array<QRadioButton*, 4> OpLeg{};      // 1..3; 0 unused
    QCheckBox* chkLegenda = nullptr;
    QCheckBox* Chk_TxtTopo = nullptr;
    QCheckBox* Chk_TxtRua = nullptr;
    QCheckBox* Chk_TxtPto = nullptr;
    std::array<QGroupBox*, 3> ChkCor{};
    std::array<QLabel*, 6> pctcor{};           // 0, 1, 2, 4, 5; 3 unused
    std::array<QPushButton*, 6> btcor{};
    // Export boxes by option, 1..7: cb_exp_Rede, cb_exp_Rua, cb_exp_Topografia,
    // cb_exp_Malha, cb_exp_Margem, cb_exp_PontosCotados, cb_exp_areas (hidden).
    std::array<QCheckBox*, 8> cb_exp{};
    QLineEdit* txt_EscalaDxf = nullptr;
    QPushButton* bt_ExportaDxf = nullptr;
    QPushButton* bt_CancelDxf = nullptr;
    QPushButton* btnLayers = nullptr;

    // "&Cancela", Esc and the close box alike: the export choices back as
    // they were, the export command ended.
    void reject() override;

private:
    QWidget* MontaAbaTopografia();
    QWidget* MontaAbaRuas();
    QWidget* MontaAbaPontos();
    QWidget* MontaAbaExporta();
    QWidget* LinhaCor(const char* rotulo, int indice);
    void Conecta();
    void MostraEstado();
    void MostraLegenda();
    void MostraCor(int indice);
    TipoPainelDXF Lido() const;
    void Ok();
    void Layers();

    TipoPainelDXF painel_;
};

// Options > "Exibição de D&XF's": the panel, modal.
void ComandoExibicaoDXF();
// File > "Exporta planta para &DXF" and its toolbar button: the panel on its
// export tab, then, unless it was left with "&Cancela", the save dialog and
// the export.
void ComandoExportaDXF();
