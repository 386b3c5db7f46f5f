/*
 * Builds the program's objects and wires them into the rest of the code through global install and
 * register calls. Programa owns the single-instance lock, the splash, the main window and its
 * command executor. Inicia creates these objects in a fixed order, and LigaJanela hands the
 * window, its plan surface and the command executor to the global hooks. The destructor takes each
 * of those hooks back before the window is destroyed, so nothing global is left pointing at a
 * deleted window.
 */
#include "app/gui/Inicializacao.h"
#include "base/Mensagens.h"

#include "app/ComandosDocumento.h"
#include "app/gui/ComandosJanela.h"
#include "app/gui/EventosPlanta.h"
#include "app/Configuracoes.h"
#include "base/Espera.h"
#include "app/EstadosTrabalho.h"
#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "app/gui/MontaJanelaPrincipal.h"
#include "app/gui/TraducoesQt.h"
#include "platform/Localidade.h"
#include "base/Redesenho.h"
#include "app/gui/iniform.h"
#include "base/AreaDeTrabalho.h"
#include "mainwindow/DesenhoRede.h"
#include "mainwindow/GradePlanta.h"
#include "mainwindow/MarcasReferencia.h"
#include "base/SuperficiePlanta.h"
#include "dxf/CamadasDXF.h"
#include "dxf/gui/ComandosDXF.h"
#include "mainwindow/gui/ImagemFundoQt.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "platform/Dialogos.h"
#include "platform/gui/DialogosQt.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString ArquivoTravaInstancia()
{
    // The runtime folder can be empty where the platform has none, so the temporary folder is used
    // instead.
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (pasta.isEmpty()) pasta = QDir::tempPath();
    return pasta + QStringLiteral("/drox2002.lock");
}

Programa::Programa(DialogosQt* dialogos) : dialogos_(dialogos) {}

Programa::~Programa()
{
    // The dialogs must stop using the window as their parent before janela_ is reset below.
    if (dialogos_) dialogos_->DefinePai(nullptr);
    InstalaJanelaPrincipal(nullptr);
    InstalaExecutorComandos(nullptr);
    RegistraCamadaGrade(false);
    RegistraCamadaRede(false);
    RegistraCamadaPontosReferencia(false);
    InstalaSuperficiePlanta(nullptr);
    janela_.reset();
}

int Programa::Inicia(const QStringList& argumentos)
{
    // The application object set the C library's locale from the environment:
    // its numbers go back to "C" for files and libraries, people's numbers
    // are formatted through QLocale.
    RepoeNumerosDoC();
    InstalaTraducoesQt();
    CarregaFiguras();
    // The lock stays held while trava_ lives, which is the whole life of Programa.
    trava_ = std::make_unique<QLockFile>(ArquivoTravaInstancia());
    // A timeout of 0 tries the lock once and does not wait, so a second copy stops at once.
    if (!trava_->tryLock(0)) {
        Mostra(Msg::ProgramaJaAberto);
        return 1;
    }
    // The arguments after the program are joined with spaces, so a name the shell split comes back
    // whole: {"prog", "a", "b.PRJ"} gives "a b.PRJ".
    const std::string linhaDeComando = argumentos.mid(1).join(QLatin1Char(' ')).toStdString();
    splash_ = std::make_unique<iniform>();
    splash_->show();
    if (!LeConfiguracoes()) return 1;
    InicializaGlobais();
    janela_ = std::make_unique<frpr>();
    // The window's hooks are installed before Carrega runs, and before the main window is
    // assembled.
    LigaJanela();
    if (!janela_->Carrega()) return 1;
    // Handles the events waiting in the queue, so the splash is painted before the wait starts.
    QCoreApplication::processEvents();
    AguardaSegundos(EsperaSplash);
    MontaJanelaPrincipal(*janela_);
    janela_->showMaximized();
    splash_->close();
    AjustaAreaDeTrabalho();
    NovaRede(0);
    if (!linhaDeComando.empty()) {
        // A relative name is taken from the folder the program was started in.
        const std::string caminho = CaminhoDaLinhaDeComando(linhaDeComando);
        AbreArquivoDoInicio(QDir::current().absoluteFilePath(QString::fromStdString(caminho)).toStdString());
    } else {
        LimpaEstadoDaPlanta();
    }
    EntraTracado();
    if (!DiretorioDadosExiste()) {
        Mostra(Msg::PastaDadosInexistente, {DiretorioDados});
        EscolheDiretorioDados();
    }
    return 0;
}

void Programa::LigaJanela()
{
    frpr& janela = *janela_;
    if (dialogos_) dialogos_->DefinePai(&janela);
    InstalaJanelaPrincipal(&janela);
    InstalaSuperficiePlanta(&janela.Planta()->Superficie());
    // The picture under the plan lives as long as the program.
    static ImagemFundoQt imagemFundo;
    InstalaImagemFundoDaPlanta(&imagemFundo);
    RegistraCamadaGrade();
    RegistraCamadaRede();
    LigaEventosPlanta(*janela.Planta());
    RegistraCamadasDXF();
    InstalaEscolhaLayersQt();
    RegistraCamadaPontosReferencia();
    comandos_ = std::make_unique<ComandosJanela>(janela);
    // The executor is a raw pointer into comandos_, and the destructor clears it again.
    InstalaExecutorComandos(comandos_.get());
    janela.DesabilitaComandosAusentes();
}
