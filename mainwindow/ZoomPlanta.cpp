/*
 * Handles the plan view's zoom and pan. AplicaZoom scales the picture within the allowed pixel
 * sizes and has the window refit to it. The commands turn on the view modes in VistaPlanta, and
 * the mouse handlers drive those modes with XOR rubber figures. A zoom window runs
 * IniciaJanelaZoom on the press, DesenhaJanelaZoom on each move and AplicaZoomJanela on the
 * release. A pan takes a first click as its anchor and applies the second click's displacement.
 * zoomajustecerto fits either the work area to the loaded DXF drawings or the picture to the
 * viewport.
 */
#include "mainwindow/ZoomPlanta.h"

#include "base/AreaDeTrabalho.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "mainwindow/AreaTrabalhoAlterada.h"
#include "mainwindow/ImagemFundo.h"
#include "base/JanelaPrincipal.h"
#include "base/ModosVista.h"
#include "base/RegraMenus.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"
#include "base/TransformacoesPlanta.h"
#include "base/VistaJanela.h"
#include "model/ConteudoDaRede.h"
#include "platform/Conversoes.h"
#include "platform/Dialogos.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {

// "#,##0.00" with the locale's symbols.
std::string ComMilhares(double valor)
{
    // Works on the absolute value in whole hundredths: 1234567.891 gives 123456789, so 1234567
    // with 89 hundredths, shown as 1,234,567.89 with those separators.
    const double arredondado = std::round(std::fabs(valor) * 100);
    const auto inteiro = static_cast<long long>(arredondado / 100);
    const auto centesimos = static_cast<int>(arredondado - double(inteiro) * 100);
    std::string digitos = std::to_string(inteiro), agrupado;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // A separator goes before each digit that begins a group of three counted from the right:
        // with 7 digits, at i = 1 and i = 4.
        if (i > 0 && (digitos.size() - i) % 3 == 0) agrupado += SeparadorMilhar;
        agrupado += digitos[i];
    }
    const std::string dec = (centesimos < 10 ? "0" : "") + std::to_string(centesimos);
    // The sign is shown only when the rounded value is not zero, so -0.004 prints as 0.00.
    return (valor < 0 && arredondado > 0 ? "-" : "") + agrupado + SeparadorDecimal + dec;
}

} // namespace

float LimitaFatorZoom(double largura, double altura, float fator, bool& capado)
{
    // Capped when either scaled side would exceed LadoMaximoImagem (L); the factor then becomes
    // the largest that keeps both sides within it, e.g. 2000 x 1000 gives min(L/2000, L/1000) =
    // L/2000.
    capado = largura * fator > LadoMaximoImagem || altura * fator > LadoMaximoImagem;
    if (!capado) return fator;
    return static_cast<float>(std::min(LadoMaximoImagem / largura, LadoMaximoImagem / altura));
}

bool ZoomAceito(double largura, double altura, float fator)
{
    // Factor 0 means back to the base size and always passes; any other factor needs both scaled
    // sides to reach LadoMinimoImagem.
    return fator == 0 || (largura * fator >= LadoMinimoImagem && altura * fator >= LadoMinimoImagem);
}

float FatorDaJanelaZoom(float dx, float dy, int32_t larguraMax, int32_t alturaMax)
{
    // The smaller ratio, so the whole dragged rectangle fits the viewport: 400 x 100 into 800 x
    // 600 gives min(2, 6) = 2.
    const float fV = static_cast<float>(alturaMax) / dy;
    const float fH = static_cast<float>(larguraMax) / dx;
    return fV > fH ? fH : fV;
}

int ValorBarraDaPosicao(float p, float d)
{
    // The position as a percent of the scrollable range, capped at 100: 300 of 1200 gives 25. A
    // range of zero, below zero or NaN gives 0.
    if (!(d > 0)) return 0;
    const double v = double(p) / d * 100;
    if (v > 100) return 100;
    return ArredondaInt16(v).value_or(0);
}

double PosicaoQueCobreAJanela(double posicao, double tamanhoPicture, double tamanhoJanela)
{
    // A positive position snaps to 0. One that leaves a gap past the far edge moves until the ends
    // meet, or to 0 when the picture is smaller than the viewport. E.g. picture 1000, viewport
    // 400, position -700 gives min(0, -600) = -600.
    if (posicao > 0) return 0;
    if (tamanhoPicture + posicao < tamanhoJanela) return std::min(0.0, tamanhoJanela - tamanhoPicture);
    return posicao;
}

