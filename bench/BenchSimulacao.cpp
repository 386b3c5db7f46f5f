// Run time of a whole simulation on synthetic tree networks of 1,000, 10,000
// and 32,000 reaches: a 24-hour storm at a 5-minute step, every reach routed
// by Muskingum, a few in-line reservoirs; the rain once from a table of the
// series database and once from an IDF file. Each run is timed reading its
// series and IDF file at every use and reading each once per run, with the
// time of each step and of the results file, per reach; the time per reach
// should stay flat as the network grows. Its series and files live in a
// temporary folder, as a run of the program reads them.
//
// Then, per size, the run as the user waits for it (the run window's steps:
// the engine, then the results file named, created and filled) beside a
// plain write of as many bytes with one fsync, measured in the same minutes:
// the engine alone, the results file alone, the whole run, and the plain
// write, best of five each, in us per reach.
//
// Sizes may be given on the command line; "--rodada" prints only the run as
// the user waits.

#include "base/GlobaisRede.h"
#include "base/TextosRede.h"
#include "base/DadosGerais.h"
#include "simulation/ExecutaSimulacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/PrefixoResultados.h"
#include "model/ArquivoResultados.h"
#include "simulation/RodadaCalculo.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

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
void MontaRede(int numTrechos, int numReservatorios, bool chuvaIDF)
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
        b.FonteChuva = chuvaIDF ? 1 : 0;
        b.NomeArquivoIDF = TextoCampo("bench.idf", LarguraArquivoIDF);
        b.DuracaoChuva = 24.0f;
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

// An IDF file of our own (a type-1 equation) in the IDF folder.
void GravaIDF()
{
    std::ofstream(DiretorioIDF + "bench.idf", std::ios::binary)
        << "\"Bench\",\"Exemplo\",\"i = K T^m / (t + b)^n\",1,\"Uma faixa\",\"K, m, b, n\"\r\n29.1317,0.181,15,0.89\r\n";
}

// Best of `repeticoes` runs: the whole run and each of its steps, in ms, and
// the results file written after it.
struct TipoMedida {
    double total = 1e30;
    std::map<std::string, double> passos;
    double arquivo = 1e30;
    float pico = 0;
};

bool Mede(ModoLeituras modo, int repeticoes, TipoMedida& m)
{
    for (int r = 0; r < repeticoes; ++r) {
        std::vector<TipoTempoPasso> tempos;
        const auto inicio = std::chrono::steady_clock::now();
        const bool terminou = ExecutaSimulacao(modo, &tempos) == DesfechoCalculo::Concluido;
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        if (!terminou) {
            std::printf("a simulação não terminou\n");
            return false;
        }
        m.total = std::min(m.total, ms);
        for (const TipoTempoPasso& t : tempos) {
            auto [lugar, novo] = m.passos.emplace(t.Nome, t.Segundos * 1e3);
            if (!novo) lugar->second = std::min(lugar->second, t.Segundos * 1e3);
        }
        // A results file is never written over: the last one goes first.
        const std::string resultados = DiretorioDados + "bench.RES";
        std::filesystem::remove(resultados);
        const auto inicioArquivo = std::chrono::steady_clock::now();
        IniciaDiretorioResultados();
        ArquivoResultados = resultados;
        if (!CriaArquivoResultados() || !GravaResultadosBacias()) {
            std::printf("o arquivo de resultados %s não foi gravado\n", ArquivoResultados.c_str());
            return false;
        }
        m.arquivo = std::min(m.arquivo, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicioArquivo).count());
        m.pico = 0;
        for (int b = 1; b <= NumBacias; ++b)
            if (Bacias[b].NoFinal == 1) m.pico = std::max(m.pico, ResultadosBacias[b].QmaxFinal);
    }
    return true;
}

const char* const NomesPassos[] = {"registros", "verificação", "ordem", "chuva", "excesso", "hidrograma unitário", "propagação"};

void Imprime(int n, const char* chuva, const char* leitura, const TipoMedida& m)
{
    const double porTrecho = 1000.0 / n;
    std::printf("%8d %6s %10s %10.2f %10.2f", n, chuva, leitura, m.total, m.total * porTrecho);
    for (const char* nome : NomesPassos) {
        const auto achado = m.passos.find(nome);
        std::printf(" %8.2f", achado == m.passos.end() ? 0.0 : achado->second * porTrecho);
    }
    std::printf(" %8.2f %10.1f\n", m.arquivo * porTrecho, m.pico);
}


double Milissegundos(std::chrono::steady_clock::time_point inicio)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

