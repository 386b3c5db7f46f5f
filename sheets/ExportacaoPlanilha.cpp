/*
 * Builds what an export of the sheet on show needs: the output file name with its extension
 * replaced, a worksheet name a workbook accepts, the check that the grid holds the sheet on show,
 * and the sheet as one HTML table. Procura serves only the file name, and Escapa and Cor serve
 * only the HTML. NumeroDoTexto checks a cell's text against the plain number shape before
 * LeNumeroEstrito reads its value.
 */
#include "sheets/ExportacaoPlanilha.h"

#include "base/GlobaisApp.h"
#include "platform/NumeroEstrito.h"
#include "platform/Win1252.h"

#include <QString>

#include <cstdio>

namespace {

// Byte position of `sufixo` in `nome` from `inicio` on, case ignored. The
// search walks the characters as written: an upper-case form may have
// another length ("ſ" is one letter of two bytes, its "S" one byte; "ﬁ"
// becomes "FI"), so a position found there would cut the name elsewhere.
std::size_t Procura(const std::string& nome, const char* sufixo, std::size_t inicio)
{
    // The search runs over the UTF-16 form of the tail from `inicio`, and the hit's byte offset
    // comes back by converting the part before it to UTF-8 and taking its length.
    const QString n = QString::fromStdString(nome.substr(inicio));
    const QLatin1StringView procurado(sufixo);
    for (qsizetype p = 0; p + procurado.size() <= n.size(); ++p)
        if (QStringView(n).mid(p, procurado.size()).compare(procurado, Qt::CaseInsensitive) == 0)
            return inicio + n.left(p).toStdString().size();
    return std::string::npos;
}

// The five HTML-special characters become entities. A CR is dropped, so a CRLF pair gives a single
// <br>, and each LF becomes <br>.
std::string Escapa(const std::string& texto)
{
    std::string s;
    s.reserve(texto.size());
    for (const char ch : texto) {
        switch (ch) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        case '\'': s += "&#39;"; break;
        case '\r': break;
        case '\n': s += "<br>"; break;
        default: s += ch;
        }
    }
    return s;
}

// The low 24 bits of the value as "#" and six upper-case hex digits, with any higher bits dropped.
// The buffer of 8 holds "#", the six digits and the terminator.
std::string Cor(uint32_t rgb)
{
    char texto[8];
    std::snprintf(texto, sizeof texto, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
    return texto;
}

} // namespace

std::string NomeArquivoExportacao(const std::string& escolhido, FormatoExportacao formato)
{
    // Only the last component, after the final '/', is searched, so a ".xls" in a folder name
    // stays. For example, "C:/d/rede.xls.html" is cut to "C:/d/rede" and gives "C:/d/rede.html";
    // "rede.xlsx" gives "rede.xlsx".
    const std::size_t barra = escolhido.rfind('/');
    const std::size_t inicio = barra == std::string::npos ? 0 : barra + 1;
    std::string nome = escolhido;
    if (const std::size_t p = Procura(nome, ".XLS", inicio); p != std::string::npos) nome.resize(p);
    if (const std::size_t p = Procura(nome, ".HTML", inicio); p != std::string::npos) nome.resize(p);
    return nome + (formato == FormatoExportacao::Excel ? ".xlsx" : ".html");
}

std::string NomeDaAbaExcel(const std::string& titulo)
{
    QString nome = QString::fromStdString(titulo);
    // The forbidden characters are replaced first. The name is then cut to 31 UTF-16 units, the
    // apostrophes are stripped and the blanks are trimmed, so the result may be shorter than 31.
    for (const QChar proibido : {u'[', u']', u':', u'*', u'?', u'/', u'\\'}) nome.replace(proibido, u'_');
    nome = nome.left(31);
    while (nome.startsWith(u'\'')) nome.remove(0, 1);
    while (nome.endsWith(u'\'')) nome.chop(1);
    nome = nome.trimmed();
    return nome.isEmpty() ? std::string("Planilha") : nome.toStdString();
}

// Worked example with decimal ",": "-12,50" has 2 integer digits, then ",", then 2 decimals that
// end the text, so it gives {-12.5, 2}. "012", "12," and "-" are refused, and "0,5" is taken. Any
// fraction is refused when `decimal` is empty.
std::optional<NumeroDaCelula> NumeroDoTexto(std::string_view texto, std::string_view decimal)
{
    std::string_view t = texto;
    if (!t.empty() && t[0] == '-') t.remove_prefix(1);
    std::size_t inteiros = 0;
    while (inteiros < t.size() && t[inteiros] >= '0' && t[inteiros] <= '9') ++inteiros;
    if (inteiros == 0 || (inteiros > 1 && t[0] == '0')) return std::nullopt;
    t.remove_prefix(inteiros);
    int casas = 0;
    if (!t.empty()) {
        if (decimal.empty() || t.substr(0, decimal.size()) != decimal) return std::nullopt;
        t.remove_prefix(decimal.size());
        while (static_cast<std::size_t>(casas) < t.size() && t[static_cast<std::size_t>(casas)] >= '0' &&
               t[static_cast<std::size_t>(casas)] <= '9')
            ++casas;
        if (casas == 0 || static_cast<std::size_t>(casas) != t.size()) return std::nullopt;
    }
    // The checks above only test the shape; the value comes from LeNumeroEstrito over the whole
    // text, sign included.
    const std::optional<double> valor = LeNumeroEstrito(texto, decimal);
    if (!valor) return std::nullopt;
    return NumeroDaCelula{*valor, casas};
}

bool PlanilhaEmExibicao()
{
    // ComandoPlanta is trimmed before the comparison; an empty code or a grid without columns
    // counts as no sheet on show.
    const std::string codigo = SemBrancos(ComandoPlanta);
    return !codigo.empty() && codigo == PlanTrechoNo.Codigo && PlanTrechoNo.Colunas() > 0;
}

std::string HtmlDaPlanilha(const TipoPlanilha& grade, const std::string& titulo)
{
    std::string h;
    // Room for about 48 bytes per cell, header row included.
    h.reserve(static_cast<std::size_t>(grade.Linhas() + 1) * static_cast<std::size_t>(grade.Colunas()) * 48);
    h += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escapa(titulo) +
         "</title>\n</head>\n<body>\n<table border=\"1\" cellspacing=\"0\">\n<tr>";
    // The header texts are row 0 of the grid; columns and data rows count from 1.
    for (int c = 1; c <= grade.Colunas(); ++c) h += "<th>" + Escapa(grade.Texto(c, 0)) + "</th>";
    h += "</tr>\n";
    for (int l = 1; l <= grade.Linhas(); ++l) {
        h += "<tr>";
        for (int c = 1; c <= grade.Colunas(); ++c) {
            const TipoCelula& cel = grade.Celula(c, l);
            // Each data cell carries its own background and text colour as inline CSS.
            h += "<td style=\"background-color:" + Cor(cel.Fundo) + ";color:" + Cor(cel.Cor) + "\">";
            h += Escapa(cel.Texto);
            h += "</td>";
        }
        h += "</tr>\n";
    }
    h += "</table>\n</body>\n</html>\n";
    return h;
}
