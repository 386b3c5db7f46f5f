// Run time of a whole simulation on synthetic tree networks of 1,000, 10,000
// and 32,000 reaches: a 24-hour storm at a 5-minute step, every reach routed
// by Muskingum, a few in-line reservoirs. Prints the run time and the time
// per reach; the time per reach should stay flat as the network grows.
// Its series are read from a series database in a temporary folder, as a
// run of the program reads them. Other sizes may be given on the command line.

#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "base/DadosGerais.h"
#include "simulation/ExecutaSimulacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

void GravaSerie(const char* tabela, const std::string& nome, std::vector<float> x, std::vector<float> y)
{
    std::string erro;
    if (!BancoSeriesAberto->ExisteTabela(tabela)) BancoSeriesAberto->CriaTabela(tabela, erro);
    TipoSerieBanco serie;
    serie.Nome = nome;
    serie.NumPontos = static_cast<int16_t>(x.size());
    serie.X = std::move(x);
    serie.Y = std::move(y);
    if (!BancoSeriesAberto->GravaSerie(tabela, serie, erro)) std::printf("série %s não gravada: %s\n", nome.c_str(), erro.c_str());
}

// The run reads its series from a series database in a temporary data folder, as the program does.
void GravaSeries()
{
    const float dt = 5.0f / 60.0f;
    std::vector<float> x, y;
    for (int j = 1; j <= 288; ++j) {
        x.push_back(static_cast<float>(j) * dt);
        // A single-peaked storm of about 120 mm.
        const float t = static_cast<float>(j) / 288.0f;
        y.push_back(std::max(0.0f, 1.2f - 4.0f * std::abs(t - 0.4f)));
    }
    GravaSerie("Precip", "CHUVA", x, y);
    GravaSerie("CotaVol", "CV", {100, 102, 105, 110}, {0, 20000, 150000, 900000});
    GravaSerie("CotaDesc", "CD", {100.5f, 103, 106, 110}, {0.1f, 5, 40, 200});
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
    std::string modelo = (std::filesystem::temp_directory_path() / "drox-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data())) return 1;
    DiretorioDados = modelo + "/";
    if (!ControlaBancoSeries(0)) return 1;
    GravaSeries();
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
                ControlaBancoSeries(2);
                std::filesystem::remove_all(modelo);
                return 1;
            }
            melhor = std::min(melhor, ms);
            pico = 0;
            for (int r = 1; r <= NumBacias; ++r)
                if (Bacias[r].NoFinal == 1) pico = std::max(pico, ResultadosBacias[r].QmaxFinal);
        }
        std::printf("%10d %12.1f %16.2f %14.1f\n", n, melhor, melhor * 1000.0 / n, pico);
    }
    ControlaBancoSeries(2);
    std::filesystem::remove_all(modelo);
    return 0;
}
