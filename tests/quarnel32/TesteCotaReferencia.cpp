// The library's indexed search against a plain full scan written here from
// the search's description, on random contour drawings: same found flag, same
// elevation.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "tests/quarnel32/DesenhoQuarnel.h"
#include "tests/quarnel32/DxfDeTeste.h"
#include "tests/support/PastaTemporaria.h"

namespace
{

// One crossing of the search line with a contour: the point in whole centimetres, as Cruza rounds
// it, and the contour's elevation.
struct Cruz {
    int64_t x, y;
    float z;
};

// Slope dy/dx of a segment. A vertical one gets 9999 when it points up and -9999 otherwise, so
// downward and zero-length segments both take -9999.
double Inclinacao(int64_t dx, int64_t dy)
{
    return dx == 0 ? (dy > 0 ? 9999.0 : -9999.0) : double(dy) / double(dx);
}

// Crossing of the line through (qx, qy) with slope m and the segment from (x1, y1) to (x2, y2). It
// fails when the two are parallel within 0.001 in slope, when the point is not finite or lies
// beyond 4e9 cm, or when it falls outside the segment's box. Otherwise c gets the rounded point
// and z.
bool Cruza(int32_t qx, int32_t qy, double m, int64_t x1, int64_t y1, int64_t x2, int64_t y2, float z, Cruz& c)
{
    const double s = Inclinacao(x2 - x1, y2 - y1);
    // Written as a negated comparison so that a NaN difference also counts as parallel.
    if (!(std::fabs(m - s) > 0.001)) return false;
    double X, Y;
    // Vertical segment: X is the segment's own X, and only Y comes from the search line.
    if (std::fabs(s) == 9999) {
        X = double(x1);
        Y = std::nearbyint((double(x1) - qx) * m + qy);
    } else if (s == 0) {
        Y = double(y1);
        X = std::nearbyint((Y - qy) / m + qx);
    } else {
        // General case: setting y1 + s(x - x1) equal to qy + m(x - qx) gives this x. Y is then
        // taken from the search line at the unrounded x.
        const double x = (qx * m + (double(y1) - qy) - double(x1) * s) / (m - s);
        X = std::nearbyint(x);
        Y = std::nearbyint((x - qx) * m + qy);
    }
    if (!std::isfinite(X) || !std::isfinite(Y) || std::fabs(X) > 4e9 || std::fabs(Y) > 4e9) return false;
    // The box test is inclusive, so a crossing at a shared vertex is found on both segments that
    // meet there; Referencia drops the repeat.
    if (X < std::min(x1, x2) || X > std::max(x1, x2) || Y < std::min(y1, y2) || Y > std::max(y1, y2)) return false;
    c = {int64_t(X), int64_t(Y), z};
    return true;
}

// Distance worked out in doubles from the exact integer coordinates, and narrowed to float only at
// the end.
float Dist(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    return float(std::sqrt(double(x2 - x1) * double(x2 - x1) + double(y2 - y1) * double(y2 - y1)));
}

// Full scan with the search's rules. For each of n directions through the query it collects
// crossings and estimates the elevation from the crossings around the query. It keeps the estimate
// with the shortest span. It returns false with cota 0 when no direction gives an estimate, or at
// once when a parabola fit meets a zero pivot.
bool Referencia(const DesenhoLido& d, int32_t qx, int32_t qy, float raio, int n, float& cota)
{
    cota = 0;
    std::vector<float> est, vao;
    // Stops once 60 estimates are held, so later directions are not tried.
    for (int k = 0; k < n && est.size() < 60; ++k) {
        // Directions step by pi/n; k = 0 gives the nearly vertical line the tie test uses.
        const double m = std::tan(k * std::numbers::pi / n - 1.5807963267948966);
        std::vector<Cruz> c;
        // A segment is tried only when its first vertex lies within raio metres of the query.
        // Coordinates are in cm, hence the division by 100.
        auto perto = [&](int64_t x, int64_t y) {
            return float(std::sqrt(double(x - qx) * double(x - qx) + double(y - qy) * double(y - qy)) / 100.0) <= raio;
        };
        for (int p = 0; p < d.contagem.NumPolilinhas; ++p) {
            const TipoPolilinhaDXF& pl = d.polilinhas[p];
            // PrimeiroVertice counts from 1.
            const TipoVerticeDXF* v = &d.vertices[pl.PrimeiroVertice - 1];
            // Closed here means more than two vertices with the last one repeating the first.
            const bool fechada =
                pl.NumVertices > 2 && v[0].X == v[pl.NumVertices - 1].X && v[0].Y == v[pl.NumVertices - 1].Y;
            // Last segment that gave a crossing within the radius; -2 keeps segment 0 from
            // matching it.
            int ultimoK = -2;
            Cruz anterior{}, primeiro{};
            bool temPrimeiro = false;
            for (int s = 0; s + 1 < pl.NumVertices; ++s) {
                Cruz x;
                if (!perto(v[s].X, v[s].Y) || !Cruza(qx, qy, m, v[s].X, v[s].Y, v[s + 1].X, v[s + 1].Y, pl.Elevacao, x))
                    continue;
                // A crossing repeats in two cases. Either the segment just before gave the same
                // point (the vertex both share), or, on a closed polyline, the last segment meets
                // the closing vertex that segment 0 already gave.
                const bool rep = (ultimoK == s - 1 && anterior.x == x.x && anterior.y == x.y) ||
                                 (fechada && temPrimeiro && s > 0 && s == pl.NumVertices - 2 && primeiro.x == x.x &&
                                  primeiro.y == x.y);
                if (s == 0) {
                    primeiro = x;
                    temPrimeiro = true;
                }
                ultimoK = s;
                anterior = x;
                // A repeat still updates ultimoK and anterior, so a run of equal points is kept
                // once.
                if (!rep) c.push_back(x);
            }
        }
        // Lines get no repeat check, so two identical lines give two crossings.
        for (int i = 0; i < d.contagem.NumLinhas; ++i) {
            const TipoLinhaDXF& l = d.linhas[i];
            Cruz x;
            if (perto(l.X1, l.Y1) && Cruza(qx, qy, m, l.X1, l.Y1, l.X2, l.Y2, l.Z, x)) c.push_back(x);
        }
        // Exchange sort by X. It is not stable: among crossings sharing an X, the swaps decide the
        // order and so which crossing the estimate reads. Example: X 10 (Z 101), X 10 (Z 103), X
        // -10. At s = 0 the first and third swap, giving -10, 10 (103), 10 (101).
        for (size_t s = 0; s + 1 < c.size(); ++s)
            for (size_t j = s + 1; j < c.size(); ++j)
                if (c[j].x < c[s].x) std::swap(c[j], c[s]);
        // There must be crossings on both sides of the query's X.
        if (c.size() < 2 || c.front().x > qx || c.back().x < qx) continue;
        // s becomes the first crossing at or past the query's X. If that is the first crossing,
        // the query lies on it and the direction is skipped.
        size_t s = 0;
        while (c[s].x < qx) ++s;
        if (s == 0) continue;
        // Different elevations: linear interpolation in X, with the straight distance between the
        // two crossings as the span. In the sort's example, Z 100 at X -10 and Z 103 at X 10 give
        // 101.5 at X 0.
        if (c[s - 1].z != c[s].z) {
            est.push_back(float(double(c[s - 1].z) + (double(c[s].z) - c[s - 1].z) * (double(qx) - c[s - 1].x) /
                                                         (double(c[s].x) - c[s - 1].x)));
            vao.push_back(Dist(c[s - 1].x, c[s - 1].y, c[s].x, c[s].y));
            continue;
        }
        // Equal elevations on both sides: a parabola through three crossings, which needs a third
        // one.
        if (c.size() <= 2) continue;
        // A query before the second crossing takes the first three crossings, with a being c[0].
        if (s == 1) s = 2;
        const Cruz& a = c[s - 2];
        const Cruz& b = c[s - 1];
        const Cruz& e = c[s];
        // Abscissae are distances along the search line from a, so a sits at 0.
        const float px[3] = {0, Dist(a.x, a.y, b.x, b.y), Dist(a.x, a.y, e.x, e.y)};
        const float pz[3] = {a.z, b.z, e.z};
        // S holds the power sums of the abscissae up to the fourth, and T the sums of z times the
        // first three powers. These are the normal equations of a quadratic fit, which for three
        // points give the parabola through them.
        double S[5] = {}, T[3] = {};
        for (int i = 0; i < 3; ++i) {
            double pot = 1;
            for (int p = 0; p < 5; ++p) {
                S[p] += pot;
                if (p < 3) T[p] += pot * pz[i];
                pot *= px[i];
            }
        }
        double M[3][4];
        for (int r = 0; r < 3; ++r) {
            for (int cc = 0; cc < 3; ++cc) M[r][cc] = S[r + cc];
            M[r][3] = T[r];
        }
        // Gaussian elimination without row swaps. A zero pivot ends the whole search with nothing,
        // as when a doubled vertex makes a and b coincide.
        for (int r = 0; r < 3; ++r) {
            const double pivo = M[r][r];
            if (pivo == 0) return false;
            // Columns run right to left, so M[i][r] stays unchanged for every other column and is
            // zeroed last.
            for (int cc = 3; cc >= r; --cc) {
                M[r][cc] /= pivo;
                for (int i = r + 1; i < 3; ++i) M[i][cc] -= M[i][r] * M[r][cc];
            }
        }
        // Back substitution, with each coefficient narrowed to float.
        const float a2 = float(M[2][3]), a1 = float(M[1][3] - M[1][2] * a2),
                    a0 = float(M[0][3] - M[0][1] * a1 - M[0][2] * a2);
        // Query's distance from a, rounded to whole cm and held in 64 bits so dd * dd cannot
        // overflow at large distances.
        const int64_t dd = int64_t(std::nearbyint(Dist(a.x, a.y, qx, qy)));
        est.push_back(float(double(a0) + double(a1) * double(dd) + double(a2) * double(dd * dd)));
        // The span lies between the two equal-elevation crossings, or between a and b when the
        // shift made a and b the equal pair.
        vao.push_back(b.z == e.z ? Dist(b.x, b.y, e.x, e.y) : Dist(a.x, a.y, b.x, b.y));
    }
    // The shortest non-zero span wins, and ties keep the earlier estimate. The best is stored
    // rounded: after a span of 10.4, a later 10.2 does not beat the 10 held.
    double melhor = 9999999;
    bool achou = false;
    for (size_t i = 0; i < est.size(); ++i)
        if (vao[i] != 0 && vao[i] < melhor) {
            melhor = std::nearbyint(double(vao[i]));
            cota = est[i];
            achou = true;
        }
    return achou;
}

// Polyline groups with coordinates in metres on layer C; fechada sets flag 70 to 1.
std::string Polilinha(const std::vector<std::pair<double, double>>& pontos, double z, bool fechada)
{
    std::string g = G(0, "LWPOLYLINE") + G(8, "C") + G(90, std::to_string(pontos.size())) +
                    G(70, fechada ? "1" : "0") + G(38, z);
    for (const auto& [x, y] : pontos) g += G(10, x) + G(20, y);
    return g;
}

// Wavy contours, some closed rings, some straight lines, at UTM-like coordinates (m).
std::string CurvasOnduladas(std::mt19937& gerador)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::string grupos;
    // Forty open wavy polylines 7 m apart, each with 60 vertices 5 m apart, at elevations from 100
    // up.
    for (int nivel = 0; nivel < 40; ++nivel) {
        std::vector<std::pair<double, double>> p;
        for (int k = 0; k < 60; ++k) p.push_back({300000 + k * 5.0, 7500000 + nivel * 7.0 + 3 * std::sin(k * 0.3 + nivel)});
        grupos += Polilinha(p, 100.0 + nivel, false);
    }
    // Six concentric closed rings of 24 vertices with radii of 8 to 48 m, at elevations from 199
    // down.
    for (int anel = 1; anel <= 6; ++anel) {
        std::vector<std::pair<double, double>> p;
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2 * std::numbers::pi / 24;
            p.push_back({300150 + anel * 8 * std::cos(a), 7500150 + anel * 8 * std::sin(a)});
        }
        grupos += Polilinha(p, 200.0 - anel, true);
    }
    // Thirty random lines in the 300 m square, at elevations cycling from 150 to 154.
    for (int i = 0; i < 30; ++i)
        grupos += Linha("C", 300000 + u(gerador) * 300, 7500000 + u(gerador) * 300, 300000 + u(gerador) * 300,
                        7500000 + u(gerador) * 300, 150 + i % 5);
    return grupos;
}

