// Saves pictures of the run window after a run on a small network, and of
// the general definitions, IDF and Tc dialogs, into the folder given (/tmp
// by default), for a look by eye under a real display server.

#include "base/GlobaisApp.h"
#include "base/GlobaisPlanta.h"
#include "model/ControleBancoSeries.h"
#include "base/TextosRede.h"
#include "simulation/ArquivoIDF.h"
#include "simulation/gui/DefGerais.h"
#include "simulation/gui/FormulasTC.h"
#include "simulation/gui/frControle.h"
#include "simulation/gui/frmIDF.h"
#include "tests/simulation/RedeComSeries.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/JanelaGravadora.h"

#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include <iostream>

namespace {

void Grava(QWidget& w, const QString& arquivo)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(arquivo);
    std::cout << arquivo.toStdString() << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString destino = argc > 1 ? QString::fromLocal8Bit(argv[argc - 1]) : QStringLiteral("/tmp");
    QTemporaryDir temporaria;
    RedeComSeries rede;  // its series go to the database opened below, in the temporary folder
    DiretorioDados = temporaria.path().toStdString() + "/";
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    VistaPlanta.LarguraMaxJanela = 9000;
    VistaPlanta.AlturaMaxJanela = 6000;
    ControlaBancoSeries(0);
    PrefixoResultados = "SIM";
    DialogosRoteiroInstalado dialogos;
    JanelaGravadora janela;
    janela.marcados["mnopgravares"] = true;
    rede.Serie("Precip", "CHUVA", {1, 2, 3, 4}, {10, 30, 15, 5});
    const int16_t n1 = rede.No("A"), n2 = rede.No("B"), n3 = rede.No("C");
    rede.Chuva(rede.Trecho("R1", n1, n2), "CHUVA");
    rede.Chuva(rede.Trecho("R2", n2, n3), "CHUVA");

    {
        frControle f;
        f.show();
        f.BotInicia()->click();
        Grava(f, destino + QStringLiteral("/janela_calculo.png"));
    }
    {
        DefGerais d;
        Grava(d, destino + QStringLiteral("/defgerais.png"));
    }
    {
        BaciaAtual.NomeArquivoIDF = TextoCampo("sp_sao_paulo.idf", LarguraArquivoIDF);
        BaciaAtual.DuracaoChuva = 2;
        frmIDF d("sp_sao_paulo.idf");
        Grava(d, destino + QStringLiteral("/frmidf.png"));
    }
    {
        FormulasTC d("10", "2", "20");
        Grava(d, destino + QStringLiteral("/formulastc.png"));
    }
    ControlaBancoSeries(2);
    return 0;
}