double PosicaoAposPan(double posicao, double deslocamento, double tamanhoPicture, double tamanhoJanela)
{
    // The sum is rounded to a whole value before being kept over the viewport.
    return PosicaoQueCobreAJanela(std::nearbyint(posicao + deslocamento), tamanhoPicture, tamanhoJanela);
}

void AplicaZoom(float& fator)
{
    JanelaPrincipal& janela = Janela();
    janela.DefineCursorTela(CursorPlanta::Ampulheta);
    const double w = VistaPlanta.LarguraImagemFundo, h = VistaPlanta.AlturaImagemFundo;
    bool capado = false;
    // Factor 0 skips the cap.
    if (fator != 0) fator = LimitaFatorZoom(w, h, fator, capado);
    // A capped zoom goes ahead at the capped factor with a beep, and fator is written back so the
    // caller sees the factor used.
    if (capado) Dialogo().Bipe();
    // A picture below one pixel would leave nothing to zoom back from.
    if (!ZoomAceito(w, h, fator)) {
        Dialogo().Bipe();
        return;
    }
    // The height before the zoom lets ComandoUltimoZoom undo it: 1000 zoomed to 2500 is undone by
    // 1000 / 2500 = 0.4.
    VistaPlanta.AlturaAntesDoZoom = static_cast<float>(h);
    if (fator != 0) {
        VistaPlanta.LarguraImagemFundo = w * fator;
        VistaPlanta.AlturaImagemFundo = h * fator;
    } else {
        // Going back to the base size also clears the stretched flag.
        VistaPlanta.ImagemEsticada = 0;
        VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraImagemBase;
        VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaImagemBase;
    }
    janela.AjustaPlantaAImagem(-1);
    AtualizaMenus();
}

void GuardaUltimoZoom()
{
    const JanelaPrincipal& janela = Janela();
    // The previous scroll pair shifts into slot 1 before the present one goes in slot 0;
    // ComandoUltimoZoom reads slot 1.
    VistaPlanta.UltimoZoomH[1] = VistaPlanta.UltimoZoomH[0];
    VistaPlanta.UltimoZoomV[1] = VistaPlanta.UltimoZoomV[0];
    VistaPlanta.UltimoZoomH[0] = static_cast<float>(janela.ValorBarraRolagem(true));
    VistaPlanta.UltimoZoomV[0] = static_cast<float>(janela.ValorBarraRolagem(false));
    VoltaNivelRedesenhoNormal();
}

void ComandoUltimoZoom()
{
    const double h = VistaPlanta.AlturaImagemFundo;
    // A height of 0 gives factor 0, which returns to the base size instead of dividing by zero.
    float fator = h > 0 ? static_cast<float>(VistaPlanta.AlturaAntesDoZoom / h) : 0.0f;
    AplicaZoom(fator);
    JanelaPrincipal& janela = Janela();
    // A stored value that does not round into 16 bits sets the bar to 0.
    janela.DefineValorBarraRolagem(true, ArredondaInt16(VistaPlanta.UltimoZoomH[1]).value_or(0));
    janela.DefineValorBarraRolagem(false, ArredondaInt16(VistaPlanta.UltimoZoomV[1]).value_or(0));
}

void ComandoSemZoom()
{
    float fator = 0;
    AplicaZoom(fator);
}

void ComandoJanelaZoom()
{
    GuardaUltimoZoom();
    // The mode is on with the corner at -1, meaning no press yet; DesenhaJanelaZoom draws nothing
    // until IniciaJanelaZoom sets it.
    VistaPlanta.ModoJanelaZoom = -1;
    VistaPlanta.CantosJanelaZoom[0] = -1;
    VistaPlanta.CantosJanelaZoom[1] = -1;
    Janela().DefineCursorTela(CursorPlanta::Cruz);
    AtualizaMenus();
}

void ComandoPan()
{
    // Pan has nothing to do while the whole plan fits in the window.
    if (!PlantaMaiorQueJanela()) return;
    // Turned off, pan ends as Esc ends it: its first click and its line go too.
    if (EncerraPan()) return;
    JanelaPrincipal& janela = Janela();
    // The next click goes to CliquePan, which takes it as the anchor while PanPontoInicial is 0.
    VistaPlanta.ModoPan = -1;
    janela.DefineTextoStatus(4, PromptPanPrimeiro);
    janela.DefineCursorTela(CursorPlanta::Pan);
    AtualizaMenus();
}

