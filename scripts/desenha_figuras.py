#!/usr/bin/env python3
"""Draws the program's own pictures (toolbar images, icons, splash, about
box, the work-area dialog's background) with ImageMagick into app/gui/figuras/. Run by hand when a picture changes;
the PNGs are committed and compiled in through app/gui/figuras.qrc."""
import os
import subprocess
import sys

PASTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "gui", "figuras")


def desenha(nome, largura, altura, fundo, comandos, extra=()):
    args = ["convert", "-size", f"{largura}x{altura}", f"xc:{fundo}", "-strokewidth", "1"]
    for c in comandos:
        if isinstance(c, tuple):
            args += list(c)
        else:
            args += ["-draw", c]
    args += list(extra)
    args.append(os.path.join(PASTA, nome + ".png"))
    subprocess.run(args, check=True)


def icone(nome, comandos):
    desenha(nome, 16, 16, "none", comandos)


def cor(preenche, traco="none"):
    return ("-fill", preenche, "-stroke", traco)


ICONES = {
    "NEW": [cor("white", "#606060"), "polygon 3,1 10,1 13,4 13,14 3,14", cor("#d0d0d0", "#606060"), "polygon 10,1 10,4 13,4"],
    "OPEN": [cor("#e8c040", "#806000"), "polygon 1,4 6,4 7,5 14,5 14,13 1,13", cor("#f8e080", "#806000"), "polygon 3,8 15,8 13,13 1,13"],
    "SAVE": [cor("#3050a0", "#102050"), "rectangle 2,2 13,13", cor("white"), "rectangle 4,3 11,7", cor("#a0a0a0"), "rectangle 5,10 10,13"],
    "ACAD": [cor("none", "#006000"), "line 2,13 13,2", "line 2,13 13,13", "line 13,2 13,13", cor("#008000"), "circle 2,13 3,13", "circle 13,2 14,2"],
    "XLS": [cor("white", "#207020"), "rectangle 1,2 14,13", cor("none", "#207020"), "line 1,6 14,6", "line 1,10 14,10", "line 6,2 6,13", "line 10,2 10,13"],
    "PRINT": [cor("white", "#404040"), "rectangle 4,1 11,6", cor("#b0b0b0", "#404040"), "rectangle 1,6 14,12", cor("white", "#404040"), "rectangle 4,10 11,14"],
    "PREVIEW": [cor("white", "#606060"), "rectangle 2,1 11,14", cor("#c0e0ff", "#202020"), "circle 9,9 12,9", cor("none", "#202020"), "line 11,11 14,14"],
    # "Sem zoom" puts the plan back at scale one: "1:1" in the lens, no "+".
    "ZMAX": [cor("#c0e0ff", "#202020"), "circle 6.5,6.5 12.5,6.5", cor("none", "#202020"), ("-strokewidth", "2"),
             "line 11,11 14.5,14.5", ("-strokewidth", "1"), cor("#000000"),
             "rectangle 4,4 4,9", "point 3,5", "point 6,5", "point 6,8", "rectangle 9,4 9,9", "point 8,5"],
    "ZWIN": [cor("none", "#202020"), ("-draw", "stroke-dasharray 2 1 rectangle 1,1 10,10"), cor("#c0e0ff", "#202020"), "circle 10,10 13,10", cor("none", "#202020"), "line 12,12 15,15"],
    "REDRAW": [cor("none", "#2060c0"), ("-strokewidth", "2"), "arc 2,2 13,13 30,330", ("-strokewidth", "1"), cor("#2060c0"), "polygon 10,1 15,5 9,7"],
    "PAN": [cor("#404040", "#404040"), "line 8,1 8,14", "line 1,8 14,8", "polygon 8,0 5,3 11,3", "polygon 8,15 5,12 11,12", "polygon 0,8 3,5 3,11", "polygon 15,8 12,5 12,11"],
    "DRAW": [cor("none", "#2060c0"), "line 2,13 7,7", "line 7,7 13,3", "line 7,7 12,12", cor("#c02020", "#600000"), "circle 2,13 3,14", "circle 7,7 8,8", "circle 13,3 14,4", "circle 12,12 13,13"],
    "PLAN": [cor("#fffff0", "#606060"), "rectangle 1,1 14,14", cor("#ffff80", "#606060"), "rectangle 1,1 14,4", cor("none", "#606060"), "line 1,8 14,8", "line 1,11 14,11", "line 6,1 6,14"],
    "DIMEN": [cor("none", "#808080"), "line 1,14 14,14", "line 1,1 1,14", cor("none", "#c02020"), ("-strokewidth", "2"), "bezier 2,13 5,1 7,2 13,13"],
    "APAGA": [cor("none", "#d02020"), ("-strokewidth", "3"), "line 3,3 12,12", "line 12,3 3,12"],
    "DESMARCA": [cor("none", "#ff4040"), ("-strokewidth", "3"), "line 2,12 13,3", ("-strokewidth", "1"), cor("none", "#000000"), "line 2,12 13,3", "line 9,11 14,15", "line 14,11 9,15"],
    "DESLOCA": [cor("none", "#808080"), "line 1,12 8,5", cor("none", "#000000"), ("-strokewidth", "2"), "line 6,14 13,7", ("-strokewidth", "1"), cor("#000000"), "polygon 12,1 15,4 11,5"],
    "DIVIDE": [cor("none", "#2060c0"), ("-strokewidth", "2"), "line 1,14 14,1", ("-strokewidth", "1"), cor("#c02020", "#600000"), "rectangle 6,6 9,9"],
    "PERFIL": [cor("#a0c080", "#406020"), "polygon 1,14 1,9 5,6 9,8 14,3 14,14"],
    "OBSERVA": [cor("#ffffa0", "#808000"), "polygon 2,1 13,1 13,10 9,14 2,14", cor("none", "#808000"), "line 4,4 11,4", "line 4,7 11,7", "line 4,10 8,10"],
    "TLBRIOS": [cor("none", "#1060d0"), ("-strokewidth", "2"), "bezier 1,2 14,3 1,10 14,14"],
    "TLBBACIA": [cor("#a0e0a0", "#207020"), "polygon 2,4 7,1 14,5 12,13 4,14 1,9", cor("none", "#1060d0"), "line 7,3 8,12"],
    "TLBDG": [cor("#808080", "#404040"), "circle 8,8 13,8", cor("white", "#404040"), "circle 8,8 10,8", cor("#808080", "#404040"),
              "rectangle 7,0 9,3", "rectangle 7,13 9,15", "rectangle 0,7 3,9", "rectangle 13,7 15,9"],
}


