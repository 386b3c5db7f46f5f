// The results file written in pieces: its bytes are those the program wrote
// when it built the whole file in memory (pinned below as digests of files
// written then, for the example network and for a generated network of a few
// thousand reaches), and a write that fails part-way leaves a file marked
// incomplete, says so, and never touches an earlier results file.

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/ResultadosBacias.h"
#include "base/TextosRede.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "tests/model/ArquivosNaPasta.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A small linear congruential generator: the same results on every machine.
class Sorteio {
public:
    explicit Sorteio(uint32_t semente) : estado_(semente) {}
    uint32_t Proximo() { return estado_ = estado_ * 1664525u + 1013904223u; }
    int Ate(int n) { return static_cast<int>((Proximo() >> 8) % static_cast<uint32_t>(n)); }
    float Valor() { return static_cast<float>(Proximo() >> 8) / 65536.0f; }

private:
    uint32_t estado_;
};

void Preenche(TabelaUm<float>& serie, int16_t& n, int tamanho, Sorteio& s)
{
    n = static_cast<int16_t>(tamanho);
    serie.Redimensiona(tamanho);
    for (int i = 1; i <= tamanho; ++i) serie[i] = s.Valor();
}

// Results of every reach, of varied lengths, with the reservoir tables and
// series of its start node's kind; some series shorter than their count
// (written padded with zeros).
void PreencheResultados(uint32_t semente)
{
    Sorteio s(semente);
    RedimensionaResultadosBacias(NumBacias);
    for (int i = 1; i <= NumBacias; ++i) {
        TipoResultadoBacia& r = ResultadosBacias[i];
        const int passos = 200 + s.Ate(200);
        Preenche(r.ChuvaTotal, r.NumPassosChuva, passos, s);
        int16_t n = 0;
        Preenche(r.ChuvaExcedente, n, passos, s);
        Preenche(r.HidrogramaBacia, r.NumPassosBacia, passos + s.Ate(100), s);
        Preenche(r.HidrogramaAmortecido, r.NumPassosAmortecido, s.Ate(3) == 0 ? 0 : passos + 50, s);
        Preenche(r.HidrogramaEfluente, r.NumPassosEfluente, passos + 60, s);
        Preenche(r.HidrogramaAfluente, r.NumPassosAfluente, s.Ate(4) == 0 ? 0 : passos + 40, s);
        Preenche(r.HidrogramaImportado, r.NumPassosImportado, s.Ate(5) == 0 ? 30 : 0, s);
        r.Ramo = static_cast<int16_t>(1 + s.Ate(50));
        r.PosicaoNoRamo = static_cast<int16_t>(1 + s.Ate(50));
        r.PosicaoNaOrdem = static_cast<int16_t>(i);
        r.AreaTotal = s.Valor() * 1e4f;
        r.AreaMontante = s.Valor() * 1e4f;
        r.QmaxFinal = s.Valor();
        r.QmaxInicial = s.Valor();
        r.NivelMax = s.Valor();
        r.QmaxAfluenteReserv = s.Valor();
        r.QsaidaMax = s.Valor();
        r.VolumeMax = s.Valor();
        const int16_t tipo = Nos[Bacias[i].NoInicial].TipoDoNo;
        const std::size_t estados = static_cast<std::size_t>(r.NumPassosAfluente) + 1;
        if (tipo == NoReservatorioInLine) {
            Preenche(r.CotaDescInNivel, r.NumCotaDescIn, 5 + s.Ate(10), s);
            Preenche(r.CotaDescInDescarga, n, r.NumCotaDescIn - 1, s);
            Preenche(r.CotaVolInNivel, r.NumCotaVolIn, 4, s);
            Preenche(r.CotaVolInVolume, n, 4, s);
            r.NivelReservIn.assign(estados, s.Valor());
            r.VolumeReservIn.assign(estados / 2, s.Valor());
        } else if (tipo == NoReservatorioOffLine) {
            Preenche(r.CaptacaoNivel, r.NumCaptacao, 3, s);
            Preenche(r.CaptacaoDescarga, n, 3, s);
            Preenche(r.SoleiraNivel, r.NumSoleira, 2 + s.Ate(5), s);
            Preenche(r.SoleiraDescarga, n, r.NumSoleira, s);
            Preenche(r.CotaVolOffNivel, r.NumCotaVolOff, 7, s);
            Preenche(r.CotaVolOffVolume, n, 7, s);
            r.NivelReservOff.assign(estados, s.Valor());
            r.NivelRio.assign(estados, s.Valor());
            r.VolumeReservOff.assign(estados, s.Valor());
        }
    }
}

