// The DXF options panel without widgets: what it shows on opening, what
// "O&K" and "&Cancela" store, legend and colour clicks, the scale box, the
// "Layers" re-read; and the export's save dialog with its cancel and failure.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"
#include "tests/dxf/PlantaExportada.h"

#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "dxf/AbreArquivoDXF.h"
#include "dxf/ExportacaoPlantaDXF.h"
#include "dxf/OpcoesDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// The display and export settings as the program starts.
void ZeraOpcoesDXF()
{
    PadraoOpcoesExportaDXF();
    OpcoesExportaDXFIniciais = {};
    ExportacaoDXFCancelada = 0;
    ExibeDXFTopografia = ExibeDXFRuas = ExibeDXFPontosCotados = -1;
    DesenhoRapidoTopografia = 0;
    IntervaloLegendas = 0;
    TextosDXFTopografia = 0;
    TextosDXFRuas = -1;
    TextosDXFPontosCotados = 0;
    CorPrincipalTopografia = CorSecundariaTopografia = CorPrincipalRuas = 0;
    CorPontosCotados = CorPontosCotadosTexto = 0;
    NivelRedesenho = 1;
    SeparadorDecimal = ".";
}

class OpcoesDXF : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeraEstadoDXF();
        ZeraOpcoesDXF();
    }
    void TearDown() override
    {
        ZeraEstadoDXF();
        ZeraOpcoesDXF();
    }
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(OpcoesDXF, SemDesenhoAbreNaAbaExportaComAsCaixasDosDesenhosDesligadas)
{
    const TipoPainelDXF p = CarregaPainelDXF();
    EXPECT_EQ(p.Aba, AbaExportaDXF);
    for (int aba = 0; aba <= 2; ++aba) EXPECT_FALSE(p.AbaHabilitada(aba)) << aba;
    EXPECT_TRUE(p.AbaHabilitada(AbaExportaDXF));
    EXPECT_FALSE(p.LayersVisivel());
    EXPECT_EQ(p.Exporta, (ArranjoUm<int16_t, 7>{{1, 0, 0, 1, 1, 0, 1}}));
    EXPECT_EQ(p.Escala, " 1000");

    ASSERT_TRUE(ConfirmaPainelDXF(p));
    EXPECT_EQ(OpcoesExportaDXF, (ArranjoUm<int16_t, 7>{{1, 0, 0, 1, 1, 0, 1}}));
    EXPECT_EQ(EscalaExportaDXF, 1000);  // " 1000" reads back unchanged
    // A full redraw is asked for.
    EXPECT_EQ(NivelRedesenho, 2);
    EXPECT_TRUE(janela.timers[TimerJanela::DrawTimer]);
}

TEST_F(OpcoesDXF, AbreNaPrimeiraAbaComDesenhoELayersSoNasAbasDosDesenhos)
{
    struct Caso { int16_t topo, ruas, ptos; int aba; } casos[] = {
        {-1, -1, -1, 0}, {0, -1, -1, 1}, {0, 0, -1, 2}, {-1, 0, 0, 0}, {0, 0, 0, 3},
    };
    for (const Caso& c : casos) {
        TemDXFTopografia = c.topo;
        TemDXFRuas = c.ruas;
        TemDXFPontosCotados = c.ptos;
        TipoPainelDXF p = CarregaPainelDXF();
        EXPECT_EQ(p.Aba, c.aba) << c.topo << c.ruas << c.ptos;
        EXPECT_EQ(p.LayersVisivel(), c.aba != 3);
        EXPECT_EQ(p.AbaHabilitada(AbaRuasDXF), c.ruas != 0);
        EXPECT_EQ(p.Exporta[2], c.ruas != 0 ? 1 : 0);
        EXPECT_EQ(p.Exporta[3], c.topo != 0 ? 1 : 0);
        EXPECT_EQ(p.Exporta[6], c.ptos != 0 ? 1 : 0);
    }
}

TEST_F(OpcoesDXF, DesenhoRapidoSelecionadoENormalNoOkDesligaORapido)
{
    TemDXFTopografia = -1;
    DesenhoRapidoTopografia = -1;
    ExibeDXFRuas = 0;
    TextosDXFRuas = -1;
    TipoPainelDXF p = CarregaPainelDXF();
    EXPECT_EQ(p.OpTopo, 1);
    EXPECT_EQ(p.OpRuas, 1);
    EXPECT_EQ(p.OpPtos, 0);
    EXPECT_TRUE(p.TextoRuas);
    p.OpTopo = 0;
    p.OpPtos = 1;
    p.TextoTopografia = true;
    ASSERT_TRUE(ConfirmaPainelDXF(p));
    EXPECT_EQ(DesenhoRapidoTopografia, 0);
    EXPECT_EQ(ExibeDXFTopografia, -1);
    EXPECT_EQ(ExibeDXFRuas, 0);
    EXPECT_EQ(ExibeDXFPontosCotados, 0);
    EXPECT_EQ(TextosDXFTopografia, 1);
    EXPECT_EQ(TextosDXFRuas, 1);

    p = CarregaPainelDXF();
    p.OpTopo = 2;  // "Não desenha"
    ASSERT_TRUE(ConfirmaPainelDXF(p));
    EXPECT_EQ(ExibeDXFTopografia, 0);
    EXPECT_EQ(DesenhoRapidoTopografia, 0);
    EXPECT_EQ(CarregaPainelDXF().OpTopo, 2);
}

