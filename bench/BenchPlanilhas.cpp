// Filling each of the six sheets on random tree networks of 1,000, 10,000 and
// 32,000 reaches, and exporting the results sheet as a workbook and as HTML.
// Prints the time per size and per row, and the grid's memory per cell; the
// time per row should stay flat across sizes and 10,000 reaches should fill
// well under 0.5 s. Then, on the node sheet of 1,000, 10,000 and 16,000
// reaches (up to 32,000 rows), a value pasted down a whole column (a name, a
// coordinate that moves every node) and Delete over a whole column: each
// should take well under 1 s at 32,000 rows. "bench_planilhas colagem" runs
// the paste part alone. Last, on the reservoir sheet of 4,000 to 32,000
// rows, a node kind pasted down the kind column (each row re-shaded): its
// time per row should stay flat. "bench_planilhas tipo" runs it alone.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/ResultadosBacias.h"
#include "model/GravacaoSegura.h"
#include "sheets/ColagemPlanilha.h"
#include "sheets/ExportacaoPlanilha.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/gui/EscreveXlsx.h"
#include "simulation/OrdemCalculo.h"
#include "tests/model/RedesAleatorias.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

double Tempo(const std::function<void()>& passo, int repeticoes)
{
    double melhor = 1e300;
    for (int i = 0; i < repeticoes; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - inicio;
        melhor = std::min(melhor, d.count());
    }
    return melhor;
}

// Bytes the grid holds per cell: the cell records and the text each keeps
// beyond the record.
double BytesPorCelula()
{
    const long long celulas = static_cast<long long>(PlanTrechoNo.Linhas()) * PlanTrechoNo.Colunas();
    if (celulas == 0) return 0;
    double bytes = 0;
    for (int l = 1; l <= PlanTrechoNo.Linhas(); ++l)
        for (int c = 1; c <= PlanTrechoNo.Colunas(); ++c) {
            const std::string& t = PlanTrechoNo.Celula(c, l).Texto;
            bytes += sizeof(TipoCelula) + (t.capacity() > 15 ? static_cast<double>(t.capacity() + 1) : 0.0);
        }
    return bytes / static_cast<double>(celulas) + 1.0 / PlanTrechoNo.Colunas();  // the row's rule flag
}

void CarregaResultados()
{
    RedimensionaResultadosBacias(NumBacias);
    DefineOrdemCalculo();
    for (int b = 1; b <= NumBacias; ++b) {
        TipoResultadoBacia& r = ResultadosBacias[b];
        r.QmaxInicial = 1.5f * static_cast<float>(b % 97);
        r.QmaxFinal = 2.25f * static_cast<float>(b % 89);
        r.AreaMontante = 1000.0f * static_cast<float>(b);
        r.AreaTotal = 1500.0f * static_cast<float>(b);
        r.CNEquivalente = 70.5f;
    }
    ResultadosCarregados = -1;
}

// A paste of one value down column `coluna` of the node sheet, and Delete
// over column 4, timed once each on a freshly filled sheet.
void MedeColagemNosCaracteristicas()
{
    std::printf("\n%8s %8s %14s %14s %14s\n", "trechos", "linhas", "cola nome (s)", "cola coord (s)", "apaga cota (s)");
    for (const int n : {1000, 10000, 16000}) {
        CriaArvoreAleatoria(n, 2026);
        ResultadosCarregados = 0;
        double tempos[3] = {};
        int linhas = 0;
        for (int caso = 0; caso < 3; ++caso) {
            MontaPlanDaAba(3);
            linhas = PlanTrechoNo.Linhas();
            const auto inicio = std::chrono::steady_clock::now();
            if (caso == 0) ColaNaPlanilha({1, 1, 1, linhas}, "Nome colado");
            if (caso == 1) ColaNaPlanilha({3, 1, 3, linhas}, "1234.5");
            if (caso == 2) ApagaBloco({4, 1, 4, linhas});
            tempos[caso] = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        }
        std::printf("%8d %8d %14.3f %14.3f %14.3f\n", n, linhas, tempos[0], tempos[1], tempos[2]);
    }
}

// "Res Off Line" pasted down the whole kind column of the reservoir sheet,
// timed once on a freshly filled sheet.
void MedeColagemTipoReservatorios()
{
    std::printf("\n%8s %8s %14s %12s\n", "trechos", "linhas", "cola tipo (s)", "us/linha");
    for (const int n : {2000, 4000, 8000, 16000}) {
        CriaArvoreAleatoria(n, 2026);
        ResultadosCarregados = 0;
        MontaPlanDaAba(4);
        const int linhas = PlanTrechoNo.Linhas();
        const auto inicio = std::chrono::steady_clock::now();
        ColaNaPlanilha({2, 1, 2, linhas}, "Res Off Line");
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        std::printf("%8d %8d %14.3f %12.2f\n", n, linhas, t, t / linhas * 1e6);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "colagem") {
        MedeColagemNosCaracteristicas();
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "tipo") {
        MedeColagemTipoReservatorios();
        return 0;
    }
    const char* nomes[6] = {"BC", "BR", "BP", "NC", "NR", "RT"};
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "drox-bench-planilhas";
    std::filesystem::create_directories(pasta);
    std::printf("%8s %4s %8s %12s %12s %10s\n", "trechos", "aba", "linhas", "tempo (ms)", "us/linha", "B/celula");
    for (const int n : {1000, 10000, 32000}) {
        CriaArvoreAleatoria(n, 2026);
        for (int aba = 0; aba <= 5; ++aba) {
            ResultadosCarregados = 0;
            if (aba == 5) CarregaResultados();
            const double t = Tempo([aba] { MontaPlanDaAba(aba); }, 5);
            std::printf("%8d %4s %8d %12.2f %12.3f %10.1f\n", n, nomes[aba], PlanTrechoNo.Linhas(), t * 1e3,
                        t / PlanTrechoNo.Linhas() * 1e6, BytesPorCelula());
        }
        const std::string xlsx = (pasta / "resultados.xlsx").string();
        const std::string html = (pasta / "resultados.html").string();
        bool ok = true;
        const double tx = Tempo([&] { ok = EscreveXlsx(PlanTrechoNo, "Resultados", xlsx) && ok; }, 3);
        const double th = Tempo([&] { ok = GravaArquivoSeguro(html, HtmlDaPlanilha(PlanTrechoNo, "Resultados")).Ok() && ok; }, 3);
        if (!ok) {
            std::printf("falha na exportação de %d trechos\n", n);
            return 1;
        }
        std::printf("%8d  exporta RT: xlsx %.1f ms (%.2f us/linha, %.1f MB), html %.1f ms (%.2f us/linha, %.1f MB)\n", n,
                    tx * 1e3, tx / n * 1e6, std::filesystem::file_size(xlsx) / 1e6, th * 1e3, th / n * 1e6,
                    std::filesystem::file_size(html) / 1e6);
    }
    std::filesystem::remove_all(pasta);
    MedeColagemNosCaracteristicas();
    MedeColagemTipoReservatorios();
    return 0;
}
