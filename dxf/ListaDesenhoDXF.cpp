/*
 * Turns the loaded DXF stores into screen-space draw lists: segments grouped by colour, circles,
 * arcs and text labels. TransformacaoAtual derives the world-to-screen coefficients from the work
 * area, the drawing size and the zoom. Each Lista function returns an empty list when its store is
 * hidden; otherwise it runs the Desenha functions over the store's entity arrays and drops what
 * cannot show in the visible window. Contour polylines are culled by bounding boxes cached in the
 * store, very short steps are merged, and master contours carry at most one elevation label each.
 * Vector text is built from the library's glyph strokes.
 */
#include "dxf/ListaDesenhoDXF.h"

#include "base/Formatacao.h"
#include "base/GlobaisPlanta.h"
#include "base/TransformacoesPlanta.h"
#include "dxf/BibliotecaQuarnel.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kVerdeEscuro = 0x008000;  // colour 2 of the basic palette

using Caixa = CaixaPolilinhaDXF;

bool VerticesValidos(const TipoArquivoDXF& a, const TipoPolilinhaDXF& p)
{
    // Vertex indices are 1-based, and 64-bit arithmetic keeps first + count from overflowing. The
    // range must fit both the counted vertices and the array.
    const int64_t ultimo = int64_t{p.PrimeiroVertice} + p.NumVertices - 1;
    return p.PrimeiroVertice >= 1 && p.NumVertices >= 1 && ultimo <= a.Contagem.NumVertices
        && ultimo <= static_cast<int64_t>(a.Vertices.size());
}

int32_t NumPolilinhas(const TipoArquivoDXF& a)
{
    // The count is clamped to the array length, so an overlarge count never indexes past the
    // array; a negative count gives 0.
    return std::clamp<int32_t>(a.Contagem.NumPolilinhas, 0, static_cast<int32_t>(a.Polilinhas.size()));
}

// The store's polyline boxes, built on the first drawing of its arrays.
const std::vector<Caixa>& CaixasDe(const TipoArquivoDXF& a)
{
    const int32_t n = NumPolilinhas(a);
    std::vector<Caixa>& caixas = a.CaixasPolilinhas;
    // The cache is rebuilt only when its size differs from the polyline count, so clearing it, as
    // a new load does, forces a rebuild.
    if (caixas.size() == static_cast<std::size_t>(n)) return caixas;
    caixas.assign(static_cast<std::size_t>(n), Caixa{1, 1, 0, 0});
    for (int32_t k = 0; k < n; ++k) {
        const TipoPolilinhaDXF& p = a.Polilinhas[static_cast<std::size_t>(k)];
        // A polyline whose vertex range fails the check keeps the start box, and its vertices are
        // never read here.
        if (!VerticesValidos(a, p)) continue;
        Caixa cx{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int32_t v = p.PrimeiroVertice; v < p.PrimeiroVertice + p.NumVertices; ++v) {
            const TipoVerticeDXF& q = a.Vertices[static_cast<std::size_t>(v - 1)];
            cx.xmin = std::min(cx.xmin, q.X);
            cx.xmax = std::max(cx.xmax, q.X);
            cx.ymin = std::min(cx.ymin, q.Y);
            cx.ymax = std::max(cx.ymax, q.Y);
        }
        caixas[static_cast<std::size_t>(k)] = cx;
    }
    return caixas;
}

// Whether a world box lies at least partly in the visible window.
bool CaixaVisivel(const Caixa& c, const TransformacaoDXF& t, const JanelaVisivel& j)
{
    if (c.xmin > c.xmax) return false;
    // The corners are compared by min and max, so the test holds whichever order the transform
    // puts them in. Touching a window edge counts as visible.
    const double x1 = t.X(c.xmin), x2 = t.X(c.xmax), y1 = t.Y(c.ymin), y2 = t.Y(c.ymax);
    return std::max(x1, x2) >= -j.esquerda && std::min(x1, x2) <= j.largura - j.esquerda
        && std::max(y1, y2) >= -j.topo && std::min(y1, y2) <= j.altura - j.topo;
}

