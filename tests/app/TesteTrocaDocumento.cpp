// A document is replaced whole or not at all. Network A is open, from its
// network file or from its results file; a read of B's network file, of B's
// results file, an import of an old text network or "Novo" fails at each
// step where it can: the dialog layer throws at each question it is asked,
// an allocation fails at every index up to a complete swap, the series
// database cannot be staged. After each: either nothing was replaced (A
// exactly as it was) or the new document is in place whole, with none of A's
// results, type or caption; then "Salva" and the run's save question write
// only A's own file or ask for a name, no other file in the folder changes,
// and no temporary file is left.

#include "app/ComandosDocumento.h"
#include "app/Documento.h"
#include "app/GuardaComandos.h"
#include "app/VerificaRedeSalva.h"
#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "dialogs/ResultadosNo.h"
#include "dxf/ExportaPlantaDXF.h"
#include "dxf/ExportacaoPlantaDXF.h"
#include "app/InicializaGlobais.h"
#include "mainwindow/ImagemFundo.h"
#include "mainwindow/OpcoesTracado.h"
#include "model/ArquivoResultados.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/FalhaDeAlocacao.h"
#include "tests/model/FixturasTextoAntigo.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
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
    float ComprimentoE, PassoGrid, LarguraDesenho;
    std::string Imagem, ImagemProjeto, ImagemNaPlanta, DXF, Arquivo, Proposto, Pasta, Titulo, Tipo, Resultados;
    int16_t Carregados;
    int Status, NumResultados;
    double SomaQmax;
    bool SerieA, BancoAberto;
    bool operator==(const EstadoDocumento&) const = default;
};

void PrintTo(const EstadoDocumento& e, std::ostream* os)
{
    *os << "{nos " << e.NumNos << ", trechos " << e.NumBacias << ", cota1 " << e.CotaNo1 << ", origemE " << e.OrigemE
        << ", dxE " << e.ComprimentoE << ", passo " << e.PassoGrid << ", largura " << e.LarguraDesenho << ", imagem '"
        << e.Imagem << "' '" << e.ImagemProjeto << "' '" << e.ImagemNaPlanta << "', dxf '" << e.DXF << "', arquivo '"
        << e.Arquivo << "', proposto '" << e.Proposto << "', pasta '" << e.Pasta << "', título '" << e.Titulo
        << "', tipo " << e.Tipo << ", resultados '" << e.Resultados << "' carregados " << e.Carregados << " status "
        << e.Status << " registros " << e.NumResultados << " Qmax " << e.SomaQmax << ", SERIEA " << e.SerieA
        << ", banco aberto " << e.BancoAberto << "}";
}

