// The import of old text network files as the current network.

#include "FixturasTextoAntigo.h"
#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "model/BancoSeries.h"
#include "model/ConteudoDaRede.h"
#include "model/GravaArquivoRede.h"
#include "model/LeArquivoRede.h"
#include "model/ControleBancoSeries.h"
#include "app/ComandosDocumento.h"
#include "base/GlobaisRede.h"
#include "model/ImportaRedeTexto.h"
#include "model/Rios.h"
#include "model/TabelasRede.h"
#include "base/TextosRede.h"
#include "base/GlobaisCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace {

// The old files name a picture on a Windows drive, found nowhere here.
const std::string PerguntaImagem =
    "Arquivo de Imagem de Fundo não encontrado: C:\\mapas\\fundo.v2.bmp\nDeseja selecionar um arquivo agora?";

// Each test gets its own data folder for the series database, a 9000 by 6000 plan view, scripted
// dialogs, a recording window and an open two-node network, so every import can be checked against
// a known earlier state.
class ImportaRedeTextoTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The drawing paths expected in Versao312ViraARedeAtual are joined to this folder, and the
        // tests count the series database among its entries.
        DiretorioDados = pasta.ComBarra();
        // Setup stops here if the series database cannot be brought up, since the checks read it.
        ASSERT_TRUE(ControlaBancoSeries(0));
        VistaPlanta = TipoVistaPlanta{};
        // These sizes are the ones the screen-coordinate checks pass to CalculaXParaTela and
        // CalculaYParaTela, and an import must keep them.
        VistaPlanta.LarguraMaxJanela = 9000;
        VistaPlanta.AlturaMaxJanela = 6000;
        VistaPlanta.LarguraDesenho = 9000;
        VistaPlanta.AlturaDesenho = 6000;
        AreaTrabalho = TipoAreaTrabalho{};
        MontaRedeAnterior();
    }
    // TearDown runs even when the test body failed, so this call is made after every test.
    void TearDown() override { ControlaBancoSeries(2); }

    // The network open before the import: two nodes, one reach, its own series file.
    void MontaRedeAnterior()
    {
        // Starts from an empty network so the records set below are its whole content.
        ZeraRede();
        Nos.Redimensiona(22);
        NumNos = 2;
        for (int i = 1; i <= 2; ++i) {
            // Ids padded to LarguraId, as stored ids are, giving N1 and N2.
            Nos[i].IdNo = TextoCampo("N" + std::to_string(i), LarguraId);
            // Distinct coordinates, 10000 and 20000, that TipoEstado compares after a failed
            // import.
            Nos[i].CoordE = 10000 * i;
        }
        Bacias.Redimensiona(21);
        NumBacias = 1;
        Bacias[1].IdBacia = TextoCampo("R1", LarguraId);
        Bacias[1].NoInicial = 1;
        Bacias[1].NoFinal = 2;
        // CN 55, the period 7 and CNPadrao 90 below differ from both the defaults and the imported
        // file, so a test can tell where each value came from.
        Bacias[1].CN = 55;
        MontaRios();
        DadosGerais.PeriodoRetorno = 7;
        DadosGerais.CNPadrao = 90;
        // A path and a changed flag of -1 that a successful import replaces with the file's path
        // and 0, and a failed one must keep.
        ArquivoRede = "/dados/anterior.PRJ";
        RedeAlterada = -1;
        // The series file gets known bytes so TipoEstado can show that a failed import did not
        // rewrite it.
        ControlaBancoSeries(3);
        GravaArquivoInteiro(CaminhoBancoSeries(), "séries da rede anterior");
    }

    // Writes a file into the user's folder and returns its full path.
    std::string Arquivo(const std::string& nome, const std::string& texto)
    {
        const std::string caminho = pastaUsuario.Arquivo(nome);
        GravaArquivoInteiro(caminho, texto);
        return caminho;
    }

    PastaTemporaria pasta;          // data folder: the series database
    PastaTemporaria pastaUsuario;   // the user's files
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
};

