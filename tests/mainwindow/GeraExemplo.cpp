// Writes the example network of the examples folder with the program's own
// writer: gera_exemplo <output path>. Run by hand when the example changes.

#include "base/GlobaisApp.h"
#include "model/ControleBancoSeries.h"
#include "model/GravaArquivoRede.h"
#include "tests/mainwindow/RedeExemplo.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: gera_exemplo <arquivo.PRJ>\n");
        return 2;
    }
    // The rain comes from an IDF equation; the series database holds the
    // reservoirs' curves and travels inside the network file.
    QTemporaryDir pasta;
    DiretorioDados = pasta.path().toStdString() + "/";
    if (!ControlaBancoSeries(0)) return 1;
    MontaRedeExemplo();
    std::string erro;
    if (!GravaSeriesExemplo(erro)) {
        std::fprintf(stderr, "%s\n", erro.c_str());
        return 1;
    }
    int16_t status = 0;
    GravaArquivoRede(argv[1], status);
    const bool ok = status == StatusGravacaoOk;
    ControlaBancoSeries(2);
    return ok ? 0 : 1;
}
