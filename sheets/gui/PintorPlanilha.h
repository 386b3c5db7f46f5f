#pragma once
// The sheet on show as printed pages: landscape, one inch above and below,
// half an inch at the sides, the columns as wide as their texts and the rest
// of the page shared in the proportions of their base widths; each page headed by the window's caption and, at
// the right, "pág." with the page number; cell borders and grid lines,
// column headers shaded on every page, black on white.
//
// The layout is measured in a unit of its own, not in the printer's pixels,
// so that the preview (a screen-resolution printer) and the print job (a
// high-resolution one) lay out the same pages. No text is ever cut: a sheet
// whose texts alone pass the page's width is printed smaller, whole.

#include "mainwindow/gui/PintorPaginas.h"

#include <string>
#include <vector>

class QFontMetricsF;
class TipoPlanilha;

// The printed columns' widths across a page `largura` wide, in the units of
// `metricas`: each column as wide as its widest text (header lines included)
// with room at both sides, the rest of the page shared in the proportions of
// the base widths. Texts that pass the page keep their widths (the sum is
// then above `largura`): the page is scaled down to them, never they to it.
std::vector<double> LargurasImpressas(const TipoPlanilha& grade, const QFontMetricsF& metricas, double largura);

// Where the printed grid stands on the page, in points from the printable
// area's top left corner, and how it is paged: the painter pages by it.
struct LeiauteImpresso {
    double escala = 1;            // 1, or less when the texts alone pass the page's width
    std::vector<double> bordas;   // x of every column's left edge, then the last one's right edge
    double topoGrade = 0;         // y of the column headers' top
    double topoDados = 0;         // y of the first data row's top
    double alturaLinha = 0;       // a data row's height
    int linhasPorPagina = 1;
    int paginas = 1;
};

LeiauteImpresso LeiauteDaPlanilha(QPrinter& impressora, const TipoPlanilha& grade);

// The print set-up of the sheet shared by the preview and the print command:
// orientation and margins for `grade` on `impressora`. False when the
// printer refused them.
bool ConfiguraImpressaoPlanilha(QPrinter& impressora, const TipoPlanilha& grade);

class PintorPlanilha final : public PintorPaginas {
public:
    PintorPlanilha(const TipoPlanilha& grade, std::string titulo) : grade_(grade), titulo_(std::move(titulo)) {}
    bool Pinta(QPrinter& impressora) override;
    // Pages the sheet takes on that printer.
    int Paginas(QPrinter& impressora) const;

private:
    const TipoPlanilha& grade_;
    std::string titulo_;
};
