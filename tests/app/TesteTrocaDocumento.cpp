// A document is replaced whole or not at all. Network A is open; reading B
// (its network file, its results file) fails at each step where it can: the
// dialog layer throws at each question it is asked, an allocation fails
// part-way, the series database cannot be staged. After each: either nothing
// was replaced (A exactly as it was: tables, work area, picture and DXF
// names, file name, caption, data folder, series database, results) and
// "Salva" writes A's network into A's file, or the failure came after B was
// in place, and then "Salva" asks for the file and writes over neither.

#include "app/ComandosDocumento.h"
#include "app/Documento.h"
#include "app/GuardaComandos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/FalhaDeAlocacao.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A picture reader that takes any file, and keeps apart what it prepares.
class LeitorDeTeste final : public LeitorImagemFundo {
public:
    LeitorDeTeste() { InstalaLeitorImagemFundo(this); }
    ~LeitorDeTeste() override { InstalaLeitorImagemFundo(nullptr); }
    bool Carrega(const std::string& caminho, std::string&) override { atual = caminho; return true; }
    void Esvazia() override { atual.clear(); }
    TamanhoImagem Tamanho() const override { return atual.empty() ? TamanhoImagem{} : TamanhoImagem{300, 200}; }
    bool Prepara(const std::string& caminho, std::string&) override { preparada = caminho; return true; }
    TamanhoImagem TamanhoPreparada() const override { return {300, 200}; }
    void AdotaPreparada() noexcept override { atual.swap(preparada); preparada.clear(); }
    void DescartaPreparada() noexcept override { preparada.clear(); }
    std::string atual, preparada;
};

// The scripted layer, throwing at its n-th call (0: never).
class DialogosQueLancam final : public Dialogos {
public:
    explicit DialogosQueLancam(DialogosRoteiro& r) : r_(r) { InstalaDialogos(this); }
    ~DialogosQueLancam() override { InstalaDialogos(&r_); }
    int lancaEm = 0;
    int chamadas = 0;
    Resposta Mensagem(const std::string& t, Botoes b, Icone i, const std::string& ti, int p) override
    {
        Conta();
        return r_.Mensagem(t, b, i, ti, p);
    }
    Resposta MensagemCatalogo(int id, const std::string& t, Botoes b, Icone i, const std::string& ti) override
    {
        // The guard's own message is not a question of the read.
        if (t.rfind("Erro inesperado", 0) != 0) Conta();
        return r_.MensagemCatalogo(id, t, b, i, ti);
    }
    std::optional<std::string> EntradaTexto(const std::string& p, const std::string& t, const std::string& d) override
    {
        Conta();
        return r_.EntradaTexto(p, t, d);
    }
    std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo& p) override
    {
        Conta();
        return r_.ArquivoParaAbrir(p);
    }
    std::optional<ArquivoEscolhido> ArquivoParaSalvar(const PedidoArquivo& p) override { return r_.ArquivoParaSalvar(p); }
    std::optional<std::string> EscolhePasta(const std::string& t, const std::string& i) override { return r_.EscolhePasta(t, i); }
    std::optional<uint32_t> EscolheCor(uint32_t i) override { return r_.EscolheCor(i); }
    void Bipe() override {}
    bool AbreEndereco(const std::string&) override { return false; }

private:
    void Conta()
    {
        if (++chamadas == lancaEm) throw std::runtime_error("diálogo falhou");
    }
    DialogosRoteiro& r_;
};

// What the open document is, as far as a swap could touch it.
struct EstadoDocumento {
    int NumNos, NumBacias;
    float CotaNo1;
    int32_t OrigemE;
    float ComprimentoE;
    std::string Imagem, ImagemProjeto, ImagemNaPlanta, DXF, Arquivo, Pasta, Titulo, Tipo, Resultados;
    bool SerieA;
    int16_t Carregados, Alterada;
    int Status;
    bool operator==(const EstadoDocumento&) const = default;
};

std::string Corpo(const std::string& arquivo)
{
    // Past the 128-byte header (path and time of saving).
    return LeArquivoInteiro(arquivo).substr(128);
}

