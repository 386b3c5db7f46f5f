#include "app/ComandosDocumento.h"
#include "base/Mensagens.h"

#include "app/ArquivosRecentes.h"
#include "app/Configuracoes.h"
#include "app/Documento.h"
#include "app/InicializaGlobais.h"
#include "base/AreaDeTrabalho.h"
#include "base/Caminhos.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/TransicoesMenus.h"
#include "model/ArquivoResultados.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "model/LeArquivoRede.h"
#include "platform/Dialogos.h"

#include <QFileInfo>
#include <QString>
#include <QUrl>

namespace {

// Status panels 1 to 3, the elevation modes, follow the DXF drawings.
void HabilitaPaineisCotas(bool interpolacao, bool pontosCotados)
{
    JanelaPrincipal& janela = Janela();
    janela.HabilitaPainelStatus(3, interpolacao);
    janela.HabilitaPainelStatus(2, pontosCotados);
    janela.HabilitaPainelStatus(1, pontosCotados);
}

// The three characters that name a file's kind: the extension cut to three,
// upper-cased, without blanks.
std::string TipoPelaExtensao(const std::string& caminho)
{
    return QString::fromStdString(ExtensaoDoArquivo(caminho)).left(3).toUpper().trimmed().toStdString();
}

// The save question before the network is replaced; false on Cancel. After
// Yes or No the series database is emptied, since the network goes.
bool PerguntaAntesDeTrocar()
{
    if (!RedeAlterada) return true;
    if (PerguntaSalvaRede() == 2) return false;
    ControlaBancoSeries(1);
    return true;
}

int16_t GravaRede(const std::string& caminho)
{
    int16_t status = StatusGravacaoFalhou;
    GravaArquivoRede(caminho, status);
    return status;
}

bool LeRede(const std::string& caminho)
{
    const auto posta = LeArquivoRede(caminho);
    if (!posta) return false;
    DocumentoEmLugar({EntradaDocumento::Rede, caminho, *posta});
    return true;
}

// A results file: the document becomes the results; a file whose records
// were never completed brings its network only, with no results.
bool LeResultados(const std::string& caminho)
{
    if (ComandoPlanta == "RT") {
        Janela().MostraPainelPlanilhas(false);
        LimpaComandoPlanta();
    }
    const TipoResultadosLidos lidos = LeArquivoResultados(caminho);
    if (lidos.Leitura == LeituraResultados::Falhou) return false;
    const EntradaDocumento entrada = lidos.Leitura == LeituraResultados::Completa
                                         ? EntradaDocumento::Resultados : EntradaDocumento::ResultadosSoRede;
    DocumentoEmLugar({entrada, caminho, lidos.Rede, lidos.RefazOrdem});
    return true;
}

} // namespace

bool LeDocumento(const std::string& caminho)
{
    const std::string tipo = TipoPelaExtensao(caminho);
    if (tipo != "PRJ" && tipo != "RES") return false;
    Janela().DefineTextoStatus(4, "Aguarde...");
    const bool lido = tipo == "PRJ" ? LeRede(caminho) : LeResultados(caminho);
    if (!lido) Janela().DefineTextoStatus(4, "");
    return lido;
}

int16_t PerguntaSalvaRede()
{
    const Resposta r = Mostra(Msg::SalvaRedeAtual);
    if (r == Resposta::Nao) return 7;
    if (r != Resposta::Sim) return 2;
    return SalvaRedeAtual(!ArquivoRede.empty());
}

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
    if (!PerguntaAntesDeTrocar()) return false;
    TipoDocumentoNovo nova;
    nova.MantemImagem = mantemImagem;
    DocumentoEmLugar(nova);
    return true;
}

void SalvaRedeComo(int16_t& status)
{
    status = 2;
    PedidoArquivo pedido;
    pedido.titulo = "Grava arquivo Rede";
    pedido.filtro = "Arquivos Rede |*.PRJ;*.prj";
    pedido.pasta = DiretorioDados;
    pedido.nome = ArquivoRede;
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
    RedeAlterada = 0;
    ArquivoRede = caminho;
    Janela().DefineTitulo(TituloDoDocumento(caminho));
    AplicaMenusRedeSalvaComo();
    IncluiArquivoRecente(ArquivoRede);
}

void AbreArquivo(const std::string& caminho)
{
    AplicaMenusAntesDeAbrir();
    HabilitaPaineisCotas(false, false);
    LeDocumento(caminho);
    LimpaComandoPlanta();
    AplicaMenusAposAbrir();
    HabilitaPaineisCotas(TemDXFTopografia != 0, TemDXFPontosCotados != 0);
}

void SelecionaArquivoParaLer()
{
    if (RedeAlterada && PerguntaSalvaRede() == 2) return;
    PedidoArquivo pedido;
    const bool rede = TipoDocumento == "PRJ";
    // The dialog opens in the data folder: the open file proposes its name only.
    pedido.nome = QFileInfo(QString::fromStdString(rede ? ArquivoRede : ArquivoResultados)).fileName().toStdString();
    pedido.indiceFiltro = rede ? 1 : 2;
    pedido.extensaoPadrao = rede ? "PRJ" : "RES";
    pedido.titulo = "Lê arquivo Rede/Resultados";
    pedido.filtro = "Arquivos Rede (*.PRJ)|*.PRJ;*.prj|Arquivos Resultados (*.RES)|*.RES;*.res|Qualquer Arquivo|*";
    pedido.pasta = SemBarraFinal(DiretorioDados);
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    if (!escolhido || escolhido->caminho.empty()) return;
    const std::string& caminho = escolhido->caminho;
    // The data folder follows the file, so that the series database the reader
    // rebuilds lives beside it; a failed read leaves the folder as it was.
    const std::string pastaAnterior = DiretorioDados;
    if (const auto barra = caminho.rfind('/'); barra != std::string::npos) DiretorioDados = caminho.substr(0, barra + 1);
    const std::string tipo = TipoPelaExtensao(caminho);
    const bool lido = LeDocumento(caminho);
    if (!lido && (tipo == "PRJ" || tipo == "RES")) DiretorioDados = pastaAnterior;
    LimpaComandoPlanta();
    HabilitaMenu(Menu::mnopinterp, TemDXFTopografia != 0);
    HabilitaMenu(Menu::mnoposnap, TemDXFPontosCotados != 0);
    HabilitaMenu(Menu::mnopnearest, TemDXFPontosCotados != 0);
    HabilitaPaineisCotas(TemDXFTopografia != 0, TemDXFPontosCotados != 0);
}

void ComandoNovo()
{
    // Picking ends whatever the answer; Cancel then leaves the network and its
    // work area as they were. The drawing is fitted before the new plan is sized.
    LimpaEstadoDaPlanta();
    if (!PerguntaAntesDeTrocar()) return;
    AjustaAreaDeTrabalho();
    DocumentoEmLugar({});
}

void ComandoSalva() { SalvaRedeAtual(!ArquivoRede.empty()); }

void ComandoArquivoRecente(int k)
{
    if (k < 1 || k > 4 || ArquivosRecentes[k - 1].empty()) return;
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

bool PodeSair()
{
    if (EmCalculo) {
        Mostra(Msg::SaidaDuranteCalculo);
        return false;
    }
    if (!ConcluiEdicaoEmCurso()) return false;
    if (RedeAlterada && PerguntaSalvaRede() == 2) return false;
    GravaConfiguracoes();
    return true;
}
