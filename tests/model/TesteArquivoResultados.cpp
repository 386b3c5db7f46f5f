/*
 * Tests writing and reading results files, where a byte header and a directory entry point at an
 * embedded network-file block, followed by a status field and one record per basin.
 * MontaFixtureResultados builds such a file byte by byte from the network fixture, so the reading
 * tests can check each field and then damage chosen bytes. The fixture class sets the "SIM" name
 * prefix and clears the cancel flag before each test. The writing test runs the steps in the order
 * the run uses them: IniciaDiretorioResultados, DefineNomeArquivoResultados,
 * CriaArquivoResultados, GravaResultadosBacias. Other tests cover numbering, refusal, truncation
 * and bad counts.
 */
#include "base/GlobaisApp.h"
#include "model/ArquivoResultados.h"
#include "model/ConteudoDaRede.h"
#include "model/ControleBancoSeries.h"
#include "model/LeArquivoRede.h"
#include "app/ComandosDocumento.h"
#include "base/ResultadosBacias.h"
#include "tests/model/ArquivosNaPasta.h"
#include "tests/model/BancoDeTeste.h"
#include "tests/model/FixturesRede.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// The results file of the network fixture, from the file's field tables:
// R1 starts at a passage node, R2 at an in-line reservoir.
std::string MontaFixtureResultados(const std::string& banco, int status)
{
    // The network block is the complete 5.02 network fixture, copied into the results file
    // unchanged.
    const std::string bloco = MontaFixtureRede("5.02", banco).bytes;
    ConstrutorBytes c;
    // The header is 128 + 4 + 6 + 7 + 2 + 4 + 4 = 155 bytes, so the block starts at byte index
    // 155. The directory records 156 as the block start, and the status field position as 156 plus
    // the block size.
    c.txt("1.00\nArquivo: /dados/SIM001.RES\n14/dez/26 10:00:00\n", 128);
    c.i32(static_cast<int32_t>(156 + bloco.size())).i16(1).i16(1).i16(0);
    c.txt("ARQREDE", 7).i16(0).i32(156).i32(static_cast<int32_t>(bloco.size()));
    // The status field follows the block. Status 0 gives a complete read, and -1 gives a read of
    // the network only (see ArquivoIncompletoDaSoARede).
    c.raw(bloco).i16(status);
    // R1: 2 rain steps, 3 basin, 0 routed, 3 outflow, 1 inflow, 0 imported; branch 1, place 1, order 2.
    c.i16(2).i16(3).i16(0).i16(3).i16(1).i16(0).i16(1).i16(1).i16(2);
    // These are the four fixed floats that end R1's fixed part, which is 9 two-byte fields plus 4
    // floats, 34 bytes in all. The third float is read back as QmaxFinal.
    c.f32(2.5e6f).f32(0).f32(4.5f).f32(0);
    c.f32(1).f32(2).f32(0.5f).f32(1);                // rain, excess
    c.f32(1).f32(2).f32(3).f32(1).f32(2).f32(3.5f);  // basin, outflow
    // R1 totals 34 + (4 + 6 + 1) × 4 = 78 bytes, so R2 starts 78 bytes after R1, as
    // PosicaoesRepetidas relies on.
    c.f32(0.25f);                                    // inflow
    // R2 at the in-line reservoir: 2 discharge and 2 storage points, 2 inflow steps.
    c.i16(0).i16(0).i16(0).i16(0).i16(2).i16(0).i16(1).i16(2).i16(1);
    c.i16(2).i16(2);
    // In the first test, the third value is read back as NivelMax and the eighth as VolumeMax.
    c.f32(5e6f).f32(2.5e6f).f32(99.5f).f32(3.5f).f32(3.5f).f32(0.75f).f32(0.5f).f32(1200.0f);
    c.f32(98).f32(100).f32(0).f32(5);       // stage-discharge
    c.f32(98).f32(100).f32(0).f32(9000);    // stage-storage
    // There is one level more than the two inflow steps, and the volumes below follow the same
    // count.
    c.f32(98.25f).f32(99).f32(99.5f);       // levels 0..2
    c.f32(500).f32(800).f32(1200);          // volumes 0..2
    c.f32(0.5f).f32(0.75f);                 // inflow
    return c.b;
}

