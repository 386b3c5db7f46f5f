/*
 * Loads again the topography, street and spot-height drawings the network names, in the order of
 * kTipos. For each kind, it resets the loaded and hidden flags and trims the stored path. It then
 * loads the file ProcuraArquivoDXF finds, or asks the user for a replacement; a path left empty
 * drops the drawing. A loaded spot-height drawing then gets its elevations, and the menus are
 * refreshed once at the end.
 */
#include "dxf/ReabreArquivosDXF.h"

#include "base/Caminhos.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"
#include "base/Mensagens.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/PontosCotados.h"
#include "dxf/ProcuraArquivoDXF.h"
#include "platform/Dialogos.h"
#include "platform/Win1252.h"

namespace {

// One entry per drawing kind: the message shown when its file is missing, and the title of the
// open dialog.
struct TextosTipo {
    int16_t tipo;
    Msg naoEncontrado;
    const char* titulo;
};

constexpr TextosTipo kTipos[] = {
    {DXFTipoTopografia, Msg::DXFTopografiaNaoEncontrado, "Abrir DXF de Curvas de Nível"},
    {DXFTipoRuas, Msg::DXFRuasNaoEncontrado, "Abrir DXF de Arruamento"},
    {DXFTipoPontosCotados, Msg::DXFPontosNaoEncontrado, "Abrir DXF de Pontos Cotados"},
};

std::string PastaDaRede()
{
    return PastaDoCaminho(ArquivoRede);
}

void Carrega(int16_t tipo, const std::string& caminho, bool automatico)
{
    TemDXFDoTipo(tipo) = LeArquivoDXF(tipo, caminho, automatico);
    // The hidden flag is 0 when the load gave a drawing, and -1 otherwise.
    OcultaDXFDoTipo(tipo) = TemDXFDoTipo(tipo) ? 0 : -1;
}

// The user picks the moved file, or the drawing leaves the project.
void PerguntaPeloArquivo(const TextosTipo& t, std::string& caminho)
{
    const Resposta r = Mostra(t.naoEncontrado, {caminho});
    // Any answer but Sim drops the drawing from the project by clearing its path.
    if (r != Resposta::Sim) {
        caminho.clear();
        return;
    }
    PedidoArquivo pedido;
    pedido.titulo = t.titulo;
    pedido.filtro = "Arq. DXF |*.dxf;*.DXF";
    pedido.pasta = SemBarraFinal(DiretorioDados);
    const auto escolhido = Dialogo().ArquivoParaAbrir(pedido);
    // A cancelled dialog, an empty path or the bare filter pattern counts as no choice.
    if (!escolhido || escolhido->caminho.empty() || escolhido->caminho == "*.dxf") {
        caminho.clear();
        return;
    }
    JanelaPrincipal& janela = Janela();
    janela.MostraProgressoNoStatus(true);
    Carrega(t.tipo, escolhido->caminho, false);
    // The new file's layers now fill the store: the path follows, so that a
    // save pairs them (also when the read gave nothing).
    if (SelecaoLayersConfirmada) {
        caminho = escolhido->caminho;
        RedeAlterada = -1;
    }
    janela.MostraProgressoNoStatus(false);
}

} // namespace

void ReabreArquivosDXF(bool automatico)
{
    for (const TextosTipo& t : kTipos) {
        std::string& caminho = CaminhoDXFDoTipo(t.tipo);
        // Reset before the lookup, so a kind whose file is neither found nor picked stays unloaded
        // and hidden.
        TemDXFDoTipo(t.tipo) = 0;
        OcultaDXFDoTipo(t.tipo) = -1;
        caminho = SemBrancos(caminho);
        if (caminho.empty()) continue;
        const std::string achado = ProcuraArquivoDXF(caminho, DiretorioDados, PastaDaRede());
        if (!achado.empty()) {
            caminho = achado;
            Carrega(t.tipo, caminho, automatico);
        } else {
            // A name without a folder is asked for as a file of the data folder.
            if (caminho.find('/') == std::string::npos && caminho.find('\\') == std::string::npos)
                caminho = ComBarraFinal(DiretorioDados) + caminho;
            PerguntaPeloArquivo(t, caminho);
        }
        // Runs after the spot-height entry, whichever way its file came.
        if (t.tipo == DXFTipoPontosCotados && TemDXFPontosCotados) AtribuiCotasPontosCotados();
    }
    AtualizaMenus();
}