// The plain write: `n` bytes to a new file through one reused 1 MiB buffer,
// as dd writes them, one fsync, closed.
bool EscritaSimples(const std::string& caminho, std::size_t n)
{
    static const std::string peca(std::size_t{1} << 20, '\x5a');
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    std::size_t feito = 0;
    while (feito < n) {
        const ssize_t r = ::write(fd, peca.data(), std::min(peca.size(), n - feito));
        if (r <= 0) break;
        feito += static_cast<std::size_t>(r);
    }
    const bool ok = feito == n && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The run as the user waits for it, and its parts, best of `repeticoes`, in ms.
struct TipoRodadaMedida {
    double motor = 1e30;     // the engine alone
    double arquivo = 1e30;   // the results file alone: named, created, filled
    double rodada = 1e30;    // engine and results file, as the run window does them
    double simples = 1e30;   // a plain write of as many bytes with one fsync
    std::size_t bytes = 0;
};

// A results file of the run just made, through the run window's steps; its size, or 0.
std::size_t GravaArquivoDaRodada(double& ms)
{
    const auto inicio = std::chrono::steady_clock::now();
    CalculoParado = 0;
    IniciaDiretorioResultados();
    const bool ok = DefineNomeArquivoResultados() && CriaArquivoResultados() && GravaResultadosBacias();
    ms = Milissegundos(inicio);
    CalculoParado = -1;
    if (!ok) return 0;
    const std::size_t tamanho = std::filesystem::file_size(ArquivoResultados);
    std::filesystem::remove(ArquivoResultados);
    return tamanho;
}

bool MedeRodada(int repeticoes, TipoRodadaMedida& m)
{
    for (int r = 0; r < repeticoes; ++r) {
        auto inicio = std::chrono::steady_clock::now();
        if (ExecutaSimulacao() != DesfechoCalculo::Concluido) return false;
        m.motor = std::min(m.motor, Milissegundos(inicio));

        double ms = 0;
        m.bytes = GravaArquivoDaRodada(ms);
        if (m.bytes == 0) return false;
        m.arquivo = std::min(m.arquivo, ms);

        const std::string simples = DiretorioDados + "simples.bin";
        inicio = std::chrono::steady_clock::now();
        if (!EscritaSimples(simples, m.bytes)) return false;
        m.simples = std::min(m.simples, Milissegundos(inicio));
        std::filesystem::remove(simples);

        CalculoParado = 0;
        inicio = std::chrono::steady_clock::now();
        const TipoRodada rodada = ExecutaRodada(true);
        ms = Milissegundos(inicio);
        if (rodada.Desfecho != DesfechoCalculo::Concluido) return false;
        m.rodada = std::min(m.rodada, ms);
        std::filesystem::remove(ArquivoResultados);
    }
    return true;
}

void ImprimeRodada(int n, const TipoRodadaMedida& m)
{
    const double us = 1000.0 / n;
    std::printf("%8d %10.1f %10.2f %10.2f %10.2f %10.2f %8.2f\n", n, static_cast<double>(m.bytes) / n,
                m.motor * us, m.arquivo * us, m.rodada * us, m.simples * us, m.arquivo / m.simples);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> tamanhos;
    bool soRodada = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--rodada") soRodada = true;
        else tamanhos.push_back(std::clamp(std::atoi(argv[i]), 1, 32766));
    }
    if (tamanhos.empty()) tamanhos = {1000, 10000, 32000};
    std::string modelo = (std::filesystem::temp_directory_path() / "drox-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data())) return 1;
    DiretorioDados = modelo + "/";
    DiretorioIDF = modelo + "/";
    PrefixoResultados = AlinhaPrefixo("SIM");
    if (!ControlaBancoSeries(0)) return 1;
    GravaSeries();
    GravaIDF();
    int falhas = 0;
    if (!soRodada) {
        std::printf("times per reach in us (run and its steps: fresh records, check, order, rain, excess, unit "
                    "hydrograph, routing; then the results file)\n");
        std::printf("%8s %6s %10s %10s %10s %8s %8s %8s %8s %8s %8s %8s %8s %10s\n", "trechos", "chuva", "leitura",
                    "total ms", "us/trecho", "registr", "verif", "ordem", "chuva", "excesso", "HU", "propag",
                    "arquivo", "pico final");
        for (int n : tamanhos) {
            for (const bool idf : {false, true}) {
                MontaRede(n, 5, idf);
                for (const ModoLeituras modo : {ModoLeituras::ACadaUso, ModoLeituras::UmaVezPorRodada}) {
                    TipoMedida m;
                    const char* leitura = modo == ModoLeituras::ACadaUso ? "cada uso" : "uma vez";
                    if (!Mede(modo, 5, m)) {
                        std::printf("a simulação de %d trechos (%s, %s) não terminou\n", n, idf ? "IDF" : "tabela",
                                    leitura);
                        ++falhas;
                        continue;
                    }
                    Imprime(n, idf ? "IDF" : "tabela", leitura, m);
                }
            }
        }
        std::printf("\n");
    }
    std::printf("the run as the user waits (rain from the table), us per reach, best of 5; the plain write is "
                "as many bytes as the results file through one 1 MiB buffer, with one fsync\n");
    std::printf("%8s %10s %10s %10s %10s %10s %8s\n", "trechos", "bytes/tr", "motor", "arquivo", "rodada",
                "simples", "arq/simp");
    std::vector<std::pair<int, TipoRodadaMedida>> rodadas;
    for (int n : tamanhos) {
        MontaRede(n, 5, false);
        TipoRodadaMedida m;
        if (!MedeRodada(5, m)) {
            std::printf("a rodada de %d trechos não terminou\n", n);
            ++falhas;
            continue;
        }
        ImprimeRodada(n, m);
        rodadas.emplace_back(n, m);
    }
    for (const auto& [n, m] : rodadas)
        std::printf("arquivo de resultados %d: programa %.2f us/trecho, escrita simples %.2f us/trecho\n", n,
                    m.arquivo * 1000.0 / n, m.simples * 1000.0 / n);
    ControlaBancoSeries(2);
    std::filesystem::remove_all(modelo);
    return falhas == 0 ? 0 : 1;
}
