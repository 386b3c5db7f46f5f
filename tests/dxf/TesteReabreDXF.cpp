// Reopening the drawings a network names: where a stored path is looked for,
// the question for a moved file, and the layer choice on each path.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "dxf/ProcuraArquivoDXF.h"
#include "dxf/ReabreArquivosDXF.h"
#include "model/ConteudoDaRede.h"
#include "model/FormatoRede.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ReabreDXF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        std::filesystem::create_directories(pasta.Caminho() / "dados");
        std::filesystem::create_directories(pasta.Caminho() / "rede");
        dadosAnterior = DiretorioDados;
        DiretorioDados = pasta.ComBarra() + "dados/";
        ArquivoRede = pasta.Arquivo("rede/bacia.PRJ");
        RedeAlterada = 0;
        lib.layers = {LayerFalso("CURVAS"), LayerFalso("TEXTO")};
        lib.linhas.resize(1);
        // The network's layer list: only CURVAS read.
        DXFTopografia.Layers = {LayerFalso("CURVAS", 0), LayerFalso("TEXTO", -1)};
    }
    void TearDown() override
    {
        DiretorioDados = dadosAnterior;
        ArquivoRede.clear();
        RedeAlterada = 0;
        ZeraEstadoDXF();
    }
    std::string Cria(const std::string& relativo)
    {
        const std::string c = pasta.Arquivo(relativo);
        GravaArquivoInteiro(c, "0\nSECTION\n");
        return c;
    }

    PastaTemporaria pasta;
    std::string dadosAnterior;
    BibliotecaFalsa lib;
    EscolhaRoteiro escolha;
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(ReabreDXF, CaminhoGuardadoEProcuradoAntesDePerguntar)
{
    const std::string dados = Cria("dados/topo.dxf");
    const std::string aoLado = Cria("rede/ruas.dxf");
    const std::string caixa = Cria("rede/Pontos.DXF");
    struct Caso { std::string guardado, achado; } casos[] = {
        {"topo.dxf", dados},                                 // a bare name: the data folder
        {"ruas.dxf", aoLado},                                // or beside the network
        {"C:\\projetos\\bacia\\ruas.dxf", aoLado},           // a Windows path: beside the network
        {pasta.Arquivo("rede/pontos.dxf"), caixa},          // another letter case
        {dados, dados},
        {pasta.Arquivo("rede/sumiu.dxf"), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ProcuraArquivoDXF(c.guardado, DiretorioDados, pasta.Arquivo("rede")), c.achado) << c.guardado;
}

TEST_F(ReabreDXF, AchadoCarregaComAEscolhaGuardadaSemDialogo)
{
    const std::string dados = Cria("dados/topo.dxf");
    ArqDXFTopografia = "topo.dxf";
    ReabreArquivosDXF(true);
    EXPECT_EQ(TemDXFTopografia, -1);
    EXPECT_EQ(OcultaDXFTopografia, 0);
    EXPECT_EQ(ArqDXFTopografia, dados);
    EXPECT_EQ(lib.lidosNoParse, (std::vector<std::string>{"CURVAS"}));
    EXPECT_TRUE(escolha.mostrados.empty());
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(RedeAlterada, 0);
    EXPECT_TRUE(janela.menus["mnacrecalc"]);
}

TEST_F(ReabreDXF, NomeSimplesAchadoAoLadoDaRede)
{
    // A drawing whose whole path did not fit in the network file is stored by its name.
    const std::string aoLado = Cria("rede/curvas.dxf");
    ArqDXFTopografia = "curvas.dxf";
    ReabreArquivosDXF(true);
    EXPECT_EQ(TemDXFTopografia, -1);
    EXPECT_EQ(ArqDXFTopografia, aoLado);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
}

TEST_F(ReabreDXF, ArquivoSumidoENaoRetiraDoProjeto)
{
    ArqDXFTopografia = pasta.Arquivo("sumiu/topo.dxf");
    dialogos.roteiro.Responde(Resposta::Nao);
    ReabreArquivosDXF(true);
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{"Arquivo de Topografia não encontrado: " + pasta.Arquivo("sumiu/topo.dxf")
                                        + "\nDeseja selecionar um arquivo agora?"}));
    EXPECT_EQ(ArqDXFTopografia, "");
    EXPECT_EQ(TemDXFTopografia, 0);
    EXPECT_EQ(DXFTopografia.Layers.size(), 2u);  // the next save writes the old list
    EXPECT_EQ(RedeAlterada, 0);
}

TEST_F(ReabreDXF, ArquivoSumidoESimEscolheOutroComODialogoDeLayers)
{
    const std::string novo = Cria("dados/novo.dxf");
    ArqDXFTopografia = pasta.Arquivo("sumiu/topo.dxf");
    dialogos.roteiro.Responde(Resposta::Sim);
    dialogos.roteiro.Responde(ArquivoEscolhido{novo, 1});
    ReabreArquivosDXF(true);
    ASSERT_EQ(escolha.mostrados.size(), 1u);  // always the dialog, ticked by position
    EXPECT_EQ(escolha.mostrados[0].marcados, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialogos.roteiro.Registros()[1].titulo, "Abrir DXF de Curvas de Nível");
    EXPECT_EQ(ArqDXFTopografia, novo);
    EXPECT_EQ(TemDXFTopografia, -1);
    EXPECT_EQ(RedeAlterada, -1);
}

// The network file as read puts its layer lists in the stores, an empty one
// included: a drawing saved with no layer read reads nothing when reopened,
// whatever list the store held from another drawing.
TEST_F(ReabreDXF, ContagemZeroGuardadaNaoLeNadaAoReabrir)
{
    Cria("dados/topo.dxf");
    TipoConteudoRede salva = CapturaRede();
    salva.DXF[IndiceDXFTopografia].Caminho = "topo.dxf";
    salva.DXF[IndiceDXFTopografia].Layers.clear();
    GravadorBinario g;
    EscreveBlocoRede(g, salva, "/rede.PRJ", "01/jan/26 00:00:00");
    const std::string bytes = g.Extrai();
    LeitorBinario l(bytes);
    TipoConteudoRede lida;
    ASSERT_EQ(LeBlocoRede(l, lida, 0), TipoBlocoLido::Rede);
    // The store still holds the list of the drawing open before (SetUp).
    AplicaRede(std::move(lida));

    EXPECT_TRUE(DXFTopografia.Layers.empty());
    ReabreArquivosDXF(true);
    EXPECT_EQ(lib.parses, 1);
    EXPECT_TRUE(lib.lidosNoParse.empty());
    EXPECT_EQ(TemDXFTopografia, 0);
    EXPECT_EQ(ArqDXFTopografia, pasta.Arquivo("dados/topo.dxf"));  // kept: tried again next time
}

TEST_F(ReabreDXF, PontosCotadosReabertosRecebemCotas)
{
    Cria("dados/pontos.dxf");
    ArqDXFPontosCotados = "pontos.dxf";
    DXFPontosCotados.Layers = {LayerFalso("CURVAS", 0)};
    lib.linhas.clear();
    TipoTextoDXF t{};
    t.X = 100;
    t.Texto[0] = 3;
    t.Texto[1] = '7';
    t.Texto[2] = ',';
    t.Texto[3] = '5';
    lib.textos = {t};
    ReabreArquivosDXF(true);
    ASSERT_EQ(TemDXFPontosCotados, -1);
    ASSERT_EQ(DXFPontosCotados.Contagem.NumPontos, 1);
    EXPECT_EQ(DXFPontosCotados.Pontos[0].Z, 7.5f);
}

} // namespace
