#include "mainwindow/PlantaAntesDaImagem.h"

#include "base/GlobaisPlanta.h"
#include "base/ImagemDoDocumento.h"
#include "base/JanelaPrincipal.h"
#include "base/Redesenho.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/ImagemFundo.h"
#include "model/ConteudoDaRede.h"

#include <optional>
#include <string>

namespace {

struct TipoPlantaGuardada {
    std::string Arquivo;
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
    GuardaImagemDoDocumento(ImagemFundoProjeto);
    guardada = std::move(g);
    ImagemFundo().GuardaAtual();
}

bool TemPlantaAntesDaImagem() { return guardada.has_value(); }

void EsquecePlantaAntesDaImagem()
{
    guardada.reset();
    ImagemDoDocumento.reset();
    ImagemFundo().EsqueceGuardada();
}

void RestauraPlantaAntesDaImagem()
{
    if (!guardada) return;
    TipoPlantaGuardada g = std::move(*guardada);
    guardada.reset();
    DevolveImagemDoDocumento();
    // The picture is shown as the picture layer is now, which may have been
    // switched meanwhile.
    if (!OpcoesTracado.CamadaImagemFundo) ArquivoImagemFundo.clear();
    else ArquivoImagemFundo = g.Arquivo.empty() ? ImagemFundoProjeto : std::move(g.Arquivo);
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

namespace {

// The new network goes back to what it is without the picture: none under
// the plan, the drawing sized to its work area.
void RetiraImagemPendente()
{
    if (!ImagemDoDocumento) return;
    DevolveImagemDoDocumento();
    ImagemFundo().Esvazia();
    // No picture is shown any more: none is named as shown.
    ArquivoImagemFundo.clear();
    const TamanhoDesenho desenho = CalculaTamanhoDesenho(AreaTrabalho.ComprimentoE, AreaTrabalho.ComprimentoN,
                                                         VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    VistaPlanta.LarguraDesenho = desenho.largura;
    VistaPlanta.AlturaDesenho = desenho.altura;
    AreaTrabalho.PassoGrid = CalculaPassoGrid(desenho.largura, AreaTrabalho.EspacamentoGrid, AreaTrabalho.ComprimentoE);
    ImagemDoTamanhoDoDesenho();
    Janela().AjustaPlantaAImagem(0);
    RecalculaPosicoesPlanta();
    SolicitaRedesenho(2);
}

} // namespace

void AbandonaPontosDaImagem()
{
    if (SoImagemDeFundo) {
        RestauraPlantaAntesDaImagem();
    } else {
        RetiraImagemPendente();
        EsquecePlantaAntesDaImagem();
    }
    SoImagemDeFundo = 0;
}
