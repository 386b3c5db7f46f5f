// A run reading each series and IDF file once gives, bit for bit, what a run
// reading them at every use gives; what it keeps lasts for that run only; a
// series that cannot be read still stops the run with its message.

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "platform/Win1252.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/ExecutaSimulacao.h"
#include "tests/model/RedesAleatorias.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr DesfechoCalculo Concluido = DesfechoCalculo::Concluido;

// Appends raw bytes, so two snapshots match only when every value has the same bit pattern: a
// float one bit off, or 0.0 against -0.0, makes them differ.
void Acrescenta(std::string& bytes, const void* dado, std::size_t n) { bytes.append(static_cast<const char*>(dado), n); }

// Writes sizeof v bytes, so the width comes from the argument's type: an int16_t adds 2 bytes, a
// float 4.
template <typename V>
void AcrescentaValor(std::string& bytes, V v) { Acrescenta(bytes, &v, sizeof v); }

// A series is written as its length, then its points; the length keeps neighbouring series from
// matching when their points are split differently, as 2 + 1 points against 1 + 2.
void AcrescentaSerie(std::string& bytes, const TabelaUm<float>& t)
{
    AcrescentaValor(bytes, t.Tamanho());
    Acrescenta(bytes, t.Dados(), sizeof(float) * static_cast<std::size_t>(t.Tamanho()));
}

void AcrescentaSerie(std::string& bytes, const std::vector<float>& v)
{
    AcrescentaValor(bytes, v.size());
    Acrescenta(bytes, v.data(), sizeof(float) * v.size());
}

// Every result of the last run and the IDF state it left, as bytes.
std::string Retrato()
{
    std::string bytes;
    for (int b = 1; b <= NumBacias; ++b) {
        const TipoResultadoBacia& r = ResultadosBacias[b];
        // Each integer field goes in as int16_t and each float field below as float, in a fixed
        // order, so both snapshots put the same fields at the same offsets.
        for (const int16_t v : {r.NumPassosChuva, r.NumPassosBacia, r.NumPassosAmortecido, r.NumPassosEfluente,
                                r.NumPassosAfluente, r.NumPassosImportado, r.Ramo, r.PosicaoNoRamo, r.PosicaoNaOrdem,
                                r.NumCotaDescIn, r.NumCotaVolIn, r.NumCaptacao, r.NumSoleira, r.NumCotaVolOff})
            AcrescentaValor(bytes, v);
        for (const float v : {r.AreaTotal, r.AreaMontante, r.NivelMax, r.QmaxAfluenteReserv, r.QmaxFinal, r.QmaxInicial,
                              r.QsaidaMax, r.CNEquivalente, r.VolumeMax})
            AcrescentaValor(bytes, v);
        for (const TabelaUm<float>* t :
             {&r.ChuvaTotal, &r.ChuvaExcedente, &r.CotaDescInNivel, &r.CotaDescInDescarga, &r.CotaVolInNivel,
              &r.CotaVolInVolume, &r.CaptacaoNivel, &r.CaptacaoDescarga, &r.SoleiraNivel, &r.SoleiraDescarga,
              &r.CotaVolOffNivel, &r.CotaVolOffVolume, &r.HidrogramaBacia, &r.HidrogramaAmortecido,
              &r.HidrogramaEfluente, &r.HidrogramaAfluente, &r.HidrogramaImportado})
            AcrescentaSerie(bytes, *t);
        for (const std::vector<float>* v :
             {&r.NivelReservIn, &r.VolumeReservIn, &r.NivelReservOff, &r.NivelRio, &r.VolumeReservOff})
            AcrescentaSerie(bytes, *v);
    }
    // The IDF equation type, locality and hyetograph the run leaves behind, so reading once must
    // leave the same IDF state as reading at every use.
    AcrescentaValor(bytes, TipoEquacao);
    bytes += LocalidadeIDF;
    AcrescentaSerie(bytes, HietogramaIDF);
    return bytes;
}

// The results of a run reading at every use, then of a run reading once: equal.
void ConfereUmaVezIgualACadaUso()
{
    // An ASSERT in a helper returns only from the helper; the calling test goes on to its own
    // checks.
    ASSERT_EQ(Concluido, ExecutaSimulacao(ModoLeituras::ACadaUso));
    const std::string lendoACadaUso = Retrato();
    ASSERT_EQ(Concluido, ExecutaSimulacao(ModoLeituras::UmaVezPorRodada));
    // Compared with == inside EXPECT_TRUE, so a failure prints the message only, not two long byte
    // strings.
    EXPECT_TRUE(Retrato() == lendoACadaUso) << "os resultados diferem dos lidos a cada uso";
}

