// Terrain grid, flood mapping and flood export through libquarnel32.so:
//  - the grid at 5 m cells over the 100 MB synthetic contour drawing, with the
//    indexed cells checked against a plain full scan on a sample of cells, and
//    the same grid computed in vertical strips on several threads, to see
//    whether threads would pay;
//  - flood mapping of a 1,000 x 1,000 grid (a valley along a network of 100
//    segments, and a flat grid that floods whole);
//  - the flood export's MB/s (DXF and text) on a grid half flooded at random.
//
//   bench_terreno [folder for the generated drawing]   (default /tmp/drox-bench-dxf)

#include "bench/GeraContornosDXF.h"
#include "bench/LeituraDXF.h"
#include "dxf/BibliotecaQuarnel.h"
#include "tests/quarnel32/FuncoesQuarnel.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

// Wall time in seconds since `desde`, read from the steady clock so that changes to the system
// clock do not disturb the timings.
double Segundos(Relogio::time_point desde) { return std::chrono::duration<double>(Relogio::now() - desde).count(); }

// The cell value as the search describes it, offering every vertex in order.
float ValorPorVarredura(const LeituraDXF& r, int64_t cx, int64_t cy)
{
    // Eight slots, two per quadrant, zero-initialised so that every slot starts unused; slots 2q-2
    // and 2q-1 belong to quadrant q.
    struct Vaga { float d, z; bool usada; } v[8] = {};
    // Keeps the two nearest vertices of each quadrant. A third vertex replaces the farther of the
    // two only when it is strictly nearer: with slots at 3 and 5 m, an offer at 4 m replaces the 5
    // m one, while an offer at 5 m changes nothing. On ties the earlier vertex stays, so the order
    // of the offers matters.
    auto oferece = [&](int64_t x, int64_t y, float z) {
        const int64_t dx = x - cx, dy = y - cy;
        // The quadrant is counted counter-clockwise from +x: dx=0, dy=7 gives 1; dx=-1, dy=0 gives
        // 2; dx=-1, dy=-1 gives 3; dx=0, dy=-5 gives 4.
        const int q = dy >= 0 ? (dx >= 0 ? 1 : 2) : (dx < 0 ? 3 : 4);
        // Coordinates are in hundredths of a metre, so the distance is divided by 100 to give
        // metres.
        const float d = static_cast<float>(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)) / 100.0);
        Vaga& a = v[2 * q - 2];
        Vaga& b = v[2 * q - 1];
        if (!a.usada) a = {d, z, true};
        else if (!b.usada) b = {d, z, true};
        else if (std::max(a.d, b.d) > d) (a.d > b.d ? a : b) = {d, z, true};
    };
    // Polylines with negative elevation are skipped. PrimeiroVertice is 1-based, hence the -1 when
    // indexing `r.v`.
    for (int32_t i = 0; i < r.c.NumPolilinhas; ++i) {
        const TipoPolilinhaDXF& p = r.p[static_cast<size_t>(i)];
        if (p.Elevacao < 0) continue;
        for (int32_t k = 0; k < p.NumVertices; ++k) {
            const TipoVerticeDXF& q = r.v[static_cast<size_t>(p.PrimeiroVertice - 1 + k)];
            // A vertex exactly on the cell centre gives its elevation at once, which also keeps a
            // zero distance out of the 1/d weights below.
            if (q.X == cx && q.Y == cy) return p.Elevacao;
            oferece(q.X, q.Y, p.Elevacao);
        }
    }
    // Inverse-distance-squared mean over at most eight kept vertices. It returns -999 when no
    // vertex was offered.
    float sw = 0, swz = 0;
    bool alguma = false;
    for (const Vaga& s : v)
        if (s.usada) {
            const float w = (1.0f / s.d) * (1.0f / s.d);
            sw += w;
            swz += w * s.z;
            alguma = true;
        }
    return alguma ? swz / sw : -999.0f;
}

// One computed grid: the field's description, its values row by row, and the time spent in
// CalculaGrid2 alone.
struct GradeCalculada {
    TipoDescricaoCampo d{};
    std::vector<float> cotas;
    double segundos = 0;
};

