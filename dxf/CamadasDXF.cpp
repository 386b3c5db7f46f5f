#include "dxf/CamadasDXF.h"

#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Mensagens.h"
#include "base/Redesenho.h"
#include "base/SuperficiePlanta.h"
#include "dxf/ListaDesenhoDXF.h"
#include "dxf/PontosCotados.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace {

// The present view: the transform and the part of the picture the viewport shows.
JanelaVisivel JanelaAtual()
{
    const SuperficiePlanta::Retangulo r = Superficie().AreaVisivel();
    return {-r.Esquerda, -r.Topo, r.Direita - r.Esquerda, r.Baixo - r.Topo};
}

// The pen as it was before a layer drew, put back however the drawing ends.
class GuardaCaneta {
public:
    explicit GuardaCaneta(SuperficiePlanta& s) : s_(s), anterior_(s.Caneta) {}
    ~GuardaCaneta() { s_.Caneta = anterior_; }
    GuardaCaneta(const GuardaCaneta&) = delete;
    GuardaCaneta& operator=(const GuardaCaneta&) = delete;

private:
    SuperficiePlanta& s_;
    TipoCaneta anterior_;
};

void Pinta(const ListaDesenhoDXF& l)
{
    SuperficiePlanta& s = Superficie();
    GuardaCaneta guarda(s);
    s.Caneta.ModoDesenho = ModoCopiaCaneta;
    s.Caneta.Largura = 1;
    s.Caneta.EstiloPreenchimento = PreenchimentoTransparente;
    s.Caneta.FonteNegrito = l.negrito;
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
}

const char* TextoDoErroDeDesenho(int16_t tipo)
{
    switch (tipo) {
    case DXFTipoTopografia: return "Erro ao desenhar arquivo.DXF-Topografia.";
    case DXFTipoRuas: return "Erro ao desenhar arquivo.DXF-Ruas.";
    default: return "Erro ao desenhar arquivo.DXF-Pontos.";
    }
}

class CamadaDXF final : public CamadaPlanta {
public:
    using Montagem = ListaDesenhoDXF (*)(const TransformacaoDXF&, const JanelaVisivel&);
    CamadaDXF(int16_t tipo, const int16_t& exibe, Montagem monta) : tipo_(tipo), exibe_(exibe), monta_(monta) {}
    void Desenha() override
    {
        if (NivelRedesenho == 4 || !TemDXFDoTipo(tipo_) || !exibe_) return;
        try {
            Pinta(monta_(TransformacaoAtual(), JanelaAtual()));
        } catch (const std::exception& e) {
            // A drawing that cannot be drawn (no memory for its lines) leaves
            // the plan, or every redraw would fail on it again; the rest of
            // the pass goes on. The store stays in memory and the network
            // keeps its path, so nothing of the project is lost.
            TemDXFDoTipo(tipo_) = 0;
            if (tipo_ == DXFTipoPontosCotados) EsquecePontoCotadoMarcado();
            Mostra(Msg::ErroDesenhoDXF, {DescricaoDaFalha(&e), TextoDoErroDeDesenho(tipo_)});
        }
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
