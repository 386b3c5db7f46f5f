#include "app/ComandosDocumento.h"
#include "base/Mensagens.h"

#include "app/ArquivosRecentes.h"
#include "app/Configuracoes.h"
#include "app/Documento.h"
#include "app/GuardaComandos.h"
#include "app/InicializaGlobais.h"
#include "base/AreaDeTrabalho.h"
#include "base/Caminhos.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "editor/ControlePlanta.h"
#include "model/ArquivoResultados.h"
#include "model/GravaArquivoRede.h"
#include "model/LeArquivoRede.h"
#include "platform/Dialogos.h"


#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace {

// The three characters that name a file's kind: the extension cut to three,
// upper-cased, without blanks.
std::string TipoPelaExtensao(const std::string& caminho)
{
    return QString::fromStdString(ExtensaoDoArquivo(caminho)).left(3).toUpper().trimmed().toStdString();
}

// The save question before the network is replaced by a new one; nothing on
// Cancel. After Yes or No the series database is to be emptied, since the
// network goes: true then.
std::optional<bool> PerguntaAntesDeTrocar()
{
    if (!RedeAlterada) return false;
    if (PerguntaSalvaRede() == 2) return std::nullopt;
    return true;
}

// The name the save dialog proposes: the network's file; for an imported
// network the old text file's name with the network extension; for a results
// file's network the network file the results came from.
std::string NomePropostoParaSalvar()
{
    if (ArquivoRede.empty()) return ArquivoRedeProposto;
    if (!RedeImportada) return ArquivoRede;
    const QFileInfo texto(QString::fromStdString(ArquivoRede));
    return QDir(texto.path()).filePath(texto.completeBaseName() + QStringLiteral(".PRJ")).toStdString();
}

// A file dialog starts beside the file it proposes, when that names its
// folder; in the data folder otherwise.
std::string PastaInicialDoDialogo(const std::string& proposto)
{
    const std::string pasta = PastaDoCaminho(proposto);
    return pasta.empty() ? SemBarraFinal(DiretorioDados) : pasta;
}

int16_t GravaRede(const std::string& caminho)
{
    int16_t status = StatusGravacaoFalhou;
    GravaArquivoRede(caminho, status);
    return status;
}

// A results file: the document becomes the results; a file whose records
// were never completed brings its network only, with no results.
bool LeResultados(const std::string& caminho, const std::string& pastaDados)
{
    return TrocaDocumentoPeloArquivo(caminho, true, pastaDados);
}

// "Aguarde..." in status panel 4 for the length of a read, gone however the
// read ends (an exception included).
class AvisoAguarde {
public:
    AvisoAguarde()
    {
        try {
            Janela().DefineTextoStatus(4, "Aguarde...");
        } catch (...) {
            Apaga();
            throw;
        }
    }
    ~AvisoAguarde() { Apaga(); }
    AvisoAguarde(const AvisoAguarde&) = delete;
    AvisoAguarde& operator=(const AvisoAguarde&) = delete;

private:
    static void Apaga() noexcept
    {
        try {
            // A command under way (pan) has its prompt back.
            DevolvePainel4();
        } catch (...) {
            // A window that cannot take even that: the next status text replaces it.
        }
    }
};

} // namespace

bool LeDocumento(const std::string& caminho, const std::string& pastaDados)
{
    const std::string tipo = TipoPelaExtensao(caminho);
    if (tipo != "PRJ" && tipo != "RES") return false;
    const AvisoAguarde aguarde;
    return tipo == "PRJ" ? TrocaDocumentoPeloArquivo(caminho, false, pastaDados) : LeResultados(caminho, pastaDados);
}

int16_t PerguntaSalvaRede()
{
    const Resposta r = Mostra(Msg::SalvaRedeAtual);
    if (r == Resposta::Nao) return 7;
    if (r != Resposta::Sim) return 2;
    return SalvaRedeAtual(SalvaNoProprioArquivo());
}

bool SalvaNoProprioArquivo() { return !ArquivoRede.empty() && !RedeIncerta && !RedeImportada; }

int16_t SalvaRedeAtual(bool noProprioArquivo)
{
    int16_t status = 2;
    if (noProprioArquivo) {
        status = GravaRede(ArquivoRede);
        if (status == 6) RedeAlterada = 0;
    } else {
        SalvaRedeComo(status);
    }
    return status;
}

bool NovaRede(int16_t mantemImagem)
{
    const auto esvazia = PerguntaAntesDeTrocar();
    if (!esvazia) return false;
    return TrocaPorRedeNova(mantemImagem, *esvazia, false);
}

