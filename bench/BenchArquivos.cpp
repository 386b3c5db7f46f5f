// Writes and reads a 10,000-node, 10,000-reach network with a series database
// of 500 series, and the results file of its run-sized records; prints the
// times and sizes, and the same at half the size to show the growth.

#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "model/ArquivoResultados.h"
#include "model/BancoSeries.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "model/LeArquivoRede.h"
#include "base/ResultadosBacias.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Relogio = std::chrono::steady_clock;

// Wall-clock seconds since `inicio`, on the steady clock so that a change of the system clock
// mid-measure cannot skew the times.
double Segundos(Relogio::time_point inicio) { return std::chrono::duration<double>(Relogio::now() - inicio).count(); }

// The working database, through the database layer, with `series` rain series.
void CriaBanco(int series, int pontos)
{
    ControlaBancoSeries(1);
    std::string erro;
    BancoSeriesAberto->CriaTabela("Precip", erro);
    // Every series is the same `pontos` points at (0.5, 1.5), named S1 to Sn. NumPontos is 16-bit,
    // so `pontos` must stay within int16_t (200 here).
    TipoSerieBanco s;
    s.NumPontos = static_cast<int16_t>(pontos);
    s.X.assign(static_cast<std::size_t>(pontos), 0.5f);
    s.Y.assign(static_cast<std::size_t>(pontos), 1.5f);
    for (int i = 1; i <= series; ++i) {
        s.Nome = "S" + std::to_string(i);
        BancoSeriesAberto->AcrescentaSerie("Precip", s, erro);
    }
}

// Node i drains by reach i to node i % n + 1, so the last reach closes a ring: with n = 5000,
// reach 5000 runs from node 5000 to node 1. Every tenth node is an in-line reservoir. The counts
// are 16-bit, so n must stay under 32768. The tables take 20 spare slots beyond index n.
void MontaRede(int n)
{
    Nos.Limpa();
    Nos.Redimensiona(n + 20);
    Bacias.Limpa();
    Bacias.Redimensiona(n + 20);
    NumNos = static_cast<int16_t>(n);
    NumBacias = static_cast<int16_t>(n);
    NumRios = 0;
    for (int i = 1; i <= n; ++i) {
        TipoNo& no = Nos[i];
        no.TipoDoNo = static_cast<int16_t>(i % 10 == 0 ? NoReservatorioInLine : NoPassagem);
        no.CoordE = (i % 600) * 100;
        no.CoordN = (i % 400) * 100;
        no.IdNo = "N" + std::to_string(i);
        TipoBacia& b = Bacias[i];
        b.NoInicial = static_cast<int16_t>(i);
        b.NoFinal = static_cast<int16_t>(i % n + 1);
        b.IdBacia = "R" + std::to_string(i);
        b.AreaCalculo = 1e6f;
    }
}

// Each reach's five series hold 1 to `passos`: with passos = 100, the values run 1.0 to 100.0.
// Each series is resized first, so a second call starts them afresh.
void MontaResultados(int passos)
{
    RedimensionaResultadosBacias(NumBacias);
    for (int i = 1; i <= NumBacias; ++i) {
        TipoResultadoBacia& r = ResultadosBacias[i];
        r.NumPassosChuva = r.NumPassosBacia = r.NumPassosEfluente = r.NumPassosAfluente = static_cast<int16_t>(passos);
        r.PosicaoNaOrdem = static_cast<int16_t>(i);
        for (auto* serie : {&r.ChuvaTotal, &r.ChuvaExcedente, &r.HidrogramaBacia, &r.HidrogramaEfluente, &r.HidrogramaAfluente}) {
            serie->Redimensiona(passos);
            for (int j = 1; j <= passos; ++j) (*serie)[j] = static_cast<float>(j);
        }
    }
}

void Mede(const std::string& pasta, int n, int series, int passos)
{
    DiretorioDados = pasta;
    CriaBanco(series, 200);
    MontaRede(n);
    MontaResultados(passos);
    const std::string prj = pasta + "bench.PRJ";
    int16_t status = 0;

    auto t = Relogio::now();
    GravaArquivoRede(prj, status);
    const double gravaRede = Segundos(t);
    const auto tamanhoRede = std::filesystem::file_size(prj);
    t = Relogio::now();
    const bool lida = LeArquivoRede(prj).has_value();
    const double leRede = Segundos(t);

    // Built again after the network read, so the results written are exactly these, whatever the
    // read left in them.
    MontaResultados(passos);
    ArquivoResultados = pasta + "bench" + std::to_string(n) + ".RES";
    // A file left by an earlier run would be measured in place of a new one. A missing file is not
    // an error for remove.
    std::filesystem::remove(ArquivoResultados);
    IniciaDiretorioResultados();
    // Set again after IniciaDiretorioResultados, so the file written and measured is the one named
    // here, whatever that call leaves in it.
    ArquivoResultados = pasta + "bench" + std::to_string(n) + ".RES";
    t = Relogio::now();
    CriaArquivoResultados();
    GravaResultadosBacias();
    const double gravaRes = Segundos(t);
    const auto tamanhoRes = std::filesystem::file_size(ArquivoResultados);
    t = Relogio::now();
    const LeituraResultados resultado = LeArquivoResultados(ArquivoResultados).Leitura;
    const double leRes = Segundos(t);

    // "ok" only when the network read gave a value, its write reported StatusGravacaoOk and the
    // results read back complete.
    std::printf("%6d nós/trechos, %3d séries, %3d passos (%s)\n", n, series, passos,
                lida && status == StatusGravacaoOk && resultado == LeituraResultados::Completa ? "ok" : "FALHOU");
    // Sizes and rates use 1 MB = 1e6 bytes.
    std::printf("  rede:       %9.3f MB  grava %7.3f s (%6.1f MB/s)  lê %7.3f s (%6.1f MB/s)\n", tamanhoRede / 1e6,
                gravaRede, tamanhoRede / 1e6 / gravaRede, leRede, tamanhoRede / 1e6 / leRede);
    std::printf("  resultados: %9.3f MB  grava %7.3f s (%6.1f MB/s)  lê %7.3f s (%6.1f MB/s)\n", tamanhoRes / 1e6,
                gravaRes, tamanhoRes / 1e6 / gravaRes, leRes, tamanhoRes / 1e6 / leRes);
}

} // namespace

int main()
{
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder. On
    // failure the run ends with code 1.
    std::string modelo = (std::filesystem::temp_directory_path() / "drox-bench-XXXXXX").string();
    if (!mkdtemp(modelo.data())) return 1;
    const std::string pasta = modelo + "/";
    DiretorioDados = pasta;
    ControlaBancoSeries(0);
    VistaPlanta.LarguraMaxJanela = 9000;
    VistaPlanta.AlturaMaxJanela = 6000;
    AreaTrabalho.ComprimentoE = 600;
    AreaTrabalho.ComprimentoN = 400;
    // Half size first, then full, so the two lines show how times grow with the network.
    Mede(pasta, 5000, 250, 100);
    Mede(pasta, 10000, 500, 100);
    ControlaBancoSeries(2);
    // Drops the folder with every file the measures wrote.
    std::filesystem::remove_all(modelo);
    return 0;
}
