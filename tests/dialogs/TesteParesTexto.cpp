// Text files of pairs: the exported line layout, the reading of lines, the
// sheet after an import, and round trips under both locale conventions.

#include "base/GlobaisApp.h"
#include "dialogs/GlobaisTabelaPontos.h"
#include "dialogs/ParesTexto.h"
#include "dialogs/TextosNumericos.h"
#include "model/GravacaoSegura.h"
#include "platform/DialogosSobrepostos.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The three separators of one locale convention, in the order that Usa copies them into the global
// SeparadorDecimal, SeparadorLista and SeparadorMilhar.
struct Convencao {
    const char* nome;
    const char* decimal;
    const char* lista;
    const char* milhar;
};
// Dot decimal with comma list and thousands marks; the same three values that TearDown puts back
// after each test.
const Convencao EnUS{"en_US", ".", ",", ","};
// Comma decimal, semicolon list and dot thousands: the convention every test starts under through
// SetUp.
const Convencao PtBR{"pt_BR", ",", ";", "."};

class ParesTextoTeste : public testing::Test {
protected:
    void SetUp() override { Usa(PtBR); }
    void TearDown() override
    {
        // The separators are process globals, so a test that switched to pt_BR must set them back
        // or every later test would read and write under it.
        SeparadorDecimal = ".";
        SeparadorLista = ",";
        SeparadorMilhar = ",";
    }
    // Only the globals change; a test calling Usa mid-way, as the round trip does, affects all
    // later reads and writes in that test.
    static void Usa(const Convencao& c)
    {
        SeparadorDecimal = c.decimal;
        SeparadorLista = c.lista;
        SeparadorMilhar = c.milhar;
    }
    // A sheet that already holds a table, to see that failures leave it alone.
    static PlanilhaPares PlanilhaComDados()
    {
        PlanilhaPares p;
        p.DefineTexto(1, 1, "7");
        p.DefineTexto(1, 2, "8");
        p.DefineMaximoLinhas(300);
        return p;
    }
    // Each test writes its files here, so file names need only differ within one test.
    PastaTemporaria pasta;
    // Messages shown during a test are recorded in dialogos.roteiro.Registros() with text, title
    // and icon; tests clear them with Limpa between cases.
    DialogosRoteiroInstalado dialogos;
};

