/*
 * Carries out the main window's commands. Executa looks up the entry's caption, runs Despacha
 * under ExecutaProtegido with that caption as its name, and then refreshes the menus under a
 * second guard. Despacha maps each Comando to one free function, most of them declared elsewhere.
 * A few small commands live here: exit, the results-file tick, the results prefix, save-as, help,
 * zoom, locate and the product web page. Disponivel turns down a fixed list of entries, and
 * ConcluiEdicaoEmCurso closes a pending sheet cell edit before a command runs.
 */
#include "app/gui/ComandosJanela.h"
#include "app/gui/ComandosImagem.h"
#include "base/Mensagens.h"

#include "app/ComandosDocumento.h"
#include "app/GuardaComandos.h"
#include "app/EstadosTrabalho.h"
#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "base/PrefixoResultados.h"
#include "base/GlobaisDXF.h"
#include "base/Redesenho.h"
#include "base/RegraMenus.h"
#include "editor/ComandosEditor.h"
#include "editor/DeslocaTrecho.h"
#include "editor/DivideTrecho.h"
#include "editor/LocalizaElemento.h"
#include "editor/MarcasTrechos.h"
#include "platform/Win1252.h"
#include "dxf/ModosCota.h"
#include "dxf/gui/ComandosDXF.h"
#include "dxf/gui/ParametrosCota.h"
#include "dxf/gui/frmCalcCotas.h"
#include "dxf/gui/frmDXFCtrlPnl.h"
#include "app/gui/frmAbout.h"
#include "editor/ApagaTrechos.h"
#include "editor/MarcasTrechos.h"
#include "mainwindow/RealceCursor.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/gui/frtracado.h"
#include "mainwindow/gui/frpr.h"
#include "platform/ContaMensagens.h"
#include "platform/Dialogos.h"
#include "sheets/LocalizaPlanilha.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/gui/PainelPlanilhasQt.h"

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// The stored prefix is always shown without its surrounding blanks, both as the dialog's default
// and in the menu caption.
QString Aparado(const std::string& texto) { return QString::fromStdString(texto).trimmed(); }

} // namespace

void ComandoFim()
{
    // When PodeSair refuses, nothing is touched and the program keeps running.
    if (!PodeSair()) return;
    if (FormPrincipal) {
        FormPrincipal->SaidaAutorizada = true;
        FormPrincipal->hide();
    }
    // The event loop is asked to end even when there is no main window to hide.
    QCoreApplication::quit();
}

void ComandoGravaArquivo()
{
    // Without the main window there is no entry whose tick can be read, so the setting stays as it
    // was.
    if (!FormPrincipal) return;
    // The click has already flipped the tick (a checkable entry).
    GravaArquivoResultados = FormPrincipal->Acao(QStringLiteral("mnopgravares"))->isChecked();
    // The menus are refreshed so that the prefix entry follows the new tick.
    AtualizaMenus();
}

void ComandoPrefixo()
{
    const auto resposta = Dialogo().EntradaTexto("Digite prefixo para arquivo de resultado:" + QuebraLinha
                                                     + "(até 200 caracteres)",
                                                 NomeProduto, Aparado(PrefixoResultados).toStdString());
    // A cancelled dialog or an empty answer keeps the old prefix.
    if (!resposta || resposta->empty()) return;
    // An invalid answer is reported and the old prefix stays in force.
    if (!PrefixoValido(*resposta)) {
        Mostra(Msg::PrefixoInvalido);
        return;
    }
    // The answer is upper-cased before AlinhaPrefixo, so "res" is stored from "RES".
    PrefixoResultados = AlinhaPrefixo(QString::fromStdString(*resposta).toUpper().toStdString());
    // The menu caption is rebuilt from the stored prefix, not from the typed text.
    if (FormPrincipal)
        FormPrincipal->Acao(QStringLiteral("mnopprefix"))
            ->setText(QStringLiteral("Prefixo p/ o arquivo: ") + Aparado(PrefixoResultados));
}

