/*
 * Tests reading and writing the binary network file against hand-built fixtures in a temporary
 * data folder. Each test writes a fixture, opens it with LeDocumento and checks the global tables,
 * the series database and the dialogs, whose answers are queued in the fixture's roteiro before
 * the call that asks. Observa captures everything a read may change, and EstadoObservado compares
 * networks by their written bytes, so a failed read can be shown to change nothing and a
 * save-then-read to lose nothing. Save tests cover the backup copy, a write cut short by a size
 * limit, and paths too long for their fixed fields or outside Windows-1252.
 */
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "model/BancoSeries.h"
#include "model/ConteudoDaRede.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "model/GravacaoSegura.h"
#include "model/LeArquivoRede.h"
#include "mainwindow/ImagemFundo.h"
#include "app/ComandosDocumento.h"
#include "tests/model/ArquivosNaPasta.h"
#include "tests/model/BancoDeTeste.h"
#include "tests/model/FixturesRede.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Everything a read may change, to show that a failed one changed nothing.
struct EstadoObservado {
    TipoConteudoRede rede;
    std::string banco;
    std::string arquivoRede, diretorioDados;
    int16_t redeAlterada, suspenso;
    float larguraDesenho;
    bool operator==(const EstadoObservado& o) const
    {
        // Both networks go through the same writer with empty paths, so every written field counts
        // even where the network types have no equality of their own.
        GravadorBinario a, b;
        EscreveBlocoRede(a, rede, "", "");
        EscreveBlocoRede(b, o.rede, "", "");
        return a.Bytes() == b.Bytes() && banco == o.banco && arquivoRede == o.arquivoRede &&
               diretorioDados == o.diretorioDados && redeAlterada == o.redeAlterada && suspenso == o.suspenso &&
               larguraDesenho == o.larguraDesenho;
    }
};

EstadoObservado Observa()
{
    // The database is taken as the file's bytes, so any change to it shows.
    return {CapturaRede(), LeArquivoInteiro(CaminhoBancoSeries()), ArquivoRede, DiretorioDados, RedeAlterada,
            RedesenhoSuspenso, VistaPlanta.LarguraDesenho};
}

class ArquivoRedeTeste : public ArquivosNaPastaTeste {
protected:
    // Three series make the expected names S1, S2 and S3.
    ArquivoRedeTeste() : ArquivosNaPastaTeste(3) {}
    // Writes a fixture of `versao` as a file and gives its path.
    std::string Fixture(const std::string& versao, const std::string& nome = "fixture.PRJ")
    {
        // Each call embeds the `banco` made in SetUp, whatever the open database holds by then.
        GravaArquivoInteiro(pasta.Arquivo(nome), MontaFixtureRede(versao, banco).bytes);
        return pasta.Arquivo(nome);
    }
};

} // namespace

TEST_F(ArquivoRedeTeste, FixtureLidaSubstituiTudoEPedeRedesenho)
{
    // Set beforehand to show the read resets RedeAlterada and keeps the general data the file
    // lacks.
    RedeAlterada = -1;
    DadosGerais.AplicaDuracao = 1;
    DadosGerais.DuracaoChuvaGeral = 3.5f;
    // The picture and the topography the fixture names are not on this machine: asked for, then dropped.
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{"Arquivo de Imagem de Fundo não encontrado: /img/fundo.bmp\nDeseja selecionar um arquivo agora?",
                                        "Arquivo de Topografia não encontrado: /dxf/topo.dxf\nDeseja selecionar um arquivo agora?"}));
    EXPECT_EQ(NumNos, 3);
    // The node table holds 20 slots beyond the 3 nodes.
    EXPECT_EQ(Nos.Tamanho(), 23);
    EXPECT_EQ(NumBacias, 2);
    EXPECT_EQ(Bacias[2].PorcentagemChuva, 80.0f);
    EXPECT_EQ(NumRios, 1);
    // Each id takes 6 bytes, so three ids make 18 characters.
    EXPECT_EQ(RiosDaRede[1].IdsNosRio, "N1    N2    N3    ");
    EXPECT_EQ(NumPoligonosArea, 1);
    EXPECT_EQ(DadosGerais.CNPadrao, 72);
    EXPECT_EQ(DadosGerais.AplicaDuracao, 1);        // not in the file: kept
    EXPECT_EQ(DadosGerais.DuracaoChuvaGeral, 3.5f);
    EXPECT_EQ(ImagemFundoProjeto, "");
    EXPECT_EQ(ArqDXFTopografia, "");
    ASSERT_EQ(LayersDXFTopografia.size(), 1u);
    EXPECT_EQ(LayersDXFTopografia[0].Cor, 7);
    EXPECT_EQ(OpcoesTracado.TracadoGeorreferenciado, -1);
    EXPECT_EQ(ArquivoRede, pasta.Arquivo("fixture.PRJ"));
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(RedesenhoSuspenso, 0);
    EXPECT_EQ(LeArquivoInteiro(CaminhoBancoSeries()), banco);  // exactly N bytes
    ASSERT_TRUE(BancoSeriesAberto);
    EXPECT_EQ(BancoSeriesAberto->NomesDasSeries("Precip"), (std::vector<std::string>{"S1", "S2", "S3"}));
    // 600 m x 400 m on a 9000 x 6000 viewport: b = a, so the height is fixed.
    EXPECT_EQ(VistaPlanta.AlturaDesenho, 6000.0f);
    EXPECT_EQ(VistaPlanta.LarguraDesenho, 9000.0f);
    // Plan positions recomputed: node 1 sits at the origin, left and bottom.
    EXPECT_EQ(Nos[1].XPlanta, 0.0f);
    // Plan Y grows downward, so the bottom of the area is at the drawing height of 6000.
    EXPECT_EQ(Nos[1].YPlanta, 6000.0f);
}