def gota(nome, lado):
    s = lado / 32.0
    def p(x, y):
        return f"{x * s:.1f},{y * s:.1f}"
    desenha(nome, lado, lado, "none", [
        cor("#1d6fd0", "#0a3070"), f"bezier {p(16, 2)} {p(4, 18)} {p(4, 30)} {p(16, 30)}",
        f"bezier {p(16, 2)} {p(28, 18)} {p(28, 30)} {p(16, 30)}",
        f"polygon {p(16, 3)} {p(7, 20)} {p(16, 30)} {p(25, 20)}",
        cor("#a8d0ff"), f"circle {p(12, 21)} {p(13.5, 23)}",
    ])


def seta(x, y, dx, dy, tamanho=5):
    """Arrowhead with its tip at (x, y), pointing along (dx, dy) (a unit step)."""
    bx, by = x - dx * tamanho, y - dy * tamanho
    px, py = -dy * tamanho * 0.45, dx * tamanho * 0.45
    return f"polygon {x},{y} {bx + px:.1f},{by + py:.1f} {bx - px:.1f},{by - py:.1f}"


def cota(x1, y1, x2, y2):
    """A dimension line between two points, an arrowhead at each end."""
    dx, dy = (1 if x2 > x1 else 0), (1 if y2 > y1 else 0)
    return [f"line {x1},{y1} {x2},{y2}", seta(x2, y2, dx, dy), seta(x1, y1, -dx, -dy)]


