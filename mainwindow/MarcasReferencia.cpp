/*
 * Registers a plan layer that draws marks for the picked reference points. The draw scales each of
 * at most two stored points by FatorZoom and draws a disc, a cross and a label there. The pen's
 * fill style, width and fill colour are saved and then restored.
 */
#include "mainwindow/MarcasReferencia.h"

#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"

#include <string>

namespace {

constexpr float RaioDisco_tw = 70;
constexpr float BracoCruz_tw = 150;

class CamadaPontosReferencia final : public CamadaPlanta {
public:
    void Desenha() override { DesenhaPontosDeReferencia(); }
};

} // namespace

void DesenhaPontosDeReferencia()
{
    SuperficiePlanta& s = Superficie();
    const TipoCaneta guardada = s.Caneta;
    s.Caneta.EstiloPreenchimento = PreenchimentoSolido;
    s.Caneta.Largura = 1;
    s.Caneta.CorPreenchimento = RGB(0, 255, 255);
    // Set on every draw, so the layer stops redrawing on the pass after the picking or the command
    // ends.
    TimerP1P2 = (MarcandoPontos || MarcasDeComando) ? -1 : 0;
    const CorRGB azul = RGB(0, 0, 255);
    // At most two marks are drawn, the slots PontosMarcados fills, whatever the count says.
    for (int i = 1; i <= NumPontosMarcados && i <= 2; ++i) {
        const float x = FatorZoom * PontosMarcados.X[i];
        const float y = FatorZoom * PontosMarcados.Y[i];
        s.Circulo(x, y, RaioDisco_tw, azul);
        s.Linha(x - BracoCruz_tw, y, x + BracoCruz_tw, y, azul);
        s.Linha(x, y - BracoCruz_tw, x, y + BracoCruz_tw, azul);
        std::string rotulo = "P";
        rotulo += std::to_string(i);
        // The label sits 160 twips right of and 80 twips above the mark's centre.
        s.Texto(PixelTexto(x + 160), PixelTexto(y - 80), rotulo);
    }
    s.Caneta.EstiloPreenchimento = guardada.EstiloPreenchimento;
    s.Caneta.Largura = guardada.Largura;
    s.Caneta.CorPreenchimento = guardada.CorPreenchimento;
}

void RegistraCamadaPontosReferencia(bool registra)
{
    static CamadaPontosReferencia marcas;
    RegistraCamadaPlanta(PosicaoCamada::PontosReferencia, registra ? &marcas : nullptr);
}
