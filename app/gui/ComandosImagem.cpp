#include "app/gui/ComandosImagem.h"

#include "app/ComandosDocumento.h"
#include "app/Documento.h"
#include "base/AreaDeTrabalho.h"
#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/ImagemDoDocumento.h"
#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"
#include "base/Mensagens.h"
#include "base/ModosVista.h"
#include "base/Redesenho.h"
#include "base/VistaJanela.h"
#include "mainwindow/Georreferencia.h"
#include "mainwindow/ImagemFundo.h"
#include "mainwindow/PlantaAntesDaImagem.h"
#include "mainwindow/ValoresAreaTrab.h"
#include "mainwindow/gui/AreaTrab.h"
#include "mainwindow/gui/ImprimePlanta.h"
#include "mainwindow/gui/formcoord.h"
#include "mainwindow/gui/frpr.h"
#include "model/ConteudoDaRede.h"
#include "platform/Dialogos.h"
#include "sheets/gui/PainelPlanilhasQt.h"

#include <QPointer>

#include <optional>
#include <string>

namespace {

// The reference-point dialog lives from the image command to the end of the
// georeferencing, keeping what was typed for the previous point. The main
// window owns it; the pointer empties itself if the window goes first.
QPointer<formcoord> formCoord;

formcoord& FormCoord()
{
    if (!formCoord) formCoord = new formcoord(FormPrincipal);
    return *formCoord;
}

std::string PastaDe(const std::string& arquivo)
{
    return PastaDoCaminho(arquivo);
}

// The open dialog starts on the last picture, in its folder; without one, in the data folder.
std::optional<std::string> EscolheImagem()
{
    PedidoArquivo pedido;
    pedido.titulo = "Lê Imagem de Fundo";
    pedido.filtro = FiltroImagens;
    pedido.extensaoPadrao = "BMP";
    pedido.nome = ArquivoImagemFundo;
    const std::string pastaImagem = PastaDe(ArquivoImagemFundo);
    pedido.pasta = pastaImagem.empty() ? SemBarraFinal(DiretorioDados) : pastaImagem;
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    if (!escolhido || escolhido->caminho.empty()) return std::nullopt;
    return escolhido->caminho;
}

// The picture chosen and decoded apart, the one under the plan unchanged;
// empty when none was chosen or it cannot be read (told).
std::string PreparaImagemEscolhida()
{
    const auto escolhido = EscolheImagem();
    if (!escolhido) return {};
    bool escolhida = false;
    const std::string caminho = ProcuraImagemDeFundo(*escolhido, DiretorioDados, PastaDe(ArquivoRede), escolhida);
    if (caminho.empty()) return {};
    std::string erro;
    if (!ImagemFundo().Prepara(caminho, erro)) {
        ImagemFundo().DescartaPreparada();
        Mostra(Msg::ErroLeituraImagem, {erro});
        return {};
    }
    return caminho;
}

// "Imagem de fundo": the chosen picture under the present network; the plan
// of before is kept until the points are given, to come back if they never
// are. Nothing changes before a picture is chosen and read.
bool PoeImagemNaRedeAtual()
{
    const std::string caminho = PreparaImagemEscolhida();
    if (caminho.empty()) return false;
    const bool continuaPontos = MarcandoPontos && SoImagemDeFundo && TemPlantaAntesDaImagem();
    // A new network still waiting for its points gives up its picture first:
    // the plan kept is then the network's own.
    if (!continuaPontos) {
        AbandonaPontosMarcados();
        GuardaPlantaAntesDaImagem();
    }
    ImagemFundo().AdotaPreparada();
    AdotaImagemDeFundo(caminho);
    return true;
}

// "Novo com imagem": the picture is decoded apart, then the new empty network
// takes A's place at once, so that nothing of the picture ever lies on A;
// false (A whole) when no picture was read or the network could not be replaced.
bool PoeRedeNovaComImagem(bool esvaziaBanco)
{
    const std::string caminho = PreparaImagemEscolhida();
    if (caminho.empty()) return false;
    // The save question was answered: after Yes or No the series database goes with A.
    if (!TrocaPorRedeNova(-1, esvaziaBanco, false)) {
        ImagemFundo().DescartaPreparada();
        return false;
    }
    EsquecePlantaAntesDaImagem();
    // Until its points are set the new network has no picture: a save
    // meanwhile writes it as "Novo" made it.
    GuardaImagemDoDocumento(std::string());
    ImagemFundo().AdotaPreparada();
    AdotaImagemDeFundo(caminho);
    AreaTrabalho.PassoGrid = 0;
    return true;
}

void ComandoImagem(bool soImagem)
{
    // Edits are kept flagged until the network is really replaced.
    const bool perguntou = RedeAlterada != 0;
    if (perguntou && PerguntaSalvaRede() == 2) return;
    if (soImagem ? !PoeImagemNaRedeAtual() : !PoeRedeNovaComImagem(perguntou)) return;
    // The picking takes the plan's clicks: the zoom window or pan waiting for them ends.
    EncerraModosVista();
    SoImagemDeFundo = soImagem ? -1 : 0;
    JanelaPrincipal& janela = Janela();
    janela.RolaPlantaAoInicio();
    MostraVista(VistaJanela::Planta);
    janela.AjustaPlantaAImagem(0);
    VistaPlanta.LarguraDesenho = static_cast<float>(VistaPlanta.LarguraImagemBase);
    VistaPlanta.AlturaDesenho = static_cast<float>(VistaPlanta.AlturaImagemBase);
    Mostra(Msg::MarqueDoisPontos);
    janela.DefineTextoStatus(4, "");
    FormCoord();
    NumPontosMarcados = 0;
    MarcandoPontos = -1;
    DefineAoAbandonarPontos(&AbandonaPontosDaImagem);
    TimerP1P2 = -1;
    SolicitaRedesenho(2);
    // The picking under way, the picture and the zoom fitted to it.
    AtualizaMenus();
}

} // namespace

