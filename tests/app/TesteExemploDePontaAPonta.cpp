// The example network end to end: opened from examples/, run, its results
// file written and read back, the outlet's outflow against reviewed values;
// an off-line reservoir's rows, read back, each of one time.

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "dialogs/ResultadosNo.h"
#include "simulation/Reservatorios.h"
#include "simulation/RodadaCalculo.h"
#include "tests/app/SaidaDoExemplo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/ExemploParaRodada.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace {

// The example copied to a folder of its own, which is also the data folder,
// with the example IDF folder and the results prefix "SIM".
class ExemploDePontaAPonta : public ::testing::Test {
protected:
    void SetUp() override
    {
        rede = PreparaExemploParaRodada(pasta);
        ASSERT_TRUE(ControlaBancoSeries(0));
    }

    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    std::string rede;
};

TEST_F(ExemploDePontaAPonta, AbreCalculaGravaELeDeVolta)
{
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

float Le(const TabelaUm<float>& x, const TabelaUm<float>& y, int16_t n, float v)
{
    return InterpolaTabela(std::span<const float>(x.Dados(), static_cast<std::size_t>(n)),
                           std::span<const float>(y.Dados(), static_cast<std::size_t>(n)), v, n);
}

std::size_t Coluna(const PlanilhaResultadosNo& p, const std::string& cabecalho)
{
    const auto c = std::find(p.Cabecalhos.begin(), p.Cabecalhos.end(), cabecalho);
    EXPECT_NE(c, p.Cabecalhos.end()) << cabecalho;
    return static_cast<std::size_t>(c - p.Cabecalhos.begin());
}

// M10 made an off-line reservoir with the Figueira basin's tables: the flood
// fills it through the intake, joins it with the river and drains it back to
// the crest. Read back from the results file and shown in the node's result
// sheet, every row's levels are those of its own time: the reservoir's reads
// the row's volume on the stage-volume table, the river's the row's flow below
// on the weir table; and every step balances.
TEST_F(ExemploDePontaAPonta, ReservatorioOffLineLidoDeVoltaTemNivelDoSeuTempo)
{
    ASSERT_TRUE(LeDocumento(rede));

    constexpr int16_t m10 = 10, f3 = 26;
    ASSERT_EQ(NoReservatorioOffLine, Nos[f3].TipoDoNo);
    ASSERT_EQ(NoPassagem, Nos[m10].TipoDoNo);
    Nos[m10].TipoDoNo = NoReservatorioOffLine;
    Nos[m10].TabCotaVolOffLine = Nos[f3].TabCotaVolOffLine;
    Nos[m10].TabCotaDescCaptacao = Nos[f3].TabCotaDescCaptacao;
    Nos[m10].TabCotaDescSoleira = Nos[f3].TabCotaDescSoleira;
    Nos[m10].NivelInicialOffLine = 796;
    CalculoParado = 0;
    ASSERT_EQ(ExecutaRodada(true).Desfecho, DesfechoCalculo::Concluido);
    ASSERT_TRUE(LeDocumento(ArquivoResultados));
    const float dt = DadosGerais.IntervaloCalculo;

    int16_t sai = 0;
    std::vector<int16_t> chegam;
    for (int16_t b = NumBacias; b >= 1; --b) {
        if (Bacias[b].NoInicial == m10) sai = b;
        if (Bacias[b].NoFinal == m10) chegam.push_back(b);
    }
    ASSERT_GT(sai, 0);
    const TipoResultadoBacia& R = ResultadosBacias[sai];
    const int n = R.NumPassosAfluente;
    ASSERT_GT(n, 40);
    ASSERT_EQ(static_cast<std::size_t>(n) + 1, R.NivelReservOff.size());
    const float crista = R.CaptacaoNivel[1];
    const auto entrada = [&](int k) {
        double q = 0;
        for (const int16_t b : chegam)
            if (k >= 1 && k <= ResultadosBacias[b].NumPassosEfluente) q += ResultadosBacias[b].HidrogramaEfluente[k];
        return q;
    };
    const auto jusante = [&](int k) { return k >= 1 ? double(R.HidrogramaAfluente[k]) : 0.0; };

    int unido = 0, naCrista = 0;
    for (int k = 0; k <= n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const float nivel = R.NivelReservOff[i], rio = R.NivelRio[i];
        // Levels near 798 m are singles 6.1e-5 m apart; the tables rise by up
        // to 25,000 m³ and 16 m³/s per metre.
        EXPECT_NEAR(Le(R.CotaVolOffVolume, R.CotaVolOffNivel, R.NumCotaVolOff, R.VolumeReservOff[i]), nivel, 2e-4)
            << "linha " << k;
        if (k >= 1) {
            EXPECT_NEAR(std::max(0.0f, Le(R.SoleiraNivel, R.SoleiraDescarga, R.NumSoleira, rio)), jusante(k), 3e-3)
                << "linha " << k;
        }
        unido += nivel > crista && nivel == rio;
        naCrista += k > 0 && nivel == crista && R.NivelReservOff[i - 1] > crista;
        if (k >= 1) {
            const double sobra = (entrada(k - 1) + entrada(k)) / 2 * dt * 3600 -
                                 (jusante(k - 1) + jusante(k)) / 2 * dt * 3600 -
                                 (double(R.VolumeReservOff[i]) - R.VolumeReservOff[i - 1]);
            // A level 6.1e-5 m off holds up to 1.5 m³ more or less.
            EXPECT_LE(std::fabs(sobra), 1.5) << "passo " << k;
        }
    }
    EXPECT_GT(unido, 10);    // the pool was one with the river for a while
    EXPECT_EQ(1, naCrista);  // and fell back to the crest once
    EXPECT_EQ(*std::max_element(R.NivelReservOff.begin(), R.NivelReservOff.end()), R.NivelMax);

    // The node's discharge sheet: each row shows the record's values of its time.
    const ResultadosNo res = MontaResultadosNo(m10, NoReservatorioOffLine, false, dt);
    ASSERT_TRUE(res.TemVazao);
    const PlanilhaResultadosNo& p = res.Vazao;
    const std::size_t tempo = 0, efluente = Coluna(p, "Qefluente (m³/s)"), reserv = Coluna(p, "Nível Reserv (m)"),
                      nivelRio = Coluna(p, "Nível Rio (m)");
    ASSERT_GE(p.Linhas, n);
    for (int r = 1; r <= n; ++r) {
        const std::size_t linha = static_cast<std::size_t>(r - 1), i = static_cast<std::size_t>(r);
        EXPECT_EQ(ValorMostrado(r * dt), p.Valores[tempo][linha]);
        EXPECT_EQ(ValorMostrado(R.HidrogramaAfluente[r]), p.Valores[efluente][linha]) << "linha " << r;
        EXPECT_EQ(ValorMostrado(R.NivelReservOff[i]), p.Valores[reserv][linha]) << "linha " << r;
        EXPECT_EQ(ValorMostrado(R.NivelRio[i]), p.Valores[nivelRio][linha]) << "linha " << r;
    }
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    ControlaBancoSeries(2);
}

double VolumeDaSerie(const TabelaUm<float>& q, int16_t n, float dt)
{
    double v = 0;
    for (int k = 1; k <= n; ++k) v += q[k];
    return v * dt * 3600.0;
}

// The example at steps of 30, 5 and 1 min: the in-line detention basin (M7)
// gives back the water that came in before its series ends, as the last row
// of its discharge sheet shows (the basin back within 5 mm of its bottom at
// 782 m, its outflow under 0.01 m³/s), and the outlet passes the same volume at every step, within
// 2 % of the run at 30 min. At 1 min the basin used to hold half of its
// inflow when its series ended, and the outlet to pass 31 % less.
TEST_F(ExemploDePontaAPonta, BaciaDeDetencaoDevolveSuaAguaEmQualquerPasso)
{
    ASSERT_TRUE(LeDocumento(rede));
    constexpr int16_t m7 = 7;
    ASSERT_EQ(NoReservatorioInLine, Nos[m7].TipoDoNo);
    double exutorioEm30 = 0;
    for (const float minutos : {30.0f, 5.0f, 1.0f}) {
        SCOPED_TRACE(std::to_string(minutos) + " min");
        const float dt = minutos / 60.0f;
        DadosGerais.IntervaloCalculo = dt;
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido);
        double entrou = 0;
        int16_t sai = 0;
        for (int16_t b = 1; b <= NumBacias; ++b) {
            if (Bacias[b].NoFinal == m7)
                entrou += VolumeDaSerie(ResultadosBacias[b].HidrogramaEfluente, ResultadosBacias[b].NumPassosEfluente, dt);
            if (Bacias[b].NoInicial == m7) sai = b;
        }
        const TipoResultadoBacia& R = ResultadosBacias[sai];
        EXPECT_LE(R.VolumeReservIn.back() - R.VolumeReservIn.front(), 1e-3 * entrou);

        const ResultadosNo res = MontaResultadosNo(m7, NoReservatorioInLine, false, dt);
        const PlanilhaResultadosNo& p = res.Vazao;
        const std::size_t ultima = static_cast<std::size_t>(R.NumPassosAfluente - 1);
        EXPECT_NEAR(782.0, p.Valores[Coluna(p, "Nível d'água (m)")][ultima], 0.005);
        EXPECT_LE(p.Valores[Coluna(p, "Qefluente (m³/s)")][ultima], 0.01);

        const int16_t e = TrechoDoExutorio();
        const double exutorio = VolumeDaSerie(ResultadosBacias[e].HidrogramaEfluente, ResultadosBacias[e].NumPassosEfluente, dt);
        if (minutos == 30.0f) exutorioEm30 = exutorio;
        EXPECT_NEAR(exutorioEm30, exutorio, 0.02 * exutorioEm30);
    }
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    ControlaBancoSeries(2);
}

} // namespace
