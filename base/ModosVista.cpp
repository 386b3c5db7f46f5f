#include "base/ModosVista.h"

#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"
#include "base/SuperficiePlanta.h"

namespace {

// The view's command under way has a figure: the zoom window once its first
// corner is taken, pan once its first click is.
bool TemFiguraVista()
{
    if (VistaPlanta.ModoJanelaZoom) return VistaPlanta.CantosJanelaZoom[0] >= 0;
    return VistaPlanta.ModoPan && VistaPlanta.PanPontoInicial && NumAncoras > 0;
}

// Draws the figure with the XOR pen, which erases it when it is there; the
// picture's pen is left as it was.
void InverteFiguraVista()
{
    SuperficiePlanta& s = Superficie();
    const TipoCaneta caneta = s.Caneta;
    s.Caneta.ModoDesenho = ModoXorCaneta;
    const float x = VistaPlanta.UltimoCursorX, y = VistaPlanta.UltimoCursorY;
    if (VistaPlanta.ModoJanelaZoom) {
        const float x1 = VistaPlanta.CantosJanelaZoom[0], y1 = VistaPlanta.CantosJanelaZoom[1];
        const CorRGB cor = CorBasica(6);
        s.Caneta.Largura = 1;
        s.Linha(x1, y1, x, y1, cor);
        s.Linha(x, y1, x, y, cor);
        s.Linha(x, y, x1, y, cor);
        s.Linha(x1, y, x1, y1, cor);
    } else {
        s.Caneta.Largura = OpcoesTracado.LarguraTraco;
        s.Linha(FatorZoom * AncoraX, FatorZoom * AncoraY, x, y, CorBasica(8));
    }
    s.Caneta = caneta;
    VistaPlanta.FiguraNaPlanta = VistaPlanta.FiguraNaPlanta ? 0 : -1;
}

} // namespace

void DesenhaFiguraVista()
{
    if (!VistaPlanta.FiguraNaPlanta && TemFiguraVista()) InverteFiguraVista();
}

void ApagaFiguraVista()
{
    if (!VistaPlanta.FiguraNaPlanta) return;
    if (TemFiguraVista()) InverteFiguraVista();
    VistaPlanta.FiguraNaPlanta = 0;
    Janela().AtualizaPlanta();
}

void TiraFiguraVistaParaRedesenho(bool limpa)
{
    if (limpa) VistaPlanta.FiguraNaPlanta = 0;
    else ApagaFiguraVista();
}

bool EncerraPan()
{
    if (!VistaPlanta.ModoPan) return false;
    ApagaFiguraVista();
    VistaPlanta.ModoPan = 0;
    VistaPlanta.PanPontoInicial = 0;
    NumAncoras = 0;
    JanelaPrincipal& janela = Janela();
    janela.DefineTextoStatus(4, "");
    janela.DefineCursorTela(CursorPlanta::Seta);
    AtualizaMenus();
    return true;
}

bool EncerraModosVista()
{
    if (!VistaPlanta.ModoJanelaZoom) return EncerraPan();
    ApagaFiguraVista();
    Superficie().Caneta.ModoDesenho = ModoCopiaCaneta;
    VistaPlanta.ModoJanelaZoom = 0;
    AtualizaMenus();
    Janela().DefineCursorTela(CursorPlanta::Seta);
    return true;
}

bool PlantaMaiorQueJanela()
{
    // The scroll bars' own test: a picture at most one twip larger is clipped, not scrolled.
    return VistaPlanta.LarguraImagemFundo > VistaPlanta.LarguraMaxJanela + 1.0
        || VistaPlanta.AlturaImagemFundo > VistaPlanta.AlturaMaxJanela + 1.0;
}

void PanSegueOZoom()
{
    if (!PlantaMaiorQueJanela()) EncerraPan();
}

std::string TextoDoComandoEmCurso()
{
    if (!VistaPlanta.ModoPan) return {};
    return VistaPlanta.PanPontoInicial ? PromptPanSegundo : PromptPanPrimeiro;
}

void DevolvePainel4() { Janela().DefineTextoStatus(4, TextoDoComandoEmCurso()); }