// Everything on a one-metre grid, with few elevations: search lines through
// vertices (a crossing shared by two segments), crossings sharing an X (the
// exchange sort's ties), equal elevations either side (the parabola),
// horizontal and vertical segments, closed polylines and repeated lines.
std::string GradeInteira(std::mt19937& gerador)
{
    // passo moves a walk at most one metre per vertex; lado is a diamond's half size; canto is a
    // place within the 40 m area.
    std::uniform_int_distribution<int> passo(-1, 1), lado(1, 4), canto(0, 40);
    std::string grupos;
    for (int r = 0; r < 14; ++r) {
        std::vector<std::pair<double, double>> p;
        int y = r * 3;
        for (int k = 0; k <= 40; ++k) {
            p.push_back({300000.0 + k, 7500000.0 + y});
            y += passo(gerador);
        }
        grupos += Polilinha(p, 100 + r % 3, false);
    }
    // Twelve closed diamonds at random places, with elevations alternating between 110 and 111.
    for (int i = 0; i < 12; ++i) {
        const int cx = canto(gerador), cy = canto(gerador), l = lado(gerador);
        const double x = 300000.0 + cx, y = 7500000.0 + cy;
        grupos += Polilinha({{x - l, y}, {x, y - l}, {x + l, y}, {x, y + l}}, 110 + i % 2, true);
    }
    // Sixteen vertical and sixteen horizontal lines across the area, at whole-metre offsets.
    for (int i = 0; i < 16; ++i) {
        const double c = canto(gerador);
        grupos += Linha("C", 300000 + c, 7500000, 300000 + c, 7500040, 120 + i % 3);
        grupos += Linha("C", 300000, 7500000 + c, 300040, 7500000 + c, 120 + i % 4);
    }
    // The same vertical segment twice, in opposite directions and at elevations 121 and 125: twin
    // crossings that no repeat check drops.
    grupos += Linha("C", 300010, 7500000, 300010, 7500040, 121) + Linha("C", 300010, 7500040, 300010, 7500000, 125);
    return grupos;
}