// What a failed import must leave as it was.
struct TipoEstado {
    // Each member is captured when the object is built, so declaring a TipoEstado just before the
    // call under test takes the snapshot.
    TipoConteudoRede rede = CapturaRede();
    std::string arquivoRede = ArquivoRede;
    int16_t redeAlterada = RedeAlterada;
    int16_t numRios = NumRios;
    float larguraDesenho = VistaPlanta.LarguraDesenho;
    // The raw bytes of the series file, compared whole.
    std::string banco = LeArquivoInteiro(CaminhoBancoSeries());

    // Compares the snapshot with the state now; of the work area only OrigemE and ComprimentoE are
    // checked.
    void ConfereIgual() const
    {
        const TipoConteudoRede agora = CapturaRede();
        EXPECT_EQ(agora.Nos, rede.Nos);
        EXPECT_EQ(agora.Bacias, rede.Bacias);
        EXPECT_EQ(agora.Rios, rede.Rios);
        EXPECT_EQ(agora.VerticesArea, rede.VerticesArea);
        EXPECT_EQ(agora.PoligonosArea, rede.PoligonosArea);
        EXPECT_EQ(agora.DadosGerais, rede.DadosGerais);
        EXPECT_EQ(agora.AreaTrabalho.OrigemE, rede.AreaTrabalho.OrigemE);
        EXPECT_EQ(agora.AreaTrabalho.ComprimentoE, rede.AreaTrabalho.ComprimentoE);
        EXPECT_EQ(agora.ImagemFundo, rede.ImagemFundo);
        EXPECT_EQ(ArquivoRede, arquivoRede);
        EXPECT_EQ(RedeAlterada, redeAlterada);
        EXPECT_EQ(NumRios, numRios);
        EXPECT_EQ(VistaPlanta.LarguraDesenho, larguraDesenho);
        EXPECT_EQ(LeArquivoInteiro(CaminhoBancoSeries()), banco);
    }
};

struct CasoRuim {
    const char* nome;
    const char* procura;  // empty: cut the file after line `linha`
    const char* troca;
    // Line the error message must name; when procura is empty it is also how many lines are kept.
    int linha;
};

class EntradaRuimNaImportacao : public ImportaRedeTextoTeste, public ::testing::WithParamInterface<CasoRuim> {};

TEST_P(EntradaRuimNaImportacao, AvisaALinhaENaoMudaARede)
{
    const CasoRuim& c = GetParam();
    std::string texto = ArquivoTextoAntigo("3.12", {});
    if (std::string(c.procura).empty()) {
        const auto linhas = Linhas(texto);
        texto = JuntaLinhas({linhas.begin(), linhas.begin() + c.linha});
    } else {
        // Only the first match is replaced, so each procura text must occur in the fixture.
        texto.replace(texto.find(c.procura), std::string(c.procura).size(), c.troca);
    }
    const std::string caminho = Arquivo("antiga.prj", texto);
    const TipoEstado antes;

    EXPECT_FALSE(ImportaRedeTexto(caminho));

    const auto textos = dialogos.roteiro.Textos();
    // Exactly one message, the read error, is shown.
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].rfind("Erro durante leitura:", 0), 0u) << textos[0];
    EXPECT_NE(textos[0].find("linha " + std::to_string(c.linha)), std::string::npos) << textos[0];
    antes.ConfereIgual();
    // Nothing written beside the user's file, nothing left in the data folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pastaUsuario.Caminho()), {}), 1);
    // Both folders hold only what was there before: antiga.prj in one, the series file in the
    // other.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
}