TEST_F(OpcoesDXF, EscalaDaCaixa)
{
    struct Caso { const char* texto; int32_t escala; } casos[] = {
        {" 1000", 1000}, {"1000", 1000}, {" 1 000 ", 1000}, {"2500.5", 2500}, {"2501.5", 2502},
        {"1,5", 2}, {"1", 1}, {"1000000", 1000000},
        // Refused (0): not a number, or outside 1..1,000,000 once rounded.
        {"abc", 0}, {"", 0}, {" ", 0}, {"-", 0}, {"0", 0}, {"0.5", 0}, {"-10", 0}, {"2000000", 0},
        {"1000000.5", 1000000}, {"1000000.6", 0}, {"1e3", 1000}, {"1.000.000", 0}, {"99999999999999", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(LeEscalaDXF(c.texto).value_or(0), c.escala) << '"' << c.texto << '"';
    EXPECT_EQ(TextoEscalaDXF(1000), " 1000");
    EXPECT_EQ(TextoEscalaDXF(250), " 250");
}

TEST_F(OpcoesDXF, EscalaRecusadaNaoGuardaNadaEAvisa)
{
    for (const char* texto : {"abc", "0", "2000000"}) {
        TipoPainelDXF p = CarregaPainelDXF();
        p.Exporta[1] = 0;
        p.OpTopo = 2;
        p.Escala = texto;
        dialogos.roteiro.Limpa();
        EXPECT_FALSE(ConfirmaPainelDXF(p)) << texto;
        ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
        EXPECT_EQ(dialogos.roteiro.Registros()[0].texto, "Preencha um valor válido.");
        EXPECT_EQ(OpcoesExportaDXF[1], 1);
        EXPECT_EQ(EscalaExportaDXF, 1000);
        EXPECT_EQ(ExibeDXFTopografia, -1);
        EXPECT_EQ(NivelRedesenho, 1);
        EXPECT_FALSE(janela.timers[TimerJanela::DrawTimer]);
    }
}

TEST_F(OpcoesDXF, CancelaDevolveAExportacaoEMantemCorELegenda)
{
    OpcoesExportaDXF[4] = 0;
    EscalaExportaDXF = 500;
    TipoPainelDXF p = CarregaPainelDXF();
    // What an earlier "O&K" of this showing might have stored, put back by "&Cancela".
    OpcoesExportaDXF[4] = 1;
    OpcoesExportaDXF[7] = 0;
    EscalaExportaDXF = 2000;
    ClicaLegendaDXF(p, true);
    dialogos.roteiro.Responde(uint32_t{0x123456});
    ASSERT_TRUE(EscolheCorPainelDXF(p, 4));
    CancelaPainelDXF();
    EXPECT_EQ(ExportacaoDXFCancelada, -1);
    EXPECT_EQ(OpcoesExportaDXF[4], 0);
    EXPECT_EQ(EscalaExportaDXF, 500);
    EXPECT_EQ(OpcoesExportaDXF[7], 0);  // the outlines' option is not among the copies
    EXPECT_EQ(IntervaloLegendas, 1);
    EXPECT_EQ(CorPontosCotados, 0x123456);
}

TEST_F(OpcoesDXF, CliquesDaLegenda)
{
    // Interval before, box clicked to, interval and option after.
    struct Caso { int16_t antes; bool marcada; int16_t depois; int16_t opcao; } casos[] = {
        {0, true, 1, 1}, {3, true, 3, 3}, {2, false, 0, 2},
    };
    for (const Caso& c : casos) {
        IntervaloLegendas = c.antes;
        TipoPainelDXF p = CarregaPainelDXF();
        EXPECT_EQ(p.OpcoesLegendaHabilitadas(), c.antes > 0);
        ClicaLegendaDXF(p, c.marcada);
        EXPECT_EQ(IntervaloLegendas, c.depois) << c.antes;
        EXPECT_EQ(p.IntervaloLegenda, c.opcao) << c.antes;
        EXPECT_EQ(p.OpcoesLegendaHabilitadas(), c.depois > 0);
    }
    TipoPainelDXF p = CarregaPainelDXF();
    ClicaIntervaloLegendaDXF(p, 2);
    EXPECT_EQ(IntervaloLegendas, 2);
    EXPECT_EQ(CarregaPainelDXF().IntervaloLegenda, 2);
}

TEST_F(OpcoesDXF, CorEscolhidaVaiParaAAmostraEOAjusteCanceladaNaoMuda)
{
    CorPrincipalRuas = 0x0000FF;
    TipoPainelDXF p = CarregaPainelDXF();
    EXPECT_EQ(p.Cores[2], 0x0000FF);
    EXPECT_EQ(p.CorInicialEscolha, 0u);  // the chooser starts at black
    dialogos.roteiro.Responde(std::monostate{});
    EXPECT_FALSE(EscolheCorPainelDXF(p, 2));
    EXPECT_EQ(CorPrincipalRuas, 0x0000FF);
    EXPECT_EQ(p.Cores[2], 0x0000FF);
    // Each swatch sets its own colour setting.
    const std::pair<int, int32_t*> amostras[] = {{0, &CorPrincipalTopografia}, {1, &CorSecundariaTopografia},
                                                 {2, &CorPrincipalRuas}, {4, &CorPontosCotados},
                                                 {5, &CorPontosCotadosTexto}};
    uint32_t cor = 0x010203;
    for (const auto& [indice, ajuste] : amostras) {
        dialogos.roteiro.Responde(cor);
        ASSERT_TRUE(EscolheCorPainelDXF(p, indice));
        EXPECT_EQ(*ajuste, static_cast<int32_t>(cor)) << indice;
        EXPECT_EQ(p.Cores[static_cast<std::size_t>(indice)], static_cast<int32_t>(cor));
        EXPECT_EQ(p.CorInicialEscolha, cor);  // the next choice starts from it
        cor += 0x111111;
    }
    EXPECT_FALSE(EscolheCorPainelDXF(p, 3));  // no swatch 3
}

// The fake library outlives the reset of the stores that hand its readers back.
class LayersDXF : public OpcoesDXF {
protected:
    PastaTemporaria pasta;
    BibliotecaFalsa lib;
    EscolhaRoteiro escolha;
};

TEST_F(LayersDXF, LeDeNovoODesenhoDaAbaComODialogoDeLayers)
{
    const std::string arquivo = pasta.Arquivo("pontos.dxf");
    GravaArquivoInteiro(arquivo, "0\nSECTION\n");
    lib.layers = {LayerFalso("COTAS"), LayerFalso("OUTROS")};
    lib.textos = {Texto(100, 100, "701.5"), Texto(300, 300, "702")};
    dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
    ASSERT_NE(AbreArquivoDXF(DXFTipoPontosCotados), AberturaDXF::Nada);
    ASSERT_EQ(TemDXFPontosCotados, -1);
    ASSERT_EQ(DXFPontosCotados.Contagem.NumPontos, 2);

    janela.Limpa();
    lib.textos.push_back(Texto(500, 500, "703.25"));
    ReleDesenhoDXFDaAba(AbaPontosCotadosDXF);
    ASSERT_EQ(escolha.mostrados.size(), 2u);  // the layer dialog, not the automatic choice
    EXPECT_EQ(escolha.mostrados[1].nomes, (std::vector<std::string>{"COTAS", "OUTROS"}));
    EXPECT_EQ(janela.chamadas.front(), "MostraProgressoNoStatus 1");
    EXPECT_NE(std::find(janela.chamadas.begin(), janela.chamadas.end(), "MostraProgressoNoStatus 0"),
              janela.chamadas.end());
    // The new reading's spot heights have their elevations, as after opening it.
    ASSERT_EQ(DXFPontosCotados.Contagem.NumPontos, 3);
    EXPECT_EQ(DXFPontosCotados.Pontos[2].Z, 703.25f);
    EXPECT_EQ(ArqDXFPontosCotados, arquivo);

    // A tab without its drawing reads nothing.
    ReleDesenhoDXFDaAba(AbaTopografiaDXF);
    ReleDesenhoDXFDaAba(AbaExportaDXF);
    EXPECT_EQ(escolha.mostrados.size(), 2u);
}

class ExportaPlanta : public OpcoesDXF {
protected:
    // One reach with the results of its run.
    void SetUp() override
    {
        OpcoesDXF::SetUp();
        ZeraPlantaExportada();
        MontaRedeExportada({{0, 0}, {50, 0}}, {{1, 2}});
        ZeraOpcoesDXF();
    }
    void TearDown() override
    {
        ZeraPlantaExportada();
        OpcoesDXF::TearDown();
    }
    PastaTemporaria pasta;
};

TEST_F(ExportaPlanta, DialogoCanceladoDevolveAsOpcoesDeAntesDoPainel)
{
    TipoPainelDXF p = CarregaPainelDXF();
    p.Exporta[1] = 0;
    p.Exporta[4] = 0;
    p.Exporta[7] = 0;
    p.Escala = "2500";
    p.OpRuas = 1;
    ASSERT_TRUE(ConfirmaPainelDXF(p));
    ASSERT_EQ(EscalaExportaDXF, 2500);
    exportadxfplanta();  // the scripted save dialog answers nothing: cancelled
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
    EXPECT_EQ(r.tipo, "ArquivoParaSalvar");
    EXPECT_EQ(r.titulo, "Exporta Dados");
    EXPECT_EQ(r.texto, "Arquivos DXF |*.DXF|Qualquer Arquivo|*.*|");
    EXPECT_EQ(OpcoesExportaDXF, (ArranjoUm<int16_t, 7>{{1, 1, 1, 1, 1, 1, 0}}));
    EXPECT_EQ(EscalaExportaDXF, 1000);
    EXPECT_EQ(ExibeDXFRuas, 0);  // display changes stay
    EXPECT_EQ(dialogos.roteiro.bipes, 0);
}

TEST_F(ExportaPlanta, ArquivoEscolhidoRecebeAPlantaSemMensagem)
{
    // An earlier file of the name is replaced (the dialog asked); ".DXF" is added.
    const std::string arquivo = pasta.Arquivo("planta.DXF");
    GravaArquivoInteiro(arquivo, "ANTIGO");
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("planta"), 1});
    exportadxfplanta();
    EXPECT_EQ(dialogos.roteiro.bipes, 1);  // the export's own, when done
    EXPECT_EQ(dialogos.roteiro.Registros().size(), 1u);  // the save dialog only: no message
    const std::string dxf = LeArquivoInteiro(arquivo);
    ASSERT_GT(dxf.size(), 10u);
    EXPECT_EQ(dxf.substr(dxf.size() - 5), "EOF\r\n");
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
    EXPECT_EQ(OpcoesExportaDXF[1], 1);
}

