/*
 * Draws the reader object's polylines, lines, circles, arcs and texts on the host's canvas through
 * its callbacks, mapping drawing cm to pixels with JanelaDesenho. A segment is drawn only when one
 * of its ends lies in the window or it crosses a window edge. It then goes through TracaLinha,
 * which cuts it to the square of ±2^30 pixels and rounds it before calling the host. Texts are
 * stroked letter by letter by EscreveVetorial. One atomic, shared by every caller, holds the
 * screen's bits per pixel: DefineBitsTela writes it and ContaCoresTela reads it.
 */
#include "quarnel32/DesenhoDXF.h"

#include "quarnel32/FonteVetorial.h"
#include "quarnel32/RotinasMath.h"
#include "quarnel32/TDXF.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Pixel positions handed to the host stay well inside 32 bits.
constexpr double kLimitePixel = 1073741824.0;  // 2^30

// Starts at 24, so ContaCoresTela gives 2^24 until DefineBitsTela sets another value.
std::atomic<int32_t> g_bitsTela{24};

bool NoLimite(double v) { return std::fabs(v) <= kLimitePixel; }

// A length in whole cm, held inside a range where sums cannot overflow (0 for NaN).
int64_t Centimetros(double v)
{
    // Only NaN fails v == v.
    if (!(v == v)) return 0;
    // Clamping to ±1e15 keeps the cast inside int64 and leaves room to add a 32-bit coordinate
    // without overflow.
    return static_cast<int64_t>(std::nearbyint(std::clamp(v, -1e15, 1e15)));
}

// NaN also gives nullopt, because fabs(NaN) <= limit is false in NoLimite.
std::optional<int32_t> Pixel(double v)
{
    if (!NoLimite(v)) return std::nullopt;
    return static_cast<int32_t>(std::nearbyint(v));
}

// Cuts the segment to the square of representable pixels (Liang-Barsky).
bool CortaNoLimite(double& x1, double& y1, double& x2, double& y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    // t0 and t1 bound the part of the segment that is kept, measured along it from 0 at (x1, y1)
    // to 1 at (x2, y2).
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // The pairs stand for the left, right, bottom and top edges. A point at t lies inside an edge
    // when p*t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + kLimitePixel, kLimitePixel - x1, y1 + kLimitePixel, kLimitePixel - y1};
    for (int i = 0; i < 4; ++i) {
        // With p = 0 the segment is parallel to that edge: it lies wholly outside when q < 0, and
        // otherwise that edge sets no limit.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // Negative p means the segment enters through that edge, which raises t0. Positive p means
        // it leaves there, which lowers t1.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Keeps the start point, because x1 and y1 are overwritten before the end is computed.
    // Example: x1 = 0, x2 = 2^31 with y fixed gives the right edge t = 2^30 / 2^31 = 0.5, so x2
    // becomes 2^30.
    const double ax = x1, ay = y1;
    x1 = ax + t0 * dx;
    y1 = ay + t0 * dy;
    x2 = ax + t1 * dx;
    y2 = ay + t1 * dy;
    return true;
}

} // namespace

