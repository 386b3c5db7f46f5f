/*
 * Page arithmetic for printing: an orientation from the picture's aspect, the largest printed size
 * that keeps proportions on the printable area, and the preview's button states and caption.
 */
#include "mainwindow/AjustePagina.h"

// The program's title as the main window shows it for a new network.
static constexpr const char* TituloPrograma = "Drox - Software para simulação hidrológica de bacias complexas";

OrientacaoPagina OrientacaoDaFigura(double largura, double altura)
{
    return altura < largura ? OrientacaoPagina::Paisagem : OrientacaoPagina::Retrato;
}

TamanhoImpresso AjustaFiguraNaPagina(double largura, double altura, double larguraPagina, double alturaPagina)
{
    // The negated comparisons also catch NaN, so any non-positive or NaN dimension gives a 0 x 0
    // size.
    if (!(largura > 0) || !(altura > 0) || !(larguraPagina > 0) || !(alturaPagina > 0)) return {};
    const double r = largura / altura;
    const double p = larguraPagina / alturaPagina;
    // Example: a 300 x 100 picture (r = 3) on a 200 x 280 page (p ≈ 0.71) fills the width, giving
    // 200 x 66.7.
    if (r >= p) return {larguraPagina, larguraPagina / r};
    return {r * alturaPagina, alturaPagina};
}

EstadoPreview CalculaEstadoPreview(int pagina, int total, bool comTitulo)
{
    EstadoPreview e;
    e.volta = pagina > 1;
    e.avanca = pagina < total;
    const std::string paginas = "Página " + std::to_string(pagina) + " de " + std::to_string(total);
    e.titulo = comTitulo ? std::string(TituloPrograma) + " - " + paginas : paginas;
    return e;
}