// Segments of every reach together: long lines across the area and beyond,
// short-stepped polylines, and a polyline with a few long strides.
std::string AlcancesVariados(std::mt19937& gerador)
{
    std::uniform_real_distribution<double> u(0, 1);
    std::string grupos;
    for (int i = 0; i < 25; ++i) {
        const double a = u(gerador) * std::numbers::pi, meio = 500 + u(gerador) * 2000;
        const double cx = 300000 + u(gerador) * 2000, cy = 7500000 + u(gerador) * 2000;
        grupos += Linha("C", cx - meio * std::cos(a), cy - meio * std::sin(a), cx + meio * std::cos(a),
                        cy + meio * std::sin(a), 100 + i);
    }
    // Twenty random walks of 80 steps of up to 8 m, drifting toward +X; every fifth one is closed.
    for (int c = 0; c < 20; ++c) {
        std::vector<std::pair<double, double>> p;
        double x = 300000 + u(gerador) * 2000, y = 7500000 + u(gerador) * 2000;
        for (int k = 0; k < 80; ++k) {
            p.push_back({x, y});
            x += (u(gerador) - 0.3) * 8;
            y += (u(gerador) - 0.5) * 8;
        }
        grupos += Polilinha(p, 150 + c % 4, c % 5 == 0);
    }
    // One polyline mixing 2 m steps with strides of thousands of metres.
    grupos += Polilinha({{299500, 7499500}, {299502, 7499501}, {302500, 7502400}, {302501, 7502402}, {300100, 7501900},
                         {300100, 7500100}},
                        130, false);
    return grupos;
}