// A picture reader that loads any file.
class LeitorAceitaTudo final : public LeitorImagemFundo {
public:
    // Installs itself for its lifetime and uninstalls on destruction, so each test that declares
    // one ends with no reader of its own installed.
    LeitorAceitaTudo() { InstalaLeitorImagemFundo(this); }
    ~LeitorAceitaTudo() override { InstalaLeitorImagemFundo(nullptr); }
    // Records the path and always succeeds; Tamanho then reports 300 x 200.
    bool Carrega(const std::string& caminho, std::string&) override { atual = caminho; return true; }
    void Esvazia() override { atual.clear(); }
    TamanhoImagem Tamanho() const override { return atual.empty() ? TamanhoImagem{} : TamanhoImagem{300, 200}; }
    std::string atual;
};

TEST_F(ArquivoRedeTeste, ImagemEscolhidaNoLugarDaQueFaltaMarcaARedeAlterada)
{
    LeitorAceitaTudo leitor;
    const std::string nova = pasta.Arquivo("nova.png");
    GravaArquivoInteiro(nova, "png");
    RedeAlterada = 0;
    // "Yes" to the missing picture, then the chooser's answer with the new file.
    dialogos.roteiro.Responde(Resposta::Sim);
    dialogos.roteiro.Responde(ArquivoEscolhido{nova, 1});
    dialogos.roteiro.Responde(Resposta::Nao);  // the topography
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    EXPECT_EQ(ImagemFundoProjeto, nova);
    EXPECT_EQ(RedeAlterada, -1);  // so the save question keeps the new path
}

TEST_F(ArquivoRedeTeste, Versao500DaFlagZeroEPorcentagemCem)
{
    ASSERT_TRUE(LeDocumento(Fixture("5.00")));
    EXPECT_EQ(OpcoesTracado.TracadoGeorreferenciado, 0);
    // 5.00 has no percentage field, so both reaches get 100.
    EXPECT_EQ(Bacias[1].PorcentagemChuva, 100.0f);
    EXPECT_EQ(Bacias[2].PorcentagemChuva, 100.0f);
}

TEST_F(ArquivoRedeTeste, GravaELeDeVoltaComTodosOsCamposIguais)
{
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    // 11 characters and 29 blanks fill the 40-byte name field once written in Windows-1252, so ç
    // and ã must survive both conversions.
    Nos[2].NomeNo = std::string("Represa ção") + std::string(29, ' ');
    const EstadoObservado antes = Observa();
    // Set so the save's reset to 0 can be seen.
    RedeAlterada = -1;
    int16_t status = 0;
    const std::string destino = pasta.Arquivo("copia.PRJ");
    const int32_t tamanho = GravaArquivoRede(destino, status);
    EXPECT_EQ(status, StatusGravacaoOk);
    EXPECT_EQ(static_cast<std::size_t>(tamanho), LeArquivoInteiro(destino).size());
    EXPECT_EQ(RedeAlterada, 0);

    // A series added after the save is gone once the file is read back.
    TipoSerieBanco nova;
    nova.Nome = "Depois";
    std::string erro;
    // A table and series added to the open database after the save; reading the copy must bring
    // back the database as saved.
    ASSERT_TRUE(BancoSeriesAberto->CriaTabela("Qimport", erro)) << erro;
    ASSERT_TRUE(BancoSeriesAberto->AcrescentaSerie("Qimport", nova, erro)) << erro;
    ASSERT_TRUE(LeDocumento(destino));
    EstadoObservado depois = Observa();
    EXPECT_EQ(depois.banco, antes.banco);
    // Only the network path may differ, since the read now names the copy.
    depois.arquivoRede = antes.arquivoRede;
    EXPECT_TRUE(depois == antes);
    EXPECT_EQ(Nos[2].NomeNo.str(), antes.rede.Nos[1].NomeNo.str());
}

