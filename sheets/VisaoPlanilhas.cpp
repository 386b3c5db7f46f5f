/*
 * Holds the one view the sheets report to. InstalaVisaoPlanilhas stores a pointer to it, and
 * VisaoDasPlanilhas returns that view or, while none is installed, the silent one.
 */
#include "sheets/VisaoPlanilhas.h"

#include "sheets/Planilha.h"

namespace {

class VisaoSilenciosa final : public VisaoPlanilhas {
public:
    void HabilitaAba(int, bool) override {}
    bool AbaHabilitada(int) const override { return false; }
    int AbaMostrada() const override { return -1; }
    void MostraAba(int) override {}
    void PlanilhaPreenchida() override {}
    void CelulasAlteradas() override {}
    void AtivaCelula(int, int) override {}
    // Grid and screen report the same base width.
    int LarguraGradeTwips() const override { return LarguraTelaBaseTwips; }
    int LarguraTelaTwips() const override { return LarguraTelaBaseTwips; }
    void CursorEspera(bool) override {}
};

VisaoSilenciosa visaoSilenciosa;
VisaoPlanilhas* visaoInstalada = nullptr;

} // namespace

// The pointer is not owned: the view must outlive its use. Passing nullptr brings back the silent
// view.
void InstalaVisaoPlanilhas(VisaoPlanilhas* visao) { visaoInstalada = visao; }

VisaoPlanilhas& VisaoDasPlanilhas() { return visaoInstalada ? *visaoInstalada : visaoSilenciosa; }