class TrocaDocumento : public ::testing::Test {
protected:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
        ASSERT_TRUE(ControlaBancoSeries(0));
        PrefixoResultados = AlinhaPrefixo("SIM");
        FazB();
        FazA();
    }
    void TearDown() override
    {
        RedeIncerta = false;
        ControlaBancoSeries(2);
    }

    // B: the example with a missing picture and a missing drawing, its
    // network file and a results file of a run.
    void FazB()
    {
        const std::string exemplo = pasta.Arquivo("exemplo.PRJ");
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", exemplo);
        ASSERT_TRUE(LeDocumento(exemplo));
        Nos[1].CotaTerreno = 777;
        ImagemFundoProjeto = ArquivoImagemFundo = "falta.png";
        ArqDXFTopografia = pasta.Arquivo("falta.dxf");
        int16_t status = 0;
        GravaArquivoRede(b, status);
        ASSERT_EQ(status, 6);
        ArquivoRede = b;
        RedeAlterada = 0;
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(true).Desfecho, DesfechoCalculo::Concluido);
        bRes = ArquivoResultados;
        bytesB = LeArquivoInteiro(b);
        bytesBRes = LeArquivoInteiro(bRes);
        ArqDXFTopografia.clear();
    }
    // A: the example with a series of its own, open.
    void FazA()
    {
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", a);
        ASSERT_TRUE(LeDocumento(a));
        std::string erro;
        GaranteTabelaSeries("Precip");
        ASSERT_TRUE(GravaSerieNoBanco(0, "Precip", "SERIEA", 2, {1, 2}, {3, 4}, 1, 1, erro)) << erro;
        int16_t status = 0;
        GravaArquivoRede(a, status);
        ASSERT_EQ(status, 6);
        bytesA = LeArquivoInteiro(a);
        AbreA();
    }
    void AbreA()
    {
        RedeIncerta = false;
        GravaArquivoInteiro(a, bytesA);
        DiretorioDados = pasta.ComBarra();
        ASSERT_TRUE(LeDocumento(a));
        leitor.atual = "a.png";
        dialogos.roteiro.Limpa();
        inicial = Estado();
    }
    EstadoDocumento Estado() const
    {
        return {NumNos, NumBacias, Nos[1].CotaTerreno, AreaTrabalho.OrigemE, AreaTrabalho.ComprimentoE,
                ArquivoImagemFundo, ImagemFundoProjeto, leitor.atual, ArqDXFTopografia, ArquivoRede,
                DiretorioDados, janela.titulo, TipoDocumento, ArquivoResultados,
                LeSerieDoBanco("Precip", "SERIEA").Encontrada, ResultadosCarregados, RedeAlterada, StatusResultados};
    }
    // Reads B as "Lê..." does, under the guard; true when the read went through or failed cleanly.
    bool LeB(const std::string& arquivo, bool& lido)
    {
        const auto barra = arquivo.rfind('/');
        return ExecutaProtegido("Lê", [&] { lido = LeDocumento(arquivo, arquivo.substr(0, barra + 1)); });
    }
    // After a read of `arquivo` failed: A as it was and "Salva" writes A into
    // A's file; or B was in place when it failed and "Salva" asks.
    void ConfereAposFalha(bool semExcecao, bool lido)
    {
        EXPECT_EQ(LeArquivoInteiro(b), bytesB);
        if (semExcecao && !lido) {
            EXPECT_EQ(Estado(), inicial);
            EXPECT_TRUE(leitor.preparada.empty());
            dialogos.roteiro.Limpa();
            ComandoSalva();
            EXPECT_TRUE(dialogos.roteiro.Registros().empty());
            EXPECT_EQ(Corpo(a), bytesA.substr(128));
        } else {
            // Interrupted after the swap: B is in place, and its file is asked for.
            EXPECT_FALSE(semExcecao);
            EXPECT_TRUE(RedeIncerta);
            EXPECT_EQ(RedeAlterada, -1);
            dialogos.roteiro.Limpa();
            ComandoSalva();
            ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
            EXPECT_EQ(dialogos.roteiro.Registros()[0].tipo, "ArquivoParaSalvar");
            EXPECT_EQ(LeArquivoInteiro(a), bytesA);
        }
        EXPECT_EQ(LeArquivoInteiro(b), bytesB);
        EXPECT_EQ(LeArquivoInteiro(bRes), bytesBRes);
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    LeitorDeTeste leitor;
    const std::string a = pasta.Arquivo("a.PRJ");
    const std::string b = pasta.Arquivo("b.PRJ");
    std::string bRes, bytesA, bytesB, bytesBRes;
    EstadoDocumento inicial;
};