// Only CalculaGrid2 is timed; reading the values out of the field is not. The value buffer is
// sized from the Colunas and Linhas that the call wrote into `g.d`.
GradeCalculada CalculaGrade(QuarnelDXF h, int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, float celula)
{
    GradeCalculada g;
    QuarnelCampo campo = Q().cria_campo();
    QuarnelDXF nenhum = nullptr;
    float progresso = 0;
    const auto t0 = Relogio::now();
    Q().CalculaGrid2(&g.d, &h, &nenhum, campo, &progresso, xmin, xmax, ymin, ymax, celula, celula);
    g.segundos = Segundos(t0);
    g.cotas.resize(static_cast<size_t>(g.d.Colunas) * static_cast<size_t>(g.d.Linhas));
    Q().Le_Campo(campo, g.cotas.data());
    Q().destroi_campo(campo);
    return g;
}

void Grade(const std::string& caminho)
{
    LeituraDXF r;
    auto t0 = Relogio::now();
    LeComoOPrograma(caminho, r);
    std::printf("  desenho lido em %.2f s: %d polilinhas, %d vertices, %.0f x %.0f m\n", Segundos(t0),
                r.c.NumPolilinhas, r.c.NumVertices, (r.xmax - r.xmin) / 100.0, (r.ymax - r.ymin) / 100.0);
    const float celula = 5;
    // One cell: the cost of gathering the points and building the index.
    const GradeCalculada uma = CalculaGrade(r.h, r.xmin, r.xmin + 500, r.ymin, r.ymin + 500, celula);
    const GradeCalculada g = CalculaGrade(r.h, r.xmin, r.xmax, r.ymin, r.ymax, celula);
    const double celulas = double(g.d.Colunas) * g.d.Linhas;
    std::printf("  grade de 5 m: %d x %d = %.0f celulas em %.2f s = %.2f Mcelulas/s (pontos e indice %.2f s, "
                "celulas %.2f s), Z %.2f..%.2f\n",
                g.d.Colunas, g.d.Linhas, celulas, g.segundos, celulas / g.segundos / 1e6, uma.segundos,
                g.segundos - uma.segundos, g.d.Zmin, g.d.Zmax);

    // The indexed cells against a full scan on a sample.
    std::mt19937 gerador(7);
    // Cell indices are 1-based, as CelToCoord2 takes them.
    std::uniform_int_distribution<int32_t> col(1, g.d.Colunas), lin(1, g.d.Linhas);
    constexpr int kAmostra = 200;
    int diferentes = 0;
    double maiorDiferenca = 0;
    t0 = Relogio::now();
    for (int i = 0; i < kAmostra; ++i) {
        const int32_t c = col(gerador), l = lin(gerador);
        // Turns a 1-based cell index into a coordinate in hundredths, given the origin in metres.
        const int64_t cx = Q().CelToCoord2(nullptr, c, r.xmin / 100.0, celula);
        const int64_t cy = Q().CelToCoord2(nullptr, l, r.ymin / 100.0, celula);
        const float esperado = ValorPorVarredura(r, cx, cy);
        // Row-major: cell (c, l) sits at (l-1)*Colunas + (c-1).
        const float obtido = g.cotas[static_cast<size_t>(l - 1) * static_cast<size_t>(g.d.Colunas) + static_cast<size_t>(c - 1)];
        const double dif = std::fabs(double(obtido) - esperado);
        maiorDiferenca = std::max(maiorDiferenca, dif);
        // Relative tolerance with a floor of 1 m. An expected value of 250 m allows 0.0025 m of
        // difference; values near zero allow 1e-5 m.
        if (dif > 1e-5 * std::max(1.0, std::fabs(double(esperado)))) ++diferentes;
    }
    // Seconds per scanned cell. Multiplied by the cell count and divided by 3600, it projects the
    // hours a full scan would take.
    const double porVarredura = Segundos(t0) / kAmostra;
    std::printf("  varredura completa em %d celulas: %d fora da tolerancia, maior diferenca %.3g m; %.1f ms por celula "
                "(a grade inteira por varredura levaria cerca de %.1f h)\n",
                kAmostra, diferentes, maiorDiferenca, porVarredura * 1e3, porVarredura * celulas / 3600);

    // Vertical strips on threads: what threads could give, index built once per strip.
    for (const int threads : {1, 2, 3}) {
        std::vector<GradeCalculada> faixas(static_cast<size_t>(threads));
        // Columns per strip, rounded up: 1001 columns on 3 threads give strips of 334, 334 and
        // 333.
        const int32_t porFaixa = (g.d.Colunas + threads - 1) / threads;
        t0 = Relogio::now();
        std::vector<std::thread> trabalhadores;
        for (int k = 0; k < threads; ++k)
            trabalhadores.emplace_back([&, k] {
                const int32_t x0 = r.xmin + k * porFaixa * 500;
                const int32_t x1 = std::min<int32_t>(r.xmin + (k + 1) * porFaixa * 500, r.xmin + g.d.Colunas * 500);
                faixas[static_cast<size_t>(k)] = CalculaGrade(r.h, x0, x1, r.ymin, r.ymax, celula);
            });
        for (auto& t : trabalhadores) t.join();
        const double s = Segundos(t0);
        bool iguais = true;
        // A strip's column c matches column k*porFaixa + c of the full grid. This comparison
        // assumes that the strip has as many rows as the full grid.
        for (int k = 0; k < threads; ++k) {
            const GradeCalculada& f = faixas[static_cast<size_t>(k)];
            for (int32_t l = 1; l <= f.d.Linhas; ++l)
                for (int32_t c = 1; c <= f.d.Colunas; ++c)
                    iguais = iguais && f.cotas[static_cast<size_t>((l - 1) * f.d.Colunas + c - 1)] ==
                                           g.cotas[static_cast<size_t>((l - 1) * g.d.Colunas + k * porFaixa + c - 1)];
        }
        std::printf("  %d thread(s) em faixas: %.2f s (%.2fx), valores %s\n", threads, s, g.segundos / s,
                    iguais ? "identicos" : "DIFERENTES");
    }
    // The drawing handle is released only after every grid computed from it.
    Quarnel().Destroi(r.h);
}

