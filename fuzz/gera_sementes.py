#!/usr/bin/python3
"""Writes the seed corpora of the fuzz targets (small inputs that reach each
reader's main paths): fuzz/corpus/<target>/. Run with /usr/bin/python3.
The network, results and old text seeds are the test fixtures of
tests/model, written by GeraSementes.cpp."""
import os
import struct

PASTA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def grava(alvo, nome, dados):
    pasta = os.path.join(PASTA, alvo)
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, nome), "wb") as f:
        f.write(dados if isinstance(dados, bytes) else dados.encode("cp1252"))


def ascii_dxf(grupos, fim="\n"):
    return "".join(f"{c:>3}{fim}{v}{fim}" for c, v in grupos)


CABECALHO_R12 = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1009"), (9, "$EXTMIN"), (10, "0.0"),
                 (20, "0.0"), (30, "0.0"), (9, "$EXTMAX"), (10, "100.0"), (20, "100.0"), (30, "0.0"), (0, "ENDSEC")]
TABELAS = [(0, "SECTION"), (2, "TABLES"), (0, "TABLE"), (2, "LAYER"), (70, "3"),
           (0, "LAYER"), (2, "CURVAS"), (70, "0"), (62, "3"), (6, "CONTINUOUS"),
           (0, "LAYER"), (2, "CONGELADO"), (70, "1"), (62, "2"), (6, "CONTINUOUS"),
           (0, "LAYER"), (2, "DESLIGADO"), (70, "4"), (62, "-7"), (6, "CONTINUOUS"),
           (0, "ENDTAB"), (0, "ENDSEC")]
BLOCOS = [(0, "SECTION"), (2, "BLOCKS"), (0, "BLOCK"), (8, "0"), (2, "B1"), (70, "0"), (10, "0.125"),
          (20, "0.375"), (30, "2.5"), (0, "LINE"), (8, "CURVAS"), (10, "0"), (20, "0"), (11, "10"), (21, "0"),
          (0, "INSERT"), (8, "0"), (2, "B2"), (10, "5"), (20, "5"), (0, "ENDBLK"), (8, "0"), (0, "ENDSEC")]
ENTIDADES_R12 = [
    (0, "SECTION"), (2, "ENTITIES"),
    (999, "comentario"),
    (0, "POINT"), (8, "CURVAS"), (10, "1.5"), (20, "2,5"), (30, "3"), (210, "0"), (220, "0"), (230, "-1"),
    (0, "LINE"), (8, "CURVAS"), (10, "0.125"), (20, "2"), (30, "98"), (11, "0.375"), (21, "4"), (31, "98"),
    (0, "POLYLINE"), (8, "CURVAS"), (66, "1"), (70, "1"), (30, "120"),
    (0, "VERTEX"), (8, "CURVAS"), (10, "10"), (20, "10"), (30, "0"),
    (0, "VERTEX"), (8, "CURVAS"), (10, "30"), (20, "10"), (70, "16"),
    (0, "VERTEX"), (8, "CURVAS"), (10, "30"), (20, "30"),
    (0, "SEQEND"), (8, "CURVAS"),
    (0, "CIRCLE"), (8, "CONGELADO"), (10, "1"), (20, "1"), (40, "3.333"),
    (0, "ARC"), (8, "CURVAS"), (10, "10"), (20, "10"), (40, "10"), (50, "350"), (51, "10"),
    (0, "TEXT"), (8, "TEXTOS"), (1, "Cota 100"), (10, "12.5"), (20, "7.25"), (40, "1.5"), (41, "0.8"), (50, "30"),
    (0, "3DFACE"), (8, "CURVAS"), (10, "0"), (20, "0"), (30, "7"), (11, "1"), (21, "0"), (12, "1"), (22, "1"),
    (13, "1"), (23, "1"),
    (0, "INSERT"), (8, "0"), (2, "B1"), (10, "50"), (20, "50"),
    (0, "ENDSEC"), (0, "EOF")]
ENTIDADES_R2000 = [
    (0, "SECTION"), (2, "ENTITIES"),
    (0, "LWPOLYLINE"), (5, "100"), (100, "AcDbEntity"), (8, "CURVAS"), (100, "AcDbPolyline"), (90, "3"),
    (70, "1"), (43, "0"), (38, "101.5"), (10, "300000.0"), (20, "7500000.0"), (10, "300002.0"), (20, "7500001.5"),
    (10, "300004.0"), (20, "7500000.0"),
    (0, "LWPOLYLINE"), (8, "CURVAS"), (90, "2"), (38, "102.5"), (10, "300000.0"), (20, "7500005.0"),
    (10, "300004.0"), (20, "7500005.0"), (210, "0"), (220, "0"), (230, "1"),
    (0, "LINE"), (8, "CURVAS"), (10, "300000"), (20, "7500002"), (30, "101"), (11, "300004"), (21, "7500002"),
    (31, "101"),
    (0, "ENDSEC"), (0, "EOF")]


