// Giving the spot heights their elevations when memory runs out: the user is
// told, in the words of a DXF read, and the status bar is not left saying
// "Aguarde...". The plan's export when memory runs out at each step: memory
// is named (never the network's consistency nor the disk), and an earlier
// file of the name stays as it was.

#include "tests/support/FalhaDeAlocacao.h"

#include "tests/dxf/EstadoDXF.h"

#include "base/GlobaisDXF.h"
#include "dxf/PontosCotados.h"
#include "dxf/ExportacaoPlantaDXF.h"
#include "tests/dxf/PlantaExportada.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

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

TEST(FalhaExportaPlanta, MemoriaQueAcabaEhDitaComoTal)
{
    ZeraEstadoDXF();
    ZeraPlantaExportada();
    JanelaGravadora janela;
    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    MontaRedeExportada({{0, 0}, {50, 0}, {100, 20}}, {{1, 2}, {2, 3}});
    const std::string arquivo = pasta.Arquivo("planta.DXF");
    int falhas = 0;
    for (long n = 1;; ++n) {
        SCOPED_TRACE("alocação " + std::to_string(n));
        GravaArquivoInteiro(arquivo, "ANTIGO");
        dialogos.roteiro.Limpa();
        dialogos.roteiro.Responde(ArquivoEscolhido{arquivo, 1});
        AlocacoesAteFalhar = n;
        bool antesDaExportacao = false;
        try {
            exportadxfplanta();
        } catch (const std::bad_alloc&) {
            // Before the export (the file's question): the command's guard tells it.
            antesDaExportacao = true;
        }
        const bool falhou = AlocacoesAteFalhar == 0;
        AlocacoesAteFalhar = 0;
        const std::vector<std::string> textos = dialogos.roteiro.Textos();
        if (!falhou) {
            EXPECT_TRUE(textos.empty());
            EXPECT_NE(LeArquivoInteiro(arquivo), "ANTIGO");
            break;
        }
        EXPECT_EQ(LeArquivoInteiro(arquivo), "ANTIGO");
        if (antesDaExportacao) continue;
        ++falhas;
        EXPECT_EQ(textos, std::vector<std::string>{"Erro na exportação da planta: memória insuficiente.\nO arquivo " +
                                                   arquivo + " não foi gravado."});
        EXPECT_EQ(janela.cursorTela, CursorPlanta::Seta);
        ASSERT_LT(n, 100000);
        if (HasFailure()) break;
    }
    EXPECT_GT(falhas, 3);
    ZeraPlantaExportada();
    ZeraEstadoDXF();
}

} // namespace
