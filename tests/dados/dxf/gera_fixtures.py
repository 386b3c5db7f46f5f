#!/usr/bin/python3
"""Regenerates the DXF fixtures of the quarnel32 tests and the values they expect.

Run with Debian's python3-ezdxf:  /usr/bin/python3 tests/dados/dxf/gera_fixtures.py
Writes the drawings beside this script and `esperado.txt`, the counts and values
of each drawing as ezdxf reads them, put in the library's terms (whole cm,
halves to the even neighbour; closed polylines repeat their first vertex;
entities of frozen or off layers left out), so the tests need no ezdxf.
"""
import math
import os

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader

PASTA = os.path.dirname(os.path.abspath(__file__))


def caminho(nome):
    return os.path.join(PASTA, nome)


def desenha(doc, lwpolyline):
    """The same drawing in every version: contours, streets, texts, spot heights, blocks."""
    doc.layers.add("CURVAS", color=3)
    doc.layers.add("RUAS", color=1, linetype="CONTINUOUS")
    doc.layers.add("TEXTOS", color=7)
    congelado = doc.layers.add("CONGELADO", color=2)
    congelado.freeze()
    desligado = doc.layers.add("DESLIGADO", color=7)
    desligado.off()
    travado = doc.layers.add("TRAVADO", color=5)
    travado.lock()
    msp = doc.modelspace()
    # Contours: three open ones and one closed, around a low hill.
    for i, z in enumerate((100.0, 101.0, 102.5)):
        pts = [(0.125 + 10 * k, 20.0 * i + 0.375, z) for k in range(5)]
        if lwpolyline:
            msp.add_lwpolyline([(x, y) for x, y, _ in pts], dxfattribs={"layer": "CURVAS", "elevation": z})
        else:
            msp.add_polyline2d([(x, y) for x, y, _ in pts], dxfattribs={"layer": "CURVAS", "elevation": (0, 0, z)})
    anel = [(10, 10), (30, 10), (30, 30), (10, 30)]
    if lwpolyline:
        msp.add_lwpolyline(anel, close=True, dxfattribs={"layer": "CURVAS", "elevation": 103.0})
    else:
        msp.add_polyline2d(anel, close=True, dxfattribs={"layer": "CURVAS", "elevation": (0, 0, 103.0)})
    msp.add_polyline3d([(0, 0, 99.0), (5, 5, 99.0), (9, 1, 99.0)], dxfattribs={"layer": "CURVAS"})
    msp.add_line((0.125, 2.0, 98.0), (0.375, 4.0, 98.0), dxfattribs={"layer": "CURVAS"})
    msp.add_line((-50, -50), (50, -50), dxfattribs={"layer": "RUAS"})
    msp.add_arc((10, 10), radius=10, start_angle=350, end_angle=10, dxfattribs={"layer": "RUAS"})
    msp.add_arc((5, 5), radius=2, start_angle=30, end_angle=30, dxfattribs={"layer": "RUAS"})
    msp.add_circle((1.5, -2.25, 4.0), radius=3.333, dxfattribs={"layer": "RUAS"})
    msp.add_circle((7, 7), radius=0, dxfattribs={"layer": "RUAS"})
    msp.add_text("Cota 100", dxfattribs={"layer": "TEXTOS", "insert": (12.5, 7.25), "height": 1.5,
                                         "rotation": 30, "width": 0.8})
    msp.add_text("X" * 60, dxfattribs={"layer": "TEXTOS", "insert": (1, 2), "height": 2.0})
    msp.add_point((100.005, 200.015, 50.5), dxfattribs={"layer": "TEXTOS"})
    msp.add_point((3, 4, 5), dxfattribs={"layer": "SEMTABELA"})
    msp.add_3dface([(0, 0, 7), (1, 0, 7), (1, 1, 7), (1, 1, 7)], dxfattribs={"layer": "RUAS"})
    msp.add_3dface([(0, 0, 8), (2, 0, 8), (2, 2, 8), (0, 2, 8)], dxfattribs={"layer": "RUAS"})
    # Entities of frozen and off layers are not read; a locked layer's are.
    msp.add_line((1000, 1000), (2000, 2000), dxfattribs={"layer": "CONGELADO"})
    msp.add_circle((1000, 1000), radius=5, dxfattribs={"layer": "DESLIGADO"})
    msp.add_line((1, 1), (2, 2), dxfattribs={"layer": "TRAVADO"})
    # Blocks: B2 inside B1.
    b2 = doc.blocks.new("B2", base_point=(1, 1))
    b2.add_circle((0, 0), radius=1, dxfattribs={"layer": "RUAS"})
    b1 = doc.blocks.new("B1", base_point=(0.125, 0.375, 2.5))
    b1.add_line((0, 0), (10, 0), dxfattribs={"layer": "RUAS"})
    b1.add_blockref("B2", (5, 5))
    b1.add_point((2, 3, 4), dxfattribs={"layer": "RUAS"})
    msp.add_blockref("B1", (50, 50))