// A segment with both ends outside the window that still crosses it (Liang-Barsky).
bool CruzaJanela(double x1, double y1, double x2, double y2, const JanelaVisivel& j)
{
    const double dx = x2 - x1, dy = y2 - y1;
    // t0 and t1 bound the part of the segment inside the window: each edge raises t0 where the
    // segment enters and lowers t1 where it leaves. Example, with esquerda 0 and largura 100: x
    // from -50 to 150 gives t0 = 0.25 and t1 = 0.75.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + j.esquerda, j.largura - j.esquerda - x1, y1 + j.topo, j.altura - j.topo - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to an edge is wholly outside when its q is negative; otherwise that
        // edge does not limit it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

int32_t CorDaCurva(float elevacao, const EstiloCurvas& e)
{
    // With no legend interval, every contour takes the main colour; otherwise only master contours
    // do.
    return e.legendas >= 1 && !EhCurvaMestra(elevacao, e.legendas) ? e.corSecundaria : e.corPrincipal;
}

std::string SemBrancosTexto(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Twips to whole pixels, rounded to the nearest in the current rounding mode.
int32_t Pixel(double twips) { return static_cast<int32_t>(std::nearbyint(twips / TwipsPorPixel)); }

// The label test of a drawn contour segment (k - f counts from the polyline's first vertex).
bool RecebeRotulo(double xa, double ya, double xb, double yb, int32_t kf, int32_t n, const TransformacaoDXF& t,
                  const JanelaVisivel& j)
{
    // At zoom 1 the label goes past the middle of the polyline: with n = 9, (n - 1)/2 = 4, so only
    // segments starting at offset 5 or later qualify. At other zooms the segment's start must lie
    // 480 twips inside the left edge and 240 inside the top, and its end as far inside the right
    // and bottom edges.
    if (t.fatorZoom == 1.0) return kf > (n - 1) / 2;
    return xa > 480 - j.esquerda && ya > 240 - j.topo && xb < j.largura - j.esquerda - 480
        && yb < j.altura - j.topo - 240;
}

void DesenhaPolilinha(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TipoPolilinhaDXF& p,
                      const TransformacaoDXF& t, const JanelaVisivel& j, const EstiloCurvas& e)
{
    const int32_t cor = CorDaCurva(p.Elevacao, e);
    const bool mestra = e.legendas >= 1 && EhCurvaMestra(p.Elevacao, e.legendas);
    const int32_t f = p.PrimeiroVertice, n = p.NumVertices;
    // Screen steps shorter than this are merged into the next one; fast drawing triples the
    // threshold.
    const float perto = 15.0f * static_cast<float>(e.passo);
    auto tela = [&](int32_t v, double& x, double& y) {
        const TipoVerticeDXF& q = a.Vertices[static_cast<std::size_t>(v - 1)];
        x = t.X(q.X);
        y = t.Y(q.Y);
    };
    bool rotulada = false;
    double xa, ya, xb, yb;
    tela(f, xa, ya);
    for (int32_t k = f; k <= f + n - 2; ++k) {
        tela(k + 1, xb, yb);
        const float dx = static_cast<float>(xb) - static_cast<float>(xa);
        const float dy = static_cast<float>(yb) - static_cast<float>(ya);
        // A short step is skipped without moving the start, so the next vertex is measured from
        // the same point. Example, f = 1 and n = 4: k runs 1 to 3, and at k = 3 the second test
        // fails, so the last segment is always processed.
        if (std::sqrt(dx * dx + dy * dy) < perto && k + 1 < f + n - 1) continue;  // passed over, same start
        if (j.Contem(xa, ya) || j.Contem(xb, yb)) {
            l.Segmento(cor, xa, ya, xb, yb);
            // At most one label per polyline: on the first segment with an end inside the window
            // that passes RecebeRotulo.
            if (mestra && !rotulada && RecebeRotulo(xa, ya, xb, yb, k - f, n, t, j)) {
                // The label sits at the segment's midpoint, raised 90 twips, converted to pixels.
                // The elevation is formatted to whole units, with its spaces removed.
                l.rotulos.push_back({Pixel((xa + xb) / 2), Pixel((ya + yb) / 2 - 90),
                                     SemBrancosTexto(FormataComPreenchimento(p.Elevacao, "0")), e.corPrincipal});
                rotulada = true;
            }
        } else if (CruzaJanela(xa, ya, xb, yb, j)) {
            // Both ends outside, the segment across the window: drawn, never labelled.
            l.Segmento(cor, xa, ya, xb, yb);
        }
        xa = xb;
        ya = yb;
    }
}

} // namespace

void ListaDesenhoDXF::Segmento(int32_t cor, double x1, double y1, double x2, double y2)
{
    // Each colour has exactly one group. The last group is tried first; otherwise the colour is
    // looked up, then appended if new or rotated to the end, which keeps the other groups in their
    // order.
    if (tracos.empty() || tracos.back().cor != cor) {
        auto it = std::find_if(tracos.begin(), tracos.end(), [cor](const TracosDXF& g) { return g.cor == cor; });
        if (it == tracos.end()) {
            tracos.push_back({cor, {}});
        } else if (it != tracos.end() - 1) {
            // Keep the colour last used at the end, where the next segment looks first.
            std::rotate(it, it + 1, tracos.end());
        }
    }
    tracos.back().segmentos.push_back(
        {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2)});
}