TEST_F(ArquivoRedeTeste, SegundaGravacaoGuardaAAnteriorComoBAK)
{
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    // The dot in the folder name shows the backup name is taken from the file's own name, which
    // has no extension.
    const std::string destino = pasta.Arquivo("a.b/rede");
    std::filesystem::create_directory(pasta.Arquivo("a.b"));
    int16_t status = 0;
    GravaArquivoRede(destino, status);
    ASSERT_EQ(status, StatusGravacaoOk);
    // The first save to a new path leaves no backup.
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("a.b/rede.BAK")));
    const std::string primeira = LeArquivoInteiro(destino);
    DadosGerais.CNPadrao = 81;
    GravaArquivoRede(destino, status);
    ASSERT_EQ(status, StatusGravacaoOk);
    EXPECT_EQ(LeArquivoInteiro(pasta.Arquivo("a.b/rede.BAK")), primeira);
    EXPECT_NE(LeArquivoInteiro(destino), primeira);
    // The extension is replaced, ".prj" becoming ".BAK", not appended.
    EXPECT_EQ(CaminhoBackup("/x/rede.prj"), "/x/rede.BAK");
}

TEST_F(ArquivoRedeTeste, GravacaoQueFalhaNoMeioDeixaOArquivoAnteriorEDizQueFalhou)
{
    dialogos.roteiro.Responde(Resposta::Nao);  // the fixture's picture and drawing are not on this machine
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    // Clears the reading's dialogs so only the save's message is counted.
    dialogos.roteiro.Limpa();
    const std::string destino = pasta.Arquivo("rede.PRJ");
    // Earlier contents that must survive the failed save.
    GravaArquivoInteiro(destino, "anterior");
    RedeAlterada = -1;
    int16_t status = 0;
    const int32_t tamanho = [&] {
        // The limit object lives only inside the lambda, so the test's later file reads run
        // without it.
        LimiteTamanhoArquivo cheio(1000);
        return GravaArquivoRede(destino, status);
    }();
    EXPECT_EQ(tamanho, 0);
    EXPECT_EQ(status, StatusGravacaoFalhou);
    // Still -1: the network still counts as unsaved.
    EXPECT_EQ(RedeAlterada, -1);
    EXPECT_EQ(LeArquivoInteiro(destino), "anterior");
    // No backup is left, since the earlier file stays in place.
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("rede.BAK")));
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    // The system's own words for the error, in the language it speaks.
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Erro:\n" + std::string(std::strerror(EFBIG)) + ". Durante gravação.");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Drox 2002");
}

