// Run time of a whole simulation on synthetic tree networks of 1,000, 10,000
// and 32,000 reaches: a 24-hour storm at a 5-minute step, every reach routed
// by Muskingum, a few in-line reservoirs. Prints the run time and the time
// per reach; the time per reach should stay flat as the network grows.
// Other sizes may be given on the command line.

#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "base/DadosGerais.h"
#include "simulation/ExecutaSimulacao.h"
#include "simulation/FonteSeries.h"
#include "base/GlobaisCalculo.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct TipoSerieBench {
    std::vector<float> X, Y;
};
std::map<std::string, TipoSerieBench> SeriesBench;

void InstalaSeries()
{
    const float dt = 5.0f / 60.0f;
    TipoSerieBench chuva;
    for (int j = 1; j <= 288; ++j) {
        chuva.X.push_back(static_cast<float>(j) * dt);
        // A single-peaked storm of about 120 mm.
        const float t = static_cast<float>(j) / 288.0f;
        chuva.Y.push_back(std::max(0.0f, 1.2f - 4.0f * std::abs(t - 0.4f)));
    }
    SeriesBench["Precip/CHUVA"] = chuva;
    SeriesBench["CotaVol/CV"] = {{100, 102, 105, 110}, {0, 20000, 150000, 900000}};
    SeriesBench["CotaDesc/CD"] = {{100.5f, 103, 106, 110}, {0.1f, 5, 40, 200}};
    FonteSeries.Le = [](const std::string& tabela, const std::string& nome) {
        TipoSerieLida s;
        const auto it = SeriesBench.find(tabela + "/" + nome);
        if (it != SeriesBench.end()) {
            s.Encontrada = true;
            s.X = it->second.X;
            s.Y = it->second.Y;
        }
        return s;
    };
    FonteSeries.GaranteTabela = [](const std::string&) {};
}

// A random recursive tree: node i drains to a random node before it, node 1 is the outlet.
void MontaRede(int numTrechos, int numReservatorios)
{
    std::mt19937 gerador(20021);
    DefineDadosGeraisPadrao();
    DadosGerais.IntervaloCalculo = 5.0f / 60.0f;
    NumNos = static_cast<int16_t>(numTrechos + 1);
    NumBacias = static_cast<int16_t>(numTrechos);
    Nos.Limpa();
    Bacias.Limpa();
    Nos.Redimensiona(NumNos + 20);
    Bacias.Redimensiona(NumBacias + 20);
    for (int i = 1; i <= NumNos; ++i) {
        Nos[i].IdNo = TextoCampo("N" + std::to_string(i), LarguraId);
        Nos[i].NomeNo = TextoCampo("N" + std::to_string(i), LarguraNomeNo);
    }
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int r = 1; r <= NumBacias; ++r) {
        const int inicio = r + 1;
        const int fim = 1 + static_cast<int>(gerador() % static_cast<unsigned>(inicio - 1));
        TipoBacia& b = Bacias[r];
        b.IdBacia = TextoCampo("R" + std::to_string(r), LarguraId);
        b.NoInicial = static_cast<int16_t>(inicio);
        b.NoFinal = static_cast<int16_t>(fim);
        b.AreaCalculo = 2e5f + 1.8e6f * u(gerador);
        b.ComprimentoCalculo = 800.0f + 2500.0f * u(gerador);
        b.Tc = 0.3f + 1.2f * u(gerador);
        b.CN = static_cast<int16_t>(60 + gerador() % 30);
        b.Aimp = 30.0f * u(gerador);
        b.Adir = b.Aimp / 2.0f;
        b.Amortece = -1;
        b.XMuskingum = 0.2f;
        b.TabPrecip = TextoCampo("CHUVA", LarguraNomeTabela);
    }
    // A few in-line reservoirs on nodes spread over the network.
    for (int k = 1; k <= numReservatorios; ++k) {
        TipoNo& no = Nos[1 + k * (NumNos - 1) / (numReservatorios + 1)];
        no.TipoDoNo = NoReservatorioInLine;
        no.TabCotaVolInLine = TextoCampo("CV", LarguraNomeTabela);
        no.TabCotaDescInLine = TextoCampo("CD", LarguraNomeTabela);
        no.NivelInicialInLine = 100.0f;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> tamanhos{1000, 10000, 32000};
    if (argc > 1) {
        tamanhos.clear();
        for (int i = 1; i < argc; ++i) tamanhos.push_back(std::clamp(std::atoi(argv[i]), 1, 32766));
    }
    InstalaSeries();
    std::printf("%10s %12s %16s %14s\n", "trechos", "tempo (ms)", "por trecho (us)", "pico final");
    for (int n : tamanhos) {
        MontaRede(n, 5);
        double melhor = 1e30;
        float pico = 0;
        for (int repeticao = 0; repeticao < 5; ++repeticao) {
            const auto inicio = std::chrono::steady_clock::now();
            const bool terminou = ExecutaSimulacao() == DesfechoCalculo::Concluido;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
            if (!terminou) {
                std::printf("a simulação de %d trechos não terminou\n", n);
                return 1;
            }
            melhor = std::min(melhor, ms);
            pico = 0;
            for (int r = 1; r <= NumBacias; ++r)
                if (Bacias[r].NoFinal == 1) pico = std::max(pico, ResultadosBacias[r].QmaxFinal);
        }
        std::printf("%10d %12.1f %16.2f %14.1f\n", n, melhor, melhor * 1000.0 / n, pico);
    }
    return 0;
}
