#include "app/gui/EventosPlanta.h"

#include "app/GuardaComandos.h"
#include "app/gui/ComandosImagem.h"

#include "base/GlobaisPlanta.h"
#include "base/RegraMenus.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/PropTrechoSarj.h"
#include "editor/GlobaisEditor.h"
#include "editor/ControlePlanta.h"
#include "editor/gui/CamadaContornos.h"
#include "editor/gui/PintaSobreposicao.h"
#include "mainwindow/ZoomPlanta.h"
#include "mainwindow/gui/VisorPlanta.h"

namespace {

constexpr const char* CliqueNaPlanta = "clique na planta";

// What the viewport shows of the picture, in picture twips.
AreaVisivel Visivel(const VisorPlanta& v)
{
    const float esq = static_cast<float>(-v.EsquerdaPicBase());
    const float topo = static_cast<float>(-v.TopoPicBase());
    return {esq, esq + static_cast<float>(v.width() * 15.0), topo, topo + static_cast<float>(v.height() * 15.0)};
}

void Segue(VisorPlanta& v, const RespostaMouse& r)
{
    switch (r.seguimento) {
    case Seguimento::DialogoNo: MostraDadosDoNo(NoClicado); break;
    case Seguimento::DialogoBacia: MostraDadosDaBacia(TrechoClicado); break;
    case Seguimento::GeorreferenciaImagem: GeorreferenciaImagem(r.x, r.y); break;
    // The image's reference points come with the background image; the hover is the view's.
    default: break;
    }
    v.setCursor(FormaDoPonteiro(PonteiroAtual()));
    v.update();
}

} // namespace

void LigaEventosPlanta(VisorPlanta& v)
{
    v.setMouseTracking(true);
    v.setContextMenuPolicy(Qt::PreventContextMenu);
    // The view takes the pan and zoom-window clicks and keeps the status
    // bar and the hover; the editor takes the rest, one button at a time.
    // Each under the command guard, which copies nothing.
    v.AoPressionar = [&v](int b, int s, float x, float y) {
        ExecutaProtegido(CliqueNaPlanta, [&] {
            const auto r = PressaoNaPlanta(static_cast<int16_t>(b), static_cast<int16_t>(s), x, y);
            if (r) Segue(v, *r);
        });
        ExecutaProtegido(CliqueNaPlanta, AtualizaMenus);
    };
    v.AoMover = [&v](int b, int s, float x, float y) {
        ExecutaProtegido(CliqueNaPlanta, [&] {
            MouseMoveVista(x, y);
            if (VistaPlanta.ModoJanelaZoom || VistaPlanta.ModoPan) return;
            Segue(v, TrataMouseMovePlanta(static_cast<int16_t>(b), static_cast<int16_t>(s), x, y, Visivel(v)));
        });
    };
    v.AoSoltar = [&v](int b, int s, float x, float y) {
        ExecutaProtegido(CliqueNaPlanta, [&] {
            const auto r = SolturaNaPlanta(static_cast<int16_t>(b), static_cast<int16_t>(s), x, y);
            if (r) Segue(v, *r);
        });
        ExecutaProtegido(CliqueNaPlanta, AtualizaMenus);
    };
    v.AoPintarSobreposicao = [&v](QPainter& p) { PintaSobreposicao(p, v); };
    RegistraCamadaContornos(&v);
}
