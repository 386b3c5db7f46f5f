/*
 * Tests helper routines of the base layer. These cover splitting paths and handling trailing
 * slashes, and an existence check that only looks at the file. They also cover formatting numbers
 * under a mask in either decimal separator and process locale, and filtering typed keys and pasted
 * text. The remaining tests cover checked increments and log10, cascading form positions, a table
 * lookup in SQLite, and a wait that keeps Qt timers running. Tests that change the global
 * SeparadorDecimal use ComSeparador, which sets it back to "." afterwards.
 */
#include "platform/Dialogos.h"
#include "base/Caminhos.h"
#include "base/Espera.h"
#include "base/ExisteTabela.h"
#include "base/FiltrosTecla.h"
#include "base/Formatacao.h"
#include "base/GlobaisApp.h"
#include "base/PosicionaFormulario.h"
#include "tests/support/PastaTemporaria.h"

#include "tests/support/DialogosRoteiro.h"
#include "tests/support/LocaleDoProcesso.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <filesystem>
#include <limits>
#include <utility>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <sqlite3.h>

namespace {

TEST(Caminhos, SeparaCaminho)
{
    // The extension starts at the first dot of the name, so "a.b.RES" splits as "a" and "b.RES". A
    // name that begins with a dot has no extension. The leading "/" is dropped from the folder,
    // and "C:" stays in the folder.
    struct Caso { const char* caminho; const char* pasta; const char* nome; const char* extensao; };
    const std::vector<Caso> casos = {
        {"/Dados/Rede/teste.RES", "Dados/Rede", "teste", "RES"},
        {"/teste.RES", "", "teste", "RES"},
        {"teste.RES", "", "teste", "RES"},
        {"/home/u/Rede/a.b.RES", "home/u/Rede", "a", "b.RES"},
        {"/p/rede", "p", "rede", ""},
        {"/p/.x", "p", ".x", ""},
        {"C:/x/y.prj", "C:/x", "y", "prj"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caminho);
        // The drive starts as "?", so the check for "" shows SeparaCaminho writes it every time.
        std::string drive = "?", pasta, nome, extensao;
        SeparaCaminho(c.caminho, drive, pasta, nome, extensao);
        EXPECT_EQ(drive, "");
        EXPECT_EQ(pasta, c.pasta);
        EXPECT_EQ(nome, c.nome);
        EXPECT_EQ(extensao, c.extensao);
    }
}

TEST(Caminhos, ExtensaoENomeDoArquivo)
{
    EXPECT_EQ(ExtensaoDoArquivo("rede.antiga.PRJ"), "PRJ");
    // With no dot, the whole name is returned as the extension. A trailing dot gives "".
    EXPECT_EQ(ExtensaoDoArquivo("rede"), "rede");
    EXPECT_EQ(ExtensaoDoArquivo("rede."), "");
    EXPECT_EQ(NomeDoArquivo("/Dados/dados.txt"), "dados.txt");
    // A path with no "/" gives "", not the name itself.
    EXPECT_EQ(NomeDoArquivo("dados.txt"), "");
    EXPECT_EQ(NomeDoArquivo("/Dados/"), "");
}

TEST(Caminhos, PastaDoCaminho)
{
    EXPECT_EQ(PastaDoCaminho("/Dados/sub/rede.PRJ"), "/Dados/sub");
    // The text after the last "/" is dropped, so a folder path with a trailing slash comes back
    // without it.
    EXPECT_EQ(PastaDoCaminho("/Dados/sub/"), "/Dados/sub");
    EXPECT_EQ(PastaDoCaminho("/rede.PRJ"), "");
    EXPECT_EQ(PastaDoCaminho("rede.PRJ"), "");
    EXPECT_EQ(PastaDoCaminho(""), "");
    // The folder of a file in the root, with its closing "/", is the root.
    EXPECT_EQ(ComBarraFinal(PastaDoCaminho("/rede.PRJ")), "/");
}

TEST(Caminhos, BarraFinal)
{
    EXPECT_EQ(ComBarraFinal("/dados"), "/dados/");
    EXPECT_EQ(ComBarraFinal("/dados/"), "/dados/");
    // An empty path becomes the root "/", and SemBarraFinal leaves a lone "/" in place.
    EXPECT_EQ(ComBarraFinal(""), "/");
    EXPECT_EQ(SemBarraFinal("/dados/"), "/dados");
    EXPECT_EQ(SemBarraFinal("/dados"), "/dados");
    EXPECT_EQ(SemBarraFinal("/"), "/");
    EXPECT_EQ(SemBarraFinal(""), "");
}

// Going by the cases, ExisteArquivo is true only for a non-empty file it can open for reading. It
// must not change the file, which the unchanged write time and content check.
TEST(Caminhos, ExisteArquivoSoTesta)
{
    PastaTemporaria pasta;
    const std::string ausente = pasta.Arquivo("ausente.prj");
    const std::string vazio = pasta.Arquivo("vazio.prj");
    const std::string cheio = pasta.Arquivo("cheio.prj");
    const std::string leitura = pasta.Arquivo("leitura.prj");
    const std::string fifo = pasta.Arquivo("fila");
    GravaArquivoInteiro(vazio, "");
    GravaArquivoInteiro(cheio, "x");
    GravaArquivoInteiro(leitura, "x");
    ::chmod(leitura.c_str(), 0444);
    // A FIFO with no writer would block a reader, so the check must decide without opening it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto antes = std::filesystem::last_write_time(cheio);

    EXPECT_FALSE(ExisteArquivo(ausente));
    EXPECT_FALSE(std::filesystem::exists(ausente));
    EXPECT_FALSE(ExisteArquivo(vazio));
    EXPECT_TRUE(std::filesystem::exists(vazio));
    EXPECT_TRUE(ExisteArquivo(cheio));
    EXPECT_EQ(std::filesystem::last_write_time(cheio), antes);
    EXPECT_EQ(LeArquivoInteiro(cheio), "x");
    EXPECT_TRUE(ExisteArquivo(leitura));
    EXPECT_FALSE(ExisteArquivo(pasta.Caminho().string()));
    EXPECT_FALSE(ExisteArquivo(fifo));  // answers at once, never opens it
    EXPECT_FALSE(ExisteArquivo(""));
    // Root ignores permission bits, so the unreadable case is checked only for other users.
    if (::geteuid() != 0) {
        ::chmod(leitura.c_str(), 0000);
        EXPECT_FALSE(ExisteArquivo(leitura));
    }
    ::chmod(leitura.c_str(), 0644);
}

// Tests here change the global SeparadorDecimal; TearDown puts back "." for the tests that follow.
class ComSeparador : public ::testing::Test {
protected:
    void TearDown() override { SeparadorDecimal.assign(1, '.'); }
};

TEST_F(ComSeparador, FormataComPreenchimento)
{
    struct Caso { double valor; const char* mascara; const char* ponto; const char* virgula; };
    // Halves round away from zero: 0.5 → 1, 2.5 → 3, −2.5 → −3, and 0.125 → 0.13. A value wider
    // than the mask, such as 1234 with "000", is not cut. Leading mask zeros only pad.
    const std::vector<Caso> casos = {
        {7, "000", "007", "007"},
        {1234, "000", "1234", "1234"},
        {0, "000", "000", "000"},
        {255, "000", "255", "255"},
        {1.5, "0.00", "1.50", "1,50"},
        {-1, "0", "-1", "-1"},
        {0.5, "0", "1", "1"},
        {2.5, "0", "3", "3"},
        {-2.5, "0", "-3", "-3"},
        {0.125, "0.00", "0.13", "0,13"},
        {-0.001, "0.00", "0.00", "0,00"},
        {12.3456, "0.000", "12.346", "12,346"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.valor << " " << c.mascara);
        SeparadorDecimal = ".";
        EXPECT_EQ(FormataComPreenchimento(c.valor, c.mascara), c.ponto);
        SeparadorDecimal = ",";
        EXPECT_EQ(FormataComPreenchimento(c.valor, c.mascara), c.virgula);
    }
}

// Values that are not figures read as such in either locale, padded to the
// width the caller's columns count on; no "-0" for a value that rounds to 0.
TEST_F(ComSeparador, FormataValoresEspeciaisEmPtBrEC)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso { double valor; const char* mascara; const char* ponto; const char* virgula; };
    // "0.000" is five characters wide, so "nan" gets two trailing spaces. A NaN with its sign bit
    // set still prints unsigned. A value of −0.0005 rounds away to −0.001, while −0.0004 gives an
    // unsigned zero. The largest float prints every digit, with no exponent.
    const std::vector<Caso> casos = {
        {std::numeric_limits<double>::quiet_NaN(), "0.000", "nan  ", "nan  "},
        {-std::numeric_limits<double>::quiet_NaN(), "0.000", "nan  ", "nan  "},
        {inf, "0.000", "inf  ", "inf  "},
        {-inf, "0.000", "-inf ", "-inf "},
        {std::numeric_limits<double>::quiet_NaN(), "0", "nan", "nan"},
        {-0.0, "0.000", "0.000", "0,000"},
        {-0.0004, "0.000", "0.000", "0,000"},
        {-0.0005, "0.000", "-0.001", "-0,001"},
        {1234.5678, "0.00", "1234.57", "1234,57"},
        {std::numeric_limits<float>::max(), "0", "340282346638528859811704183484516925440",
         "340282346638528859811704183484516925440"},
    };
    // Each pass sets the process locale and the matching separator. The expected text must come
    // out the same under either C library locale.
    for (const auto& [locale, separador] : {std::pair{"pt_BR.UTF-8", ","}, std::pair{"C", "."}}) {
        LocaleDoProcesso local(locale);
        SeparadorDecimal = separador;
        for (const Caso& c : casos) {
            SCOPED_TRACE(::testing::Message() << locale << " " << c.valor << " " << c.mascara);
            EXPECT_EQ(FormataComPreenchimento(c.valor, c.mascara), *separador == ',' ? c.virgula : c.ponto);
        }
    }
}

