// Drox 2002: the program's entry.

#include "app/gui/AplicacaoDrox.h"
#include "app/gui/Inicializacao.h"
#include "platform/gui/DialogosQt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    AplicacaoDrox app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("drox2002"));
    DialogosQt dialogos;
    InstalaDialogos(&dialogos);
    int codigo = 0;
    {
        Programa programa(&dialogos);
        codigo = programa.Inicia(QApplication::arguments());
        if (codigo == 0) codigo = QApplication::exec();
    }
    InstalaDialogos(nullptr);
    return codigo;
}
