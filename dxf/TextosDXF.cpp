/*
 * Converts the DXF records' length-prefixed Windows-1252 texts to UTF-8 and shortens file paths
 * for labels, with lengths counted as Qt strings count characters.
 */
#include "dxf/TextosDXF.h"

#include "platform/Win1252.h"

#include <QString>

#include <algorithm>
#include <string_view>

std::string ShortStringParaTexto(const uint8_t* texto)
{
    // The length byte is capped, so a length byte of 200 still reads only the 50 bytes after it.
    const std::size_t n = std::min<std::size_t>(texto[0], 50);
    return DeWin1252(std::string_view(reinterpret_cast<const char*>(texto + 1), n));
}

std::string AbreviaCaminho(const std::string& caminho, int n)
{
    const QString texto = QString::fromStdString(caminho);
    if (n >= texto.size()) return caminho;
    const qsizetype barra = texto.lastIndexOf(QLatin1Char('/'));
    if (barra < 0) return caminho;
    const QString cauda = texto.mid(barra);
    // This is the room left for the path's start: n = 30 with the tail "/arquivo.dxf" (12
    // characters) keeps the first 15 characters, then "...", then the tail.
    const qsizetype inicio = n - cauda.size() - 3;
    if (inicio >= 0) return (texto.left(inicio) + QStringLiteral("...") + cauda).toStdString();
    return (QStringLiteral("...") + cauda.right(std::max(n - 3, 0))).toStdString();
}