class ArquivoResultadosTeste : public ArquivosNaPastaTeste {
protected:
    ArquivoResultadosTeste() : ArquivosNaPastaTeste(2) {}
    void SetUp() override
    {
        ArquivosNaPastaTeste::SetUp();
        // The prefix gives names of the form SIM001.RES in the test folder. Clearing CalculoParado
        // lets a test tell a failing step apart from a cancelled run.
        PrefixoResultados = "SIM";
        CalculoParado = 0;
    }
};

} // namespace

TEST_F(ArquivoResultadosTeste, FixtureLidaComResultadosEOrdem)
{
    GravaArquivoInteiro(pasta.Arquivo("SIM001.RES"), MontaFixtureResultados(banco, 0));
    // Each "no" answers one of the two questions the loader asks.
    dialogos.roteiro.Responde(Resposta::Nao);  // the fixture's picture and drawing are not on this machine
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(pasta.Arquivo("SIM001.RES")));
    // Clearing the script checks that reading the results asked nothing beyond the two scripted
    // answers.
    dialogos.roteiro.Limpa();
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    // A results file's network is saved through save-as, never over the file it came from.
    EXPECT_EQ(ArquivoRede, "");
    EXPECT_EQ(TipoDocumento, "RES");
    EXPECT_EQ(ArquivoResultados, pasta.Arquivo("SIM001.RES"));
    EXPECT_EQ(NumBacias, 2);
    ASSERT_EQ(ResultadosBacias.Tamanho(), 2);
    const TipoResultadoBacia& r1 = ResultadosBacias[1];
    EXPECT_EQ(r1.NumPassosChuva, 2);
    EXPECT_EQ(r1.ChuvaExcedente[2], 1.0f);
    EXPECT_EQ(r1.HidrogramaEfluente[3], 3.5f);
    EXPECT_EQ(r1.HidrogramaAfluente[1], 0.25f);
    EXPECT_EQ(r1.QmaxFinal, 4.5f);
    const TipoResultadoBacia& r2 = ResultadosBacias[2];
    EXPECT_EQ(r2.NivelMax, 99.5f);
    EXPECT_EQ(r2.VolumeMax, 1200.0f);
    EXPECT_EQ(r2.CotaVolInVolume[2], 9000.0f);
    EXPECT_EQ(r2.NivelReservIn, (std::vector<float>{98.25f, 99, 99.5f}));
    EXPECT_EQ(r2.VolumeReservIn, (std::vector<float>{500, 800, 1200}));
    EXPECT_EQ(r2.HidrogramaAfluente[2], 0.75f);
    EXPECT_TRUE(std::isnan(r2.CNEquivalente));  // not held in the file: not known
    ASSERT_EQ(OrdemCalculo.Tamanho(), 2);
    // OrdemCalculo is inverted from each record's last field: R1 stores 2 and R2 stores 1.
    EXPECT_EQ(OrdemCalculo[1], 2);
    EXPECT_EQ(OrdemCalculo[2], 1);
}

