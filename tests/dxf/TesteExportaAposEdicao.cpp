// The example network run, then edited on the plan (a reach erased, a node
// dragged, a reach divided): the results no longer belong to it, so the
// export entry goes off and the export writes no flow; after a new run the
// exported flows are that run's, read back by ezdxf.

#include "tests/dxf/EstadoDXF.h"
#include "tests/dxf/TextosEzdxf.h"

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Formatacao.h"
#include "base/PrefixoResultados.h"
#include "base/TransicoesMenus.h"
#include "dxf/ExportaPlantaDXF.h"
#include "dxf/ExportacaoPlantaDXF.h"
#include "model/ConteudoDaRede.h"
#include "editor/ComandosEditor.h"
#include "editor/ControlePlanta.h"
#include "editor/DivideTrecho.h"
#include "editor/GlobaisEditor.h"
#include "model/ControleBancoSeries.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class ExportaAposEdicao : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        ZeraEstadoEditor();
        rede = PreparaExemploParaRodada(pasta);
        ASSERT_TRUE(ControlaBancoSeries(0));
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        ResultadosCarregados = 0;
        ZeraEstadoEditor();
        ZeraEstadoDXF();
    }
    // A run as the run window ends it: results loaded, the export entry on.
    void Calcula(const std::string& caso)
    {
        CalculoParado = 0;
        const TipoRodada rodada = ExecutaRodada(true);
        ASSERT_EQ(rodada.Desfecho, DesfechoCalculo::Concluido)
            << caso << ": " << (dialogos.roteiro.Textos().empty() ? "" : dialogos.roteiro.Textos().back());
        FechaJanelaCalculo();
        ASSERT_TRUE(janela.menus["mnarqSalvaDXF"]) << caso;
    }
    static void Marca(int16_t trecho)
    {
        Bacias[trecho].Marcado = -1;
        NumTrechosMarcados = 1;
    }

    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    PastaTemporaria pasta;
    std::string rede;
};

TEST_F(ExportaAposEdicao, EdicaoDesligaAExportacaoENovaRodadaExportaSuasVazoes)
{
    const struct {
        const char* nome;
        std::function<void(DialogosRoteiro&)> edita;
    } casos[] = {
        {"apaga R1",
         [](DialogosRoteiro& d) {
             Marca(1);
             d.Responde(Resposta::Sim);
             ComandoApagaMarcados();
         }},
        {"arrasta N2",
         [](DialogosRoteiro&) {
             // A plan of some size, so that the drop has a world position to take.
             VistaPlanta.LarguraDesenho = 15000;
             VistaPlanta.AlturaDesenho = 10000;
             ASSERT_TRUE(RecalculaPosicoesPlanta());
             const int32_t antes = Nos[2].CoordE;
             IniciaArrasteDoNo(2);
             TrataMouseMovePlanta(1, 0, ElasticoXAtual + 300, ElasticoYAtual);
             TrataMouseUpPlanta(1, 0, 0, 0);
             EXPECT_NE(Nos[2].CoordE, antes);
         }},
        {"divide R1",
         [](DialogosRoteiro& d) {
             Marca(1);
             d.Responde(Resposta::Sim);  // its basin is zeroed
             DivideTrechoMarcado();
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(LeDocumento(rede));
        ModoTrabalho = ModoRios;
        Calcula(c.nome);
        c.edita(dialogos.roteiro);
        EXPECT_EQ(ResultadosCarregados, 0);
        EXPECT_FALSE(janela.menus["mnarqSalvaDXF"]);
        dialogos.roteiro.Limpa();
        dialogos.roteiro.bipes = 0;
        exportadxfplanta();
        EXPECT_EQ(dialogos.roteiro.bipes, 1);
        // No file asked for; the refusal is told.
        EXPECT_EQ(dialogos.roteiro.Registros().size(), 1u);
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"A planta não foi exportada: não há resultados de cálculo da rede atual."});

        Calcula(c.nome);
        const std::string arquivo = pasta.Arquivo("planta.DXF");
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
        exportadxfplanta();
        ASSERT_TRUE(std::filesystem::exists(arquivo));
        std::vector<std::string> esperado;
        for (int i = 1; i <= NumBacias; ++i)
            esperado.push_back(FormataComPreenchimento(ResultadosBacias[i].QmaxFinal, "0.000") + "m3/s");
        EXPECT_EQ(TextosLidosPeloEzdxf(arquivo, QStringLiteral("QMAXFIM")), esperado);
        std::filesystem::remove(arquivo);
    }
}

} // namespace
