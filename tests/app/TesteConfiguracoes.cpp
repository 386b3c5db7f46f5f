/*
 * Tests the settings layer against private registry hive files. It covers the decimal byte code
 * used for stored numbers, how LeConfiguracoes chooses between the machine and user hives and
 * falls back to defaults, and how GravaConfiguracoes writes the user hive and reacts when writing
 * fails. Before each case the fixture removes both hives, resets the settings globals, and opens a
 * series database in a temporary folder, so every save can be checked for closing and deleting it.
 * Message boxes go to a scripted recorder whose records give each message's text, icon and title.
 */
#include "base/CodificacaoDecimal.h"
#include "app/Configuracoes.h"
#include "base/EmpacotaNumeros.h"
#include "base/GlobaisApp.h"
#include "base/PrefixoResultados.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "model/ControleBancoSeries.h"
#include "platform/Registro.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Valores = std::map<std::string, std::string>;

// Each byte becomes its value as three decimal digits, in byte order. So MKL(0x0000FF) gives
// "255000000000" and the two bytes of MKI(-1) give "255255"; an empty string maps to an empty
// string both ways.
TEST(CodificacaoDecimal, BytesDosNumerosNosDoisSentidos)
{
    struct Caso { std::string bytes; const char* codigo; };
    const std::vector<Caso> casos = {
        {MKS(100), "000000200066"}, {MKS(600), "000000022068"}, {MKS(400), "000000200067"},
        {MKS(5), "000000160064"}, {MKL(50), "050000000000"}, {MKI(0), "000000"},
        {MKL(0x0000FF), "255000000000"}, {MKL(0xFFFFFF), "255255255000"}, {MKI(-1), "255255"},
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodificaBytesDecimal(c.bytes), c.codigo);
        EXPECT_EQ(DecodificaBytesDecimal(c.codigo), c.bytes);
    }
    // Decoding the codes and converting back with CVS and CVL returns the original numbers.
    EXPECT_EQ(CVS(*DecodificaBytesDecimal("000000022068")), 600.0f);
    EXPECT_EQ(CVL(*DecodificaBytesDecimal("050000000000")), 50);
    // Only complete groups of three digits are decoded: "065" and "066" are read and the leftover
    // "07" is dropped.
    EXPECT_EQ(DecodificaBytesDecimal("06506607"), "AB");  // trailing digits ignored
    // A non-digit, a group above 255, or a leading blank gives no value at all.
    EXPECT_FALSE(DecodificaBytesDecimal("06a"));
    EXPECT_FALSE(DecodificaBytesDecimal("256"));
    EXPECT_FALSE(DecodificaBytesDecimal(" 65"));
}

// Private hives for each test, and the settings globals as the program starts.
class Configuracoes : public ::testing::Test {
protected:
    // Loop-based tests call this again at the start of each case, so every case begins with no
    // hives and fresh globals.
    void SetUp() override
    {
        std::filesystem::remove(CaminhoHive(RaizRegistro::Maquina));
        std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
        ZeraGlobais();
        // A database in use, which saving the settings at exit closes and deletes.
        DiretorioDados = pastaBanco.ComBarra();
        ASSERT_TRUE(ControlaBancoSeries(0));
        banco = CaminhoBancoSeries();
        DiretorioDados.clear();
    }
    void TearDown() override
    {
        ControlaBancoSeries(2);
        ZeraGlobais();
    }
    // This is true once the database file opened in SetUp is no longer on disk.
    bool BancoApagado() const { return !std::filesystem::exists(banco); }
    static void ZeraGlobais()
    {
        DiretorioDados.clear();
        DiretorioIDF.clear();
        DiretorioInstalacao.clear();
        CarimboInstalacao.clear();
        ArquivosRecentes = {};
        // An all-blank prefix of full width.
        PrefixoResultados = std::string(LarguraPrefixoResultados, ' ');
        AreaTrabalho = {};
        OpcoesTracado = {};
    }
    static void GravaHive(RaizRegistro raiz, const Valores& valores)
    {
        HiveRegistro hive(CaminhoHive(raiz));
        hive.CriaChave(ChaveRegistro);
        for (const auto& [nome, valor] : valores) hive.GravaValor(ChaveRegistro, nome, valor);
        // An ASSERT inside a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(hive.Salva());
    }
    static std::optional<std::string> LeHive(RaizRegistro raiz, const std::string& nome)
    {
        HiveRegistro hive(CaminhoHive(raiz));
        EXPECT_TRUE(hive.Carrega());
        return hive.LeValor(ChaveRegistro, nome);
    }
    // The reads below expand a leading "~" to this folder.
    static std::string Home() { return std::getenv("HOME"); }

    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pastaBanco;
    std::string banco;
};

