#include "dxf/ExportaFundosDXF.h"

#include "base/Formatacao.h"
#include "dxf/EscritorDXF.h"
#include "dxf/Geometria.h"
#include "dxf/TextosDXF.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

constexpr double kPi = 3.141592654;          // the program's π for degrees
constexpr double kVoltaCompleta = 6.283185308;

// A drawing cut short by a failed write is never passed off as complete.
void ConfereGravacao(std::ostream& arquivo)
{
    if (arquivo.fail()) throw std::runtime_error("Falha na gravação do arquivo DXF");
}

// The records a store's count names, no more than its array holds.
int32_t Contados(int32_t contagem, std::size_t tamanho)
{
    return static_cast<int32_t>(std::clamp<int64_t>(contagem, 0, static_cast<int64_t>(tamanho)));
}

template <typename T>
const T& Elemento(const std::vector<T>& v, int32_t i)
{
    return v[static_cast<std::size_t>(i - 1)];
}

bool NaJanela(const PosicionamentoFundoDXF& p, double x, double y)
{
    return PontoNoRetangulo(x, y, p.JanelaXmin, p.JanelaYmin, p.JanelaXmax, p.JanelaYmax);
}

// A vertex in metres; widens the extents, then placed.
void VerticePosicionado(const TipoArquivoDXF& dxf, int32_t v, const PosicionamentoFundoDXF& p, double& x,
                        double& y)
{
    const TipoVerticeDXF& q = Elemento(dxf.Vertices, v);
    x = q.X / 100.0;
    y = q.Y / 100.0;
    AtualizaExtensaoDXF(x, y);
    PosicionaPontoFundo(p, x, y);
}

// A polyline with at least one segment whose vertices all lie in the store.
bool TemSegmentos(const TipoArquivoDXF& dxf, const TipoPolilinhaDXF& pl)
{
    const int64_t ultimo = int64_t{pl.PrimeiroVertice} + pl.NumVertices - 1;
    return pl.PrimeiroVertice >= 1 && pl.NumVertices >= 2
        && ultimo <= Contados(dxf.Contagem.NumVertices, dxf.Vertices.size());
}

// Writes one polyline as runs of segments that remain in the window: a
// dropped segment or a cut second end closes the run, a cut first end opens
// a new one.
class EscritorTrechos {
public:
    EscritorTrechos(std::ostream& arquivo, std::string_view layer, int32_t cor, double z)
        : arquivo_(arquivo), layer_(layer), cor_(cor), z_(z)
    {
    }

    void Segmento(double x1, double y1, double x2, double y2, const PosicionamentoFundoDXF& p)
    {
        const bool inicioFora = !NaJanela(p, x1, y1), fimFora = !NaJanela(p, x2, y2);
        if (!RecortaSegmento(x1, y1, x2, y2, p.JanelaXmin, p.JanelaYmin, p.JanelaXmax, p.JanelaYmax)) {
            Fecha();
            return;
        }
        if (inicioFora) Fecha();
        if (!aberta_) {
            EscreveInicioPolilinhaDXF(arquivo_, layer_, cor_);
            EscreveVerticeDXF(arquivo_, layer_, cor_, x1, y1, z_);
            aberta_ = true;
        }
        EscreveVerticeDXF(arquivo_, layer_, cor_, x2, y2, z_);
        if (fimFora) Fecha();
    }

    void Fecha()
    {
        if (!aberta_) return;
        EscreveFimPolilinhaDXF(arquivo_, layer_);
        aberta_ = false;
    }

private:
    std::ostream& arquivo_;
    std::string_view layer_;
    int32_t cor_;
    double z_;
    bool aberta_ = false;
};

// A circle's or an arc's radius in metres after the placement's scale; its
// box widens the extents, before placement.
double RaioEAExtensao(double x, double y, int32_t raio, const PosicionamentoFundoDXF& p)
{
    const double r = raio / 100.0 / p.Escala;
    AtualizaExtensaoDXF(x - r, y - r);
    AtualizaExtensaoDXF(x + r, y + r);
    return r;
}

}  // namespace

void ExportaPolilinhasDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                          const PosicionamentoFundoDXF& p)
{
    const int32_t n = Contados(dxf.Contagem.NumPolilinhas, dxf.Polilinhas.size());
    for (int32_t i = 1; i <= n; ++i) {
        const TipoPolilinhaDXF& pl = Elemento(dxf.Polilinhas, i);
        if (!TemSegmentos(dxf, pl)) continue;
        EscritorTrechos trechos(arquivo, layer, cor, pl.Elevacao);
        const int32_t primeiro = pl.PrimeiroVertice, ultimo = pl.PrimeiroVertice + pl.NumVertices - 1;
        double xa, ya, xb, yb;
        VerticePosicionado(dxf, primeiro, p, xa, ya);
        for (int32_t k = primeiro + 1; k <= ultimo; ++k) {
            VerticePosicionado(dxf, k, p, xb, yb);
            trechos.Segmento(xa, ya, xb, yb, p);
            xa = xb;
            ya = yb;
        }
        trechos.Fecha();
        ConfereGravacao(arquivo);
    }
}

void ExportaLinhasDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                      const PosicionamentoFundoDXF& p)
{
    const int32_t n = Contados(dxf.Contagem.NumLinhas, dxf.Linhas.size());
    for (int32_t i = 1; i <= n; ++i) {
        const TipoLinhaDXF& l = Elemento(dxf.Linhas, i);
        double x1 = l.X1 / 100.0, y1 = l.Y1 / 100.0, x2 = l.X2 / 100.0, y2 = l.Y2 / 100.0;
        AtualizaExtensaoDXF(x1, y1);
        AtualizaExtensaoDXF(x2, y2);
        PosicionaPontoFundo(p, x1, y1);
        PosicionaPontoFundo(p, x2, y2);
        if (RecortaSegmento(x1, y1, x2, y2, p.JanelaXmin, p.JanelaYmin, p.JanelaXmax, p.JanelaYmax))
            EscreveLinhaDXF(arquivo, layer, cor, x1, y1, l.Z, x2, y2, l.Z);
        ConfereGravacao(arquivo);
    }
}

void ExportaCirculosDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                        const PosicionamentoFundoDXF& p)
{
    const int32_t n = Contados(dxf.Contagem.NumCirculos, dxf.Circulos.size());
    for (int32_t i = 1; i <= n; ++i) {
        const TipoCirculoDXF& c = Elemento(dxf.Circulos, i);
        double x = c.X / 100.0, y = c.Y / 100.0;
        const double r = RaioEAExtensao(x, y, c.Raio, p);
        PosicionaPontoFundo(p, x, y);
        // Only a circle wholly in the window.
        if (x - r >= p.JanelaXmin && x + r <= p.JanelaXmax && y - r >= p.JanelaYmin && y + r <= p.JanelaYmax)
            EscreveCirculoDXF(arquivo, layer, cor, x, y, c.Z, r);
        ConfereGravacao(arquivo);
    }
}

void ExportaArcosDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                     const PosicionamentoFundoDXF& p)
{
    const int32_t n = Contados(dxf.Contagem.NumArcos, dxf.Arcos.size());
    for (int32_t i = 1; i <= n; ++i) {
        const TipoArcoDXF& a = Elemento(dxf.Arcos, i);
        double x = a.X / 100.0, y = a.Y / 100.0;
        const double r = RaioEAExtensao(x, y, a.Raio, p);
        PosicionaPontoFundo(p, x, y);
        double a1 = static_cast<double>(a.AnguloInicial) - p.Rotacao;
        double a2 = static_cast<double>(a.AnguloFinal) - p.Rotacao;
        if (a1 < 0) {
            a1 += kVoltaCompleta;
            a2 += kVoltaCompleta;
        }
        // The window test takes the box of the start point's radius alone.
        const double dx = r * std::cos(a1), dy = r * std::sin(a1);
        const double bxmin = std::min(x - dx, x + dx), bxmax = std::max(x - dx, x + dx);
        const double bymin = std::min(y - dy, y + dy), bymax = std::max(y - dy, y + dy);
        if (bxmax >= p.JanelaXmin && bxmin <= p.JanelaXmax && bymax >= p.JanelaYmin && bymin <= p.JanelaYmax)
            EscreveArcoDXF(arquivo, layer, cor, x, y, r, a1 * 180 / kPi, a2 * 180 / kPi);
        ConfereGravacao(arquivo);
    }
}

