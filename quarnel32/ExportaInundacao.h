#pragma once
// Flood export: the outlines of the flooded cells as LINEs of an AutoCAD R12
// ASCII DXF (one layer per map) or as two text files of cell sides. Each file
// is written to a temporary file in its folder and renamed over the old one.

#include "quarnel32/CampoTerreno.h"

#include <string>

// The name with a suffix before the first "." of its last path component, or
// the suffix before the whole component when it has none.
std::string NomeComSufixo(const std::string& nome, const std::string& sufixo);

// Numbers as the files hold them: "w:2" fixed with two decimals right-aligned
// in at least w characters, and the 23-character exponent form
// " d.ddddddddddddddE+dddd" (a minus sign in place of the blank). A value that
// is not finite is written as 0.
void AcrescentaFixa(std::string& saida, double valor, int largura);
std::string FormaExpoente(double valor);

// False when a file could not be written (old files are then left as they were).
bool GravaInundacaoDXF(const TCampo& campo, const std::string& nome);
bool GravaInundacaoTXT(const TCampo& campo, const std::string& nome, char separador);