// With no machine hive, the read fails and shows one critical message naming the missing file, and
// no user hive is created.
TEST_F(Configuracoes, SemHiveDeMaquinaMensagemFatalComOArquivo)
{
    EXPECT_FALSE(LeConfiguracoes());
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    const RegistroDialogo& r = dialogos.roteiro.Registros()[0];
    EXPECT_EQ(r.texto, "Erro: Arquivo de configuração não encontrado: " + CaminhoHive(RaizRegistro::Maquina) +
                           "\rRegistro não encontrado ou com defeito.\rReinstale o Drox 2002");
    EXPECT_EQ(r.icone, Icone::Critico);
    EXPECT_EQ(r.titulo, "Drox 2002");
    EXPECT_FALSE(std::filesystem::exists(CaminhoHive(RaizRegistro::Usuario)));

    // A hive without the key is just as unusable.
    HiveRegistro outra(CaminhoHive(RaizRegistro::Maquina));
    // The value is written under a key other than ChaveRegistro, so the hive exists but lacks the
    // key.
    outra.GravaValor("SOFTWARE\\OUTRA", "InstKey", "A");
    ASSERT_TRUE(outra.Salva());
    dialogos.roteiro.Limpa();
    EXPECT_FALSE(LeConfiguracoes());
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("Reinstale o Drox 2002"), std::string::npos);
}

TEST_F(Configuracoes, SoAMaquinaValoresDelaEPadroes)
{
    GravaHive(RaizRegistro::Maquina,
              {{"DriveInst", "/opt/drox"}, {"RotaDados", "~/dados"}, {"RotaIDF", "/idf/"}, {"InstKey", "A"}});
    // These globals are set away from their defaults first, so the read is shown to reset them.
    // For example, ComprimentoE goes from -3 to 600.
    AreaTrabalho.ComprimentoE = -3;
    AreaTrabalho.EspacamentoGrid = 7;
    NumDirecoesBusca = 8;
    OpcoesTracado.CorRede = 99;
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    // Folder values gain a closing "/", and "~/dados" becomes the home folder plus "/dados/".
    EXPECT_EQ(DiretorioInstalacao, "/opt/drox/");
    EXPECT_EQ(DiretorioDados, Home() + "/dados/");
    EXPECT_EQ(DiretorioIDF, "/idf/");
    EXPECT_EQ(CarimboInstalacao, "A");
    EXPECT_EQ(AreaTrabalho.ComprimentoE, 600.0f);
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 400.0f);
    EXPECT_EQ(AreaTrabalho.OrigemE, 0);
    EXPECT_EQ(AreaTrabalho.OrigemN, 0);
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 50);
    EXPECT_EQ(RaioBuscaCota, 100.0f);
    EXPECT_EQ(NumDirecoesBusca, 2);
    EXPECT_EQ(PrecisaoPontoCotado, 5.0f);
    EXPECT_EQ(OpcoesTracado.CorRede, 0);
    EXPECT_EQ(CorPontosCotadosTexto, 0);
    EXPECT_EQ(IntervaloLegendas, 0);
    EXPECT_EQ(OpcoesTracado.Hachura, 0);
    EXPECT_EQ(ComprimentoGuardado, 100.0f);
}

TEST_F(Configuracoes, PastasAusentesEBarraFinal)
{
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}, {"RotaIDF", "/x/y"}});
    ASSERT_TRUE(LeConfiguracoes());
    // An absent installation folder comes back as 255 blanks with the closing "/" added, and an
    // absent data folder comes back as just "/".
    EXPECT_EQ(DiretorioInstalacao, std::string(255, ' ') + "/");
    EXPECT_EQ(DiretorioDados, "/");
    EXPECT_EQ(DiretorioIDF, "/x/y/");
}

