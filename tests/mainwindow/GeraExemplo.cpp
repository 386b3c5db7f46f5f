// Writes the example network of the examples folder with the program's own
// writer: gera_exemplo <output path>. Run by hand when the example changes.

#include "base/GlobaisApp.h"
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
    // No series database: the network's rain comes from an IDF equation.
    QTemporaryDir pasta;
    DiretorioDados = pasta.path().toStdString() + "/";
    MontaRedeExemplo();
    int16_t status = 0;
    GravaArquivoRede(argv[1], status);
    return status == StatusGravacaoOk ? 0 : 1;
}
