/*
 * Checks the binary writer, the binary reader and the safe file write. GravadorBinario turns 16-
 * and 32-bit integers, floats, flags and fixed-width text into little-endian bytes, and it can
 * rewrite fields it has already written. It either holds these bytes in memory or hands them in
 * pieces to a DestinoBytes. LeitorBinario reads the same layout back and throws
 * ErroLeituraBinaria, which carries the offset, instead of reading past the end.
 * GravaArquivoSeguro replaces a file and keeps its previous content as a backup, and
 * AcrescimoMarcado appends to an existing file and then marks it.
 */
#include "model/GravacaoSegura.h"
#include "model/GravadorBinario.h"
#include "model/LeitorBinario.h"
#include "tests/support/PastaTemporaria.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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
    // -2 is FE FF, 0x01020304 goes lowest byte first, and 1.0f is 00 00 80 3F. A flag is two
    // bytes, all ones or all zeros. Text is one byte per character (ó as F3), padded with blanks
    // to its width. That makes 18 bytes in all.
    EXPECT_EQ(g.Bytes(), std::string("\xfe\xff\x04\x03\x02\x01\x00\x00\x80\x3f\xff\xff\x00\x00N\xf3  ", 18));

    LeitorBinario l(g.Bytes());
    EXPECT_EQ(l.LeInt16(), -2);
    EXPECT_EQ(l.LeInt32(), 0x01020304);
    EXPECT_EQ(l.LeSingle(), 1.0f);
    EXPECT_TRUE(l.LeFlag());
    EXPECT_FALSE(l.LeFlag());
    // The padding blanks come back with the text.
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
    // The second value, -0.0, keeps its sign bit.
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
        // The offset is where the failed read began, just past the one 16-bit value already read.
        EXPECT_EQ(e.Deslocamento(), 2u);
    }
    EXPECT_EQ(l.Posicao(), 2u);   // a failed read consumes nothing
    EXPECT_THROW(l.LeTexto(2), ErroLeituraBinaria);
    EXPECT_THROW(l.Pula(2), ErroLeituraBinaria);
    EXPECT_THROW(l.VaiPara(4), ErroLeituraBinaria);
    // A start offset beyond the 3 bytes is refused when the reader is built.
    EXPECT_THROW(LeitorBinario(dados, 9), ErroLeituraBinaria);
}

TEST(GravacaoSegura, PrimeiraGravacaoSemBackupEDepoisGuardaOAnterior)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("rede.PRJ"), bak = pasta.Arquivo("rede.BAK");
    ASSERT_TRUE(GravaArquivoSeguro(arq, "um", bak).Ok());
    // On the first write there is nothing to back up, so no backup file is made.
    EXPECT_FALSE(std::filesystem::exists(bak));
    ASSERT_TRUE(GravaArquivoSeguro(arq, "dois", bak).Ok());
    ASSERT_TRUE(GravaArquivoSeguro(arq, "tres", bak).Ok());
    EXPECT_EQ(LeArquivoInteiro(arq), "tres");
    EXPECT_EQ(LeArquivoInteiro(bak), "dois");
    // After three writes only the file and its backup remain, and no temporary is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 2);
}

TEST(GravacaoSegura, FalhaNaEscritaDeixaOArquivoAntigoESemTemporario)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("rede.PRJ"), bak = pasta.Arquivo("rede.BAK");
    GravaArquivoInteiro(arq, "antigo");
    // The size limit lives inside the lambda, so it is lifted before the checks read the files.
    const ResultadoGravacao r = [&] {
        LimiteTamanhoArquivo cheio(3);
        return GravaArquivoSeguro(arq, "novo conteúdo", bak);
    }();
    EXPECT_EQ(r.etapa, EtapaGravacao::Escrita);
    EXPECT_EQ(r.numeroErro, EFBIG);
    EXPECT_EQ(LeArquivoInteiro(arq), "antigo");
    // A single file remains: neither a temporary nor a backup outlives the failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
}

