/*
 * Gives the points of the spot-height store (DXFPontosCotados) their elevations from the drawing's
 * texts, and finds the point nearest to a place. AtribuiCotasPontosCotados takes one of two paths:
 * with no point, each text that reads as a number becomes a point; otherwise each point at Z 0
 * takes the value of the nearest numeric text through BuscaTextosCotados. Both paths widen
 * Zmin/Zmax. PontoCotadoMaisProximo searches a grid over the points held in the store's
 * IndicePontos; the grid is built on demand when its count differs from the points, and it is
 * emptied after elevations are assigned. MarcaPontoCotadoProximo shows the point found and
 * remembers it in PontoCotadoMarcado until EsquecePontoCotadoMarcado clears it.
 */
#include "dxf/PontosCotados.h"

#include "base/Formatacao.h"
#include "base/GlobaisDXF.h"
#include "base/JanelaPrincipal.h"
#include "base/ModosVista.h"
#include "base/Mensagens.h"
#include "base/SuperficiePlanta.h"
#include "dxf/ListaDesenhoDXF.h"
#include "dxf/Geometria.h"
#include "dxf/LeArquivoDXF.h"
#include "dxf/TextosCotados.h"
#include "dxf/TextosDXF.h"
#include "platform/Dialogos.h"
#include "platform/NumeroEstrito.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace {

// No point at or beyond this distance is returned, whatever radius the caller gives.
constexpr float kDistanciaBuscaMaxima = 1000;    // m

int32_t NumPontos(const TipoArquivoDXF& a)
{
    // The stored count may disagree with the vector, and clamping keeps every index below its
    // size: a count of 10 over 8 elements gives 8, and a negative count gives 0.
    return std::clamp<int32_t>(a.Contagem.NumPontos, 0, static_cast<int32_t>(a.Pontos.size()));
}

int32_t NumTextos(const TipoArquivoDXF& a)
{
    return std::clamp<int32_t>(a.Contagem.NumTextos, 0, static_cast<int32_t>(a.Textos.size()));
}

// Point coordinates are whole centimetres, so x = 12345 becomes 123.45 m before the distance is
// measured.
float DistanciaEmMetros(double leste, double norte, int32_t x, int32_t y)
{
    return static_cast<float>(DistanciaEntrePontos(leste, norte, x / 100.0, y / 100.0));
}

// A value inside the current extents changes nothing.
void AlargaExtensao(TipoArquivoDXF& a, float z)
{
    if (z > a.Zmax) a.Zmax = z;
    if (z < a.Zmin) a.Zmin = z;
}

// Texts become points, in order, those that read as numbers.
int32_t PontosDosTextos(TipoArquivoDXF& a)
{
    // Counted for the single warning the caller shows.
    int32_t naoNumericos = 0;
    const int32_t n = NumTextos(a);
    std::vector<TipoPontoDXF> pontos;
    // One slot more than the texts, for the spare element appended after the loop.
    pontos.reserve(static_cast<std::size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        const TipoTextoDXF& t = a.Textos[static_cast<std::size_t>(i)];
        const auto z = LeCotaDoTexto(ShortStringParaTexto(t.Texto));
        if (!z) {
            ++naoNumericos;
            continue;
        }
        // The point sits at the text's insertion position, so the points keep the order of their
        // texts.
        pontos.push_back(TipoPontoDXF{t.X, t.Y, *z});
        AlargaExtensao(a, *z);
    }
    // The count leaves out the spare element, so NumPontos never reaches it.
    a.Contagem.NumPontos = static_cast<int32_t>(pontos.size());
    pontos.push_back(TipoPontoDXF{});  // the spare element every entity array carries
    // Any points held before are replaced as a whole.
    a.Pontos = std::move(pontos);
    return naoNumericos;
}