// Each case breaks the 3.12 fixture in one place; the line numbers are those of that fixture after
// the change.
INSTANTIATE_TEST_SUITE_P(
    Casos, EntradaRuimNaImportacao,
    ::testing::Values(CasoRuim{"Truncado", "", "", 95},
                      CasoRuim{"ContagemForaDosLimites", "NOS\r\n4", "NOS\r\n0", 17},
                      CasoRuim{"VersaoErrada", "arquivo 3.12", "arquivo 4.00", 1},
                      CasoRuim{"NumeroInvalido", "Tc (h)\r\n0,75", "Tc (h)\r\n0,7.5", 67},
                      CasoRuim{"TrechoInexistente", "Trecho\r\n1 2", "Trecho\r\n1 3", 53}),
    [](const auto& info) { return std::string(info.param.nome); });

// A missing file gives one message and leaves the open network as it was.
TEST_F(ImportaRedeTextoTeste, ArquivoQueNaoExisteNaoMudaARede)
{
    const TipoEstado antes;
    EXPECT_FALSE(ImportaRedeTexto(pastaUsuario.Arquivo("nao_existe.prj")));
    EXPECT_EQ(dialogos.roteiro.Textos().size(), 1u);
    antes.ConfereIgual();
}

// A series of the working database, as stored.
TipoSerieBanco Serie(const std::string& tabela, const std::string& nome)
{
    std::string erro;
    // Opens the database anew on each call, so it reads what the import left on disk.
    const std::unique_ptr<ConexaoSeries> banco = ConexaoSeries::Abre(CaminhoBancoSeries(), erro);
    TipoSerieBanco serie;
    // Failures are recorded as expectations, not assertions, so the caller goes on with an empty
    // series.
    EXPECT_TRUE(banco) << erro;
    if (banco) {
        EXPECT_EQ(banco->LeSerie(tabela, nome, serie, erro), LeituraSerie::Encontrada) << tabela << " " << nome << erro;
    }
    return serie;
}

std::vector<std::string> NomesDasSeries(const std::string& tabela)
{
    std::string erro;
    const std::unique_ptr<ConexaoSeries> banco = ConexaoSeries::Abre(CaminhoBancoSeries(), erro);
    // A database that cannot be opened gives an empty list, which fails the comparisons that use
    // it.
    return banco ? banco->NomesDasSeries(tabela) : std::vector<std::string>{};
}

// Pads a name to a field width, as stored ids and table names are padded.
std::string Campo(const std::string& texto, int largura) { return TextoCampo(texto, static_cast<std::size_t>(largura)); }