def cm(v):
    return round(v * 100.0)


def valores(doc, layout):
    """The records the library should produce from these entities, in file order."""
    excluidos = {l.dxf.name for l in doc.layers if l.is_frozen() or l.is_off()}
    pol, arc, lin, cir, tex, ver, pto = [], [], [], [], [], [], []

    def acrescenta_polilinha(pontos, elevacao, fechada):
        primeiro = len(ver) + 1
        ver.extend((cm(x), cm(y)) for x, y in pontos)
        if fechada:
            ver.append(ver[primeiro - 1])
        pol.append((primeiro, elevacao, len(ver) - primeiro + 1))

    for e in layout:
        if e.dxf.layer in excluidos:
            continue
        t = e.dxftype()
        if t == "LWPOLYLINE":
            acrescenta_polilinha([(p[0], p[1]) for p in e.get_points()], e.dxf.elevation, e.closed)
        elif t == "POLYLINE":
            vs = [v.dxf.location for v in e.vertices]
            elev = vs[-1][2] if e.is_3d_polyline else e.dxf.elevation[2]
            acrescenta_polilinha([(v[0], v[1]) for v in vs], elev, e.is_closed)
        elif t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            lin.append((cm(s[0]), cm(s[1]), cm(f[0]), cm(f[1]), s[2]))
        elif t == "3DFACE":
            c = [e.dxf.get(n) for n in ("vtx0", "vtx1", "vtx2", "vtx3")]
            z = c[0][2]
            lin.append((cm(c[0][0]), cm(c[0][1]), cm(c[1][0]), cm(c[1][1]), z))
            lin.append((cm(c[1][0]), cm(c[1][1]), cm(c[2][0]), cm(c[2][1]), z))
            if (cm(c[3][0]), cm(c[3][1])) != (cm(c[2][0]), cm(c[2][1])):
                lin.append((cm(c[2][0]), cm(c[2][1]), cm(c[3][0]), cm(c[3][1]), z))
        elif t == "ARC":
            a1, a2 = math.radians(e.dxf.start_angle), math.radians(e.dxf.end_angle)
            r = cm(e.dxf.radius)
            if r != 0 and a1 != a2:
                c = e.dxf.center
                arc.append((cm(c[0]), cm(c[1]), c[2], r, a1, a2))
        elif t == "CIRCLE":
            r = cm(e.dxf.radius)
            if r != 0:
                c = e.dxf.center
                cir.append((cm(c[0]), cm(c[1]), c[2], r))
        elif t == "TEXT":
            p = e.dxf.insert
            tex.append((cm(p[0]), cm(p[1]), cm(e.dxf.height), e.dxf.get("width", 1.0),
                        math.radians(e.dxf.get("rotation", 0.0)), e.dxf.text[:50]))
        elif t == "POINT":
            p = e.dxf.location
            pto.append((cm(p[0]), cm(p[1]), p[2]))
    return pol, arc, lin, cir, tex, ver, pto


def blocos_em_ordem(caminho_ascii):
    """BLOCK entries of the BLOCKS section in file order, with their base points."""
    with open(caminho_ascii, "rt", encoding="cp1252") as f:
        tags = list(ascii_tags_loader(f))
    blocos, secao, atual = [], None, None
    for i, t in enumerate(tags):
        if t.code == 2 and i > 0 and tags[i - 1] == (0, "SECTION"):
            secao = t.value
        if secao != "BLOCKS":
            continue
        if t == (0, "BLOCK"):
            atual = {"nome": None, "base": None}
            blocos.append(atual)
        elif atual is not None and t.code == 2 and atual["nome"] is None:
            atual["nome"] = t.value
        elif atual is not None and t.code == 10 and atual["base"] is None:
            atual["base"] = (float(t.value), float(tags[i + 1].value), float(tags[i + 2].value))
    return blocos


def escreve_esperado(saida, nome, doc, versao, binario, ascii_de):
    pol, arc, lin, cir, tex, ver, pto = valores(doc, doc.modelspace())
    saida.append(f"arquivo {nome}")
    saida.append(f"versao {versao}")
    saida.append(f"binario {binario}")
    for l in doc.layers:
        saida.append(f"layer {int(l.is_frozen())} {int(l.is_off())} {int(l.is_locked())} "
                     f"{0 if l.dxf.color < 0 else l.dxf.color} {l.dxf.name}")
    for b in blocos_em_ordem(ascii_de):
        base = b["base"]
        saida.append(f"bloco {cm(base[0])} {cm(base[1])} {base[2]!r} {b['nome']}")
    b1 = valores(doc, doc.blocks.get("B1"))
    saida.append("contagem_b1 " + " ".join(str(len(x)) for x in b1))
    saida.append("contagem " + " ".join(str(len(x)) for x in (pol, arc, lin, cir, tex, ver, pto)))
    saida.extend(f"polilinha {p} {e!r} {n}" for p, e, n in pol)
    saida.extend("arco " + " ".join(repr(v) for v in a) for a in arc)
    saida.extend("linha " + " ".join(repr(v) for v in l) for l in lin)
    saida.extend("circulo " + " ".join(repr(v) for v in c) for c in cir)
    saida.extend(f"texto {x} {y} {h} {w!r} {r!r} {t}" for x, y, h, w, r, t in tex)
    saida.extend(f"vertice {x} {y}" for x, y in ver)
    saida.extend("ponto " + " ".join(repr(v) for v in p) for p in pto)
    saida.append("fim")


