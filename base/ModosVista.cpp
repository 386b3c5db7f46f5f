#include "base/ModosVista.h"

#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/RegraMenus.h"
#include "base/SuperficiePlanta.h"

bool EncerraPan()
{
    if (!VistaPlanta.ModoPan) return false;
    VistaPlanta.ModoPan = 0;
    VistaPlanta.PanPontoInicial = 0;
    JanelaPrincipal& janela = Janela();
    janela.DefineTextoStatus(4, "");
    janela.DefineCursorTela(CursorPlanta::Seta);
    AtualizaMenus();
    return true;
}

bool EncerraModosVista()
{
    if (!VistaPlanta.ModoJanelaZoom) return EncerraPan();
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
