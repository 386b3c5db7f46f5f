// Loading a drawing into its store on a fake library: the layer choice
// restored by name or pre-ticked by position, cancel and refusal keeping the
// drawing in place, the open command's flags and path.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"

#include "app/ComandosDocumento.h"
#include "app/Documento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "dxf/AbreArquivoDXF.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/TextosDXF.h"
#include "model/GravaArquivoRede.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace {

class CarregaDXF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        GravaArquivoInteiro(arquivo, "0\nSECTION\n");
        GravaArquivoInteiro(outro, "0\nSECTION\n");
    }
    void TearDown() override { ZeraEstadoDXF(); }

    // The file loaded into the topography as the open command would, all layers ticked.
    void CarregaTopografia(const std::vector<TipoLayerDXF>& layers)
    {
        lib.layers = layers;
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
        ASSERT_EQ(AbreArquivoDXF(DXFTipoTopografia), AberturaDXF::ConcluiResumo);
        ConcluiAberturaDXF(DXFTipoTopografia);
    }

    PastaTemporaria pasta;
    std::string arquivo = pasta.Arquivo("topo.dxf");
    std::string outro = pasta.Arquivo("outro.dxf");
    BibliotecaFalsa lib;
    EscolhaRoteiro escolha;
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

std::vector<std::string> Nomes(const std::vector<TipoLayerDXF>& layers)
{
    std::vector<std::string> n;
    for (const TipoLayerDXF& l : layers) n.push_back(ShortStringParaTexto(l.Nome) + (l.Excluido ? "-" : "+"));
    return n;
}

TEST_F(CarregaDXF, EscolhaAutomaticaRestauraPeloNomeEExcluiOsNaoListados)
{
    struct Caso { std::vector<TipoLayerDXF> loja; std::vector<std::string> lidos; int16_t resultado; } casos[] = {
        {{LayerFalso("A", 0), LayerFalso("B", -1)}, {}, 0},         // B excluded, C unlisted: nothing read
        {{LayerFalso("A", -1), LayerFalso("B", 0)}, {"B"}, -1},      // B read, C not
        {{LayerFalso("B", -1), LayerFalso("B", 0)}, {"B"}, -1},      // the last of equal names wins
        {{LayerFalso("b", 0)}, {}, 0},                               // names compare with their case
    };
    lib.layers = {LayerFalso("B"), LayerFalso("C")};
    lib.linhas.resize(2);
    for (const Caso& c : casos) {
        DXFTopografia.Layers = c.loja;
        EXPECT_EQ(LeArquivoDXF(DXFTipoTopografia, arquivo, true), c.resultado);
        EXPECT_EQ(lib.lidosNoParse, c.lidos);
        EXPECT_TRUE(escolha.mostrados.empty());  // no dialog
    }
}