// A random tree of `numTrechos` reaches draining to node 1, with in-line and
// off-line reservoirs spread over it.
void MontaRedeGerada(int numTrechos)
{
    // From a new network: nothing of a network opened before stays in the block.
    RedeAlterada = 0;
    ASSERT_TRUE(NovaRede(0));
    AreaTrabalho = TipoAreaTrabalho{100000, 200000, 150.0f, -1, 100, 10000.0f, 8000.0f};
    OpcoesTracado.TracadoGeorreferenciado = 0;
    Sorteio s(2002);
    NumNos = static_cast<int16_t>(numTrechos + 1);
    NumBacias = static_cast<int16_t>(numTrechos);
    Nos.Limpa();
    Bacias.Limpa();
    Nos.Redimensiona(NumNos + 20);
    Bacias.Redimensiona(NumBacias + 20);
    for (int i = 1; i <= NumNos; ++i) {
        Nos[i].IdNo = TextoCampo("N" + std::to_string(i), LarguraId);
        Nos[i].NomeNo = TextoCampo("Nó " + std::to_string(i), LarguraNomeNo);
        Nos[i].CoordE = 100000 + s.Ate(1000000);
        Nos[i].CoordN = 200000 + s.Ate(1000000);
        if (i % 97 == 0) Nos[i].TipoDoNo = NoReservatorioInLine;
        if (i % 131 == 0) Nos[i].TipoDoNo = NoReservatorioOffLine;
    }
    for (int r = 1; r <= NumBacias; ++r) {
        TipoBacia& b = Bacias[r];
        b.IdBacia = TextoCampo("R" + std::to_string(r), LarguraId);
        b.NoInicial = static_cast<int16_t>(r + 1);
        b.NoFinal = static_cast<int16_t>(1 + s.Ate(r));
        b.AreaCalculo = s.Valor() * 1e5f;
        b.CN = static_cast<int16_t>(60 + s.Ate(30));
    }
}

// The file's bytes without what changes from one writing to the next: the
// two 128-byte headers (paths and time of writing), the path of the series
// database and its bytes (checked here against the data folder's file, then
// blanked, so that another SQLite release cannot change the digest). The
// test's folder appears nowhere else.
std::string Normaliza(std::string bytes, const std::string& pasta)
{
    const std::string banco = LeArquivoInteiro(CaminhoBancoSeries());
    const std::size_t status = static_cast<std::size_t>(PosicaoStatusResultados - 1);
    const std::size_t inicioBanco = status - (banco.size() + 2047) / 2048 * 2048;
    EXPECT_EQ(bytes.substr(inicioBanco, banco.size()), banco);
    bytes.replace(inicioBanco, banco.size(), std::string(banco.size(), 'B'));
    bytes.replace(inicioBanco - 4 - 255, 255, std::string(255, 'P'));
    bytes.replace(0, 128, std::string(128, 'H'));
    bytes.replace(155, 128, std::string(128, 'H'));
    EXPECT_EQ(bytes.find(pasta), std::string::npos);
    return bytes;
}

std::string Resumo(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

class ResultadosEmPartesTeste : public ArquivosNaPastaTeste {
protected:
    ResultadosEmPartesTeste() : ArquivosNaPastaTeste(2) {}

    // Writes the results of the network in place to `nome` in the test's folder.
    bool GravaResultados(const std::string& nome)
    {
        IniciaDiretorioResultados();
        ArquivoResultados = pasta.Arquivo(nome);
        CalculoParado = 0;
        return CriaArquivoResultados() && GravaResultadosBacias();
    }

    std::string ResumoDoArquivo()
    {
        const std::string bytes = LeArquivoInteiro(ArquivoResultados);
        tamanho = bytes.size();
        return Resumo(Normaliza(bytes, pasta.ComBarra()));
    }

    std::size_t tamanho = 0;
};

} // namespace

