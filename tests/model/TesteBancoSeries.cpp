/*
 * Tests the series database through its global handle BancoSeriesAberto, the control codes of
 * ControlaBancoSeries and the helpers that store and load series. Each test gets its own temporary
 * data folder and a new database from SetUp, and TearDown deletes that database again.
 * DiretorioDados and BancoSeriesAberto are globals shared by every test, so a test must leave them
 * usable. Series go in through AcrescentaSerie or GravaSerieNoBanco and come out through LeSerie
 * or CarregaSerieNaPlanilha. The scripted dialogs record every message, so tests can check that
 * nothing was shown.
 */
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "model/PlanilhaSerie.h"

#include "base/GlobaisApp.h"
#include "platform/Pastas.h"
#include "base/GlobaisCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstring>
#include <filesystem>

namespace {

class BancoSeriesTeste : public testing::Test {
protected:
    void SetUp() override
    {
        // ComBarra gives the folder with a trailing slash; with it CaminhoBancoSeries equals
        // pasta.Arquivo("DroxBco.mdb"), as the first test checks.
        DiretorioDados = pasta.ComBarra();
        SeparadorDecimal = ".";
        // Code 0 creates and opens the database in DiretorioDados; a fatal failure here keeps the
        // test body from running on a missing database.
        ASSERT_TRUE(ControlaBancoSeries(0));
    }
    // Code 2 closes the database and deletes its file, as CicloDeVidaDoArquivo shows, so no test
    // leaves a file behind.
    void TearDown() override { ControlaBancoSeries(2); }

    // NumPontos is a 16-bit count taken from the size of X; every call here passes X and Y of
    // equal length.
    static TipoSerieBanco Serie(const std::string& nome, std::vector<float> x, std::vector<float> y)
    {
        TipoSerieBanco s;
        s.Nome = nome;
        s.NumPontos = static_cast<int16_t>(x.size());
        s.X = std::move(x);
        s.Y = std::move(y);
        return s;
    }

    // Runs one statement on the file through a connection of its own.
    void ExecutaNoArquivo(const std::string& sql)
    {
        sqlite3* b = nullptr;
        ASSERT_EQ(sqlite3_open(CaminhoBancoSeries().c_str(), &b), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(b, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(b);
        sqlite3_close(b);
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    // Receives the message of a failing call and is streamed after the asserts that use it.
    std::string erro;
};

// Compares floats by bit pattern, so a NaN equals itself and -0 differs from 0, where == would say
// otherwise.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

} // namespace

TEST_F(BancoSeriesTeste, CicloDeVidaDoArquivo)
{
    const std::string caminho = pasta.Arquivo("DroxBco.mdb");
    EXPECT_EQ(CaminhoBancoSeries(), caminho);
    // SetUp has already created the file on disk.
    EXPECT_TRUE(std::filesystem::exists(caminho));
    ASSERT_TRUE(BancoSeriesAberto);
    // A new database holds none of the series tables.
    for (const char* t : TabelasSeries) EXPECT_FALSE(BancoSeriesAberto->ExisteTabela(t));
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro)) << erro;
    // Table lookup ignores case and blanks on both sides.
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela(" precip "));

    // Code 3 closes the database without deleting it; code 4 reopens the same file, and the table
    // is still there.
    EXPECT_TRUE(ControlaBancoSeries(3));
    EXPECT_FALSE(BancoSeriesAberto);
    EXPECT_TRUE(ControlaBancoSeries(4));
    ASSERT_TRUE(BancoSeriesAberto);
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("Precip"));

    // Code 1 leaves a database open, but a new empty one that no longer has the table.
    EXPECT_TRUE(ControlaBancoSeries(1));
    ASSERT_TRUE(BancoSeriesAberto);
    EXPECT_FALSE(BancoSeriesAberto->ExisteTabela("Precip"));

    // Code 2 closes the database and removes the file.
    EXPECT_TRUE(ControlaBancoSeries(2));
    EXPECT_FALSE(BancoSeriesAberto);
    EXPECT_FALSE(std::filesystem::exists(caminho));
    // Code 9 also returns true, and the whole cycle shows no dialog.
    EXPECT_TRUE(ControlaBancoSeries(9));
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(BancoSeriesTeste, PastaDeDadosMudadaNaoOrfaoONemApagaOutroArquivo)
{
    // Taken before the data folder changes, so the test can check that the old file goes and that
    // the other folder's file with the same name stays as it was.
    const std::string primeiro = CaminhoBancoSeries();
    PastaTemporaria outra;
    GravaArquivoInteiro(outra.Arquivo("DroxBco.mdb"), "de outra pessoa");
    DiretorioDados = outra.ComBarra();
    // The reader closes and deletes the database in use, writes its copy
    // there and opens it again.
    EXPECT_TRUE(ControlaBancoSeries(5));
    EXPECT_FALSE(std::filesystem::exists(primeiro));
    EXPECT_EQ(LeArquivoInteiro(outra.Arquivo("DroxBco.mdb")), "de outra pessoa");
    // A database is put back at the first path; code 4 then reopens that path, not the one in the
    // new data folder.
    ASSERT_TRUE(ConexaoSeries::Cria(primeiro, erro));
    EXPECT_TRUE(ControlaBancoSeries(4));
    EXPECT_EQ(BancoSeriesAberto->Caminho(), primeiro);
    // A new empty database is made in the data folder now in use.
    EXPECT_TRUE(ControlaBancoSeries(1));
    EXPECT_EQ(CaminhoBancoSeries(), outra.Arquivo("DroxBco.mdb"));
    EXPECT_FALSE(std::filesystem::exists(primeiro));
    ControlaBancoSeries(2);
    EXPECT_FALSE(std::filesystem::exists(outra.Arquivo("DroxBco.mdb")));
}

