#pragma once
// How a printed picture fills its page, and the page state the print
// preview shows: arithmetic without a printer or a window.

#include <string>

enum class OrientacaoPagina { Retrato = 1, Paisagem = 2 };

// Landscape when the picture is wider than tall; a square one prints upright.
OrientacaoPagina OrientacaoDaFigura(double largura, double altura);

struct TamanhoImpresso {
    double largura = 0;
    double altura = 0;
};

// The picture (`largura` x `altura`) as large as the printable area
// (`larguraPagina` x `alturaPagina`, read after the orientation was set)
// allows, proportions kept: it fills the width when it is relatively wider
// than the page, else the height. Nothing printable for an empty picture or page.
TamanhoImpresso AjustaFiguraNaPagina(double largura, double altura, double larguraPagina, double alturaPagina);

// What the preview window shows on page `pagina` of `total`.
struct EstadoPreview {
    bool volta = false;    // "&< Volta" enabled
    bool avanca = false;   // "Avança &>" enabled
    std::string titulo;    // window caption
};

// `comTitulo`: the caption of the window's activation, which carries the
// program's title; page moves after it show the page only.
EstadoPreview CalculaEstadoPreview(int pagina, int total, bool comTitulo);