def fundo_area_trab():
    """The work-area dialog's background: the work area as a rectangle on its
    grid, its two extents, the grid spacing and the lower-left corner, each
    drawn where the dialog's box for it stands (432 x 264 px, the dialog's
    size; the boxes' places are fixed, in pixels at 15 twips each)."""
    esq, topo, dir_, base, passo = 196, 100, 300, 178, 22
    area = "#5a7fb0"
    grade = "#b4c6de"
    linha = "#2c4a78"
    texto = ("-stroke", "none", "-fill", linha, "-font", "DejaVu-Sans", "-pointsize", "11")
    c = [cor("#eaf1fa", area), ("-strokewidth", "2"), f"rectangle {esq},{topo} {dir_},{base}", ("-strokewidth", "1")]
    # A few grid lines, square cells from the lower-left corner.
    c += [cor("none", grade)]
    c += [f"line {x},{topo + 1} {x},{base - 1}" for x in range(esq + passo, dir_, passo)]
    c += [f"line {esq + 1},{y} {dir_ - 1},{y}" for y in range(base - passo, topo, -passo)]
    # The spacing: two grid lines carried out to the right, a dimension between them beside TextGrid.
    y1, y2 = 112, 134
    c += [("-draw", f"stroke-dasharray 2 2 line {dir_ + 1},{y1} {dir_ + 10},{y1}"),
          ("-draw", f"stroke-dasharray 2 2 line {dir_ + 1},{y2} {dir_ + 10},{y2}")]
    c += [cor(linha, linha)] + cota(306, y1 + 1, 306, y2 - 1)
    # East extent: along the top, under TextDirE.
    ye = 94
    c += [cor("none", linha), f"line {esq},{ye - 3} {esq},{topo - 2}", f"line {dir_},{ye - 3} {dir_},{topo - 2}"]
    c += [cor(linha, linha)] + cota(esq + 1, ye, dir_ - 1, ye)
    # North extent: along the left side; a dotted leader up to TextDirN.
    xn = 186
    c += [cor("none", linha), f"line {xn - 4},{topo} {esq - 2},{topo}", f"line {xn - 4},{base} {esq - 2},{base}",
          ("-draw", f"stroke-dasharray 2 2 line {xn},50 {xn},{topo - 3}")]
    c += [cor(linha, linha)] + cota(xn, topo + 1, xn, base - 1)
    # The lower-left corner.
    c += [cor("#c03020", "#802010"), f"circle {esq},{base} {esq + 3},{base}"]
    c += [cor("none", "#802010"), f"line 178,190 {esq - 3},{base + 3}"]
    # Legends.
    c += [texto, ("-annotate", "+12+42", "Extensão N"), ("-annotate", "+322+82", "Extensão E"),
          ("-annotate", "+306+150", "Espaçamento do grid"), ("-annotate", "+40+194", "Canto inferior esquerdo")]
    desenha("fundo_AreaTrab", 432, 264, "none", c)


def main():
    os.makedirs(PASTA, exist_ok=True)
    for nome, comandos in ICONES.items():
        icone(nome, comandos)
    gota("mainico", 32)
    gota("NELM_ICON", 32)
    gota("icon256", 32)
    fonte = "DejaVu-Sans-Bold"
    for nome, cores in (("SPLASH16_NELM", ("#204080", "#4070b0")), ("SPLASH16M_NELM", ("#123e73", "#5fa8d3"))):
        desenha(nome, 483, 284, "black", [], extra=[
            "-size", "483x284", f"gradient:{cores[0]}-{cores[1]}", "-delete", "0",
            "-fill", "none", "-stroke", "#cfe8ff", "-strokewidth", "3",
            "-draw", "bezier 20,250 140,180 220,270 470,200",
            "-strokewidth", "2", "-draw", "bezier 120,284 170,240 250,230 300,215",
            "-stroke", "none", "-fill", "white", "-font", fonte, "-pointsize", "46",
            "-annotate", "+36+110", "Drox 2002",
            "-font", "DejaVu-Sans", "-pointsize", "15",
            "-annotate", "+38+142", "Simulação hidrológica de bacias complexas",
        ])
    desenha("about_nelm", 250, 56, "white", [
        cor("#1d6fd0", "#0a3070"), "polygon 22,6 10,30 14,46 30,46 34,30",
        ("-stroke", "none", "-fill", "#0a3070", "-font", fonte, "-pointsize", "20", "-annotate", "+48+34", "Drox 2002"),
    ])
    fundo_area_trab()


if __name__ == "__main__":
    sys.exit(main())