TEST_F(BancoSeriesTeste, SerieVoltaBitABit)
{
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "CotaVol", "Nome", erro));
    // Bit patterns the round trip must keep: the smallest positive subnormal and a quiet NaN with
    // a payload, next to -0.0 and a value near the float limit.
    const float subnormal = std::bit_cast<float>(uint32_t{0x00000001});
    const float nanComCarga = std::bit_cast<float>(uint32_t{0x7FC01234});
    TipoSerieBanco s = Serie("Represa A", {1.0f, -0.0f, 0.0f, subnormal, 1e38f}, {nanComCarga, 2.5f, 256.0f, -1.0f, 0.1f});
    s.Xmin = -0.0f;
    s.Xmax = 1e38f;
    s.Ymin = -1;
    s.Ymax = 256;
    s.Xgrid = 4;
    s.Ygrid = 7;
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("CotaVol", s, erro)) << erro;

    TipoSerieBanco lida;
    // Table and series names both match without regard to case or trailing blanks, yet the name
    // comes back as it was stored.
    ASSERT_EQ(BancoSeriesAberto->LeSerie("COTAVOL", "represa a  ", lida, erro), LeituraSerie::Encontrada) << erro;
    EXPECT_EQ(lida.Nome, "Represa A");
    ASSERT_EQ(lida.NumPontos, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Bits(lida.X[i]), Bits(s.X[i])) << i;
        EXPECT_EQ(Bits(lida.Y[i]), Bits(s.Y[i])) << i;
    }
    EXPECT_EQ(lida.Xmin, 0.0f);  // the extents keep the value; -0 reads as 0
    EXPECT_EQ(lida.Xmax, 1e38f);
    EXPECT_EQ(lida.Xgrid, 4);
    EXPECT_EQ(lida.Ygrid, 7);

    // On file: 4 bytes a point, least significant first, zero bytes kept.
    sqlite3_stmt* c = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(BancoSeriesAberto->Banco(), "SELECT X FROM CotaVol", -1, &c, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(c), SQLITE_ROW);
    // Five points at 4 bytes each.
    ASSERT_EQ(sqlite3_column_bytes(c, 0), 20);
    const auto* x = static_cast<const unsigned char*>(sqlite3_column_blob(c, 0));
    // The first point is 1.0f, and the second is -0.0f, whose only set bit is the sign.
    EXPECT_EQ(std::vector<unsigned char>(x, x + 8), (std::vector<unsigned char>{0, 0, 0x80, 0x3F, 0, 0, 0, 0x80}));
    sqlite3_finalize(c);
}

TEST_F(BancoSeriesTeste, NomesIgnoramCaixaEBrancosFinais)
{
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro));
    // The stored name keeps its trailing blanks.
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", Serie("ABC  ", {1}, {2}), erro)) << erro;
    // Refused, because "Abc" matches "ABC  " once case and trailing blanks are set aside.
    EXPECT_FALSE(BancoSeriesAberto->AcrescentaSerie("Precip", Serie("Abc", {1}, {3}), erro));
    // Accepted, because a leading blank is part of the name.
    EXPECT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", Serie(" abc", {1}, {3}), erro)) << erro;
    EXPECT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", Serie("ação", {1}, {3}), erro)) << erro;
    TipoSerieBanco lida;
    EXPECT_EQ(BancoSeriesAberto->LeSerie("Precip", "abc", lida, erro), LeituraSerie::Encontrada);
    EXPECT_EQ(lida.Nome, "ABC  ");
    // Accented capitals match their lower-case forms too.
    EXPECT_EQ(BancoSeriesAberto->LeSerie("Precip", "AÇÃO ", lida, erro), LeituraSerie::Encontrada);
    // A name that matches nothing gives NaoEncontrada, not Erro.
    EXPECT_EQ(BancoSeriesAberto->LeSerie("Precip", "abd", lida, erro), LeituraSerie::NaoEncontrada);
    // Names come back as stored, with the leading-blank name first.
    EXPECT_EQ(BancoSeriesAberto->NomesDasSeries("Precip"), (std::vector<std::string>{" abc", "ABC  ", "ação"}));
    // A name from outside never becomes SQL, and only our four tables exist.
    EXPECT_EQ(BancoSeriesAberto->LeSerie("Precip\"; DROP TABLE \"Precip", "x", lida, erro), LeituraSerie::Erro);
    // CriaTabela accepts only the series tables, so "Outra" is refused.
    EXPECT_FALSE(BancoSeriesAberto->CriaTabela("Outra", erro));
    // The injected text did nothing: Precip still exists.
    EXPECT_TRUE(BancoSeriesAberto->ExisteTabela("Precip"));
}

