// Giving the spot heights their elevations when memory runs out: the user is
// told, in the words of a DXF read, and the status bar is not left saying
// "Aguarde...".

#include "tests/support/FalhaDeAlocacao.h"

#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisDXF.h"
#include "dxf/PontosCotados.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <gtest/gtest.h>

namespace {

TEST(FalhaPontosCotados, MemoriaQueAcabaEhDitaEOStatusFicaLimpo)
{
    ZeraEstadoDXF();
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
    TipoArquivoDXF& a = DXFPontosCotados;
    for (int i = 0; i < 100; ++i) a.Textos.push_back(Texto(100 * i, 0, "101,5"));
    a.Contagem.NumTextos = 100;
    TemDXFPontosCotados = -1;

    AlocacoesAteFalhar = 1;
    AtribuiCotasPontosCotados();
    AlocacoesAteFalhar = 0;
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Textos()[0], "Erro: memória insuficiente\n\nLeitura de arquivo DXF.");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Drox 2002");
    EXPECT_EQ(janela.paineis[4], "");

    // Memory back: the same store gets its points.
    dialogos.roteiro.Limpa();
    AtribuiCotasPontosCotados();
    EXPECT_TRUE(dialogos.roteiro.Textos().empty());
    EXPECT_EQ(a.Contagem.NumPontos, 100);
    ZeraEstadoDXF();
}

} // namespace
