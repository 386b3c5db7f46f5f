// The example with a hydrograph typed in the point-table editor and imported
// at node J2: at every time step the node's discharge sheet shows the table's
// flows (the peak where a step meets it) and the flow leaving the node carries
// them, as the table's chart shows them.

#include "app/ComandosDocumento.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "dialogs/ResultadosNo.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "platform/Win1252.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

class VazaoImportadaNoExemplo : public ::testing::Test {
protected:
    void SetUp() override
    {
        rede = PreparaExemploParaRodada(pasta);
        ASSERT_TRUE(ControlaBancoSeries(0));
    }
    void TearDown() override { ControlaBancoSeries(2); }

    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    std::string rede;
};

// The node whose name starts with `marca` and a blank ("J2 Rua do Jatobá").
int16_t NoDaMarca(const std::string& marca)
{
    for (int16_t i = 1; i <= NumNos; ++i)
        if (SemBrancos(Nos[i].NomeNo).rfind(marca + " ", 0) == 0) return i;
    return 0;
}

// The table HQ01 as the editor stores it in the network's series database.
void GravaHQ01()
{
    std::string erro;
    if (!BancoSeriesAberto->ExisteTabela("Qimport")) {
        ASSERT_TRUE(BancoSeriesAberto->CriaTabela("Qimport", erro)) << erro;
    }
    TipoSerieBanco serie;
    serie.Nome = "HQ01";
    serie.X = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    serie.Y = {0, 2, 6, 10, 6, 2, 0};
    serie.NumPontos = static_cast<int16_t>(serie.X.size());
    ASSERT_TRUE(BancoSeriesAberto->GravaSerie("Qimport", serie, erro)) << erro;
}

std::size_t Coluna(const PlanilhaResultadosNo& p, const std::string& cabecalho)
{
    const auto c = std::find(p.Cabecalhos.begin(), p.Cabecalhos.end(), cabecalho);
    EXPECT_NE(c, p.Cabecalhos.end()) << cabecalho;
    return static_cast<std::size_t>(c - p.Cabecalhos.begin());
}

TEST_F(VazaoImportadaNoExemplo, FolhaDoNoMostraAsVazoesDaTabelaEmQualquerPasso)
{
    struct Caso {
        float dt;
        std::vector<double> importado;
        double pico, volume;
    };
    const Caso casos[] = {
        {0.1f, {2, 6, 10, 6, 2, 0}, 10, 9360},
        {0.05f, {1, 2, 4, 6, 8, 10, 8, 6, 4, 2, 1, 0}, 10, 9360},
        {0.025f, {0.5, 1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1.5, 1, 0.5, 0}, 10, 9360},
        // Longer steps than the table's spacing: the line's mean over each
        // step centred on its time, so the volume is the table's own.
        {0.2f, {6.5, 6, 0.5}, 6.5, 9360},
        {0.3f, {2.35 / 0.3, 0.25 / 0.3}, 2.35 / 0.3, 9360},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("dt " + std::to_string(c.dt) + " h");
        ASSERT_TRUE(LeDocumento(rede));
        GravaHQ01();
        const int16_t j2 = NoDaMarca("J2");
        ASSERT_GT(j2, 0);
        Nos[j2].TabQimport = TextoCampo("HQ01", LarguraNomeTabela);
        DadosGerais.IntervaloCalculo = c.dt;
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido)
            << (dialogos.roteiro.Textos().empty() ? "" : dialogos.roteiro.Textos().back());

        const ResultadosNo res = MontaResultadosNo(j2, Nos[j2].TipoDoNo, true, c.dt);
        ASSERT_TRUE(res.TemVazao);
        const std::vector<double>& importado = res.Vazao.Valores[Coluna(res.Vazao, "Qimport (m³/s)")];
        ASSERT_GE(importado.size(), c.importado.size());
        for (std::size_t k = 0; k < c.importado.size(); ++k)
            EXPECT_EQ(ValorMostrado(c.importado[k]), importado[k]) << "linha " << k + 1;
        EXPECT_EQ(ValorMostrado(c.pico), *std::max_element(importado.begin(), importado.end()));
        const double soma = std::accumulate(importado.begin(), importado.end(), 0.0);
        // The shown values are rounded to the sheet's decimals.
        EXPECT_NEAR(c.volume, soma * c.dt * 3600.0, 1e-4 * c.volume);

        // What leaves the node is what arrives plus the table's flows.
        const ResultadosNo semImportado = MontaResultadosNo(j2, Nos[j2].TipoDoNo, false, c.dt);
        const std::vector<double>& total = res.Vazao.Valores[Coluna(res.Vazao, "Qtotal afluente (m³/s)")];
        const std::vector<double>& chegam =
            semImportado.Vazao.Valores[Coluna(semImportado.Vazao, "Qtotal afluente (m³/s)")];
        ASSERT_EQ(total.size(), chegam.size());
        for (std::size_t k = 0; k < c.importado.size(); ++k)
            EXPECT_NEAR(chegam[k] + c.importado[k], total[k], 1.5e-3) << "linha " << k + 1;
    }
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

} // namespace