struct CasoReferencia {
    const char* nome;
    std::string (*desenho)(std::mt19937&);
    double x0, y0, largura;  // m: where the queries fall
    double grade;            // m: queries on this grid (0: anywhere, to the cm)
    float raioMenor, raioMaior;
    // Fewest of the 500 queries that must find an elevation, so the match is not shown on empty
    // results alone.
    int minimoAchadas;       // of 500 queries
};

TEST(CotaReferencia, IndiceDaOMesmoResultadoQueVarreduraCompleta)
{
    const CasoReferencia casos[] = {
        {"curvas onduladas", CurvasOnduladas, 300000, 7500000, 300, 0, 5, 65, 250},
        {"grade inteira", GradeInteira, 299998, 7499998, 44, 0.5, 1, 30, 250},
        {"alcances variados", AlcancesVariados, 299000, 7499000, 4000, 0, 1, 3000, 100},
    };
    PastaTemporaria pasta;
    for (const CasoReferencia& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Reseeded for each case, so each drawing and its queries repeat from run to run.
        std::mt19937 gerador(7);
        DesenhoLido d = LeDesenho(GravaDXF(pasta.Caminho().string(), std::string(caso.nome) + ".dxf",
                                           SoEntidades(caso.desenho(gerador))));
        ASSERT_EQ(d.estado, 0);
        std::uniform_real_distribution<double> u(0, 1);
        auto coordenada = [&](double origem) {
            const double v = origem + u(gerador) * caso.largura;
            // Query in cm. With a grid the query falls on its points (here whole or half metres),
            // where crossings land on vertices and share an X.
            return static_cast<int32_t>(std::nearbyint((caso.grade > 0 ? std::round(v / caso.grade) * caso.grade : v) * 100));
        };
        int achadas = 0;
        for (int i = 0; i < 500; ++i) {
            const int32_t x = coordenada(caso.x0), y = coordenada(caso.y0);
            float raio = caso.raioMenor + static_cast<float>(u(gerador)) * (caso.raioMaior - caso.raioMenor);
            if (i % 50 == 0) raio = 1e6f;  // beyond the whole drawing
            // Mostly a few directions; now and then more than the 60 estimates kept.
            const int direcoes = i % 25 == 0 ? 61 + i % 10 : 1 + static_cast<int>(u(gerador) * 9);
            float esperado = 0, obtido = -1;
            const bool achouRef = Referencia(d, x, y, raio, direcoes, esperado);
            // ChecaCotaD3 gives -1 when found, so any non-zero result counts as found.
            const bool achou = Quarnel().ChecaCotaD3(d.h, x, y, raio, direcoes, &obtido) != 0;
            ASSERT_EQ(achou, achouRef) << "consulta " << i << " (" << x << ", " << y << ") raio " << raio;
            // Exact equality: the reference must take the same steps in the same float and double
            // precision.
            ASSERT_EQ(obtido, esperado) << "consulta " << i << " (" << x << ", " << y << ") raio " << raio
                                        << " direcoes " << direcoes;
            achadas += achou;
        }
        EXPECT_GE(achadas, caso.minimoAchadas);
        FechaDesenho(d);
    }
}

