#!/usr/bin/env python3
"""Reads back an exported sheet (.xlsx with openpyxl, .html with the
standard HTML parser) and prints its name and cells as JSON, rows of texts,
the header row first."""
import json
import sys
from html.parser import HTMLParser


def le_xlsx(caminho):
    import openpyxl
    livro = openpyxl.load_workbook(caminho)
    folha = livro.worksheets[0]
    linhas = [["" if v is None else str(v) for v in linha] for linha in folha.iter_rows(values_only=True)]
    return {"aba": folha.title, "congelada": folha.freeze_panes, "celulas": linhas}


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
    dados = le_xlsx(caminho) if caminho.endswith(".xlsx") else le_html(caminho)
    json.dump(dados, sys.stdout, ensure_ascii=False)
