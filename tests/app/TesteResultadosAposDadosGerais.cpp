// The example network run at TR 25, then "Definições Gerais" with another
// return period, from the menu and from "&Def. gerais" in the run window: the
// results no longer belong to the data, so the export entry goes off, the
// export writes nothing and the results sheet closes; after a new run the
// exported flows are that run's (read back by ezdxf). An OK that changes
// nothing keeps the results.

#include "tests/dxf/EstadoDXF.h"
#include "tests/dxf/TextosEzdxf.h"
#include "tests/sheets/RedePlanilhas.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include "app/ComandosDocumento.h"
#include "app/EstadosTrabalho.h"
#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/Mensagens.h"
#include "base/PrefixoResultados.h"
#include "base/TransicoesMenus.h"
#include "dxf/ExportacaoPlantaDXF.h"
#include "editor/GlobaisEditor.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"
#include "simulation/RodadaCalculo.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/gui/frControle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The final peak of every reach as the export labels it.
std::vector<std::string> VazoesDaRodada()
{
    std::vector<std::string> v;
    for (int i = 1; i <= NumBacias; ++i)
        v.push_back(FormataComPreenchimento(ResultadosBacias[i].QmaxFinal, "0.000") + "m3/s");
    return v;
}

class ResultadosAposDadosGerais : public ::testing::Test {
protected:
    void SetUp() override
    {
        janela.aoPreencherPlanilhas = [] { MostraPlanilhas(); };
        ZeraEstadoDXF();
        ZeraEstadoEditor();
        rede = PreparaExemploParaRodada(pasta);
        SeparadorDecimal = ".";
        ASSERT_TRUE(ControlaBancoSeries(0));
        // The dialog the menu and the run window open: the return period typed, OK.
        janela.aoMostrarDefinicoesGerais = [this] {
            DefGerais d;
            d.show();
            d.TextDad(1)->setFocus();
            d.TextDad(1)->selectAll();
            QTest::keyClicks(d.TextDad(1), QString::fromStdString(periodoDigitado));
            d.BtnOkCanc(0)->click();
        };
        ASSERT_TRUE(LeDocumento(rede));
        ASSERT_EQ(DadosGerais.PeriodoRetorno, 25);
        ModoTrabalho = ModoRios;
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        ResultadosCarregados = 0;
        ComandoPlanta = std::string(LarguraComandoPlanta, ' ');
        ZeraEstadoEditor();
        ZeraEstadoDXF();
    }
    // A run as the run window ends it: results loaded, the export entry on.
    void Calcula()
    {
        CalculoParado = 0;
        const TipoRodada rodada = ExecutaRodada(false);
        ASSERT_EQ(rodada.Desfecho, DesfechoCalculo::Concluido);
        FechaJanelaCalculo();
        ASSERT_TRUE(janela.menus["mnarqSalvaDXF"]);
    }
    // The plan's export with the results discarded: a beep and the message
    // that says why, no file dialog, no file.
    void ExportacaoRecusada()
    {
        dialogos.roteiro.Limpa();
        dialogos.roteiro.bipes = 0;
        exportadxfplanta();
        EXPECT_EQ(dialogos.roteiro.bipes, 1);
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u) << "só a mensagem, nenhum diálogo de arquivo";
        EXPECT_EQ(dialogos.roteiro.Registros()[0].id, static_cast<int>(Msg::PlantaSemResultados));
        EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("planta.DXF")));
    }
    // A new run at the data now held: the exported flows are its own, and
    // not those of `anteriores`.
    void NovaRodadaExportaSuasVazoes(const std::vector<std::string>& anteriores)
    {
        Calcula();
        const std::vector<std::string> esperado = VazoesDaRodada();
        EXPECT_NE(esperado, anteriores);
        const std::string arquivo = pasta.Arquivo("planta.DXF");
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
        exportadxfplanta();
        ASSERT_TRUE(std::filesystem::exists(arquivo));
        EXPECT_EQ(TextosLidosPeloEzdxf(arquivo, QStringLiteral("QMAXFIM")), esperado);
    }

    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    PastaTemporaria pasta;
    std::string rede;
    std::string periodoDigitado = "50";
};

TEST_F(ResultadosAposDadosGerais, PeloMenuDesligaAExportacaoENovaRodadaExportaSuasVazoes)
{
    Calcula();
    const std::vector<std::string> tr25 = VazoesDaRodada();
    MostraDefinicoesGerais();
    EXPECT_EQ(DadosGerais.PeriodoRetorno, 50);
    EXPECT_EQ(janela.paineis[9], "TR = 50 anos");
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(ResultadosCarregados, 0);
    EXPECT_FALSE(janela.menus["mnarqSalvaDXF"]);
    ExportacaoRecusada();
    NovaRodadaExportaSuasVazoes(tr25);
}

TEST_F(ResultadosAposDadosGerais, PelaJanelaDeCalculoFicaDesligadaAoFecharComOk)
{
    frControle f;
    f.show();
    f.BotInicia()->click();
    ASSERT_EQ(f.Desfecho(), DesfechoCalculo::Concluido);
    ASSERT_EQ(ResultadosCarregados, -1);
    const std::vector<std::string> tr25 = VazoesDaRodada();
    f.BtnDefGerais()->click();
    EXPECT_EQ(DadosGerais.PeriodoRetorno, 50);
    EXPECT_EQ(ResultadosCarregados, 0);
    // The window still offers "O&k" for the run it made; closing it does not
    // bring the discarded results back.
    f.botcancela()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ResultadosCarregados, 0);
    EXPECT_FALSE(janela.menus["mnarqSalvaDXF"]);
    ExportacaoRecusada();
    NovaRodadaExportaSuasVazoes(tr25);
}

TEST_F(ResultadosAposDadosGerais, FolhaDeResultadosFechaComOsDadosMudados)
{
    Calcula();
    VisaoGravadora visao;
    AbaAtual = 5;
    AcionaPlanilhas();
    ASSERT_TRUE(visao.abas[5]);
    ASSERT_EQ(SemBrancos(ComandoPlanta), "RT");
    MostraDefinicoesGerais();
    EXPECT_FALSE(visao.abas[5]);
    EXPECT_EQ(AbaAtual, 0);
    EXPECT_NE(SemBrancos(ComandoPlanta), "RT");
    EXPECT_NE(PlanTrechoNo.Codigo, "RT");
}

TEST_F(ResultadosAposDadosGerais, OkSemMudancaGuardaOsResultados)
{
    Calcula();
    const TipoDadosGerais antes = DadosGerais;
    // The box typed into and left as it was: the dialog saw a change, the data did not.
    periodoDigitado = "25";
    janela.Limpa();
    MostraDefinicoesGerais();
    EXPECT_EQ(DadosGerais, antes);
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(ResultadosCarregados, -1);
    EXPECT_TRUE(janela.menus["mnarqSalvaDXF"]);
    for (const std::string& c : janela.chamadas) EXPECT_EQ(c.find("mnarqSalvaDXF"), std::string::npos) << c;
}

} // namespace
