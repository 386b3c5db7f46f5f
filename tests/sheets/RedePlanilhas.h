#pragma once
// The small network the sheet tests fill their sheets from, the view they
// record the tab strip with, and the state every test starts from.

#include "tests/model/RedeNasTabelas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/ResultadosBacias.h"
#include "simulation/OrdemCalculo.h"
#include "model/BancoSeries.h"
#include "sheets/GlobaisPlanilhas.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/VisaoPlanilhas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

// Records what the sheets ask of the tab strip; choosing a tab fills it.
class VisaoGravadora final : public VisaoPlanilhas {
public:
    VisaoGravadora() { InstalaVisaoPlanilhas(this); }
    ~VisaoGravadora() override { InstalaVisaoPlanilhas(nullptr); }
    void HabilitaAba(int aba, bool ligada) override { abas[static_cast<std::size_t>(aba)] = ligada; }
    bool AbaHabilitada(int aba) const override { return abas[static_cast<std::size_t>(aba)]; }
    int AbaMostrada() const override { return mostrada; }
    void MostraAba(int aba) override
    {
        mostrada = aba;
        MontaPlanDaAba(aba);
    }
    void PlanilhaPreenchida() override { ++preenchimentos; }
    void CelulasAlteradas() override {}
    void AtivaCelula(int coluna, int linha) override { ativa = {coluna, linha}; }
    int LarguraGradeTwips() const override { return larguraGrade; }
    int LarguraTelaTwips() const override { return LarguraTelaBaseTwips; }
    void CursorEspera(bool) override {}

    std::array<bool, 6> abas{};
    int mostrada = -1;
    int preenchimentos = 0;
    std::pair<int, int> ativa{0, 0};
    int larguraGrade = 12000;
};

// R1: N1 -> N2 and R2: N4 -> N2 join at N2 (three reaches touch it), R3:
// N2 -> N3 drains to the outlet N3. R1 has 4 km², 2 km, N1 at 110 m, N2 at 100 m.
inline void CriaRedePlanilhas()
{
    CriaRede(4, {{1, 2}, {4, 2}, {2, 3}});
    Nos[1].CotaTerreno = 110;
    Nos[2].CotaTerreno = 100;
    Nos[3].CotaTerreno = 90;
    Nos[4].CotaTerreno = 120;
    Nos[1].ClasseNo = 1;
    Nos[4].ClasseNo = 1;
    Nos[2].ClasseNo = 4;
    Nos[3].ClasseNo = 3;
    Nos[2].TipoDoNo = NoReservatorioInLine;
    Nos[4].TipoDoNo = NoReservatorioOffLine;
    Nos[1].CoordN = 2000000;
    Nos[1].CoordE = 1000000;
    for (int i = 1; i <= 4; ++i) Nos[i].CotaConfirmada = -1;
    TipoBacia& r1 = Bacias[1];
    r1.AreaCalculo = 4000000;
    r1.AreaPoligono = 3500000;
    r1.ComprimentoCalculo = 2000;
    r1.ComprimentoPlanta = 1950;
    r1.Aimp = 30;
    r1.Adir = 20;
    r1.CN = 75;
    r1.Tc = 1.25f;
    r1.Velocidade = 1.5f;
    r1.Amortece = 1;
    r1.XMuskingum = 0.25f;
    r1.PorcentagemChuva = 100;
    r1.DuracaoChuva = 2;
    r1.TabPrecip = TextoCampo("CH1", LarguraNomeTabela);
    Bacias[3].FonteChuva = 1;
}

// The state every sheet test starts from, with scripted dialogs, a
// recording window and view, and the small network.
class TestePlanilhas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sheet view filled by the sheets themselves, as the window does.
        janela.aoPreencherPlanilhas = [] { MostraPlanilhas(); };
        SeparadorDecimal = ".";
        SeparadorMilhar = ",";
        ResultadosCarregados = 0;
        RedeAlterada = 0;
        OpcoesTracado.TracadoGeorreferenciado = 0;
        DiretorioIDF.clear();
        BancoSeriesAberto.reset();
        LimpaComandoPlanta();
        AbaAtual = 0;
        PlanTrechoNo.Limpa();
        OrdemCalculo.Limpa();
        CriaRedePlanilhas();
    }
    void TearDown() override
    {
        SeparadorDecimal = ".";
        SeparadorMilhar = ",";
        BancoSeriesAberto.reset();
        EXPECT_EQ(dialogos.roteiro.RespostasSobrando(), 0u);
    }
    // The sheet of tab `aba` filled.
    void Monta(int aba) { MontaPlanDaAba(aba); }
    // The row that shows reach `b` on a basin sheet.
    int LinhaDoTrecho(int16_t b) const
    {
        for (int k = 1; k <= LinhasTrechos.Tamanho(); ++k)
            if (LinhasTrechos[k] == b) return k;
        return 0;
    }
    std::string Celula(int coluna, int linha) const { return PlanTrechoNo.Texto(coluna, linha); }
    std::vector<std::string> Mensagens() const { return dialogos.roteiro.Textos(); }

    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    VisaoGravadora visao;
};