// A swap interrupted after the new document came in place: the database
// may have failed to open, an import may not have dropped its loose nodes
// yet, a missing drawing not been asked about (its reference kept);
// everything else is the new document's.
EstadoDocumento SemOQueSegue(EstadoDocumento e)
{
    e.SerieA = e.BancoAberto = false;
    e.DXF.clear();
    e.NumNos = 0;
    e.CotaNo1 = 0;
    return e;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Arquivos(const std::filesystem::path& pasta)
{
    std::map<std::string, std::string> a;
    for (const auto& e : std::filesystem::directory_iterator(pasta))
        a[e.path().filename().string()] = LeArquivoInteiro(e.path().string());
    return a;
}

enum class Troca { Rede, Resultados, Importacao, Novo };
enum class Origem { Rede, Resultados };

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
        // An old text network of version 1.04: rain and in-line reservoir
        // series, no imported flows nor off-line tables (fewer series to
        // write keep the table short), and a missing picture to ask about.
        TipoPartesArquivo partes;
        partes.importados = partes.f11 = partes.desagregacao = partes.offLine = partes.topografia = false;
        GravaArquivoInteiro(antiga, ArquivoTextoAntigo("1.04", partes));
        AbreA();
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
        ArqDXFTopografia.clear();
    }
    // A: the example with a series of its own and a grid of its own,
    // its network file and a results file of a run.
    void FazA()
    {
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", a);
        ASSERT_TRUE(LeDocumento(a));
        std::string erro;
        GaranteTabelaSeries("Precip");
        ASSERT_TRUE(GravaSerieNoBanco(0, "Precip", "SERIEA", 2, {1, 2}, {3, 4}, 1, 1, erro)) << erro;
        // The spacing set as "Traçado da rede" sets it.
        TipoEstadoTracado tracado = CarregaEstadoTracado();
        tracado.TextoGrid = "1000";
        ASSERT_TRUE(AplicaEstadoTracado(tracado));
        int16_t status = 0;
        GravaArquivoRede(a, status);
        ASSERT_EQ(status, 6);
        bytesA = LeArquivoInteiro(a);
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(true).Desfecho, DesfechoCalculo::Concluido);
        aRes = ArquivoResultados;
    }
    void AbreA(Origem origem = Origem::Rede, std::optional<Troca> troca = std::nullopt)
    {
        RedeIncerta = false;
        GravaArquivoInteiro(a, bytesA);
        std::filesystem::remove(pasta.Arquivo("a.BAK"));
        DiretorioDados = pasta.ComBarra();
        dialogos.roteiro.Responde(Resposta::Nao);
        ASSERT_TRUE(LeDocumento(origem == Origem::Rede ? a : aRes));
        leitor.atual = "a.png";
        dialogos.roteiro.Limpa();
        if (troca) Prepara(*troca);
        inicial = Estado();
        arquivos = Arquivos(pasta.Caminho());
    }
    // Before the swap: the answers it is given ("Não" to every question),
    // and for "Novo" a network changed, so that the save question is asked.
    void Prepara(Troca troca)
    {
        if (troca == Troca::Novo) RedeAlterada = -1;
        dialogos.roteiro.Responde(Resposta::Nao);
        if (troca != Troca::Novo) dialogos.roteiro.Responde(Resposta::Nao);
    }
    EstadoDocumento Estado() const
    {
        double soma = 0;
        for (int i = 1; i <= ResultadosBacias.Tamanho(); ++i) soma += ResultadosBacias[i].QmaxFinal;
        return {NumNos, NumBacias, NumNos > 0 ? Nos[1].CotaTerreno : 0.0f, AreaTrabalho.OrigemE,
                AreaTrabalho.ComprimentoE, AreaTrabalho.PassoGrid, VistaPlanta.LarguraDesenho, ArquivoImagemFundo,
                ImagemFundoProjeto, leitor.atual, ArqDXFTopografia, ArquivoRede, ArquivoRedeProposto, DiretorioDados,
                janela.titulo, TipoDocumento, ArquivoResultados, ResultadosCarregados, StatusResultados,
                ResultadosBacias.Tamanho(), soma, LeSerieDoBanco("Precip", "SERIEA").Encontrada,
                BancoSeriesAberto != nullptr};
    }
    const std::string& Arquivo(Troca troca) const
    {
        return troca == Troca::Rede ? b : troca == Troca::Resultados ? bRes : antiga;
    }
    // The swap as its command runs it, under the guard, after Prepara:
    // "Lê..." of a file (its folder the data folder), or "Novo". True when
    // it went through with no failure caught.
    bool Executa(Troca troca)
    {
        if (troca == Troca::Novo)
            return ExecutaProtegido("Novo", [] { ComandoNovo(); }) && ArquivoRede.empty() && NumNos == 0;
        const std::string& arquivo = Arquivo(troca);
        bool lido = false;
        return ExecutaProtegido("Lê", [&] { lido = LeDocumento(arquivo, ComBarraFinal(PastaDoCaminho(arquivo))); }) && lido;
    }
    // After a swap that failed: A as it was, or the new document in place as
    // `controle` (the same swap gone through) is, interrupted or not.
    void ConfereDocumento(const EstadoDocumento& controle)
    {
        const EstadoDocumento agora = Estado();
        EXPECT_TRUE(leitor.preparada.empty());
        if (agora == inicial) return;
        if (!RedeIncerta) {
            EXPECT_EQ(agora, controle);
            return;
        }
        EXPECT_EQ(SemOQueSegue(agora), SemOQueSegue(controle));
        EXPECT_EQ(RedeAlterada, -1);
    }
    // "Salva", then the run's save question answered "Sim" after an edit:
    // each writes the open network's own file or asks for a name (refused
    // here). Only A's file may change, and only to A's network; B's network
    // file only when B came in place from it whole; nothing else in the
    // folder changes and nothing is left behind.
    void ConfereSalvamentos()
    {
        const bool aAberta = Estado() == inicial && ArquivoRede == a;
        const bool bAberta = !RedeIncerta && ArquivoRede == b;
        dialogos.roteiro.Limpa();
        ComandoSalva();
        RedeAlterada = -1;
        dialogos.roteiro.Responde(Resposta::Sim);
        EXPECT_FALSE(VerificaRedeSalva() && !aAberta && !bAberta);
        for (const auto& [nome, bytes] : Arquivos(pasta.Caminho())) {
            SCOPED_TRACE(nome);
            const auto antes = arquivos.find(nome);
            if (nome == "a.BAK" || nome == NomeArquivoBancoSeries || (nome == "b.BAK" && bAberta)) continue;
            if (nome == "a.PRJ" && aAberta) {
                EXPECT_EQ(bytes.substr(128), bytesA.substr(128));
            } else if (nome == "b.PRJ" && bAberta) {
                EXPECT_GT(bytes.size(), 128u);
            } else {
                ASSERT_NE(antes, arquivos.end()) << "arquivo novo";
                EXPECT_TRUE(bytes == antes->second) << "arquivo alterado";
            }
        }
    }
    // After a failure: the message names it.
    static void ConfereMensagem(const std::vector<std::string>& textos)
    {
        bool dita = false;
        for (const std::string& t : textos) dita = dita || t.find("memória insuficiente") != std::string::npos;
        EXPECT_TRUE(dita) << (textos.empty() ? std::string("nenhuma mensagem") : textos.back());
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    LeitorDeTeste leitor;
    const std::string a = pasta.Arquivo("a.PRJ");
    const std::string b = pasta.Arquivo("b.PRJ");
    const std::string antiga = pasta.Arquivo("antiga.prj");
    std::string aRes, bRes, bytesA, bytesB;
    EstadoDocumento inicial;
    std::map<std::string, std::string> arquivos;
};

