/*
 * Carries out the file commands: new network, open, save, save as, recent files, help and exit.
 * Each command that replaces the document first asks PerguntaSalvaRede, whose status (2 for Cancel
 * or a failed save, 6 written, 7 declined) decides whether to go on. A successful read clears
 * RedeAlterada, sets TipoDocumento, adds the file to the recent list and asks for a redraw. The
 * elevation panels and menus are turned off before a read and set again from the DXF flags after
 * it, whatever the outcome.
 */
#include "app/gui/ComandosArquivo.h"

#include "app/ArquivosRecentes.h"
#include "base/Caminhos.h"
#include "app/Configuracoes.h"
#include "base/GlobaisApp.h"
#include "app/InicializaGlobais.h"
#include "app/LigacaoArquivos.h"
#include "base/Menus.h"
#include "base/Redesenho.h"
#include "base/TransicoesMenus.h"
#include "base/GlobaisDXF.h"
#include "base/AreaDeTrabalho.h"
#include "base/GlobaisPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "model/ArquivoResultados.h"
#include "base/GlobaisRede.h"
#include "platform/Dialogos.h"
#include "base/GlobaisCalculo.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QUrl>

#include <cmath>

namespace {

const std::string Crlf = "\r\n";

// Restores the idle command: blanks of the fixed width, not an empty string.
void LimpaComandoPlanta() { ComandoPlanta = std::string(LarguraComandoPlanta, ' '); }

void EscondePainelPlanilhas()
{
    if (FormPrincipal) FormPrincipal->MostraPainelPlanilhas(false);
}

// Status panels 1 to 3, the elevation modes, follow the DXF drawings.
void HabilitaPaineisCotas(bool interpolacao, bool pontosCotados)
{
    if (!FormPrincipal) return;
    // Panel 3 follows the topography drawing (interpolation); panels 1 and 2 follow the spot
    // heights.
    FormPrincipal->Painel(3)->setEnabled(interpolacao);
    FormPrincipal->Painel(2)->setEnabled(pontosCotados);
    FormPrincipal->Painel(1)->setEnabled(pontosCotados);
}

// The three characters that name a file's kind: the extension cut or padded
// with blanks to three, upper-cased.
std::string TipoPelaExtensao(const std::string& caminho)
{
    // Examples: "a.prj" gives "PRJ", "x.Re" gives "RE ", "f.resx" gives "RES", and no extension
    // gives three blanks.
    QString e = QString::fromStdString(ExtensaoDoArquivo(caminho)).left(3);
    return e.leftJustified(3, QLatin1Char(' ')).toUpper().toStdString();
}

// Steps of a new network after the save question.
void CriaRedeVazia(int16_t mantemImagem)
{
    // The flags, caption and menus come first; the tables are emptied afterwards and the hooks run
    // on the empty network. With mantemImagem -1 the image file, its name and its sizes are left
    // untouched.
    RedeAlterada = 0;
    TipoDocumento = "PRJ";
    LimpaComandoPlanta();
    ArquivoRede.clear();
    if (mantemImagem != -1) {
        ArquivoImagemFundo.clear();
        ImagemFundoProjeto.clear();
    }
    if (FormPrincipal) FormPrincipal->DefineTitulo(TituloJanelaRede);
    AplicaMenusNovaRede();
    HabilitaPaineisCotas(false, false);
    if (FormPrincipal)
        for (int i = 1; i <= 3; ++i) FormPrincipal->Painel(i)->setFrameShadow(QFrame::Raised);
    if (mantemImagem != -1) {
        // The base sizes are the drawing's sizes rounded to the nearest integer: 1023.6 becomes
        // 1024.
        VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraDesenho;
        VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaDesenho;
        VistaPlanta.LarguraImagemBase = static_cast<int32_t>(std::lround(VistaPlanta.LarguraImagemFundo));
        VistaPlanta.AlturaImagemBase = static_cast<int32_t>(std::lround(VistaPlanta.AlturaImagemFundo));
    }
    if (FormPrincipal) {
        FormPrincipal->MostraPainelPlanilhas(false);
        FormPrincipal->Planta()->show();
        FormPrincipal->resetlabdist();
    }
    EsvaziaRede();
    if (mantemImagem != -1) AjustaPlantaAImagem(0);
    EsqueceDesenhosDXF();
    NumPoligonosArea = 0;
    // Each registered hook runs after the tables and drawings are cleared; empty entries are
    // skipped.
    for (const auto& gancho : GanchosRedeNova)
        if (gancho) gancho();
    // Cleared again after the hooks, so the command ends blank whatever they set.
    LimpaComandoPlanta();
}

// The save question before the network is replaced; false on Cancel. After
// Yes or No the series database is emptied, since the network goes.
bool PerguntaAntesDeTrocar()
{
    if (!RedeAlterada) return true;
    // A failed save also returns 2, so in that case the network is kept as well.
    if (PerguntaSalvaRede() == 2) return false;
    ControlaBanco(1);
    return true;
}

// A results file: the document becomes the results; a file whose records
// were never completed brings its network only, with no results.
bool LeResultados(const std::string& caminho)
{
    const ResultadoLeituraResultados lido = LeResultadosDoArquivo(caminho);
    // On failure nothing changes: not the flags, the recent list, the menus nor the redraw.
    if (lido == ResultadoLeituraResultados::Falhou) return false;
    RedeAlterada = 0;
    TipoDocumento = "RES";
    IncluiArquivoRecente(caminho);
    EscondePainelPlanilhas();
    // Only complete records set ResultadosCarregados to -1 and switch to the results menus, which
    // depend on whether observations exist.
    if (lido == ResultadoLeituraResultados::Completa) {
        AplicaMenusResultadosLidos(ExistemObservacoes != 0);
        ResultadosCarregados = -1;
    } else {
        ResultadosCarregados = 0;
    }
    SolicitaRedesenho(2);
    return true;
}

} // namespace