void ExportaTextosDXF(const TipoArquivoDXF& dxf, std::ostream& arquivo, std::string_view layer, int32_t cor,
                      const PosicionamentoFundoDXF& p)
{
    const int32_t n = Contados(dxf.Contagem.NumTextos, dxf.Textos.size());
    for (int32_t i = 1; i <= n; ++i) {
        const TipoTextoDXF& t = Elemento(dxf.Textos, i);
        double x = t.X / 100.0, y = t.Y / 100.0;
        PosicionaPontoFundo(p, x, y);
        if (!NaJanela(p, x, y)) continue;
        const float altura = static_cast<float>(t.Altura / 100.0 / p.Escala);
        const float rotacao = static_cast<float>(static_cast<double>(t.Rotacao) * 180 / kPi);
        EscreveTextoDXF(arquivo, "Left", x, y, layer, cor, altura, ShortStringParaTexto(t.Texto), rotacao);
        ConfereGravacao(arquivo);
    }
}

void ExportaTopografiaDXF(std::ostream& arquivo, const PosicionamentoFundoDXF& p)
{
    if (OcultaDXFTopografia) return;
    // Circles, arcs and points of the contours are not exported.
    ExportaPolilinhasDXF(DXFTopografia, arquivo, "TOPOGR", 0, p);
    ExportaLinhasDXF(DXFTopografia, arquivo, "TOPOGR", 0, p);
    if (TextosDXFTopografia) ExportaTextosDXF(DXFTopografia, arquivo, "TXT-TOPOGR", 0, p);
    ConfereGravacao(arquivo);
}

void ExportaRuasDXF(std::ostream& arquivo, const PosicionamentoFundoDXF& p)
{
    if (OcultaDXFRuas) return;
    // Points of the streets drawing are not exported.
    ExportaPolilinhasDXF(DXFRuas, arquivo, "Ruas", 0, p);
    ExportaLinhasDXF(DXFRuas, arquivo, "Ruas", 0, p);
    ExportaCirculosDXF(DXFRuas, arquivo, "Ruas", 0, p);
    ExportaArcosDXF(DXFRuas, arquivo, "Ruas", 0, p);
    if (TextosDXFRuas) ExportaTextosDXF(DXFRuas, arquivo, "TXT-Ruas", 0, p);
    ConfereGravacao(arquivo);
}

void AtualizaExtensaoDXF(double x, double y)
{
    if (x > XmaxExportaDXF) XmaxExportaDXF = x;
    if (x < XminExportaDXF) XminExportaDXF = x;
    if (y > YmaxExportaDXF) YmaxExportaDXF = y;
    if (y < YminExportaDXF) YminExportaDXF = y;
}

bool RecortaSegmento(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                     double ymax)
{
    const bool dentro1 = PontoNoRetangulo(x1, y1, xmin, ymin, xmax, ymax);
    const bool dentro2 = PontoNoRetangulo(x2, y2, xmin, ymin, xmax, ymax);
    if (dentro1 && dentro2) return true;
    // Liang-Barsky: the part of the segment, 0 <= t <= 1, on the inner side of all four borders.
    const double dx = x2 - x1, dy = y2 - y1;
    const double pp[4] = {-dx, dx, -dy, dy};
    const double qq[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (pp[i] == 0) {
            if (qq[i] < 0) return false;  // parallel to this border, outside it
            continue;
        }
        const double t = qq[i] / pp[i];
        if (pp[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // An end inside keeps its own coordinates exactly.
    const double xa = x1, ya = y1;
    if (!dentro1) {
        x1 = xa + t0 * dx;
        y1 = ya + t0 * dy;
    }
    if (!dentro2) {
        x2 = xa + t1 * dx;
        y2 = ya + t1 * dy;
    }
    return true;
}

void EscrevePontosCotadosDXF(std::ostream& arquivo)
{
    // A store left by an earlier drawing, or a hidden one, is not the user's to export.
    if (!TemDXFPontosCotados || OcultaDXFPontosCotados) return;
    const float altura = static_cast<float>(1.5 * EscalaExportaDXF / 1000);
    const int32_t n = Contados(DXFPontosCotados.Contagem.NumPontos, DXFPontosCotados.Pontos.size());
    for (int32_t i = 1; i <= n; ++i) {
        const TipoPontoDXF& pt = Elemento(DXFPontosCotados.Pontos, i);
        const double x = pt.X / 100.0, y = pt.Y / 100.0;
        // The elevation goes in the label, not in the point's Z.
        EscrevePontoDXF(arquivo, "PONTOS_COTADOS", 1, x, y, 0);
        EscreveTextoDXF(arquivo, "Left", x, y, "PONTOS_COTADOS", 1, altura, FormataComPreenchimento(pt.Z, "0.00"),
                        0);
        ConfereGravacao(arquivo);
    }
}