void SalvaRedeComo(int16_t& status)
{
    status = 2;
    PedidoArquivo pedido;
    pedido.titulo = "Grava arquivo Rede";
    pedido.filtro = "Arquivos Rede |*.PRJ;*.prj";
    pedido.nome = NomePropostoParaSalvar();
    pedido.pasta = PastaInicialDoDialogo(pedido.nome);
    pedido.extensaoPadrao = "PRJ";
    const auto escolhido = Dialogo().ArquivoParaSalvar(pedido);
    if (!escolhido || escolhido->caminho.empty()) return;
    std::string caminho = escolhido->caminho;
    // The dialog adds the extension; a layer that did not still gets it here.
    if (QFileInfo(QString::fromStdString(caminho)).suffix().isEmpty()) caminho += ".PRJ";
    status = GravaRede(caminho);
    if (status != 6) {
        status = 2;
        return;
    }
    // The network now has this file as its own: named before the flags say so.
    ArquivoRede.swap(caminho);
    ArquivoRedeProposto.clear();
    RedeImportada = false;
    RedeIncerta = false;
    RedeAlterada = 0;
    Janela().DefineTitulo(TituloDoDocumento(ArquivoRede));
    AtualizaMenus();
    IncluiArquivoRecente(ArquivoRede);
}

void AbreArquivo(const std::string& caminho)
{
    // Nothing of the network changes before the read puts the new document in place.
    NadaAlteradoAinda();
    // The view is the document's: a read that fails leaves the one on show live.
    LeDocumento(caminho, {});
    // Status panels 1 to 3, the elevation modes, follow their entries there.
    AtualizaMenus();
}

void SelecionaArquivoParaLer()
{
    // Nothing of the network changes before the read puts the new document
    // in place (a save at the question writes it whole).
    NadaAlteradoAinda();
    if (RedeAlterada && PerguntaSalvaRede() == 2) return;
    PedidoArquivo pedido;
    const bool rede = TipoDocumento == "PRJ";
    // The open file is proposed, and the dialog starts beside it.
    pedido.nome = rede ? ArquivoRede : ArquivoResultados;
    pedido.pasta = PastaInicialDoDialogo(pedido.nome);
    pedido.indiceFiltro = rede ? 1 : 2;
    pedido.extensaoPadrao = rede ? "PRJ" : "RES";
    pedido.titulo = "Lê arquivo Rede/Resultados";
    pedido.filtro = "Arquivos Rede (*.PRJ)|*.PRJ;*.prj|Arquivos Resultados (*.RES)|*.RES;*.res|Qualquer Arquivo|*";
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    if (!escolhido || escolhido->caminho.empty()) return;
    const std::string& caminho = escolhido->caminho;
    // The data folder follows the file, as part of the document put in
    // place; a failed read leaves the folder as it was.
    const std::string pasta = ComBarraFinal(PastaDoCaminho(caminho));
    LeDocumento(caminho, pasta);
    AtualizaMenus();
}

void ComandoNovo()
{
    // A picking ends whatever the answer: "Novo" cancelled is how a picking is
    // given up. Cancel then leaves the network, its work area, the view, the
    // menus and pan with its prompt as they were. The drawing is fitted,
    // apart, for the new plan.
    LimpaEstadoDaPlanta();
    const auto esvazia = PerguntaAntesDeTrocar();
    if (!esvazia) return;
    TrocaPorRedeNova(0, *esvazia, true);
}

void ComandoSalva() { SalvaRedeAtual(SalvaNoProprioArquivo()); }

void ComandoArquivoRecente(int k)
{
    if (k < 1 || k > 4 || ArquivosRecentes[k - 1].empty()) return;
    NadaAlteradoAinda();
    // The network stays marked as changed until a read replaces it.
    if (RedeAlterada && PerguntaSalvaRede() == 2) return;
    const std::string caminho = ArquivosRecentes[k - 1];
    AbreArquivo(caminho);
}

std::string NomeCurtoProduto()
{
    const std::string produto = NomeProduto;
    return produto.substr(0, produto.find(' '));
}

std::string ArquivoAjuda()
{
    return DiretorioInstalacao + "ajuda_" + QString::fromStdString(NomeCurtoProduto()).toLower().toStdString() + ".chm";
}

void MostraAjuda()
{
    const std::string caminho = ArquivoAjuda();
    if (!QFileInfo(QString::fromStdString(caminho)).isFile()) {
        Mostra(Msg::AjudaNaoEncontrada);
        return;
    }
    const std::string endereco = QUrl::fromLocalFile(QString::fromStdString(caminho)).toString().toStdString();
    if (!Dialogo().AbreEndereco(endereco))
        Mostra(Msg::AjudaNaoExibida);
}

namespace {

// The close box comes whatever is under way: the command ends first as the
// user can end it by hand (the view's modes, a picking, the editor's
// gestures), so that the save question sees the network as it stands and a
// save writes no half-made element. A Cancel at the question keeps the
// program open with the command ended: the question spoke of the network
// as it is now.
void EncerraComandoEmCurso()
{
    while (EncerraModosVista()) {
    }
    if (MarcandoPontos) AbandonaPontosMarcados();
    EncerraComandoDoEditor();
}

} // namespace

bool PodeSair()
{
    if (EmCalculo) {
        Mostra(Msg::SaidaDuranteCalculo);
        return false;
    }
    if (!ConcluiEdicaoEmCurso()) return false;
    EncerraComandoEmCurso();
    if (RedeAlterada && PerguntaSalvaRede() == 2) return false;
    GravaConfiguracoes();
    return true;
}