def binario(grupos, dois_bytes):
    """Binary DXF with the public reference's value types."""
    saida = bytearray(b"AutoCAD Binary DXF\r\n\x1a\x00")
    for codigo, valor in grupos:
        if dois_bytes:
            saida += struct.pack("<H", codigo)
        elif codigo >= 255:
            saida += b"\xff" + struct.pack("<H", codigo)
        else:
            saida.append(codigo)
        if 10 <= codigo <= 59 or 110 <= codigo <= 149 or 210 <= codigo <= 239 or 1010 <= codigo <= 1059:
            saida += struct.pack("<d", float(valor.replace(",", ".")))
        elif 60 <= codigo <= 79 or 170 <= codigo <= 179 or 270 <= codigo <= 279 or 370 <= codigo <= 389 or \
                1060 <= codigo <= 1070:
            saida += struct.pack("<h", int(valor))
        elif 280 <= codigo <= 289:
            saida += struct.pack("<h" if dois_bytes else "<b", int(valor))
        elif 290 <= codigo <= 299:
            saida += struct.pack("<B", int(valor))
        elif 90 <= codigo <= 99 or codigo == 1071:
            saida += struct.pack("<i", int(valor))
        elif codigo == 1004 or 310 <= codigo <= 319:
            dados = bytes.fromhex(valor)
            saida += bytes([len(dados)]) + dados
        else:
            saida += valor.encode("cp1252") + b"\0"
    return bytes(saida)


def dxf():
    r12 = CABECALHO_R12 + TABELAS + BLOCOS + ENTIDADES_R12
    grava("dxf", "r12.dxf", ascii_dxf(r12))
    grava("dxf", "r12_crlf.dxf", ascii_dxf(r12, "\r\n"))
    grava("dxf", "r12_cr.dxf", ascii_dxf(r12, "\r"))
    grava("dxf", "so_entidades.dxf", ascii_dxf(ENTIDADES_R12))
    r10 = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1006"), (9, "$EXTMIN"), (10, "0"), (20, "0"),
           (9, "$EXTMAX"), (10, "9"), (20, "9"), (0, "ENDSEC")] + ENTIDADES_R12
    grava("dxf", "r10_2d.dxf", ascii_dxf(r10))
    r2000 = [(0, "SECTION"), (2, "HEADER"), (9, "$ACADVER"), (1, "AC1015"), (9, "$ENDCAPS"), (280, "0"),
             (9, "$XEDIT"), (290, "1"), (9, "$CELWEIGHT"), (370, "-1"), (0, "ENDSEC")] + TABELAS + ENTIDADES_R2000
    grava("dxf", "r2000.dxf", ascii_dxf(r2000))
    grava("dxf", "r2000_bin.dxf", binario(r2000, True))
    xdata = [(1001, "APP"), (1000, "texto"), (1040, "2.5"), (1070, "7"), (1071, "9"), (1004, "0102ff")]
    r12_bin = CABECALHO_R12 + [(9, "$VAZIO"), (1, "")] + TABELAS[:-2] + [(0, "ENDTAB"), (0, "ENDSEC")] + \
        BLOCOS + ENTIDADES_R12[:5] + xdata + ENTIDADES_R12[5:]
    grava("dxf", "r12_bin.dxf", binario(r12_bin, False))


def registro():
    chave = "[SOFTWARE\\NELM\\DROX2002\\7.3]"
    corpo = [chave, "InstKey=ABC-123", "DriveInst=/opt/drox2002/", "RotaIDF=/usr/share/drox2002/idf/",
             "Vazio=", "Escapado=a\\\\b\\nc\\rd\\0e", "Brancos=  dois  ", "[software\\nelm\\drox2002\\7.3\\]",
             "Outro=1", "linha danificada", "Ruim=\\q", "=sem nome"]
    grava("registro", "lf.reg", "\n".join(corpo) + "\n")
    grava("registro", "crlf.reg", "\r\n".join(corpo) + "\r\n")
    grava("registro", "cr.reg", "\r".join(corpo))


def idf():
    """One file per equation type, in the layout of examples/idf."""
    cab = '"Equacao de teste","Local - UF","formula",{tipo},"rotulo","coeficientes"\r\n'
    tipos = {
        1: "29.1317,0.181,15,0.89\r\n",
        2: "29.1,0.18,15,0.89\r\n35.2,0.2,20,0.95\r\n",
        3: ",".join(str(0.1 * k) for k in range(10)) + ',"a"\r\n' +
           ",".join(str(0.2 * k) for k in range(10)) + ',"b"\r\n1.5,2.5,3.5\r\n',
        4: '10,0.2,0.8,"beta"\r\n0.1,0.2,0.3,0.4\r\n',
        5: "".join(f'"faixa {k}",{1 + k},0.{k + 1},{10 + k},0.{k + 5}\r\n' for k in range(4)),
        7: '2\r\n"a","b","c",60,"d",1,2,3,4,5,6,7,8\r\n"a","b","c",1440,"d",8,7,6,5,4,3,2,1\r\n',
        8: "1.1,2.2,3.3,4.4,5.5,6.6\r\n",
        9: "100,0.4,0.13,10,0.25\r\n",
        10: "0.5,1.2,10,0.8,0.1\r\n",
        6: "",
    }
    for tipo, corpo in tipos.items():
        grava("idf", f"tipo{tipo}.idf", cab.format(tipo=tipo) + corpo)


if __name__ == "__main__":
    dxf()
    registro()
    idf()