// Points at Z 0 take the nearest numeric text; each text that was the
// nearest so far in a scan of the texts widens the extents. The grids give
// the scan's answers; the status bar shows how far the points have gone.
int32_t CotasDosTextosProximos(TipoArquivoDXF& a)
{
    const int32_t nt = NumTextos(a);
    std::vector<TextoCotado> textos;
    textos.reserve(static_cast<std::size_t>(nt));
    int32_t naoNumericos = 0;
    for (int32_t j = 0; j < nt; ++j) {
        const TipoTextoDXF& t = a.Textos[static_cast<std::size_t>(j)];
        if (const auto v = LeCotaDoTexto(ShortStringParaTexto(t.Texto))) textos.push_back({t.X, t.Y, *v});
        else ++naoNumericos;
    }
    // With no numeric text, every point keeps its Z and the extents stay as they were.
    if (textos.empty()) return naoNumericos;
    // The search holds only the numeric texts, in drawing order; the indices it returns point into
    // this list, not into a.Textos.
    const BuscaTextosCotados busca(std::move(textos));
    const int32_t np = NumPontos(a);
    std::vector<BuscaTextosCotados::PontoResolvido> resolvidos;
    AndamentoDXF andamento;
    for (int32_t i = 0; i < np; ++i) {
        TipoPontoDXF& p = a.Pontos[static_cast<std::size_t>(i)];
        // Only a Z of exactly 0 counts as lacking an elevation; points with any other Z keep it
        // and stay out of the extents pass.
        if (p.Z != 0.0f) continue;
        // The index of the nearest numeric text strictly within kAlcanceTextoCotado, or -1 when
        // there is none.
        const int32_t k = busca.TextoDoPonto(p.X, p.Y);
        // Kept even when unresolved (-1), because the extents pass needs every scanned point
        // together with its answer.
        resolvidos.push_back({p.X, p.Y, k});
        if (k >= 0) {
            p.Z = busca.Textos()[static_cast<std::size_t>(k)].Valor;
            AlargaExtensao(a, p.Z);
        }
        // Progress is reported every 1024 points (i = 0, 1024, 2048, ...); with 4096 points, i =
        // 2048 shows 0.5.
        if ((i & 1023) == 0) andamento.Avanca(static_cast<float>(i) / static_cast<float>(np));
    }
    // A scan through the texts in order would widen the extents with each text that became the
    // nearest so far, not only with the final one; the resolved points let the search find those
    // texts without scanning again.
    busca.AlargaExtensao(resolvidos, a.Zmin, a.Zmax);
    andamento.Avanca(1);
    return naoNumericos;
}

// The grid over the points for the search under the mouse, built into the store.
int32_t Coluna(const IndicePontosDXF& g, double x) { return CelulaDaGrade((x - g.x0) / g.lado, g.colunas); }
// Takes coordinates in metres, as the grid is built from; CelulaDaGrade turns the offset in cells
// into a column or row for the given count.
int32_t Linha(const IndicePontosDXF& g, double y) { return CelulaDaGrade((y - g.y0) / g.lado, g.linhas); }

// Builds counting-sort buckets: the points are counted per cell, the counts are summed into start
// offsets (inicio), and the point indices are placed cell by cell (indices).
void MontaIndice(const TipoArquivoDXF& a, int32_t n)
{
    IndicePontosDXF& g = a.IndicePontos;
    // The old grid is dropped first, so nothing of a previous build survives, even when n = 0.
    g = IndicePontosDXF{};
    // The search compares this count with the points to tell whether the grid is current.
    g.n = n;
    if (n == 0) return;
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (int32_t i = 0; i < n; ++i) {
        const TipoPontoDXF& p = a.Pontos[static_cast<std::size_t>(i)];
        xmin = std::min(xmin, p.X / 100.0);
        xmax = std::max(xmax, p.X / 100.0);
        ymin = std::min(ymin, p.Y / 100.0);
        ymax = std::max(ymax, p.Y / 100.0);
    }
    const double area = std::max((xmax - xmin) * (ymax - ymin), 1.0);
    // The side gives about four points per cell on average: 100 points over 200 m by 100 m give an
    // area of 20000 and a side of sqrt(800) ≈ 28.3 m. The floors on area and side keep coincident
    // or collinear points from giving a zero side.
    g.lado = std::max(std::sqrt(area * 4.0 / n), 0.5);
    g.x0 = xmin;
    g.y0 = ymin;
    g.colunas = std::min<int32_t>(static_cast<int32_t>((xmax - xmin) / g.lado) + 1, 4096);
    // Each axis is capped at 4096 cells; the example gets 8 columns and 4 rows.
    g.linhas = std::min<int32_t>(static_cast<int32_t>((ymax - ymin) / g.lado) + 1, 4096);
    // Recomputed so that columns × side spans the whole width and height, enlarged a little so the
    // largest coordinate falls in the last cell: the example gets 25 m, and x = 200 gives 7.99…,
    // which is column 7.
    g.lado = std::max((xmax - xmin) / g.colunas, (ymax - ymin) / g.linhas) * (1 + 1e-9) + 1e-9;
    const std::size_t celulas = static_cast<std::size_t>(g.colunas) * static_cast<std::size_t>(g.linhas);
    // conta[c + 1] counts the points of cell c; after the prefix sums, conta[c] is the first slot
    // of cell c and conta[celulas] equals n.
    std::vector<int32_t> conta(celulas + 1, 0);
    std::vector<int32_t> celula(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const TipoPontoDXF& p = a.Pontos[static_cast<std::size_t>(i)];
        const std::size_t c = static_cast<std::size_t>(Linha(g, p.Y / 100.0)) * static_cast<std::size_t>(g.colunas)
            + static_cast<std::size_t>(Coluna(g, p.X / 100.0));
        celula[static_cast<std::size_t>(i)] = static_cast<int32_t>(c);
        ++conta[c + 1];
    }
    for (std::size_t c = 0; c < celulas; ++c) conta[c + 1] += conta[c];
    // Copied before the placement loop moves each conta entry to its cell's end.
    g.inicio = conta;
    g.indices.assign(static_cast<std::size_t>(n), 0);
    // Points are placed in ascending index, so each cell lists them in index order.
    for (int32_t i = 0; i < n; ++i) g.indices[static_cast<std::size_t>(conta[static_cast<std::size_t>(celula[static_cast<std::size_t>(i)])]++)] = i;
}

} // namespace

