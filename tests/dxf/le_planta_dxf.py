#!/usr/bin/python3
"""Reads an exported plan with ezdxf and prints what it found as JSON:
the audit's error and fix counts, the DXF version, entity counts per layer
and every entity of the model space with its colour, geometry and text."""
import json
import sys

import ezdxf


def ponto(p):
    return [p[0], p[1]]


def descreve(e):
    d = {"tipo": e.dxftype(), "layer": e.dxf.layer, "cor": e.dxf.color}
    t = d["tipo"]
    if t == "LINE":
        d["de"], d["ate"] = ponto(e.dxf.start), ponto(e.dxf.end)
    elif t == "CIRCLE":
        d["centro"], d["raio"] = ponto(e.dxf.center), e.dxf.radius
    elif t == "POINT":
        d["ponto"] = ponto(e.dxf.location)
    elif t == "ARC":
        d["centro"], d["raio"] = ponto(e.dxf.center), e.dxf.radius
        d["angulos"] = [e.dxf.start_angle, e.dxf.end_angle]
    elif t == "TEXT":
        d["texto"] = e.dxf.text
        d["altura"] = e.dxf.height
        d["rotacao"] = e.dxf.rotation
        d["alinhamento"] = e.dxf.halign
        d["insercao"] = ponto(e.dxf.insert)
        d["alinhado_em"] = ponto(e.dxf.align_point) if e.dxf.hasattr("align_point") else None
    elif t == "POLYLINE":
        d["fechada"] = e.is_closed
        d["vertices"] = [ponto(v.dxf.location) for v in e.vertices]
    return d


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditoria = doc.audit()
    msp = doc.modelspace()
    por_layer = {}
    entidades = []
    for e in msp:
        chave = e.dxf.layer + "/" + e.dxftype()
        por_layer[chave] = por_layer.get(chave, 0) + 1
        entidades.append(descreve(e))
    json.dump({"erros": len(auditoria.errors), "correcoes": len(auditoria.fixes),
               "versao": doc.dxfversion, "por_layer": por_layer, "entidades": entidades},
              sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