struct CasoTroca {
    Troca troca;
    Origem origem;
};

std::string NomeCaso(const ::testing::TestParamInfo<CasoTroca>& info)
{
    static const char* const trocas[] = {"LeRede", "LeResultados", "ImportaTexto", "Novo"};
    return std::string(trocas[static_cast<int>(info.param.troca)]) +
           (info.param.origem == Origem::Rede ? "_ComARedeAberta" : "_ComOsResultadosAbertos");
}

class TabelaTroca : public TrocaDocumento, public ::testing::WithParamInterface<CasoTroca> {
protected:
    void SetUp() override
    {
        TrocaDocumento::SetUp();
        if (HasFatalFailure()) return;
        // The swap gone through, from A open as this case opens it.
        AbreA(GetParam().origem, GetParam().troca);
        ASSERT_TRUE(Executa(GetParam().troca)) << ::testing::PrintToString(dialogos.roteiro.Textos());
        ASSERT_FALSE(RedeIncerta);
        controle = Estado();
        EXPECT_TRUE(controle.BancoAberto);
        // None of A's: its results, document type, caption.
        const bool resultados = GetParam().troca == Troca::Resultados;
        EXPECT_EQ(controle.Tipo, resultados ? "RES" : "PRJ");
        EXPECT_EQ(controle.Carregados, resultados ? -1 : 0);
        EXPECT_EQ(controle.SomaQmax > 0, resultados);
        EXPECT_EQ(controle.NumResultados, NumBacias);
        EXPECT_EQ(controle.Titulo, TituloDoDocumento(GetParam().troca == Troca::Novo ? "" : resultados ? b
                                                                                      : Arquivo(GetParam().troca)));
        AbreA(GetParam().origem);
    }
    EstadoDocumento controle;
};