TEST_F(Configuracoes, EscolhaDaRaizPeloInstKey)
{
    // The user hive carries its own extent, 1234, so each case shows which hive was read: 1234 for
    // the user hive, 800 for the machine hive.
    const std::string dxE1234 = CodificaBytesDecimal(MKS(1234));
    struct Caso { const char* nome; std::optional<std::string> chaveMaquina, chaveUsuario; bool hiveUsuario; float dxE; };
    // The user hive is read only when its InstKey equals the machine's exactly, letter case
    // included, or when neither hive has one. In every other case the machine hive is read.
    const std::vector<Caso> casos = {
        {"mesma chave: usuario", "A", "A", true, 1234},
        {"chave diferente: maquina", "A", "B", true, 800},
        {"usuario sem chave: maquina", "A", std::nullopt, true, 800},
        {"as duas ausentes: usuario", std::nullopt, std::nullopt, true, 1234},
        {"sem hive do usuario: maquina", "A", std::nullopt, false, 800},
        {"caixa conta: maquina", "A", "a", true, 800},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        Valores maquina = {{"dxE", CodificaBytesDecimal(MKS(800))}};
        if (c.chaveMaquina) maquina["InstKey"] = *c.chaveMaquina;
        GravaHive(RaizRegistro::Maquina, maquina);
        if (c.hiveUsuario) {
            Valores usuario = {{"dxE", dxE1234}};
            if (c.chaveUsuario) usuario["InstKey"] = *c.chaveUsuario;
            GravaHive(RaizRegistro::Usuario, usuario);
        }
        ASSERT_TRUE(LeConfiguracoes());
        EXPECT_EQ(AreaTrabalho.ComprimentoE, c.dxE);
        // The installation stamp always comes from the machine hive, or is empty when it has none.
        EXPECT_EQ(CarimboInstalacao, c.chaveMaquina.value_or(""));
        // At exit the user's hive belongs to this installation.
        ASSERT_TRUE(GravaConfiguracoes());
        // After a save, the user hive's InstKey is always the machine's, so the next read will
        // take the user hive.
        EXPECT_EQ(LeHive(RaizRegistro::Usuario, "InstKey"), c.chaveMaquina.value_or(""));
    }
}

TEST_F(Configuracoes, ValoresGravadosByteABytesEDeVolta)
{
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "K"}});
    ASSERT_TRUE(LeConfiguracoes());
    // The path holds blanks, a comma, a semicolon, a backslash, CR LF and a trailing blank; it
    // must be stored and read back unchanged.
    const std::string pastaEstranha = "/tmp/a b, c; d\\e\r\nf ";
    DiretorioDados = pastaEstranha + "/";
    DiretorioIDF = "/idf;x,y/";
    ArquivosRecentes = {"/r/um, dois.PRJ", "/r/dois;tres.PRJ", "/r/tres\\quatro.prj", "/r/ quatro .RES"};
    PrefixoResultados = AlinhaPrefixo("SIM");
    AreaTrabalho = {123456, -98765, 0, -1, 25, 600, 400.5f};
    OpcoesTracado.Hachura = 6;
    OpcoesTracado.CorRede = 0x0000FF;
    OpcoesTracado.CorArea = 0xFFFFFF;
    IntervaloLegendas = 2;
    NumDirecoesBusca = 8;
    UsaCurvasDeNivel = -1;
    RastroBusca = -1;
    RaioBuscaCota = 12.5f;
    PrecisaoPontoCotado = 0.25f;
    CorPrincipalTopografia = 1;
    CorSecundariaTopografia = 2;
    CorPrincipalRuas = 3;
    CorPontosCotados = 4;
    CorPontosCotadosTexto = 5;
    ComprimentoGuardado = 77.0f;
    ASSERT_TRUE(GravaConfiguracoes());

    // Small integers are stored as decimal text and fixed-point numbers as the byte code. The
    // prefix is padded to 200 characters, "SIM" plus 197 blanks.
    const Valores esperados = {
        {"RotaDados", pastaEstranha + "/"}, {"RotaIDF", "/idf;x,y/"}, {"InstKey", "K"},
        {"Last1", "/r/um, dois.PRJ"}, {"Last3", "/r/tres\\quatro.prj"}, {"Last4", "/r/ quatro .RES"},
        {"Prefix", "SIM" + std::string(197, ' ')}, {"Legendas", "2"}, {"NTent", "8"}, {"Auto", "-1"},
        {"dxE", "000000022068"}, {"Grid", "025000000000"}, {"Hachura", "006000"},
        {"CorRede", "255000000000"}, {"CorArea", "255255255000"}, {"orN", CodificaBytesDecimal(MKL(-98765))},
        {"Compr", CodificaBytesDecimal(MKS(77.0f))},
    };
    for (const auto& [nome, valor] : esperados) EXPECT_EQ(LeHive(RaizRegistro::Usuario, nome), valor) << nome;

    // The file is written, the globals are cleared, the file is read, and it is written again.
    // Byte-identical output shows that reading and writing lose nothing.
    const std::string arquivo1 = LeArquivoInteiro(CaminhoHive(RaizRegistro::Usuario));
    ZeraGlobais();
    // These are set back to their defaults, so only the read can bring back 2 and 8.
    IntervaloLegendas = 0;
    NumDirecoesBusca = 2;
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_EQ(DiretorioDados, pastaEstranha + "/");
    EXPECT_EQ(ArquivosRecentes[3], "/r/ quatro .RES");
    EXPECT_EQ(PrefixoResultados, "SIM" + std::string(197, ' '));
    EXPECT_EQ(AreaTrabalho.OrigemE, 123456);
    EXPECT_EQ(AreaTrabalho.OrigemN, -98765);
    EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 25);
    EXPECT_EQ(AreaTrabalho.ComprimentoN, 400.5f);
    EXPECT_EQ(OpcoesTracado.Hachura, 6);
    EXPECT_EQ(OpcoesTracado.CorArea, 0xFFFFFF);
    EXPECT_EQ(IntervaloLegendas, 2);
    EXPECT_EQ(NumDirecoesBusca, 8);
    EXPECT_EQ(UsaCurvasDeNivel, -1);
    EXPECT_EQ(PrecisaoPontoCotado, 0.25f);
    EXPECT_EQ(CorPontosCotadosTexto, 5);
    EXPECT_EQ(ComprimentoGuardado, 77.0f);
    ASSERT_TRUE(GravaConfiguracoes());
    EXPECT_EQ(LeArquivoInteiro(CaminhoHive(RaizRegistro::Usuario)), arquivo1);
}