// Counts basins with rain source fonte that got at least one rain step, each bool adding 0 or 1;
// callers use it to show the comparison covered rain.
int BaciasComChuva(int16_t fonte)
{
    int n = 0;
    for (int b = 1; b <= NumBacias; ++b) n += Bacias[b].FonteChuva == fonte && ResultadosBacias[b].NumPassosChuva > 0;
    return n;
}

TEST(LeiturasDaRodada, ExemploIgualLendoACadaUso)
{
    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    // The project is copied into the temporary folder and DiretorioDados points there, so the run
    // takes its data from that copy.
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    ASSERT_TRUE(ControlaBancoSeries(0));
    ASSERT_TRUE(LeDocumento(rede));
    ConfereUmaVezIgualACadaUso();
    // Either source counts: the example only has to rain on some basin.
    EXPECT_GT(BaciasComChuva(0) + BaciasComChuva(1), 0);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    ControlaBancoSeries(2);
}

// A random tree of 300 reaches: rain from two tables (one resampled) and two
// IDF files of different equations and durations (the second set of "dois"
// goes on above the first, so no block storm rains a negative block),
// imported flows, in-line and off-line reservoirs.
class RedeGerada : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioIDF = idf_.ComBarra();
        GravaArquivoInteiro(idf_.Arquivo("um.idf"), "\"t\",\"Um\",\"x\",1,\"a\",\"b\"\r\n29.1317,0.181,15,0.89\r\n");
        // dois.idf carries twice as many coefficients on its data row as um.idf, which the class
        // comment calls its two sets.
        GravaArquivoInteiro(idf_.Arquivo("dois.idf"),
                            "\"t\",\"Dois\",\"x\",2,\"a\",\"b\"\r\n29.13,0.181,15,0.89,45.2,0.18,22,0.96\r\n");
        // Abscissas in hours. CHUVA's fall on the 5-minute step (j = 3 gives 0.25 h); Irreg's fall
        // every 0.13 h, off the step. CHUVA's j = 7 gives 0, j = 8 gives 1.5.
        const float dt = 5.0f / 60.0f;
        std::vector<float> x, y, xIrregular, yIrregular;
        for (int j = 1; j <= 36; ++j) {
            x.push_back(static_cast<float>(j) * dt);
            y.push_back(static_cast<float>(j % 7) * 1.5f);
            xIrregular.push_back(static_cast<float>(j) * 0.13f);
            yIrregular.push_back(static_cast<float>((j * 5) % 11));
        }
        // Series are stored by table and name; basins and nodes below reach them through those
        // names.
        rede_.Serie("Precip", "CHUVA", x, y);
        rede_.Serie("Precip", "Irreg", xIrregular, yIrregular);
        rede_.Serie("Qimport", "QI", {0, 0.5f, 1, 2}, {0, 3, 1, 0});
        rede_.Serie("CotaVol", "CV", {100, 102, 105, 110}, {0, 20000, 150000, 900000});
        rede_.Serie("CotaDesc", "CD", {100.5f, 103, 106, 110}, {0.1f, 5, 40, 200});
        rede_.Serie("CotaDesc", "SOLEIRA", {101, 104, 110}, {0.5f, 20, 300});
        Monta();
    }

    void Monta()
    {
        CriaArvoreAleatoria(300, 2002);
        DadosGerais.IntervaloCalculo = 5.0f / 60.0f;
        for (int b = 1; b <= NumBacias; ++b) {
            TipoBacia& t = Bacias[b];
            // Parameters vary with b modulo small numbers so neighbouring basins differ: b = 12
            // gives an area of 1.3e6, b = 13 gives 1e5.
            t.AreaCalculo = 1e5f * static_cast<float>(1 + b % 13);
            t.ComprimentoCalculo = 300.0f + 97.0f * static_cast<float>(b % 17);
            t.Tc = 0.2f + 0.05f * static_cast<float>(b % 9);
            t.CN = static_cast<int16_t>(60 + b % 35);
            t.Aimp = static_cast<float>(b % 40);
            t.Adir = t.Aimp / 2;
            t.Amortece = b % 5 == 0 ? 0 : -1;
            t.XMuskingum = 0.2f;
            t.PorcentagemChuva = b % 3 == 0 ? 80.0f : 100.0f;
            const char* tabelas[] = {"CHUVA", "Irreg"};
            const char* arquivos[] = {"um.idf", "dois.idf"};
            // With the table and file picked by b % 2, all four pairings occur: b = 4 takes source
            // 0 with CHUVA, b = 5 source 0 with Irreg, b = 6 source 1 with um.idf, b = 7 source 1
            // with dois.idf.
            t.FonteChuva = b % 4 >= 2 ? 1 : 0;
            t.TabPrecip = TextoCampo(tabelas[b % 2], LarguraNomeTabela);
            t.NomeArquivoIDF = TextoCampo(arquivos[b % 2], LarguraArquivoIDF);
            t.DuracaoChuva = 1.0f + static_cast<float>(b % 3);
        }
        for (int n = 1; n <= NumNos; ++n) {
            TipoNo& no = Nos[n];
            if (n % 23 == 0) no.TabQimport = TextoCampo("QI", LarguraNomeTabela);
            if (n % 37 == 0) {
                no.TipoDoNo = NoReservatorioInLine;
                no.TabCotaVolInLine = TextoCampo("CV", LarguraNomeTabela);
                no.TabCotaDescInLine = TextoCampo("CD", LarguraNomeTabela);
                // 100 is the lowest level of CV, where its volume is 0, so reservoirs of both
                // kinds start empty.
                no.NivelInicialInLine = 100.0f;
            } else if (n % 41 == 0) {
                no.TipoDoNo = NoReservatorioOffLine;
                no.TabCotaVolOffLine = TextoCampo("CV", LarguraNomeTabela);
                no.TabCotaDescCaptacao = TextoCampo("CD", LarguraNomeTabela);
                no.TabCotaDescSoleira = TextoCampo("SOLEIRA", LarguraNomeTabela);
                no.NivelInicialOffLine = 100.0f;
            }
        }
    }

    RedeComSeries rede_;
    PastaTemporaria idf_;
    DialogosRoteiroInstalado dialogos_;
};