int16_t PerguntaSalvaRede()
{
    // Yes saves to the network's own file when it has one, otherwise through Save As, and returns
    // that save's status.
    const Resposta r = MsgBox("Salva rede atual?", Botoes::SimNaoCancela, Icone::Pergunta, "Aviso");
    if (r == Resposta::Nao) return 7;
    if (r != Resposta::Sim) return 2;
    return SalvaRedeAtual(!ArquivoRede.empty());
}

int16_t SalvaRedeAtual(bool noProprioArquivo)
{
    // The status is overwritten on both branches; 2 stays only as the starting value.
    int16_t status = 2;
    if (noProprioArquivo) {
        status = GravaRedeNoArquivo(ArquivoRede);
        // Only a written file (6) clears the changed flag; after a failure the network stays
        // marked as changed.
        if (status == 6) RedeAlterada = 0;
    } else {
        SalvaRedeComo(status);
    }
    return status;
}

bool NovaRede(int16_t mantemImagem)
{
    if (!PerguntaAntesDeTrocar()) return false;
    CriaRedeVazia(mantemImagem);
    return true;
}

void SalvaRedeComo(int16_t& status)
{
    // The status stays 2 until a write succeeds, so Cancel in the dialog reports 2.
    status = 2;
    PedidoArquivo pedido;
    pedido.titulo = "Grava arquivo Rede";
    pedido.filtro = "Arquivos Rede |*.PRJ;*.prj";
    pedido.pasta = DiretorioDados;
    pedido.nome = ArquivoRede;
    const auto escolhido = Dialogo().ArquivoParaSalvar(pedido);
    if (!escolhido || escolhido->caminho.empty()) return;
    std::string caminho = escolhido->caminho;
    // The default extension, added only when the name has none.
    if (QFileInfo(QString::fromStdString(caminho)).suffix().isEmpty()) caminho += ".PRJ";
    status = GravaRedeNoArquivo(caminho);
    // Any status other than 6 is reported as 2.
    if (status != 6) {
        status = 2;
        return;
    }
    // Only after a successful write do the file name, caption, menus and recent list change.
    RedeAlterada = 0;
    ArquivoRede = caminho;
    if (FormPrincipal) FormPrincipal->DefineTitulo(std::string(TituloJanelaRede) + " - " + caminho);
    AplicaMenusRedeSalvaComo();
    IncluiArquivoRecente(ArquivoRede);
}