void ComandoImprimir()
{
    const auto planilha = PintorDaPlanilha();
    BotImprime(planilha.get());
}

void ComandoAreaDeTrabalho()
{
    const bool comImagem = !ImagemFundoProjeto.empty();
    if (comImagem) {
        if (Mostra(Msg::ImagemSeraRetirada) != Resposta::Sim) return;
        // A picture still waiting for its points goes with its picking; the
        // picture the document has goes too, as asked.
        AbandonaPontosMarcados();
        // The file holds the picture's name: its removal stands even if the
        // dialog is then cancelled.
        if (!ImagemFundoProjeto.empty()) RedeAlterada = -1;
        ImagemFundoProjeto.clear();
        ArquivoImagemFundo.clear();
    }
    AreaTrab dialogo(FormPrincipal);
    if (dialogo.exec() != QDialog::Accepted) return;
    if (!dialogo.AreaDefinida()) {
        // An OK on the boxes as they opened changes nothing, unless the
        // picture went: the drawing then takes the work area's own size.
        if (!comImagem) return;
        AjustaAreaDeTrabalho();
    }
    // The plan of before a picture is no plan to go back to on the new work area.
    EsquecePlantaAntesDaImagem();
    AreaDeTrabalhoDefinida();
}

void ComandoNovoComImagem() { ComandoImagem(false); }
void ComandoImagemDeFundo() { ComandoImagem(true); }

void GeorreferenciaImagem(float x, float y)
{
    if (GeorreferenciaPonto(x, y, FormCoord()) != DesfechoPonto::Concluido) return;
    formCoord->deleteLater();
    formCoord.clear();
    // The new network has been in place since its picture was read, and the
    // present one keeps its own: either now lies on the new work area, which
    // its file holds.
    EsquecePlantaAntesDaImagem();
    RecalculaPosicoesPlanta();
    SoImagemDeFundo = 0;
    RedeAlterada = -1;
    // The work area moved under the picture: the grid is drawn anew.
    SolicitaRedesenho(2);
    AtualizaMenus();
}