std::size_t ListaDesenhoDXF::NumSegmentos() const
{
    std::size_t n = 0;
    for (const TracosDXF& g : tracos) n += g.segmentos.size();
    return n;
}

TransformacaoDXF TransformacaoAtual()
{
    TransformacaoDXF t;
    const double ce = ComprimentoEValido(AreaTrabalho.ComprimentoE);
    const double cn = ComprimentoNValido(AreaTrabalho.ComprimentoN);
    const double z = FatorZoom;
    t.fatorZoom = z;
    // bx and by make ax·OrigemE + bx = 0 and ay·OrigemN + by = AlturaDesenho·z. Since ax·100·ce =
    // LarguraDesenho·z, a width of 100·ce world units spans the drawing width at zoom 1. ay is
    // negative, so a larger N gives a smaller value.
    t.ax = VistaPlanta.LarguraDesenho / 100.0 / ce * z;
    t.bx = -AreaTrabalho.OrigemE * t.ax;
    t.ay = -VistaPlanta.AlturaDesenho / 100.0 / cn * z;
    t.by = -AreaTrabalho.OrigemN * t.ay + VistaPlanta.AlturaDesenho * z;
    return t;
}

int IntervaloDasLegendas(int16_t legendas)
{
    // Any other setting gives 0, which EhCurvaMestra treats as no master contours.
    switch (legendas) {
    case 1: return 10;
    case 2: return 5;
    case 3: return 1;
    default: return 0;
    }
}

bool EhCurvaMestra(float elevacao, int16_t legendas)
{
    const int intervalo = IntervaloDasLegendas(legendas);
    if (intervalo == 0) return false;
    // The elevation is rounded before the test: with interval 10, 99.6 rounds to 100 and is a
    // master, 95 is not. A negative multiple gives -0, which compares equal to 0.
    return std::fmod(std::nearbyint(static_cast<double>(elevacao)), intervalo) == 0;
}

void DesenhaLinhasDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t,
                      const JanelaVisivel& j, const EstiloCurvas& e)
{
    const int32_t n = std::clamp<int32_t>(a.Contagem.NumLinhas, 0, static_cast<int32_t>(a.Linhas.size()));
    for (int32_t i = 0; i < n; ++i) {
        const TipoLinhaDXF& s = a.Linhas[static_cast<std::size_t>(i)];
        const double x1 = t.X(s.X1), y1 = t.Y(s.Y1), x2 = t.X(s.X2), y2 = t.Y(s.Y2);
        // Only what can show: a line entirely beside the window draws no pixel.
        if (!j.Contem(x1, y1) && !j.Contem(x2, y2) && !CruzaJanela(x1, y1, x2, y2, j)) continue;
        l.Segmento(CorDaCurva(s.Z, e), x1, y1, x2, y2);
    }
}

void DesenhaPolilinhasDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t,
                          const JanelaVisivel& j, const EstiloCurvas& e)
{
    const std::vector<Caixa>& caixas = CaixasDe(a);
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        // The boxes are indexed as the polylines and sized to the clamped count, which keeps i
        // within the array.
        if (!CaixaVisivel(caixas[i], t, j)) continue;
        DesenhaPolilinha(l, a, a.Polilinhas[i], t, j, e);
    }
}

void DesenhaCirculosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t, int32_t cor,
                        double oeste, double leste, double sul, double norte)
{
    const int32_t n = std::clamp<int32_t>(a.Contagem.NumCirculos, 0, static_cast<int32_t>(a.Circulos.size()));
    for (int32_t i = 0; i < n; ++i) {
        const TipoCirculoDXF& c = a.Circulos[static_cast<std::size_t>(i)];
        const double cx = t.X(c.X), cy = t.Y(c.Y);
        // The screen radius is the difference between the transformed x of centre + radius and of
        // the centre.
        const double r = t.X(double(c.X) + c.Raio) - cx;
        // Circles are tested against the work-area edges passed in, not against the visible
        // window.
        if (cx - r >= oeste && cx + r <= leste && cy + r >= norte && cy - r <= sul) l.circulos.push_back({cx, cy, r, cor});
    }
}

void DesenhaArcosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t, int32_t cor)
{
    const int32_t n = std::clamp<int32_t>(a.Contagem.NumArcos, 0, static_cast<int32_t>(a.Arcos.size()));
    for (int32_t i = 0; i < n; ++i) {
        const TipoArcoDXF& c = a.Arcos[static_cast<std::size_t>(i)];
        const double cx = t.X(c.X), cy = t.Y(c.Y);
        // Arcs are not culled, and their angles pass through as stored.
        l.arcos.push_back({cx, cy, t.X(double(c.X) + c.Raio) - cx, c.AnguloInicial, c.AnguloFinal, cor});
    }
}

void DesenhaPontosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t,
                      const JanelaVisivel& j)
{
    const int32_t n = std::clamp<int32_t>(a.Contagem.NumPontos, 0, static_cast<int32_t>(a.Pontos.size()));
    // Room for the cross and the label right of the point.
    JanelaVisivel perto = j;
    perto.esquerda += 1500;
    perto.topo += 300;
    perto.largura += 1800;
    perto.altura += 600;
    for (int32_t i = 0; i < n; ++i) {
        const TipoPontoDXF& p = a.Pontos[static_cast<std::size_t>(i)];
        const double x = t.X(p.X), y = t.Y(p.Y);
        if (!perto.Contem(x, y)) continue;
        // The cross extends 30 before and 45 after the point on each axis.
        l.Segmento(CorPontosCotados, x - 30, y, x + 45, y);
        l.Segmento(CorPontosCotados, x, y - 30, x, y + 45);
        l.rotulos.push_back({Pixel(x) + 1, Pixel(y) - 1, FormataComPreenchimento(p.Z, "0.00"), CorPontosCotadosTexto});
    }
}

void DesenhaTextoVetorial(ListaDesenhoDXF& l, const std::string& texto, double x, double y, double h,
                          double angulo, double fatorLargura, int32_t cor)
{
    // Glyph coordinates are in sixths of the height: h = 60 gives u = 10.
    const double u = h / 6;
    const double c = std::cos(angulo), s = std::sin(angulo);
    double a0 = 0;
    InterfaceQuarnel& q = Quarnel();
    for (const char ch : texto) {
        TipoLetraVetorial letra{};
        q.Letra_Coord(&letra, static_cast<uint8_t>(ch));
        // The points come in stroke pairs; at most 15 strokes of a glyph are drawn.
        for (int k = 0; k < letra.NumPontos / 2 && k < 15; ++k) {
            const auto& p1 = letra.Pontos[2 * k];
            const auto& p2 = letra.Pontos[2 * k + 1];
            const double a1 = a0 + u * fatorLargura * p1[0], a2 = a0 + u * fatorLargura * p2[0];
            const double b1 = u * p1[1], b2 = u * p2[1];
            // The offsets along (a) and across (b) the baseline are rotated by angulo. The across
            // term is subtracted from y.
            l.Segmento(cor, x + a1 * c - b1 * s, y - (a1 * s + b1 * c), x + a2 * c - b2 * s, y - (a2 * s + b2 * c));
        }
        // Each character advances by its width plus 2 units: a width of 4 with u = 10 and factor 1
        // moves 60.
        a0 += (letra.Largura + 2) * u * fatorLargura;
    }
}