// An emptied recent entry leaves the stored value in place. A recent entry that was never there
// stays absent, and unknown values in the hive survive the save.
TEST_F(Configuracoes, RecenteEsvaziadoDeixaOValorAntigo)
{
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}});
    GravaHive(RaizRegistro::Usuario, {{"InstKey", "A"}, {"Last3", "/velho.PRJ"}, {"Outro", "fica"}});
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_EQ(ArquivosRecentes[2], "/velho.PRJ");
    ArquivosRecentes[2].clear();
    ASSERT_TRUE(GravaConfiguracoes());
    EXPECT_EQ(LeHive(RaizRegistro::Usuario, "Last3"), "/velho.PRJ");
    EXPECT_EQ(LeHive(RaizRegistro::Usuario, "Last1"), std::nullopt);
    EXPECT_EQ(LeHive(RaizRegistro::Usuario, "Outro"), "fica");
    EXPECT_TRUE(BancoApagado());
}

TEST_F(Configuracoes, ValorMalFormadoOuForaDaFaixaTomaOPadrao)
{
    // The bytes of a NaN float, written in the decimal byte code.
    const std::string nan = CodificaBytesDecimal(MKS(std::bit_cast<float>(0x7FC00000u)));
    struct Caso { const char* nome; std::string texto; };
    // Each case has a wrong length, a non-digit, a group above 255, an empty text, or a value
    // outside the range the reader accepts.
    const std::vector<Caso> casos = {
        {"dxE", "000000022"},                       // 9 digits
        {"dxE", "0000000220680"},                   // 13 digits
        {"dxE", CodificaBytesDecimal(MKS(-1.0f))},  // an extent the program never stores
        {"dxN", CodificaBytesDecimal(MKS(0.0f))},
        {"dxN", "abc000022068"},
        {"Larg", nan},
        {"DistCalcCota", CodificaBytesDecimal(MKS(INFINITY))},
        {"Grid", "050000000999"},                   // a group above 255
        {"orE", ""},
        {"NTent", "abc"},
        {"NTent", "3"},
        {"Legendas", "7"},
        {"Legendas", ""},
        {"Auto", "40000"},
        {"Rastro", "1;2"},
        {"Hachura", "008000"},
        {"Hachura", "000000000000"},
        {"CorArea", "2552552550"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "=" + c.texto);
        SetUp();
        GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}, {c.nome, c.texto}});
        // Every global is preset away from its default, so each one must come back to the default,
        // with no message, whichever single value was bad.
        AreaTrabalho = {1, 1, 0, -1, 1, 1, 1};
        RaioBuscaCota = PrecisaoPontoCotado = 1;
        NumDirecoesBusca = IntervaloLegendas = UsaCurvasDeNivel = RastroBusca = 4;
        OpcoesTracado.Hachura = 1;
        OpcoesTracado.CorArea = 1;
        ASSERT_TRUE(LeConfiguracoes());
        EXPECT_TRUE(dialogos.roteiro.Registros().empty());
        EXPECT_EQ(AreaTrabalho.ComprimentoE, 600.0f);
        EXPECT_EQ(AreaTrabalho.ComprimentoN, 400.0f);
        EXPECT_EQ(AreaTrabalho.OrigemE, 0);
        EXPECT_EQ(AreaTrabalho.EspacamentoGrid, 50);
        EXPECT_EQ(RaioBuscaCota, 100.0f);
        EXPECT_EQ(PrecisaoPontoCotado, 5.0f);
        EXPECT_EQ(NumDirecoesBusca, 2);
        EXPECT_EQ(IntervaloLegendas, 0);
        EXPECT_EQ(UsaCurvasDeNivel, 0);
        EXPECT_EQ(RastroBusca, 0);
        EXPECT_EQ(OpcoesTracado.Hachura, 0);
        EXPECT_EQ(OpcoesTracado.CorArea, 0);
    }
}