// B's questions: the missing picture (answered Yes), the picture chooser, the
// missing drawing (answered No). Each throws in turn.
TEST_F(TrocaDocumento, DialogoQueLancaEmCadaPergunta)
{
    dialogos.roteiro.esperaErroInesperado = true;
    const std::string nova = pasta.Arquivo("nova.png");
    GravaArquivoInteiro(nova, "png");
    for (const bool resultados : {false, true}) {
        const std::string arquivo = resultados ? bRes : b;
        for (int k = 1;; ++k) {
            SCOPED_TRACE((resultados ? "resultados, pergunta " : "rede, pergunta ") + std::to_string(k));
            AbreA();
            DialogosQueLancam lancam(dialogos.roteiro);
            lancam.lancaEm = k;
            dialogos.roteiro.Responde(Resposta::Sim);
            dialogos.roteiro.Responde(ArquivoEscolhido{nova, 1});
            dialogos.roteiro.Responde(Resposta::Nao);
            bool lido = false;
            const bool semExcecao = LeB(arquivo, lido);
            if (lido && semExcecao) {
                // Past the last question: the read went through, B whole.
                EXPECT_GE(k, 3);
                EXPECT_EQ(ArquivoImagemFundo, nova);
                EXPECT_EQ(leitor.atual, nova);
                EXPECT_FALSE(RedeIncerta);
                break;
            }
            ConfereAposFalha(semExcecao, lido);
            ASSERT_LT(k, 10);
        }
    }
}

// An allocation that fails part-way, at every power-of-two step of the read.
TEST_F(TrocaDocumento, MemoriaQueFaltaEmCadaEtapa)
{
    dialogos.roteiro.esperaErroInesperado = true;
    for (const bool resultados : {false, true}) {
        const std::string arquivo = resultados ? bRes : b;
        for (long n = 1;; n *= 2) {
            SCOPED_TRACE((resultados ? "resultados, alocação " : "rede, alocação ") + std::to_string(n));
            AbreA();
            dialogos.roteiro.Responde(Resposta::Nao);
            dialogos.roteiro.Responde(Resposta::Nao);
            bool lido = false;
            AlocacoesAteFalhar = n;
            const bool semExcecao = LeB(arquivo, lido);
            const bool falhou = AlocacoesAteFalhar == 0;
            AlocacoesAteFalhar = 0;
            if (!falhou) {
                EXPECT_TRUE(lido && semExcecao);
                break;
            }
            const std::vector<std::string> textos = dialogos.roteiro.Textos();
            ConfereAposFalha(semExcecao, lido);
            // The message names the failure, whichever guard caught it.
            ASSERT_FALSE(textos.empty());
            EXPECT_NE(textos.back().find("memória insuficiente"), std::string::npos) << textos.back();
        }
    }
}

// A series database that cannot be staged: the read fails, A as it was.
TEST_F(TrocaDocumento, BancoDeSeriesQueFalha)
{
    for (const bool resultados : {false, true}) {
        SCOPED_TRACE(resultados ? "resultados" : "rede");
        AbreA();
        const std::string lido = CaminhoBancoSeries() + ".lido";
        std::filesystem::create_directories(lido + "/x");
        bool foiLido = true;
        EXPECT_TRUE(LeB(resultados ? bRes : b, foiLido));
        EXPECT_FALSE(foiLido);
        std::filesystem::remove_all(lido);
        ConfereAposFalha(true, false);
    }
}

// "Novo" empties the series database only once the new network is in
// place: a Cancel at the save question keeps A's series.
TEST_F(TrocaDocumento, NovoCanceladoGuardaOBanco)
{
    RedeAlterada = -1;
    dialogos.roteiro.Responde(Resposta::Cancela);
    EXPECT_FALSE(NovaRede(0));
    EXPECT_TRUE(LeSerieDoBanco("Precip", "SERIEA").Encontrada);
    dialogos.roteiro.Responde(Resposta::Nao);
    EXPECT_TRUE(NovaRede(0));
    EXPECT_FALSE(LeSerieDoBanco("Precip", "SERIEA").Encontrada);
    EXPECT_TRUE(ArquivoRede.empty());
}

// After a results file is read, "Salva" proposes the network file the
// results came from; the save dialog's replace question still guards it.
TEST_F(TrocaDocumento, SalvaAposResultadosPropoeARedeDeOrigem)
{
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(bRes));
    EXPECT_EQ(janela.titulo, TituloDoDocumento(b));
    EXPECT_TRUE(ArquivoRede.empty());
    dialogos.roteiro.Limpa();
    ComandoSalva();
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    const RegistroDialogo& pedido = dialogos.roteiro.Registros()[0];
    EXPECT_EQ(pedido.tipo, "ArquivoParaSalvar");
    EXPECT_EQ(pedido.nome, b);
    EXPECT_EQ(LeArquivoInteiro(b), bytesB);
}

} // namespace