def troca_versao_binaria(origem, destino, de, para):
    """A copy of an ezdxf binary drawing with another $ACADVER text (same length)."""
    with open(origem, "rb") as f:
        dados = f.read()
    assert dados.count(de) == 1 and len(de) == len(para)
    with open(destino, "wb") as f:
        f.write(dados.replace(de, para))


def troca_versao(origem, destino, versao, fim_linha=b"\n"):
    with open(origem, "rb") as f:
        dados = f.read()
    for v in (b"AC1009", b"AC1015"):
        dados = dados.replace(b"$ACADVER\n  1\n" + v, b"$ACADVER\n  1\n" + versao)
    dados = dados.replace(b"\n", fim_linha)
    with open(destino, "wb") as f:
        f.write(dados)


def com_comentarios(origem, destino):
    """Comment groups at the start, in the header and between entities."""
    with open(origem, "rb") as f:
        linhas = f.read().split(b"\n")
    saida = [b"999", b"Gerado para os testes"]
    for i in range(0, len(linhas) - 1, 2):
        if linhas[i].strip() == b"0" and linhas[i + 1] in (b"LINE", b"CIRCLE", b"ENDSEC", b"VERTEX"):
            saida += [b"999", b"comentario " + linhas[i + 1]]
        saida += [linhas[i], linhas[i + 1]]
    with open(destino, "wb") as f:
        f.write(b"\n".join(saida) + b"\n")


def principal():
    saida = []
    r12 = ezdxf.new("R12")
    desenha(r12, lwpolyline=False)
    r12.saveas(caminho("r12.dxf"))
    r12.saveas(caminho("r12_bin.dxf"), fmt="bin")
    r2000 = ezdxf.new("R2000")
    desenha(r2000, lwpolyline=True)
    r2000.saveas(caminho("r2000.dxf"))
    # Binary files as ezdxf writes them: one-byte codes up to R12, two-byte codes
    # and 280-289 in two bytes from R13 on; R10, R13 and R14 differ only in $ACADVER.
    r2000.saveas(caminho("r2000_bin.dxf"), fmt="bin")

    troca_versao(caminho("r12.dxf"), caminho("r10.dxf"), b"AC1006")
    troca_versao(caminho("r12.dxf"), caminho("r12_crlf.dxf"), b"AC1009", b"\r\n")
    troca_versao(caminho("r12.dxf"), caminho("r12_cr.dxf"), b"AC1009", b"\r")
    troca_versao(caminho("r2000.dxf"), caminho("r13.dxf"), b"AC1012")
    troca_versao(caminho("r2000.dxf"), caminho("r14.dxf"), b"AC1014")
    com_comentarios(caminho("r12.dxf"), caminho("r12_comentarios.dxf"))
    troca_versao_binaria(caminho("r12_bin.dxf"), caminho("r10_bin.dxf"), b"AC1009", b"AC1006")
    troca_versao_binaria(caminho("r2000_bin.dxf"), caminho("r13_bin.dxf"), b"AC1015", b"AC1012")
    troca_versao_binaria(caminho("r2000_bin.dxf"), caminho("r14_bin.dxf"), b"AC1015", b"AC1014")

    casos = [("r10.dxf", r12, 10, 0, "r12.dxf"), ("r12.dxf", r12, 12, 0, "r12.dxf"),
             ("r12_crlf.dxf", r12, 12, 0, "r12.dxf"), ("r12_cr.dxf", r12, 12, 0, "r12.dxf"),
             ("r12_comentarios.dxf", r12, 12, 0, "r12.dxf"),
             ("r13.dxf", r2000, 13, 0, "r2000.dxf"), ("r14.dxf", r2000, 14, 0, "r2000.dxf"),
             ("r2000.dxf", r2000, 2000, 0, "r2000.dxf"),
             ("r10_bin.dxf", r12, 10, -1, "r12.dxf"), ("r12_bin.dxf", r12, 12, -1, "r12.dxf"),
             ("r13_bin.dxf", r2000, 13, -1, "r2000.dxf"), ("r14_bin.dxf", r2000, 14, -1, "r2000.dxf"),
             ("r2000_bin.dxf", r2000, 2000, -1, "r2000.dxf")]
    for nome, doc, versao, binario, ascii_de in casos:
        # What ezdxf reads back from the file written.
        lido = ezdxf.readfile(caminho(nome))
        escreve_esperado(saida, nome, lido, versao, binario, caminho(ascii_de))
    with open(caminho("esperado.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(saida) + "\n")


if __name__ == "__main__":
    principal()