TEST(GravacaoSegura, SemSubstituirRecusaUmArquivoExistente)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("SIM001.RES");
    GravaArquivoInteiro(arq, "de outra rodada");
    // Passing false refuses to overwrite; the backup path is empty.
    EXPECT_EQ(GravaArquivoSeguro(arq, "novo", {}, false).etapa, EtapaGravacao::JaExiste);
    EXPECT_EQ(LeArquivoInteiro(arq), "de outra rodada");
}

TEST(GravacaoSegura, AcrescentaEMarcaOStatus)
{
    PastaTemporaria pasta;
    const std::string arq = pasta.Arquivo("x.RES");
    GravaArquivoInteiro(arq, std::string("ab\xff\xff", 4));
    AcrescimoMarcado acrescimo(arq);
    acrescimo.Gravador().Bruto("cd");
    acrescimo.Marca(2, 0);
    // The two FF bytes after "ab" became zero, and the appended "cd" follows them.
    EXPECT_EQ(LeArquivoInteiro(arq), std::string("ab\0\0cd", 6));
}

namespace {

// A destination keeping what it receives, and the size of each piece.
class DestinoGuardado : public DestinoBytes {
public:
    // Keeps each piece and its size, so the test can check how the writer split its output.
    void Recebe(std::string_view b) override
    {
        bytes.append(b);
        pecas.push_back(b.size());
    }
    // Patches bytes already received; the assert fails if a rewrite reaches past them.
    void Reescreve(std::size_t posicao, std::string_view b) override
    {
        ASSERT_LE(posicao + b.size(), bytes.size());
        bytes.replace(posicao, b.size(), b);
        ++reescritas;
    }
    std::string bytes;
    std::vector<std::size_t> pecas;
    int reescritas = 0;
};

void EscreveCampos(GravadorBinario& g)
{
    g.Int32(0);  // rewritten at the end, long after it went out
    // 400000 rounds of 9 bytes each make the stream many pieces long.
    for (int i = 0; i < 400000; ++i) {
        g.Int16(static_cast<int16_t>(i));
        g.Single(static_cast<float>(i) * 0.5f);
        g.Texto("ão", 3);
    }
    const float serie[] = {1.5f, -2.0f, 3.25f};
    g.Singles(serie, 3);
    g.Bruto(std::string(3 * GravadorBinario::TamanhoPeca + 7, 'x'));  // longer than a piece
    g.Flag(true);
}

void ReescreveCampos(GravadorBinario& g, std::size_t borda)
{
    // Offset 0 left the buffer long ago, so this rewrite has to reach the destination.
    g.Int32Em(0, 123456789);
    g.Int32Em(borda - 2, -2);        // across the end of the first piece
    g.Int16Em(g.Posicao() - 2, 7);   // still held
}

} // namespace

// Written in pieces through the one buffer, the bytes are those written
// whole in memory, rewrites of bytes already gone out included; no piece is
// larger than the buffer but a long run of raw bytes handed over as it is.
TEST(GravadorBinario, EmPedacosDaOsBytesDeEmMemoria)
{
    DestinoGuardado destino;
    GravadorBinario emPedacos(destino);
    EscreveCampos(emPedacos);
    ASSERT_FALSE(destino.pecas.empty());
    // Size of the first piece, so that the second rewrite can straddle its end.
    const std::size_t borda = destino.pecas[0];
    ReescreveCampos(emPedacos, borda);
    emPedacos.Descarrega();
    GravadorBinario emMemoria;
    EscreveCampos(emMemoria);
    ReescreveCampos(emMemoria, borda);

    EXPECT_EQ(emPedacos.Posicao(), emMemoria.Posicao());
    EXPECT_TRUE(destino.bytes == emMemoria.Bytes());
    // Of the three rewrites, only the two touching bytes already sent reach the destination; the
    // one still buffered is patched in place.
    EXPECT_EQ(destino.reescritas, 2);
    // Only the long raw run goes out larger than a piece.
    EXPECT_EQ(std::count_if(destino.pecas.begin(), destino.pecas.end(),
                            [](std::size_t n) { return n > GravadorBinario::TamanhoPeca; }),
              1);
    // Four bytes starting three before the end would run past it.
    EXPECT_THROW(emPedacos.Int32Em(emPedacos.Posicao() - 3, 0), std::out_of_range);
}