TEST_F(ResultadosEmPartesTeste, BytesDoExemploSaoOsDeAntes)
{
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    ASSERT_TRUE(LeDocumento(rede));
    // The network block as the pinned bytes have it: with the grid step the
    // example's file holds, not the one worked out on this test's plan.
    AreaTrabalho.PassoGrid = 2000.625f;
    PreencheResultados(7);
    ASSERT_TRUE(GravaResultados("SIM001.RES"));
    EXPECT_EQ(ResumoDoArquivo(), "6985acb707bdd69fa4ad4aee41ff4c8f4cf492a890d971d32c63b80a8772805a") << "tamanho " << tamanho;
    EXPECT_EQ(tamanho, 263362u);
}

TEST_F(ResultadosEmPartesTeste, BytesDeRedeGeradaSaoOsDeAntes)
{
    MontaRedeGerada(3000);
    ArquivoRede = pasta.Arquivo("gerada.PRJ");
    PreencheResultados(11);
    ASSERT_TRUE(GravaResultados("GER001.RES"));
    EXPECT_EQ(ResumoDoArquivo(), "63593d686e14af459252d07674b5e392f8c0003b709378c726e467a44786be1c") << "tamanho " << tamanho;
    EXPECT_EQ(tamanho, 22712946u);
}

// The disk fills up at three places of a results file: inside the network
// block (the file is never named), in the first piece of the records and
// after several pieces of them (the file stays, marked incomplete, and reads
// back as its network only). Each failure is told as one, and the results
// file of the run before is left as it was.
TEST_F(ResultadosEmPartesTeste, DiscoCheioNoMeioDeixaArquivoIncompletoEOAnteriorIntacto)
{
    MontaRedeGerada(600);
    ArquivoRede = pasta.Arquivo("gerada.PRJ");
    PreencheResultados(3);
    ASSERT_TRUE(GravaResultados("SIM001.RES"));
    const std::string anterior = LeArquivoInteiro(ArquivoResultados);
    const std::size_t inicioRegistros = static_cast<std::size_t>(PosicaoStatusResultados) + 1;
    ASSERT_GT(anterior.size(), inicioRegistros + 3 * GravadorBinario::TamanhoPeca);

    struct Caso {
        const char* nome;
        std::size_t limite;
        bool criado;  // the file got its name, with the network and the status -1
    };
    const Caso casos[] = {
        {"SIM002.RES", 2000, false},
        {"SIM003.RES", inicioRegistros + 1000, true},
        {"SIM004.RES", inicioRegistros + 2 * GravadorBinario::TamanhoPeca + 333, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos.roteiro.Limpa();
        IniciaDiretorioResultados();
        ArquivoResultados = pasta.Arquivo(caso.nome);
        bool criado = false, completo = false;
        {
            LimiteTamanhoArquivo cheio(caso.limite);
            criado = CriaArquivoResultados();
            completo = criado && GravaResultadosBacias();
        }
        EXPECT_EQ(criado, caso.criado);
        EXPECT_FALSE(completo);
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"Erro:" + std::string(std::strerror(EFBIG)) + "\nGravação do arquivo de resultados."});
        EXPECT_EQ(LeArquivoInteiro(pasta.Arquivo("SIM001.RES")), anterior);
        // Nothing else in the folder: no temporary file left behind.
        std::size_t arquivos = 0;
        for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho()))
            arquivos += e.path().extension() == ".RES" || e.path().filename().string().find(".tmp") != std::string::npos;
        EXPECT_EQ(arquivos, caso.criado ? 2u : 1u);
        if (!caso.criado) {
            EXPECT_FALSE(std::filesystem::exists(ArquivoResultados));
            continue;
        }
        const std::string gravado = LeArquivoInteiro(ArquivoResultados);
        EXPECT_LE(gravado.size(), caso.limite);
        EXPECT_EQ(gravado.substr(inicioRegistros - 2, 2), std::string("\xff\xff", 2));  // status -1
        EXPECT_EQ(gravado.substr(inicioRegistros), anterior.substr(inicioRegistros, gravado.size() - inicioRegistros));
        if (&caso != &casos[2]) std::filesystem::remove(ArquivoResultados);
    }
    dialogos.roteiro.Limpa();
    EXPECT_EQ(LeArquivoResultados(pasta.Arquivo("SIM004.RES")).Leitura, LeituraResultados::ApenasRede);
    EXPECT_EQ(NumBacias, 600);
}