// Crossings sharing an X at the edge of what the estimate reads: one search
// line (nearly vertical, through the origin) across horizontal lines, so
// each line's crossing has X = its Y / 100; the order in which the exchange
// sort leaves the twins decides which one the parabola takes.
TEST(CotaReferencia, EmpatesNaBordaDoQueAEstimativaLe)
{
    struct Horizontal {
        double y;  // cm
        double z;
    };
    // In each case, twins of elevations 100 and 104 share an X outside the two 101 crossings
    // around the origin. The parabola then takes one of the twins as its first or third point.
    const std::vector<std::vector<Horizontal>> casos = {
        {{-2000, 100}, {-2000, 104}, {-1000, 101}, {1000, 101}},
        {{-1000, 101}, {1000, 101}, {2000, 100}, {2000, 104}},
        {{2000, 100}, {2000, 104}, {-1000, 101}, {1000, 101}},
        {{-1000, 101}, {-3000, 102}, {-2000, 104}, {-2000, 100}, {1000, 101}},
    };
    PastaTemporaria pasta;
    int n = 0;
    for (const auto& linhas : casos) {
        SCOPED_TRACE(n);
        std::string grupos;
        for (const Horizontal& l : linhas) grupos += Linha("C", -50, l.y / 100, 50, l.y / 100, l.z);
        DesenhoLido d = LeDesenho(GravaDXF(pasta.Caminho().string(), "e" + std::to_string(n++) + ".dxf", SoEntidades(grupos)));
        float esperado = 0, obtido = -1;
        // A radius of 100 m reaches each line's first end at X -50 m.
        ASSERT_TRUE(Referencia(d, 0, 0, 100, 1, esperado));
        EXPECT_EQ(Quarnel().ChecaCotaD3(d.h, 0, 0, 100, 1, &obtido), -1);
        EXPECT_EQ(obtido, esperado);
        FechaDesenho(d);
    }
}

}  // namespace
