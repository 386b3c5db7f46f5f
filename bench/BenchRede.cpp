// Computation order and river builder on random tree networks of 1,000,
// 10,000 and 32,000 reaches. Prints the time of each per size and per reach;
// the cost per reach at 32,000 should stay within twice that at 1,000.

#include "model/Rios.h"
#include "simulation/OrdemCalculo.h"
#include "base/ResultadosBacias.h"
#include "tests/model/RedesAleatorias.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Evicts the caches, as the work between two real calls does.
void EsfriaCaches()
{
    static std::vector<char> lixo(64 << 20);
    for (std::size_t i = 0; i < lixo.size(); i += 64) lixo[i] = static_cast<char>(lixo[i] + 1);
}

// Best of several runs, in seconds; `frio` evicts the caches before each.
double Tempo(const std::function<void()>& passo, int repeticoes, bool frio)
{
    double melhor = 1e300;
    for (int i = 0; i < repeticoes; ++i) {
        if (frio) EsfriaCaches();
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - inicio;
        melhor = std::min(melhor, d.count());
    }
    return melhor;
}

} // namespace

int main()
{
    for (const bool frio : {false, true}) {
        std::printf("%s\n", frio ? "caches frias (como numa chamada real)" : "caches quentes (a mesma rede repetida)");
        std::printf("%10s %14s %14s %14s %14s\n", "trechos", "ordem (ms)", "ordem (us/tr)", "rios (ms)", "rios (us/tr)");
        std::vector<double> porTrechoOrdem, porTrechoRios;
        for (const int n : {1000, 10000, 32000}) {
            CriaArvoreAleatoria(n, 2026);
            bool ok = true;
            RedimensionaResultadosBacias(NumBacias);
            const double ordem = Tempo([&ok] { ok = DefineOrdemCalculo().Ok() && ok; }, 9, frio);
            const double rios = Tempo([&ok] { ok = MontaRios() && ok; }, 9, frio);
            if (!ok) {
                std::printf("falha na rede de %d trechos\n", n);
                return 1;
            }
            porTrechoOrdem.push_back(ordem / n * 1e6);
            porTrechoRios.push_back(rios / n * 1e6);
            std::printf("%10d %14.3f %14.3f %14.3f %14.3f\n", n, ordem * 1e3, porTrechoOrdem.back(), rios * 1e3,
                        porTrechoRios.back());
        }
        std::printf("custo por trecho 32000 / 1000: ordem %.2f, rios %.2f\n\n",
                    porTrechoOrdem.back() / porTrechoOrdem.front(), porTrechoRios.back() / porTrechoRios.front());
    }
    return 0;
}