TEST_F(CarregaDXF, DialogoMarcaPelaPosicaoDaLojaEResetDevolveAsMarcas)
{
    lib.layers = {LayerFalso("P"), LayerFalso("Q"), LayerFalso("R")};
    lib.linhas.resize(1);
    DXFTopografia.Layers = {LayerFalso("X", 0), LayerFalso("Y", -1)};
    LeArquivoDXF(DXFTipoTopografia, arquivo, false);
    ASSERT_EQ(escolha.mostrados.size(), 1u);
    const PedidoLayers& p = escolha.mostrados[0];
    EXPECT_EQ(p.nomes, (std::vector<std::string>{"P", "Q", "R"}));
    EXPECT_EQ(p.marcados, (std::vector<bool>{true, false, false}));  // by position, beyond the store unticked
    EXPECT_EQ(p.marcasReset, (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(p.titulo, "DXF Topografia - Seleção de Layers ");
    EXPECT_EQ(p.versao, "Versão: AutoCAD R12");
    EXPECT_EQ(p.tipo, "Tipo: ASCII");

    // The choice confirmed becomes the store's list.
    EXPECT_EQ(Nomes(DXFTopografia.Layers), (std::vector<std::string>{"P+", "Q-", "R-"}));
    // Read again through the display options: the marks of the last read.
    LeArquivoDXF(DXFTipoTopografia, arquivo, false);
    EXPECT_EQ(escolha.mostrados[1].marcados, (std::vector<bool>{true, false, false}));
}

TEST_F(CarregaDXF, ComandoAbreComTudoMarcadoECancelarMantemODesenhoAnterior)
{
    lib.polilinhas = {TipoPolilinhaDXF{1, 705.0f, 2}};
    lib.vertices = {{0, 0}, {100, 100}};
    CarregaTopografia({LayerFalso("CURVAS", -1), LayerFalso("TEXTO", -1)});
    EXPECT_EQ(escolha.mostrados[0].marcados, (std::vector<bool>{true, true}));  // the open command ticks all
    ASSERT_EQ(TemDXFTopografia, -1);
    EXPECT_EQ(OcultaDXFTopografia, 0);
    EXPECT_EQ(ArqDXFTopografia, arquivo);
    EXPECT_EQ(ModoCotaAutomatica, 3);
    // The plan fits the drawing: the work area is its extents (the fake's 0..1000 m by 0..500 m).
    EXPECT_EQ(AreaTrabalho.OrigemE, 0);
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 1000.0f);
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 500.0f);
    EXPECT_EQ(PontoCotadoMarcado, 0);
    const QuarnelDXF primeiro = DXFTopografia.Leitor;
    const auto layers = Nomes(DXFTopografia.Layers);

    escolha.confirma = false;
    dialogos.roteiro.Responde(ArquivoEscolhido{outro, 1});
    EXPECT_EQ(AbreArquivoDXF(DXFTipoTopografia), AberturaDXF::Nada);
    EXPECT_EQ(TemDXFTopografia, -1);
    EXPECT_EQ(DXFTopografia.Leitor, primeiro);
    EXPECT_EQ(Nomes(DXFTopografia.Layers), layers);
    EXPECT_EQ(ArqDXFTopografia, arquivo);
    EXPECT_EQ(lib.destruidos.count(primeiro), 0u);  // still answers elevation queries
    EXPECT_EQ(DXFTopografia.Polilinhas[0].Elevacao, 705.0f);

    // Cancelled at the file dialog: the redraw that was pending still comes.
    janela.IniciaTimer(TimerJanela::DrawTimer);
    dialogos.roteiro.Limpa();
    EXPECT_EQ(AbreArquivoDXF(DXFTipoTopografia), AberturaDXF::Nada);
    EXPECT_TRUE(janela.TimerAtivo(TimerJanela::DrawTimer));
}

// The elevation panel 7 shows is the spot-height drawing's: when that
// drawing goes (replaced by another, or with its network at "Novo" or a
// read) the panel shows "Z:" again and no spot height stays highlighted or
// found for the next node.
TEST_F(CarregaDXF, ZDoPontoCotadoSaiComODesenho)
{
    const std::string rede = pasta.Arquivo("rede.PRJ");
    const struct {
        const char* nome;
        std::function<void()> saida;
    } casos[] = {
        {"outro desenho de pontos",
         [&] {
             dialogos.roteiro.Responde(ArquivoEscolhido{outro, 1});
             ASSERT_EQ(AbreArquivoDXF(DXFTipoPontosCotados), AberturaDXF::ConcluiResumo);
         }},
        {"Novo", [] { ASSERT_TRUE(TrocaPorRedeNova(0, false, false)); }},
        {"leitura", [&] { ASSERT_TRUE(LeDocumento(rede)); }},
    };
    DiretorioDados = pasta.ComBarra();
    int16_t status = 0;
    GravaArquivoRede(rede, status);
    ASSERT_EQ(status, 6);
    lib.layers = {LayerFalso("PONTOS")};
    lib.pontos = {TipoPontoDXF{100, 100, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DXFPontosCotados = TipoArquivoDXF{};
        DXFPontosCotados.Pontos = {{0, 0, 712.346f}};
        DXFPontosCotados.Contagem.NumPontos = 1;
        InvalidaIndicePontosCotados();
        TemDXFPontosCotados = -1;
        PontoCotadoEncontrado = MarcaPontoCotadoProximo(100, 100, 0, false);
        ASSERT_EQ(janela.paineis[7], "Z: 712.35");
        c.saida();
        EXPECT_EQ(janela.paineis[7], "Z:");
        EXPECT_EQ(PontoCotadoMarcado, -1);
        EXPECT_EQ(PontoCotadoEncontrado, -1);
    }
    DiretorioDados.clear();
}

TEST_F(CarregaDXF, ArquivoQueNaoEhDXFOuComErroNaoMudaALoja)
{
    lib.linhas.resize(3);
    CarregaTopografia({LayerFalso("A")});
    const QuarnelDXF primeiro = DXFTopografia.Leitor;
    struct Caso { int32_t numLayers, estado; } casos[] = {{-1, 0}, {0, 0}, {1, -2}};
    for (const Caso& c : casos) {
        dialogos.roteiro.Limpa();
        lib.numLayers = c.numLayers;
        lib.estado = c.estado;
        EXPECT_EQ(LeArquivoDXF(DXFTipoTopografia, outro, false), 0);
        EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{"Arquivo DXF com erro: " + outro}));
        EXPECT_EQ(DXFTopografia.Leitor, primeiro);
        EXPECT_EQ(DXFTopografia.Contagem.NumLinhas, 3);
        EXPECT_EQ(SelecaoLayersConfirmada, 0);
    }
}