// Inputs and results of one flood: the ground buffer handed to the field, and, as Le_Inundacao
// fills them, levels, per-cell flags and flooded counts for the maximum and initial cases.
struct Inundacao {
    QuarnelCampo campo = nullptr;
    std::vector<float> chao;
    std::vector<float> nMax, nIni;
    std::vector<int32_t> cMax, cIni;
    float aMax = 0, aIni = 0;
};

void Inunda(const char* nome, int32_t n, const std::vector<float>& chao, const std::vector<int32_t>& xs,
            const std::vector<int32_t>& ys, const std::vector<float>& maximos, const std::vector<float>& iniciais,
            Inundacao& saida)
{
    saida.chao = chao;
    saida.campo = Q().cria_campo();
    // The field spans n cells of 100 units (1 m) from the origin on both axes, over `saida.chao`.
    Q().Atribui_Campo(saida.campo, 0, n * 100, 0, n * 100, 0, 100, 1, 1, saida.chao.data());
    QuarnelRede rede = Q().cria_rede();
    const int32_t nos = static_cast<int32_t>(xs.size());
    // The node count is passed by pointer; consecutive nodes form the segments, so there are
    // size-1 of them.
    Q().Atribui_Rede(rede, 1, maximos.data(), iniciais.data(), xs.data(), ys.data(), &nos);
    float progresso = 0;
    const auto t0 = Relogio::now();
    // Only CalculaInundacao is timed; allocation and reading back are not.
    Q().CalculaInundacao(saida.campo, &progresso, &rede);
    const double s = Segundos(t0);
    const size_t celulas = chao.size();
    saida.nMax.resize(celulas);
    saida.nIni.resize(celulas);
    saida.cMax.resize(celulas);
    saida.cIni.resize(celulas);
    Q().Le_Inundacao(saida.campo, saida.nMax.data(), saida.nIni.data(), saida.cMax.data(), saida.cIni.data(),
                     &saida.aMax, &saida.aIni);
    Q().destroi_rede(rede);
    std::printf("  %-34s %d x %d, %zu segmentos: %.2f s; inundadas %.0f (maxima) e %.0f (inicial) celulas\n", nome, n,
                n, xs.size() - 1, s, saida.aMax, saida.aIni);
}

