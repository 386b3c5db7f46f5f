/*
 * Runs the Print command. BotImprime captures the plan viewport into the static Pictdest image,
 * asks the print dialog, then runs one ImprimeTrabalho job per copy. Each job goes either through
 * a PintorPlanta reading Pictdest or through the sheet's painter. ImprimeTrabalho reports the
 * first failure in a message box, and ImprimeFiguraNaPagina fits the captured picture to the page.
 */
#include "mainwindow/gui/ImprimePlanta.h"

#include "base/Espera.h"
#include "base/GlobaisApp.h"
#include "base/Mensagens.h"
#include "mainwindow/AjustePagina.h"
#include "mainwindow/ArquivoPDF.h"
#include "mainwindow/gui/VisorPlanta.h"
#include "mainwindow/gui/frpr.h"
#include "platform/Dialogos.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace {

// True for an empty string too.
bool SoBrancos(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The screen pointer back to the arrow, however many waits were stacked.
void CursorSeta()
{
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

} // namespace

QImage& Pictdest()
{
    // A function-local static, so the capture outlives each print run and PintorPlanta can hold a
    // reference to it.
    static QImage figura;
    return figura;
}

QImage CapturaJanela(QWidget& janela) { return janela.grab().toImage(); }

bool ImprimeFiguraNaPagina(QPrinter& impressora, const QImage& figura)
{
    if (figura.isNull()) return false;
    const bool paisagem = OrientacaoDaFigura(figura.width(), figura.height()) == OrientacaoPagina::Paisagem;
    impressora.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The printable area in device pixels at the printer's resolution, which AjustaFiguraNaPagina
    // fits the picture into.
    const QRect area = impressora.pageLayout().paintRectPixels(impressora.resolution());
    const TamanhoImpresso t = AjustaFiguraNaPagina(figura.width(), figura.height(), area.width(), area.height());
    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    pintor.setRenderHint(QPainter::SmoothPixmapTransform, true);
    pintor.drawImage(QRectF(0, 0, t.largura, t.altura), figura);
    return pintor.end();
}

bool ImprimeTrabalho(PintorPaginas& pintor, QPrinter& impressora)
{
    std::string erro;
    // The checks run in order and the first failure names the error; after a failed painting the
    // printer state is not checked.
    if (!impressora.isValid())
        erro = "Impressora inválida.";
    else if (!pintor.Pinta(impressora))
        erro = "A impressora não aceitou a página.";
    else if (impressora.printerState() == QPrinter::Error)
        erro = "A impressora informou um erro.";
    if (erro.empty()) return true;
    CursorSeta();
    Mostra(Msg::ImpressaoInterrompida, {erro});
    return false;
}

int BotImprime(QPrinter& impressora, QWidget& janela, PintorPaginas* planilha, double espera)
{
    Pictdest() = CapturaJanela(janela);
    const bool planta = SoBrancos(ComandoPlanta);
    const auto escolha = Dialogo().EscolheImpressao(planta ? "Impressão da Rede em Planta" : "Impressão de Planilha",
                                                    ArquivoPDFDaRede());
    // A cancelled dialog, or a count below 1, prints nothing and returns 0.
    if (!escolha || escolha->copias < 1) return 0;
    int16_t copias = escolha->copias;
    if (!escolha->arquivoPDF.empty()) {
        LembraPastaDoPDF(escolha->arquivoPDF);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(escolha->arquivoPDF));
        // Each further copy would only write the same file again.
        copias = 1;
    } else if (!escolha->impressora.empty()) {
        impressora.setPrinterName(QString::fromStdString(escolha->impressora));
    }
    // The dialog's count is made here, one job each: a printer that also
    // honoured the count would print its square.
    impressora.setCopyCount(1);
    // PintorPlanta keeps a reference to the static capture, which stays alive past this function.
    PintorPlanta pintorPlanta(Pictdest());
    int feitas = 0;
    for (int copia = 1; copia <= copias; ++copia) {
        bool ok = false;
        // ComandoPlanta is read again for every copy. When it is not blank and no sheet painter
        // was given, ok stays false and the loop stops with the copies made so far.
        if (SoBrancos(ComandoPlanta)) {
            janela.repaint();
            AguardaSegundos(espera, false);
            impressora.setDocName(QString());
            ok = ImprimeTrabalho(pintorPlanta, impressora);
        } else if (planilha) {
            impressora.setDocName(QStringLiteral("Nelm - " DROX_PRODUTO));
            ok = ImprimeTrabalho(*planilha, impressora);
        }
        if (!ok) break;
        ++feitas;
    }
    return feitas;
}

void BotImprime(PintorPaginas* planilha)
{
    frpr* janela = FormPrincipal;
    if (!janela) return;
    QPrinter impressora(QPrinter::HighResolution);
    // The plan copies use the default wait of 2 seconds.
    BotImprime(impressora, *janela->Planta(), planilha);
}
