// Drox 2002: the program's entry.

#include "app/GuardaComandos.h"
#include "app/gui/AplicacaoDrox.h"
#include "app/gui/Inicializacao.h"
#include "platform/gui/DialogosQt.h"

#include <QApplication>

#include <cstdio>

namespace {

// Start-up and the event loop. Whatever no guard below caught is told here,
// once the window is gone, and the program ends with code 1.
int ExecutaPrograma(DialogosQt& dialogos) noexcept
{
    try {
        Programa programa(&dialogos);
        const int codigo = programa.Inicia(QApplication::arguments());
        return codigo == 0 ? QApplication::exec() : codigo;
    } catch (const std::exception& e) {
        ComunicaFalhaFatal(&e);
    } catch (...) {
        ComunicaFalhaFatal(nullptr);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        AplicacaoDrox app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("drox2002"));
        DialogosQt dialogos;
        InstalaDialogos(&dialogos);
        const int codigo = ExecutaPrograma(dialogos);
        InstalaDialogos(nullptr);
        return codigo;
    } catch (...) {
        // Before or after the window system: no box to show it in.
        std::fputs("drox2002: erro inesperado; o programa foi encerrado.\n", stderr);
        return 1;
    }
}
