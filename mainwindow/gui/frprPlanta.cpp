// The plan under its viewport: the largest viewport, the fit of the picture,
// scrolling, and the redraw request.

#include "mainwindow/gui/frpr.h"

#include "base/GlobaisPlanta.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "base/TransformacoesPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/ZoomPlanta.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <cmath>

namespace {

int Pixels(double tw) { return static_cast<int>(std::lround(tw / TwipsPorPixel)); }

} // namespace

void frpr::PedeRedesenho()
{
    if (!drawTimer_.isActive()) drawTimer_.start();
}

void frpr::CalculaJanelaMaxima()
{
    tamanhoMedido_ = size();
    // The central area left for the plan, less the scroll bars and a margin.
    const int alturaBarras = menuBar()->sizeHint().height() + toolbar_->sizeHint().height()
        + statusBar()->sizeHint().height();
    const int alturaArea = std::max(1, height() - alturaBarras);
    const int larguraArea = std::max(1, width());
    const int alturaMax = alturaArea - hscrolljan_->sizeHint().height() - janela_->y() - 4;
    const int larguraMax = larguraArea - 6 - 2 * janela_->x() - vscrolljan_->sizeHint().width();
    VistaPlanta.AlturaMaxJanela = std::max(TwipsPorPixel, alturaMax * TwipsPorPixel);
    VistaPlanta.LarguraMaxJanela = std::max(TwipsPorPixel, larguraMax * TwipsPorPixel);
    pnbaseplan_->setGeometry(janela_->x(), janela_->y(),
                             Pixels(VistaPlanta.LarguraMaxJanela) + vscrolljan_->sizeHint().width(),
                             Pixels(VistaPlanta.AlturaMaxJanela) + hscrolljan_->sizeHint().height());
    sstab1_->setGeometry(0, pnbaseplan_->height() - 34 - 2, pnbaseplan_->width() - 6, 34);
}

void frpr::AplicaGeometriaPlanta()
{
    if (janela_->isHidden()) return;
    EntradaGeometriaPlanta e;
    e.larguraImagem = VistaPlanta.LarguraImagemFundo;
    e.alturaImagem = VistaPlanta.AlturaImagemFundo;
    e.alturaImagemBase = VistaPlanta.AlturaImagemBase;
    e.larguraMax = VistaPlanta.LarguraMaxJanela;
    e.alturaMax = VistaPlanta.AlturaMaxJanela;
    e.valorBarraH = hscrolljan_->value();
    e.valorBarraV = vscrolljan_->value();
    e.fatorZoomAtual = FatorZoom;
    const GeometriaPlanta g = CalculaGeometriaPlanta(e);
    FatorZoom = g.fatorZoom;
    janela_->DefinePicBase(g.esquerda, g.topo, g.largura, g.altura);
    janela_->DefineTamanhoTwips(g.larguraJanela, g.alturaJanela);
    hscrolljan_->setVisible(g.barraHVisivel);
    vscrolljan_->setVisible(g.barraVVisivel);
    PosicionaBarrasRolagem();
    PedeRedesenho();
    PanSegueOZoom();
}

void frpr::SegueTamanhoDaJanela()
{
    // Shown at the size it was measured at, the window keeps the largest
    // viewport as it is (and as a test may have set it).
    if (size() == tamanhoMedido_) return;
    CalculaJanelaMaxima();
    if (janela_->isHidden()) return;
    const double esquerda = janela_->EsquerdaPicBase(), topo = janela_->TopoPicBase();
    // The viewport, the bars and the redraw as a zoom gives them; pan ends
    // when nothing is left to move.
    AplicaGeometriaPlanta();
    // The plan stays where it was, as far as it still covers the viewport,
    // and the bars show where that is.
    const TipoGeometriaVisor g = GeometriaVisor();
    janela_->MovePicBase(PosicaoQueCobreAJanela(esquerda, g.Largura, g.LarguraJanela),
                         PosicaoQueCobreAJanela(topo, g.Altura, g.AlturaJanela));
    MostraPosicaoNasBarras();
    // Pan's entry follows what there is to move.
    AtualizaMenus();
}

void AjustaPlantaAImagem(int16_t esticar)
{
    frpr* janela = FormPrincipal;
    if (!janela || !janela->PlantaVisivel()) return;
    // The picture follows the plan also while the drawing options hide it,
    // so that it comes back at the plan's size, not at its own.
    VistaPlanta.ImagemEsticada = esticar ? -1 : 0;
    janela->AplicaGeometriaPlanta();
}

void frpr::PosicionaBarrasRolagem()
{
    vscrolljan_->setGeometry(janela_->x() + janela_->width(), janela_->y(), vscrolljan_->sizeHint().width(),
                             janela_->height());
    hscrolljan_->setGeometry(janela_->x(), janela_->y() + janela_->height(), janela_->width(),
                             hscrolljan_->sizeHint().height());
}

// The bars show where the plan is in every mode: pan holds them (the rule
// switches them off while its clicks place the plan), so nothing is left for
// a value to skip.
void frpr::RolaPlantaHorizontal()
{
    janela_->MovePicBase(PosicaoPelaBarra(janela_->LarguraPicBase(), janela_->width() * double(TwipsPorPixel),
                                          hscrolljan_->value()),
                         janela_->TopoPicBase());
    PedeRedesenho();
}

void frpr::RolaPlantaVertical()
{
    janela_->MovePicBase(janela_->EsquerdaPicBase(),
                         PosicaoPelaBarra(janela_->AlturaPicBase(), janela_->height() * double(TwipsPorPixel),
                                          vscrolljan_->value()));
    PedeRedesenho();
}

void frpr::MostraPosicaoNasBarras()
{
    // Set without their signal: the plan is already where they now say.
    const auto mostra = [](QScrollBar* barra, double posicao, double sobra) {
        if (!(sobra > 0)) return;
        const QSignalBlocker bloqueio(barra);
        barra->setValue(ValorBarraDaPosicao(static_cast<float>(-posicao), static_cast<float>(sobra)));
    };
    const double tw = TwipsPorPixel;
    mostra(hscrolljan_, janela_->EsquerdaPicBase(), janela_->LarguraPicBase() - janela_->width() * tw);
    mostra(vscrolljan_, janela_->TopoPicBase(), janela_->AlturaPicBase() - janela_->height() * tw);
}