std::optional<float> LeCotaDoTexto(const std::string& texto)
{
    std::string s = texto;
    // Commas become dots, so "12,5" and "12.5" read alike.
    std::replace(s.begin(), s.end(), ',', '.');
    const auto v = LeNumeroEstrito(s, ".");
    // A value beyond the float range is refused rather than turned into infinity.
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*v);
}

void AtribuiCotasPontosCotados()
{
    JanelaPrincipal& janela = Janela();
    TipoArquivoDXF& a = DXFPontosCotados;
    int32_t naoNumericos = 0;
    try {
        // The notice in panel 4 stays until DevolvePainel4 restores the panel.
        janela.DefineTextoStatus(4, "Aguarde... Atribuindo cotas aos pontos cotados.");
        // With no point and no text nothing is done, and no warning follows.
        if (NumPontos(a) == 0) {
            if (NumTextos(a) >= 1) naoNumericos = PontosDosTextos(a);
        } else {
            naoNumericos = CotasDosTextosProximos(a);
        }
    } catch (const std::exception& erro) {
        // Elevations given before the failure stay; the points may have moved.
        InvalidaIndicePontosCotados();
        DevolvePainel4();
        Mostra(Msg::ErroAtribuiCotas, {DescricaoDaFalha(&erro)});
        return;
    }
    // The points were replaced or their Z changed, so the next search builds its grid again.
    InvalidaIndicePontosCotados();
    // The notice goes; a command under way (pan) has its prompt back.
    DevolvePainel4();
    // Shown only when at least one text did not read as a number, with the count of such texts.
    if (naoNumericos > 0)
        Mostra(Msg::TextosNaoNumericosPontosCotados, {std::to_string(naoNumericos)});
}

void InvalidaIndicePontosCotados() { DXFPontosCotados.IndicePontos = IndicePontosDXF{}; }