namespace {

// The work area becomes the union of the loaded drawings' extents; a store
// not loaded takes an empty range so that it takes no part. The network file
// holds the work area: a new one marks the network changed.
void AjustaAosDesenhosDXF()
{
    const TipoAreaTrabalho antes = AreaTrabalho;
    // Starts from an inverted empty range; each store not loaded gets that same range, so min and
    // max pass over it.
    int32_t xmin = INT32_MAX, xmax = -INT32_MAX, ymin = INT32_MAX, ymax = -INT32_MAX;
    for (const int16_t tipo : {DXFTipoTopografia, DXFTipoRuas, DXFTipoPontosCotados}) {
        TipoArquivoDXF& a = ArquivoDXFDoTipo(tipo);
        if (!TemDXFDoTipo(tipo)) {
            // The store's own bounds are overwritten, not only skipped here.
            a.Xmin = a.Ymin = INT32_MAX;
            a.Xmax = a.Ymax = -INT32_MAX;
        }
        xmin = std::min(xmin, a.Xmin);
        xmax = std::max(xmax, a.Xmax);
        ymin = std::min(ymin, a.Ymin);
        ymax = std::max(ymax, a.Ymax);
    }
    // Bounds in hundredths become extents in metres, with the difference taken in double so it
    // cannot overflow 32 bits: 100000 and 350000 give 2500 m.
    AreaTrabalho.ComprimentoE = static_cast<float>((static_cast<double>(xmax) - xmin) / 100);
    AreaTrabalho.ComprimentoN = static_cast<float>((static_cast<double>(ymax) - ymin) / 100);
    AreaTrabalho.OrigemE = xmin;
    AreaTrabalho.OrigemN = ymin;
    AjustaAreaDeTrabalho();
    MarcaRedeSeAreaMudou(antes);
    ImagemDoTamanhoDoDesenho();
    // The drawing is seen on the plan, whichever view the load came from.
    MostraVista(VistaJanela::Planta);
    JanelaPrincipal& janela = Janela();
    PontoCotadoMarcado = 0;
    RecalculaPosicoesPlanta();
    janela.AjustaPlantaAImagem(0);
    AtualizaMenus();
}

} // namespace

void zoomajustecerto()
{
    // With DXF drawings loaded and no background image the work area fits the
    // drawings; else the picture fits the viewport.
    const bool algumDXF = TemDXFTopografia || TemDXFRuas || TemDXFPontosCotados;
    // The project's image name decides, not the shown picture's name ArquivoImagemFundo.
    if (algumDXF && ImagemFundoProjeto.empty()) {
        AjustaAosDesenhosDXF();
        return;
    }
    const double w = VistaPlanta.LarguraImagemFundo, h = VistaPlanta.AlturaImagemFundo;
    if (w > 0 && h > 0) {
        // The smaller ratio fits the whole picture: 4000 x 2000 in 1000 x 800 gives min(0.25, 0.4)
        // = 0.25. A picture with no size is left as it is.
        const float fAltura = static_cast<float>(VistaPlanta.AlturaMaxJanela / h);
        const float fLargura = static_cast<float>(VistaPlanta.LarguraMaxJanela / w);
        float fator = fLargura < fAltura ? fLargura : fAltura;
        AplicaZoom(fator);
    }
}

void ComandoAjusteMaximo()
{
    // The scroll position is stored before the fit moves the bars.
    GuardaUltimoZoom();
    zoomajustecerto();
}

void ComandoRedesenha() { SolicitaRedesenho(2); }

void IniciaJanelaZoom(float x, float y)
{
    VistaPlanta.CantosJanelaZoom[0] = x;
    VistaPlanta.CantosJanelaZoom[1] = y;
    // The zoom at the press is kept, so AplicaZoomJanela can carry the corner to the new zoom.
    VistaPlanta.FatorZoomJanela = FatorZoom;
    VistaPlanta.UltimoCursorX = x;
    VistaPlanta.UltimoCursorY = y;
    TipoCaneta& c = Superficie().Caneta;
    // XOR makes a second drawing of the same rectangle erase it, which DesenhaJanelaZoom relies on
    // to move it.
    c.ModoDesenho = ModoXorCaneta;
    c.Largura = 1;
    c.CorFrente = CorBasica(6);
}

