/*
 * Tests a registry hive kept in a text file. Values written by GravaValor come back byte for byte
 * after Salva and Carrega. Key paths compare without case and value names exactly. Damaged lines
 * are skipped, any line ending reads, and the hive paths follow an environment variable.
 */
#include "platform/Registro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace {
const std::string Chave = "SOFTWARE\\NELM\\DROX2002\\7.3";
}

TEST(Registro, ValoresVoltamByteABytePeloArquivo)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("h.reg");
    // Blanks, separators, backslashes, line breaks, an embedded NUL, bracketed text, non-UTF-8
    // bytes and a long run of spaces must each return exactly as written.
    const std::string valores[] = {
        "", "  dois brancos  ", "a,b;c", "C:\\Dados\\", "linha\nquebra\rcr", std::string("nul\0meio", 8),
        "=igual=", "[colchete]", "\\n literal", "\xe7\xe3o bytes 1252", std::string(200, ' '),
    };
    {
        // The writer lives in its own block, so the reading hive is a fresh object and only the
        // file carries the values.
        HiveRegistro h(caminho);
        for (std::size_t i = 0; i < std::size(valores); ++i) h.GravaValor(Chave, "V" + std::to_string(i), valores[i]);
        ASSERT_TRUE(h.Salva());
    }
    HiveRegistro lido(caminho);
    ASSERT_TRUE(lido.Carrega());
    for (std::size_t i = 0; i < std::size(valores); ++i) {
        const auto v = lido.LeValor(Chave, "V" + std::to_string(i));
        ASSERT_TRUE(v.has_value()) << i;
        EXPECT_EQ(*v, valores[i]) << i;
    }
}

TEST(Registro, ChaveComparaSemCaixaEValorAusenteNaoExiste)
{
    PastaTemporaria pasta;
    HiveRegistro h(pasta.Arquivo("h.reg"));
    ASSERT_TRUE(h.Carrega());   // a missing file is an empty hive
    EXPECT_FALSE(h.ExisteChave(Chave));
    h.GravaValor(Chave, "InstKey", "X");
    EXPECT_TRUE(h.ExisteChave("software\\nelm\\drox2002\\7.3"));
    EXPECT_EQ(*h.LeValor("Software\\Nelm\\Drox2002\\7.3", "InstKey"), "X");
    EXPECT_FALSE(h.LeValor(Chave, "instkey").has_value());   // value names are exact
    EXPECT_FALSE(h.LeValor(Chave, "Outro").has_value());
}

TEST(Registro, LinhasDanificadasSaoIgnoradas)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("h.reg");
    // Only "Bom" survives. Text before any [key], a line without "=", a backslash before "q" and a
    // value ending in a lone backslash are each dropped without failing Carrega.
    GravaArquivoInteiro(caminho, "lixo sem chave\n[K]\nsem igual\nBom=1\nRuim=a\\q\nFinal=\\\n");
    HiveRegistro h(caminho);
    ASSERT_TRUE(h.Carrega());
    EXPECT_EQ(*h.LeValor("K", "Bom"), "1");
    EXPECT_FALSE(h.LeValor("K", "Ruim").has_value());
    EXPECT_FALSE(h.LeValor("K", "Final").has_value());
}

TEST(Registro, HiveComFimDeLinhaCrLfOuCr)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("h.reg");
    for (const std::string fim : {"\r\n", "\r", "\n"}) {
        SCOPED_TRACE(fim == "\n" ? "LF" : fim == "\r" ? "CR" : "CR LF");
        // Each pass rewrites one file with a single line ending, including an empty value and a
        // blank line before the second key. The escapes \r and \n must decode to real control
        // characters.
        GravaArquivoInteiro(caminho, "[" + Chave + "]" + fim + "InstKey=abc" + fim + "Vazio=" + fim +
                                         "Escapado=a\\rb\\n" + fim + fim + "[Outra]" + fim + "X=1");
        HiveRegistro h(caminho);
        ASSERT_TRUE(h.Carrega());
        EXPECT_EQ(h.LeValor(Chave, "InstKey"), "abc");
        EXPECT_EQ(h.LeValor(Chave, "Vazio"), "");
        EXPECT_EQ(h.LeValor(Chave, "Escapado"), "a\rb\n");
        EXPECT_EQ(h.LeValor("Outra", "X"), "1");
    }
}

TEST(Registro, HivesSeguemAVariavelDeAmbiente)
{
    // The test environment points both hives at a private folder.
    const char* pasta = std::getenv("DROX2002_REGISTRO");
    ASSERT_NE(pasta, nullptr);
    EXPECT_EQ(CaminhoHive(RaizRegistro::Maquina), std::string(pasta) + "/drox2002-maquina.reg");
    EXPECT_EQ(CaminhoHive(RaizRegistro::Usuario), std::string(pasta) + "/drox2002-usuario.reg");
}