TEST_F(CarregaDXF, NenhumLayerMarcadoEscondeODesenhoSemMensagem)
{
    lib.layers = {LayerFalso("A")};
    lib.linhas.resize(1);
    escolha.marca = [](PedidoLayers& p) { p.marcados.assign(p.marcados.size(), false); };
    dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
    EXPECT_EQ(AbreArquivoDXF(DXFTipoRuas), AberturaDXF::Conclui);
    ConcluiAberturaDXF(DXFTipoRuas);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(TemDXFRuas, 0);
    EXPECT_EQ(OcultaDXFRuas, -1);
    // The store now holds this file's layers: the path goes with them.
    EXPECT_EQ(ArqDXFRuas, arquivo);
    EXPECT_EQ(Nomes(DXFRuas.Layers), (std::vector<std::string>{"A-"}));
}

TEST_F(CarregaDXF, SoCirculosContaComoLidoEArquivoInexistenteNaoDizNada)
{
    lib.layers = {LayerFalso("A")};
    lib.circulos = {TipoCirculoDXF{10, 10, 0.0f, 5}};
    EXPECT_EQ(LeArquivoDXF(DXFTipoRuas, arquivo, false), -1);
    EXPECT_EQ(DXFRuas.Circulos.size(), 2u);  // count + 1 spare
    EXPECT_EQ(LeArquivoDXF(DXFTipoRuas, pasta.Arquivo("nao_existe.dxf"), false), 0);
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(DXFRuas.Contagem.NumCirculos, 1);
}

TEST_F(CarregaDXF, CarregarDeNovoLiberaOLeitorAnteriorSoQuandoNenhumaLojaOUsa)
{
    lib.layers = {LayerFalso("A")};
    lib.linhas.resize(1);
    LeArquivoDXF(DXFTipoRuas, arquivo, false);
    const QuarnelDXF primeiro = DXFRuas.Leitor;
    LeArquivoDXF(DXFTipoRuas, arquivo, false);
    EXPECT_NE(DXFRuas.Leitor, primeiro);
    EXPECT_EQ(lib.destruidos.count(primeiro), 1u);
    EXPECT_EQ(lib.destruidos.count(DXFRuas.Leitor), 0u);
}