void DesenhaJanelaZoom(float& x, float& y)
{
    const float x1 = VistaPlanta.CantosJanelaZoom[0], y1 = VistaPlanta.CantosJanelaZoom[1];
    if (x1 < 0) return;
    // Offsets from the press corner. One that does not fit 16 bits, or is within FolgaDoClique on
    // either axis, leaves x and y unchanged.
    const auto dx = ArredondaInt16(double(x) - x1), dy = ArredondaInt16(double(y) - y1);
    // A drag no longer than a click's tremor draws nothing: its release is a
    // click, which zooms nowhere.
    if (!dx || !dy || std::abs(*dx) <= FolgaDoClique || std::abs(*dy) <= FolgaDoClique) return;
    Superficie().Caneta.ModoDesenho = ModoXorCaneta;
    Janela().DefineCursorTela(CursorPlanta::Cruz);
    // The shorter side grows to the viewport's proportions.
    const float amax = static_cast<float>(VistaPlanta.AlturaMaxJanela);
    const float lmax = static_cast<float>(VistaPlanta.LarguraMaxJanela);
    // Each ratio is how many times the drag fits the viewport on its axis, and the axis with the
    // larger one is stretched. Viewport 800 x 600 with a drag of 400 x 100 gives ry 6 > rx 2, so y
    // becomes y1 + 300. x and y go back to the caller.
    const float ry = std::fabs(amax / *dy), rx = std::fabs(lmax / *dx);
    if (ry > rx) y = y1 + (*dy > 0 ? 1.0f : -1.0f) * amax / rx;
    else x = x1 + (*dx > 0 ? 1.0f : -1.0f) * lmax / ry;
    // Erases the figure at the stored corner, then stores the new corner and draws there.
    ApagaFiguraVista();
    VistaPlanta.UltimoCursorX = x;
    VistaPlanta.UltimoCursorY = y;
    DesenhaFiguraVista();
}

void AplicaZoomJanela()
{
    float* c = VistaPlanta.CantosJanelaZoom;
    // The last corner drawn becomes the far one. A release with no qualifying drag leaves it at
    // the press point, so the check below ends without zooming.
    c[2] = VistaPlanta.UltimoCursorX;
    c[3] = VistaPlanta.UltimoCursorY;
    ApagaFiguraVista();
    Superficie().Caneta.ModoDesenho = ModoCopiaCaneta;
    VistaPlanta.ModoJanelaZoom = 0;
    if (c[2] == c[0] || c[3] == c[1]) {
        AtualizaMenus();
        return;
    }
    // The corners are ordered, so the width and height passed on are positive.
    if (c[0] > c[2]) std::swap(c[0], c[2]);
    if (c[1] > c[3]) std::swap(c[1], c[3]);
    float fator = FatorDaJanelaZoom(c[2] - c[0], c[3] - c[1], VistaPlanta.LarguraMaxJanela, VistaPlanta.AlturaMaxJanela);
    AplicaZoom(fator);
    // The top-left corner is rescaled by the present FatorZoom over the zoom at the press.
    if (VistaPlanta.FatorZoomJanela > 0) {
        c[0] = c[0] / VistaPlanta.FatorZoomJanela * FatorZoom;
        c[1] = c[1] / VistaPlanta.FatorZoomJanela * FatorZoom;
    }
    JanelaPrincipal& janela = Janela();
    const TipoGeometriaVisor g = janela.GeometriaVisor();
    // Each bar takes the corner's share of its scrollable range, in percent.
    janela.DefineValorBarraRolagem(true, ValorBarraDaPosicao(c[0], static_cast<float>(g.Largura - g.LarguraJanela)));
    janela.DefineValorBarraRolagem(false, ValorBarraDaPosicao(c[1], static_cast<float>(g.Altura - g.AlturaJanela)));
}

