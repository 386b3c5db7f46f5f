// The start-up state (texts, splash picture, command line, data folder) and
// the list of recent files.

#include "app/ArquivosRecentes.h"
#include "app/InicializaGlobais.h"
#include "base/GlobaisApp.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

// Each case adds one name to a four-slot list and then tidies it. The new name goes to the front
// and the others shift down, so in the second case "D" drops off the end. A name already present
// moves up from its old slot instead of being duplicated.
TEST(ArquivosRecentes, InclusaoEArrumacao)
{
    struct Caso { ListaRecentes antes; std::string novo; ListaRecentes depois; };
    const Caso casos[] = {
        {{"A", "B", "C", "D"}, "B", {"B", "A", "C", "D"}},
        {{"A", "B", "C", "D"}, "E", {"E", "A", "B", "C"}},
        {{"A", "B", "C", "D"}, "D", {"D", "A", "B", "C"}},
        {{"A", "", "", ""}, "A", {"A", "", "", ""}},
    };
    for (const Caso& c : casos) {
        ListaRecentes l = c.antes;
        IncluiNaListaRecentes(l, c.novo);
        ArrumaListaRecentes(l);
        EXPECT_EQ(l, c.depois) << c.novo;
    }
    // Tidying: a repeat up to surrounding blanks goes; paths differing only in
    // letter case are two files and both stay.
    struct Arrumacao { ListaRecentes antes, depois; };
    // In the first case, the padded " /x/a.prj " is dropped as a repeat of the first entry, and
    // the remaining names close up ahead of the blanks. In the second case, only the exact repeat
    // of "/x/A.prj" in slot four is removed.
    const Arrumacao arrumacoes[] = {
        {{"/x/a.prj", " /x/a.prj ", "", "/y/c.prj"}, {"/x/a.prj", "/y/c.prj", "", ""}},
        {{"/x/A.prj", "/x/a.PRJ", "/x/a.prj", "/x/A.prj"}, {"/x/A.prj", "/x/a.PRJ", "/x/a.prj", ""}},
    };
    for (const Arrumacao& a : arrumacoes) {
        ListaRecentes l = a.antes;
        ArrumaListaRecentes(l);
        // On failure the input's second entry is printed, which tells the two cases apart.
        EXPECT_EQ(l, a.depois) << a.antes[1];
    }
}

TEST(Inicio, TextosEFigurasDoInicio)
{
    InicializaGlobais();
    EXPECT_EQ(TextoAviso,
              "Esta versão do Drox destina-se à simulação hidrológica de\r\n"
              "bacias hidrográficas pelo método do Soil Conservation Service.\r\n\r\n"
              "O usuário deve certificar-se que os critérios e parâmetros\r\n"
              "utilizados sejam apropriados para o problema em estudo.\r\n");
    EXPECT_EQ(TipoDocumento, "PRJ");
    EXPECT_EQ(TextoVersao(), "7.3.3r");
    struct Caso { uint64_t cores; const char* figura; };
    // 16 and 256 colours expect one picture, while 65536 and above expect the other; a count of 1
    // also expects the second picture.
    const Caso casos[] = {{16, "SPLASH16_NELM"}, {256, "SPLASH16_NELM"}, {65536, "SPLASH16M_NELM"},
                          {16777216, "SPLASH16M_NELM"}, {1, "SPLASH16M_NELM"}};
    for (const Caso& c : casos) EXPECT_STREQ(FiguraSplash(c.cores), c.figura) << c.cores;
    // Surrounding quotes are stripped, and a lone opening quote is dropped as well. A path
    // containing a space is kept whole, and a bare quote gives an empty path.
    EXPECT_EQ(CaminhoDaLinhaDeComando("\"/x/rede.PRJ\""), "/x/rede.PRJ");
    EXPECT_EQ(CaminhoDaLinhaDeComando("\"/x/rede.PRJ"), "/x/rede.PRJ");
    EXPECT_EQ(CaminhoDaLinhaDeComando("/x/a b.PRJ"), "/x/a b.PRJ");
    EXPECT_EQ(CaminhoDaLinhaDeComando("\""), "");
}

TEST(Inicio, EscolhaDaPastaDeDados)
{
    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    // From the temporary folder, the answer "/" is taken as it is, since it already ends in a
    // slash. The folder's own path gets a slash appended, which matches ComBarra. A cancelled
    // answer (std::monostate) leaves the folder unchanged.
    DiretorioDados = pasta.ComBarra();
    dialogos.roteiro.Responde(std::string("/"));
    EscolheDiretorioDados();
    EXPECT_EQ(DiretorioDados, "/");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Escolha o diretório");
    dialogos.roteiro.Responde(pasta.Caminho().string());
    EscolheDiretorioDados();
    EXPECT_EQ(DiretorioDados, pasta.ComBarra());
    dialogos.roteiro.Responde(std::monostate{});
    EscolheDiretorioDados();
    EXPECT_EQ(DiretorioDados, pasta.ComBarra());
    // A data folder that does not exist: the chooser opens on the per-user folder.
    DiretorioDados = pasta.ComBarra() + "sumiu/";
    dialogos.roteiro.Responde(std::monostate{});
    EscolheDiretorioDados();
    // The chooser records its starting folder without a trailing slash. Since the cancel still
    // replaced the missing folder, adding a slash must give back the new data folder, and that
    // folder exists.
    EXPECT_EQ(dialogos.roteiro.Registros().back().pasta + "/", DiretorioDados);
    EXPECT_TRUE(DiretorioDadosExiste());
    // The global is cleared so it does not leak into later tests in the same process.
    DiretorioDados.clear();
}

} // namespace
