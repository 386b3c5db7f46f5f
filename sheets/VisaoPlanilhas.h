#pragma once
// What the sheets need of the window that shows them: the tab strip, the
// grid's width and the screen's, and the word that the grid has new cells.
// The program installs the view of sheets/gui at start-up; tests a recording
// one. Until one is installed a silent view answers: no tab shown, a grid
// as wide as a 9,600-twip screen.

class VisaoPlanilhas {
public:
    virtual ~VisaoPlanilhas() = default;
    virtual void HabilitaAba(int aba, bool ligada) = 0;
    virtual bool AbaHabilitada(int aba) const = 0;
    // The tab the strip shows, -1 for none.
    virtual int AbaMostrada() const = 0;
    // Selects a tab other than the one shown; selecting it fills its sheet
    // (MontaPlanDaAba).
    virtual void MostraAba(int aba) = 0;
    // PlanTrechoNo was filled anew: columns, rows and widths.
    virtual void PlanilhaPreenchida() = 0;
    // Cells of PlanTrechoNo changed in place.
    virtual void CelulasAlteradas() = 0;
    // Makes (coluna, linha) the grid's active cell and gives it the focus.
    virtual void AtivaCelula(int coluna, int linha) = 0;
    virtual int LarguraGradeTwips() const = 0;
    virtual int LarguraTelaTwips() const = 0;
    // The hourglass while a sheet fills.
    virtual void CursorEspera(bool ligado) = 0;
};

void InstalaVisaoPlanilhas(VisaoPlanilhas* visao);
VisaoPlanilhas& VisaoDasPlanilhas();
