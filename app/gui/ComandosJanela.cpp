#include "app/gui/ComandosJanela.h"
#include "base/Mensagens.h"

#include "app/ComandosDocumento.h"
#include "app/EstadosTrabalho.h"
#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "base/PrefixoResultados.h"
#include "base/Redesenho.h"
#include "app/gui/frmAbout.h"
#include "mainwindow/gui/frpr.h"
#include "platform/Dialogos.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QString Aparado(const std::string& texto) { return QString::fromStdString(texto).trimmed(); }

} // namespace

void ComandoFim()
{
    if (!PodeSair()) return;
    if (FormPrincipal) {
        FormPrincipal->SaidaAutorizada = true;
        FormPrincipal->hide();
    }
    QCoreApplication::quit();
}

void ComandoGravaArquivo()
{
    if (!FormPrincipal) return;
    // The click has already flipped the tick (a checkable entry).
    QAction* grava = FormPrincipal->Acao(QStringLiteral("mnopgravares"));
    FormPrincipal->Acao(QStringLiteral("mnopprefix"))->setEnabled(grava->isChecked());
}

void ComandoPrefixo()
{
    const auto resposta = Dialogo().EntradaTexto("Digite prefixo para arquivo de resultado:" + QuebraLinha
                                                     + "(até 200 caracteres)",
                                                 NomeProduto, Aparado(PrefixoResultados).toStdString());
    if (!resposta || resposta->empty()) return;
    if (!PrefixoValido(*resposta)) {
        Mostra(Msg::PrefixoInvalido);
        return;
    }
    PrefixoResultados = AlinhaPrefixo(QString::fromStdString(*resposta).toUpper().toStdString());
    if (FormPrincipal)
        FormPrincipal->Acao(QStringLiteral("mnopprefix"))
            ->setText(QStringLiteral("Prefixo p/ o arquivo: ") + Aparado(PrefixoResultados));
}

void RegistraComandos(frpr& janela)
{
    janela.DefineComando(QStringLiteral("mnarqnovo"), ComandoNovo);
    janela.DefineComando(QStringLiteral("mnarqle"), SelecionaArquivoParaLer);
    janela.DefineComando(QStringLiteral("mnarqSalva"), ComandoSalva);
    janela.DefineComando(QStringLiteral("mnarqsalvaco"), [] {
        int16_t status = 2;
        SalvaRedeComo(status);
    });
    for (int k = 1; k <= 4; ++k)
        janela.DefineComando(QStringLiteral("mnarqlast%1").arg(k), [k] { ComandoArquivoRecente(k); });
    janela.DefineComando(QStringLiteral("mnarqfim"), ComandoFim);
    janela.DefineComando(QStringLiteral("mnarqparpath"), EscolheDiretorioDados);
    janela.DefineComando(QStringLiteral("mnopgravares"), ComandoGravaArquivo);
    janela.DefineComando(QStringLiteral("mnopprefix"), ComandoPrefixo);
    janela.DefineComando(QStringLiteral("mnzoomredraw"), [] { SolicitaRedesenho(2); });
    janela.DefineComando(QStringLiteral("mntracado"), EntraTracado);
    janela.DefineComando(QStringLiteral("mndimen"), IniciaCalculo);
    janela.DefineComando(QStringLiteral("mnParamPylse"), MostraDefinicoesGerais);
    janela.DefineComando(QStringLiteral("mnhelpcont"), MostraAjuda);
    // The desktop has no help on using help: the program's own help stands in.
    janela.DefineComando(QStringLiteral("mnhelpcomo"), [] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        MostraAjuda();
        QGuiApplication::restoreOverrideCursor();
    });
    janela.DefineComando(QStringLiteral("mnhelpInternet"), [] {
        const QString pagina = QString::fromUtf8(EnderecoFabricante) + QStringLiteral("software/")
            + QString::fromStdString(NomeCurtoProduto()).toLower() + QStringLiteral(".html");
        Dialogo().AbreEndereco(pagina.toStdString());
    });
    janela.DefineComando(QStringLiteral("mnCred"), [&janela] { MostraSobre(&janela); });
}
