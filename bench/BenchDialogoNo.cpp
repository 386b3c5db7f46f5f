// The node dialog on an off-line reservoir node whose arriving and leaving
// reaches hold results of 10 to 32,767 steps, with rain on every step:
// opening it and redrawing each of its two charts (as the scale dialog
// does). Each is timed up to the picture painted; the goal for each chart is
// at most 0.1 s at every step count, for the dialog's opening 0.3 s.
// Offscreen by default.

#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "dialogs/gui/PainelGrafico.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/QuadroResultado.h"
#include "model/ControleBancoSeries.h"
#include "model/TabelasRede.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

int Passos = 32767;

// A flood wave over the run; its peak and width follow the run's length.
void Serie(TabelaUm<float>& s, double pico, double fase)
{
    s.Redimensiona(Passos);
    for (int i = 1; i <= Passos; ++i)
        s[i] = static_cast<float>(pico * std::exp(-std::pow((i - fase * Passos) / (0.1 * Passos), 2)));
}

// Rain on every step, varying from step to step.
void Chuva(TabelaUm<float>& s, double media)
{
    s.Redimensiona(Passos);
    for (int i = 1; i <= Passos; ++i) s[i] = static_cast<float>(media * (1.0 + 0.5 * std::sin(i * 0.7)));
}

// N1 -> N2 -> N3, N2 an off-line reservoir with an imported hydrograph.
void MontaRede()
{
    ZeraRede();
    Nos.Redimensiona(20);
    NumNos = 3;
    for (int i = 1; i <= 3; ++i) Nos[i].NomeNo = TextoCampo("N" + std::to_string(i), LarguraNomeNo);
    Nos[2].TipoDoNo = NoReservatorioOffLine;
    Nos[2].TabQimport = "HIDRO   ";
    Bacias.Redimensiona(20);
    NumBacias = 2;
    Bacias[1] = {};
    Bacias[1].NoInicial = 1;
    Bacias[1].NoFinal = 2;
    Bacias[1].IdBacia = TextoCampo("R1", LarguraId);
    Bacias[2] = {};
    Bacias[2].NoInicial = 2;
    Bacias[2].NoFinal = 3;
    Bacias[2].IdBacia = TextoCampo("R2", LarguraId);
    ResultadosBacias.Limpa();
    ResultadosBacias.Redimensiona(2);
    for (int b = 1; b <= 2; ++b) {
        TipoResultadoBacia& r = ResultadosBacias[b];
        Chuva(r.ChuvaTotal, 4);
        Chuva(r.ChuvaExcedente, 2);
        Serie(r.HidrogramaBacia, 30, 0.27);
        Serie(r.HidrogramaAmortecido, 20, 0.37);
        Serie(r.HidrogramaEfluente, 40, 0.37);
        Serie(r.HidrogramaAfluente, 25, 0.43);
        Serie(r.HidrogramaImportado, 5, 0.15);
        r.NumPassosChuva = r.NumPassosBacia = r.NumPassosAmortecido = r.NumPassosEfluente = r.NumPassosAfluente =
            r.NumPassosImportado = Passos;
        r.NivelReservOff.assign(Passos + 1, 0);
        r.NivelRio.assign(Passos + 1, 0);
        for (int i = 0; i <= Passos; ++i) {
            r.NivelReservOff[static_cast<std::size_t>(i)] = 100.0f + static_cast<float>(i) / Passos;
            r.NivelRio[static_cast<std::size_t>(i)] = 99.0f + static_cast<float>(i % 100) / 100.0f;
        }
    }
    DadosGerais.IntervaloCalculo = 1.0f / 60;
    ResultadosCarregados = -1;
}

double Segundos(const std::function<void()>& passo)
{
    double melhor = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - inicio;
        melhor = std::min(melhor, d.count());
    }
    return melhor;
}

struct Medida {
    double abre, vazao, chuva;
};

Medida Mede()
{
    MontaRede();
    Medida m{};
    m.abre = Segundos([] {
        PropNosSarj d(2);
        d.show();
        d.grab();  // painted: the sheet's visible rows and the chart drawn
    });
    PropNosSarj d(2);
    d.show();
    d.grab();
    m.vazao = Segundos([&] {
        d.MontaGrafResVazao(false);
        d.QuadroVazao()->Grafico()->grab();
    });
    d.SSTab1()->setCurrentIndex(2);
    m.chuva = Segundos([&] {
        d.MontaGrafResPrecip();
        d.QuadroPrecip()->Grafico()->grab();
    });
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    DiretorioDados = pasta.path().toStdString() + "/";
    if (!ControlaBancoSeries(0)) return 1;
    std::printf("node dialog, 2 basins (off-line reservoir, imported hydrograph), rain on every step\n");
    std::printf("%7s %10s %12s %10s\n", "steps", "open (s)", "discharge", "rain");
    double pior = 0;
    for (const int passos : {10, 100, 500, 1000, 2000, 2400, 3000, 5000, 10000, 20000, 32767}) {
        Passos = passos;
        const Medida m = Mede();
        pior = std::max({pior, m.vazao, m.chuva});
        std::printf("%7d %10.3f %12.3f %10.3f\n", passos, m.abre, m.vazao, m.chuva);
    }
    std::printf("slowest chart redraw: %.3f s (goal: at most 0.100 s)\n", pior);
    ControlaBancoSeries(2);
    return 0;
}