// Results that are not the network's (an edit dropped them): the entry is
// off, and the command reached another way writes nothing, asks for no file
// and says why.
TEST_F(ExportaPlanta, SemResultadosDaRedeDizQueNadaFoiExportado)
{
    for (const bool carregados : {false, true}) {
        SCOPED_TRACE(carregados ? "tabela de resultados menor que a de trechos" : "resultados descartados");
        MontaRedeExportada({{0, 0}, {50, 0}, {100, 0}}, {{1, 2}, {2, 3}});
        if (carregados) ResultadosBacias.Limpa();
        else ResultadosCarregados = 0;
        dialogos.roteiro.Limpa();
        dialogos.roteiro.bipes = 0;
        exportadxfplanta();
        EXPECT_EQ(dialogos.roteiro.bipes, 1);
        // No file asked for; the refusal is told.
        EXPECT_EQ(dialogos.roteiro.Registros().size(), 1u);
        EXPECT_EQ(dialogos.roteiro.Textos(),
                  std::vector<std::string>{"A planta não foi exportada: não há resultados de cálculo da rede atual."});
        EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
    }
}

// A reach pointing past the node table is the network's fault: the file is
// not written and the message says so, not that the disk failed.
TEST_F(ExportaPlanta, IndiceForaDaTabelaNaoEhErroDeGravacao)
{
    const std::string arquivo = pasta.Arquivo("planta.DXF");
    GravaArquivoInteiro(arquivo, "ANTIGO");
    Bacias[1].NoFinal = 99;
    dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
    exportadxfplanta();
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Textos()[0], "Erro de consistência na rede.");
    EXPECT_EQ(LeArquivoInteiro(arquivo), "ANTIGO");
}

TEST_F(ExportaPlanta, FalhaBipaDizOArquivoEDeixaOAnteriorComoEstava)
{
    // An earlier export under the name typed without its extension, and a
    // disk that fills up before the new one is written.
    const std::string antigo = pasta.Arquivo("planta.DXF");
    GravaArquivoInteiro(antigo, "ANTIGO");
    dialogos.roteiro.Responde(ArquivoEscolhido{pasta.Arquivo("planta"), 1});
    {
        LimiteTamanhoArquivo cheio(64);
        exportadxfplanta();
    }
    EXPECT_EQ(dialogos.roteiro.bipes, 1);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 2u);
    const RegistroDialogo& m = dialogos.roteiro.Registros()[1];
    EXPECT_EQ(m.texto, "Erro na gravação do arquivo " + antigo);
    EXPECT_EQ(m.icone, Icone::Critico);
    EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
    EXPECT_EQ(LeArquivoInteiro(antigo), "ANTIGO");
    EXPECT_EQ(OpcoesExportaDXF[1], 1);  // a failed export keeps the options
}

} // namespace