void AbreArquivo(const std::string& caminho)
{
    // Menus and panels are set before the read and restored from the DXF flags afterwards, whether
    // or not the read worked.
    AplicaMenusAntesDeAbrir();
    HabilitaPaineisCotas(false, false);
    const std::string tipo = TipoPelaExtensao(caminho);
    // Files of any other kind read nothing; only the menus and panels are refreshed.
    if (tipo == "PRJ") {
        if (LeRedeDoArquivo(caminho)) {
            RedeAlterada = 0;
            TipoDocumento = "PRJ";
            IncluiArquivoRecente(caminho);
            EscondePainelPlanilhas();
            ResultadosCarregados = 0;
            SolicitaRedesenho(2);
        }
    } else if (QString::fromStdString(tipo).trimmed() == QStringLiteral("RES")) {
        // In the "RT" state the sheet panel is hidden and the command cleared before the results
        // are read.
        if (ComandoPlanta == "RT") {
            EscondePainelPlanilhas();
            LimpaComandoPlanta();
        }
        LeResultados(caminho);
    }
    // Cleared on every path, including a failed read or an unknown kind.
    LimpaComandoPlanta();
    AplicaMenusAposAbrir();
    HabilitaPaineisCotas(TemDXFTopografia != 0, TemDXFPontosCotados != 0);
}

void SelecionaArquivoParaLer()
{
    // Cancel or a failed save stops before the file dialog appears.
    if (RedeAlterada && PerguntaSalvaRede() == 2) return;
    PedidoArquivo pedido;
    // The proposed name and filter follow the open document's type: filter 1 for a network, 2 for
    // results.
    const bool rede = TipoDocumento == "PRJ";
    pedido.nome = rede ? ArquivoRede : ArquivoResultados;
    pedido.indiceFiltro = rede ? 1 : 2;
    pedido.titulo = "Lê arquivo Rede/Resultados";
    pedido.filtro = "Arquivos Rede (*.PRJ)|*.PRJ;*.prj|Arquivos Resultados (*.RES)|*.RES;*.res|Qualquer Arquivo|*";
    pedido.pasta = SemBarraFinal(DiretorioDados);
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    if (!escolhido || escolhido->caminho.empty()) return;
    const std::string& caminho = escolhido->caminho;
    // The data folder follows the file, so that the series database the reader
    // rebuilds lives beside it; a failed read leaves the folder as it was.
    const std::string pastaAnterior = DiretorioDados;
    // The folder becomes the path up to and including its last slash: "/d/x/a.RES" gives "/d/x/".
    // A path with no slash leaves it unchanged.
    if (const auto barra = caminho.rfind('/'); barra != std::string::npos) DiretorioDados = caminho.substr(0, barra + 1);
    const QString nome = QFileInfo(QString::fromStdString(caminho)).fileName();
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    // Taken from the last dot of the file name: "a.b.prj" gives "PRJ", "a.resx" gives "RES", and
    // no dot gives an empty string.
    const QString tipo = ponto < 0 ? QString() : nome.mid(ponto + 1).left(3).toUpper().trimmed();
    // Stays true for files of other kinds, so the folder change is kept for them.
    bool lido = true;
    if (tipo == QStringLiteral("PRJ")) {
        lido = LeRedeDoArquivo(caminho);
        if (lido) {
            RedeAlterada = 0;
            ResultadosCarregados = 0;
            TipoDocumento = "PRJ";
            IncluiArquivoRecente(caminho);
            EscondePainelPlanilhas();
            SolicitaRedesenho(2);
        }
    } else if (tipo == QStringLiteral("RES")) {
        if (ComandoPlanta == "RT") {
            EscondePainelPlanilhas();
            LimpaComandoPlanta();
        }
        lido = LeResultados(caminho);
    }
    if (!lido) DiretorioDados = pastaAnterior;
    LimpaComandoPlanta();
    // These menu entries follow the same DXF flags as the status panels.
    HabilitaMenu("mnopinterp", TemDXFTopografia != 0);
    HabilitaMenu("mnoposnap", TemDXFPontosCotados != 0);
    HabilitaMenu("mnopnearest", TemDXFPontosCotados != 0);
    HabilitaPaineisCotas(TemDXFTopografia != 0, TemDXFPontosCotados != 0);
}

void IncluiArquivoRecente(const std::string& caminho)
{
    ListaRecentes lista;
    // The four global entries are copied into a local list, updated there, copied back, and then
    // tidied and shown through AtualizaListaRecentes.
    for (int i = 0; i < 4; ++i) lista[i] = ArquivosRecentes[i];
    IncluiNaListaRecentes(lista, caminho);
    for (int i = 0; i < 4; ++i) ArquivosRecentes[i] = lista[i];
    AtualizaListaRecentes();
}

