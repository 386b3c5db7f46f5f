// Saves pictures of the work area and background image for a look by eye,
// into the folder given (/tmp by default): the example network over a
// background picture with the reference marks P1 and P2, the work-area and
// reference-point dialogs, the print preview of the plan, and the plan
// printed to PDF (rendered to PNG with pdftoppm). Runs the whole program
// with scripted dialogs in a private settings folder.

#include "app/ComandosDocumento.h"
#include "app/gui/ComandosImagem.h"
#include "app/gui/Inicializacao.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisDXF.h"
#include "base/GlobaisPlanta.h"
#include "base/Redesenho.h"
#include "mainwindow/gui/AreaTrab.h"
#include "mainwindow/gui/ImprimePlanta.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/formcoord.h"
#include "mainwindow/gui/frmPreview.h"
#include "mainwindow/gui/frpr.h"
#include "platform/Registro.h"
#include "tests/support/DialogosRoteiro.h"

#include <QApplication>
#include <QDir>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <iostream>

namespace {

void Grava(QWidget& w, const QString& arquivo)
{
    w.show();
    QApplication::processEvents();
    w.grab().save(arquivo);
    std::cout << arquivo.toStdString() << "\n";
}

// An aerial view of our own: fields, a river winding across and two roads.
QImage FotoAerea(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(176, 190, 140));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        const int x = (i * 137) % w, y = (i * 251) % h;
        p.fillRect(x, y, 90 + (i * 13) % 80, 60 + (i * 29) % 70, QColor(150 + (i * 7) % 50, 170 + (i * 3) % 40, 110));
    }
    QPainterPath rio(QPointF(0, h * 0.2));
    rio.cubicTo(w * 0.3, h * 0.1, w * 0.4, h * 0.8, w, h * 0.7);
    p.setPen(QPen(QColor(70, 110, 170), 14));
    p.drawPath(rio);
    p.setPen(QPen(QColor(210, 200, 180), 6));
    p.drawLine(0, int(h * 0.55), w, int(h * 0.45));
    p.drawLine(int(w * 0.7), 0, int(w * 0.6), h);
    return img;
}

void Ambiente(const QString& raiz)
{
    for (const char* sub : {"registro", "runtime", "home", "dados"}) QDir(raiz).mkpath(QString::fromUtf8(sub));
    ::setenv("DROX2002_REGISTRO", (raiz + QStringLiteral("/registro")).toUtf8().constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", (raiz + QStringLiteral("/runtime")).toUtf8().constData(), 1);
    ::setenv("XDG_DATA_HOME", (raiz + QStringLiteral("/home")).toUtf8().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (raiz + QStringLiteral("/home")).toUtf8().constData(), 1);
    ::setenv("HOME", (raiz + QStringLiteral("/home")).toUtf8().constData(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir raiz;
    Ambiente(raiz.path());
    QApplication app(argc, argv);
    const QString saida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const std::string dados = (raiz.path() + QStringLiteral("/dados/")).toStdString();
    HiveRegistro hive(CaminhoHive(RaizRegistro::Maquina));
    hive.GravaValor(ChaveRegistro, "DriveInst", dados);
    hive.GravaValor(ChaveRegistro, "RotaDados", dados);
    hive.GravaValor(ChaveRegistro, "RotaIDF", dados);
    hive.GravaValor(ChaveRegistro, "InstKey", "CAPTURA");
    if (!hive.Salva()) return 1;

    DialogosRoteiroInstalado dialogos;
    Programa programa;
    programa.EsperaSplash = 0;
    if (programa.Inicia({QStringLiteral("drox2002")}) != 0) return 1;
    frpr& janela = *programa.Janela();
    janela.resize(1280, 860);

    // The example network, then a picture under it, georeferenced so that
    // it spans the network's work area.
    AbreArquivo(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ");
    const double oe = AreaTrabalho.OrigemE / 100.0, on = AreaTrabalho.OrigemN / 100.0;
    const double ce = AreaTrabalho.ComprimentoE, cn = AreaTrabalho.ComprimentoN;
    const int largura = 1500, altura = 1100;
    const QString foto = raiz.path() + QStringLiteral("/dados/foto.png");
    FotoAerea(largura, altura).save(foto);
    dialogos.roteiro.Responde(ArquivoEscolhido{foto.toStdString(), 1});
    ComandoImagemDeFundo();
    // The two clicks, at picture pixels (150, 950) and (1350, 150), and the
    // coordinates typed for them in the reference-point dialog.
    const auto clica = [&](int px, int py) {
        const double e = oe + ce * px / largura, n = on + cn * (altura - py) / altura;
        QTimer::singleShot(0, [e, n] {
            auto* f = qobject_cast<formcoord*>(QApplication::activeModalWidget());
            if (!f) return;
            f->TextN()->setText(QString::number(n, 'f', 0));
            f->TextE()->setText(QString::number(e, 'f', 0));
            f->Botcancok(0)->click();
        });
        GeorreferenciaImagem(static_cast<float>(px * 15 * FatorZoom), static_cast<float>(py * 15 * FatorZoom));
    };
    clica(150, 950);
    clica(1350, 150);
    std::cout << "georeferenced: E " << AreaTrabalho.OrigemE / 100 << " N " << AreaTrabalho.OrigemN / 100 << ", "
              << AreaTrabalho.ComprimentoE << " x " << AreaTrabalho.ComprimentoN << " m; picking "
              << MarcandoPontos << "\n";
    // The whole picture in the viewport, as "Ajuste máximo" shows it.
    const double f = std::min(double(VistaPlanta.AlturaMaxJanela) / VistaPlanta.AlturaImagemBase,
                              double(VistaPlanta.LarguraMaxJanela) / VistaPlanta.LarguraImagemBase);
    VistaPlanta.LarguraImagemFundo = VistaPlanta.LarguraImagemBase * f;
    VistaPlanta.AlturaImagemFundo = VistaPlanta.AlturaImagemBase * f;
    ::AjustaPlantaAImagem(-1);
    // The two marks as they stood while the second point's coordinates were asked.
    MarcandoPontos = -1;
    NumPontosMarcados = 2;
    PontosMarcados.X[1] = 150 * 15, PontosMarcados.Y[1] = 950 * 15;
    PontosMarcados.X[2] = 1350 * 15, PontosMarcados.Y[2] = 150 * 15;
    TimerP1P2 = -1;
    SolicitaRedesenho(2);
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(120);
    }
    Grava(janela, saida + QStringLiteral("/planta-imagem-p1p2.png"));
    MarcandoPontos = 0;
    NumPontosMarcados = 0;

    AreaTrab area(&janela);
    Grava(area, saida + QStringLiteral("/areatrab.png"));
    formcoord coord(&janela);
    coord.LabPto()->setText(QStringLiteral("2"));
    coord.TextN()->setText(QStringLiteral("7402000"));
    coord.TextE()->setText(QStringLiteral("504000"));
    Grava(coord, saida + QStringLiteral("/formcoord.png"));

    const QImage captura = CapturaJanela(*janela.Planta());
    PintorPlanta pintor(captura);
    frmPreview preview(pintor, {});
    preview.resize(1100, 800);
    Grava(preview, saida + QStringLiteral("/preview.png"));

    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = saida + QStringLiteral("/planta.pdf");
    impressora.setOutputFileName(pdf);
    if (!ImprimeFiguraNaPagina(impressora, captura)) return 1;
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                       pdf, saida + QStringLiteral("/planta-pdf")});
    std::cout << pdf.toStdString() << "\n" << (saida + QStringLiteral("/planta-pdf.png")).toStdString() << "\n";
    return 0;
}