// Each question a swap asks (the save question, the missing picture, the
// missing drawing, the grid spacing) throws in turn.
TEST_P(TabelaTroca, DialogoQueLancaEmCadaPergunta)
{
    dialogos.roteiro.esperaErroInesperado = true;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("pergunta " + std::to_string(k));
        AbreA(GetParam().origem, GetParam().troca);
        DialogosQueLancam lancam(dialogos.roteiro);
        lancam.lancaEm = k;
        Executa(GetParam().troca);
        if (lancam.chamadas < k) {
            // Past the last question: the swap went through.
            EXPECT_EQ(Estado(), controle);
            EXPECT_FALSE(RedeIncerta);
            break;
        }
        ConfereDocumento(controle);
        ConfereSalvamentos();
        ASSERT_LT(k, 10);
        if (HasFailure()) break;
    }
}

// An allocation fails at every index up to a complete swap.
TEST_P(TabelaTroca, MemoriaQueFaltaEmCadaAlocacao)
{
    dialogos.roteiro.esperaErroInesperado = true;
    int bancoFechado = 0;
    for (long n = 1;; ++n) {
        AbreA(GetParam().origem, GetParam().troca);
        AlocacoesAteFalhar = n;
        Executa(GetParam().troca);
        const bool falhou = AlocacoesAteFalhar == 0;
        AlocacoesAteFalhar = 0;
        SCOPED_TRACE("alocação " + std::to_string(n));
        if (!falhou) {
            EXPECT_EQ(Estado(), controle);
            EXPECT_FALSE(RedeIncerta);
            RecordProperty("alocacoes", std::to_string(n));
            break;
        }
        if (!BancoSeriesAberto) ++bancoFechado;
        // However the read ended, the status bar no longer says it is reading.
        EXPECT_EQ(janela.paineis[4], "");
        const std::vector<std::string> textos = dialogos.roteiro.Textos();
        ConfereDocumento(controle);
        if (Estado() == inicial || RedeIncerta) ConfereMensagem(textos);
        ConfereSalvamentos();
        if (HasFailure()) break;
    }
    // The table reached the database's reopening after the swap: that
    // failure is told and leaves the network uncertain like any other.
    EXPECT_GT(bancoFechado, 0);
}

INSTANTIATE_TEST_SUITE_P(Trocas, TabelaTroca,
                         ::testing::Values(CasoTroca{Troca::Rede, Origem::Rede},
                                           CasoTroca{Troca::Rede, Origem::Resultados},
                                           CasoTroca{Troca::Resultados, Origem::Rede},
                                           CasoTroca{Troca::Resultados, Origem::Resultados},
                                           CasoTroca{Troca::Importacao, Origem::Rede},
                                           CasoTroca{Troca::Importacao, Origem::Resultados},
                                           CasoTroca{Troca::Novo, Origem::Rede},
                                           CasoTroca{Troca::Novo, Origem::Resultados}),
                         NomeCaso);

// After a run (or with a results file open), a read of another network, an
// import and "Novo" bring no results: the node dialog shows none and the
// plan's DXF export writes none of the old flows.
TEST_F(TrocaDocumento, ResultadosNaoPassamAOutroDocumento)
{
    PastaTemporaria saida;
    OpcoesExportaDXF[1] = 1;
    OpcoesExportaDXF[2] = OpcoesExportaDXF[3] = 0;
    for (const Troca troca : {Troca::Rede, Troca::Importacao, Troca::Novo}) {
        for (const Origem origem : {Origem::Rede, Origem::Resultados}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(troca)) + (origem == Origem::Rede ? " após rodada" : " após RES"));
            AbreA(origem);
            if (origem == Origem::Rede) {
                CalculoParado = 0;
                ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido);
            }
            ASSERT_GT(Estado().SomaQmax, 0);
            Prepara(troca);
            ASSERT_TRUE(Executa(troca)) << ::testing::PrintToString(dialogos.roteiro.Textos());
            EXPECT_EQ(ResultadosCarregados, 0);
            EXPECT_EQ(ResultadosBacias.Tamanho(), NumBacias);
            EXPECT_EQ(Estado().SomaQmax, 0);
            for (int16_t no = 1; no <= NumNos; ++no)
                EXPECT_FALSE(MontaResultadosNo(no, Nos[no].TipoDoNo, false, DadosGerais.IntervaloCalculo).AbasHabilitadas);
            // The export writes flows only for results of the network in place: none here.
            const std::string planta = saida.Arquivo("planta.dxf");
            EXPECT_FALSE(ResultadosDaRedeAtual());
            EXPECT_THROW(ExportaPlantaDXF(planta), ExportacaoSemResultados);
            EXPECT_FALSE(std::filesystem::exists(planta));
        }
    }
}

