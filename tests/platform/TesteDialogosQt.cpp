#include "platform/gui/DialogosQt.h"
#include "tests/support/PastaTemporaria.h"
#include "tests/support/UsuarioDialogosQt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

TEST(DialogosQt, FiltroGuardadoViraFiltroDoQt)
{
    EXPECT_EQ(FiltroParaQt("Rede (*.prj)|*.prj|Resultados|*.res;*.RES").toStdString(),
              "Rede (*.prj);;Resultados (*.res *.RES)");
    EXPECT_EQ(FiltroParaQt("").toStdString(), "");
}

TEST(DialogosQt, QuebrasDeLinhaDoWindowsViramLF)
{
    EXPECT_EQ(TextoParaRotulo("a\r\nb\rc\nd").toStdString(), "a\nb\nc\nd");
}

// A name typed without extension takes the default one before the dialog
// asks about replacing a file, so the question names the file written.
TEST(DialogosQt, ExtensaoPadraoAntesDaPerguntaDeSubstituir)
{
    PastaTemporaria pasta;
    GravaArquivoInteiro(pasta.Arquivo("planta.DXF"), "antigo");
    DialogosQt dialogos;
    PedidoArquivo pedido;
    pedido.titulo = "Exporta Dados";
    pedido.filtro = "Arquivos DXF |*.DXF|Qualquer Arquivo|*.*|";
    pedido.extensaoPadrao = "DXF";
    QString pergunta;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        QTimer::singleShot(0, [&] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caixa, nullptr);
            pergunta = caixa->text();
            caixa->button(QMessageBox::Yes)->click();
        });
        dialogo->selectFile(QString::fromStdString(pasta.Arquivo("planta")));
        static_cast<QDialog*>(dialogo)->accept();  // as its "Save" button
    });
    const auto escolhido = dialogos.ArquivoParaSalvar(pedido);
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->caminho, pasta.Arquivo("planta.DXF"));
    EXPECT_TRUE(pergunta.contains(QStringLiteral("planta.DXF"))) << pergunta.toStdString();
}

// A name typed without extension: an open dialog finds the file whatever the
// case of its extension, where one file alone has that name; a save dialog
// keeps the default extension as it is.
TEST(DialogosQt, NomeSemExtensaoAchaOArquivoEmQualquerCaixa)
{
    struct Caso {
        const char* nome;
        std::vector<std::string> arquivos;  // in the folder
        bool salvar;
        std::string escolhido;              // empty: nothing comes back, after the dialog's "not found"
    };
    const Caso casos[] = {
        {"caixa exata", {"cota1.TXT", "cota1.txt.bak"}, false, "cota1.TXT"},
        {"extensão minúscula", {"cota1.txt", "cota10.txt"}, false, "cota1.txt"},
        {"extensão mista", {"cota1.Txt"}, false, "cota1.Txt"},
        {"a exata entre duas", {"cota1.TXT", "cota1.txt"}, false, "cota1.TXT"},
        {"duas noutras caixas", {"cota1.txt", "cota1.Txt"}, false, ""},
        {"nenhuma", {"cota2.txt"}, false, ""},
        {"salvar mantém a maiúscula", {"cota1.txt"}, true, "cota1.TXT"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        for (const std::string& a : c.arquivos) GravaArquivoInteiro(pasta.Arquivo(a), "1;2\r\n");
        PedidoArquivo pedido;
        pedido.titulo = "Importa Dados";
        pedido.filtro = "Arquivos Texto|*.txt;*.TXT|Qualquer Arquivo|*.*|";
        pedido.extensaoPadrao = "TXT";
        pedido.pasta = pasta.Caminho().string();
        UsuarioDialogosQt usuario(pasta.Arquivo("cota1"));
        const auto escolhido = c.salvar ? Dialogo().ArquivoParaSalvar(pedido) : Dialogo().ArquivoParaAbrir(pedido);
        EXPECT_EQ(usuario.dialogosDeArquivo, 1);
        if (c.escolhido.empty()) {
            EXPECT_FALSE(escolhido);
            ASSERT_EQ(usuario.perguntas.size(), 1u);
            EXPECT_NE(usuario.perguntas[0].find("cota1.TXT"), std::string::npos) << usuario.perguntas[0];
            continue;
        }
        ASSERT_TRUE(escolhido);
        EXPECT_EQ(escolhido->caminho, pasta.Arquivo(c.escolhido));
        EXPECT_TRUE(usuario.perguntas.empty());
        for (const std::string& a : c.arquivos) EXPECT_EQ(LeArquivoInteiro(pasta.Arquivo(a)), "1;2\r\n") << a;
    }
}

// Qt switches the open button off for a name whose default extension finds
// no file; for a name that finds its file in another case it stays on.
TEST(DialogosQt, BotaoAbrirLigadoParaONomeAchadoEmOutraCaixa)
{
    PastaTemporaria pasta;
    GravaArquivoInteiro(pasta.Arquivo("minusc.prj"), "x");
    PedidoArquivo pedido;
    pedido.filtro = "Arquivos Rede (*.PRJ)|*.PRJ;*.prj";
    pedido.extensaoPadrao = "PRJ";
    pedido.pasta = pasta.Caminho().string();
    std::vector<std::pair<std::string, bool>> ligado;  // name typed, button on
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        auto* abrir = dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Open);
        auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        for (const char* nome : {"minusc", "outro"}) {
            campo->setText(QString::fromUtf8(nome));
            ligado.emplace_back(nome, abrir->isEnabled());
        }
        dialogo->reject();
    });
    DialogosQt dialogos;
    EXPECT_FALSE(dialogos.ArquivoParaAbrir(pedido));
    EXPECT_EQ(ligado, (std::vector<std::pair<std::string, bool>>{{"minusc", true}, {"outro", false}}));
}