// Each number gets a sign slot (a space, or the minus), its general form with the given decimal
// mark and a space after it; a zero integer part is dropped, so 0.5 gives ",5" and -0.25 gives
// "-,25"; past seven digits the exponent form is used, so 12345678 gives "1,234568E+07"; -0 is
// written as " 0", and every line ends in CR LF.
TEST_F(ParesTextoTeste, LinhaExportada)
{
    struct Caso {
        float x, y;
        const char* linha;
    };
    const Caso casos[] = {
        {1.5f, -2, " 1,5 ;-2 \r\n"},
        {0.5f, 0, " ,5 ; 0 \r\n"},
        {-0.25f, 1234567, "-,25 ; 1234567 \r\n"},
        {12345678, 1e-6f, " 1,234568E+07 ; 1E-06 \r\n"},
        {0.0001f, 100, " ,0001 ; 100 \r\n"},
        {-0.0f, 0.1f, " 0 ; ,1 \r\n"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.linha, LinhaDePar(c.x, c.y, ";", ",")) << c.x << " " << c.y;
    // The same 1.5 and -2 under the en_US marks, with the list separator and decimal mark passed
    // in rather than read from the globals.
    EXPECT_EQ(" 1.5 ,-2 \r\n", LinhaDePar(1.5f, -2, ",", "."));
}

// Linha is the 1-based line of the first failure and 0 on success; magnitudes like 1E-06 or
// 0,00001 read as 0 while 0,00002 is kept; a dot followed by exactly three digits counts as
// thousands grouping and fails, while "1.5" and "1.5000" read as decimals; blank lines at the end
// are dropped, but one in the middle fails as a missing separator on its own line.
TEST_F(ParesTextoTeste, LeituraDasLinhas)
{
    using F = FalhaPares;
    struct Caso {
        const char* nome;
        std::string texto;
        const char* lista;
        F falha;
        int linha;
        std::vector<float> x, y;
    };
    const Caso casos[] = {
        {"expoente pequeno vira 0", "1E-06;5", ";", F::Nenhuma, 0, {0}, {5}},
        {"0,00002 fica", "0,00002;1", ";", F::Nenhuma, 0, {2e-5f}, {1}},
        {"0,00001 vira 0", "0,00001;1", ";", F::Nenhuma, 0, {0}, {1}},
        {"brancos em volta", " 1,5 ; -2 ", ";", F::Nenhuma, 0, {1.5f}, {-2}},
        {"o que a exportacao escreve", " ,5 ; 0 \r\n-,25 ; 1234567 \r\n", ";", F::Nenhuma, 0, {0.5f, -0.25f}, {0, 1234567}},
        {"dois separadores", "1;2;3", ";", F::Numero, 1, {}, {}},
        {"sem separador", "1 2", ";", F::Separador, 1, {}, {}},
        {"coluna faltando", "1;", ";", F::Numero, 1, {}, {}},
        {"letras", "1;2\r\nabc;4", ";", F::Numero, 2, {}, {}},
        {"linha em branco no fim", "1;2\r\n\r\n", ";", F::Nenhuma, 0, {1}, {2}},
        {"linhas em branco no fim", "1;2\r\n \t\r\n\r\n", ";", F::Nenhuma, 0, {1}, {2}},
        {"so linhas em branco", "\r\n  \r\n", ";", F::Nenhuma, 0, {}, {}},
        {"fim de linha no fim", "1;2\r\n", ";", F::Nenhuma, 0, {1}, {2}},
        {"linha em branco no meio", "1;2\r\n\r\n3;4", ";", F::Separador, 2, {}, {}},
        {"so LF", "1;2\n3;4\n", ";", F::Nenhuma, 0, {1, 3}, {2, 4}},
        {"so CR", "1;2\r3;4\r", ";", F::Nenhuma, 0, {1, 3}, {2, 4}},
        {"ponto como decimal", "1.5;0.500", ";", F::Nenhuma, 0, {1.5f}, {0.5f}},
        {"quatro casas depois do ponto", "1.5000;2", ";", F::Nenhuma, 0, {1.5f}, {2}},
        {"milhar", "1.500;2", ";", F::Agrupamento, 1, {}, {}},
        {"milhar negativo no y", "1;-12.345.678", ";", F::Agrupamento, 1, {}, {}},
        {"milhar com decimal", "1.500,5;2", ";", F::Agrupamento, 1, {}, {}},
        {"nan", "nan;1", ";", F::Numero, 1, {}, {}},
        {"inf", "1;inf", ";", F::Numero, 1, {}, {}},
        {"alem de um single", "1e39;1", ";", F::Numero, 1, {}, {}},
        {"virgula como separador: tres campos", "1,2,3", ",", F::Numero, 1, {}, {}},
        {"virgula como separador", "1,2.5", ",", F::Nenhuma, 0, {1}, {2.5f}},
        {"vazio", "", ";", F::Nenhuma, 0, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The case's list separator comes first, then the comma and dot of the pt_BR convention.
        const LeituraPares r = LeParesDeTexto(c.texto, {c.lista, ",", "."});
        EXPECT_EQ(c.falha, r.Falha);
        EXPECT_EQ(c.linha, r.Linha);
        // On failure only the kind and line are checked; what X and Y hold then is left open.
        if (c.falha == F::Nenhuma) {
            EXPECT_EQ(c.x, r.X);
            EXPECT_EQ(c.y, r.Y);
        }
    }
}

// The capacity after an import is the smallest multiple of 128 above the pair count, capped at
// 10000: 127 gives 128, 128 gives 256, and 9984, which would give 10112, gives 10000.
TEST_F(ParesTextoTeste, ContagemMaximaDePares)
{
    EXPECT_EQ(128, MaximoAposImportacao(1));
    EXPECT_EQ(128, MaximoAposImportacao(127));
    EXPECT_EQ(256, MaximoAposImportacao(128));
    EXPECT_EQ(10000, MaximoAposImportacao(9984));
    EXPECT_EQ(10000, MaximoAposImportacao(10000));

    std::string texto;
    for (int i = 1; i <= 10000; ++i) texto += std::to_string(i) + ";1\r\n";
    const LeituraPares dezMil = LeParesDeTexto(texto, {";", ",", "."});
    EXPECT_EQ(FalhaPares::Nenhuma, dezMil.Falha);
    EXPECT_EQ(10000u, dezMil.X.size());
    const LeituraPares demais = LeParesDeTexto(texto + "10001;1\r\n", {";", ",", "."});
    EXPECT_EQ(FalhaPares::Excesso, demais.Falha);
    EXPECT_EQ(10001, demais.Linha);
}

// The name is the file's base name up to its first dot, cut to 8 characters and padded with spaces
// to 8: "chuva.2024.txt" gives "chuva   ", "VAZAOLONGA1" gives "VAZAOLON", and a path with no
// folder or extension works alike.
TEST_F(ParesTextoTeste, NomeDaTabelaPeloArquivo)
{
    EXPECT_EQ("chuva   ", NomeTabelaDoArquivo("/dados/chuva.2024.txt"));
    EXPECT_EQ("VAZAOLON", NomeTabelaDoArquivo("/dados/VAZAOLONGA1.txt"));
    EXPECT_EQ("noext   ", NomeTabelaDoArquivo("noext"));
}

TEST_F(ParesTextoTeste, ImportacaoPreencheAPlanilhaSoNoFim)
{
    const std::string caminho = pasta.Arquivo("curva.txt");
    GravaArquivoInteiro(caminho, " 700 ; 0 \r\n 701,5 ; 12500 \r\n 703 ; 1,5E+07 \r\n");
    // Row 5 holds "99" so the check on the last data row shows that the import replaced the whole
    // sheet and did not just write over rows 1 to 3.
    PlanilhaPares p = PlanilhaComDados();
    p.DefineTexto(5, 1, "99");
    // Three pairs give a capacity of 128; the cells keep the file's text ("701,5", "1,5E+07")
    // while XTabela and YTabela hold the numbers, 1-based.
    ASSERT_EQ(3, ImportaDadosTXT(caminho, p));
    EXPECT_EQ(128, p.MaximoLinhas());
    EXPECT_EQ(3, p.UltimaLinhaComDados());
    EXPECT_EQ("701,5", p.Texto(2, 1));
    EXPECT_EQ("1,5E+07", p.Texto(3, 2));
    EXPECT_EQ(3, XTabela.Tamanho());
    EXPECT_EQ(12500.0f, YTabela[2]);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());

    // A blank line after the last pair, as editors leave it, is no data.
    GravaArquivoInteiro(caminho, "1;2\r\n3;4\r\n\r\n");
    ASSERT_EQ(2, ImportaDadosTXT(caminho, p));
    EXPECT_EQ(2, p.UltimaLinhaComDados());
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
}

// Every case must return 0 and leave the sheet exactly as PlanilhaComDados built it, showing at
// most one message.
TEST_F(ParesTextoTeste, EntradaRuimDeixaAPlanilhaComoEstava)
{
    std::string demais;
    for (int i = 1; i <= 10001; ++i) demais += "1;1\r\n";
    const std::string separador = "Erro: Separador de lista inválido\n\nVerifique se o separador de lista do arquivo\n"
                                  "é igual ao definido no Painel de Controle do\nWindows.";
    struct Caso {
        const char* nome;
        std::string conteudo;  // nothing written for "sem arquivo"
        std::string mensagem;  // "" for none; "@" for the read error of this file
        std::string titulo;
        // Critical unless a case says otherwise; only the two empty-file cases expect the
        // information icon.
        Icone icone = Icone::Critico;
    };
    // The empty-file text names the full path of the case's own file.
    const auto vazio = [&](const char* nome) {
        return "O arquivo " + pasta.Arquivo(std::string(nome) + ".txt") + " está vazio.";
    };
    const Caso casos[] = {
        {"letras", "1;2\r\nx;3\r\n", "@", ""},
        {"sem separador", "1;2\r\n3 4\r\n", separador, "Importa dados"},
        {"linha em branco no meio", "1;2\r\n\r\n3;4\r\n", separador, "Importa dados"},
        {"valor nao finito", "1;nan\r\n", "@", ""},
        {"pares demais", demais, "@\nLinha 10001: mais de 10000 pares de dados.", ""},
        {"milhar", "1;2\r\n1.500;3\r\n", "@\nLinha 2: número com separador de milhares.", ""},
        {"linha em branco depois do vazio", "\r\n1;2\r\n", separador, "Importa dados"},
        {"so linhas em branco", "\r\n  \r\n", vazio("so linhas em branco"), "Importa dados", Icone::Informacao},
        {"arquivo vazio", "", vazio("arquivo vazio"), "Importa dados", Icone::Informacao},
        {"sem arquivo", "-", "@", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        const std::string caminho = pasta.Arquivo(std::string(c.nome) + ".txt");
        // The "-" marker leaves the path absent, so that case exercises a file that cannot be
        // opened.
        if (c.conteudo != "-") GravaArquivoInteiro(caminho, c.conteudo);
        PlanilhaPares p = PlanilhaComDados();
        EXPECT_EQ(0, ImportaDadosTXT(caminho, p));
        EXPECT_EQ("7", p.Texto(1, 1));
        EXPECT_EQ(1, p.UltimaLinhaComDados());
        EXPECT_EQ(300, p.MaximoLinhas());
        if (c.mensagem.empty()) {
            EXPECT_TRUE(dialogos.roteiro.Registros().empty());
            continue;
        }
        ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
        std::string esperada = c.mensagem;
        // A leading "@" becomes the read-error text for this path, with any line detail after it
        // kept, e.g. "@\nLinha 2: ..." becomes the error text, a newline and "Linha 2: ...".
        if (esperada[0] == '@') esperada = "Erro na leitura do arquivo " + caminho + esperada.substr(1);
        EXPECT_EQ(esperada, dialogos.roteiro.Registros()[0].texto);
        EXPECT_EQ(c.titulo, dialogos.roteiro.Registros()[0].titulo);
        EXPECT_EQ(c.icone, dialogos.roteiro.Registros()[0].icone);
    }
}

namespace {

// The screen's pointer through an import or an export, with what the sheet
// held at each change, and the pointer each message box was shown under.
struct SondaPonteiro : DialogosSobrepostos {
    // The probe keeps a reference to the sheet, so the sheet must outlive it; in the test below p
    // is declared before the probe.
    explicit SondaPonteiro(const PlanilhaPares& planilha)
    {
        // Each change of the window's pointer is logged with the sheet's last data row at that
        // moment, which shows whether the sheet was filled before or after the pointer went back.
        janela.aoTrocarCursorTela = [this, &planilha](CursorPlanta c) {
            trocas.push_back({c, planilha.UltimaLinhaComDados()});
        };
    }
    Resposta MensagemCatalogo(int id, const std::string& texto, Botoes botoes, Icone icone,
                              const std::string& titulo) override
    {
        // The pointer in force is recorded first, then the call goes on to the base handling, so
        // the recorded message itself is unchanged.
        naMensagem.push_back(janela.cursorTela);
        return DialogosSobrepostos::MensagemCatalogo(id, texto, botoes, icone, titulo);
    }
    Resposta Mensagem(const std::string& texto, Botoes botoes, Icone icone, const std::string& titulo,
                      int botaoPadrao) override
    {
        naMensagem.push_back(janela.cursorTela);
        return DialogosSobrepostos::Mensagem(texto, botoes, icone, titulo, botaoPadrao);
    }
    JanelaGravadora janela;
    std::vector<std::pair<CursorPlanta, int>> trocas;  // pointer, the sheet's last row with data
    std::vector<CursorPlanta> naMensagem;
};

} // namespace

// The hourglass is up while the file is read and the sheet filled, or the
// pairs written, and down before any message is shown.
TEST_F(ParesTextoTeste, AmpulhetaDuranteImportacaoEExportacao)
{
    using P = std::vector<std::pair<CursorPlanta, int>>;
    // In "importa tres" the hourglass goes up while the sheet still has 1 row and the arrow comes
    // back once it has 3; in the failing cases the arrow returns with the sheet unchanged and the
    // one message is shown under it.
    const auto A = CursorPlanta::Ampulheta;
    const auto S = CursorPlanta::Seta;
    struct Caso {
        const char* nome;
        const char* conteudo;  // nullptr: export the sheet instead
        P trocas;
        std::size_t mensagens;
    };
    const Caso casos[] = {
        {"importa tres", "1;2\r\n3;4\r\n5;6\r\n", P{{A, 1}, {S, 3}}, 0},
        {"importa ruim", "1;2\r\nx;4\r\n", P{{A, 1}, {S, 1}}, 1},
        {"importa vazio", "", P{{A, 1}, {S, 1}}, 1},
        {"exporta", nullptr, P{{A, 1}, {S, 1}}, 0},
        {"exporta ruim", nullptr, P{{A, 2}, {S, 2}}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.roteiro.Limpa();
        PlanilhaPares p = PlanilhaComDados();
        // Only this case puts text into row 2, so the export of two rows meets a non-number there
        // and fails with one message.
        const bool ruim = std::string(c.nome) == "exporta ruim";
        if (ruim) p.DefineTexto(2, 1, "abc");
        SondaPonteiro sonda(p);
        const std::string caminho = pasta.Arquivo(std::string(c.nome) + ".txt");
        if (c.conteudo) {
            GravaArquivoInteiro(caminho, c.conteudo);
            ImportaDadosTXT(caminho, p);
        } else {
            ExportaDadosTXT(caminho, p, ruim ? 2 : 1);
        }
        EXPECT_EQ(sonda.trocas, c.trocas);
        EXPECT_EQ(sonda.naMensagem, std::vector<CursorPlanta>(c.mensagens, S));
    }
}

namespace {

// The address space the process holds now, bytes.
std::size_t MemoriaVirtual()
{
    // The first field of /proc/self/statm is the total program size in pages; if the file cannot
    // be read the result is 0.
    std::size_t paginas = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%zu", &paginas) != 1) paginas = 0;
        std::fclose(f);
    }
    return paginas * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

// A file of 48 MB read under a limit of 32 MB more than the process holds:
// the import stops where the file goes wrong, or reads through a file of
// blank lines keeping nothing of them, in a child process so that
// running out of memory cannot take the tests down.
TEST_F(ParesTextoTeste, ArquivoEnormeLidoComPoucaMemoria)
{
    struct Caso {
        const char* nome;
        std::string linha;     // repeated to fill the file
        std::string mensagem;  // "@" for the read error of this file, "=" for its being empty
    };
    const Caso casos[] = {
        {"linhas em branco", "\r\n", "="},
        {"pares demais", "1;2\r\n", "@\nLinha 10001: mais de 10000 pares de dados."},
        {"uma linha sem fim", "1", "@"},
    };
    // 48 MiB, half again the 32 MiB headroom the child is given, so a reader that kept the whole
    // file would run out.
    constexpr std::size_t Tamanho = 48u << 20;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string caminho = pasta.Arquivo(std::string(c.nome) + ".txt");
        {
            // The block is at least 1 MiB of whole copies of the line, and whole blocks are
            // written until at least 48 MiB; with "1" the file is a single line with no end.
            std::string bloco;
            while (bloco.size() < (1u << 20)) bloco += c.linha;
            std::ofstream f(caminho, std::ios::binary);
            for (std::size_t escritos = 0; escritos < Tamanho; escritos += bloco.size()) f << bloco;
        }
        std::string esperada = c.mensagem;
        if (esperada[0] == '@') esperada = "Erro na leitura do arquivo " + caminho + esperada.substr(1);
        if (esperada == "=") esperada = "O arquivo " + caminho + " está vazio.";
        dialogos.roteiro.Limpa();
        // The parent checks the exit code; the child imports into a fresh sheet with its address
        // space limited to what it holds now plus 32 MiB, and passes only if the import returns 0
        // with exactly one message equal to the expected text.
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            const rlimit limite{MemoriaVirtual() + (32u << 20), RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &limite);
            PlanilhaPares p;
            const bool certo = ImportaDadosTXT(caminho, p) == 0 && dialogos.roteiro.Registros().size() == 1 &&
                               dialogos.roteiro.Registros()[0].texto == esperada;
            // _exit ends the child without running exit handlers or static destructors, so the
            // parent's test state is not torn down twice.
            _exit(certo ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(filho, waitpid(filho, &estado, 0));
        // A crash from running out of memory shows as a signal, not a normal exit, and so fails
        // here like a wrong result.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "estado " << estado;
        // Each 48 MiB file is removed before the next case writes another.
        std::remove(caminho.c_str());
    }
}

TEST_F(ParesTextoTeste, IdaEVoltaNasDuasConvencoes)
{
    // At most 7 significant digits: what the general form keeps.
    const std::vector<std::pair<float, float>> pares = {
        {0, 0}, {0.5f, 1.25f}, {-0.25f, 1234567}, {12345670, 1e-4f}, {3.141593f, -2.718282f}, {1e-6f, 5}, {700.25f, 1.5e7f},
    };
    // Each convention writes the pairs' general forms into a sheet, exports them and imports the
    // file into a fresh sheet, comparing the results to the floats exactly.
    for (const Convencao& c : {EnUS, PtBR}) {
        SCOPED_TRACE(c.nome);
        Usa(c);
        PlanilhaPares origem;
        for (std::size_t i = 0; i < pares.size(); ++i) {
            origem.DefineTexto(static_cast<int>(i) + 1, 1, FormaGeralSingle(pares[i].first, c.decimal));
            origem.DefineTexto(static_cast<int>(i) + 1, 2, FormaGeralSingle(pares[i].second, c.decimal));
        }
        const std::string caminho = pasta.Arquivo(std::string("ida_") + c.nome + ".txt");
        ASSERT_TRUE(ExportaDadosTXT(caminho, origem, static_cast<int>(pares.size())));
        const std::string bytes = LeArquivoInteiro(caminho);
        // The first pair is 0 and 0, so the first 9 bytes must be " 0 ", the list separator and "
        // 0 \r\n".
        EXPECT_EQ(std::string(" 0 ") + c.lista + " 0 \r\n", bytes.substr(0, 9));
        PlanilhaPares volta;
        ASSERT_EQ(static_cast<int16_t>(pares.size()), ImportaDadosTXT(caminho, volta));
        for (std::size_t i = 0; i < pares.size(); ++i) {
            // Below 0.00001 in magnitude a value comes back as 0.
            const float x = std::fabs(pares[i].first) < 1e-5f ? 0.0f : pares[i].first;
            // The pair 1e-6 is the one whose x is expected back as 0; y = 1e-4 is kept.
            EXPECT_EQ(x, XTabela[static_cast<int>(i) + 1]) << i;
            EXPECT_EQ(pares[i].second, YTabela[static_cast<int>(i) + 1]) << i;
        }
    }
}

TEST_F(ParesTextoTeste, ExportacaoQueFalhaNaoEstragaOArquivoAnterior)
{
    const std::string caminho = pasta.Arquivo("anterior.txt");
    GravaArquivoInteiro(caminho, "antes");
    PlanilhaPares p;
    p.DefineTexto(1, 1, "1");
    p.DefineTexto(1, 2, "2");
    // An empty cell in a row being exported makes the whole export fail before anything replaces
    // the earlier file.
    p.DefineTexto(2, 1, "3");  // row 2, column 2 empty
    EXPECT_FALSE(ExportaDadosTXT(caminho, p, 2));
    ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
    EXPECT_EQ("Erro:Tipos incompatíveis na linha 2, coluna 2", dialogos.roteiro.Registros()[0].texto);
    EXPECT_EQ("Editor de Pares de Dados", dialogos.roteiro.Registros()[0].titulo);
    EXPECT_EQ("antes", LeArquivoInteiro(caminho));

    dialogos.roteiro.Limpa();
    {
        // The limit lasts for this block only, so the export of the missing folder below is not
        // affected by it.
        LimiteTamanhoArquivo cheio(4);  // the disk fills up
        EXPECT_FALSE(ExportaDadosTXT(caminho, p, 1));
    }
    ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
    // rfind from position 0 returns 0 only when the text starts with "Erro:".
    EXPECT_EQ(0u, dialogos.roteiro.Registros()[0].texto.rfind("Erro:", 0));
    EXPECT_EQ("antes", LeArquivoInteiro(caminho));

    dialogos.roteiro.Limpa();
    const std::string semPasta = pasta.Arquivo("nao/existe.txt");
    EXPECT_FALSE(ExportaDadosTXT(semPasta, p, 1));
    ASSERT_EQ(1u, dialogos.roteiro.Registros().size());
    // Writing into a folder that does not exist reports the read-error text with the path.
    EXPECT_EQ("Erro na leitura do arquivo " + semPasta, dialogos.roteiro.Registros()[0].texto);
}

} // namespace
