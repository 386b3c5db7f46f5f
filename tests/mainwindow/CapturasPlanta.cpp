// Pictures of the plan for a human look (run by hand under Xvfb):
// capturas_planta <network> <folder> saves the example at zoom 1, zoomed in
// with both scroll bars, with the hover highlight, lines only, names off,
// with the View menu open and with the drawing options dialog.

#include "app/gui/Inicializacao.h"
#include "base/ComandosMenu.h"
#include "base/GlobaisPlanta.h"
#include "base/GlobaisRede.h"
#include "base/Redesenho.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "mainwindow/gui/frtracado.h"
#include "platform/gui/DialogosQt.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>

namespace {

void Espera(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

void Grava(const QString& pasta, const char* nome)
{
    Espera(400);
    const QString caminho = pasta + QLatin1Char('/') + QString::fromUtf8(nome);
    QGuiApplication::primaryScreen()->grabWindow(0).save(caminho);
    std::printf("%s\n", caminho.toUtf8().constData());
}

void Redesenha()
{
    SolicitaRedesenho(2);
    Espera(300);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: capturas_planta <rede.PRJ> <pasta>\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[2]);
    DialogosQt dialogos;
    InstalaDialogos(&dialogos);
    {
        Programa programa(&dialogos);
        programa.EsperaSplash = 0;
        if (programa.Inicia({QStringLiteral("drox2002"), QString::fromLocal8Bit(argv[1])}) != 0) return 1;
        frpr& j = *programa.Janela();
        Espera(800);
        Grava(pasta, "01-exemplo-zoom1.png");

        for (int i = 0; i < 4; ++i) ExecutaComando(Comando::mnzoomin);
        Espera(200);
        j.BarraH()->setValue(45);
        j.BarraV()->setValue(55);
        Grava(pasta, "02-zoom-com-barras.png");

        ExecutaComando(Comando::mnzoomsem);
        Espera(400);
        // The pointer over node 7 (the in-line basin) and reach 10 away from it.
        VisorPlanta* v = j.Planta();
        const QPointF p = v->PixelDoPonto(Nos[7].XPlanta * FatorZoom, Nos[7].YPlanta * FatorZoom);
        QMouseEvent mover(QEvent::MouseMove, p, v->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &mover);
        Grava(pasta, "03-realce-no.png");

        OpcoesTracado.SoLinhas = -1;
        Redesenha();
        Grava(pasta, "04-so-linhas.png");
        OpcoesTracado.SoLinhas = 0;
        OpcoesTracado.NomesVisiveis = 0;
        Redesenha();
        Grava(pasta, "05-sem-nomes.png");
        OpcoesTracado.NomesVisiveis = -1;
        Redesenha();

        QMenu* menu = j.Acao(QStringLiteral("mnzoom"))->menu();
        menu->popup(j.mapToGlobal(QPoint(160, 30)));
        Grava(pasta, "06-menu-visualizar.png");
        menu->hide();

        frtracado dialogo(&j);
        dialogo.show();
        dialogo.move(j.geometry().center() - dialogo.rect().center());
        Grava(pasta, "07-tracado-da-rede.png");
        dialogo.hide();
    }
    InstalaDialogos(nullptr);
    return 0;
}