// The open and save dialogs start in the folder asked for, whether the name
// proposed comes bare or with a folder of its own.
TEST(DialogosQt, DialogoDeArquivoAbreNaPastaPedida)
{
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta.Arquivo("dados"));
    std::filesystem::create_directories(pasta.Arquivo("outra"));
    GravaArquivoInteiro(pasta.Arquivo("outra/rede.PRJ"), "x");
    const QString dados = QString::fromStdString(pasta.Arquivo("dados"));
    const std::string nomes[] = {pasta.Arquivo("outra/rede.PRJ"), "rede.PRJ", ""};
    DialogosQt dialogos;
    for (const bool salvar : {false, true}) {
        for (const std::string& nome : nomes) {
            PedidoArquivo pedido;
            pedido.titulo = "Lê arquivo Rede/Resultados";
            pedido.filtro = "Arquivos Rede (*.PRJ)|*.PRJ|Qualquer Arquivo|*";
            pedido.pasta = dados.toStdString();
            pedido.nome = nome;
            QString pastaAberta;
            QTimer::singleShot(0, [&] {
                auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialogo, nullptr);
                pastaAberta = dialogo->directory().absolutePath();
                dialogo->reject();
            });
            if (salvar) dialogos.ArquivoParaSalvar(pedido);
            else dialogos.ArquivoParaAbrir(pedido);
            EXPECT_EQ(pastaAberta, dados) << nome << (salvar ? " (salvar)" : " (abrir)");
        }
    }
}

// The print dialog offers Qt's PDF output, the one printer a machine without
// printers has, proposing the file it is given; the file taken there comes
// back in place of a printer.
TEST(DialogosQt, ImpressaoOfereceASaidaPDF)
{
    PastaTemporaria pasta;
    const QString pdf = QString::fromStdString(pasta.Arquivo("rede-exemplo.pdf"));
    DialogosQt dialogos;
    bool ofereceArquivo = false;
    QString proposto;
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        ofereceArquivo = dialogo->testOption(QAbstractPrintDialog::PrintToFile);
        if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("filename"))) proposto = nome->text();
        dialogo->accept();
    });
    const auto escolha = dialogos.EscolheImpressao("Impressão da Rede em Planta", pdf.toStdString());
    EXPECT_TRUE(ofereceArquivo);
    EXPECT_EQ(proposto, pdf);
    ASSERT_TRUE(escolha.has_value());
    EXPECT_EQ(escolha->arquivoPDF, pdf.toStdString());
    EXPECT_TRUE(escolha->impressora.empty());
    EXPECT_EQ(escolha->copias, 1);
}
