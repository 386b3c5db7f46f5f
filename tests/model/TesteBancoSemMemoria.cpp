// SQLite running out of memory is told as memory running out: every
// operation on the series database either does its work or throws
// std::bad_alloc, never reports a damaged file, a missing table or series,
// or SQLite's English "out of memory"; a write cut short leaves no
// transaction open. A read of a sound network file with SQLite's memory
// short says that memory ran out, in Portuguese, and changes nothing.

#include "app/ComandosDocumento.h"
#include "base/ExisteTabela.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "tests/model/ArquivosNaPasta.h"
#include "tests/model/FixturesRede.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// SQLite's own heap held to `folga` bytes above what it uses now, for the
// life of the object; SQLite's allocations past it fail with SQLITE_NOMEM.
class MemoriaDoSQLite {
public:
    explicit MemoriaDoSQLite(sqlite3_int64 folga) { sqlite3_hard_heap_limit64(sqlite3_memory_used() + folga); }
    ~MemoriaDoSQLite() { sqlite3_hard_heap_limit64(0); }
    MemoriaDoSQLite(const MemoriaDoSQLite&) = delete;
    MemoriaDoSQLite& operator=(const MemoriaDoSQLite&) = delete;
};

// The limits tried: from nothing to plenty, densely where the work starts.
std::vector<sqlite3_int64> Folgas()
{
    std::vector<sqlite3_int64> f;
    for (sqlite3_int64 n = 0; n < 4096; n += 64) f.push_back(n);
    for (sqlite3_int64 n = 4096; n <= (sqlite3_int64{1} << 22); n = n * 5 / 4) f.push_back(n);
    return f;
}

class BancoSemMemoria : public ArquivosNaPastaTeste {
protected:
    BancoSemMemoria() : ArquivosNaPastaTeste(3) {}
};

TipoSerieBanco Serie(const std::string& nome, int pontos)
{
    TipoSerieBanco s;
    s.Nome = nome;
    s.NumPontos = static_cast<int16_t>(pontos);
    for (int i = 0; i < pontos; ++i) {
        s.X.push_back(static_cast<float>(i));
        s.Y.push_back(static_cast<float>(i * i));
    }
    return s;
}

} // namespace

TEST_F(BancoSemMemoria, CadaOperacaoFazSeuTrabalhoOuDizQueFaltouMemoria)
{
    const std::string caminho = CaminhoBancoSeries();
    ControlaBancoSeries(3);
    {
        std::string erro;
        auto c = ConexaoSeries::Abre(caminho, erro);
        ASSERT_TRUE(c) << erro;
        ASSERT_TRUE(c->CriaTabela("Precip", erro)) << erro;
        ASSERT_TRUE(c->GravaSerie("Precip", Serie("CHUVA", 2000), erro)) << erro;
    }
    struct Caso {
        const char* nome;
        // Runs the operation on `c`; false (with what it said) when it gave a wrong answer.
        std::function<bool(ConexaoSeries& c, std::string& erro)> faz;
    };
    const std::vector<Caso> casos = {
        {"Abre", [&](ConexaoSeries&, std::string& erro) { return ConexaoSeries::Abre(caminho, erro) != nullptr; }},
        {"ExisteTabela", [](ConexaoSeries& c, std::string&) { return c.ExisteTabela("Precip"); }},
        {"ExisteTabela da base", [](ConexaoSeries& c, std::string&) { return ExisteTabela("Precip", c.Banco()); }},
        {"LeSerie", [](ConexaoSeries& c, std::string& erro) {
             TipoSerieBanco s;
             return c.LeSerie("Precip", "CHUVA", s, erro) == LeituraSerie::Encontrada && s.NumPontos == 2000;
         }},
        {"NomesDasSeries", [](ConexaoSeries& c, std::string&) {
             return c.NomesDasSeries("Precip") == std::vector<std::string>{"CHUVA"};
         }},
        {"GravaSerie", [](ConexaoSeries& c, std::string& erro) { return c.GravaSerie("Precip", Serie("CHUVA", 2000), erro); }},
        {"CriaTabela", [](ConexaoSeries& c, std::string& erro) {
             return c.ExisteTabela("CotaVol") || c.CriaTabela("CotaVol", erro);
         }},
        {"ApagaSerie", [](ConexaoSeries& c, std::string& erro) { return c.ApagaSerie("Precip", "NENHUMA", erro); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::string erro;
        auto c = ConexaoSeries::Abre(caminho, erro);
        ASSERT_TRUE(c) << erro;
        int faltou = 0;
        for (const sqlite3_int64 folga : Folgas()) {
            erro.clear();
            bool certo = false;
            try {
                MemoriaDoSQLite limite(folga);
                certo = caso.faz(*c, erro);
            } catch (const std::bad_alloc&) {
                ++faltou;
                continue;
            }
            EXPECT_TRUE(certo) << "folga " << folga << ": " << erro;
            break;
        }
        EXPECT_GT(faltou, 0) << "no limit reached the operation";
        // Nothing left half-done: the connection writes and reads again.
        ASSERT_TRUE(c->GravaSerie("Precip", Serie("CHUVA", 2000), erro)) << erro;
        TipoSerieBanco s;
        EXPECT_EQ(c->LeSerie("Precip", "CHUVA", s, erro), LeituraSerie::Encontrada) << erro;
    }
    ControlaBancoSeries(4);
}

TEST_F(BancoSemMemoria, LeituraDeArquivoSaoComMemoriaCurtaDizQueFaltouMemoria)
{
    GravaArquivoInteiro(pasta.Arquivo("antes.PRJ"), MontaFixtureRede("5.02", banco).bytes);
    GravaArquivoInteiro(pasta.Arquivo("sao.PRJ"), MontaFixtureRede("5.02", banco).bytes);
    dialogos.roteiro.esperaErroInesperado = true;
    int faltou = 0;
    bool leu = false;
    for (const sqlite3_int64 folga : Folgas()) {
        SCOPED_TRACE("folga " + std::to_string(folga));
        ASSERT_TRUE(LeDocumento(pasta.Arquivo("antes.PRJ")));
        dialogos.roteiro.Limpa();
        {
            MemoriaDoSQLite limite(folga);
            leu = LeDocumento(pasta.Arquivo("sao.PRJ"));
        }
        if (leu) {
            // Only the fixture's own questions (its image and drawings are not there).
            for (const std::string& t : dialogos.roteiro.Textos())
                EXPECT_NE(t.find("não encontrado"), std::string::npos) << t;
            break;
        }
        ++faltou;
        ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
        const std::string texto = dialogos.roteiro.Textos()[0];
        EXPECT_EQ(texto, "Erro inesperado em \"" + pasta.Arquivo("sao.PRJ") +
                             "\": memória insuficiente.\nO comando foi interrompido; a rede ficou como estava.");
        EXPECT_EQ(ArquivoRede, pasta.Arquivo("antes.PRJ"));
    }
    EXPECT_TRUE(leu);
    EXPECT_GT(faltou, 0);
}