TEST_F(ArquivoRedeTeste, LeituraQueFalhaNaoMudaNada)
{
    // Opened from another name and version than the cases, so any partial load of a case shows in
    // the comparison.
    ASSERT_TRUE(LeDocumento(Fixture("5.01", "aberta.PRJ")));
    RedeAlterada = -1;
    const EstadoObservado antes = Observa();
    const FixtureRede f = MontaFixtureRede("5.02", banco);
    // The last section starts with a 255-byte path and a 4-byte length, so the database begins 259
    // bytes after it.
    const std::size_t inicioBanco = f.limites.back() + 259;

    std::vector<std::pair<std::string, std::string>> casos;  // name, bytes
    // One case per section boundary, each cutting the file just before that section.
    for (std::size_t corte : f.limites) casos.push_back({"cortado em " + std::to_string(corte), f.bytes.substr(0, corte)});
    casos.push_back({"sem o ultimo byte", f.bytes.substr(0, f.bytes.size() - 1)});
    std::string estragado = f.bytes;
    // Overwrites 1900 bytes inside the embedded database, keeping the file's length.
    for (std::size_t i = 100; i < 2000; ++i) estragado[inicioBanco + i] = '\x5a';
    casos.push_back({"banco danificado", estragado});
    std::string jet = f.bytes;
    // The database's first 19 bytes become a Jet header; the rest stays.
    jet.replace(inicioBanco, 19, std::string("\0\1\0\0Standard Jet DB", 19));
    casos.push_back({"banco Jet", jet});
    // A database whose trigger empties Precip after each insert.
    const std::string comGatilho = CriaBancoDeTeste(pasta.Arquivo("gatilho.db"), 1,
        "CREATE TRIGGER t AFTER INSERT ON Precip BEGIN DELETE FROM Precip; END;");
    casos.push_back({"banco com gatilho", MontaFixtureRede("5.02", comGatilho).bytes});
    std::string semArea = f.bytes;
    // limites[3] is the start of the area section, so this zeroes the 600 width float.
    std::fill_n(semArea.begin() + static_cast<std::ptrdiff_t>(f.limites[3]) + 16, 4, '\0');  // ComprimentoE 0
    casos.push_back({"area sem largura", semArea});

    for (const auto& [nome, bytes] : casos) {
        dialogos.roteiro.Limpa();
        GravaArquivoInteiro(pasta.Arquivo("ruim.PRJ"), bytes);
        EXPECT_FALSE(LeDocumento(pasta.Arquivo("ruim.PRJ"))) << nome;
        ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u) << nome;
        EXPECT_EQ(dialogos.roteiro.Textos()[0].rfind("Erro durante leitura:", 0), 0u) << nome;
        // Everything Observa captures must match the state from before the read.
        EXPECT_TRUE(Observa() == antes) << nome;
        // A failed read leaves no ".lido" file beside the open database.
        EXPECT_FALSE(std::filesystem::exists(CaminhoBancoSeries() + ".lido")) << nome;
    }
    dialogos.roteiro.Limpa();
    EXPECT_FALSE(LeDocumento(pasta.Arquivo("nao-existe.PRJ")));
    EXPECT_EQ(dialogos.roteiro.Textos().at(0), "Erro durante leitura:2 / " + std::string(std::strerror(ENOENT)));
}

TEST_F(ArquivoRedeTeste, BancoJetEDitoComClareza)
{
    // A 20-byte Jet header followed by 3000 filler bytes.
    const FixtureRede f = MontaFixtureRede("5.02", std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(3000, 'j'));
    GravaArquivoInteiro(pasta.Arquivo("jet.PRJ"), f.bytes);
    EXPECT_FALSE(LeDocumento(pasta.Arquivo("jet.PRJ")));
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("formato Jet (Microsoft Access), que este programa não lê"),
              std::string::npos);
}

TEST_F(ArquivoRedeTeste, BlocoSemBancoDeixaUmBancoVazioAberto)
{
    // An empty database writes length 0 and no bytes.
    GravaArquivoInteiro(pasta.Arquivo("sem.PRJ"), MontaFixtureRede("5.02", "").bytes);
    ASSERT_TRUE(LeDocumento(pasta.Arquivo("sem.PRJ")));
    ASSERT_TRUE(BancoSeriesAberto);
    EXPECT_FALSE(BancoSeriesAberto->ExisteTabela("Precip"));
}

TEST_F(ArquivoRedeTeste, CaminhoDXFQueNaoCabeNoArquivoFicaPeloNomeOuEAvisado)
{
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    // A network saved deep enough that its drawing's whole path passes 255 bytes.
    const std::string pastaLonga = pasta.Arquivo(std::string(150, 'a') + "/" + std::string(150, 'b'));
    std::filesystem::create_directories(pastaLonga);
    ArqDXFTopografia = pastaLonga + "/topo.dxf";
    ArqDXFRuas = pasta.Arquivo("ruas ✓.dxf");   // a character Windows-1252 lacks, elsewhere
    ArqDXFPontosCotados = pasta.Arquivo("pontos.dxf");
    int16_t status = 0;
    const std::string destino = pastaLonga + "/rede.PRJ";
    GravaArquivoRede(destino, status);
    EXPECT_EQ(status, StatusGravacaoOk);

    const std::string bytes = LeArquivoInteiro(destino);
    // The drawing lies beside the network, so only "topo.dxf" is stored after "1.00": 8 bytes and
    // 247 blanks fill the 255.
    EXPECT_NE(bytes.find("1.00topo.dxf" + std::string(247, ' ')), std::string::npos);
    // A short path fits and is stored whole.
    EXPECT_NE(bytes.find(TextoFixo(pasta.Arquivo("pontos.dxf"), 255)), std::string::npos);
    const std::vector<std::string> textos = dialogos.roteiro.Textos();
    const std::string prefixo = "O caminho do arquivo DXF não cabe no arquivo de rede: ";
    // Only the ruas path warns; the topography stored by its name does not.
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                            [&](const std::string& t) { return t.rfind(prefixo, 0) == 0; }), 1);
    EXPECT_EQ(textos.back(), prefixo + pasta.Arquivo("ruas ✓.dxf"));
    // The drawing is still ours in memory.
    EXPECT_EQ(ArqDXFTopografia, pastaLonga + "/topo.dxf");
}