TEST_F(RedeGerada, IgualLendoACadaUsoEmBlocosEEmHuff)
{
    for (const int16_t desagregacao : {0, 1}) {
        DadosGerais.ModeloDesagregacao = desagregacao;
        ConfereUmaVezIgualACadaUso();
        EXPECT_GT(BaciasComChuva(0), 100) << desagregacao;
        EXPECT_GT(BaciasComChuva(1), 100) << desagregacao;
    }
    EXPECT_TRUE(dialogos_.roteiro.Textos().empty());
}

// What a run kept is gone when it ends: a table and an IDF file changed
// between two runs are read anew.
TEST_F(RedeGerada, EdicaoEntreRodadasEhVista)
{
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const std::string antes = Retrato();
    // Both edits touch data the previous run read: CHUVA gets two new points and um.idf a new row.
    rede_.Serie("Precip", "CHUVA", {1, 2}, {4, 9});
    GravaArquivoInteiro(idf_.Arquivo("um.idf"), "\"t\",\"Outro\",\"x\",1,\"a\",\"b\"\r\n40,0.2,12,0.9\r\n");
    ASSERT_EQ(Concluido, ExecutaSimulacao());
    const std::string depois = Retrato();
    // Differing results show the second run did not reuse what the first had read.
    EXPECT_NE(depois, antes);
    // Reading at every use after the edits gives the same bytes, so the run reading once saw the
    // new data.
    ASSERT_EQ(Concluido, ExecutaSimulacao(ModoLeituras::ACadaUso));
    EXPECT_TRUE(Retrato() == depois);
}

// A damaged row named by many basins: the first read fails the run with the
// database's message, once, and no basin takes rain from it.
TEST_F(RedeGerada, SerieIlegivelParaARodadaComSuaMensagem)
{
    // The stored count of CHUVA becomes 99, no longer the 36 points written in SetUp; CAST(Nome AS
    // TEXT) matches the name whether SQLite holds it as text or as a blob.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(BancoSeriesAberto->Banco(),
                                      "UPDATE Precip SET NumPontos = 99 WHERE CAST(Nome AS TEXT) = 'CHUVA'", nullptr,
                                      nullptr, nullptr));
    EXPECT_EQ(DesfechoCalculo::Falhou, ExecutaSimulacao());
    const auto& r = dialogos_.roteiro.Registros();
    // Exactly one record, although many basins name CHUVA.
    ASSERT_EQ(1u, r.size());
    EXPECT_EQ(static_cast<int>(Msg::BancoNaoAbre), r[0].id);
    EXPECT_NE(std::string::npos, r[0].texto.find("Série CHUVA danificada na tabela Precip"));
    // Only basins drawing source 0 from CHUVA are checked; the rest are not constrained here.
    for (int b = 1; b <= NumBacias; ++b) {
        if (Bacias[b].FonteChuva == 0 && SemBrancos(Bacias[b].TabPrecip) == "CHUVA")
            EXPECT_EQ(0, ResultadosBacias[b].NumPassosChuva) << b;
    }
}

} // namespace