TEST_F(ArquivoResultadosTeste, RodadaGravadaELidaDeVolta)
{
    GravaArquivoInteiro(pasta.Arquivo("rede.PRJ"), MontaFixtureRede("5.02", banco).bytes);
    dialogos.roteiro.Responde(Resposta::Nao);  // the fixture's picture and drawing are not on this machine
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(pasta.Arquivo("rede.PRJ")));
    dialogos.roteiro.Limpa();
    Nos[1].TipoDoNo = NoReservatorioOffLine;  // R1 starts at a headwater off-line reservoir
    RedimensionaResultadosBacias(NumBacias);
    TipoResultadoBacia& a = ResultadosBacias[1];
    a.NumPassosChuva = 2;
    a.ChuvaTotal.Redimensiona(2);
    a.ChuvaTotal[1] = 1.5f;
    a.ChuvaTotal[2] = 2.5f;
    a.ChuvaExcedente.Redimensiona(2);
    a.NumCaptacao = 1;
    a.CaptacaoNivel.Redimensiona(1);
    a.CaptacaoNivel[1] = 97.0f;
    a.CaptacaoDescarga.Redimensiona(1);
    a.NumPassosAfluente = 0;               // no inflow: no reservoir series in the file
    a.NivelReservOff = {98.0f};
    a.PosicaoNaOrdem = 1;
    TipoResultadoBacia& b = ResultadosBacias[2];
    b.NumPassosAfluente = 2;
    b.HidrogramaAfluente.Redimensiona(2);
    b.HidrogramaAfluente[2] = 7.0f;
    // The reader expects one level per inflow step plus one, so it gets 3 values, and the missing
    // one is written as 0.
    b.NivelReservIn = {1, 2};              // one value short: written as 0
    b.PosicaoNaOrdem = 2;
    b.NumPassosImportado = 1;
    b.HidrogramaImportado.Redimensiona(1);
    b.HidrogramaImportado[1] = 0.125f;
    // CNEquivalente has no place in the file, so after reading it is NaN whatever was set.
    b.CNEquivalente = 77;
    const std::string rede = ArquivoRede;

    IniciaDiretorioResultados();
    ASSERT_TRUE(DefineNomeArquivoResultados());
    ASSERT_EQ(ArquivoResultados, pasta.Arquivo("SIM001.RES"));
    ASSERT_TRUE(CriaArquivoResultados());
    // The block start is 156, matching what the hand-built fixture records.
    EXPECT_EQ(DiretorioResultados[0].InicioBloco, 156);
    EXPECT_EQ(PosicaoStatusResultados, 156 + DiretorioResultados[0].TamanhoBloco);
    ASSERT_TRUE(GravaResultadosBacias());
    ASSERT_EQ(CalculoParado, 0);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());

    // Emptying the results makes every value checked below come from the file and not from memory.
    RedimensionaResultadosBacias(0);
    ASSERT_EQ(LeArquivoResultados(ArquivoResultados).Leitura, LeituraResultados::Completa);
    const std::string gravado = LeArquivoInteiro(ArquivoResultados);
    // PreparaLeituraRede takes the zero-based index 155, one less than the recorded start of 156.
    const auto blocoRede = PreparaLeituraRede(gravado, 155);
    ASSERT_TRUE(blocoRede);
    EXPECT_EQ(blocoRede->Conteudo.CaminhoCabecalho, rede);  // the network path of the header, whole
    EXPECT_EQ(Nos[1].TipoDoNo, NoReservatorioOffLine);
    const TipoResultadoBacia& la = ResultadosBacias[1];
    EXPECT_EQ(la.ChuvaTotal[2], 2.5f);
    EXPECT_EQ(la.CaptacaoNivel[1], 97.0f);
    EXPECT_TRUE(la.NivelReservOff.empty());
    const TipoResultadoBacia& lb = ResultadosBacias[2];
    EXPECT_EQ(lb.HidrogramaAfluente[2], 7.0f);
    EXPECT_EQ(lb.NivelReservIn, (std::vector<float>{1, 2, 0}));
    EXPECT_EQ(lb.HidrogramaImportado[1], 0.125f);  // the record after a reservoir's is in step
    EXPECT_TRUE(std::isnan(lb.CNEquivalente));  // 77 was not written: not known
    EXPECT_EQ(OrdemCalculo[1], 1);
    EXPECT_EQ(OrdemCalculo[2], 2);
}