// The background picture's path follows the drawings' rule: beside the
// network file it is stored by its bare name and found there again on
// reopening (the data folder lies elsewhere); any other path the field cannot
// hold is stored as it is, the save says so, and reopening asks for the file.
TEST_F(ArquivoRedeTeste, CaminhoDaImagemQueNaoCabeFicaPeloNomeOuEAvisado)
{
    LeitorAceitaTudo leitor;
    dialogos.roteiro.Responde(Resposta::Nao);  // the fixture's picture and drawing are not on this machine
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(Fixture("5.02")));
    ArqDXFTopografia.clear();
    const std::string longa = pasta.Arquivo(std::string(150, 'a') + "/" + std::string(150, 'b'));
    const std::string polonesa = pasta.Arquivo("Łódź");
    const std::string outra = pasta.Arquivo("rede");
    struct Caso {
        const char* nome;
        std::string pastaRede, imagem;
        std::string gravado;  // what the field holds, as text
        bool avisa;
    };
    // `gravado` is the field's expected text; `avisa` says whether the save warns and whether
    // reopening then asks for the picture.
    const Caso casos[] = {
        {"longo, ao lado da rede", longa, longa + "/mapa.png", "mapa.png", false},
        {"pasta fora do código, ao lado da rede", polonesa, polonesa + "/mapa.png", "mapa.png", false},
        {"nome fora do código", outra, outra + "/mapa_Łódź.png", outra + "/mapa_Łódź.png", true},
        {"longo, em outra pasta", outra, longa + "/mapa.png", longa + "/mapa.png", true},
    };
    // The data folder is moved elsewhere, so a bare name can only be found beside the network
    // file.
    DiretorioDados = pasta.Arquivo("dados/");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::filesystem::create_directories(c.pastaRede);
        std::filesystem::create_directories(std::filesystem::path(c.imagem).parent_path());
        GravaArquivoInteiro(c.imagem, "png");
        ImagemFundoProjeto = c.imagem;
        ArquivoImagemFundo = c.imagem;
        dialogos.roteiro.Limpa();
        int16_t status = 0;
        const std::string destino = c.pastaRede + "/rede.PRJ";
        GravaArquivoRede(destino, status);
        EXPECT_EQ(status, StatusGravacaoOk);
        EXPECT_EQ(ImagemFundoProjeto, c.imagem);  // still ours in memory
        const std::string bytes = LeArquivoInteiro(destino);
        // The picture field sits just before the "1.00" that opens the topography section.
        EXPECT_NE(bytes.find(TextoFixo(c.gravado, 255) + "1.00"), std::string::npos);
        const std::vector<std::string> avisos = c.avisa
            ? std::vector<std::string>{"O caminho da imagem de fundo não cabe no arquivo de rede: " + c.imagem}
            : std::vector<std::string>{};
        EXPECT_EQ(dialogos.roteiro.Textos(), avisos);

        dialogos.roteiro.Limpa();
        // A picture stored by its full path is not found on reopening, so the reader asks and "No"
        // drops it.
        if (c.avisa) dialogos.roteiro.Responde(Resposta::Nao);
        ASSERT_TRUE(LeDocumento(destino));
        if (c.avisa) {
            ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
            EXPECT_EQ(dialogos.roteiro.Textos()[0].rfind("Arquivo de Imagem de Fundo não encontrado: ", 0), 0u);
            EXPECT_EQ(ImagemFundoProjeto, "");
        } else {
            EXPECT_TRUE(dialogos.roteiro.Textos().empty());
            EXPECT_EQ(ImagemFundoProjeto, c.imagem);
            // The reader was handed the path found beside the network file.
            EXPECT_EQ(leitor.atual, c.imagem);
        }
    }
}
