#pragma once
// The sheet panel in the main window: the grid widget put into the window's
// PlanTrechoNo place above its SSTab1 tab strip, the view the sheets' core
// talks to, and the sheet commands of the window's menus.

#include "sheets/VisaoPlanilhas.h"

#include <QObject>

#include <memory>

class GradePlanilha;
class PintorPaginas;
class QTabBar;
class QWidget;

class PainelPlanilhasQt final : public QObject, public VisaoPlanilhas {
    Q_OBJECT
public:
    // Takes the window's places "pnbaseplan", "PlanTrechoNo" and "SSTab1"
    // and installs itself as the sheets' view; the window owns it.
    explicit PainelPlanilhasQt(QWidget& janela);
    ~PainelPlanilhasQt() override;

    GradePlanilha* Grade() const { return grade_; }
    // The cell being typed into committed (GradePlanilha::ConcluiEdicao);
    // true when none is.
    bool ConcluiEdicao();
    QTabBar* Abas() const { return abas_; }

    void HabilitaAba(int aba, bool ligada) override;
    bool AbaHabilitada(int aba) const override;
    int AbaMostrada() const override;
    void MostraAba(int aba) override;
    void PlanilhaPreenchida() override;
    void CelulasAlteradas() override;
    void AtivaCelula(int coluna, int linha) override;
    int LarguraGradeTwips() const override;
    int LarguraTelaTwips() const override;
    void CursorEspera(bool ligado) override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Posiciona();
    void TrocaDeAba(int aba);
    QWidget* painel_ = nullptr;
    QWidget* lugar_ = nullptr;
    QTabBar* abas_ = nullptr;
    GradePlanilha* grade_ = nullptr;
    bool voltandoAba_ = false;
};

// Puts the sheet panel into the main window (once, at start-up).
PainelPlanilhasQt* InstalaPainelPlanilhas(QWidget& janela);
PainelPlanilhasQt* PainelDasPlanilhas();

// The sheet on show as pages to print, headed by the window's caption; each
// job runs the sheet's print set-up first, whose refusal is reported before
// the sheet is printed all the same.
std::unique_ptr<PintorPaginas> PintorDaPlanilha();
// "Visualizar impressão de planilha": with a sheet on show, the print set-up
// (its message, and no preview, when it fails) and the preview window over the
// sheet's pages; with the plan on show, the preview of the plan's page. The
// preview's "&Imprime" is the Print command.
void VisualizaImpressaoPlanilha();
// "Exporta planilha": the save dialog, the name's extension, the overwrite
// question, the workbook or the HTML file, and "Concluída." or "Não concluída.".
void ExportaPlanilha();
