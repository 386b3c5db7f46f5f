#!/usr/bin/env python3
"""Reads the #include lines of the program's sources and fails on an include
against the order of the layers.

Each folder is a layer; its gui/ subfolder holds the widgets of that layer.
Every widget file stands above every core file, and in each half the folders
keep the order below. A file may include files of its own layer or below.
The library quarnel32 includes nothing of the program; the program reaches
it only through its boundary header, which counts as ground. Below every
layer, comum/ holds plain C++ that both the program and the library include.
"""
import pathlib
import re
import sys

# Lowest first. Folders of one rank may not include each other.
ORDEM = ["comum", "platform", "base", "model", "simulation", "mainwindow", "editor",
         "dxf", "dialogs", "sheets", "app"]
CABECALHO_BIBLIOTECA = "quarnel32/Quarnel32.h"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def camada(caminho):
    """(0 core or 1 widgets, rank) of a path relative to the root, or None."""
    partes = caminho.split("/")
    if partes[0] not in ORDEM:
        return None
    if caminho == "app/main.cpp":
        return (2, 0)  # the program itself stands over everything
    gui = 1 if len(partes) > 2 and partes[1] == "gui" else 0
    return (gui, ORDEM.index(partes[0]))


def confere(raiz):
    erros = []
    for arquivo in sorted(raiz.rglob("*")):
        if arquivo.suffix not in (".h", ".cpp") or not arquivo.is_file():
            continue
        rel = arquivo.relative_to(raiz).as_posix()
        if rel.startswith(("build", "tests/", "bench/", "fuzz/")):
            continue
        origem = camada(rel)
        biblioteca = rel.startswith("quarnel32/")
        for numero, linha in enumerate(arquivo.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(linha)
            if not m:
                continue
            alvo = m.group(1)
            if "/" not in alvo:
                continue
            if biblioteca:
                if not alvo.startswith(("quarnel32/", "comum/")):
                    erros.append(f"{rel}:{numero}: the library includes the program's {alvo}")
                continue
            if origem is None:
                continue
            if alvo == CABECALHO_BIBLIOTECA:
                continue
            destino = camada(alvo)
            if destino is None:
                erros.append(f"{rel}:{numero}: {alvo} is in no layer")
            elif destino > origem:
                erros.append(f"{rel}:{numero}: includes {alvo}, a layer above it")
    return erros


def main():
    raiz = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    erros = confere(raiz)
    for e in erros:
        print(e)
    print(f"{len(erros)} include(s) against the order of the layers")
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
