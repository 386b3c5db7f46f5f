// Pictures of the sheets for review: the example network opened and run in
// the main window, each of the six sheets, the results sheet scrolled
// sideways past its frozen columns, the print preview, and the sheet
// printed to a PDF. Usage: figuras_planilhas <output folder>.

#include "app/ComandosDocumento.h"
#include "app/EstadosTrabalho.h"
#include "app/gui/MontaJanelaPrincipal.h"
#include "base/GlobaisApp.h"
#include "base/GlobaisCalculo.h"
#include "base/JanelaPrincipal.h"
#include "base/PrefixoResultados.h"
#include "mainwindow/gui/frpr.h"
#include "model/ControleBancoSeries.h"
#include "sheets/PainelPlanilhas.h"
#include "sheets/Planilha.h"
#include "sheets/gui/GradePlanilha.h"
#include "sheets/gui/PainelPlanilhasQt.h"
#include "sheets/gui/PintorPlanilha.h"
#include "mainwindow/gui/frmPreview.h"
#include "simulation/RodadaCalculo.h"
#include "tests/support/DialogosRoteiro.h"
#include "tests/support/PastaTemporaria.h"

#include <QApplication>
#include <QPrinter>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace {

void Espera(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

bool Grava(QWidget& w, const QString& arquivo)
{
    Espera(200);
    const bool ok = w.grab().save(arquivo);
    std::printf("%s %s\n", ok ? "gravado" : "FALHOU", arquivo.toUtf8().constData());
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString saida = QString::fromLocal8Bit(argv[1]);
    DialogosRoteiroInstalado dialogos;
    PastaTemporaria pasta;
    const std::string rede = pasta.Arquivo("rede-exemplo.PRJ");
    std::filesystem::copy_file(std::string(DROX_EXEMPLOS) + "/rede-exemplo.PRJ", rede);
    DiretorioDados = pasta.ComBarra();
    DiretorioIDF = std::string(DROX_EXEMPLOS) + "/idf/";
    if (!ControlaBancoSeries(0)) return 1;
    PrefixoResultados = AlinhaPrefixo("SIM");

    frpr janela;
    InstalaJanelaPrincipal(&janela);
    if (!janela.Carrega()) return 1;
    MontaJanelaPrincipal(janela);
    janela.resize(1360, 860);
    janela.show();
    Espera(300);
    // The sheet panel takes the plan's place as the window's load sizes it.
    janela.CalculaJanelaMaxima();
    if (!LeDocumento(rede)) return 1;
    CalculoParado = 0;
    if (ExecutaRodada(true).Desfecho != DesfechoCalculo::Concluido) return 1;
    ResultadosCarregados = -1;
    EntraTracado();
    AcionaPlanilhas();
    PainelPlanilhasQt* painel = PainelDasPlanilhas();
    const char* nomes[6] = {"bc", "br", "bp", "nc", "nr", "rt"};
    for (int aba = 0; aba <= 5; ++aba) {
        if (painel->Abas()->currentIndex() == aba) MontaPlanDaAba(aba);
        else painel->Abas()->setCurrentIndex(aba);
        Grava(janela, saida + QStringLiteral("/planilha-%1-%2.png").arg(aba).arg(QString::fromLatin1(nomes[aba])));
    }
    // The results sheet in a narrower window, scrolled to its right edge: the first three columns stay.
    janela.resize(900, 700);
    Espera(200);
    janela.CalculaJanelaMaxima();
    Espera(200);
    MontaPlanDaAba(5);
    painel->Grade()->AtivaCelula(2, 2);
    QScrollBar* barra = painel->Grade()->horizontalScrollBar();
    barra->setValue(barra->maximum());
    Grava(janela, saida + QStringLiteral("/planilha-5-rt-rolada.png"));

    PintorPlanilha pintor(PlanTrechoNo, janela.windowTitle().toStdString());
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(saida + QStringLiteral("/planilha-impressa.pdf"));
    ConfiguraImpressaoPlanilha(pdf, PlanTrechoNo);
    std::printf("pdf: %s, %d páginas\n", pintor.Pinta(pdf) ? "ok" : "FALHOU", pintor.Paginas(pdf));

    frmPreview previa(pintor, {}, &janela);
    ConfiguraImpressaoPlanilha(previa.Impressora(), PlanTrechoNo);
    previa.resize(1200, 850);
    previa.show();
    Grava(previa, saida + QStringLiteral("/planilha-previa.png"));
    previa.close();
    ControlaBancoSeries(2);
    return 0;
}
