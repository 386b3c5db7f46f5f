#include "model/GravacaoSegura.h"
#include "model/GravadorBinario.h"
#include "model/LeitorBinario.h"
#include "tests/support/PastaTemporaria.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

TEST(Binario, CamposLittleEndianIdaEVolta)
{
    GravadorBinario g;
    g.Int16(-2);
    g.Int32(0x01020304);
    g.Single(1.0f);
    g.Flag(true);
    g.Flag(false);
    g.Texto("Nó", 4);
    EXPECT_EQ(g.Bytes(), std::string("\xfe\xff\x04\x03\x02\x01\x00\x00\x80\x3f\xff\xff\x00\x00N\xf3  ", 18));

    LeitorBinario l(g.Bytes());
    EXPECT_EQ(l.LeInt16(), -2);
    EXPECT_EQ(l.LeInt32(), 0x01020304);
    EXPECT_EQ(l.LeSingle(), 1.0f);
    EXPECT_TRUE(l.LeFlag());
    EXPECT_FALSE(l.LeFlag());
    EXPECT_EQ(l.LeTexto(4), "Nó  ");
    EXPECT_EQ(l.Restante(), 0u);
}

TEST(Binario, SingleGuardaOsBitsDeNaNEZeroNegativo)
{
    const uint32_t nanComCarga = 0x7fc01234u;
    float nan;
    std::memcpy(&nan, &nanComCarga, 4);
    GravadorBinario g;
    g.Single(nan);
    g.Single(-0.0f);
    LeitorBinario l(g.Bytes());
    const float lido = l.LeSingle();
    uint32_t bits;
    std::memcpy(&bits, &lido, 4);
    EXPECT_EQ(bits, nanComCarga);
    EXPECT_TRUE(std::signbit(l.LeSingle()));
}

TEST(Binario, LeituraAlemDoFimFalhaComODeslocamento)
{
    const std::string dados("\x01\x00\x02", 3);
    LeitorBinario l(dados);
    EXPECT_EQ(l.LeInt16(), 1);
    try {
        l.LeInt16();
        FAIL() << "leu além do fim";
    } catch (const ErroLeituraBinaria& e) {
        EXPECT_EQ(e.Deslocamento(), 2u);
    }
    EXPECT_EQ(l.Posicao(), 2u);   // a failed read consumes nothing
    EXPECT_THROW(l.LeTexto(2), ErroLeituraBinaria);
    EXPECT_THROW(l.Pula(2), ErroLeituraBinaria);
    EXPECT_THROW(l.VaiPara(4), ErroLeituraBinaria);
    EXPECT_THROW(LeitorBinario(dados, 9), ErroLeituraBinaria);
}

TEST(GravacaoSegura, PrimeiraGravacaoSemBackupEDepoisGuardaOAnterior)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("rede.PRJ"), bak = pasta.Arquivo("rede.BAK");
    ASSERT_TRUE(GravaArquivoSeguro(arq, "um", bak).Ok());
    EXPECT_FALSE(std::filesystem::exists(bak));
    ASSERT_TRUE(GravaArquivoSeguro(arq, "dois", bak).Ok());
    ASSERT_TRUE(GravaArquivoSeguro(arq, "tres", bak).Ok());
    EXPECT_EQ(LeArquivoInteiro(arq), "tres");
    EXPECT_EQ(LeArquivoInteiro(bak), "dois");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 2);
}

TEST(GravacaoSegura, FalhaNaEscritaDeixaOArquivoAntigoESemTemporario)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("rede.PRJ"), bak = pasta.Arquivo("rede.BAK");
    GravaArquivoInteiro(arq, "antigo");
    const ResultadoGravacao r = [&] {
        LimiteTamanhoArquivo cheio(3);
        return GravaArquivoSeguro(arq, "novo conteúdo", bak);
    }();
    EXPECT_EQ(r.etapa, EtapaGravacao::Escrita);
    EXPECT_EQ(r.numeroErro, EFBIG);
    EXPECT_EQ(LeArquivoInteiro(arq), "antigo");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
}

TEST(GravacaoSegura, SemSubstituirRecusaUmArquivoExistente)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("SIM001.RES");
    GravaArquivoInteiro(arq, "de outra rodada");
    EXPECT_EQ(GravaArquivoSeguro(arq, "novo", {}, false).etapa, EtapaGravacao::JaExiste);
    EXPECT_EQ(LeArquivoInteiro(arq), "de outra rodada");
}

TEST(GravacaoSegura, AcrescentaEMarcaOStatus)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("x.RES");
    GravaArquivoInteiro(arq, std::string("ab\xff\xff", 4));
    ASSERT_TRUE(AcrescentaEMarca(arq, "cd", 2, 0).Ok());
    EXPECT_EQ(LeArquivoInteiro(arq), std::string("ab\0\0cd", 6));
}
