#include "mainwindow/PlantaAntesDaImagem.h"

#include "base/GlobaisPlanta.h"
#include "base/JanelaPrincipal.h"
#include "base/Redesenho.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ConteudoDaRede.h"

#include <optional>
#include <string>

namespace {

struct TipoPlantaGuardada {
    std::string Arquivo, Projeto;
    float LarguraDesenho = 0, AlturaDesenho = 0;
    double LarguraImagemFundo = 0, AlturaImagemFundo = 0;
    int16_t ImagemEsticada = 0;
    int32_t LarguraImagemBase = 0, AlturaImagemBase = 0;
    float Zoom = 1;
    int BarraH = 0, BarraV = 0;
};

std::optional<TipoPlantaGuardada> guardada;

} // namespace

void GuardaPlantaAntesDaImagem()
{
    TipoPlantaGuardada g;
    g.Arquivo = ArquivoImagemFundo;
    g.Projeto = ImagemFundoProjeto;
    g.LarguraDesenho = VistaPlanta.LarguraDesenho;
    g.AlturaDesenho = VistaPlanta.AlturaDesenho;
    g.LarguraImagemFundo = VistaPlanta.LarguraImagemFundo;
    g.AlturaImagemFundo = VistaPlanta.AlturaImagemFundo;
    g.ImagemEsticada = VistaPlanta.ImagemEsticada;
    g.LarguraImagemBase = VistaPlanta.LarguraImagemBase;
    g.AlturaImagemBase = VistaPlanta.AlturaImagemBase;
    g.Zoom = FatorZoom;
    g.BarraH = Janela().ValorBarraRolagem(true);
    g.BarraV = Janela().ValorBarraRolagem(false);
    guardada = std::move(g);
    ImagemFundo().GuardaAtual();
}

bool TemPlantaAntesDaImagem() { return guardada.has_value(); }

void EsquecePlantaAntesDaImagem()
{
    guardada.reset();
    ImagemFundo().EsqueceGuardada();
}

void RestauraPlantaAntesDaImagem()
{
    if (!guardada) return;
    TipoPlantaGuardada g = std::move(*guardada);
    guardada.reset();
    ArquivoImagemFundo.swap(g.Arquivo);
    ImagemFundoProjeto.swap(g.Projeto);
    VistaPlanta.LarguraDesenho = g.LarguraDesenho;
    VistaPlanta.AlturaDesenho = g.AlturaDesenho;
    VistaPlanta.LarguraImagemFundo = g.LarguraImagemFundo;
    VistaPlanta.AlturaImagemFundo = g.AlturaImagemFundo;
    VistaPlanta.LarguraImagemBase = g.LarguraImagemBase;
    VistaPlanta.AlturaImagemBase = g.AlturaImagemBase;
    VistaPlanta.ImagemEsticada = g.ImagemEsticada;
    ImagemFundo().RestauraGuardada();
    FatorZoom = g.Zoom;
    JanelaPrincipal& janela = Janela();
    janela.AjustaPlantaAImagem(g.ImagemEsticada);
    janela.DefineValorBarraRolagem(true, g.BarraH);
    janela.DefineValorBarraRolagem(false, g.BarraV);
    // Whatever was drawn during the picking took its world position on the
    // picture's drawing: it goes where that position lies on the plan again.
    RecalculaPosicoesPlanta();
    SolicitaRedesenho(2);
}

void AbandonaPontosDaImagem()
{
    if (SoImagemDeFundo) RestauraPlantaAntesDaImagem();
    else EsquecePlantaAntesDaImagem();
    SoImagemDeFundo = 0;
}
