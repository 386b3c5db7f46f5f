// Opening the node dialog on an off-line reservoir node whose arriving and
// leaving reaches hold results of 32,767 steps, and redrawing its two charts
// (as the scale dialog does). Each step is timed up to the picture painted;
// the goal for each is well under 0.3 s. Offscreen by default.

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

constexpr int Passos = 32767;

void Serie(TabelaUm<float>& s, double pico, double fase)
{
    s.Redimensiona(Passos);
    for (int i = 1; i <= Passos; ++i) s[i] = static_cast<float>(pico * std::exp(-std::pow((i - fase) / 3000.0, 2)));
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
        Serie(r.ChuvaTotal, 4, 4000);
        Serie(r.ChuvaExcedente, 2, 4000);
        Serie(r.HidrogramaBacia, 30, 9000);
        Serie(r.HidrogramaAmortecido, 20, 12000);
        Serie(r.HidrogramaEfluente, 40, 12000);
        Serie(r.HidrogramaAfluente, 25, 14000);
        Serie(r.HidrogramaImportado, 5, 5000);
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    DiretorioDados = pasta.path().toStdString() + "/";
    if (!ControlaBancoSeries(0)) return 1;
    MontaRede();
    const double abre = Segundos([] {
        PropNosSarj d(2);
        d.show();
        d.grab();  // painted: the sheet's visible rows and the chart drawn
    });
    PropNosSarj d(2);
    d.show();
    d.grab();
    const double vazao = Segundos([&] {
        d.MontaGrafResVazao(false);
        d.QuadroVazao()->Grafico()->grab();
    });
    std::vector<std::vector<float>> niveis;
    const ResultadosNo resultados = MontaResultadosNo(2, NoReservatorioOffLine, true, DadosGerais.IntervaloCalculo);
    const double nucleo = Segundos([&] { MontaGrafResVazao(resultados.Vazao, DadosGerais.IntervaloCalculo, true, niveis); });
    d.SSTab1()->setCurrentIndex(2);
    const double chuva = Segundos([&] {
        d.MontaGrafResPrecip();
        d.QuadroPrecip()->Grafico()->grab();
    });
    std::printf("node dialog, %d steps, 2 basins (off-line reservoir, imported hydrograph)\n", Passos);
    std::printf("  open, sheets and both charts, painted: %.3f s\n", abre);
    std::printf("  discharge chart redrawn and painted:    %.3f s\n", vazao);
    std::printf("  rain chart redrawn and painted:         %.3f s\n", chuva);
    std::printf("  the discharge chart's contents alone:  %.3f s\n", nucleo);
    std::printf("  goal: each well under 0.300 s\n");
    ControlaBancoSeries(2);
    return 0;
}
