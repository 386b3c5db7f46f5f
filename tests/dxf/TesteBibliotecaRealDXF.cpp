// Loading through the real library: a drawing of every entity kind, the
// layer choice kept by name on a second read, a file that is not a DXF.
#include "tests/dxf/BibliotecaFalsa.h"
#include "tests/dxf/EstadoDXF.h"

#include "dxf/LeArquivoDXF.h"
#include "dxf/TextosDXF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace {

class BibliotecaRealDXF : public ::testing::Test {
protected:
    void SetUp() override { ZeraEstadoDXF(); }
    void TearDown() override { ZeraEstadoDXF(); }
    EscolhaRoteiro escolha;
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(BibliotecaRealDXF, DesenhoCompletoEEscolhaPorNome)
{
    for (const char* nome : {"r12.dxf", "r12_bin.dxf", "r2000.dxf"}) {
        SCOPED_TRACE(nome);
        ZeraEstadoDXF();
        escolha.mostrados.clear();
        const std::string caminho = std::string(DROX_DADOS_TESTE) + "/dxf/" + nome;
        ASSERT_EQ(LeArquivoDXF(DXFTipoTopografia, caminho, false), -1);
        const TipoContagemDXF& c = DXFTopografia.Contagem;
        EXPECT_EQ(c.NumPolilinhas, 5);
        EXPECT_EQ(c.NumArcos, 1);
        EXPECT_EQ(c.NumLinhas, 8);
        EXPECT_EQ(c.NumCirculos, 1);
        EXPECT_EQ(c.NumTextos, 2);
        EXPECT_EQ(c.NumVertices, 23);
        EXPECT_EQ(c.NumPontos, 2);
        EXPECT_EQ(DXFTopografia.Polilinhas[0].Elevacao, 100.0f);
        EXPECT_EQ(DXFTopografia.Layers.size(), 8u);

        // Only CURVAS kept, then read again without the dialog.
        for (TipoLayerDXF& l : DXFTopografia.Layers) l.Excluido = ShortStringParaTexto(l.Nome) == "CURVAS" ? 0 : -1;
        const int32_t todas = c.NumPolilinhas + c.NumLinhas + c.NumTextos;
        LeArquivoDXF(DXFTipoTopografia, caminho, true);
        EXPECT_LT(c.NumPolilinhas + c.NumLinhas + c.NumTextos, todas);
        EXPECT_EQ(escolha.mostrados.size(), 1u);
        EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    }
}

// A drawing in millimetres at UTM coordinates: what does not fit in 32-bit
// centimetres is left out, the rest is loaded, and the user is told how much.
TEST_F(BibliotecaRealDXF, CoordenadasForaDoLimiteAvisadasEODemaisCarregado)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("mm.dxf");
    GravaArquivoInteiro(caminho, "0\nSECTION\n2\nENTITIES\n"
                                 "0\nLINE\n8\n0\n10\n330000000\n20\n7390000000\n11\n330001000\n21\n7390000000\n"
                                 "0\nLINE\n8\n0\n10\n330000\n20\n7390000\n11\n330001\n21\n7390000\n"
                                 "0\nENDSEC\n0\nEOF\n");
    ASSERT_EQ(LeArquivoDXF(DXFTipoRuas, caminho, false), -1);
    EXPECT_EQ(DXFRuas.Contagem.NumLinhas, 1);
    EXPECT_EQ(dialogos.roteiro.Textos(),
              (std::vector<std::string>{"Entidades com coordenadas fora do limite foram ignoradas: 1"}));
}

TEST_F(BibliotecaRealDXF, ArquivoQueNaoEhDXFDeixaALojaComoEstava)
{
    PastaTemporaria pasta;
    const std::string lixo = pasta.Arquivo("lixo.dxf");
    GravaArquivoInteiro(lixo, "isto não é um desenho\n");
    ASSERT_EQ(LeArquivoDXF(DXFTipoRuas, std::string(DROX_DADOS_TESTE) + "/dxf/r12.dxf", false), -1);
    const QuarnelDXF leitor = DXFRuas.Leitor;
    EXPECT_EQ(LeArquivoDXF(DXFTipoRuas, lixo, false), 0);
    EXPECT_EQ(dialogos.roteiro.Textos(), (std::vector<std::string>{"Arquivo DXF com erro: " + lixo}));
    EXPECT_EQ(DXFRuas.Leitor, leitor);
    EXPECT_EQ(DXFRuas.Contagem.NumLinhas, 8);
}

} // namespace

namespace {

// Start-up tells the library the screen's depth and takes its colour count,
// which chooses the splash picture.
TEST(CoresDaTelaPelaBiblioteca, ContagemSegueAProfundidadeInformada)
{
    struct Caso { int32_t bits; int32_t cores; } casos[] = {{8, 256}, {16, 65536}, {24, 16777216}, {32, 1}};
    for (const Caso& c : casos) EXPECT_EQ(CoresDaTela(c.bits), c.cores) << c.bits;
    CoresDaTela(24);
}

} // namespace
