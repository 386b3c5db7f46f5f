#include "dxf/AbreArquivoDXF.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "base/VistaJanela.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/ModosCota.h"
#include "dxf/PontosCotados.h"
#include "mainwindow/ZoomPlanta.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

#include <algorithm>

namespace {

const char* TituloAbertura(int16_t tipo)
{
    switch (tipo) {
    case DXFTipoTopografia: return "Abrir DXF de Curvas de Nível";
    case DXFTipoRuas: return "Abrir DXF de Complementos";
    default: return "Abrir DXF de Pontos Cotados";
    }
}

std::string PastaInicial(int16_t tipo)
{
    // The topography's store decides for every kind whether the last path is used.
    const std::string& caminho = CaminhoDXFDoTipo(tipo);
    if (DXFTopografia.NomeArquivo.empty() || caminho.empty()) return SemBarraFinal(DiretorioDados);
    const std::string pasta = PastaDoCaminho(caminho);
    return pasta.empty() ? SemBarraFinal(DiretorioDados) : pasta;
}

} // namespace

AberturaDXF AbreArquivoDXF(int16_t tipo)
{
    if (LeituraDXFEmAndamento) return AberturaDXF::Nada;
    JanelaPrincipal& janela = Janela();
    PedidoArquivo pedido;
    pedido.titulo = TituloAbertura(tipo);
    pedido.filtro = tipo == DXFTipoTopografia ? "Arquivo DXF (*.DXF)|*.dxf;*.DXF" : "Arq. DXF |*.dxf;*.DXF";
    pedido.pasta = PastaInicial(tipo);
    // No redraw under the file dialog; one that was pending still comes if the dialog is cancelled.
    const bool redesenhoPendente = janela.TimerAtivo(TimerJanela::DrawTimer);
    janela.ParaTimer(TimerJanela::DrawTimer);
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    if (!escolhido) {
        if (redesenhoPendente) janela.IniciaTimer(TimerJanela::DrawTimer);
        return AberturaDXF::Nada;
    }
    const std::string caminho = escolhido->caminho;
    if (caminho.empty() || caminho == "*.dxf") return AberturaDXF::Conclui;

    TipoArquivoDXF& arquivo = ArquivoDXFDoTipo(tipo);
    janela.MostraProgressoNoStatus(true);
    const int16_t tinha = TemDXFDoTipo(tipo);
    const ReferenciaDXFGravada antes = ReferenciaDXFDoTipo(tipo);
    // An open command starts the layer dialog with every layer ticked.
    std::vector<TipoLayerDXF> layersAnteriores = std::move(arquivo.Layers);
    arquivo.Layers.clear();
    TemDXFDoTipo(tipo) = LeArquivoDXF(tipo, caminho, false);
    if (SelecaoLayersConfirmada) CaminhoDXFDoTipo(tipo) = caminho;
    else arquivo.Layers = std::move(layersAnteriores);
    janela.MostraProgressoNoStatus(false);
    MarcaRedeSeReferenciaDXFMudou(tipo, antes);

    if (!SelecaoLayersConfirmada) {
        // Cancelled at the layer dialog, or a file that could not be read
        // (told): nothing was loaded, and the plan, its zoom and the view stay
        // as they were; a drawing of the kind loaded before stays too.
        TemDXFDoTipo(tipo) = tinha;
        janela.IniciaTimer(TimerJanela::DrawTimer);
        return AberturaDXF::Nada;
    }
    if (tipo == DXFTipoPontosCotados && TemDXFPontosCotados) AtribuiCotasPontosCotados();
    if (tipo != DXFTipoRuas && TemDXFDoTipo(tipo)) return AberturaDXF::ConcluiResumo;
    return AberturaDXF::Conclui;
}

void ConcluiAberturaDXF(int16_t tipo)
{
    // The drawing loaded is seen on the plan, whichever view the load came from.
    MostraVista(VistaJanela::Planta);
    JanelaPrincipal& janela = Janela();
    if (janela.PlantaVisivel()) janela.IniciaTimer(TimerJanela::DrawTimer);
    // The mode's panel comes on with its entry, by the menu rule below.
    if (TemDXFDoTipo(tipo) && tipo == DXFTipoTopografia) LigaModoCota(3);
    else if (TemDXFDoTipo(tipo) && tipo == DXFTipoPontosCotados) LigaModoCota(1);
    zoomajustecerto();
    AtualizaMenus();
    OcultaDXFDoTipo(tipo) = TemDXFDoTipo(tipo) ? 0 : -1;
    SolicitaRedesenho(1);
}

bool ExtensaoDesenhosDXF(int32_t& xmin, int32_t& xmax, int32_t& ymin, int32_t& ymax)
{
    bool algum = false;
    for (const int16_t tipo : {DXFTipoTopografia, DXFTipoRuas, DXFTipoPontosCotados}) {
        if (!TemDXFDoTipo(tipo) || OcultaDXFDoTipo(tipo)) continue;
        const TipoArquivoDXF& a = ArquivoDXFDoTipo(tipo);
        if (a.Xmin > a.Xmax || a.Ymin > a.Ymax) continue;
        if (!algum) {
            xmin = a.Xmin;
            xmax = a.Xmax;
            ymin = a.Ymin;
            ymax = a.Ymax;
            algum = true;
            continue;
        }
        xmin = std::min(xmin, a.Xmin);
        xmax = std::max(xmax, a.Xmax);
        ymin = std::min(ymin, a.Ymin);
        ymax = std::max(ymax, a.Ymax);
    }
    return algum;
}