TEST_F(Configuracoes, DecimaisComBrancosESinal)
{
    // Decimal values may have surrounding blanks and a leading plus sign.
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}, {"Legendas", " 3 "}, {"NTent", "+4"}, {"Auto", "-1"}});
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_EQ(IntervaloLegendas, 3);
    EXPECT_EQ(NumDirecoesBusca, 4);
    EXPECT_EQ(UsaCurvasDeNivel, -1);
}

TEST_F(Configuracoes, TextoTerminaNoPrimeiroNulo)
{
    // A text value ends at its first null byte; whatever follows it is ignored, numbers included.
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}, {"Last2", std::string("/a.PRJ\0lixo", 11)},
                                      {"RotaIDF", std::string("/idf\0x", 6)}, {"NTent", std::string("4\0" "9", 3)}});
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_EQ(ArquivosRecentes[1], "/a.PRJ");
    EXPECT_EQ(DiretorioIDF, "/idf/");
    EXPECT_EQ(NumDirecoesBusca, 4);
}

TEST_F(Configuracoes, PrefixoQueSairiaDaPastaContaComoAusente)
{
    // A prefix with "..", a slash, a colon or a tab is refused, and the prefix held before the
    // read is kept.
    for (const char* invalido : {"..\\X", "a/b", "A:B", "x\ty"}) {
        SCOPED_TRACE(invalido);
        EXPECT_FALSE(PrefixoValido(invalido));
        SetUp();
        PrefixoResultados = AlinhaPrefixo("ANTES");
        GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}, {"Prefix", invalido}});
        ASSERT_TRUE(LeConfiguracoes());
        EXPECT_EQ(PrefixoResultados, AlinhaPrefixo("ANTES"));
    }
    EXPECT_TRUE(PrefixoValido("Rede Sul-2 (v.3) "));
    // AlinhaPrefixo cuts a prefix to 200 characters or pads it to 200. The length is counted in
    // bytes, so the five UTF-8 bytes of "ção" get 197 blanks.
    EXPECT_EQ(AlinhaPrefixo(std::string(210, 'x')), std::string(200, 'x'));
    EXPECT_EQ(AlinhaPrefixo("ção").size(), 5u + 197u);
}

TEST_F(Configuracoes, FalhaAoGravarAvisaEFechaOBanco)
{
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}});
    ASSERT_TRUE(LeConfiguracoes());
    // The user hive's folder lies under a plain file: it can be neither created nor written.
    PastaTemporaria pasta;
    // The registry folder is pointed below a plain file, so the user hive's folder can be neither
    // created nor written.
    GravaArquivoInteiro(pasta.Arquivo("arquivo"), "x");
    const std::string registroAntes = std::getenv("DROX2002_REGISTRO");
    ::setenv("DROX2002_REGISTRO", pasta.Arquivo("arquivo/sub").c_str(), 1);
    // The path is taken while the variable still points there, because that is the path the error
    // message must name.
    const std::string caminho = CaminhoHive(RaizRegistro::Usuario);
    const bool gravou = GravaConfiguracoes();
    ::setenv("DROX2002_REGISTRO", registroAntes.c_str(), 1);
    // The save reports failure with one critical message, and the database is deleted all the
    // same.
    EXPECT_FALSE(gravou);
    ASSERT_EQ(dialogos.roteiro.Registros().size(), 1u);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].texto,
              "Erro: Não foi possível gravar o arquivo de configuração " + caminho +
                  "\nGravação do Registro do Drox 2002");
    EXPECT_EQ(dialogos.roteiro.Registros()[0].icone, Icone::Critico);
    EXPECT_EQ(dialogos.roteiro.Registros()[0].titulo, "Drox 2002");
    EXPECT_TRUE(BancoApagado());
}