TEST_F(ArquivoResultadosTeste, RegistroDeTrechoSemPassosTem34Bytes)
{
    GravadorBinario g;
    // A default record for a passage node has no steps and writes only the fixed part, the same 34
    // bytes R1 has before its series.
    EscreveResultadoBacia(g, TipoResultadoBacia{}, NoPassagem);
    EXPECT_EQ(g.Posicao(), 34u);
}

TEST_F(ArquivoResultadosTeste, ArquivoIncompletoDaSoARede)
{
    GravaArquivoInteiro(pasta.Arquivo("SIM001.RES"), MontaFixtureResultados(banco, -1));
    ASSERT_EQ(LeArquivoResultados(pasta.Arquivo("SIM001.RES")).Leitura, LeituraResultados::ApenasRede);
    EXPECT_EQ(NumBacias, 2);
    EXPECT_EQ(ResultadosBacias.Tamanho(), 2);
    EXPECT_EQ(ResultadosBacias[1].NumPassosChuva, 0);
    EXPECT_EQ(dialogos.roteiro.Textos(),
              std::vector<std::string>{"O arquivo de resultados está incompleto: apenas a rede foi lida."});
}

TEST_F(ArquivoResultadosTeste, ContadorPulaNomeExistenteEAvisaQuandoNaoHaLivre)
{
    GravaArquivoInteiro(pasta.Arquivo("SIM001.RES"), "de outra rodada");
    EXPECT_TRUE(DefineNomeArquivoResultados());
    EXPECT_EQ(ArquivoResultados, pasta.Arquivo("SIM002.RES"));
    EXPECT_EQ(CalculoParado, 0);

    for (int n = 1; n <= 999; ++n) {
        char nome[16];
        std::snprintf(nome, sizeof nome, "SIM%03d.RES", n);
        // SIM001.RES already exists, so this fills 002 to 999 and leaves no free number.
        if (n != 1) GravaArquivoInteiro(pasta.Arquivo(nome), "");
    }
    EXPECT_FALSE(DefineNomeArquivoResultados());
    EXPECT_EQ(ArquivoResultados, "");
    EXPECT_EQ(CalculoParado, 0);  // a failure is the step's result, not the run's cancel flag
    ASSERT_FALSE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(dialogos.roteiro.Textos().back(), "Não há número livre para o arquivo de resultados.");
    EXPECT_EQ(LeArquivoInteiro(pasta.Arquivo("SIM001.RES")), "de outra rodada");
}

TEST_F(ArquivoResultadosTeste, PrefixoComBarraERecusado)
{
    PrefixoResultados = "../fora/SIM";
    EXPECT_FALSE(DefineNomeArquivoResultados());
    EXPECT_EQ(ArquivoResultados, "");
    // A refused prefix is rejected before the counter file is written, so that file is never
    // created.
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("Drox.CNT")));  // the counter was not advanced
}

TEST_F(ArquivoResultadosTeste, CriacaoNuncaSubstituiUmArquivoExistente)
{
    GravaArquivoInteiro(pasta.Arquivo("rede.PRJ"), MontaFixtureRede("5.02", banco).bytes);
    dialogos.roteiro.Responde(Resposta::Nao);  // the fixture's picture and drawing are not on this machine
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(pasta.Arquivo("rede.PRJ")));
    dialogos.roteiro.Limpa();
    IniciaDiretorioResultados();
    ArquivoResultados = pasta.Arquivo("SIM007.RES");
    GravaArquivoInteiro(ArquivoResultados, "outro");
    // Creation fails on an existing file instead of truncating it. The single message shown
    // carries the save-step title.
    EXPECT_FALSE(CriaArquivoResultados());
    EXPECT_EQ(LeArquivoInteiro(ArquivoResultados), "outro");
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("Gravação do arquivo de resultados."), std::string::npos);
}