void CliquePan(float x, float y)
{
    JanelaPrincipal& janela = Janela();
    // First click: the anchor is kept in screen units (rounded) and in plan units (divided by the
    // zoom), and the second click is awaited.
    if (!VistaPlanta.PanPontoInicial) {
        VistaPlanta.PanPontoInicial = -1;
        VistaPlanta.PanInicioX = ArredondaInt32(x).value_or(0);
        VistaPlanta.PanInicioY = ArredondaInt32(y).value_or(0);
        NumAncoras = 1;
        AncoraX = x / FatorZoom;
        AncoraY = y / FatorZoom;
        VistaPlanta.UltimoCursorX = x;
        VistaPlanta.UltimoCursorY = y;
        janela.DefineTextoStatus(4, PromptPanSegundo);
        return;
    }
    // The pan line goes before the picture moves under it.
    ApagaFiguraVista();
    const TipoGeometriaVisor g = janela.GeometriaVisor();
    // The displacement is the pointer's travel since the first click; the new left and top are
    // clamped so the picture still covers the viewport.
    const double l = PosicaoAposPan(g.Esquerda, double(x) - VistaPlanta.PanInicioX, g.Largura, g.LarguraJanela);
    const double t = PosicaoAposPan(g.Topo, double(y) - VistaPlanta.PanInicioY, g.Altura, g.AlturaJanela);
    // The bars follow the picture to where it now is.
    janela.MovePicBase(l, t);
    // A pan ends after one move, and ComandoPan starts the next.
    VistaPlanta.ModoPan = 0;
    VistaPlanta.PanPontoInicial = 0;
    NumAncoras = 0;
    janela.DefineTextoStatus(4, "");
    janela.DefineCursorTela(CursorPlanta::Seta);
    AtualizaMenus();
    SolicitaRedesenho(NivelRedesenho);
}

void DesenhaLinhasElasticas(float x, float y)
{
    TipoCaneta& c = Superficie().Caneta;
    c.ModoDesenho = ModoXorCaneta;
    // The rubber line takes the drawing's line width and XOR, so the next move erases it.
    c.Largura = OpcoesTracado.LarguraTraco;
    ApagaFiguraVista();
    VistaPlanta.UltimoCursorX = x;
    VistaPlanta.UltimoCursorY = y;
    DesenhaFiguraVista();
}

bool MouseDownVista(int /*botao*/, int /*shift*/, float x, float y)
{
    // Pan comes before the zoom window when both are on; false leaves the press to the caller.
    if (VistaPlanta.ModoPan) {
        CliquePan(x, y);
    } else if (VistaPlanta.ModoJanelaZoom) {
        IniciaJanelaZoom(x, y);
    } else {
        return false;
    }
    Janela().AtualizaPlanta();
    return true;
}

void MouseMoveVista(float x, float y)
{
    JanelaPrincipal& janela = Janela();
    if (!VistaPlanta.ModoJanelaZoom && !VistaPlanta.ModoPan) janela.DefineCursorTela(CursorPlanta::Seta);
    if (VistaPlanta.ModoJanelaZoom) DesenhaJanelaZoom(x, y);
    if (VistaPlanta.PanPontoInicial && VistaPlanta.ModoPan) DesenhaLinhasElasticas(x, y);
    // A command counts only when it has a character other than a space.
    const bool semComando = ComandoPlanta.find_first_not_of(' ') == std::string::npos;
    // Outside the view's modes the editor writes the panels: it leaves them
    // as they were while a rubber line waits outside the viewport.
    const bool modoVista = VistaPlanta.ModoJanelaZoom || VistaPlanta.ModoPan;
    if (modoVista && !MarcandoPontos && semComando && FatorZoom > 0) {
        try {
            // World coordinates in hundredths are shown in metres; an ErroTransformacao from
            // either conversion comes before any panel is written, so none changes.
            const int32_t n = ConverteTelaParaY(y / FatorZoom);
            const int32_t e = ConverteTelaParaX(x / FatorZoom);
            janela.DefineTextoStatus(5, "N: " + ComMilhares(n / 100.0));
            janela.DefineTextoStatus(6, "E: " + ComMilhares(e / 100.0));
            janela.DefineTextoStatus(8, "Dist: ");
        } catch (const ErroTransformacao&) {
            // A point beyond the world's range shows no coordinates.
        }
    }
    if (VistaPlanta.ModoJanelaZoom) janela.DefineCursorTela(CursorPlanta::Cruz);
    else if (VistaPlanta.ModoPan) janela.DefineCursorTela(CursorPlanta::Pan);
    janela.AtualizaPlanta();
}

bool MouseUpVista()
{
    // The zoom window ends on the release and takes it; any other release puts the pen back in
    // copy mode and is left to the caller.
    if (VistaPlanta.ModoJanelaZoom) {
        AplicaZoomJanela();
        return true;
    }
    if (!VistaPlanta.ModoPan) Janela().DefineCursorTela(CursorPlanta::Seta);
    Superficie().Caneta.ModoDesenho = ModoCopiaCaneta;
    return false;
}