TEST_F(BancoSeriesTeste, RegistroDanificadoEErroNuncaLeituraAlemDoFim)
{
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Qimport", "Nome", erro));
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Qimport", Serie("Q1", {1, 2, 3}, {4, 5, 6}), erro));
    // The record now claims more points than its blobs hold; the read must report Erro instead of
    // reading past the data.
    ASSERT_EQ(sqlite3_exec(BancoSeriesAberto->Banco(), "UPDATE Qimport SET NumPontos = 4", nullptr, nullptr, nullptr),
              SQLITE_OK);
    TipoSerieBanco lida;
    EXPECT_EQ(BancoSeriesAberto->LeSerie("Qimport", "Q1", lida, erro), LeituraSerie::Erro);
    // A negative count is refused in the same way.
    ASSERT_EQ(sqlite3_exec(BancoSeriesAberto->Banco(), "UPDATE Qimport SET NumPontos = -1", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(BancoSeriesAberto->LeSerie("Qimport", "Q1", lida, erro), LeituraSerie::Erro);

    // The path passed here is the one the warning names, not the path of the open file.
    const auto planilha = CarregaSerieNaPlanilha(0, 10, "/pasta/DroxBco.mdb", "Qimport", "Nome", "Q1", "Tempo (h)",
                                                 "Vazão (m³/s)", 0, 0);
    EXPECT_FALSE(planilha);
    // Exactly one critical warning is shown, naming the series, the table and that path.
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Aviso");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto,
              "Erro: Série Q1 danificada na tabela Qimport. Abertura da tabela de dados do banco de dados "
              "/pasta/DroxBco.mdb");
}

TEST_F(BancoSeriesTeste, ArquivoEstranhoNaoEAbertoEOBancoVaiParaAPastaDoUsuario)
{
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro));
    // Closes the database so that the file can be changed through a separate connection.
    ControlaBancoSeries(3);
    // A trigger makes the file one that the opener refuses.
    ExecutaNoArquivo("CREATE TRIGGER t AFTER INSERT ON Precip BEGIN DELETE FROM Precip; END");
    EXPECT_FALSE(ConexaoSeries::Abre(CaminhoBancoSeries(), erro));
    // Reopening the refused file falls back to a new database in the user folder and moves
    // DiretorioDados there.
    EXPECT_TRUE(ControlaBancoSeries(4));
    EXPECT_EQ(DiretorioDados, PastaUsuario() + "/");
    ASSERT_TRUE(BancoSeriesAberto);
    EXPECT_EQ(BancoSeriesAberto->Caminho(), PastaUsuario() + "/DroxBco.mdb");
    EXPECT_FALSE(BancoSeriesAberto->ExisteTabela("Precip"));
    // A file that is not a database at all is refused too.
    GravaArquivoInteiro(pasta.Arquivo("lixo.mdb"), std::string(5000, 'x'));
    EXPECT_FALSE(ConexaoSeries::Abre(pasta.Arquivo("lixo.mdb"), erro));
}

