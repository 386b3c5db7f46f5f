#!/usr/bin/env python3
"""Reads back an exported sheet (.xlsx with openpyxl, .html with the
standard HTML parser) and prints its name and cells as JSON, rows of texts,
the header row first. A number of a workbook is shown as its number format
shows it, with the decimal symbol given as the second argument; "tipos"
gives each cell's openpyxl data type and "formatos" its number format."""
import json
import sys
from html.parser import HTMLParser


def mostrado(celula, decimal):
    v = celula.value
    if v is None:
        return ""
    if celula.data_type != "n":
        return str(v)
    formato = celula.number_format
    casas = len(formato.split(".")[1]) if "." in formato else 0
    return f"{v:.{casas}f}".replace(".", decimal)


def le_xlsx(caminho, decimal):
    import openpyxl
    livro = openpyxl.load_workbook(caminho)
    folha = livro.worksheets[0]
    linhas = [[mostrado(c, decimal) for c in linha] for linha in folha.iter_rows()]
    tipos = [[c.data_type for c in linha] for linha in folha.iter_rows()]
    formatos = [[c.number_format for c in linha] for linha in folha.iter_rows()]
    return {"aba": folha.title, "congelada": folha.freeze_panes, "celulas": linhas, "tipos": tipos,
            "formatos": formatos}


class Tabela(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.linhas, self.celula, self.titulo, self.no_titulo = [], None, "", False

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.linhas.append([])
        elif tag in ("td", "th"):
            self.celula = ""
        elif tag == "br" and self.celula is not None:
            self.celula += "\n"
        elif tag == "title":
            self.no_titulo = True

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.linhas[-1].append(self.celula)
            self.celula = None
        elif tag == "title":
            self.no_titulo = False

    def handle_data(self, data):
        if self.celula is not None:
            self.celula += data
        elif self.no_titulo:
            self.titulo += data


def le_html(caminho):
    t = Tabela()
    with open(caminho, encoding="utf-8") as f:
        t.feed(f.read())
    return {"aba": t.titulo, "congelada": None, "celulas": t.linhas}


if __name__ == "__main__":
    caminho = sys.argv[1]
    decimal = sys.argv[2] if len(sys.argv) > 2 else "."
    dados = le_xlsx(caminho, decimal) if caminho.endswith(".xlsx") else le_html(caminho)
    json.dump(dados, sys.stdout, ensure_ascii=False)