TEST_F(ArquivoResultadosTeste, CadaTruncamentoFalhaSemMudarARedeAberta)
{
    GravaArquivoInteiro(pasta.Arquivo("rede.PRJ"), MontaFixtureRede("5.01", banco).bytes);
    ASSERT_TRUE(LeDocumento(pasta.Arquivo("rede.PRJ")));
    // The network and the series database are captured once, and every failed read must leave both
    // byte-for-byte equal to this capture.
    const TipoConteudoRede antes = CapturaRede();
    const std::string bancoAntes = LeArquivoInteiro(CaminhoBancoSeries());
    const std::string arquivo = MontaFixtureResultados(banco, 0);
    GravadorBinario ga;
    EscreveBlocoRede(ga, antes, "", "");
    // Prefixes are cut every byte for the first 200 and the last 400, and every 97 bytes in
    // between. Each one must fail outright, not fall back to reading the network only.
    for (std::size_t n = 1; n < arquivo.size(); n += (n < 200 || n > arquivo.size() - 400) ? 1 : 97) {
        GravaArquivoInteiro(pasta.Arquivo("x.RES"), arquivo.substr(0, n));
        ASSERT_EQ(LeArquivoResultados(pasta.Arquivo("x.RES")).Leitura, LeituraResultados::Falhou) << "cortado em " << n;
        GravadorBinario gd;
        EscreveBlocoRede(gd, CapturaRede(), "", "");
        ASSERT_EQ(gd.Bytes(), ga.Bytes()) << "cortado em " << n;
        ASSERT_EQ(LeArquivoInteiro(CaminhoBancoSeries()), bancoAntes) << "cortado em " << n;
    }
    dialogos.roteiro.Limpa();
    EXPECT_EQ(LeArquivoResultados(pasta.Arquivo("nada.RES")).Leitura, LeituraResultados::Falhou);
    // A file that does not exist also fails, with a warning titled "Aviso" that names the path.
    EXPECT_EQ(dialogos.roteiro.Registros().at(0).texto, "Arquivo: " + pasta.Arquivo("nada.RES") + " não encontrado.");
    EXPECT_EQ(dialogos.roteiro.Registros().at(0).titulo, "Aviso");
}

TEST_F(ArquivoResultadosTeste, ContagemNegativaNoRegistroERecusada)
{
    std::string arquivo = MontaFixtureResultados(banco, 0);
    // R1 starts at 155 + block + 2 status bytes, and its first field is the rain step count.
    // Setting both of its bytes to 0xff makes that count negative.
    const std::size_t registro = 157 + MontaFixtureRede("5.02", banco).bytes.size();  // start of R1
    arquivo[registro] = '\xff';
    arquivo[registro + 1] = '\xff';
    GravaArquivoInteiro(pasta.Arquivo("x.RES"), arquivo);
    EXPECT_EQ(LeArquivoResultados(pasta.Arquivo("x.RES")).Leitura, LeituraResultados::Falhou);
    ASSERT_FALSE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(dialogos.roteiro.Registros().back().titulo, "Arquivo - Lê");
}

TEST_F(ArquivoResultadosTeste, PosicoesRepetidasNaOrdemSaoRecalculadas)
{
    std::string arquivo = MontaFixtureResultados(banco, 0);
    const std::size_t r2 = 157 + MontaFixtureRede("5.02", banco).bytes.size() + 78;
    // Byte 16 is R2's ninth two-byte field, its place in the calculation order. Both records then
    // claim the same place, so the order is rebuilt from the network.
    arquivo[r2 + 16] = 2;  // R2 also claims place 2: place 1 would stay empty
    GravaArquivoInteiro(pasta.Arquivo("x.RES"), arquivo);
    ASSERT_TRUE(LeDocumento(pasta.Arquivo("x.RES")));
    // Under this conflict, ResultadosCarregados ends as -1 even though the document loads.
    EXPECT_EQ(ResultadosCarregados, -1);
    ASSERT_EQ(OrdemCalculo.Tamanho(), 2);
    EXPECT_EQ(OrdemCalculo[1], 1);  // R1 lies upstream of R2
    EXPECT_EQ(OrdemCalculo[2], 2);
}