void Inundacoes()
{
    const int32_t n = 1000;
    {
        Inundacao plana;
        // Flat zero ground with one segment across the middle, at 499.5 to 500.5 m east and 500.5
        // m north. Its levels of 2 and 1 lie above all the ground.
        Inunda("plana:", n, std::vector<float>(size_t(n) * n, 0), {49950, 50050}, {50050, 50050}, {2, 2}, {1, 1}, plana);
        Q().destroi_campo(plana.campo);
    }
    // A valley running north with a river down its floor: 101 nodes.
    std::vector<float> chao(size_t(n) * n);
    // The floor rises 0.02 m per cell away from a winding centre column, 500 + 80 sin(r/150), and
    // 0.001 m per row northward. At row 0, column 600 is 0.02*100 = 2 m.
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) chao[size_t(r) * n + c] = 0.02f * std::fabs(c - 500.0f - 80 * std::sin(r / 150.0f)) + 0.001f * r;
    std::vector<int32_t> xs, ys;
    std::vector<float> maximos, iniciais;
    // Nodes 10 m apart follow the same centre line. Since the floor rises 0.001 m per metre, the
    // levels stay 3 m (maximum) and 1 m (initial) above the floor along the river.
    for (int k = 0; k <= 100; ++k) {
        const double y = k * 10.0;
        xs.push_back(static_cast<int32_t>((500 + 80 * std::sin(y / 150.0)) * 100));
        ys.push_back(static_cast<int32_t>(y * 100));
        maximos.push_back(static_cast<float>(3 + 0.001 * y));
        iniciais.push_back(static_cast<float>(1 + 0.001 * y));
    }
    Inundacao vale;
    Inunda("vale com rio:", n, chao, xs, ys, maximos, iniciais, vale);
    Q().destroi_campo(vale.campo);
}

void Exportacao(const std::string& pasta)
{
    const int32_t n = 1000;
    Inundacao e;
    e.chao.assign(size_t(n) * n, 0);
    e.campo = Q().cria_campo();
    // The same 1 m cells, placed at large offset coordinates.
    Q().Atribui_Campo(e.campo, 30000000, 30000000 + n * 100, 750000000, 750000000 + n * 100, 0, 100, 1, 1, e.chao.data());
    std::mt19937 gerador(3);
    std::bernoulli_distribution metade(0.5);
    e.cIni.resize(e.chao.size());
    e.cMax.resize(e.chao.size());
    for (size_t i = 0; i < e.chao.size(); ++i) {
        e.cIni[i] = metade(gerador) ? 1 : 0;
        e.cMax[i] = metade(gerador) ? 1 : 0;
    }
    // Only the flags are given; the level arrays are null.
    Q().Atribui_Inundacao(e.campo, nullptr, nullptr, e.cMax.data(), e.cIni.data());
    for (const bool texto : {false, true}) {
        const std::string nome = pasta + (texto ? "/inundacao.txt" : "/inundacao.dxf");
        const auto t0 = Relogio::now();
        const int32_t ok = texto ? Q().ExportaInundacaoTXT(e.campo, nome.c_str()) : Q().ExportaInundacao(e.campo, nome.c_str());
        const double s = Segundos(t0);
        double bytes = 0;
        // The text export leaves two files, named with _INI and _MAX before the extension
        // (inundacao_INI.txt); the DXF export leaves one. Their sizes are summed and the files
        // removed.
        for (const char* sufixo : texto ? std::vector<const char*>{"_INI", "_MAX"} : std::vector<const char*>{""}) {
            std::string f = nome;
            if (*sufixo) f.insert(f.rfind('.'), sufixo);
            bytes += static_cast<double>(std::filesystem::file_size(f));
            std::filesystem::remove(f);
        }
        std::printf("  %s: %s, %.1f MB em %.2f s = %.0f MB/s\n", texto ? "texto (_INI e _MAX)" : "DXF",
                    ok ? "gravado" : "FALHOU", bytes / 1e6, s, bytes / 1e6 / s);
    }
    Q().destroi_campo(e.campo);
}

} // namespace

int main(int argc, char** argv)
{
    // The drawing folder is the first argument or the default; it is created if missing, and the
    // drawing is generated at about 100,000,000 bytes.
    const std::string pasta = argc > 1 ? argv[1] : "/tmp/drox-bench-dxf";
    std::filesystem::create_directories(pasta);
    const std::string caminho = pasta + "/contornos-ascii-r2000-100mb.dxf";
    DesenhoGerado gerado;
    if (!GeraContornosDXF(caminho, FormatoBench::AsciiR2000, 100000000, gerado)) {
        std::printf("nao foi possivel gravar %s\n", caminho.c_str());
        return 1;
    }
    std::printf("== grade de terreno sobre o desenho de %.0f MB\n", gerado.bytes / 1e6);
    Grade(caminho);
    std::printf("== mancha de inundacao\n");
    Inundacoes();
    std::printf("== exportacao da inundacao (1000 x 1000, metade inundada ao acaso)\n");
    Exportacao(pasta);
    return 0;
}
