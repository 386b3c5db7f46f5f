#include "app/gui/ComandosImagem.h"

#include "app/ComandosDocumento.h"
#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/Menus.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "mainwindow/Georreferencia.h"
#include "mainwindow/ImagemFundo.h"
#include "mainwindow/ValoresAreaTrab.h"
#include "mainwindow/gui/AreaTrab.h"
#include "mainwindow/gui/ImprimePlanta.h"
#include "mainwindow/gui/formcoord.h"
#include "mainwindow/gui/frpr.h"
#include "model/ConteudoDaRede.h"
#include "model/ControleBancoSeries.h"
#include "platform/Dialogos.h"
#include "sheets/gui/PainelPlanilhasQt.h"

#include <QPointer>

namespace {

// The reference-point dialog lives from the image command to the end of the
// georeferencing, keeping what was typed for the previous point. The main
// window owns it; the pointer empties itself if the window goes first.
QPointer<formcoord> formCoord;
// The save question of "Novo com imagem" was answered: the series database
// goes with the network once the new one replaces it.
bool esvaziaBancoAoConcluir = false;

formcoord& FormCoord()
{
    if (!formCoord) formCoord = new formcoord(FormPrincipal);
    return *formCoord;
}

std::string PastaDaRede()
{
    const auto barra = ArquivoRede.rfind('/');
    return barra == std::string::npos ? std::string() : ArquivoRede.substr(0, barra);
}

// The chosen picture loaded; false when nothing was chosen or it could not be read.
bool EscolheECarregaImagem(std::string& nome)
{
    PedidoArquivo pedido;
    pedido.titulo = "Lê Imagem de Fundo";
    pedido.filtro = FiltroImagens;
    pedido.nome = ArquivoImagemFundo;
    pedido.pasta = SemBarraFinal(DiretorioDados);
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    if (!escolhido || escolhido->caminho.empty()) return false;
    nome = escolhido->caminho;
    return CarregaImagemDeFundo(nome, PastaDaRede());
}

void ComandoImagem(bool soImagem)
{
    // Edits are kept flagged until the network is really replaced.
    const bool perguntou = RedeAlterada != 0;
    if (perguntou && PerguntaSalvaRede() == 2) return;
    std::string nome;
    if (!EscolheECarregaImagem(nome)) return;
    SoImagemDeFundo = soImagem ? -1 : 0;
    JanelaPrincipal& janela = Janela();
    AdotaImagemDeFundo(nome);
    janela.RolaPlantaAoInicio();
    if (!soImagem) {
        esvaziaBancoAoConcluir = perguntou;
        RedeAlterada = 0;
        AreaTrabalho.PassoGrid = 0;
        EsqueceDesenhosDXF();
    }
    janela.MostraPlanta();
    janela.AjustaPlantaAImagem(0);
    VistaPlanta.LarguraDesenho = static_cast<float>(VistaPlanta.LarguraImagemBase);
    VistaPlanta.AlturaDesenho = static_cast<float>(VistaPlanta.AlturaImagemBase);
    Mostra(Msg::MarqueDoisPontos);
    janela.DefineTextoStatus(4, "");
    FormCoord();
    NumPontosMarcados = 0;
    MarcandoPontos = -1;
    if (!soImagem) janela.HabilitaControleMenu("mnzoomjan", false);
    TimerP1P2 = -1;
    SolicitaRedesenho(2);
    if (!soImagem)
        for (const Menu menu : {Menu::mnarqImpimir, Menu::mnarqVisualizar, Menu::mnzoomredraw})
            HabilitaMenu(menu, true);
}

} // namespace

void ComandoImprimir()
{
    const auto planilha = PintorDaPlanilha();
    BotImprime(planilha.get());
}

void ComandoAreaDeTrabalho()
{
    if (!ImagemFundoProjeto.empty()) {
        if (Mostra(Msg::ImagemSeraRetirada) != Resposta::Sim) return;
        ImagemFundoProjeto.clear();
        ArquivoImagemFundo.clear();
    }
    AreaTrab dialogo(FormPrincipal);
    if (dialogo.exec() != QDialog::Accepted) return;
    AreaDeTrabalhoDefinida();
}

void ComandoNovoComImagem() { ComandoImagem(false); }
void ComandoImagemDeFundo() { ComandoImagem(true); }

void GeorreferenciaImagem(float x, float y)
{
    if (GeorreferenciaPonto(x, y, FormCoord()) != DesfechoPonto::Concluido) return;
    formCoord->deleteLater();
    formCoord.clear();
    if (!SoImagemDeFundo) {
        // A network edited while the points were picked may be kept: it then
        // takes the new work area as the present network would.
        // Edited again meanwhile, the network is asked about (and its
        // database emptied) by NovaRede itself.
        if (esvaziaBancoAoConcluir && !RedeAlterada) ControlaBancoSeries(1);
        esvaziaBancoAoConcluir = false;
        if (!NovaRede(-1)) RecalculaPosicoesPlanta();
    } else {
        RecalculaPosicoesPlanta();
        SoImagemDeFundo = 0;
        RedeAlterada = -1;
    }
    // The work area moved under the picture: the grid is drawn anew.
    SolicitaRedesenho(2);
    for (const Menu menu : {Menu::mnzoomjan, Menu::mnarqdxf, Menu::mnarqDXFruas, Menu::mnarqdxfpto})
        HabilitaMenu(menu, true);
}