TEST_F(Configuracoes, HiveDoUsuarioIlegivelNaoESobrescrito)
{
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}});
    ASSERT_TRUE(LeConfiguracoes());
    // A folder sitting at the hive's path cannot be loaded or replaced; the save fails and leaves
    // the folder in place.
    std::filesystem::create_directory(CaminhoHive(RaizRegistro::Usuario));
    EXPECT_FALSE(GravaConfiguracoes());
    EXPECT_TRUE(std::filesystem::is_directory(CaminhoHive(RaizRegistro::Usuario)));
    ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
    EXPECT_NE(dialogos.roteiro.Textos()[0].find("Gravação do Registro do Drox 2002"), std::string::npos);
    EXPECT_TRUE(BancoApagado());
    // The folder is removed so it does not outlast this case.
    std::filesystem::remove(CaminhoHive(RaizRegistro::Usuario));
}

// Saves with the user hive's folder made read-only. Root writes into
// read-only folders, so as root the save runs in a child that has dropped to
// an unprivileged user; the answer comes back as the child's exit code.
bool GravaComPastaSomenteLeitura(const std::string& pasta)
{
    ::chmod(pasta.c_str(), 0555);
    bool gravou = false;
    // A user who is not root is blocked by the read-only folder directly, so the save runs in this
    // process.
    if (::geteuid() != 0) {
        gravou = GravaConfiguracoes();
    } else {
        const pid_t filho = ::fork();
        if (filho == 0) {
            // The child exits with 3 if it cannot drop its privileges, 1 if it saved and 0 if it
            // did not.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
            ::_exit(GravaConfiguracoes() ? 1 : 0);
        }
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        // Only a normal exit with status 0 counts as not saved.
        gravou = !(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    ::chmod(pasta.c_str(), 0755);
    return gravou;
}

TEST_F(Configuracoes, FalhaAoGravarMantemOArquivoAnterior)
{
    GravaHive(RaizRegistro::Maquina, {{"InstKey", "A"}});
    GravaHive(RaizRegistro::Usuario, {{"InstKey", "A"}, {"Last1", "/antigo.PRJ"}});
    ASSERT_TRUE(LeConfiguracoes());
    const std::string antes = LeArquivoInteiro(CaminhoHive(RaizRegistro::Usuario));
    // The folder that holds the user hive is the one made read-only.
    const std::string pasta = std::filesystem::path(CaminhoHive(RaizRegistro::Usuario)).parent_path().string();
    ArquivosRecentes[0] = "/novo.PRJ";
    EXPECT_FALSE(GravaComPastaSomenteLeitura(pasta));
    // After the failed save, the previous user hive is still on disk byte for byte.
    EXPECT_EQ(LeArquivoInteiro(CaminhoHive(RaizRegistro::Usuario)), antes);
}

TEST_F(Configuracoes, HiveDeMaquinaGeradoPelaConstrucao)
{
    // The machine hive generated by the build, read from the build's binary folder.
    const std::string gerado = LeArquivoInteiro(std::string(DROX_PASTA_BIN) + "/drox2002-maquina.reg");
    ASSERT_FALSE(gerado.empty());
    GravaArquivoInteiro(CaminhoHive(RaizRegistro::Maquina), gerado);
    ASSERT_TRUE(LeConfiguracoes());
    EXPECT_EQ(DiretorioInstalacao, std::string(DROX_PASTA_BIN) + "/");
    EXPECT_EQ(DiretorioDados, Home() + "/");
    // The IDF folder of the generated hive is the examples folder, with its closing "/".
    EXPECT_TRUE(DiretorioIDF.ends_with("/examples/idf/"));
    EXPECT_FALSE(CarimboInstalacao.empty());
}

} // namespace
