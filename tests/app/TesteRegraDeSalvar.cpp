// Every save decides by one rule: a network is written to its own file only
// when that file is a network file of its own and nothing left it uncertain;
// otherwise the save dialog asks. A read that is interrupted before it reads
// leaves the flags as they were, and the open dialog starts beside the open
// file (one named on the command line included).

#include "app/ComandosDocumento.h"
#include "app/GuardaComandos.h"
#include "app/InicializaGlobais.h"
#include "app/VerificaRedeSalva.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "model/ControleBancoSeries.h"
#include "platform/DialogosSobrepostos.h"
#include "tests/model/FixturasTextoAntigo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

class RegraDeSalvar : public ::testing::Test {
public:
    void SetUp() override
    {
        DiretorioDados = pasta.ComBarra();
        ASSERT_TRUE(ControlaBancoSeries(0));
        VistaPlanta = TipoVistaPlanta{};
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 6000;
        VistaPlanta.LarguraDesenho = 9000;
        VistaPlanta.AlturaDesenho = 6000;
        AreaTrabalho = TipoAreaTrabalho{};
        dialogos.roteiro.esperaErroInesperado = true;
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        RedeIncerta = false;
        RedeImportada = false;
        RedeAlterada = 0;
        ArquivoRede.clear();
    }
    // The example network, read from its own file at `caminho`.
    void AbreExemplo(const std::string& caminho)
    {
        std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
        std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", caminho,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(LeDocumento(caminho));
        dialogos.roteiro.Limpa();
    }
    // An old text network, imported; the picture and drawings it names are
    // not here and are dropped.
    void ImportaAntiga(const std::string& caminho)
    {
        GravaArquivoInteiro(caminho, ArquivoTextoAntigo("3.12", {}));
        for (int i = 0; i < 3; ++i) dialogos.roteiro.Responde(Resposta::Nao);
        ASSERT_TRUE(LeDocumento(caminho));
        ASSERT_EQ(NumBacias, 3);
        dialogos.roteiro.Limpa();
    }

    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// After an old-text import and after an interrupted command, each save path
// ("Salva", "Salva rede atual?", the run's question) goes through the save
// dialog, which proposes a network file; the file read stays byte-equal.
TEST_F(RegraDeSalvar, RedeImportadaOuIncertaSoSalvaPeloDialogo)
{
    struct Origem {
        const char* nome;
        std::function<void(RegraDeSalvar&)> abre;
        std::string lido, proposto;
    };
    const Origem origens[] = {
        {"importada", [](RegraDeSalvar& t) { t.ImportaAntiga(t.pasta.Arquivo("antiga.prj")); },
         pasta.Arquivo("antiga.prj"), pasta.Arquivo("antiga.PRJ")},
        {"incerta",
         [](RegraDeSalvar& t) {
             t.AbreExemplo(t.pasta.Arquivo("a.PRJ"));
             ExecutaProtegido("Apaga marcados", [] { throw std::runtime_error("tabela quebrada"); });
             t.dialogos.roteiro.Limpa();
         },
         pasta.Arquivo("a.PRJ"), pasta.Arquivo("a.PRJ")},
    };
    struct Gravacao {
        const char* nome;
        std::vector<Resposta> antes;  // the question answered before the dialog
        std::function<void()> salva;
    };
    const Gravacao gravacoes[] = {
        {"Salva", {}, [] { ComandoSalva(); }},
        {"Salva rede atual? Sim", {Resposta::Sim}, [] { EXPECT_EQ(PerguntaSalvaRede(), 2); }},
        {"Rede não salva antes do cálculo: Sim", {Resposta::Sim}, [] { EXPECT_FALSE(VerificaRedeSalva()); }},
    };
    for (const Origem& o : origens) {
        for (const Gravacao& g : gravacoes) {
            SCOPED_TRACE(std::string(o.nome) + ", " + g.nome);
            o.abre(*this);
            EXPECT_FALSE(SalvaNoProprioArquivo());
            const std::string bytes = LeArquivoInteiro(o.lido);
            RedeAlterada = -1;
            for (Resposta r : g.antes) dialogos.roteiro.Responde(r);
            dialogos.roteiro.Responde(std::monostate{});
            g.salva();
            const auto& registros = dialogos.roteiro.Registros();
            ASSERT_EQ(registros.size(), g.antes.size() + 1);
            EXPECT_EQ(registros.back().tipo, "ArquivoParaSalvar");
            EXPECT_EQ(registros.back().nome, o.proposto);
            EXPECT_EQ(registros.back().pasta, pasta.Caminho().string());
            EXPECT_EQ(LeArquivoInteiro(o.lido), bytes);
            EXPECT_EQ(RedeAlterada, -1);
            dialogos.roteiro.Limpa();
        }
    }
}

// The network file chosen in that dialog becomes the imported network's own:
// the next "Salva" writes it without asking, and the text file stays as it was.
TEST_F(RegraDeSalvar, RedeImportadaSalvaComNomeViraDoProprioArquivo)
{
    const std::string antiga = pasta.Arquivo("antiga.prj");
    ImportaAntiga(antiga);
    const std::string texto = LeArquivoInteiro(antiga);
    const std::string nova = pasta.Arquivo("nova.PRJ");
    dialogos.roteiro.Responde(ArquivoEscolhido{nova, 1});
    ComandoSalva();
    ASSERT_TRUE(std::filesystem::exists(nova));
    EXPECT_EQ(ArquivoRede, nova);
    EXPECT_TRUE(SalvaNoProprioArquivo());
    RedeAlterada = -1;
    dialogos.roteiro.Limpa();
    ComandoSalva();
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(LeArquivoInteiro(antiga), texto);
}

// The dialog layer throwing before anything is read ("Salva rede atual?", or
// the open dialog of "Lê..." or of nothing at all): the network and its flags
// stay as they were, and the message says so.
TEST_F(RegraDeSalvar, LeituraInterrompidaAntesDeLerNaoMarcaARede)
{
    // A layer that throws at its first question or chooser.
    class DialogosQueLancam final : public DialogosSobrepostos {
    public:
        Resposta Mensagem(const std::string& t, Botoes b, Icone i, const std::string& ti, int p) override
        {
            if (t == "Salva rede atual?") throw std::runtime_error("diálogo falhou");
            return DialogosSobrepostos::Mensagem(t, b, i, ti, p);
        }
        Resposta MensagemCatalogo(int id, const std::string& t, Botoes b, Icone i, const std::string& ti) override
        {
            if (t == "Salva rede atual?") throw std::runtime_error("diálogo falhou");
            return DialogosSobrepostos::MensagemCatalogo(id, t, b, i, ti);
        }
        std::optional<ArquivoEscolhido> ArquivoParaAbrir(const PedidoArquivo&) override
        {
            throw std::runtime_error("diálogo falhou");
        }
    };
    const std::string a = pasta.Arquivo("a.PRJ");
    AbreExemplo(a);
    const int nos = NumNos;
    for (const int16_t alterada : {int16_t{0}, int16_t{-1}}) {
        SCOPED_TRACE(alterada ? "rede alterada: a pergunta lança" : "rede intacta: o diálogo lança");
        RedeAlterada = alterada;
        RedeIncerta = false;
        dialogos.roteiro.Limpa();
        {
            DialogosQueLancam lancam;
            EXPECT_FALSE(ExecutaProtegido("Lê...", [] { SelecionaArquivoParaLer(); }));
        }
        EXPECT_EQ(RedeAlterada, alterada);
        EXPECT_FALSE(RedeIncerta);
        EXPECT_TRUE(SalvaNoProprioArquivo());
        EXPECT_EQ(NumNos, nos);
        EXPECT_EQ(ArquivoRede, a);
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"Erro inesperado em \"Lê...\": diálogo falhou.\nO comando foi interrompido; "
                                           "a rede ficou como estava."});
    }
    // A command that cannot tell is still marked as before.
    RedeAlterada = 0;
    EXPECT_FALSE(ExecutaProtegido("Apaga marcados", [] { throw std::runtime_error("falhou"); }));
    EXPECT_TRUE(RedeIncerta);
}

