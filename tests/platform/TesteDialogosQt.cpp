#include "platform/gui/DialogosQt.h"
#include "tests/support/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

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
