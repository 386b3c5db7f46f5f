// Reading IDF equation files into the module state.

#include "simulation/ArquivoIDF.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from zeroed module state, so a value seen after a read comes from that read;
// files go to a fresh temporary folder and dialogs are recorded by the installed script instead of
// shown.
class ArquivoIDFTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        TipoEquacao = 0;
        LocalidadeIDF.clear();
        CoeficientesIDF = {};
    }
    // Writes conteudo under nome and reads it back through the folder path with its trailing
    // separator; modo defaults to the full read.
    bool Le(const std::string& nome, const std::string& conteudo, int16_t modo = ModoIDFCompleto)
    {
        GravaArquivoInteiro(pasta.Arquivo(nome), conteudo);
        return LeArquivoIDFNaPasta(pasta.ComBarra(), nome, modo);
    }
    PastaTemporaria pasta;
    DialogosRoteiroInstalado dialogos;
};

TEST_F(ArquivoIDFTeste, Tipo1CopiaOConjunto1NoConjunto2)
{
    // First line: title, locality, an unused field, type 1 and two text fields; second line: K, m,
    // b, n. The locality is quoted and single-byte and must come back as the UTF-8 text below;
    // only index 1 of each array is checked.
    ASSERT_TRUE(Le("sp_teste.idf", "\"Equa\xE7\xE3o\",\"S\xE3o Carlos\",\"x\",1,\"a\",\"b\"\r\n1200.5,0.15,12,0.82\r\n"));
    EXPECT_EQ(1, TipoEquacao);
    EXPECT_EQ("São Carlos", LocalidadeIDF);
    EXPECT_EQ(1200.5f, CoeficientesIDF.K[1]);
    EXPECT_EQ(0.15f, CoeficientesIDF.m[1]);
    EXPECT_EQ(12.0f, CoeficientesIDF.b[1]);
    EXPECT_EQ(0.82f, CoeficientesIDF.n[1]);
    // A good read raises no dialog.
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

TEST_F(ArquivoIDFTeste, TextoEntreAspasGuardaVirgulasEOCodigo1252)
{
    // The comma inside quotes stays part of the locality; type 10 takes five coefficients, the
    // last being e10 = 5.
    ASSERT_TRUE(Le("sp.idf", std::string("t,\"S\xE3o Paulo, SP\",x,10,\"\",\"\"\n1,2,3,4,5\n")));
    EXPECT_EQ("São Paulo, SP", LocalidadeIDF);
    EXPECT_EQ(10, TipoEquacao);
    EXPECT_EQ(5.0f, CoeficientesIDF.e10);
}

TEST_F(ArquivoIDFTeste, Modo1TrocaSoALocalidade)
{
    ASSERT_TRUE(Le("a.idf", "t,Antiga,x,9,a,b,60,0.4,0.5,10,0.2"));
    // In locality mode only the locality comes from b.idf: type 9 and its five values from a.idf
    // remain, and A8 was never set.
    ASSERT_TRUE(Le("b.idf", "t,Nova,x,8,a,b,1,2,3,4,5,6", ModoIDFLocalidade));
    EXPECT_EQ("Nova", LocalidadeIDF);
    EXPECT_EQ(9, TipoEquacao);
    EXPECT_EQ(0.0f, CoeficientesIDF.A8);
    // Type 9 lists P1 and CV before a, b, c.
    EXPECT_EQ(60.0f, CoeficientesIDF.P1);
    EXPECT_EQ(0.4f, CoeficientesIDF.CV);
    EXPECT_EQ(0.5f, CoeficientesIDF.a9);
    EXPECT_EQ(10.0f, CoeficientesIDF.b9);
    EXPECT_EQ(0.2f, CoeficientesIDF.c9);
}

TEST_F(ArquivoIDFTeste, Tipo6NaoLeMaisNada)
{
    // Type 6 has no coefficients, so a file ending right after the type still reads as success.
    ASSERT_TRUE(Le("a.idf", "t,L,x,6"));
    EXPECT_EQ(6, TipoEquacao);
}

TEST_F(ArquivoIDFTeste, Tipo3GuardaAEntrada3SoDeA5A6A7)
{
    // Ten values fill entry 0 of A1..A10 with 1..10, the label is skipped, the next ten fill entry
    // 1 with 11..20, and after the second label 21..23 fill entry 2 of A5..A7 only; A1 entry 2
    // stays 0.
    std::string texto = "t,L,x,3,a,b,";
    for (int i = 1; i <= 10; ++i) texto += std::to_string(i) + ",";
    texto += "faixa,";
    for (int i = 11; i <= 20; ++i) texto += std::to_string(i) + ",";
    texto += "classe,21,22,23\n";
    ASSERT_TRUE(Le("a.idf", texto));
    EXPECT_EQ(1.0f, CoeficientesIDF.A[0][0]);
    EXPECT_EQ(20.0f, CoeficientesIDF.A[9][1]);
    EXPECT_EQ(21.0f, CoeficientesIDF.A[4][2]);
    EXPECT_EQ(23.0f, CoeficientesIDF.A[6][2]);
    EXPECT_EQ(0.0f, CoeficientesIDF.A[0][2]);
}

TEST_F(ArquivoIDFTeste, Tipo7ComUmaOuTresFaixas)
{
    // After type 7: the range count 1, three labels, the limit 120, a label, then a7..h7 as 1..8,
    // so h7[0] is 8.
    ASSERT_TRUE(Le("a.idf", "t,L,x,7,a,b,1,p,q,r,120,s,1,2,3,4,5,6,7,8"));
    EXPECT_EQ(1, CoeficientesIDF.NumFaixas);
    EXPECT_EQ(120, CoeficientesIDF.Limite[0]);
    EXPECT_EQ(8.0f, CoeficientesIDF.h7[0]);
    // A whole copy of the coefficients, to show the refused read below changes none of them.
    const TipoCoeficientesIDF antes = CoeficientesIDF;
    EXPECT_FALSE(Le("b.idf", "t,Outra,x,7,a,b,3,p,q,r,120,s,1,2,3,4,5,6,7,8,p,q,r,60,s,1,2,3,4,5,6,7,8"));
    // The refused count is never stored: the locality and type read before it
    // stand beside the previous ranges.
    EXPECT_EQ("Outra", LocalidadeIDF);
    EXPECT_EQ(7, TipoEquacao);
    EXPECT_EQ(1, CoeficientesIDF.NumFaixas);
    EXPECT_EQ(antes.h7, CoeficientesIDF.h7);
}

// A file that cannot be opened keeps the whole state; one that fails
// half-way keeps what it read before the failure, beside the earlier values
// of the rest, and the caller is told it failed.
TEST_F(ArquivoIDFTeste, ArquivoAusenteOuTruncadoMostraOCaminhoEGuardaOQueLeu)
{
    // Type 10 sets a10..e10 to 1..5, then type 8 sets A8..F8 to 9; both groups live in the one
    // shared coefficient struct.
    ASSERT_TRUE(Le("a.idf", "t,L,x,10,a,b,1,2,3,4,5"));
    ASSERT_TRUE(Le("d.idf", "t,L,x,8,a,b,9,9,9,9,9,9"));
    // A missing file is reported and changes nothing: locality L and type 8 remain.
    EXPECT_FALSE(LeArquivoIDFNaPasta(pasta.ComBarra(), "nao_existe.idf", ModoIDFCompleto));
    EXPECT_EQ("L", LocalidadeIDF);
    EXPECT_EQ(8, TipoEquacao);
    // Cut after three values: A8=1, B8=2, C8=3 are stored, D8 keeps the 9 from d.idf, and the read
    // returns false.
    EXPECT_FALSE(Le("b.idf", "t,M,x,8,a,b,1,2,3"));
    EXPECT_EQ("M", LocalidadeIDF);
    EXPECT_EQ(8, TipoEquacao);
    EXPECT_EQ(3.0f, CoeficientesIDF.C8);
    EXPECT_EQ(9.0f, CoeficientesIDF.D8);
    // A type that is not a number fails after the locality is stored, leaving type 8.
    EXPECT_FALSE(Le("c.idf", "t,N,x,letras"));
    EXPECT_EQ("N", LocalidadeIDF);
    EXPECT_EQ(8, TipoEquacao);
    // The third value fails: a10=6 and b10=7 are new, while c10 and e10 keep 3 and 5 from a.idf.
    EXPECT_FALSE(Le("e.idf", "t,P,x,10,a,b,6,7,letras,5,6"));
    EXPECT_EQ("P", LocalidadeIDF);
    EXPECT_EQ(10, TipoEquacao);
    EXPECT_EQ(7.0f, CoeficientesIDF.b10);
    EXPECT_EQ(3.0f, CoeficientesIDF.c10);
    EXPECT_EQ(5.0f, CoeficientesIDF.e10);
    EXPECT_EQ(3.0f, CoeficientesIDF.C8);  // the other type's group as the last read left it
    // Four failures give four dialogs; only the first, for the missing file, is checked word for
    // word, with the path made of folder plus name.
    const auto& r = dialogos.roteiro.Registros();
    ASSERT_EQ(4u, r.size());
    EXPECT_EQ("Erro:\nNão encontrado arquivo com curva IDF:\n\n" + pasta.ComBarra() +
                  "nao_existe.idf\n\nSelecione um arquivo válido na opção de banco de dados.",
              r[0].texto);
    EXPECT_EQ("Drox 2002", r[0].titulo);
    EXPECT_EQ(Icone::Nenhum, r[0].icone);
    EXPECT_EQ(Botoes::Ok, r[0].botoes);
}

TEST_F(ArquivoIDFTeste, NomeGuardadoEmOutraCaixaEhAchadoENomeComPastaNao)
{
    // The file on disk is in mixed case and the lower-case name still finds it, so the lookup
    // ignores case.
    GravaArquivoInteiro(pasta.Arquivo("SP_Campinas.IDF"), "t,Campinas,x,6");
    EXPECT_TRUE(LeArquivoIDFNaPasta(pasta.ComBarra(), "sp_campinas.idf", ModoIDFCompleto));
    EXPECT_EQ("Campinas", LocalidadeIDF);
    GravaArquivoInteiro(pasta.Arquivo("fora.idf"), "t,Fora,x,6");
    std::filesystem::create_directory(pasta.Caminho() / "idf");
    // A name that climbs out of the given folder with .. is refused although the file exists, and
    // the locality stays Campinas.
    EXPECT_FALSE(LeArquivoIDFNaPasta(pasta.ComBarra() + "idf/", "../fora.idf", ModoIDFCompleto));
    EXPECT_EQ("Campinas", LocalidadeIDF);
}

TEST(ExemplosIDF, TodosOsExemplosSaoLidosEDaoChuva)
{
    DialogosRoteiroInstalado dialogos;
    const std::string pasta = std::string(DROX_EXEMPLOS) + "/idf/";
    int lidos = 0;
    // Every .idf example must read in full mode and give a block hyetograph from the current
    // equation, with the arguments shown, whose total lies strictly between 20 and 300.
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        if (entrada.path().extension() != ".idf") continue;
        const std::string nome = entrada.path().filename().string();
        ASSERT_TRUE(LeArquivoIDFNaPasta(pasta, nome, ModoIDFCompleto)) << nome;
        const auto chuva = MontaHietogramaBlocos(EquacaoIDFAtual(), 2.0f, 1.0f / 12.0f, 25);
        double total = 0;
        for (float c : chuva) total += c;
        EXPECT_GT(total, 20.0) << nome;
        EXPECT_LT(total, 300.0) << nome;
        ++lidos;
    }
    // At least three examples must be found, so an empty or moved folder cannot pass with no
    // checks.
    EXPECT_GE(lidos, 3);
}

} // namespace
