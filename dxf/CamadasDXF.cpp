#include "dxf/CamadasDXF.h"

#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"
#include "dxf/ListaDesenhoDXF.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The present view: the transform and the part of the picture the viewport shows.
JanelaVisivel JanelaAtual()
{
    const SuperficiePlanta::Retangulo r = Superficie().AreaVisivel();
    return {-r.Esquerda, -r.Topo, r.Direita - r.Esquerda, r.Baixo - r.Topo};
}

void Pinta(const ListaDesenhoDXF& l)
{
    SuperficiePlanta& s = Superficie();
    const TipoCaneta anterior = s.Caneta;
    s.Caneta.ModoDesenho = ModoCopiaCaneta;
    s.Caneta.Largura = 1;
    s.Caneta.EstiloPreenchimento = PreenchimentoTransparente;
    for (const TracosDXF& g : l.tracos)
        for (const SegmentoDXF& seg : g.segmentos) s.Linha(seg.x1, seg.y1, seg.x2, seg.y2, static_cast<CorRGB>(g.cor));
    for (const CirculoDXF& c : l.circulos)
        s.Circulo(static_cast<float>(c.cx), static_cast<float>(c.cy), static_cast<float>(c.r), static_cast<CorRGB>(c.cor));
    // Arcs as short chords, counter-clockwise from their start.
    for (const ArcoDXF& a : l.arcos) {
        double varre = a.fim - a.inicio;
        while (varre <= 0) varre += 2 * std::numbers::pi;
        const int passos = std::max(4, static_cast<int>(varre / (2 * std::numbers::pi) * 64));
        for (int i = 0; i < passos; ++i) {
            const double t0 = a.inicio + varre * i / passos, t1 = a.inicio + varre * (i + 1) / passos;
            s.Linha(static_cast<float>(a.cx + a.r * std::cos(t0)), static_cast<float>(a.cy - a.r * std::sin(t0)),
                    static_cast<float>(a.cx + a.r * std::cos(t1)), static_cast<float>(a.cy - a.r * std::sin(t1)),
                    static_cast<CorRGB>(a.cor));
        }
    }
    for (const RotuloDXF& r : l.rotulos) {
        s.Caneta.CorFrente = static_cast<CorRGB>(r.cor);
        s.Texto(r.px, r.py, r.texto);
    }
    s.Caneta = anterior;
}

class CamadaDXF final : public CamadaPlanta {
public:
    using Montagem = ListaDesenhoDXF (*)(const TransformacaoDXF&, const JanelaVisivel&);
    CamadaDXF(int16_t tipo, const int16_t& exibe, Montagem monta) : tipo_(tipo), exibe_(exibe), monta_(monta) {}
    void Desenha() override
    {
        if (NivelRedesenho == 4 || !TemDXFDoTipo(tipo_) || !exibe_) return;
        Pinta(monta_(TransformacaoAtual(), JanelaAtual()));
    }

private:
    int16_t tipo_;
    const int16_t& exibe_;
    Montagem monta_;
};

} // namespace

void RegistraCamadasDXF()
{
    static CamadaDXF topografia(DXFTipoTopografia, ExibeDXFTopografia, &ListaTopografia);
    static CamadaDXF ruas(DXFTipoRuas, ExibeDXFRuas, &ListaRuas);
    static CamadaDXF pontos(DXFTipoPontosCotados, ExibeDXFPontosCotados, &ListaPontosCotados);
    RegistraCamadaPlanta(PosicaoCamada::DXFTopografia, &topografia);
    RegistraCamadaPlanta(PosicaoCamada::DXFRuas, &ruas);
    RegistraCamadaPlanta(PosicaoCamada::DXFPontosCotados, &pontos);
}