// After a run (the run window closed on "O&k": the plan's export on), each
// command that puts another document in place leaves the export entry and
// its toolbar button as the results in place say: off for a network, an
// import and "Novo", on for a complete results file. The export reached
// another way then writes nothing, asks for no file, and says why.
TEST_F(TrocaDocumento, ExportacaoDaPlantaSegueOsResultadosAposCadaLeitura)
{
    const Resposta nao = Resposta::Nao;
    struct Caso {
        const char* nome;
        std::vector<DialogosRoteiro::Resposta_t> respostas;  // the file chosen, then "Não" to the missing picture and drawing
        std::function<void()> le;
        bool resultados;
    };
    const std::vector<Caso> casos = {
        {"Lê..., rede", {ArquivoEscolhido{b, 1}, nao, nao}, [] { SelecionaArquivoParaLer(); }, false},
        {"Lê..., resultados", {ArquivoEscolhido{bRes, 2}, nao, nao}, [] { SelecionaArquivoParaLer(); }, true},
        {"Lê..., rede antiga importada", {ArquivoEscolhido{antiga, 1}, nao, nao}, [] { SelecionaArquivoParaLer(); },
         false},
        {"arquivo recente", {nao, nao}, [this] {
             ArquivosRecentes[0] = b;
             ComandoArquivoRecente(1);
         }, false},
        {"linha de comando", {nao, nao}, [this] { AbreArquivoDoInicio(b); }, false},
        {"por extensão, resultados", {nao, nao}, [this] { AbreArquivo(bRes); }, true},
        {"Novo", {}, [] { ComandoNovo(); }, false},
    };
    PastaTemporaria saida;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreA();
        CalculoParado = 0;
        ASSERT_EQ(ExecutaRodada(false).Desfecho, DesfechoCalculo::Concluido);
        FechaJanelaCalculo();
        ASSERT_TRUE(janela.menus["mnarqSalvaDXF"]);
        ASSERT_TRUE(janela.botoes[6]);
        RedeAlterada = 0;
        dialogos.roteiro.Limpa();
        for (const auto& r : c.respostas) dialogos.roteiro.Responde(r);
        c.le();
        ASSERT_NE(ArquivoRede, a) << ::testing::PrintToString(dialogos.roteiro.Textos());
        EXPECT_EQ(ResultadosCarregados != 0, c.resultados);
        EXPECT_EQ(janela.menus["mnarqSalvaDXF"], c.resultados);
        EXPECT_EQ(janela.botoes[6], c.resultados);
        if (c.resultados) continue;
        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(ArquivoEscolhido{saida.Arquivo("planta.DXF"), 1});
        exportadxfplanta();
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u) << "nenhum arquivo pedido";
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"A planta não foi exportada: não há resultados de cálculo da rede atual."});
        EXPECT_TRUE(std::filesystem::is_empty(saida.Caminho()));
    }
}

// A series database that cannot be staged: the read fails, A as it was.
TEST_F(TrocaDocumento, BancoDeSeriesQueFalha)
{
    for (const Troca troca : {Troca::Rede, Troca::Resultados, Troca::Novo}) {
        SCOPED_TRACE(static_cast<int>(troca));
        AbreA(Origem::Rede, troca);
        const std::string lido = CaminhoBancoSeries() + (troca == Troca::Novo ? ".novo" : ".lido");
        std::filesystem::create_directories(lido + "/x");
        EXPECT_FALSE(Executa(troca));
        std::filesystem::remove_all(lido);
        EXPECT_EQ(Estado(), inicial);
        ConfereSalvamentos();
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