void DesenhaTextosDXF(ListaDesenhoDXF& l, const TipoArquivoDXF& a, const TransformacaoDXF& t, int32_t cor)
{
    const int32_t n = std::clamp<int32_t>(a.Contagem.NumTextos, 0, static_cast<int32_t>(a.Textos.size()));
    for (int32_t i = 0; i < n; ++i) {
        const TipoTextoDXF& x = a.Textos[static_cast<std::size_t>(i)];
        // The height is the difference of the transformed x of Altura and of 0, so the translation
        // cancels.
        const double h = t.X(x.Altura) - t.X(0);
        // The text is a length-prefixed byte string: byte 0 holds the length, capped here at 50.
        const std::string bytes(reinterpret_cast<const char*>(x.Texto + 1), std::min<std::size_t>(x.Texto[0], 50));
        // The record's own width factor is not used.
        DesenhaTextoVetorial(l, bytes, t.X(x.X), t.Y(x.Y), h, x.Rotacao, 1, cor);
    }
}

ListaDesenhoDXF ListaTopografia(const TransformacaoDXF& t, const JanelaVisivel& j)
{
    ListaDesenhoDXF l;
    // Contour labels in the plain face: they stand apart from the spot heights' and the network's.
    l.negrito = false;
    if (OcultaDXFTopografia) return l;
    const EstiloCurvas e{IntervaloLegendas, CorPrincipalTopografia, CorSecundariaTopografia,
                         DesenhoRapidoTopografia ? 3 : 1};
    DesenhaLinhasDXF(l, DXFTopografia, t, j, e);
    DesenhaPolilinhasDXF(l, DXFTopografia, t, j, e);
    if (TextosDXFTopografia) DesenhaTextosDXF(l, DXFTopografia, t, CorPrincipalTopografia);
    return l;
}

ListaDesenhoDXF ListaRuas(const TransformacaoDXF& t, const JanelaVisivel& j)
{
    ListaDesenhoDXF l;
    if (OcultaDXFRuas) return l;
    // No legend, so every street entity takes the main colour and no polyline is labelled.
    const EstiloCurvas e{0, CorPrincipalRuas, 0, 1};
    DesenhaPolilinhasDXF(l, DXFRuas, t, j, e);
    DesenhaLinhasDXF(l, DXFRuas, t, j, e);
    const double oeste = t.X(AreaTrabalho.OrigemE);
    // The work area's east and north edges lie ComprimentoE·100 and ComprimentoN·100 world units
    // from its origin.
    const double leste = t.X(AreaTrabalho.OrigemE + double(AreaTrabalho.ComprimentoE) * 100);
    const double sul = t.Y(AreaTrabalho.OrigemN);
    const double norte = t.Y(AreaTrabalho.OrigemN + double(AreaTrabalho.ComprimentoN) * 100);
    DesenhaCirculosDXF(l, DXFRuas, t, CorPrincipalRuas, oeste, leste, sul, norte);
    DesenhaArcosDXF(l, DXFRuas, t, CorPrincipalRuas);
    if (TextosDXFRuas) DesenhaTextosDXF(l, DXFRuas, t, CorPrincipalRuas);
    return l;
}

ListaDesenhoDXF ListaPontosCotados(const TransformacaoDXF& t, const JanelaVisivel& j)
{
    ListaDesenhoDXF l;
    if (OcultaDXFPontosCotados) return l;
    DesenhaPontosDXF(l, DXFPontosCotados, t, j);
    // When the drawing has no points, its texts take dark green instead of the points' text
    // colour.
    const int32_t corTextos = DXFPontosCotados.Contagem.NumPontos > 0 ? CorPontosCotadosTexto : kVerdeEscuro;
    if (TextosDXFPontosCotados) DesenhaTextosDXF(l, DXFPontosCotados, t, corTextos);
    return l;
}