void AtualizaListaRecentes()
{
    ListaRecentes lista;
    for (int i = 0; i < 4; ++i) lista[i] = ArquivosRecentes[i];
    ArrumaListaRecentes(lista);
    for (int i = 0; i < 4; ++i) ArquivosRecentes[i] = lista[i];
    if (FormPrincipal) FormPrincipal->AtualizaMenuRecentes();
}

// The flag is unused. The caption names ArquivoRede; with no background image, the image sizes
// follow the drawing before the plan is fitted.
void AtualizaJanelaAposLeitura(bool)
{
    if (FormPrincipal) FormPrincipal->DefineTitulo(std::string(TituloJanelaRede) + " - " + ArquivoRede);
    if (ArquivoImagemFundo.empty()) {
        VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraDesenho;
        VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaDesenho;
        VistaPlanta.LarguraImagemBase = static_cast<int32_t>(std::lround(VistaPlanta.LarguraImagemFundo));
        VistaPlanta.AlturaImagemBase = static_cast<int32_t>(std::lround(VistaPlanta.AlturaImagemFundo));
    }
    AjustaPlantaAImagem(0);
}

void ComandoNovo()
{
    // The question comes first, so that Cancel leaves the network and its work
    // area as they were; the drawing is then fitted before the new plan is sized.
    if (!PerguntaAntesDeTrocar()) return;
    // Fitting the work area may ask its own question; it comes after the save question and before
    // the empty network is built.
    AjustaAreaDeTrabalho();
    CriaRedeVazia(0);
    LimpaEstadoDaPlanta();
}

void ComandoSalva() { SalvaRedeAtual(!ArquivoRede.empty()); }

void ComandoArquivoRecente(int k)
{
    // Only k from 1 to 4 with a filled slot does anything.
    if (k < 1 || k > 4 || ArquivosRecentes[k - 1].empty()) return;
    // The network stays marked as changed until a read replaces it.
    if (RedeAlterada && PerguntaSalvaRede() == 2) return;
    // Copied by value because AbreArquivo updates ArquivosRecentes through IncluiArquivoRecente,
    // which could change the slot under a reference.
    const std::string caminho = ArquivosRecentes[k - 1];
    AbreArquivo(caminho);
}

void ComandoFim()
{
    // PodeSair has already refused during a run or on Cancel, and has saved the settings when it
    // allows the exit.
    if (!PodeSair()) return;
    if (FormPrincipal) {
        FormPrincipal->SaidaAutorizada = true;
        FormPrincipal->hide();
    }
    QCoreApplication::quit();
}

std::string NomeCurtoProduto()
{
    const std::string produto = NomeProduto;
    // Everything before the first blank: "A B" gives "A"; a name without a blank is returned
    // whole.
    return produto.substr(0, produto.find(' '));
}

std::string ArquivoAjuda()
{
    // The install folder, then "ajuda_", the short name in lower case, and ".chm".
    return DiretorioInstalacao + "ajuda_" + QString::fromStdString(NomeCurtoProduto()).toLower().toStdString() + ".chm";
}

void MostraAjuda()
{
    const std::string caminho = ArquivoAjuda();
    const std::string verifique = Crlf + "Verifique a instalação do Drox 2002.";
    // Existence is checked first, so a missing file and a failed open each get their own message.
    if (!QFileInfo(QString::fromStdString(caminho)).isFile()) {
        MsgBox("O arquivo de ajuda não foi encontrado." + verifique, Botoes::Ok, Icone::Critico, "Drox 2002");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(caminho))))
        MsgBox("O Drox 2002 não encontrou os arquivos necessários para exibir a ajuda." + verifique, Botoes::Ok,
               Icone::Critico, "Drox 2002");
}

bool PodeSair()
{
    // Exit is refused during a run; the settings are written only once the save question lets the
    // exit go on.
    if (EmCalculo) {
        MsgBox("Impossível sair do Drox 2002 durante o cálculo.", Botoes::Ok, Icone::Informacao, "Aviso");
        return false;
    }
    if (RedeAlterada && PerguntaSalvaRede() == 2) return false;
    GravaConfiguracoes();
    return true;
}