JanelaDesenho::JanelaDesenho(const QuarnelCanvas& canvas, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
    : largura_(canvas.largura), altura_(canvas.altura), xmin_(xmin), xmax_(xmax), ymin_(ymin), ymax_(ymax)
{
}

double JanelaDesenho::Coluna(double x) const
{
    // Example: 1000 pixels wide, xmin 0, xmax 10000. Then x = 10000 maps to 1000 / 10000 * 10000 *
    // 0.995 = 995.
    return largura_ / static_cast<double>(xmax_ - xmin_) * (x - static_cast<double>(xmin_)) * 0.995;
}

double JanelaDesenho::Linha(double y) const
{
    // The divisor ymin - ymax is negative, so y = ymax maps to row 0, y = ymin maps to altura *
    // 0.995, and rows grow downward as y falls.
    return altura_ / static_cast<double>(ymin_ - ymax_) * (y - static_cast<double>(ymax_)) * 0.995;
}

bool JanelaDesenho::Dentro(double x, double y) const
{
    // The bounds are inclusive, so a point exactly on the window's edge counts as inside.
    return static_cast<double>(xmin_) <= x && x <= static_cast<double>(xmax_) && static_cast<double>(ymin_) <= y &&
           y <= static_cast<double>(ymax_);
}

bool JanelaDesenho::SegmentoNaJanela(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const
{
    // The tests below use s as dy/dx: y at x = xmax is ay + (xmax - ax) * s. A zero slope is
    // replaced by a tiny one so the divisions by s for the top and bottom edges stay finite.
    double s = Geometria::Inclinacao_Int(x2 - x1, y2 - y1);
    if (s == 0) s = 0.00001;
    const double ax = static_cast<double>(x1), ay = static_cast<double>(y1);
    const double xmin = static_cast<double>(xmin_), xmax = static_cast<double>(xmax_);
    const double ymin = static_cast<double>(ymin_), ymax = static_cast<double>(ymax_);
    // Both comparisons are strict, so an end lying exactly on an edge is not a crossing. The
    // callers pick such ends up with Dentro.
    auto atravessa = [](int64_t a, int64_t b, int64_t borda) { return std::max(a, b) > borda && std::min(a, b) < borda; };
    auto entre = [](double v, double a, double b) { return a < v && v < b; };
    if (atravessa(x1, x2, xmax_) && entre(ay + (xmax - ax) * s, ymin, ymax)) return true;
    if (atravessa(x1, x2, xmin_) && entre(ay + (xmin - ax) * s, ymin, ymax)) return true;
    // This is ax + (ymax - ay) / s, the x where the line meets y = ymax.
    if (atravessa(y1, y2, ymax_) && entre((ax * s + (ymax - ay)) / s, xmin, xmax)) return true;
    if (atravessa(y1, y2, ymin_) && entre((ax * s + (ymin - ay)) / s, xmin, xmax)) return true;
    return false;
}

void TracaLinha(const QuarnelCanvas& canvas, double x1, double y1, double x2, double y2)
{
    if (!canvas.linha) return;
    // Cutting is done only when an end lies beyond 2^30. The line is dropped when it has a
    // non-finite end or lies wholly outside the square.
    if (!(NoLimite(x1) && NoLimite(y1) && NoLimite(x2) && NoLimite(y2)) && !CortaNoLimite(x1, y1, x2, y2)) return;
    // Pixel checks each end again. If it rejects any end, the whole line is dropped.
    const auto a = Pixel(x1), b = Pixel(y1), c = Pixel(x2), d = Pixel(y2);
    if (a && b && c && d) canvas.linha(canvas.ctx, *a, *b, *c, *d);
}

void EscreveVetorial(const QuarnelCanvas& canvas, const uint8_t* caracteres, size_t n, double x, double y,
                     double altura, double angulo, double fatorLargura)
{
    // u is the pixel size of one letter-grid unit, a sixth of the text height.
    const double u = altura / 6;
    const double c = std::cos(angulo), s = std::sin(angulo);
    const double h = canvas.altura;
    double p = 0;
    for (size_t i = 0; i < n; ++i) {
        const TipoLetraVetorial l = LetraVetorial(caracteres[i]);
        // The letter's points are taken in pairs, one stroke per pair. A last unpaired point is
        // never drawn.
        for (int k = 0; k + 1 < l.NumPontos; k += 2) {
            const double lx1 = fatorLargura * u * l.Pontos[k][0] + p, ly1 = u * l.Pontos[k][1];
            const double lx2 = fatorLargura * u * l.Pontos[k + 1][0] + p, ly2 = u * l.Pontos[k + 1][1];
            // Each point is rotated about (x, y) by angulo, then flipped with h - …, because y
            // counts up from the bottom while canvas rows count down.
            TracaLinha(canvas, x + c * lx1 - s * ly1, h - (y + s * lx1 + c * ly1), x + c * lx2 - s * ly2,
                       h - (y + s * lx2 + c * ly2));
        }
        // The pen moves on by the letter's width plus 2 units of spacing, scaled by fatorLargura.
        p += (l.Largura + 2) * u * fatorLargura;
    }
}

void DefineBitsTela(int32_t bitsPorPixel) { g_bitsTela = bitsPorPixel; }

int32_t ContaCoresTela()
{
    // 32 bits per pixel wraps round to 1, as the screen's own count does.
    const uint32_t bits = static_cast<uint32_t>(g_bitsTela.load()) % 32u;
    // Examples: 8 gives 256 and 24 gives 16777216. 32 % 32 = 0 gives 1, and a negative value wraps
    // through the unsigned cast before the modulo.
    return static_cast<int32_t>(1u << bits);
}

// ---------------------------------------------------------------------------
// The reader object's own entities on the canvas.

namespace {

class DesenhoEntidades {
public:
    // Keeps references, so the canvas and the window must outlive this object.
    DesenhoEntidades(const QuarnelCanvas& canvas, const JanelaDesenho& janela) : c_(canvas), j_(janela) {}

    void Segmento(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const
    {
        const double ax = static_cast<double>(x1), ay = static_cast<double>(y1);
        const double bx = static_cast<double>(x2), by = static_cast<double>(y2);
        // A segment with both ends outside the window and no edge crossing is skipped before any
        // pixel work.
        if (!j_.Dentro(ax, ay) && !j_.Dentro(bx, by) && !j_.SegmentoNaJanela(x1, y1, x2, y2)) return;
        TracaLinha(c_, j_.Coluna(ax), j_.Linha(ay), j_.Coluna(bx), j_.Linha(by));
    }

    // Whether a circle shows: a window corner within or on it, or one of its
    // extreme points (top, right, bottom, left) inside the window.
    bool CirculoVisivel(int64_t x, int64_t y, int64_t r, int64_t xmin, int64_t xmax, int64_t ymin,
                        int64_t ymax) const
    {
        const double raio = static_cast<double>(r);
        // A window corner at distance ≤ r lies inside the circle. This catches a circle that
        // encloses the whole window.
        for (const int64_t cx : {xmin, xmax})
            for (const int64_t cy : {ymin, ymax})
                if (raio >= std::hypot(static_cast<double>(cx - x), static_cast<double>(cy - y))) return true;
        const double px = static_cast<double>(x), py = static_cast<double>(y);
        return j_.Dentro(px, py + raio) || j_.Dentro(px + raio, py) || j_.Dentro(px, py - raio) ||
               j_.Dentro(px - raio, py);
    }

    struct Retangulo {
        int32_t esquerda, topo, direita, base;
    };
    std::optional<Retangulo> RetanguloCirculo(int64_t x, int64_t y, int64_t r) const
    {
        // This is the circle's bounding box in pixels. The top comes from y + r, because Linha
        // turns larger y into smaller rows.
        const auto e = Pixel(j_.Coluna(static_cast<double>(x - r)));
        const auto t = Pixel(j_.Linha(static_cast<double>(y + r)));
        const auto d = Pixel(j_.Coluna(static_cast<double>(x + r)));
        const auto b = Pixel(j_.Linha(static_cast<double>(y - r)));
        if (!e || !t || !d || !b) return std::nullopt;
        return Retangulo{*e, *t, *d, *b};
    }

    void Arco(const TipoArcoDXF& a) const
    {
        const double r = a.Raio;
        // The arc's start and end points are rounded to whole cm before they are mapped to pixels.
        const auto sx = Pixel(j_.Coluna(std::nearbyint(a.X + r * std::cos(a.AnguloInicial))));
        const auto sy = Pixel(j_.Linha(std::nearbyint(a.Y + r * std::sin(a.AnguloInicial))));
        const auto ex = Pixel(j_.Coluna(std::nearbyint(a.X + r * std::cos(a.AnguloFinal))));
        const auto ey = Pixel(j_.Linha(std::nearbyint(a.Y + r * std::sin(a.AnguloFinal))));
        const auto ret = RetanguloCirculo(a.X, a.Y, a.Raio);
        if (!sx || !sy || !ex || !ey || !ret) return;
        // This is the counter-clockwise sweep from start to end, lifted by one turn when negative.
        // Example: 350° to 10° gives -340° + 360° = 20°.
        double varredura = double{a.AnguloFinal} - double{a.AnguloInicial};
        if (varredura < 0) varredura += 2 * std::numbers::pi;
        // On one pixel the host would draw the whole circle.
        if (*sx == *ex && *sy == *ey && varredura < std::numbers::pi) return;
        c_.arco(c_.ctx, ret->esquerda, ret->topo, ret->direita, ret->base, *sx, *sy, *ex, *ey);
    }

    void Texto(const TipoTextoDXF& t, double alturaPixels) const
    {
        // Texto[0] is read as the text's length and the characters follow it. At most 50 are
        // drawn.
        const size_t n = std::min<size_t>(t.Texto[0], 50);
        const double h = t.Altura;
        // The text's far end is estimated as n × height along the rotation, in cm, for the
        // visibility test.
        const int64_t fx = t.X + Centimetros(std::cos(t.Rotacao) * static_cast<double>(n) * h);
        const int64_t fy = t.Y + Centimetros(std::sin(t.Rotacao) * static_cast<double>(n) * h);
        if (!j_.Dentro(t.X, t.Y) && !j_.Dentro(static_cast<double>(fx), static_cast<double>(fy)) &&
            !j_.SegmentoNaJanela(t.X, t.Y, fx, fy))
            return;
        const auto x = Pixel(j_.Coluna(t.X));
        const auto y = Pixel(j_.Linha(t.Y));
        if (!x || !y) return;
        // y is passed as canvas height minus the row, because EscreveVetorial counts y from the
        // bottom. h * alturaPixels turns the cm height into pixels.
        EscreveVetorial(c_, t.Texto + 1, n, *x, c_.altura - *y, h * alturaPixels, t.Rotacao, t.FatorLargura);
    }

private:
    const QuarnelCanvas& c_;
    const JanelaDesenho& j_;
};

} // namespace

void TDXF::Desenha(const QuarnelCanvas& canvas, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax)
{
    // A window without width or height has no transform.
    if (!(xmin < xmax) || !(ymin < ymax)) return;
    // The canvas is cleared only when the host gives a clear callback.
    if (canvas.limpa) canvas.limpa(canvas.ctx);
    const JanelaDesenho janela(canvas, xmin, xmax, ymin, ymax);
    const DesenhoEntidades d(canvas, janela);

    const size_t numVertices = vertices_.Tamanho();
    for (size_t i = 0; i < polilinhas_.Tamanho(); ++i) {
        const TipoPolilinhaDXF& p = polilinhas_[i];
        // Vertices outside the array are never read.
        const int64_t primeiro = p.PrimeiroVertice;
        // Vertex numbers are 1-based, so vertex j is element j - 1. Example: PrimeiroVertice 5
        // with 3 vertices draws 5–6 and 6–7 from elements 4, 5 and 6. The cap at numVertices stops
        // reading past the array.
        const int64_t ultimo = std::min<int64_t>(primeiro + int64_t{p.NumVertices} - 1, static_cast<int64_t>(numVertices));
        // A first vertex below 1 would index before the array, so that polyline is skipped.
        if (primeiro < 1) continue;
        for (int64_t j = primeiro; j < ultimo; ++j) {
            const TipoVerticeDXF& a = vertices_[static_cast<size_t>(j - 1)];
            const TipoVerticeDXF& b = vertices_[static_cast<size_t>(j)];
            d.Segmento(a.X, a.Y, b.X, b.Y);
        }
    }
    for (size_t i = 0; i < linhas_.Tamanho(); ++i) {
        const TipoLinhaDXF& l = linhas_[i];
        d.Segmento(l.X1, l.Y1, l.X2, l.Y2);
    }
    for (size_t i = 0; i < circulos_.Tamanho(); ++i) {
        const TipoCirculoDXF& c = circulos_[i];
        // Circles are drawn only when the host gives an ellipse callback, and only when
        // CirculoVisivel passes.
        if (!canvas.elipse || !d.CirculoVisivel(c.X, c.Y, c.Raio, xmin, xmax, ymin, ymax)) continue;
        if (const auto r = d.RetanguloCirculo(c.X, c.Y, c.Raio))
            canvas.elipse(canvas.ctx, r->esquerda, r->topo, r->direita, r->base);
    }
    for (size_t i = 0; i < arcos_.Tamanho(); ++i) {
        const TipoArcoDXF& a = arcos_[i];
        if (canvas.arco && d.CirculoVisivel(a.X, a.Y, a.Raio, xmin, xmax, ymin, ymax)) d.Arco(a);
    }
    // Pixels per cm of drawing height, used to size the text.
    const double alturaPixels = canvas.altura / janela.Altura();
    for (size_t i = 0; i < textos_.Tamanho(); ++i) d.Texto(textos_[i], alturaPixels);
}
