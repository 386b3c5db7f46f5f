/*
 * Builds the two sprite sheets as pixel arrays on first use and keeps each in a function-local
 * static. The ring sheet is white, with black lines every 10 pixels. The Anel mask is stamped in
 * red, blue and green into the node cells, and a green plus goes in the vertex cell. The arrow
 * sheet holds two sets of nine bordered cells. Each of its cells holds an arrow toward that
 * neighbour direction, except the centre, which keeps only its border.
 */
#include "mainwindow/SpritesPlanta.h"

namespace {

constexpr CorRGB Branco = RGB(255, 255, 255);
constexpr CorRGB Preto = RGB(0, 0, 0);

// A 9 x 9 mask filling one cell: 'X' takes the node kind's colour, '.' stays white.
constexpr const char* Anel[9] = {
    "..XXXXX..", ".XX...XX.", "XX.....XX", "X.......X", "X.......X",
    "X.......X", "XX.....XX", ".XX...XX.", "..XXXXX..",
};

TipoFolhaSprites Folha(int largura, int altura, CorRGB fundo)
{
    TipoFolhaSprites f;
    f.Largura = largura;
    f.Altura = altura;
    // Row-major, with Poe addressing pixel (x, y) at y * Largura + x; callers keep x and y inside
    // the sheet.
    f.Pixels.assign(static_cast<std::size_t>(largura * altura), fundo);
    return f;
}

void Poe(TipoFolhaSprites& f, int x, int y, CorRGB c) { f.Pixels[static_cast<std::size_t>(y * f.Largura + x)] = c; }

TipoFolhaSprites MontaPicSarj()
{
    // Lines at x = 0, 10, ..., 110 and y = 0, 10, 20 leave 11 x 2 cells of 9 x 9 pixels, each
    // starting one past a line (1, 11, 21, 31...).
    TipoFolhaSprites f = Folha(111, 21, Branco);
    // Black lines between the cells.
    for (int x = 0; x < f.Largura; x += 10)
        for (int y = 0; y < f.Altura; ++y) Poe(f, x, y, Preto);
    for (int y = 0; y < f.Altura; y += 10)
        for (int x = 0; x < f.Largura; ++x) Poe(f, x, y, Preto);
    const CorRGB cores[3] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
    for (int tipo = 0; tipo < 3; ++tipo)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (Anel[y][x] == 'X') Poe(f, CelulaNoX[tipo] + x, CelulaNoY + y, cores[tipo]);
    // The outline vertex: a small green plus on white.
    const CorRGB verde = RGB(0, 255, 0);
    // k from 3 to 5 sets three pixels of column 4 and three of row 4: a plus centred at (4, 4) of
    // the vertex cell.
    for (int k = 3; k <= 5; ++k) {
        Poe(f, CelulaVerticeX + 4, CelulaNoY + k, verde);
        Poe(f, CelulaVerticeX + k, CelulaNoY + 4, verde);
    }
    return f;
}

// An arrow in the cell at (x0, y0) pointing along (ux, uy), y down.
void Seta(TipoFolhaSprites& f, int x0, int y0, int ux, int uy, CorRGB cor)
{
    // The 7-pixel shaft is centred at (6, 4) of the cell, so a diagonal spans columns 3..9 and
    // rows 1..7, inside the one-pixel border.
    const int cx = x0 + 6, cy = y0 + 4;
    for (int t = -3; t <= 3; ++t) Poe(f, cx + t * ux, cy + t * uy, cor);
    const int px = cx + 3 * ux, py = cy + 3 * uy;
    for (int k = 1; k <= 2; ++k) {
        // Two head pixels on each side. For a diagonal, ux = uy = 1 with the tip at (9, 7) adds
        // (8, 7), (7, 7), (9, 6), (9, 5). For a straight arrow, ux = 1, uy = 0 with the tip at (9,
        // 4) adds (8, 5), (7, 6), (8, 3), (7, 2).
        if (ux != 0 && uy != 0) {
            Poe(f, px - k * ux, py, cor);
            Poe(f, px, py - k * uy, cor);
        } else {
            // Back along the shaft and out to both sides.
            Poe(f, px - k * ux + k * uy, py - k * uy + k * ux, cor);
            Poe(f, px - k * ux - k * uy, py - k * uy - k * ux, cor);
        }
    }
}

TipoFolhaSprites MontaSetasSarj()
{
    // 78 x 27 holds two sets of 3 x 3 cells of 13 x 9; the second set starts at x = 39 (3 x 13),
    // so the sets abut.
    TipoFolhaSprites f = Folha(78, 27, Branco);
    const CorRGB bordas[2] = {RGB(128, 128, 128), RGB(0, 128, 128)};
    const CorRGB setas[2] = {Preto, RGB(0, 0, 255)};
    for (int conjunto = 0; conjunto < 2; ++conjunto) {
        const int base = conjunto * DeslocamentoSetasMarcadas;
        for (int linha = 0; linha < 3; ++linha)
            for (int coluna = 0; coluna < 3; ++coluna) {
                const int x0 = base + coluna * LarguraCelulaSeta, y0 = linha * AlturaCelulaSeta;
                // A one-pixel border with cut corners.
                for (int x = 1; x < LarguraCelulaSeta - 1; ++x) {
                    Poe(f, x0 + x, y0, bordas[conjunto]);
                    Poe(f, x0 + x, y0 + AlturaCelulaSeta - 1, bordas[conjunto]);
                }
                for (int y = 1; y < AlturaCelulaSeta - 1; ++y) {
                    Poe(f, x0, y0 + y, bordas[conjunto]);
                    Poe(f, x0 + LarguraCelulaSeta - 1, y0 + y, bordas[conjunto]);
                }
                // Column and row minus one give the direction, so cell (0, 0) points up-left with
                // (-1, -1); the centre would have (0, 0) and no direction.
                if (linha == 1 && coluna == 1) continue;
                Seta(f, x0, y0, coluna - 1, linha - 1, setas[conjunto]);
            }
    }
    return f;
}

} // namespace

const TipoFolhaSprites& PicSarj()
{
    // Built on the first call; every call returns the same sheet.
    static const TipoFolhaSprites f = MontaPicSarj();
    return f;
}

const TipoFolhaSprites& SetasSarj()
{
    static const TipoFolhaSprites f = MontaSetasSarj();
    return f;
}
