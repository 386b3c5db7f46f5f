// Drox 2002: the program's entry.

#include "platform/DialogosQt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    DialogosQt dialogos;
    InstalaDialogos(&dialogos);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Drox 2002"));
    janela.resize(1024, 700);
    dialogos.DefinePai(&janela);
    janela.show();
    const int codigo = app.exec();
    InstalaDialogos(nullptr);
    return codigo;
}