namespace {

void ComandoSalvaComo()
{
    int16_t status = 2;
    SalvaRedeComo(status);
}

// The desktop has no help on using help: the program's own help stands in.
void ComandoComoUsarAjuda()
{
    // The wait cursor is pushed only for the time MostraAjuda takes and popped right after.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    MostraAjuda();
    QGuiApplication::restoreOverrideCursor();
}

void ComandoZoom(float fator) { AplicaZoom(fator); }

// Over the plan a reach or node by name; over a sheet on show, its cells.
void ComandoLocaliza()
{
    const auto resposta = Dialogo().EntradaTexto(TextoMensagem(Msg::NomeDoElemento), NomeProduto, "");
    if (!resposta || resposta->empty()) return;
    // A ComandoPlanta that is empty or all blanks means the plan is in front, so the name is
    // searched there; any other value sends it to the sheet.
    if (SemBrancos(ComandoPlanta).empty()) LocalizaNaPlanta(*resposta);
    else LocalizaNaPlanilha(*resposta);
}

void ComandoNaInternet()
{
    // The page is the maker's address, then "software/", then the short product name in lower
    // case, then ".html": a short name "ABC" gives ".../software/abc.html".
    const QString pagina = QString::fromUtf8(EnderecoFabricante) + QStringLiteral("software/")
        + QString::fromStdString(NomeCurtoProduto()).toLower() + QStringLiteral(".html");
    // When the page cannot be opened, the message shows the full address that was tried.
    if (!Dialogo().AbreEndereco(pagina.toStdString())) Mostra(Msg::PaginaNaoAberta, {pagina.toStdString()});
}

} // namespace

void ComandosJanela::Executa(Comando comando)
{
    // The caption is read once and names both guarded steps.
    const std::string nome = NomeParaMensagem(comando);
    ExecutaProtegido(nome, [&] { Despacha(comando); });
    // Whatever the command did, or failed to do, the menus follow the state it left.
    ExecutaProtegido(nome, AtualizaMenus);
}

// The entry's caption without its accelerator ("&Salva": "Salva"); empty
// without an entry (the message then names nothing: the control's name is the program's own).
std::string ComandosJanela::NomeParaMensagem(Comando comando) const
{
    // The action is found by the command's object name; a command with no menu entry yields null
    // and so an empty name.
    const QAction* acao = janela_.Acao(QString::fromUtf8(NomeDoComando(comando)));
    QString nome = acao ? acao->text() : QString();
    nome.remove(QLatin1Char('&'));
    // The caption is trimmed after the '&' is removed, so a caption with trailing blanks still
    // gives a bare name.
    nome = nome.trimmed();
    return nome.toStdString();
}