TEST_F(BancoSeriesTeste, SemPastaDeDadosNadaEFeitoNaPastaDeTrabalho)
{
    // Deletes the fixture's database first, then clears the data folder.
    ControlaBancoSeries(2);
    DiretorioDados.clear();
    // With no data folder, code 0 picks the user folder and creates the database there, with no
    // dialog.
    EXPECT_TRUE(ControlaBancoSeries(0));
    EXPECT_EQ(DiretorioDados, PastaUsuario() + "/");
    EXPECT_EQ(CaminhoBancoSeries(), PastaUsuario() + "/DroxBco.mdb");
    EXPECT_TRUE(std::filesystem::exists(CaminhoBancoSeries()));
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(BancoSeriesTeste, GravaSerieDaImportacaoNoPassoDeCalculo)
{
    // The calculation step builds the time axis of a precipitation series that is given without X.
    DadosGerais.IntervaloCalculo = 0.5f;
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro));
    // With X empty and Y {1, 4, 2, 0.5}, X becomes 0.5, 1.0, 1.5, 2.0: the step times the point
    // number counted from 1. The Y extents follow the data, from 0.5 to 4.
    ASSERT_TRUE(GravaSerieNoBanco(SeriePrecipitacao, "Precip", "CHUVA1", 4, {}, {1, 4, 2, 0.5f}, 5, 5, erro)) << erro;
    TipoSerieBanco lida;
    ASSERT_EQ(BancoSeriesAberto->LeSerie("Precip", "CHUVA1", lida, erro), LeituraSerie::Encontrada);
    EXPECT_EQ(lida.X, (std::vector<float>{0.5f, 1.0f, 1.5f, 2.0f}));
    EXPECT_EQ(lida.Xmin, 0.5f);
    EXPECT_EQ(lida.Xmax, 2.0f);
    EXPECT_EQ(lida.Ymin, 0.0f + 0.5f);
    EXPECT_EQ(lida.Ymax, 4.0f);
    // The same name in other case is refused.
    EXPECT_FALSE(GravaSerieNoBanco(SeriePrecipitacao, "Precip", "chuva1", 1, {}, {1}, 0, 0, erro));
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "CotaVol", "Nome", erro));
    // Kind 1 takes the X it is given; two values for two points are accepted.
    EXPECT_TRUE(GravaSerieNoBanco(1, "CotaVol", "R1", 2, {100, 101}, {0, 5000}, 0, 0, erro));
    // Three points with only two X values are refused.
    EXPECT_FALSE(GravaSerieNoBanco(1, "CotaVol", "R2", 3, {100, 101}, {0, 5000, 1}, 0, 0, erro));
    // DadosGerais is global, and resetting it keeps the 0.5 step from reaching other tests.
    DadosGerais = TipoDadosGerais{};
}

TEST_F(BancoSeriesTeste, PlanilhaDaSerie)
{
    ASSERT_TRUE(CriaTabelaSeries(*BancoSeriesAberto, "Precip", "Nome", erro));
    std::vector<float> x(30), y(30);
    // X runs from 0.25 to 7.5, and Y from 0 to 3.625 in steps of 1/8.
    for (int i = 0; i < 30; ++i) x[i] = 0.25f * (i + 1), y[i] = static_cast<float>(i) / 8;
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", Serie("LONGA", x, y), erro));
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Precip", Serie("UM", {3}, {7}), erro));

    // The series is found despite the blanks around the name and the different case.
    auto p = CarregaSerieNaPlanilha(6, 12, "b", "Precip", "Nome", " longa ", "Tempo (h)", "Precipitação (mm)", 1, 1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->SerieCarregada);
    EXPECT_EQ(p->Linhas, 30);
    EXPECT_TRUE(p->BarraVertical);
    EXPECT_EQ(p->Largura, 2685);
    // The height follows the second argument, not the 30 rows: 330 + 45 + 285 × 12 = 3795, the
    // same formula checked below with 9.
    EXPECT_EQ(p->Altura, 3795);
    // Cells are text with three decimals; the first row holds x 0.25 and y 0.
    EXPECT_EQ(p->Celulas[0], (std::pair<std::string, std::string>{"0.250", "0.000"}));
    EXPECT_EQ(p->Celulas[1].second, "0.125");
    EXPECT_EQ(p->TituloY, "Precipitação (mm)");

    p = CarregaSerieNaPlanilha(3, 11, "b", "Precip", "Nome", "UM", "Cota (m)", "Volume (m³)", 1, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Linhas, 2);
    EXPECT_EQ(p->Celulas, (std::vector<std::pair<std::string, std::string>>(2, {"0.000", "0.000"})));
    EXPECT_EQ(p->Largura, 1050 + 1350 + 60);

    // A blank name and a missing name both give an empty sheet with as many rows as the second
    // argument and a first column as wide as given.
    for (const char* nome : {"   ", "NENHUMA"}) {
        p = CarregaSerieNaPlanilha(9, 9, "b", "Precip", "Nome", nome, "Cota (m)", "Descarga (m³/s)", 700, 800);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->SerieCarregada);
        EXPECT_EQ(p->Linhas, 9);
        EXPECT_FALSE(p->BarraVertical);
        EXPECT_EQ(p->LarguraColuna1, 700);
        EXPECT_EQ(p->Altura, 330 + 45 + 285 * 9);
        EXPECT_EQ(p->Celulas.back().first, "0.000");
    }
    // None of the loads above showed a dialog, not even for the missing series.
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}
