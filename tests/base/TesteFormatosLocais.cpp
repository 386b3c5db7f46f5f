#include "base/FormatosLocais.h"
#include "base/GlobaisApp.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/LocaleDoProcesso.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const char* MarcaFilho = "DROX_TESTE_LOCALE_FILHO";

TEST(FormatosLocais, VerificaSimbolos)
{
    struct Caso { SimbolosLocale simbolos; const char* fimMensagem; };
    const std::vector<Caso> casos = {
        {{",", ".", ",", ";"}, nullptr},
        {{".", ",", ".", ","}, nullptr},
        {{".", "\u202f", ".", ","}, nullptr},
        {{".", ",", ",", ","}, "sejam coincidentes."},
        {{",", ",", ",", ";"}, "sejam diferentes."},
        {{".", ".", ".", ","}, "sejam diferentes."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.simbolos.decimal + " " + c.simbolos.milhar + " " + c.simbolos.monetario);
        const auto mensagem = VerificaSimbolosLocale(c.simbolos);
        if (!c.fimMensagem) {
            EXPECT_FALSE(mensagem);
            continue;
        }
        ASSERT_TRUE(mensagem);
        EXPECT_TRUE(mensagem->ends_with(std::string("Painel de Controle/Configurações Regionais ") + c.fimMensagem))
            << *mensagem;
    }
}

TEST(FormatosLocais, TextoDaMensagemDeMoeda)
{
    const auto mensagem = VerificaSimbolosLocale({".", ",", ",", ","});
    ASSERT_TRUE(mensagem);
    EXPECT_EQ(*mensagem,
              "Erro: \n\nO Drox 2002 detectou um problema na configuração do seu computador \n"
              "e será interrompido. Para executar o Drox 2002 corretamente, certifique-se \n"
              "que os Símbolos Decimais para Número e Moeda localizados no \n"
              "Painel de Controle/Configurações Regionais sejam coincidentes.");
    const auto diferentes = VerificaSimbolosLocale({",", ",", ",", ";"});
    ASSERT_TRUE(diferentes);
    EXPECT_NE(diferentes->find("certifique-se \nque os Símbolos Decimais e o Símbolo de Agrupamento de "
                               "Dígitos localizados no\nPainel"),
              std::string::npos);
}

// This test binary started again as a child process in `ambiente`, running
// the test `teste` alone (marked as the child by its environment); what it
// printed, and a failure when it failed.
std::string SaidaDoFilho(QProcessEnvironment ambiente, const char* teste)
{
    ambiente.insert(QString::fromLatin1(MarcaFilho), QStringLiteral("1"));
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + QString::fromLatin1(teste)});
    if (!filho.waitForFinished(60000)) {
        ADD_FAILURE() << "o processo filho não terminou";
        return {};
    }
    const std::string saida = filho.readAllStandardOutput().toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida;
    return saida;
}

// The real system-locale path, as the program takes it at start-up: the
// test starts itself again as a child process under each locale (the test
// main sets the one DROX_TESTE_LOCALE names), and the child reads the
// symbols and prints them.
void ConfereNoProcessoFilho()
{
    DialogosRoteiroInstalado dialogos;
    const bool passou = AplicaSeparadoresLocale();
    std::printf("SIMBOLOS[%s|%s|%s]\n", SeparadorDecimal.c_str(), SeparadorMilhar.c_str(), SeparadorLista.c_str());
    EXPECT_TRUE(passou);
    EXPECT_TRUE(dialogos.roteiro.Registros().empty());
    EXPECT_EQ(LeSeparadorDecimalMoeda(), SeparadorDecimal);
}

TEST(FormatosLocais, SistemaPassaSobQuatroLocales)
{
    if (std::getenv(MarcaFilho)) {
        ConfereNoProcessoFilho();
        return;
    }
    struct Caso { const char* lang; const char* esperado; };
    const std::vector<Caso> casos = {
        {"C", "SIMBOLOS[.|,|,]"},
        {"C.UTF-8", "SIMBOLOS[.|,|,]"},
        {"en_US.UTF-8", "SIMBOLOS[.|,|,]"},
        {"pt_BR.UTF-8", "SIMBOLOS[,|.|;]"},
    };
    // The child falls back to "C" under a locale the machine lacks, and
    // would show "C"'s symbols whatever the program did with pt_BR's.
    ASSERT_TRUE(LocaleInstalado("pt_BR.UTF-8"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lang);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("DROX_TESTE_LOCALE"), QString::fromLatin1(c.lang));
        const std::string saida = SaidaDoFilho(ambiente, "FormatosLocais.SistemaPassaSobQuatroLocales");
        EXPECT_NE(saida.find(c.esperado), std::string::npos) << saida;
    }
}

// A test process starts under one known locale, the C library's and Qt's
// alike, whatever the environment says: started under a Brazilian
// engineer's environment, every variable of it set, it writes numbers and
// the system's messages as in "C".
TEST(FormatosLocais, TesteIgnoraOLocaleDoAmbiente)
{
    if (std::getenv(MarcaFilho)) {
        std::printf("LOCALE[%s|%s|%s]\n", std::localeconv()->decimal_point,
                    QLocale::system().decimalPoint().toUtf8().constData(), std::strerror(ENOENT));
        return;
    }
    // Without pt_BR on the machine the child would print "C"'s symbols and
    // texts whatever it did with the environment: that proves nothing.
    ASSERT_TRUE(LocaleInstalado("pt_BR.UTF-8"));
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LANG", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES"})
        ambiente.insert(QString::fromLatin1(v), QStringLiteral("pt_BR.UTF-8"));
    ambiente.insert(QStringLiteral("LANGUAGE"), QStringLiteral("pt_BR"));
    ambiente.remove(QStringLiteral("DROX_TESTE_LOCALE"));
    const std::string saida = SaidaDoFilho(ambiente, "FormatosLocais.TesteIgnoraOLocaleDoAmbiente");
    EXPECT_NE(saida.find("LOCALE[.|.|No such file or directory]"), std::string::npos) << saida;
}

} // namespace