void ComandosJanela::Despacha(Comando comando)
{
    using C = Comando;
    // Each case calls exactly one command function; the zoom cases differ only in the factor they
    // pass.
    switch (comando) {
    case C::mnarqnovo: ComandoNovo(); break;
    case C::mnarqle: SelecionaArquivoParaLer(); break;
    case C::mnarqSalva: ComandoSalva(); break;
    case C::mnarqsalvaco: ComandoSalvaComo(); break;
    // The four recent-file entries pass their position, 1 to 4, in the recent list.
    case C::mnarqlast1: ComandoArquivoRecente(1); break;
    case C::mnarqlast2: ComandoArquivoRecente(2); break;
    case C::mnarqlast3: ComandoArquivoRecente(3); break;
    case C::mnarqlast4: ComandoArquivoRecente(4); break;
    case C::mnarqfim: ComandoFim(); break;
    case C::mnarqparpath: EscolheDiretorioDados(); break;
    case C::mnopgravares: ComandoGravaArquivo(); break;
    case C::mnopprefix: ComandoPrefixo(); break;
    case C::mnzoomin: ComandoZoom(FatorZoomIn); break;
    case C::mnzoomout: ComandoZoom(FatorZoomOut); break;
    case C::mnzoomsem: ComandoSemZoom(); break;
    case C::mnzoomult: ComandoUltimoZoom(); break;
    case C::mnzoomjan: ComandoJanelaZoom(); break;
    case C::mnzoompan: ComandoPan(); break;
    case C::mnzoomaj: ComandoAjusteMaximo(); break;
    case C::mnzoomredraw: ComandoRedesenha(); break;
    case C::mntracado: EntraTracado(); break;
    case C::mndimen: ComandoDimensionamento(); break;
    case C::mnParamPylse: MostraDefinicoesGerais(); break;
    case C::mnhelpcont: MostraAjuda(); break;
    case C::mnhelpcomo: ComandoComoUsarAjuda(); break;
    case C::mnhelpInternet: ComandoNaInternet(); break;
    case C::mnCred: MostraSobre(&janela_); break;
    case C::mnoptr: MostraFrtracado(&janela_); break;
    case C::mnTreErase: ComandoApagaMarcados(); break;
    case C::mnTreMark: DesmarcaTrechos(); break;
    case C::mnTreOffset: IniciaDeslocaTrecho(); break;
    case C::mnTreDivide: DivideTrechoMarcado(); break;
    case C::mnopLocaliza: ComandoLocaliza(); break;
    case C::mnopLocprox: LocalizaProximaNaPlanilha(); break;
    case C::mnplan: AcionaPlanilhas(); break;
    case C::mnarqVisualizar: VisualizaImpressaoPlanilha(); break;
    case C::mnarqSalvaXLS: ExportaPlanilha(); break;
    case C::mnarqdxf: ComandoLeDXF(DXFTipoTopografia); break;
    case C::mnarqDXFruas: ComandoLeDXF(DXFTipoRuas); break;
    case C::mnarqdxfpto: ComandoLeDXF(DXFTipoPontosCotados); break;
    case C::mnopcotasParam: ComandoParametrosCota(); break;
    case C::mnopdxfdisp: ComandoExibicaoDXF(); break;
    case C::mnarqSalvaDXF: ComandoExportaDXF(); break;
    case C::mnoposnap: ComandoFixaCoordenadasECotas(); break;
    case C::mnopnearest: ComandoCotaDoPontoMaisProximo(); break;
    case C::mnopinterp: ComandoInterpolaCurvasDeNivel(); break;
    case C::mnacrecalc: ComandoRecalculaCotas(); break;
    case C::mnarqnovoimage: ComandoNovoComImagem(); break;
    case C::mnimgfundo: ComandoImagemDeFundo(); break;
    case C::mnoparea: ComandoAreaDeTrabalho(); break;
    case C::mnarqImpimir: ComandoImprimir(); break;
    // The three mode entries pass their own command name to TrocaModo.
    case C::ID_RIOS: TrocaModo("ID_RIOS", true); break;
    case C::ID_BACIAS: TrocaModo("ID_BACIAS", true); break;
    case C::ID_DG: TrocaModo("ID_DG", true); break;
    // Any command without a case, refused or not, does nothing here.
    default: break;  // the entries Disponivel refuses
    }
}

bool ComandosJanela::ConcluiEdicaoEmCurso()
{
    // With no sheet panel nothing is being typed, so the command may go on.
    PainelPlanilhasQt* painel = PainelDasPlanilhas();
    if (!painel) return true;
    // The counter is created before ConcluiEdicao, so Mostradas counts only the messages shown by
    // this attempt to finish the edit.
    ContaMensagens contadas;
    if (painel->ConcluiEdicao()) return true;
    // A value the sheet put back without a word (a cell left empty) leaves the
    // network as it was: the command goes on. A refusal the sheet explained
    // keeps the user in the cell, and the command waits.
    return contadas.Mostradas() == 0;
}

bool ComandosJanela::Disponivel(Comando comando) const
{
    using C = Comando;
    // Entries with no command in this program.
    static constexpr Comando Ausentes[] = {C::mnarq_merge, C::mnarq_ImportMapvel, C::mnarqbankitc, C::mnResumPylse,
                                           C::mnopObs, C::mnTreProfile};
    // Every command is available except the six listed in Ausentes, which are found by a linear
    // search.
    return std::find(std::begin(Ausentes), std::end(Ausentes), comando) == std::end(Ausentes);
}