// A load shows the hourglass and the progress from the first read of the
// file, the identification and the layer count included (the count of a file
// without a layer table reads all of it), with the window's first turn given
// before: the progress bar is painted before a long count starts. The library
// has the window's turns during every reading call; the layer dialog comes
// without the hourglass; nothing is left switched on after.
TEST_F(CarregaDXF, AmpulhetaEAndamentoDesdeAIdentificacao)
{
    lib.layers = {LayerFalso("A")};
    lib.linhas.resize(1);
    bool janelaTeveTurno = false;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { janelaTeveTurno = true; }, Qt::QueuedConnection);
    std::vector<std::string> vistos;
    const auto olha = [&](const std::string& onde) {
        vistos.push_back(onde + (janela.cursorTela == CursorPlanta::Ampulheta ? " ampulheta" : " seta")
                         + (janela.TimerAtivo(TimerJanela::Timer1) ? " andamento" : "")
                         + (lib.processa ? " turnos" : "") + (janelaTeveTurno ? " pintada" : ""));
    };
    lib.aoChamar = olha;
    escolha.marca = [&](PedidoLayers&) { olha("dialogo"); };
    EXPECT_EQ(LeArquivoDXF(DXFTipoRuas, arquivo, false), -1);
    EXPECT_EQ(vistos, (std::vector<std::string>{
                          "cria ampulheta andamento turnos pintada",
                          "Identifica2 ampulheta andamento turnos pintada",
                          "Conta_Layers ampulheta andamento turnos pintada",
                          "CopiaLayers ampulheta andamento turnos pintada",
                          "dialogo seta pintada",
                          "Le_DXF3 ampulheta andamento turnos pintada",
                          "Le_Entidades ampulheta pintada",
                      }));
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
    EXPECT_FALSE(janela.TimerAtivo(TimerJanela::Timer1));
    EXPECT_EQ(lib.processa, nullptr);
    // A file refused at the count: its message, and nothing left switched on.
    lib.numLayers = -1;
    dialogos.roteiro.Limpa();
    EXPECT_EQ(LeArquivoDXF(DXFTipoRuas, arquivo, false), 0);
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{"Arquivo DXF com erro: " + arquivo}));
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
    EXPECT_FALSE(janela.TimerAtivo(TimerJanela::Timer1));
}

TEST(TextosDXF, AbreviaCaminhoParaORotulo)
{
    const std::string p45 = "/" + std::string(35, 'a') + "/topo.dxf";
    const std::string p46 = "/" + std::string(36, 'a') + "/topo.dxf";
    ASSERT_EQ(p45.size(), 45u);
    struct Caso { std::string caminho; int n; std::string esperado; } casos[] = {
        {"/dados/projetos/bacia/topo.dxf", 20, "/dados/p.../topo.dxf"},
        {"semBarraNenhumaMuitoLongo.dxf", 10, "semBarraNenhumaMuitoLongo.dxf"},
        {p45, 45, p45},
        {"/a/" + std::string(30, 'x') + ".dxf", 20, "..." + std::string(13, 'x') + ".dxf"},
    };
    for (const Caso& c : casos) EXPECT_EQ(AbreviaCaminho(c.caminho, c.n), c.esperado) << c.caminho;
    EXPECT_EQ(AbreviaCaminho(p46, 45).size(), 45u);
    EXPECT_EQ(AbreviaCaminho(p46, 45).substr(AbreviaCaminho(p46, 45).size() - 12), ".../topo.dxf");
}

TEST(TextosDXF, ShortStringParaTexto)
{
    const uint8_t vazio[51] = {0, 'x', 'y'};
    EXPECT_EQ(ShortStringParaTexto(vazio), "");
    const uint8_t cota[51] = {4, 'C', 'o', 't', 0xE1, 'z'};
    EXPECT_EQ(ShortStringParaTexto(cota), "Cotá");
}

TEST_F(CarregaDXF, DialogoMostraOCaminhoCurtoInteiroEOLongoAbreviadoComDica)
{
    lib.layers = {LayerFalso("A")};
    const std::string longo = pasta.Arquivo(std::string(60, 'l') + ".dxf");
    GravaArquivoInteiro(longo, "0\n");
    LeArquivoDXF(DXFTipoPontosCotados, longo, false);
    ASSERT_EQ(escolha.mostrados.size(), 1u);
    EXPECT_EQ(escolha.mostrados[0].dica, longo);
    EXPECT_LE(QString::fromStdString(escolha.mostrados[0].arquivo).size(), 45);
    EXPECT_EQ(escolha.mostrados[0].titulo, "DXF Pontos Cotados - Seleção de Layers ");
}

} // namespace
