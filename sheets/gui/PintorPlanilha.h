#pragma once
// The sheet on show as printed pages: landscape, one inch above and below,
// half an inch at the sides, the columns as wide as their texts and the rest
// of the page shared in the proportions of their base widths; each page headed by the window's caption and, at
// the right, "pág." with the page number; cell borders and grid lines,
// column headers shaded on every page, black on white.

#include "mainwindow/gui/PintorPaginas.h"

#include <string>
#include <vector>

class QFontMetricsF;
class TipoPlanilha;

// The printed columns' widths across a page `largura` wide, device units:
// each column as wide as its widest text (header lines included) with
// `metricas`, the rest of the page shared in the proportions of the base
// widths; all narrowed in proportion when the texts alone pass the page.
std::vector<double> LargurasImpressas(const TipoPlanilha& grade, const QFontMetricsF& metricas, double largura);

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