int32_t PontoCotadoMaisProximo(double norte, double leste, float raio, bool usaRaio)
{
    const TipoArquivoDXF& a = DXFPontosCotados;
    const int32_t n = NumPontos(a);
    // The grid belongs to the points a load put in the store; a count that
    // disagrees (points set without a load) builds it again.
    if (a.IndicePontos.n != n) MontaIndice(a, n);
    // Checked after the grid call, so an emptied store also resets the grid's count.
    if (n == 0) return -1;
    const IndicePontosDXF& g = a.IndicePontos;
    float limite = kDistanciaBuscaMaxima;
    if (usaRaio) limite = std::min(limite, raio);
    // A zero, negative or NaN limit finds nothing; the negated comparison also catches NaN.
    if (!(limite > 0)) return -1;
    // The best starts at the limit, so only points strictly inside it are taken.
    float melhor = limite;
    int32_t achado = -1;
    // The cell that holds the query; the search grows square rings of cells around it.
    const int32_t cx = Coluna(g, leste), cy = Linha(g, norte);
    // Distance from the query to the edge of the block of rings done so far.
    const double dentroX = std::min(leste - (g.x0 + cx * g.lado), g.x0 + (cx + 1) * g.lado - leste);
    const double dentroY = std::min(norte - (g.y0 + cy * g.lado), g.y0 + (cy + 1) * g.lado - norte);
    // A query outside its cell gives a negative term, and the margin drops to 0, which only
    // loosens the bound.
    const double margem = std::max(0.0, std::min(dentroX, dentroY));
    // Enough rings to reach every cell from any cell of the grid.
    const int32_t anelMaximo = std::max(g.colunas, g.linhas);
    for (int32_t k = 0; k <= anelMaximo; ++k) {
        // Every point outside rings 0..k-1 lies at least this far.
        const double minimo = margem + (k - 1) * g.lado;
        // The 1e-3 slack covers comparing a double bound with float distances. Example: margin 3
        // m, side 25 m, best 20 m; ring 1 gives 3, so the search goes on, and ring 2 gives 28 >
        // 20.001, so it stops.
        if (k > 0 && minimo - 1e-3 > melhor) break;
        for (int32_t l = cy - k; l <= cy + k; ++l) {
            if (l < 0 || l >= g.linhas) continue;
            // The top and bottom rows of ring k are walked cell by cell; the rows between them
            // only at their two ends, cx - k and cx + k.
            const bool borda = l == cy - k || l == cy + k;
            for (int32_t c = cx - k; c <= cx + k; c += borda ? 1 : 2 * k) {
                if (c >= 0 && c < g.colunas) {
                    const std::size_t celula = static_cast<std::size_t>(l) * static_cast<std::size_t>(g.colunas) + static_cast<std::size_t>(c);
                    for (int32_t e = g.inicio[celula]; e < g.inicio[celula + 1]; ++e) {
                        const int32_t i = g.indices[static_cast<std::size_t>(e)];
                        const TipoPontoDXF& p = a.Pontos[static_cast<std::size_t>(i)];
                        const float d = DistanciaEmMetros(leste, norte, p.X, p.Y);
                        // On an equal distance the lower index wins. achado holds i + 1, hence the
                        // comparison. A tie with the starting limit is never taken, because achado
                        // is still -1 then.
                        if (d < melhor || (d == melhor && achado >= 0 && i + 1 < achado)) {
                            melhor = d;
                            achado = i + 1;
                        }
                    }
                }
                if (k == 0) break;
            }
        }
    }
    // A 1-based index, or -1 when nothing lay inside the limit.
    return achado;
}

namespace {

// The highlight over the plan: the point's circle in dark red; the previous
// one turned back by the XOR pen (the plan keeps no layer for it).
void DesenhaDestaque(int32_t k)
{
    SuperficiePlanta& s = Superficie();
    // Saved here and restored at the end, so the caller's pen is left as it was.
    const TipoCaneta anterior = s.Caneta;
    const TransformacaoDXF t = TransformacaoAtual();
    auto circulo = [&](int32_t i, CorRGB cor) {
        // k and PontoCotadoMarcado are 1-based.
        const TipoPontoDXF& p = DXFPontosCotados.Pontos[static_cast<std::size_t>(i - 1)];
        s.Circulo(static_cast<float>(t.X(p.X)), static_cast<float>(t.Y(p.Y)), 60, cor);
    };
    s.Caneta.EstiloPreenchimento = PreenchimentoTransparente;
    s.Caneta.ModoDesenho = ModoCopiaCaneta;
    // The new highlight is drawn on every call, even when k is already the marked point.
    circulo(k, RGB(128, 0, 0));
    if (k != PontoCotadoMarcado) {
        // A previous mark beyond the current point count, as after a reload, is not redrawn.
        if (PontoCotadoMarcado > 0 && PontoCotadoMarcado <= NumPontos(DXFPontosCotados)) {
            s.Caneta.ModoDesenho = ModoXorCaneta;
            // Drawing the old circle again with the XOR pen turns the previous highlight back.
            circulo(PontoCotadoMarcado, 0xFFFF7F);
        }
        PontoCotadoMarcado = k;
    }
    s.Caneta = anterior;
}

} // namespace

int32_t MarcaPontoCotadoProximo(int32_t norte, int32_t leste, float raio, bool usaRaio)
{
    // Places arrive in centimetres, and the search works in metres.
    const int32_t k = PontoCotadoMaisProximo(norte / 100.0, leste / 100.0, raio, usaRaio);
    // With no point found, neither the panel nor the mark changes.
    if (k < 1) return -1;
    Janela().DefineTextoStatus(7, "Z: " + FormataComPreenchimento(DXFPontosCotados.Pontos[static_cast<std::size_t>(k - 1)].Z, "0.00"));
    DesenhaDestaque(k);
    return k;
}

void EsquecePontoCotadoMarcado()
{
    // Both are set to -1, which matches no point, since indices start at 1.
    PontoCotadoMarcado = -1;
    PontoCotadoEncontrado = -1;
    Janela().DefineTextoStatus(7, "Z:");
}
