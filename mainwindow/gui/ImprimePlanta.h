#pragma once
// The Print command: the plan is printed as the picture the viewport shows,
// fitted to one page; a sheet is printed by its own page painter. The print
// dialog chooses the printer and the copies; every copy is a job of its own.

#include "mainwindow/gui/PintorPaginas.h"

#include <QImage>

class QWidget;

// The last capture of the plan viewport (kept until the next capture).
QImage& Pictdest();

// The viewport as it is drawn, frame included, whether or not it is covered.
QImage CapturaJanela(QWidget& janela);

// Sets the page orientation by the picture's shape and draws it from the
// printable area's top left corner, as large as the area allows with its
// proportions kept, on a painter begun on `impressora` here. False for an
// empty picture or a painter that cannot begin.
bool ImprimeFiguraNaPagina(QPrinter& impressora, const QImage& figura);

// Paints a captured plan on one page.
class PintorPlanta final : public PintorPaginas {
public:
    explicit PintorPlanta(const QImage& figura) : figura_(figura) {}
    bool Pinta(QPrinter& impressora) override { return ImprimeFiguraNaPagina(impressora, figura_); }

private:
    const QImage& figura_;
};

// One print job of `pintor`. An invalid printer, a painting that failed or a
// printer left in its error state give the box "Erro: ... Impressão
// interrompida" and false.
bool ImprimeTrabalho(PintorPaginas& pintor, QPrinter& impressora);

// The Print command on `impressora`: captures `janela` into Pictdest, asks
// the print dialog (titled for the plan while `ComandoPlanta` is blank, else
// for the sheet; its PDF output proposing ArquivoPDFDaRede), then prints one job per copy until one fails: the plan
// after refreshing `janela` and waiting `espera` seconds (input held back),
// or the sheet through `planilha`. The number of jobs printed.
int BotImprime(QPrinter& impressora, QWidget& janela, PintorPaginas* planilha, double espera = 2.0);

// The menu entry and toolbar button: the Print command on the system's
// printer, capturing the main window's plan.
void BotImprime(PintorPaginas* planilha = nullptr);