TEST_F(ImportaRedeTextoTeste, Versao312ViraARedeAtual)
{
    const std::string caminho = Arquivo("antiga.prj", ArquivoTextoAntigo("3.12", {}));

    // The picture and drawings the old file names are not on this machine: asked for, then dropped.
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(Resposta::Nao);
    ASSERT_TRUE(LeDocumento(caminho));

    // The picture keeps the path written in the file, while the drawing files are looked for in
    // the data folder.
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{PerguntaImagem,
                                        "Arquivo de Topografia não encontrado: " + ComBarraFinal(DiretorioDados)
                                            + "topo.dxf\nDeseja selecionar um arquivo agora?",
                                        "Arquivo de Ruas não encontrado: " + ComBarraFinal(DiretorioDados)
                                            + "ruas.dxf\nDeseja selecionar um arquivo agora?"}));
    EXPECT_EQ(ArqDXFTopografia, "");
    ASSERT_EQ(NumNos, 4);
    ASSERT_EQ(NumBacias, 3);
    ASSERT_EQ(NumRios, 1);
    // The single river runs through all four nodes in order.
    EXPECT_EQ(RiosDaRede[1].IndicesNosRio, (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(Nos[4].ClasseNo, 3);
    // Series names join the node or catchment position to a table code, as with 2RiCV for node 2
    // and 1Ptot for catchment 1.
    EXPECT_EQ(Nos[2].TabCotaVolInLine, Campo("2RiCV", LarguraNomeTabela));
    EXPECT_EQ(Nos[3].TabCotaDescCaptacao, Campo("3RoCD1", LarguraNomeTabela));
    EXPECT_EQ(Bacias[1].TabPrecip, Campo("1Ptot", LarguraNomeTabela));
    EXPECT_EQ(Bacias[3].CN, 80);
    EXPECT_EQ(NumPoligonosArea, 1);
    EXPECT_EQ(NumVerticesArea, 3);

    // General data start from the defaults, not from the network open before.
    EXPECT_EQ(DadosGerais.PeriodoRetorno, 25);
    EXPECT_EQ(DadosGerais.IntervaloCalculo, 0.5f);
    EXPECT_EQ(DadosGerais.CNPadrao, TipoDadosGerais{}.CNPadrao);

    EXPECT_EQ(AreaTrabalho.OrigemE, 1234);
    // The file's work area replaces the old one, but the drawing size stays that of the view set
    // in SetUp.
    EXPECT_EQ(VistaPlanta.LarguraDesenho, 9000.0f);
    EXPECT_EQ(VistaPlanta.AlturaDesenho, 6000.0f);
    // Screen positions are recomputed from the imported origin 1234 and 200000, lengths 600 and
    // 400, and the 9000 by 6000 drawing.
    EXPECT_EQ(Nos[1].XPlanta, *CalculaXParaTela(Nos[1].CoordE, 1234, 600, 9000));
    EXPECT_EQ(Bacias[3].YRotulo, *CalculaYParaTela(Bacias[3].MeioN, 200000, 400, 6000));
    EXPECT_EQ(ImagemFundoProjeto, "");
    EXPECT_EQ(OpcoesTracado.TracadoGeorreferenciado, 0);

    EXPECT_EQ(ArquivoRede, caminho);
    // The imported network counts as unchanged: not modified, redrawing resumed, and the save item
    // disabled.
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_EQ(RedesenhoSuspenso, 0);
    EXPECT_FALSE(janela.menus.at("mnarqSalva"));
    EXPECT_TRUE(janela.menus.at("mnplan"));
    EXPECT_EQ(janela.paineis.at(9), "TR = 25 anos");
    EXPECT_NE(std::find(janela.chamadas.begin(), janela.chamadas.end(), "AjustaPlantaAImagem 0"), janela.chamadas.end());

    const TipoSerieBanco chuva = Serie("Precip", "1Ptot");
    // Three rain values at the 0.5 h step get times 0.5, 1.0 and 1.5; Xmin and Ymax are the
    // extremes of those lists.
    EXPECT_EQ(chuva.X, (std::vector<float>{0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(chuva.Y, (std::vector<float>{1.5f, 2.5f, 3.5f}));
    EXPECT_EQ(chuva.Xmin, 0.5f);
    EXPECT_EQ(chuva.Ymax, 3.5f);
    // The same five levels the reader keeps for node 2, including 12.5.
    EXPECT_EQ(Serie("CotaDesc", "2RiCD").X, (std::vector<float>{0, 1, 2, 3, 12.5f}));
    EXPECT_EQ(Serie("CotaVol", "3RoCV").Y, (std::vector<float>{10, 20}));
    EXPECT_EQ(Serie("Qimport", "4Qimp").X, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(NomesDasSeries("CotaDesc"),
              (std::vector<std::string>{"2RiCD   ", "3RoCD1  ", "3RoCD2  "}));
    // The data folder still has a single entry, so no second database is left beside the working
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
}

TEST_F(ImportaRedeTextoTeste, NoSemTrechoSomeEOsIdsGuardamSeusNumeros)
{
    // The fixture's node without a reach is dropped, so N4 moves to position 3 and NumNos is 3.
    ASSERT_TRUE(ImportaRedeTexto(Arquivo("solto.prj", ArquivoComNoSolto(false))));
    ASSERT_EQ(NumNos, 3);
    EXPECT_EQ(Nos[3].IdNo, Campo("N4", LarguraId));
    // Catchment 2's end node is renumbered to the new position while its id still reads N4.
    EXPECT_EQ(Bacias[2].NoFinal, 3);
    EXPECT_EQ(Bacias[2].IdNoFinal, Campo("N4", LarguraId));
    // Series names use the positions after the drop.
    EXPECT_EQ(Nos[3].TabCotaVolInLine, Campo("3RiCV", LarguraNomeTabela));
    EXPECT_EQ(Serie("CotaVol", "3RiCV").Y, (std::vector<float>{0, 50}));
    EXPECT_EQ(NomesDasSeries("Qimport"), std::vector<std::string>{"3Qimp   "});
    EXPECT_EQ(Serie("Qimport", "3Qimp").Y, std::vector<float>{4});
    // Rain values at a time step of 1 h.
    EXPECT_EQ(Serie("Precip", "1Ptot").X, (std::vector<float>{1, 2}));
}

// A zero interval becomes 1 h; with no general data read, the return period keeps its default and
// series times step by 1.
TEST_F(ImportaRedeTextoTeste, IntervaloZeroViraUmaHora)
{
    TipoPartesArquivo p;
    p.intervalo = "0";
    ASSERT_TRUE(ImportaRedeTexto(Arquivo("zero.prj", ArquivoTextoAntigo("3.12", p))));
    EXPECT_EQ(DadosGerais.IntervaloCalculo, 1.0f);
    EXPECT_EQ(DadosGerais.PeriodoRetorno, TipoDadosGerais{}.PeriodoRetorno);
    EXPECT_EQ(Serie("Precip", "1Ptot").X, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(Serie("Qimport", "4Qimp").X, (std::vector<float>{1, 2}));
}

// A chain of `n` nodes, node `offLine` an off-line reservoir with both
// stage-discharge tables.
std::string ArquivoGrande(int n, int offLine)
{
    // Version, work area and general data, each item on its own CRLF-ended line.
    std::string a = "Versao 3.12\r\nx=0\r\ny=0\r\nE=100000\r\nN=100000\r\nG\r\n1\r\nTR\r\n10\r\nv\r\n0\r\nv\r\n0\r\nM\r\n0\r\n";
    a += "NOS\r\n" + std::to_string(n) + "\r\nn E N t\r\n";
    // Node i sits at E = i, N = 0, kind 3 for the off-line node and 1 for the rest.
    for (int i = 1; i <= n; ++i) a += std::to_string(i) + " " + std::to_string(i) + " 0 " + (i == offLine ? "3" : "1") + "\r\n";
    a += "Imagem\r\n0\r\nTopografia\r\n0\r\nCotas\r\n";
    for (int i = 1; i <= n; ++i) a += std::to_string(i) + " 0\r\n";
    // n - 1 reaches are declared, matching the chain the matrix below builds.
    a += "Ruas\r\n0\r\nTRECHOS\r\n" + std::to_string(n - 1) + "\r\n";
    // Row i puts a 1 only at column i + 1, chaining 1 to 2 to n; for n = 3 the rows are "1 0 1 0",
    // "2 0 0 1" and "3 0 0 0", two reaches.
    for (int i = 1; i <= n; ++i) {
        a += std::to_string(i);
        for (int j = 1; j <= n; ++j) a += j == i + 1 ? " 1" : " 0";
        a += "\r\n";
    }
    a += "CONTORNOS\r\n0\r\nREGISTROS\r\n0\r\n";
    return a;
}

TEST_F(ImportaRedeTextoTeste, TabelasDeReservatorioAlemDoNo999)
{
    // Without records the reading ends before the reservoir tables; add one
    // record and the off-line tables of node 1000.
    std::string texto = ArquivoGrande(1001, 1000);
    texto.replace(texto.find("REGISTROS\r\n0"), std::string("REGISTROS\r\n0").size(),
                  "REGISTROS\r\n1\r\nT\r\n1 2\r\na\r\n0\r\nb\r\n0\r\nA\r\n1\r\nAi\r\n0\r\nAd\r\n0\r\nC\r\n0\r\n"
                  "Tc\r\n1\r\nL\r\n1\r\nV\r\n1\r\nR\r\n0\r\nAm\r\n0\r\nX\r\n0\r\na\r\n0\r\nb\r\n0\r\nc\r\n0\r\nd\r\n0\r\n"
                  "F\r\nsp.idf\r\nD\r\n1\r\nP\r\n0\r\nC\r\n0\r\nCo\r\n0 0 0\r\nO\r\n0 0\r\nCN\r\n70\r\nF\r\n0");
    // Of the three tables after the Res heading, the last two are the stage-discharge tables whose
    // Y values 0, 5 and 0, 7 are checked below.
    texto += "Res\r\nno\r\noff\r\n1\r\n" + Pares30({"1 10"}) + Pares30({"1 0", "2 5"}) + Pares30({"1 0", "3 7"});
    texto += "HIDROGRAMAS\r\n";
    // Four lines for each of the 1001 nodes.
    for (int i = 1; i <= 1001; ++i) texto += "a\r\nb\r\nc\r\n0\r\n";

    ASSERT_TRUE(ImportaRedeTexto(Arquivo("grande.prj", texto))) << dialogos.roteiro.Textos().front();
    ASSERT_EQ(NumNos, 1001);
    EXPECT_EQ(Nos[1000].TipoDoNo, NoReservatorioOffLine);
    // Position 1000 yields names such as 1000O1, wider than the names of nodes up to 999.
    EXPECT_EQ(Nos[1000].TabCotaDescCaptacao, Campo("1000O1", LarguraNomeTabela));
    EXPECT_EQ(Nos[1000].TabCotaDescSoleira, Campo("1000O2", LarguraNomeTabela));
    EXPECT_EQ(Nos[1000].TabCotaVolOffLine, Campo("1000RoCV", LarguraNomeTabela));
    EXPECT_EQ(Serie("CotaDesc", "1000O1").Y, (std::vector<float>{0, 5}));
    EXPECT_EQ(Serie("CotaDesc", "1000O2").Y, (std::vector<float>{0, 7}));
}

TEST_F(ImportaRedeTextoTeste, BancoQueNaoPodeSerCriadoNaoMudaARede)
{
    // A folder where the new database would be written.
    std::filesystem::create_directory(CaminhoBancoSeries() + ".importado");
    const std::string caminho = Arquivo("antiga.prj", ArquivoTextoAntigo("3.12", {}));
    const TipoEstado antes;
    // Failing to create the database fails the whole import, with one read-error message and the
    // network as it was.
    EXPECT_FALSE(ImportaRedeTexto(caminho));
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Textos()[0].rfind("Erro durante leitura:", 0), 0u);
    antes.ConfereIgual();
}

// Every series of the working database, table by table.
std::vector<std::pair<std::string, std::vector<float>>> TodasAsSeries()
{
    // Each series becomes one entry "table/name" with its X values followed by its Y values, so
    // two databases compare as plain lists.
    std::vector<std::pair<std::string, std::vector<float>>> todas;
    for (const char* tabela : TabelasSeries)
        for (const std::string& nome : NomesDasSeries(tabela)) {
            const TipoSerieBanco s = Serie(tabela, nome);
            std::vector<float> valores = s.X;
            valores.insert(valores.end(), s.Y.begin(), s.Y.end());
            todas.emplace_back(std::string(tabela) + "/" + nome, valores);
        }
    return todas;
}

TEST_F(ImportaRedeTextoTeste, ImportadaGravadaELidaDeVoltaEIgual)
{
    ASSERT_TRUE(ImportaRedeTexto(Arquivo("antiga.prj", ArquivoTextoAntigo("3.12", {}))));
    const TipoConteudoRede importada = CapturaRede();
    const auto series = TodasAsSeries();
    // The 3.12 fixture yields seven series across all tables.
    ASSERT_EQ(series.size(), 7u);
    int16_t status = 0;
    const std::string prj = pastaUsuario.Arquivo("nova.PRJ");
    // A positive return and StatusGravacaoOk both mark a full save.
    ASSERT_GT(GravaArquivoRede(prj, status), 0);
    ASSERT_EQ(status, StatusGravacaoOk);

    // Replaces the network and rewrites the series file, so what is read back can only come from
    // nova.PRJ.
    MontaRedeAnterior();
    ASSERT_TRUE(LeArquivoRede(prj)) << dialogos.roteiro.Textos().front();
    const TipoConteudoRede lida = CapturaRede();
    EXPECT_EQ(lida.Nos, importada.Nos);
    EXPECT_EQ(lida.Bacias, importada.Bacias);
    EXPECT_EQ(lida.Rios, importada.Rios);
    EXPECT_EQ(lida.VerticesArea, importada.VerticesArea);
    EXPECT_EQ(lida.ArestasArea, importada.ArestasArea);
    EXPECT_EQ(lida.PoligonosArea, importada.PoligonosArea);
    EXPECT_EQ(lida.DadosGerais, importada.DadosGerais);
    EXPECT_EQ(lida.AreaTrabalho.OrigemE, importada.AreaTrabalho.OrigemE);
    EXPECT_EQ(lida.AreaTrabalho.OrigemN, importada.AreaTrabalho.OrigemN);
    EXPECT_EQ(lida.AreaTrabalho.ComprimentoE, importada.AreaTrabalho.ComprimentoE);
    EXPECT_EQ(lida.AreaTrabalho.ComprimentoN, importada.AreaTrabalho.ComprimentoN);
    EXPECT_EQ(lida.TracadoGeorreferenciado, importada.TracadoGeorreferenciado);
    EXPECT_EQ(lida.ImagemFundo, importada.ImagemFundo);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(lida.DXF[k].Caminho, importada.DXF[k].Caminho);
    EXPECT_EQ(TodasAsSeries(), series);
}

TEST_F(ImportaRedeTextoTeste, LeitorDeRedeEntregaOArquivoTextoAImportacao)
{
    // A 1.04 text file given to the ordinary network reader is recognised and imported.
    ASSERT_TRUE(LeArquivoRede(Arquivo("ANTIGA.PRJ", ArquivoTextoAntigo("1.04", {.cotasSempre = true, .imagem = true,
        .f3 = true, .importados = false, .f11 = false, .desagregacao = false, .offLine = false}))));
    EXPECT_EQ(NumNos, 4);
    EXPECT_EQ(Bacias[1].CN, 75);
}

TEST_F(ImportaRedeTextoTeste, RedeComAnelAvisaESegue)
{
    std::string texto = ArquivoTextoAntigo("3.12", {});
    // Raising the declared count makes room for the extra reach added next.
    texto.replace(texto.find("TRECHOS\r\n3"), 10, "TRECHOS\r\n4");
    texto.replace(texto.find("4 0 0 0 0"), 9, "4 0 0 1 0");  // 4 -> 3 closes a ring with 3 -> 4
    // The picture is asked about while the document is built, before it is
    // in place; the ring is found once it is; then the drawings.
    dialogos.roteiro.Responde(Resposta::Nao);  // the picture and drawings the file names are not on this machine
    // Ok acknowledges the ring warning, shown second.
    dialogos.roteiro.Responde(Resposta::Ok);
    dialogos.roteiro.Responde(Resposta::Nao);
    dialogos.roteiro.Responde(Resposta::Nao);
    EXPECT_TRUE(LeDocumento(Arquivo("anel.prj", texto)));
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 4u);
    EXPECT_EQ(dialogos.roteiro.Textos()[1], "ApagaTrechos:  Erro de consistência na Rede.");
    EXPECT_EQ(dialogos.roteiro.Textos().size(), 4u);
    // The warning does not stop the import: the extra reach still becomes a fourth catchment and
    // the file becomes the current one.
    EXPECT_EQ(NumBacias, 4);
    EXPECT_EQ(ArquivoRede, pastaUsuario.Arquivo("anel.prj"));
}

} // namespace
