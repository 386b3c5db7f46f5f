// Redraw passes of the network layer and hover hit tests on synthetic networks.
// bench_planta: level-2 passes (clear, then every reach and node) of 1,000,
// 10,000 and 32,000 reaches at zoom 1 and zoomed in 8 times, on a
// 1200 x 800 viewport; then hover hit tests at 32,000 nodes through the index
// and through the plain scan.

#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/SuperficiePlanta.h"
#include "base/TextosRede.h"
#include "mainwindow/DesenhoRede.h"
#include "mainwindow/IndicePlanta.h"
#include "mainwindow/gui/SuperficieImagem.h"
#include "model/TabelasRede.h"
#include "model/TestesPlanta.h"

#include <QGuiApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using Relogio = std::chrono::steady_clock;

constexpr float LarguraPlanta = 18000, AlturaPlanta = 12000;  // twips at zoom 1

// A tree of short reaches, as drawn networks are: nodes on a jittered grid
// over the plan, each draining to its left neighbour, the first of a row to
// the node above it.
void MontaRede(int trechos, std::mt19937& sorteio)
{
    ZeraRede();
    const int nos = trechos + 1;
    const int colunas = static_cast<int>(std::ceil(std::sqrt(nos * LarguraPlanta / AlturaPlanta)));
    const int linhas = (nos + colunas - 1) / colunas;
    const float dx = LarguraPlanta / colunas, dy = AlturaPlanta / linhas;
    std::uniform_real_distribution<float> desvio(-0.3f, 0.3f);
    Nos.Redimensiona(nos);
    Bacias.Redimensiona(trechos);
    NumNos = static_cast<int16_t>(nos);
    NumBacias = static_cast<int16_t>(trechos);
    for (int i = 1; i <= NumNos; ++i) {
        TipoNo& n = Nos[i];
        const int c = (i - 1) % colunas, l = (i - 1) / colunas;
        n.XPlanta = (c + 0.5f + desvio(sorteio)) * dx;
        n.YPlanta = (l + 0.5f + desvio(sorteio)) * dy;
        n.TipoDoNo = static_cast<int16_t>(i % 3);
        n.CotaConfirmada = i % 7 == 0 ? 0 : -1;
        n.NomeNo = TextoCampo("N" + std::to_string(i), LarguraNomeNo);
    }
    for (int k = 1; k <= NumBacias; ++k) {
        TipoBacia& b = Bacias[k];
        const int i = k + 1;
        b.NoInicial = static_cast<int16_t>(i);
        b.NoFinal = static_cast<int16_t>((i - 1) % colunas != 0 ? i - 1 : i - colunas);
        b.XRotulo = (Nos[b.NoInicial].XPlanta + Nos[b.NoFinal].XPlanta) / 2;
        b.YRotulo = (Nos[b.NoInicial].YPlanta + Nos[b.NoFinal].YPlanta) / 2;
        b.IdBacia = TextoCampo("R" + std::to_string(k), LarguraId);
    }
}

// Level 2 clears first; level 1 draws over the picture.
double Passo(SuperficieImagem& s, int repeticoes, int16_t nivel = 2)
{
    const auto t0 = Relogio::now();
    for (int r = 0; r < repeticoes; ++r) {
        if (nivel == 2) s.Limpa();
        NivelRedesenho = nivel;
        DesenhaRede();
    }
    return std::chrono::duration<double, std::milli>(Relogio::now() - t0).count() / repeticoes;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    std::mt19937 sorteio(2002);
    SuperficieImagem superficie;
    superficie.DefineTamanhoJanela(1200, 800);
    InstalaSuperficiePlanta(&superficie);
    std::printf("%-9s %-6s %12s %12s %18s\n", "trechos", "zoom", "ms nivel 2", "us/trecho", "us/trecho nivel 1");
    for (int trechos : {1000, 10000, 32000}) {
        MontaRede(trechos, sorteio);
        for (float zoom : {1.0f, 8.0f}) {
            FatorZoom = zoom;
            // Zoomed in, the viewport shows the middle of the picture.
            const double w = LarguraPlanta * zoom, h = AlturaPlanta * zoom;
            superficie.DefinePicture(zoom > 1 ? -(w - 18000) / 2 : 0, zoom > 1 ? -(h - 12000) / 2 : 0, w, h);
            Passo(superficie, 1);
            const int n = trechos > 10000 ? 5 : 20;
            const double ms = Passo(superficie, n);
            const double ms1 = Passo(superficie, n, 1);
            std::printf("%-9d %-6.0f %12.2f %12.3f %18.3f\n", trechos, double(zoom), ms, ms * 1000 / trechos,
                        ms1 * 1000 / trechos);
        }
    }
    // Hover: two hit tests per mouse move at 32,000 nodes.
    FatorZoom = 1;
    MontaRede(31999, sorteio);
    ReconstroiIndicePlanta();
    std::uniform_real_distribution<float> x(0, LarguraPlanta), y(0, AlturaPlanta);
    constexpr int consultas = 20000;
    std::vector<std::pair<float, float>> pontos(consultas);
    for (auto& p : pontos) p = {x(sorteio), y(sorteio)};
    long soma = 0;
    auto t0 = Relogio::now();
    for (auto [px, py] : pontos) soma += ProcuraNoIndexado(px, py, 1) + ProcuraBaciaIndexada(px, py, 1);
    const double indice = std::chrono::duration<double, std::micro>(Relogio::now() - t0).count() / consultas;
    t0 = Relogio::now();
    for (int i = 0; i < 2000; ++i) soma -= ProcuraNoNoPonto(pontos[i].first, pontos[i].second, 1) + ProcuraBaciaNoPonto(pontos[i].first, pontos[i].second, 1);
    const double varredura = std::chrono::duration<double, std::micro>(Relogio::now() - t0).count() / 2000;
    std::printf("hover a 32000 nos: indice %.2f us, varredura %.2f us por movimento (%ld)\n", indice, varredura, soma);
    InstalaSuperficiePlanta(nullptr);
    return 0;
}
