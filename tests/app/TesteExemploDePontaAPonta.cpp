// The example network end to end: opened from examples/, run, its results
// file written and read back, the outlet's outflow against reviewed values.

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "simulation/RodadaCalculo.h"
#include "tests/app/SaidaDoExemplo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

TEST(ExemploDePontaAPonta, AbreCalculaGravaELeDeVolta)
{
    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    ASSERT_TRUE(ControlaBancoSeries(0));
    PrefixoResultados = AlinhaPrefixo("SIM");

    ASSERT_TRUE(LeDocumento(rede)) << dialogos.roteiro.Textos().front();
    CalculoParado = 0;
    const TipoRodada rodada = ExecutaRodada(true);
    ASSERT_EQ(rodada.Desfecho, DesfechoCalculo::Concluido)
        << (dialogos.roteiro.Textos().empty() ? "" : dialogos.roteiro.Textos().back());
    const int16_t exutorio = TrechoDoExutorio();
    ASSERT_GT(exutorio, 0);
    const std::vector<float> calculado = HidrogramaEfluente(exutorio);
    const std::string resultados = ArquivoResultados;
    ASSERT_TRUE(std::filesystem::exists(resultados));

    ASSERT_TRUE(LeDocumento(resultados));
    EXPECT_EQ(TipoDocumento, "RES");
    EXPECT_EQ(HidrogramaEfluente(exutorio), calculado);  // bit for bit through the file

    // Reviewed: the outlet's outflow of the example network, a rise to its
    // peak and a recession.
    const std::vector<float> revisado = {
#include "tests/app/HidrogramaExemplo.inc"
    };
    ASSERT_EQ(calculado.size(), revisado.size());
    for (std::size_t k = 0; k < revisado.size(); ++k) EXPECT_FLOAT_EQ(calculado[k], revisado[k]) << "passo " << k + 1;
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    ControlaBancoSeries(2);
}

} // namespace