TEST_F(ComSeparador, FiltraTeclaNumerica)
{
    DialogosRoteiroInstalado dialogos;
    struct Caso { int16_t tecla; int16_t virgula; int16_t ponto; bool bipe; };
    // Both "." and "," become the current separator. The characters e, E, + and − pass for
    // exponents and signs, and 8 (backspace) and 9 (tab) pass unchanged. Enter (13), "/", letters
    // such as "a", and 200 become 0, with one beep.
    const std::vector<Caso> casos = {
        {',', ',', '.', false}, {'.', ',', '.', false}, {'a', 0, 0, true}, {'e', 'e', 'e', false},
        {'E', 'E', 'E', false}, {'-', '-', '-', false}, {'+', '+', '+', false}, {'7', '7', '7', false},
        {8, 8, 8, false}, {9, 9, 9, false}, {13, 0, 0, true}, {'/', 0, 0, true}, {200, 0, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        for (const bool virgula : {true, false}) {
            SeparadorDecimal = virgula ? "," : ".";
            // The beep count is reset each pass, so the check counts only this key's beeps.
            dialogos.roteiro.bipes = 0;
            int16_t tecla = c.tecla;
            const int16_t resultado = FiltraTeclaNumerica(tecla);
            EXPECT_EQ(resultado, virgula ? c.virgula : c.ponto);
            // The filtered key is also written back into the argument.
            EXPECT_EQ(tecla, resultado);
            EXPECT_EQ(dialogos.roteiro.bipes, c.bipe ? 1 : 0);
        }
    }
}

// The paste filter with other locales' symbols: a grouping symbol of more
// than one byte (U+202F, the narrow no-break space fr_FR groups with) goes
// whole, and a grouping gone wrong that no reading takes is kept for the
// reading to refuse; without a grouping symbol every text is kept as pasted.
TEST(Teclas, FiltraTextoColadoComOutrosSimbolos)
{
    const std::string fino = "\u202f";
    EXPECT_EQ(FiltraTextoColado("5" + fino + "000,5", ",", fino), "5000,5");
    EXPECT_EQ(FiltraTextoColado("1" + fino + "234" + fino + "567", ",", fino), "1234567");
    EXPECT_EQ(FiltraTextoColado("5" + fino + "000e3", ",", fino), "5" + fino + "000e3");
    // A one-byte grouping symbol such as the apostrophe is removed in the same way.
    EXPECT_EQ(FiltraTextoColado("1'234.5", ".", "'"), "1234.5");
    EXPECT_EQ(FiltraTextoColado("5.000", ",", ""), "5.000");
}

TEST(Teclas, FiltraTeclaTexto)
{
    // The accepted and refused codes sit side by side: 32 is accepted and 33 refused, 46 refused
    // and 47 accepted. 256 and −1, outside one byte, are refused.
    for (const int16_t t : {8, 13, 32, 47, 65, 255}) EXPECT_TRUE(FiltraTeclaTexto(t)) << t;
    for (const int16_t t : {0, 9, 33, 46, 256, -1}) EXPECT_FALSE(FiltraTeclaTexto(t)) << t;
}

TEST(Formatacao, IncrementaELog10)
{
    // At 32767, another step throws std::overflow_error and leaves the value unchanged rather than
    // wrapping.
    int16_t i = 32766;
    Incrementa(i);
    EXPECT_EQ(i, 32767);
    EXPECT_THROW(Incrementa(i), std::overflow_error);
    EXPECT_EQ(i, 32767);
    int32_t l = 10;
    Incrementa(l, -15);
    EXPECT_EQ(l, -5);
    double d = 0.5;
    Incrementa(d, 0.25);
    EXPECT_EQ(d, 0.75);
    EXPECT_NEAR(CalculaLog10(1000), 3.0, 1e-12);
    // log10 of zero or a negative number throws std::domain_error rather than returning −inf or
    // NaN.
    EXPECT_THROW(CalculaLog10(0), std::domain_error);
    EXPECT_THROW(CalculaLog10(-1), std::domain_error);
}

// A 4001 by 3000 form on a 15360 by 11520 screen records each position it is given. −7 marks a
// coordinate never set.
class FormularioFalso final : public FormularioPosicionavel {
public:
    int topo = -7, esquerda = -7;
    int Altura() const override { return 3000; }
    int Largura() const override { return 4001; }
    int AlturaTela() const override { return 11520; }
    int LarguraTela() const override { return 15360; }
    void DefineTopo(int t) override { topo = t; }
    void DefineEsquerda(int e) override { esquerda = e; }
};

TEST(Formularios, PosicionaFormulario)
{
    struct Caso { int16_t n; int topo; int esquerda; };
    // Form n starts at top 645, left 960, and each step adds 450 and 300: n=72 gives 645 + 71×450
    // = 32595. A coordinate that would pass 32767 is not set. So n=73 moves only left, and from
    // n=108 (left 33060) nothing moves. −1 centres: (11520−3000)/2 = 4260 and (15360−4001)/2 =
    // 5679. 0 and −2 change nothing.
    const std::vector<Caso> casos = {
        {1, 645, 960}, {2, 1095, 1260}, {0, -7, -7}, {-2, -7, -7}, {72, 32595, 22260},
        {73, -7, 22560}, {107, -7, 32760}, {108, -7, -7}, {-1, 4260, 5679},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        FormularioFalso f;
        PosicionaFormulario(c.n, f);
        EXPECT_EQ(f.topo, c.topo);
        EXPECT_EQ(f.esquerda, c.esquerda);
    }
}

TEST(Banco, ExisteTabelaIgnoraCaixaEBrancos)
{
    sqlite3* banco = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &banco), SQLITE_OK);
    // The quoted name "CotaVol" is stored without quotes, so the lookup must match it like the
    // plain name.
    ASSERT_EQ(sqlite3_exec(banco, "CREATE TABLE Precip (Nome TEXT); CREATE TABLE \"CotaVol\" (x);"
                                  "CREATE INDEX i ON Precip(Nome);", nullptr, nullptr, nullptr), SQLITE_OK);
    // Surrounding blanks and letter case are ignored. An index named "i" is not a table. An empty
    // name or a null handle gives false.
    EXPECT_TRUE(ExisteTabela(" precip ", banco));
    EXPECT_TRUE(ExisteTabela("COTAVOL", banco));
    EXPECT_FALSE(ExisteTabela("Qimport", banco));
    EXPECT_FALSE(ExisteTabela("i", banco));  // an index is no table
    EXPECT_FALSE(ExisteTabela("", banco));
    EXPECT_FALSE(ExisteTabela("Precip", nullptr));
    sqlite3_close(banco);
}

TEST(Espera, AguardaSegundosDeixaOsTimersCorrerem)
{
    bool disparou = false;
    // The 50 ms single-shot timer can only fire if the 0.2 s wait keeps running Qt events.
    QTimer::singleShot(50, [&disparou] { disparou = true; });
    QElapsedTimer relogio;
    relogio.start();
    AguardaSegundos(0.2);
    EXPECT_GE(relogio.elapsed(), 200);
    EXPECT_TRUE(disparou);

    relogio.restart();
    // Zero and negative waits must return at once; both together must take under 100 ms.
    AguardaSegundos(0);
    AguardaSegundos(-1);
    EXPECT_LT(relogio.elapsed(), 100);
}

} // namespace
