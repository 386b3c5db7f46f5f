// Pictures of the element dialogs after a run of the example network, for a
// look by eye: the node dialog's discharge and rain tabs and its first tab
// with the location picture, the basin dialog's rain tab, the scale dialog,
// and the discharge chart under a typed scale. Saved into the folder given (/tmp by default). Run by hand.

#include "app/ComandosDocumento.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/GlobaisRede.h"
#include "base/PrefixoResultados.h"
#include "dialogs/EscalaResultados.h"
#include "dialogs/gui/FormEscalaResul.h"
#include "dialogs/gui/PropNosSarj.h"
#include "dialogs/gui/PropTrechoSarj.h"
#include "model/ControleBancoSeries.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

#include <filesystem>
#include <iostream>

namespace {

void Grava(QWidget& w, const QString& arquivo)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(arquivo);
    std::cout << arquivo.toStdString() << "\n";
}

// The node most basins arrive at.
int16_t NoMaisAlimentado()
{
    int16_t melhor = 1;
    int maximo = -1;
    for (int16_t n = 1; n <= NumNos; ++n) {
        int chegam = 0;
        for (int16_t b = 1; b <= NumBacias; ++b) chegam += Bacias[b].NoFinal == n;
        if (chegam > maximo) {
            maximo = chegam;
            melhor = n;
        }
    }
    return melhor;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString destino = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    if (!ControlaBancoSeries(0) || !LeDocumento(rede)) return 1;
    PrefixoResultados = AlinhaPrefixo("SIM");
    CalculoParado = 0;
    if (ExecutaRodada(true).Desfecho != DesfechoCalculo::Concluido) return 2;
    ResultadosCarregados = -1;
    const int16_t no = NoMaisAlimentado();
    std::cout << "node " << no << ", dt " << DadosGerais.IntervaloCalculo << " h\n";
    {
        PropNosSarj d(no);
        Grava(d, destino + QStringLiteral("/no-vazao.png"));
        d.SSTab1()->setCurrentIndex(2);
        Grava(d, destino + QStringLiteral("/no-chuva.png"));
        d.SSTab1()->setCurrentIndex(0);
        Grava(d, destino + QStringLiteral("/no-dados-situacao.png"));
        d.SSTab1()->setCurrentIndex(1);
        Grava(d, destino + QStringLiteral("/no-reservatorio.png"));
        GraficoEscalaResul = GraficoVazao;
        FormEscalaResul escala(&d);
        Grava(escala, destino + QStringLiteral("/escala.png"));
        // A discharge scale typed as 0 to 45 in four divisions.
        EscalaGrafVazao.EscalaAutoY = 0;
        EscalaGrafVazao.Ymin = 0;
        EscalaGrafVazao.Ymax = 45;
        EscalaGrafVazao.DivisoesY = 4;
        d.MontaGrafResVazao(false);
        d.SSTab1()->setCurrentIndex(3);
        Grava(d, destino + QStringLiteral("/no-vazao-escala-digitada.png"));
    }
    for (int16_t b = 1; b <= NumBacias; ++b) {
        if (Bacias[b].NoFinal != no) continue;
        PropTrechoSarj d(b);
        Grava(d, destino + QStringLiteral("/bacia-dados.png"));
        d.SSTabDados()->setCurrentIndex(1);
        Grava(d, destino + QStringLiteral("/bacia-chuva.png"));
        break;
    }
    ControlaBancoSeries(2);
    return 0;
}