// A file named on the command line is read without moving the data folder
// (only "Lê..." moves it); the open dialog then starts beside that file, and
// in the data folder once no file is open.
TEST_F(RegraDeSalvar, DialogoDeLeituraComecaAoLadoDoArquivoDoInicio)
{
    const std::string dados = pasta.ComBarra();
    const std::string rede = pasta.Arquivo("outra/a.PRJ");
    std::filesystem::create_directories(pasta.Caminho() / "outra");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    EXPECT_TRUE(AbreArquivoDoInicio(rede));
    EXPECT_EQ(ArquivoRede, rede);
    EXPECT_EQ(DiretorioDados, dados);
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        std::string pasta, nomeProposto;
    };
    const Caso casos[] = {
        {"rede do início", [] {}, pasta.Arquivo("outra"), rede},
        {"rede nova", [] { NovaRede(0); }, pasta.Caminho().string(), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.antes();
        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(std::monostate{});
        SelecionaArquivoParaLer();
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
        EXPECT_EQ(dialogos.roteiro.Registros()[0].tipo, "ArquivoParaAbrir");
        EXPECT_EQ(dialogos.roteiro.Registros()[0].pasta, c.pasta);
        EXPECT_EQ(dialogos.roteiro.Registros()[0].nome, c.nomeProposto);
        EXPECT_EQ(DiretorioDados, dados);
    }
}

} // namespace
